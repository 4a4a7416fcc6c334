#include "game/windows/store/build_window.h"

#include "framework/app/keypad.h"
#include "framework/forms/touch_component.h"
#include "framework/forms/touch_event.h"
#include "framework/forms/touch_value.h"
#include "framework/graphics/canvas.h"
#include "game/app/app_data.h"
#include "game/app/clamp.h"
#include "game/app/form_manager.h"
#include "game/app/soft_label.h"
#include "game/data/game_data.h"
#include "game/screens/game_form.h"
#include "game/screens/game_view.h"
#include "game/screens/touch_effect.h"
#include "game/state/build_list.h"
#include "game/state/new_marks.h"
#include "game/windows/sub_form.h"
#include "game/windows/transition_windows.h"
#include "game/windows/widgets/list_cursor.h"
#include "game/windows/widgets/window_input.h"
#include "ids/events.h"

namespace brix::game {
namespace {

// So that the press which opened the window chooses nothing. This wait is the window's own, and the only one its rule
// sets: after it one select takes the chosen entry into placement, where one more places it and pays, with no
// question. The explanation at the first opening shows before the list does, and what it reveals takes no key until it
// has been painted twice; every window of that chain comes up in answer to a press, so a press after that is the
// player's, and one who presses on past the explanation builds the first entry.
constexpr int kFirstInputFrame = 3;

void MoveTab(SubForm& window, int step) {
    window.page_ = (window.page_ + step + BUILD_TAB_COUNT) % BUILD_TAB_COUNT;
    ListCursor::Reset(window);
}

// The last row of the tab that holds anything: the empty cells that pad a tab come after all of its entries.
int LastRowInUse(const Vector<int>& tab) {
    int last = 0;
    for (int index = 0; index < tab.Size(); ++index) {
        if (tab[index] != TENANTID_EMPTY) last = index / BUILD_COLUMNS;
    }
    return last;
}

// The keys walk every cell, the empty ones that pad a tab among them, and select on an empty one does nothing, as the
// list's rule sets. The wheel stands for a finger sliding the list, which brings what it holds into sight: it stops at
// the last row that holds something, brings back a highlight that the keys left on the padding below it, and on that
// row rests on its left cell when the right one is empty, for a highlight on an empty cell shows nothing and takes
// nothing.
void MoveRowByWheel(const Vector<int>& tab, bool up, int& row, int& column) {
    row = Clamp(row + (up ? -1 : 1), 0, LastRowInUse(tab));
    if (tab[row * BUILD_COLUMNS + column] == TENANTID_EMPTY) column = 0;
}

// Leaving the grid sideways enters the neighbouring tab from that side.
void MoveCursor(SubForm& window) {
    const Vector<int>& tab = buildList_[window.page_];
    int row = window.select_ / BUILD_COLUMNS;
    int column = window.select_ % BUILD_COLUMNS;
    // The keys are asked first: a notch of the wheel turns into one of them when it is asked for.
    const bool up = IsKeyRepeat(Canvas::KEY_UP);
    const bool down = IsKeyRepeat(Canvas::KEY_DOWN);
    if (Keypad::InvalidKeyRepeat && (up || down)) {
        MoveRowByWheel(tab, up, row, column);
    } else {
        CycleUpDown(row, tab.Size() / BUILD_COLUMNS);
    }
    if (IsKeyRepeat(Canvas::KEY_LEFT)) --column;
    if (IsKeyRepeat(Canvas::KEY_RIGHT)) ++column;
    if (column < 0 || column >= BUILD_COLUMNS) {
        MoveTab(window, column < 0 ? -1 : 1);
        row = 0;
    }
    window.select_ = row * BUILD_COLUMNS + Wrap(column, 0, BUILD_COLUMNS - 1);
    ScrollIntoView(window.scrollValue_, row, BUILD_VISIBLE_ROWS);
}

void TakeTool(int buildMode) {
    GameForm& screen = GameForm::GetInstance();
    GameData::ChangeTBMode(buildMode);
    if (buildMode == GameData::TBMODE_M_TENANT1) screen.Update_buildable();
    screen.ChangeState(GameForm::STATE_BUILD);
    // Set before the way back, which shows them at once on the floor, or keeps them for it while a talk that came up
    // under the menu is read.
    screen.SetSoftLabels(SOFT_NONE, GameForm::softLabels_[GameForm::STATE_BUILD].right);
    ReturnToGameScreen();
}

void Choose(int entry) {
    AppData& app = AppData::GetInstance();
    if (entry == GameData::TENANTID_MOVE && !app.ChPayMoney(GameData::COST_MOVE)) {
        app.ExecEvent(EVENT_NONE_MONEY);
        return;
    }
    // Taking anything from the list counts every row as seen, on every tab, as leaving it does: a new machine on a
    // tab that was never opened loses its mark too. The list keeps no note of which rows were shown.
    RefreshNewGameData();
    if (entry >= 0) {
        Proc_changeBuildState(app.gameData_[entry], entry);
    } else {
        TakeTool(entry == GameData::TENANTID_MOVE ? GameData::TBMODE_M_TENANT1 : GameData::TBMODE_D_TENANT);
    }
}

void MoveTabByTouch(SubForm& window, int step) {
    MoveTab(window, step);
    GameView& view = GameView::GetInstance();
    if (const Ref<TouchComponent> tab = view.GetComponent(ID_DLGSEL, VALUE_BUILDCATEGORY | window.page_)) {
        view.AddEffect(TouchEffect::ID_BUILDTAB, tab->paintX, tab->paintY, GameView::TEX_NONE, tab);
    }
}

}  // namespace

int BuildWindow::GetChosenEntry(const SubForm& window) {
    const Vector<int>& tab = buildList_[window.page_];
    return window.select_ < tab.Size() ? tab[window.select_] : TENANTID_EMPTY;
}

// The list opens on its first tab, the furnishings with the floor tools, as the window's rule sets, though the first
// thing a player is asked to build is a game: the explanation at the first opening says which tabs hold the games.
void BuildWindow::Init(SubForm& /*window*/) {
    AppData::GetInstance().ExecEventOnce(EVENT_INIT_BUILD_WINDOW);
    CreateBuldList();
}

bool BuildWindow::Update(SubForm& window) {
    FormManager::GetInstance().DrawAllForms();
    window.ShowSoftKeys(GetChosenEntry(window) >= 0 ? SOFT_INFO : SOFT_NONE, SOFT_MODORU);
    if (window.frame_ < kFirstInputFrame) {
        // Down is asked and not taken while the list waits: the wheel turns into Up and Down only for a window that
        // asked for them in the frame before, and into Left and Right for one that asked for nothing, so a notch on
        // the first frame that takes keys stepped into the next cell or back to the last tab.
        IsKeyRepeat(Canvas::KEY_DOWN);
        return true;
    }
    window.frame_ = kFirstInputFrame;

    MoveCursor(window);
    const int entry = GetChosenEntry(window);
    if (IsKeyPulse(Canvas::KEY_SELECT) && entry != TENANTID_EMPTY) {
        Choose(entry);
    } else if (IsBackPressed()) {
        RefreshNewGameData();  // every tab's rows, as when a row is taken
        window.Pop();
    } else if (IsPushSoftLabel(SOFT_INFO) && entry >= 0) {
        const Ref<SubForm> info = window.Open(TYPE_TENANT_INFO_NEWVER);
        info->gameData_ = AppData::GetInstance().gameData_[entry];
        info->isConfirm_ = true;
    }
    return true;
}

bool BuildWindow::OnTouchEvent(SubForm& window, const TouchEvent& e) {
    constexpr int kArrowSpeed = 10;
    if (!e.component) return true;
    const TouchComponent& touched = *e.component;
    if (touched.id == ID_ARROW && e.type == TouchEvent::TYPE_CLICK) {
        const int step = touched.value == KEYID_LEFT ? -1 : 1;
        const int texture = step < 0 ? GameView::TEX_LEFT_ARW_L : GameView::TEX_RIGHT_ARW_L;
        GameView::GetInstance()
            .AddEffect(TouchEffect::ID_BUTTON, touched.paintX, touched.paintY, texture, e.component)
            ->vx_ = step * kArrowSpeed;
        MoveTabByTouch(window, step);
        return false;
    }
    // An empty cell that pads a tab does nothing, as select on it does nothing: a touch there leaves the highlight,
    // and what the bar at the foot says of it, on the entry chosen before.
    if (touched.id == ID_SLIST_2LINE) {
        const Vector<int>& entries = buildList_[window.page_];
        const int cell = TouchValueLow(touched.value);
        return cell >= 0 && cell < entries.Size() && entries[cell] != TENANTID_EMPTY;
    }
    const int tab = touched.value - VALUE_BUILDCATEGORY;
    if (touched.id != ID_DLGSEL || tab < 0 || tab >= BUILD_TAB_COUNT) return true;
    // A tab opens as a slide comes onto it, and one let go off the tabs leaves open the last it crossed: giving back
    // the tab open before the press as the slide leaves the tabs would also take a slide from a tab down into its
    // own cells back to the other tab's cells.
    const bool lands = e.type == TouchEvent::TYPE_UP || e.type == TouchEvent::TYPE_ENTER;
    if (lands && tab != window.page_) MoveTabByTouch(window, tab - window.page_);
    return false;
}

// Placing starts where the view's cursor already is, for entering moves the view not at all and the cursor only when
// its tile is out of sight: mostly the middle of the view, but where the view is held at the floor's edge the cursor
// may stand off the middle, even on a wall. On a tile that cannot take the machine the cross marks it, and the hint
// line still asks where the machine goes until the cursor moves or OK is pressed there (the game form's ChBuild).
void Proc_changeBuildState(const Ref<GameData>& gameData, int gameDataId) {
    GameData::buildGameDataId = gameDataId;
    GameData::buildGameData = gameData;
    GameData::buildMapchipFrame = 0;
    GameData::ChangeTBMode(gameData->buildType_ == GameData::BUILDTYPE_ROAD ? GameData::TBMODE_B_ROAD1
                                                                            : GameData::TBMODE_B_TENANT);

    GameForm& screen = GameForm::GetInstance();
    screen.Update_buildable();
    screen.Update_rotateInfo();
    screen.ChangeState(GameForm::STATE_BUILD);
    AppData::GetInstance().Push(MakeRef<SubForm>(TYPE_CHANGE_MAINFORM));
}

}  // namespace brix::game
