#include "game/windows/menus/main_menu_window.h"

#include "framework/app/config.h"
#include "framework/app/k_input.h"
#include "framework/forms/touch_component.h"
#include "framework/forms/touch_value.h"
#include "framework/graphics/canvas.h"
#include "game/app/app_data.h"
#include "game/app/clamp.h"
#include "game/app/form_manager.h"
#include "game/app/soft_label.h"
#include "game/app/touch_ids.h"
#include "game/app/translate.h"
#include "game/data/activity_data.h"
#include "game/data/item_data.h"
#include "game/screens/game_view.h"
#include "game/screens/rank_form.h"
#include "game/state/user_data.h"
#include "game/windows/machines/item_show_window.h"
#include "game/windows/store/service_list.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/list_cursor.h"
#include "game/windows/widgets/window_input.h"
#include "ids/events.h"

namespace brix::game {
namespace {

constexpr int kNone = -1;

struct Entry {
    MenuId category;
    MenuId id;
    int opens = kNone;
    // The event flags that put it on the menu, and that mark it as new.
    int unlockFlag = 0;
    int newFlag = 0;
    // Explains it the first time.
    int introduction = kNone;
};

constexpr Table kCategories = {MENU_GAMEMACHINE, MENU_ACTION, MENU_RIVAL, MENU_INFO, MENU_SYSTEM};

constexpr Entry kEntries[] = {
    {MENU_GAMEMACHINE, MENU_GAMEMACHINE_BUILD, TYPE_BUILD},
    {MENU_GAMEMACHINE, MENU_ACTION_GAMEEVENT, TYPE_GAMEROOM2_TOP, EVENTFLG_MENU_GAMEROOM, EVENTFLG_MENU_GAMEROOM_NEW,
     EVENT_INIT_WIN_GAMEROOM},
    {MENU_GAMEMACHINE, MENU_GAMEMACHINE_HIGHSCORE, TYPE_HIGHSCORE_CHALLENGE_TOP, EVENTFLG_MENU_HIGHSCORE,
     EVENTFLG_MENU_HIGHSCORE_NEW, EVENT_INIT_WIN_HSCORE},
    {MENU_GAMEMACHINE, MENU_GAMEMACHINE_SETTING, TYPE_INFO_GAMEMACHINE_SETUP},

    {MENU_ACTION, MENU_ACTION_ITEM, TYPE_INFO_GAMEMACHINE_NEW},
    {MENU_ACTION, MENU_ACTION_SERVICE, TYPE_APLAN_TOP_NEWVER, 0, 0, EVENT_INIT_SERVICE_WINDOW},
    {MENU_ACTION, MENU_ACTION_SHOP, TYPE_SHOPPING_TOP, EVENTFLG_MENU_SHOP, EVENTFLG_MENU_SHOP_NEW},
    {MENU_ACTION, MENU_ACTION_RANKUP, TYPE_AS_RANKUP_TOWN, EVENTFLG_MENU_ASSOCIATION, EVENTFLG_MENU_ASSOCIATION_NEW},

    {MENU_RIVAL, MENU_RIVAL_TOURNAMENT, TYPE_WORLDMAP_NEWVER, EVENTFLG_MENU_RIVAL, EVENTFLG_MENU_RIVAL_NEW},

    {MENU_INFO, MENU_INFO_TOWN, TYPE_INFO_TOWN},
    {MENU_INFO, MENU_INFO_GUESTLIST, TYPE_INFO_GUESTLIST},
    {MENU_INFO, MENU_INFO_CLERKLIST, TYPE_CLERK_MANAGE},
    {MENU_INFO, MENU_GAME_GAMEMACHINE, TYPE_INFO_GAMEMALIST_NEW},
    {MENU_INFO, MENU_INFO_ITEMLIST, TYPE_INFO_ITEM},
    {MENU_INFO, MENU_INFO_SPCORNER, TYPE_INFO_SPCORNER_TOP},

    {MENU_SYSTEM, MENU_SAVE, TYPE_SAVE},
    {MENU_SYSTEM, MENU_CONFIG, TYPE_CONFIG},
    {MENU_SYSTEM, MENU_TUTORIAL, TYPE_MANUAL},
    {MENU_SYSTEM, MENU_RANKING},
    {MENU_SYSTEM, MENU_EXIT},
};

void OpenWindow(SubForm& menu, const Entry& entry) {
    AppData& app = AppData::GetInstance();
    UserData::GetInstance().OffEventFlg(entry.newFlag);
    if (entry.introduction != kNone) app.ExecEventOnce(entry.introduction);

    const Ref<SubForm> opened = menu.Open(entry.opens);
    if (entry.id == MENU_GAMEMACHINE_HIGHSCORE) {
        opened->value1_ = app.Get_season();
        opened->value2_ = 1;
    } else if (entry.id == MENU_ACTION_RANKUP) {
        opened->value1_ = 1;
    }
}

// The menu closes as it opens an entry, as its rule sets: the window opened comes up over the floor, and Back from it
// goes to the floor, not to the menu. The README says so. A second click at once on Back's corner finds there the
// floor's Menu, which opens the menu.
// Quit asks in a window of the game's own, and No goes back to the menu, as its rule sets; while it asks, the menu is
// not drawn, for a menu under the top window shows only under another menu (`SubForm::IsVisible`). Escape on the
// floor asks the system's question instead, in the system's box over a still picture, as the framework asks for a back
// key that no form takes: the two look different, which the README tells.
void OpenEntry(SubForm& menu, MenuId id) {
    if (id == MENU_EXIT) return menu.AskYesNo("ゲームを終了します");
    if (id == MENU_RANKING) menu.Push(MakeRef<RankForm>());
    for (const Entry& entry : kEntries) {
        if (entry.id == id && entry.opens != kNone) OpenWindow(menu, entry);
    }
    menu.Pop();
}

// Right opens the highlighted entry as Enter does, as the menu's rules set.
bool IsEnterPressed() {
    return IsSelectPressed() || IsKeyPulse(Canvas::KEY_RIGHT);
}

// The count's rule sums every held item but the bought-once and the speed-up, crane prizes too; but no machine's list
// offers a crane's prize, so the count holds the items that some machine's list offers. A part that one machine's own
// raises damp to nothing is still counted: the menu chooses no machine.
int CountUsableItems() {
    int count = 0;
    for (const Ref<ItemData>& item : AppData::GetInstance().itemData_) {
        if (IsItemForMachines(*item)) count += item->haveNum_;
    }
    return count;
}

int CountStartableServices() {
    constexpr int kMostAtOnce = 3;
    UserData& store = UserData::GetInstance();
    Vector<Ref<ActivityData>> services;
    Set_activityList(services);
    int running = 0;
    int startable = 0;
    for (const Ref<ActivityData>& service : services) {
        const bool recruits = service->effect_[ActivityData::EFFECTIDX_ROOT] == ActivityData::EFFECTROOT_CLERKRECRUIT;
        if (service->paramI_[ActivityData::PARAMI_ACTSTATE] == ActivityData::ACTSTATE_PRIPARE) {
            ++running;
        } else if ((!recruits || store.IsAbleClerkRecruit()) &&
                   store.CheckPay_costType_value(service->costType_, service->GetCost(), false, false, 0)) {
            ++startable;
        }
    }
    return running < kMostAtOnce ? startable : 0;
}

}  // namespace

int CountMenuChoices(int menuId) {
    if (menuId == MENU_ACTION_ITEM) return CountUsableItems();
    return menuId == MENU_ACTION_SERVICE ? CountStartableServices() : 0;
}

void MainMenuWindow::Init(SubForm& window) {
    UserData& store = UserData::GetInstance();
    menuList_.Clear();
    for (const MenuId id : kCategories) {
        Category category{id, {}};
        for (const Entry& entry : kEntries) {
            if (entry.category == id && (entry.unlockFlag == 0 || store.ChEventFlg(entry.unlockFlag)))
                category.entries.Add(entry.id);
        }
        menuList_.Add(category);
    }
    window.page_ = CATEGORIES;
    window.select2_ = 0;
    ListCursor::Reset(window);
    if (std::exchange(store.miniMenu_[MINIMENU_TOUCH], 0) == 1) window.select_ = store.miniMenu_[MINIMENU_INDEX];
}

bool MainMenuWindow::Update(SubForm& window) {
    // Yes to "Quit the game?" ends the game as it stands, without a save: the saves keep what they held, and play
    // since the last of them is not kept. The question and its answer are the menu's own, and so is the quitting.
    if (window.TakeAnswer() == DIALOG_YES) {
        FormManager::GetInstance().RemoveAllForms();
        return true;
    }
    window.frame_ = Min(window.frame_, kOpeningFrames);
    FormManager::GetInstance().DrawAllForms();

    const bool wheelOverNoEntry = FollowWheel(window);
    if (window.page_ == CATEGORIES) {
        if (!wheelOverNoEntry) UpdateCategories(window);
    } else if (UpdateEntries(window)) {
        return true;
    }
    UpdateSoftKeys(window);
    // Among the System entries the left corner is the site's key, as the menu's rule sets, with the rights notice that
    // goes with it; Save is the first of those entries, so nothing is lost from reach.
    const bool inSystem = window.page_ == ENTRIES && menuList_[window.select_].id == MENU_SYSTEM;
    if (window.CheckUsable()) window.ShowSoftKeys(inSystem ? SOFT_SITE : SOFT_SAVE, SOFT_MODORU);
    return true;
}

// A finger slid on a column moves that column, whichever has the focus. On the desktop the wheel stands for the slide:
// it moves the column under the pointer (the list's scroll bar belongs to the list), and the keys keep to the column
// that has the focus. The whole of the entries' side of the panel is theirs, the blank round their rows too, so that a
// turn there never runs on through the categories; over a category with no entry yet it moves nothing, and answers
// true: the frame's arrows are the wheel's, and stay untaken.
bool MainMenuWindow::FollowWheel(SubForm& window) const {
    if (KInput::GetMouseWheel() == 0) return false;
    const Ref<TouchComponent> under = Canvas::GetInstance().FindTouchUnderMouse();
    const Canvas& canvas = Canvas::GetInstance();
    const GameView& view = GameView::GetInstance();
    const bool onCategories =
        (under && under->id == ID_MAINMENU) || canvas.IsMouseIn(view, categoriesColumn_.X, categoriesColumn_.Y,
                                                                categoriesColumn_.Width, categoriesColumn_.Height);
    if (onCategories && !(under && TouchValueKind(under->value) == VALUE_SELECT2)) {
        window.page_ = CATEGORIES;
        return false;
    }
    const bool onEntries =
        (under && (TouchValueKind(under->value) == VALUE_SELECT2 || under->id == ID_VSCROLLBAR)) ||
        canvas.IsMouseIn(view, entriesPane_.X, entriesPane_.Y, entriesPane_.Width, entriesPane_.Height);
    if (!onEntries) return false;
    if (menuList_[window.select_].entries.IsEmpty()) return true;
    window.page_ = ENTRIES;
    return false;
}

// A click on a category chooses it with the focus on the categories and then presses select at its release, as the
// menu's touch rule has it, so it goes on to the category's entries with the first lit: the category keeps its hand,
// still, beside the moving one of the entry. The menu opened from the side bar's button stays on the category.
// Kept so, and the README says it: Enter then opens the lit entry's window, which spends nothing by itself.
void MainMenuWindow::UpdateCategories(SubForm& window) const {
    if (CycleUpDown(window.select_, menuList_.Size())) window.scrollValue_ = window.select2_ = 0;
    if (IsEnterPressed() && !menuList_[window.select_].entries.IsEmpty()) {
        window.page_ = ENTRIES;
        window.scrollValue_ = window.select2_ = 0;
    }
}

bool MainMenuWindow::UpdateEntries(SubForm& window) const {
    const Vector<MenuId>& entries = menuList_[window.select_].entries;
    CycleUpDown(window.select2_, entries.Size());
    ScrollIntoView(window.scrollValue_, window.select2_, kVisibleEntries);
    if (IsEnterPressed()) {
        OpenEntry(window, entries[window.select2_]);
        return true;
    }
    if (IsKeyPulse(Canvas::KEY_LEFT)) window.page_ = CATEGORIES;
    return false;
}

void MainMenuWindow::UpdateSoftKeys(SubForm& window) {
    if (IsBackPressed()) {
        if (std::exchange(window.page_, CATEGORIES) == CATEGORIES) window.Pop();
    } else if (IsPushSoftLabel(SOFT_SAVE)) {
        OpenEntry(window, MENU_SAVE);
    } else if (IsPushSoftLabel(SOFT_SITE)) {
        if (Config::URL_SITE.IsNullOrEmpty()) {
            window.Push(LT("オフラインでは<br>利用できません"));
        } else {
            Canvas::OpenBrowser(Config::URL_SITE);
        }
    }
}

}  // namespace brix::game
