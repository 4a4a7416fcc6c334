// Asks the player to rate the game in the store. Its one button opens the review page, and then closes the form.
#pragma once

#include "framework/forms/library_form_base.h"
#include "framework/forms/library_window.h"

namespace brix {

// The texts go through LT at each draw, so the setters take the raw text, and a change made while
// the form is open shows on the next frame.
class ReviewForm final : public LibraryFormBase {
public:
    static constexpr int RESLUT_NONE = -1;
    static constexpr int RESLUT_CANCEL = 0;
    static constexpr int RESLUT_REVIEW = 1;
    // It must stay below 0: Update and Draw take any value from 0 up as a running fade.
    static constexpr int NOT_FADING = -1;

    // Leaves the view size at 0 and the balloon hidden. Draw centres the window on half the view
    // size.
    ReviewForm() : LibraryFormBase(FORMID_REVIEW) {}
    ReviewForm(int viewWidth, int viewHeight, int touchId)
        : LibraryFormBase(FORMID_REVIEW),
          viewW_(viewWidth),
          viewH_(viewHeight),
          touchDlgCmd_(touchId),
          fukidashiVisible_(true) {}

    void SetTitleText(const String& text) { titleMessage_ = text; }
    void SetFukidashiText(const String& text) { fukidashiMessage_ = text; }
    void SetThankyouText(const String& text) { thanksMessage_ = text; }
    void SetWriteText(const String& text) { writeMessage_ = text; }
    void SetEndText(const String& text) { endMessage_ = text; }
    void SetTitleColor(int argb) { titleColor_ = argb; }
    void SetFukidashiColor(int argb) { fukidashiColor_ = argb; }
    void SetSelectColor(int argb) { selectColor_ = argb; }
    void SetWriteColor(int argb) { writeColor_ = argb; }
    void SetTitleColor(int r, int g, int b, int a) { SetTitleColor(Graphics::GetColorOfRGB(r, g, b, a)); }
    void SetFukidashiColor(int r, int g, int b, int a) { SetFukidashiColor(Graphics::GetColorOfRGB(r, g, b, a)); }
    void SetSelectColor(int r, int g, int b, int a) { SetSelectColor(Graphics::GetColorOfRGB(r, g, b, a)); }
    void SetWriteColor(int r, int g, int b, int a) { SetWriteColor(Graphics::GetColorOfRGB(r, g, b, a)); }
    // The offset is added to the balloon's base place, 90 pixels left of the view's centre and 34
    // above it.
    void SetFukidashiOffset(int x, int y) { fukidashiOffset_ = {x, y}; }
    void SetFukidashiVisible(bool visible) { fukidashiVisible_ = visible; }

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;

    // Set it to 0 before the form opens, to fade in.
    int fadeFrame_ = NOT_FADING;
    // Init resets it, so read it before the form is opened again.
    int result_ = RESLUT_NONE;

private:
    // Serves as both the fade's length and the animation's loop. A loop above 20 would let frame_
    // / 10 reach 2, and the character would then be drawn with the balloon's layer.
    static constexpr int FRAME_MAX = 20;

    void Conclude(int result);
    void DrawBalloon(Graphics& g, int x, int y) const;
    void DrawButton(Graphics& g, int x, int y) const;

    int frame_ = 0;
    int viewW_ = 0;
    int viewH_ = 0;
    String titleMessage_ = "おねがい";
    String fukidashiMessage_ = "よかったらストアでレビューしてね";
    String thanksMessage_ = "レビューありがとう!!";
    String writeMessage_ = "レビューする";
    // The button carries the back wording after a review because the next press closes the form.
    String endMessage_ = LibraryWindow::BACK_LABEL;
    int titleColor_ = Graphics::GetColorOfRGB(255, 255, 255);
    int fukidashiColor_ = LibraryWindow::INK_COLOR;
    int selectColor_ = Graphics::GetColorOfRGB(87, 248, 251);
    int writeColor_ = LibraryWindow::INK_COLOR;
    int touchDlgCmd_ = ID_DLGCMD;
    Point fukidashiOffset_{0, 0};
    bool fukidashiVisible_ = false;
};

}  // namespace brix
