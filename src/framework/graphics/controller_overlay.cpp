// What the controller shows on top of a frame: button glyphs and the screen cursor.
#include <algorithm>

#include "engine/keys.h"
#include "engine/screen.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "framework/base/exceptions.h"
#include "framework/base/graph.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/media/seb.h"
#include "framework/media/veltolib.h"
#include "framework/platform/steam_input_manager.h"

namespace brix {
namespace {

// The glyphs swell for the last frames of each period.
constexpr int PULSE_PERIOD = 192;
// With a period of 192, the swelling covers counts 168 to 191, which is 24 frames in each round.
constexpr int PULSE_START = 168;
constexpr float PULSE_SCALE = 1.1F;
constexpr float DESKTOP_GLYPH_SCREEN = 1080;

constexpr int RESUME_EDGING = -80;
constexpr int RESUME_RATIO = 160;
constexpr float RESUME_SCALE = 12;

bool IsDesktopType() {
    return Config::APPLI_TYPE == Config::APPLITYPE_STEAM;
}

// The glyphs that also stand for a key or a mouse button.
bool IsShownWithoutController(int button) {
    if (button == Controller::JOYSTICK_INDEX_X || button == Controller::JOYSTICK_INDEX_Y) return true;
    // R qualifies only while the right soft key is labelled with the word for back or for menu,
    // the latter in full-width or half-width letters.
    const String label = Canvas::GetInstance().GetSoftLabelR();
    return button == Controller::JOYSTICK_INDEX_R && (label == "戻る" || label == "メニュー" || label == "ﾒﾆｭｰ");
}

template <class Draw>
void DrawScaled(Graphics& g, float scale, Draw draw) {
    // A scale of exactly 1 needs no matrix, so nothing is pushed. Otherwise the scope guard pops
    // the matrix even when the drawing throws, which keeps the stack balanced for the callers that
    // catch.
    if (scale == 1) return draw();
    g.PushMatrix(Matrix::ScaleTemporary(scale, scale));
    const ScopeExit pop([&] { g.PopMatrix(); });
    draw();
}

template <class Draw>
void DrawTranslucent(Graphics& g, float scale, int ratio, Draw draw) {
    // The guard ends by setting the default render mode, not the one in force before, so a caller
    // with a mode of its own has to set it again.
    g.SetRenderMode(Graphics::OP_ADD, ratio);
    const ScopeExit restore([&] { g.SetRenderMode(); });
    DrawScaled(g, scale, draw);
}

}  // namespace

// A request is identified by button and registerID together. A known pair is refreshed in place
// and a new pair is appended, so one button can have several glyphs under different IDs.
void Controller::SetJoystickButtonDraw(int button, int x, int y, int registerID, int scale) {
    if (!joystickButtonDraw_) return;
    if (IsDesktopType() && !SteamInputManager::HasController()) {
        if (!IsShownWithoutController(button)) return;
        // Without a controller on the desktop, positions move by half of what the screen has
        // beyond the application's size. A 1920 wide screen and a 480 wide application shift x by
        // 720.
        if (steamOffsetEnable_) {
            x += (engine::screen::Width() - IApplication::GetWidth()) / 2;
            y += (engine::screen::Height() - IApplication::GetHeight()) / 2;
        }
    }
    for (Glyph& glyph : *joystickButtonDraw_) {
        if (glyph.button != button || glyph.registerID != registerID) continue;
        // The life is carried over, so asking again in every frame does not undo the fading. The
        // scale also stays that of the first request.
        glyph = {button, registerID, true, x, y, glyph.life, glyph.scale};
        return;
    }
    joystickButtonDraw_->push_back({button, registerID, true, x, y, JOYSTICK_BUTTON_DRAWLIFE_MAX, scale});
    // Reached only when the pair is new, so refreshing a glyph does not tell the form again.
    if (const Ref<FormBase> top = FormManagerBase::FindTopForm()) top->SetAutoCancelJoystick(button);
}

void Controller::ResetJoystickButtonDraw() {
    if (!joystickButtonDraw_) return;
    // Entries are unmarked rather than removed, so that their remaining life is still known when
    // they are requested again.
    for (Glyph& glyph : *joystickButtonDraw_) glyph.registered = false;
}

void Controller::RaiseJoystickButtonDraw() {
    if (!joystickButtonDraw_) return;
    for (Glyph& glyph : *joystickButtonDraw_) glyph.life = JOYSTICK_BUTTON_DRAWLIFE_MAX;
}

void Controller::FadeGlyphs(int button) {
    if (!joystickButtonDraw_) return;
    for (Glyph& glyph : *joystickButtonDraw_) {
        // Glyphs not requested at present keep their life. The floor of 0 makes further fades
        // harmless, and RaiseJoystickButtonDraw can bring the glyph back from there.
        if (glyph.button == button && glyph.registered) glyph.life = std::max(glyph.life - 1, 0);
    }
}

void Controller::ChangeJoystickButtonType() {
    joystickButtonType_ = (joystickButtonType_ + 1) % JOYSTICK_BUTTON_MAX;
}

void Controller::DrawJoystickButtons(Graphics& g) const {
    if (!joystickButtonDraw_) return;
    float baseScale = 1;
    if (IsDesktopType()) {
        // The scale ratio is a percentage: at 100 the factor is just DESIGN_SIZE / 1080.
        baseScale =
            IApplication::GetInstance().GetScaleRatio() / 100 * IApplication::DESIGN_SIZE / DESKTOP_GLYPH_SCREEN;
    }
    if (screenCursorDrawFrame_ >= PULSE_START) baseScale *= PULSE_SCALE;
    try {
        DrawScaled(g, baseScale, [&] {
            for (const Glyph& glyph : *joystickButtonDraw_) {
                if (!glyph.registered || glyph.life <= 0) continue;
                // Life doubles as opacity: the easing goes from 0 to 255 as life goes from 0 to
                // its maximum, so each fade dims the glyph.
                const int ratio = Graph::Easing(0, 255, JOYSTICK_BUTTON_DRAWLIFE_MAX, glyph.life, 0);
                DrawTranslucent(g, static_cast<float>(glyph.scale) / 100, ratio,
                                [&] { Veltolib::DrawButtons(g, glyph.x, glyph.y, glyph.button, 0, true); });
            }
        });
    } catch (const std::exception& e) {
        // A failed drawing is reported and the frame goes on. By then the scope guards have
        // already put back the matrix and the render mode.
        ReportIgnored(e);
    }
}

// Y counts as a press of the cursor too, as long as its code on the form is keypad enter. An empty
// mapping is skipped.
bool Controller::IsCursorPressed() {
    const std::optional<int> confirm = GetConfirmButton();
    const std::optional<int> y = GetMappedButton(JOYSTICK_INDEX_Y, engine::key::KEYPAD_ENTER);
    return (confirm && GetJoystickPress(*confirm)) || (y && GetJoystickPress(*y));
}

void Controller::DrawScreenCursor(Graphics& g) {
    // Counts before the early return because DrawJoystickButtons takes its pulse from this
    // counter, and glyphs must keep pulsing in the modes that draw no cursor.
    screenCursorDrawFrame_ = (screenCursorDrawFrame_ + 1) % PULSE_PERIOD;
    if (!Config::JOYSTICK_ENABLE || IsJoystick()) return;

    int x = ToInt(screenCursor_.x);
    int y = ToInt(screenCursor_.y);
    // The cursor is kept in canvas coordinates, and half the spare screen space is added to reach
    // the centred canvas.
    if (IsDesktopType()) {
        x += (engine::screen::Width() - Canvas::GetInstance().GetWidth()) / 2;
        y += (engine::screen::Height() - Canvas::GetInstance().GetHeight()) / 2;
    }
    const int frame = IsCursorPressed() ? 1 : 0;
    const auto draw = [&] { Veltolib::ScreenCursor()->Draw(g, x, y, frame, Veltolib::SCREEN_CURSOR_FINGER); };
    try {
        draw();
        if (screenCursorResumptionFrame_ <= 0) return;
        // A large, faint copy shrinks onto the cursor to show where it has jumped to.
        const int count = screenCursorResumptionFrame_--;
        DrawTranslucent(g,
                        Graph::Easing(1.0F, RESUME_SCALE, float{SCREENCURSOR_RESUME_MAX}, static_cast<float>(count),
                                      float{RESUME_EDGING}),
                        Graph::Easing(0, RESUME_RATIO, SCREENCURSOR_RESUME_MAX, count, RESUME_EDGING), draw);
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
}

}  // namespace brix
