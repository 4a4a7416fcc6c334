// The screen between the boot and the game: the arcade's front, the start and ranking entries, and the save slots.
#pragma once

#include "framework/base/rect.h"
#include "game/app/new_game_choices.h"
#include "game/screens/my_form_base.h"
#include "game/screens/title_scene.h"

namespace brix {
class ResourceManager;
}

namespace brix::game {

class GameView;
struct SaveSlot;

// Holds the choices for a new game.
class TitleForm final : public MyFormBase, public NewGameChoices {
public:
    enum State { STATE_MENU, STATE_SAVESLOT };
    enum Menu { MENU_START, MENU_RANKING, MENU_END };
    // The rows of a slot.
    enum SaveType { SAVETYPE_SUSPEND, SAVETYPE_MANUAL, SAVETYPE_END };
    // The results of the save menu window.
    enum SaveMenu { SAVEMENU_CONTINUE, SAVEMENU_NEWGAME, SAVEMENU_DELETE };

    static constexpr int DIALOG_SAVEMENU = 100;
    static constexpr int DIALOG_CHCONTINUE = 101;
    static constexpr int DIALOG_GAMEEND = 102;
    // The result with which the new-game window starts the game.
    static constexpr int NEWGAME_START = 1;

    // What the title says of saves that another key wrote, and of lines of the preferences, or the whole of a file far
    // too large to be one, that were set aside in the file <0>. The file's name stands on a line of its own, which
    // leaves the other lines short enough to be set at a readable size.
    static constexpr const char* OTHER_KEY_TEXT =
        "記録キーが違い、セーブを読めません。<br>settings.tomlのkeys.recordを戻せば<br>残してあるセーブで遊べます。";
    static constexpr const char* SET_ASIDE_TEXT =
        "読めない設定の行を、データフォルダの<br><0><br>に移しました。ほかの設定は残ります。";
    static constexpr const char* SET_ASIDE_WHOLE_TEXT =
        "巨大な設定ファイルをデータフォルダの<br><0><br>に移しました。読めた設定は残ります。";

    TitleForm();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;
    // The slot chosen, and the button lit, as a list's rows read them back: read as 0, a slide from the autosave
    // across the slot's own save and let go off them gave the autosave back, the one that Enter then loads.
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    bool OnTouchEvent(const TouchEvent& e) override;
    String ToString() const override;

    // The top of the start and ranking buttons at the foot of the screen.
    static int MenuTop(const GameView& view);

    void ChangeState(int state);
    // Asks about the carry-over data, if there is any and the flag is set; else opens the new-game window.
    void Proc_gameStartSetting(bool chUseContinueData = true);
    void NewGame();
    void ContinueGame();

    int state_ = STATE_MENU;

private:
    SaveSlot SelectedSave() const;
    void ApplyDevelopmentSwitches();
    // Each is true when it ends the update.
    bool TakeAnswers();
    bool AnswerSaveMenu(int result);
    bool WatchPoundKey();
    void UpdateMenu();
    void UpdateSaveSlots();
    void ChooseSave();
    void DeleteSave();
    void FailToStart(const std::exception& error, const String& message);

    Point SaveMenuPlace() const;
    void DrawMenu(Graphics& g);
    void DrawSaveSlots(Graphics& g);
    void DrawSaveRow(Graphics& g, int row, int centre, int top);

    Ref<ResourceManager> resTitle_;
    TitleScene scene_;
    Ref<SubForm> newGame_form;
    int selMenu_ = MENU_START;
    int selectSave_ = 0;
    int selectSaveType_ = SAVETYPE_MANUAL;
    int frame_ = 0;
    int POUND_PRESS_CNT = 0;
};

}  // namespace brix::game
