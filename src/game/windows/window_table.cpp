// The behaviour of every kind of window. A new family adds its header and its rows here, and nothing elsewhere.

#include "game/windows/events/contest_windows.h"
#include "game/windows/events/game_event_plan_window.h"
#include "game/windows/events/game_event_result_windows.h"
#include "game/windows/events/game_event_window.h"
#include "game/windows/events/service_detail_window.h"
#include "game/windows/events/year_awards_windows.h"
#include "game/windows/machines/corner_windows.h"
#include "game/windows/machines/development_windows.h"
#include "game/windows/machines/difficulty_windows.h"
#include "game/windows/machines/game_list_windows.h"
#include "game/windows/machines/item_pick_windows.h"
#include "game/windows/machines/item_show_window.h"
#include "game/windows/machines/machine_info_window.h"
#include "game/windows/menus/main_menu_window.h"
#include "game/windows/menus/manual_window.h"
#include "game/windows/menus/new_game_window.h"
#include "game/windows/menus/save_window.h"
#include "game/windows/menus/settings_window.h"
#include "game/windows/menus/text_menu_windows.h"
#include "game/windows/narration/dialog_window.h"
#include "game/windows/narration/event_window.h"
#include "game/windows/narration/news_window.h"
#include "game/windows/narration/talk_window.h"
#include "game/windows/people/clerk_windows.h"
#include "game/windows/people/event_list_windows.h"
#include "game/windows/people/guest_announcements.h"
#include "game/windows/people/guest_profile_window.h"
#include "game/windows/people/person_list_windows.h"
#include "game/windows/rewards/reward_window.h"
#include "game/windows/shop/shop_windows.h"
#include "game/windows/shop/ticket_shop_windows.h"
#include "game/windows/store/build_window.h"
#include "game/windows/store/item_list_window.h"
#include "game/windows/store/machine_list_window.h"
#include "game/windows/store/play_points_window.h"
#include "game/windows/store/popularity_windows.h"
#include "game/windows/store/rank_up_windows.h"
#include "game/windows/store/recycle_window.h"
#include "game/windows/store/service_windows.h"
#include "game/windows/store/store_info_window.h"
#include "game/windows/sub_form.h"
#include "game/windows/tournament/entry_windows.h"
#include "game/windows/tournament/result_windows.h"
#include "game/windows/tournament/show_window.h"
#include "game/windows/transition_windows.h"
#include "game/windows/window_behaviour.h"
#include "game/windows/world/world_map_windows.h"

