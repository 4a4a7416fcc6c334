/*
 * Runs the review prompt from its fade-in to the player's answer. Update advances either the fade
 * or the animation counter and handles the keys, while Draw reads those counters and registers the
 * touch area. result_ links the two: it decides what the next select press does and which texts
 * and touch area are used. After a review the form stays open with a thank-you text until a
 * further press closes it.
 */
#include "framework/forms/review_form.h"

#include "framework/app/config.h"
#include "framework/app/review_manager.h"
#include "framework/base/graph.h"
#include "framework/graphics/canvas.h"
#include "framework/media/text_layout.h"
#include "framework/media/veltolib.h"

namespace brix {
namespace {

constexpr int IMG_WINDOW = 34;
constexpr int PIECE = 16;
constexpr int TITLE_H = 20;
constexpr Size WINDOW(200, 130);

// Layers of the review sprite; the character has two poses.
constexpr int LAYER_CHARACTER = 12;
constexpr int LAYER_BALLOON = 14;
constexpr int LAYER_POINTER = 15;

constexpr int DIM_ALPHA = 128;
constexpr int DIM_FRAMES = 10;
constexpr int GUARD_MS = 100;
constexpr int LINE_SPACE = 6;
constexpr int CENTRED = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;

// The picture has four rows of three pieces: top, middle, bottom and title bar.
void DrawWindow(Graphics& g, int x, int y) {
    const Ref<Image> picture = Veltolib::img()[IMG_WINDOW];
    // The outer pieces keep their 16 pixel width and the middle one is stretched between them,
    // here to 200 - 2 * 16 = 168 pixels.
    const auto strip = [&](int row, int top, int height, int sourceHeight) {
        g.DrawScaledImage(picture, x, top, PIECE, height, 0, row * PIECE, PIECE, sourceHeight);
        g.DrawScaledImage(picture, x + PIECE, top, WINDOW.Width - 2 * PIECE, height, PIECE, row * PIECE, PIECE,
                          sourceHeight);
        g.DrawScaledImage(picture, x + WINDOW.Width - PIECE, top, PIECE, height, 2 * PIECE, row * PIECE, PIECE,
                          sourceHeight);
    };
    strip(0, y, PIECE, PIECE);
    strip(1, y + PIECE, WINDOW.Height - 2 * PIECE, PIECE);
    strip(2, y + WINDOW.Height - PIECE, PIECE, PIECE);
    // The title bar goes last because, at 20 pixels, it covers the whole 16 pixel top row and the
    // first 4 pixels of the stretched middle.
    strip(3, y, TITLE_H, TITLE_H);
}

}  // namespace

bool ReviewForm::Init() {
    LibraryFormBase::Init();
    frame_ = 0;
    result_ = RESLUT_NONE;
    // The back label is held back during a fade, and Update sets it once the fade ends.
    SetSoftLabel("", fadeFrame_ >= 0 ? "" : LibraryWindow::BACK_LABEL);
    return true;
}

bool ReviewForm::Update() {
    LibraryFormBase::Update();
    Canvas& canvas = Canvas::GetInstance();
    if (fadeFrame_ >= 0) {
        // With a start at 0, the first 19 updates just count and the twentieth ends the fade. Keys
        // are not read in any of them.
        if (++fadeFrame_ < FRAME_MAX) return true;
        fadeFrame_ = NOT_FADING;
        canvas.SetInputGuard(GUARD_MS);
        SetSoftLabel("", LibraryWindow::BACK_LABEL);
        return true;
    }
    // The loop length of 20 divides evenly into the two 10-frame poses and the four 5-frame
    // pointer steps, so neither animation jumps at the wrap.
    frame_ = (frame_ + 1) % FRAME_MAX;
    if (canvas.CheckKeyPulse(Canvas::KEY_SELECT)) {
        // This is the second press: the first one opened the browser and set result_, so now the
        // form just closes.
        if (result_ == RESLUT_REVIEW) return Pop();
        Canvas::OpenBrowser(Config::URL_REVIEW);
        Conclude(RESLUT_REVIEW);
    } else if (IsPushSoftLabel(LibraryWindow::BACK_LABEL)) {
        Conclude(RESLUT_CANCEL);
        Pop();
    }
    return true;
}

// Both answers move the manager to the same finish state, so result_ is what tells them apart.
void ReviewForm::Conclude(int result) {
    result_ = result;
    ReviewManager::ChangeState(ReviewManager::STATE_FINISH);
}

void ReviewForm::Draw(Graphics& g) {
    const auto origin = LibraryWindow::UseScreenOrigin(g);
    // Returning here also skips AddTouch, so no touch area is registered during the fade.
    if (fadeFrame_ >= 0) return LibraryWindow::DarkenScreen(g, Graph::Easing(0, DIM_ALPHA, DIM_FRAMES, fadeFrame_, 0));
    LibraryWindow::DarkenScreen(g, DIM_ALPHA);

    const int cx = viewW_ / 2;
    const int cy = viewH_ / 2;
    const Point corner(cx - WINDOW.Width / 2, cy - WINDOW.Height / 2);
    DrawWindow(g, corner.X, corner.Y);
    g.DrawString(LT(titleMessage_), cx, cy - 61, Graphics::ANCHOR_CENTER, titleColor_);
    std::as_const(*Veltolib::Review()).Draw(g, cx - 90, cy - 43, 0, LAYER_CHARACTER + frame_ / 10);
    if (fukidashiVisible_) DrawBalloon(g, cx + fukidashiOffset_.X - 90, cy + fukidashiOffset_.Y - 34);
    DrawButton(g, cx - 60, cy + 43);

    // Before the review, the area is the window plus 16 pixels below it. Afterwards a tap anywhere
    // in the view will do.
    const Rect area = result_ == RESLUT_REVIEW ? Rect(0, 0, viewW_, viewH_)
                                               : Rect(corner.X, corner.Y, WINDOW.Width, WINDOW.Height + PIECE);
    AddTouch(touchDlgCmd_, area.X, area.Y, area.Width, area.Height, VALUE_SELECT);
}

void ReviewForm::DrawBalloon(Graphics& g, int x, int y) const {
    const String& text = result_ == RESLUT_REVIEW ? thanksMessage_ : fukidashiMessage_;
    std::as_const(*Veltolib::Review()).Draw(g, x, y, 0, LAYER_BALLOON);
    TextLayout::Draw(g, LT(text), x + 6, y + 4, 168, 14, fukidashiColor_, LINE_SPACE, CENTRED);
}

void ReviewForm::DrawButton(Graphics& g, int x, int y) const {
    constexpr Size BUTTON(120, 16);
    const String& text = result_ == RESLUT_REVIEW ? endMessage_ : writeMessage_;
    g.FillRect(x, y, BUTTON.Width, BUTTON.Height, selectColor_);
    TextLayout::Draw(g, LT(text), x, y, BUTTON.Width, BUTTON.Height, writeColor_, LINE_SPACE, CENTRED);
    // The pointer shifts by one pixel every five frames: frames 0 to 4 give 0, 5 to 9 give 1, 10
    // to 14 give 0 again.
    std::as_const(*Veltolib::Review()).Draw(g, x - 14 + frame_ / 5 % 2, y + 3, 0, LAYER_POINTER);
}

}  // namespace brix
