#include "game/windows/menus/text_menu_windows.h"

#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/clamp.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/form_manager.h"
#include "game/screens/game_view.h"
#include "game/tournament/tournament_manager.h"
#include "game/tournament/tournament_player.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"

namespace brix::game {
namespace {

constexpr int kOpeningFrames = 3;
constexpr int kRowHeight = TextMenuWindow::ROW_HEIGHT;
constexpr int kFootGap = 5;

void DrawMenuFrame(Graphics& g, int x, int y, int w, int h) {
    constexpr Color kLight(210, 210, 210);
    g.DrawRect(x + 2, y + 2, w - 2, h + 1, Color(116, 120, 167));
    g.DrawRect(x + 1, y + 1, w, h + 3, Color(0, 31, 42));
    g.FillRect(x + 2, y + 2, w - 2, 1, kLight);
    g.FillRect(x + 2, y + 2, 1, h + 1, kLight);
}

}  // namespace

int TextMenuWindow::GetWidth() {
    return Jp() ? 84 : 90;
}

Rect TextMenuWindow::GetFrame(int rows) {
    return {1, 1, GetWidth() + 1, rows * kRowHeight + 4};
}

int TextMenuWindow::GetHandReach() {
    constexpr int kHandInset = 2;  // the hand starts this far inside the menu's right edge
    return AppData::GetInstance().resCom_->GetSeb(RESCOM_SEB_FINGER_L)->GetSprite(0, 0).W() - kHandInset;
}

bool TextMenuWindow::HasHandRoomRight(int left) {
    return left + GetWidth() + GetHandReach() <= GameView::GetInstance().GetGameWidth();
}

int TextMenuWindow::GetLiftedTop(int rows) {
    const GameView& view = GameView::GetInstance();
    return view.GetGameHeight() - view.GetBezellessSafeArea().Bottom - rows * kRowHeight - kFootGap;
}

bool TextMenuWindow::Update(SubForm& window) {
    window.frame_ = Min(window.frame_ + 1, kOpeningFrames);
    FormManager::GetInstance().DrawAllForms();
    CycleUpDown(window.select_, menus_.Size());
    if (IsSelectPressed()) {
        window.frame_ = kOpeningFrames;
        Choose(window, menus_[window.select_]);
    } else if (IsBackPressed()) {
        window.Pop(-1);
    }
    return true;
}

// The menu moves left and up as far as it must to stay in view, its outline included. The pointing hand stands at
// the menu's right edge, half outside it, pointing in at the chosen row as the layout has it; left of the menu when
// the view has no room for it there.
void TextMenuWindow::Draw(SubForm& window, Graphics& g) {
    constexpr int kOutlineRight = 2;
    const GameView& view = GameView::GetInstance();
    const int width = GetWidth();
    const int height = menus_.Size() * kRowHeight;
    const int x = Min(0, view.GetGameWidth() - width - kOutlineRight - g.GetOriginX());
    const int lifted = GetLiftedTop(menus_.Size()) - g.GetOriginY();
    const int y = lifted + kFootGap < 0 ? lifted : 0;

    const Rect outline = GetFrame(menus_.Size());
    const Rect frame(x + outline.X, y + outline.Y, outline.Width, outline.Height);
    g.MarkFrame(frame.X, frame.Y, frame.Width, frame.Height);
    for (int i = 0; i < menus_.Size(); ++i) DrawRow(window, g, x, y + kRowHeight * i, i, frame);
    if (window.frame_ >= kOpeningFrames) DrawMenuFrame(g, x, y, width, height);
    if (window.IsTop()) {
        const int handY = y + kRowHeight * window.select_ + kRowHeight / 2;
        if (HasHandRoomRight(g.GetOriginX() + x)) {
            DrawHandLeft(g, x + width - 2, handY);
        } else {
            DrawHandRight(g, x - 10, handY);
        }
    }
    // A tap anywhere off the rows is Back, as the rule of these menus sets, just outside the frame too: the title's
    // save menu closes there and leaves the slots, where other windows take no click beside their frames. Upright,
    // under the menu's foot lies the strip of the corner keys, past the view, where only Back takes a click.
    AddTapToGoBack();
}

void TextMenuWindow::DrawRow(const SubForm& window, Graphics& g, int x, int y, int index, const Rect& frame) const {
    constexpr int kChosenFrame = 2;
    constexpr int kPlainFrame = 3;
    const Ref<ResourceManager>& common = AppData::GetInstance().resCom_;
    const int width = GetWidth();
    const bool chosen = index == window.select_;
    const int grown = 1000 * Min(window.frame_, kOpeningFrames) / kOpeningFrames;
    DrawSeb(g, x + 1, y + 3, common->GetSeb(RESCOM_SEB_MENU), common->img, chosen ? kChosenFrame : kPlainFrame, grown,
            1000, width);
    // A row takes a click over its whole plate, the full row height, not over its orange bar alone as a list's row
    // takes one over its highlight: the plates meet at the rules between them, so the blank under the chosen row's bar
    // and the rule at its foot are that row's own plate, and no gap lies between two rows to take nothing or go back.
    // The kind's margins reach 40 beside the menu, onto what lies under it (the slots' window at the title), so a
    // click there picked a row and continued a game where a tap outside the rows goes back. They stop at the frame.
    GameView::GetInstance().AddTouchWithin(g, ID_SUBMENU, {x + 1, y + 3, width, kRowHeight}, frame,
                                           VALUE_SELECT | index);
    if (chosen) g.FillRect(x + 4, y + 7, width - 8, 16, Color(255, 102, 51));
    if (window.frame_ < kOpeningFrames) return;

    const FontScope font(g, EnglishFontSize(g, kWindowFontSize));
    DrawLabel(g, MENU_STR[menus_[index]], x + 7, y + 9, chosen ? SC_MAINMENU_SELECT : SC_MAINMENU_NOTSELECT);
}

bool SaveMenuWindow::Update(SubForm& window) {
    if (window.TakeAnswer() != DIALOG_YES) return TextMenuWindow::Update(window);
    window.Pop();
    return true;
}

// Start Over and Delete ask their question in a dialog, which stands centred on the screen as every dialog does, over
// the slots' window and the row that it asks about: in the landscape window no place clears both the row and the
// window's title, and the row was chosen a click before. Kept so.
void SaveMenuWindow::Choose(SubForm& window, MenuId id) {
    if (id == MENU_CONTINUE) {
        window.Pop(CONTINUE);
    } else if (id == MENU_NEWGAME) {
        window.result_ = NEW_GAME;
        window.AskYesNo("今のセーブデータに<br>上書きされます");
    } else {
        window.result_ = DELETE;
        window.AskYesNo("今のセーブデータは<br>消えてしまいます");
    }
}

void MatchMenuWindow::Choose(SubForm& window, MenuId id) {
    const TournamentManager& fight = TournamentManager::GetInstance();
    const auto losers =
        id == MENU_DEBUG_MATCH_WIN ? fight.Get_tournamentPlayerList2() : fight.Get_tournamentPlayerList1();
    for (const Ref<TournamentPlayer>& fighter : losers) {
        if (fighter) fighter->powerP_[TournamentPlayer::POWERP_NOW] = 0;
    }
    window.Pop();
}

}  // namespace brix::game