namespace brix::game {
namespace {

// Turns a behaviour class into a plain function, with one signature for the whole table. The class
// is fixed by the template argument and nothing is passed in, so a class named in the table has to
// be default-constructible and learns about its window from what its methods are given, as Update
// is given the SubForm.
template <class Behaviour>
std::unique_ptr<WindowBehaviour> Make() {
    // The pointer to the derived class converts to the base on return, which compiles only for
    // classes that derive publicly from WindowBehaviour. The object is later deleted through that
    // base, so the base must keep a virtual destructor.
    return std::make_unique<Behaviour>();
}

// Pairs a kind with the way to build its behaviour, not with a finished object. Each call of make
// yields a new instance, so two windows of the same kind do not share the members of their
// behaviour.
struct Row {
    WindowKind kind;
    // A bare function pointer, since the address of a template instance is a constant and lets
    // kRows be constexpr.
    std::unique_ptr<WindowBehaviour> (*make)();
};

// Built at compile time, so lookups work even while other static objects are being set up. The
// order of the rows has no effect as long as each kind appears once; of two rows with the same
// kind, FindRow would take the upper and the lower would be dead. One class may serve several
// kinds: CornerPageWindow stands in three rows and RewardWindow in eight, and whatever such a
// class does differently per kind it must read from the window, because make passes nothing in.
constexpr Row kRows[] = {
    // Narration
    {TYPE_TALK, Make<TalkWindow>},
    {TYPE_DIALOG, Make<DialogWindow>},
    {TYPE_EVENT, Make<EventWindow>},
    {TYPE_NEWS, Make<NewsWindow>},

    // Pauses and transitions
    {TYPE_WAIT, Make<WaitWindow>},
    {TYPE_CHANGE_MAINFORM, Make<ReturnToGameWindow>},
    {TYPE_CHANGE_WORLDMAPFORM, Make<ReturnToWorldMapWindow>},

    // Machines
    {TYPE_TENANT_INFO_NEWVER, Make<MachineInfoWindow>},
    {TYPE_TENANT_INFO_ITEMSELECT, Make<UseItemWindow>},
    {TYPE_TENANT_INFO_ITEMSELECT_UFO, Make<CranePrizeWindow>},
    {TYPE_CHARA_INFO_ITEMSELECT_UFO, Make<PrizesWonWindow>},
    {TYPE_TENANT_ITEM_ANIME, Make<ItemShowWindow>},
    {TYPE_TENANT_SETUP_CHANGE, Make<MachineSettingWindow>},
    {TYPE_INFO_GAMEMACHINE_SETUP, Make<DifficultyListWindow>},
    {TYPE_INFO_GAMEMACHINE_SETUP_BUNCH, Make<DifficultyForAllWindow>},
    {TYPE_INFO_SPCORNER_TOP, Make<CornerListWindow>},
    {TYPE_INFO_SPCORNER_DICTIONARY, Make<CornerPageWindow>},
    {TYPE_INFO_SPCORNER_CONFIRM, Make<CornerPageWindow>},
    {TYPE_INFO_SPCORNER_DISCOVER, Make<CornerPageWindow>},
    {TYPE_INFO_GAMEMALIST_NEW, Make<GameCatalogueWindow>},
    {TYPE_GAMEROOM2_SELE_GAME, Make<GamePickWindow>},
    {TYPE_CHARA_INFO_FAVORGAME_LIST, Make<FavouriteGamesWindow>},

    // Game development
    {TYPE_DEVEL_NV_SELE_DEVELOPER, Make<DeveloperPickWindow>},
    {TYPE_DEVEL_NV_SELE_GAME, Make<GamePickWindow>},
    {TYPE_DEVEL_NV_DEVELSTART, Make<DevelopmentStartWindow>},
    {TYPE_DEVEL_NV_ANIME_ITEM, Make<DevelopmentShowWindow>},
    {TYPE_DEVEL_NV_PARAMUP2, Make<DevelopmentGainsWindow>},
    {TYPE_DEVEL_NV_COMPLETE, Make<DevelopmentCompleteWindow>},

    // The shop
    {TYPE_SHOPPING_TOP, Make<ShopFrontWindow>},
    {TYPE_SHOPPING_ITEMSELECT, Make<ShopItemsWindow>},
    {TYPE_SHOPPING_ITEMSELECT2, Make<ShopQuantityWindow>},
    {TYPE_SHOPPING_GAME, Make<ShopGamesWindow>},
    {TYPE_TICKET_SHOP, Make<TicketShopWindow>},
    {TYPE_GET_INSTALL_BONUS, Make<TicketBannerWindow>},
    // Services, contests, game events and awards
    {TYPE_APLAN_TOP_NEWVER_P2, Make<ServiceDetailWindow>},
    {TYPE_HIGHSCORE_CHALLENGE_TOP, Make<ContestListWindow>},
    {TYPE_HIGHSCORE_CHALLENGE_P2, Make<ContestDetailWindow>},
    {TYPE_HIGHSCORE_CHALLENGE_RESULT, Make<ContestResultWindow>},
    {TYPE_GAMEROOM2_TOP, Make<GameEventPlanWindow>},
    {TYPE_GAMEROOM2_FINISH, Make<GameEventWindow>},
    {TYPE_GAMEROOM2_FINISH_HIGHSCORECHALLENGE, Make<GameEventScoresWindow>},
    {TYPE_GAMEROOM2_FINISH_NEXT, Make<GameEventFarewellWindow>},
    {TYPE_YEAR_AWARDS, Make<YearAwardsWindow>},
    {TYPE_YEAR_AWARDS_RESULT, Make<YearAwardsTableWindow>},
    // A vacation, which no menu leads to, is planned and held like a game event
    {TYPE_VACATION_P2_CAP_SELE_GAME, Make<GamePickWindow>},
    {TYPE_VACATION_P2_CAP_SELE_G, Make<HostListWindow>},
    {TYPE_VACATION_P2_CAP_SELE_GADD, Make<AddHostWindow>},
    {TYPE_VACATION_P2_CAP_FINISH, Make<GameEventWindow>},
    // The town and its tournaments
    {TYPE_WORLDMAP_NEWVER, Make<WorldMapWindow>},
    {TYPE_WORLDMAP_RIVALAPPEAR, Make<RivalArrivalWindow>},
    {TYPE_WORLDMAP_RIVALDAMAGE, Make<RivalDamageWindow>},
    {TYPE_TM_P2_RIVAL, Make<RivalEntryWindow>},
    {TYPE_REPORT, Make<RivalReportWindow>},
    {TYPE_TM_P3_GAMECHARA_SELECT_NEW, Make<FighterChoiceWindow>},
    {TYPE_TM_P3_CHARASELECT, Make<EntrantChoiceWindow>},
    {TYPE_TM, Make<ShowWindow>},
    {TYPE_TM_BATTLESCORE, Make<BattleScoreWindow>},
    {TYPE_TM_RESULT, Make<TournamentResultWindow>},
    {TYPE_TM_BONUS_LIST, Make<BonusListWindow>},
    {TYPE_TM_BONUS_ACHIVE, Make<BonusAchievedWindow>},

    // Menus and the system
    {TYPE_MAIN_MENU, Make<MainMenuWindow>},
    {TYPE_CONFIG, Make<SettingsWindow>},
    {TYPE_MANUAL, Make<ManualWindow>},
    {TYPE_SAVE, Make<SaveWindow>},
    {TYPE_SAVE_MENU, Make<SaveMenuWindow>},
    {TYPE_MATCH_MENU, Make<MatchMenuWindow>},
    {TYPE_NEWGAME, Make<NewGameWindow>},

    // People
    {TYPE_INFO_GUESTLIST, Make<GuestListWindow>},
    {TYPE_CLERK_MANAGE, Make<ClerkListWindow>},
    {TYPE_CHARA_INFO_GOODFRIEND_LIST, Make<FriendListWindow>},
    {TYPE_GAMEROOM2_SELE_GUEST, Make<HostListWindow>},
    {TYPE_GAMEROOM2_SELE_GUESTADD, Make<AddHostWindow>},
    {TYPE_GAMEROOM2_FINISH_BONUS, Make<ParticipantListWindow>},
    {TYPE_GAMEROOM2_FINISH_FRIEND, Make<ParticipantListWindow>},
    {TYPE_CHARA_INFO, Make<GuestProfileWindow>},
    {TYPE_CLERK_INFO_RECRUIT, Make<RecruitWindow>},
    {TYPE_CLERK_INFO2, Make<ClerkProfileWindow>},
    {TYPE_GETGUEST_CAP_FINISH, Make<NewGuestsWindow>},
    {TYPE_GETGUEST_POPULAR_BUILD, Make<NewGuestsWindow>},
    {TYPE_BEFRIEND5, Make<FriendMilestoneWindow>},
    {TYPE_BEFRIEND10, Make<FriendMilestoneWindow>},
    // The store's services, standing and rank
    {TYPE_APLAN_TOP_NEWVER, Make<ServiceListWindow>},
    {TYPE_APLAN_TOP_FINISH, Make<ServiceResultWindow>},
    {TYPE_INFO_TOWN, Make<StoreInfoWindow>},
    {TYPE_CLEARPOINT_NEW, Make<PlayPointsWindow>},
    {TYPE_GENERATION_BONUSUP, Make<GenerationBonusWindow>},
    {TYPE_GENERATION_ALLINFO, Make<StorePopularityWindow>},
    {TYPE_TP_LOCKOFF, Make<UnlockGaugeWindow>},
    {TYPE_START_BOOM, Make<StartBoomWindow>},
    {TYPE_AS_RANKUP_TOWN, Make<RankTermsWindow>},
    {TYPE_AS_RANKUP_TOWN_AUTO, Make<RankTermsWindow>},
    {TYPE_AS_RANKUP_TOWN_ANIME, Make<RankCeremonyWindow>},
    {TYPE_AS_RANKUP_TOWN_RANKMAX, Make<TopRankWindow>},
    // Rewards
    {TYPE_GET_OBJ, Make<RewardWindow>},
    {TYPE_GET_OBJ_FROM_CHARA, Make<RewardWindow>},
    {TYPE_GET_OBJ_FROM_AWARD, Make<RewardWindow>},
    {TYPE_GET_OBJ_FROM_AWARD_MANY, Make<RewardWindow>},
    {TYPE_GET_OBJ_FROM_TMAWARD, Make<RewardWindow>},
    {TYPE_GET_OBJ_FROM_HSC, Make<RewardWindow>},
    {TYPE_GET_OBJ_TOGATHER, Make<RewardWindow>},
    {TYPE_GET_OBJ_CHARA4, Make<RewardWindow>},
    {TYPE_GET_OBJ_WIN, Make<SilentRewardWindow>},
    // The store and what stands in it
    {TYPE_BUILD, Make<BuildWindow>},
    {TYPE_DESTRUCT_DEVELGAME, Make<RecycleWindow>},
    {TYPE_INFO_ITEM, Make<ItemListWindow>},
    {TYPE_INFO_GAMEMACHINE_NEW, Make<MachineListWindow>},
};

// Walks the table from the top and returns the first match, or null for a number without a row.
// The pointer leads into kRows, which lives as long as the program, so callers may keep it and
// must not free it.
const Row* FindRow(int type) {
    // Taken by reference because the row's address is returned: the address of a copy would dangle
    // once the function ends.
    for (const Row& row : kRows) {
        if (row.kind == type) return &row;
    }
    return nullptr;
}

// The kinds that only have their soft keys: they show nothing and wait until something closes them.
class EmptyWindow final : public WindowBehaviour {
public:
    // The window is left untouched and the answer does not depend on it, so this class needs no
    // members. Update is the sole override: whatever else WindowBehaviour declares keeps its
    // inherited form.
    bool Update(SubForm& /*window*/) override { return true; }
};

}  // namespace

// Gives the caller sole ownership of a fresh behaviour and never returns null, as a kind without a
// row falls back to EmptyWindow. TYPE_SHOPPING_TOP, for example, is found in kRows and yields a
// ShopFrontWindow, while TYPE_SYSTEM_MENU, which has labels in GetSoftKeys but no row here, yields
// an EmptyWindow. A forgotten row thus shows up as an empty window, not as an error.
std::unique_ptr<WindowBehaviour> MakeWindowBehaviour(int type) {
    const Row* row = FindRow(type);
    // Both branches have the same type because Make returns a pointer to the base; pointers to two
    // different derived classes would not combine in one conditional.
    return row ? row->make() : Make<EmptyWindow>();
}

// Tells a kind with a row from one that gets the fallback, which the pointer from
// MakeWindowBehaviour does not reveal, being non-null either way. Both functions go through
// FindRow, so a new row changes both answers at once, and asking here builds no object.
bool HasWindowBehaviour(int type) {
    return FindRow(type) != nullptr;
}

}  // namespace brix::game
