// A support menu for the platform's game service: its leaderboards and achievements.
#pragma once

#include "framework/forms/library_form_base.h"

namespace brix {

class DialogForm;
class Image;

class SocialForm final : public LibraryFormBase {
public:
    enum State { STATE_NONE = -1, STATE_MAINSELECT, STATE_LEADERBOARD, STATE_ACHIEVEMENT, STATE_LEADERBOARD_RECV };
    // The order carries meaning: everything up to MENU_SEND_SCORE is treated as a leaderboard
    // command and the rest as achievement commands. A new command needs its place in the right
    // group and a text at the same index in MENUS. MENU_MAX is the number of rows.
    enum Menu {
        MENU_SHOW_SCORES,
        MENU_LOAD_SCORE,
        MENU_SEND_SCORE,
        MENU_SHOW_ACHIEVEMENTS,
        MENU_LOG_ACHIEVEMENTS,
        MENU_UNLOCK_ACHIEVEMENT,
        MENU_RESET_ACHIEVEMENT,
        MENU_MAX,
    };

    SocialForm();

    // Use this instead of setting state directly, or the soft label will not match the state.
    void ChangeState(State next);
    void SetState(State next) { ChangeState(next); }
    static bool IsLogin();
    static bool IsEnabledMenu(int index);
    // The key of the leaderboard or achievement that a command applies to, or null.
    String GetMenuStringID(int index) const;
    static Ref<DialogForm> MakeInductionDialog();
    static void DrawButtonImage(Graphics& g, const Ref<Image>& image, int cx, int cy, int width, int height,
                                bool focus);

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;
    String ToString() const override { return Concat("SocialForm:", static_cast<int>(state)); }

private:
    void UpdateMenu();
    void Execute(int command);
    void SendRandomScore() const;
    void UpdateRankingLoad();
    void DrawMenu(Graphics& g, const Size& view) const;
    void DrawRow(Graphics& g, int index, int x, int y) const;
    void DrawList(Graphics& g, const Size& view) const;

    State state = STATE_NONE;
    // Set from the moment the ranking result is pushed until the next update of this form, which
    // takes it as the sign to return to the menu.
    Ref<DialogForm> dialogForm;
    int selectLDB = 0;
    // An index into the achievement table. The constructor may move it to 1.
    int selectACV = 0;
};

}  // namespace brix
