// Lists all of the maker's games that the built-in archive describes, and opens the page of the chosen one. It is laid
// out in a 320 x 320 space.
#pragma once

#include <array>

#include "game/app/soft_label.h"
#include "game/screens/my_form_base.h"

namespace brix {
class Image;
class JarInflater;
}  // namespace brix

namespace brix::game {

class LineupListForm final : public MyFormBase {
public:
    enum Action { ACTION_NONE, ACTION_SITE, ACTION_DOWNLOAD };

    // Reads the list and its pictures, for the rest of the run. Init does so from the built-in archive if need be.
    static void Load(const JarInflater& archive);

    LineupListForm();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    String ToString() const override { return Concat("LineupForm:", static_cast<int>(state_)); }

    // Answers the thumb's top and height; nothing when it has none.
    static std::optional<std::pair<int, int>> DrawVerticalScroll(Graphics& g, int x, int y, int h, int value,
                                                                 int maximum, int largeChange, bool touch);

private:
    enum State { STATE_SELECT, STATE_DIALOG };
    enum Picture { IMG_WND, IMG_PRT };

    struct LineupObj {
        Ref<Image> icon_;
        int action_;
        int gameId_;
        String explain_;
        String url_;
    };

    static void DrawScaledImage(Graphics& g, Picture picture, const Rect& to, const Rect& from);
    static void DrawPart(Graphics& g, int x, int y, const Rect& from);

    // Sets the state with its soft keys.
    void ChangeState(State state);
    void ScrollControl(int num, int showMax);
    // Brings `value` into the window of `showMax` rows over `num`, never past the end.
    void ScrollUpdate(int num, int showMax, int value);
    void ScrollUpdate(int num, int showMax) { ScrollUpdate(num, showMax, focus_); }
    void Choose();
    void Confirm() const;
    void Render(Graphics& g);
    void DrawRow(Graphics& g, int line);
    void DrawConfirmation(Graphics& g);
    int ListTouchFlag() const;
    // Of the two-frame animations.
    int Phase() const { return animFrame1_ / 10; }

    // The left and right soft-key labels of each state.
    static constexpr std::array<std::array<int, 2>, 2> softLabels_ = {
        {{SOFT_NONE, SOFT_MODORU}, {SOFT_NONE, SOFT_MODORU}}};

    static inline Table<Ref<Image>, 2> images_;
    static inline Vector<LineupObj> lineup_;

    State state_ = STATE_SELECT;
    int focus_ = 0;
    int scroll_ = 0;
    // Goes round in 20 frames.
    int animFrame1_ = 0;
    int animFrame2_ = 0;
    bool anyPush_ = false;
};

}  // namespace brix::game
