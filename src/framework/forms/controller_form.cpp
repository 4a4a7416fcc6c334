/*
 * Shows a help window for the cursor mode with a small two-step animation. Start pushes the form,
 * Update counts the frames and closes it, and Draw fits the window to the screen.
 */
#include "framework/forms/controller_form.h"

#include <algorithm>

#include "framework/base/arithmetic.h"

#include "framework/forms/form_manager_base.h"
#include "framework/forms/library_window.h"
#include "framework/graphics/canvas.h"
#include "framework/media/text_layout.h"
#include "framework/media/veltolib.h"

namespace brix {
namespace {

constexpr const char* HELP =
    "<btn=10>ボタンを押すとカーソルモードになります。<br><btn=16,1>/<btn=29,0>でカーソルを移動して<br>"
    "<btn=3>/<btn=0>ボタンでタッチしたのと同じ動きをするよ<br>もう一度、<btn=10>ボタンを押すと元に戻ります。";
constexpr Size WINDOW(310, 170);
constexpr Rect TEXT(24, 16, 263, 80);
constexpr int LINE_SPACE = 6;
constexpr Point FINGER(100, 120);
constexpr Point MASCOT(171, 102);
constexpr int FIT_MARGIN = 4;

}  // namespace

void ControllerForm::Start() {
    // exchange sets the flag and returns its old value, so only the first call pushes a form.
    if (!std::exchange(disp, true)) FormManagerBase::GetInstance()->Push(MakeRef<ControllerForm>());
}

bool ControllerForm::Init() {
    LibraryFormBase::Init();
    frame_ = 0;
    SetSoftLabel("", LibraryWindow::BACK_LABEL);
    return true;
}

bool ControllerForm::Update() {
    LibraryFormBase::Update();
    frame_ = (frame_ + 1) % FRAME_MAX;
    // Switching the cursor mode off closes the help too, as it then no longer applies.
    if (!Canvas::GetInstance().IsScreenCursor() || IsPushSoftLabel(LibraryWindow::BACK_LABEL, Canvas::KEY_SELECT))
        Pop();
    return true;
}

void ControllerForm::Draw(Graphics& g) {
    const auto origin = LibraryWindow::UseScreenOrigin(g);
    const Size screen = GetLogicalSize();
    LibraryWindow::DarkenScreen(g, 128);
    AddTouch(ID_DLGCMD);

    // A portrait screen is narrower than the window, which is then drawn smaller: the same picture on a larger screen.
    const float fit = std::min(1.0F, static_cast<float>(screen.Width - 2 * FIT_MARGIN) / WINDOW.Width);
    const float scale = g.GetScale();
    g.Scale(scale * fit);
    // Puts the old scale back however Draw ends, so later drawing is not shrunk.
    const ScopeExit unfit([&g, scale] { g.Scale(scale); });
    // Coordinates are now in the smaller scale, so the screen's size is divided by fit before
    // centring. At a width of 240 the middle is 160 and x is 5.
    const int x = ToInt(static_cast<float>(screen.Width) / fit / 2) - WINDOW.Width / 2;
    const int y = ToInt(static_cast<float>(screen.Height) / fit / 2) - WINDOW.Height / 2;
    const Seb& sprite = *Veltolib::ScreenCursor();
    // 0 for the first 12 frames and 1 for the next 12.
    const int frame = frame_ / (FRAME_MAX / 2);

    sprite.Draw(g, x, y, 0, Veltolib::SCREEN_CURSOR_WINDOW);
    TextLayout::Draw(g, LT(HELP), x + TEXT.X, y + TEXT.Y, TEXT.Width, TEXT.Height, LibraryWindow::INK_COLOR, LINE_SPACE,
                     0);
    g.PushMatrix(Matrix::Scale(0.5F, 0.5F));
    sprite.Draw(g, x + FINGER.X, y + FINGER.Y, frame, Veltolib::SCREEN_CURSOR_FINGER);
    g.PopMatrix();
    sprite.Draw(g, x + MASCOT.X, y + MASCOT.Y, frame, Veltolib::SCREEN_CURSOR_RAVUVAVA_PS4);
}

}  // namespace brix
