// A row of "activityPlan.txt": a business action, such as advertising, a service, recruiting or extending the store.
#pragma once

#include "game/data/base_data.h"
#include "game/data/icon_ref.h"

namespace brix::game {

class GameData;
class GuestData;
class ItemData;

// Load fills the fields down to explain_, and play does not change them in the methods of this
// class. What a game alters is paramI_, GetItemList_ and the state inherited from BaseData, and
// just these go into the save.
class ActivityData final : public BaseData {
public:
    // Continues the numbering of BaseData's STATE_UNFINDED and STATE_FINDED, with which it shares
    // state_.
    static constexpr int STATE_FINISH = 2;
    // Single bits for Check. They start at 2 because bit 1 is BaseData's FLAG_INIT.
    static constexpr int FLAG_TESTDISP = 2, FLAG_STAY = 4, FLAG_VACATION = 8, FLAG_VACATION_SUMMER = 16,
                         FLAG_VACATION_WINTER = 32, FLAG_VACATION_SPRING = 64, FLAG_NOTUSE = 128;
    static constexpr int TYPE_ADVERTISE = 0, TYPE_SERVICE = 1, TYPE_CAPTURE = 2, TYPE_INTERACTION = 3, TYPE_EVENT = 4,
                         TYPE_DEVELOP = 5, TYPE_LOCATE = 6, TYPE_CLERK_RECRUIT = 7, TYPE_GUEST_INVITE = 8,
                         TYPE_DEVELOP_LAB = 9, TYPE_SHOP_EXTENSION = 10;
    static constexpr int EFFECTIDX_ROOT = 0, EFFECTIDX_VALUE = 1;
    // Codes of effect_[EFFECTIDX_ROOT], which choose the icon, the explanation and the bonus line.
    // They come from the table as numbers, so renumbering them changes what existing rows do.
    static constexpr int EFFECTROOT_ELSE = 0, EFFECTROOT_POPULAR = 1, EFFECTROOT_HEART = 2, EFFECTROOT_DEVEL = 3,
                         EFFECTROOT_GETEXPUP = 4, EFFECTROOT_1PLAYMONEYUP = 5, EFFECTROOT_SET_GAMEROOM = 6,
                         EFFECTROOT_CLERKRECRUIT = 7, EFFECTROOT_EXTENSION = 8, EFFECTROOT_ACTIVITYPOINT = 9,
                         EFFECTROOT_FIRE = 10;
    // These codes are also positions in VAEFF_ICONDATA; a new one needs its icon at the same
    // place.
    static constexpr int VAEFF_GAME_POPULAR = 0, VAEFF_GAME_INTEREST = 1, VAEFF_GAME_DIFFICULT = 2,
                         VAEFF_GUEST_P_GAME = 3, VAEFF_GUEST_P_BRAIN = 4, VAEFF_GUEST_P_FIRE = 5,
                         VAEFF_GUEST_P_LUCK = 6, VAEFF_GUEST_GFRIEND = 7, VAEFF_STORE_POPULAR = 8,
                         VAEFF_STORE_ACTIVITY = 9, VAEFF_STORE_HEART = 10, VAEFF_STORE_DEVEL = 11,
                         VAEFF_STORE_STOREPOPULAR = 12;
    // Indexed by VAEFF_ code: VAEFF_GUEST_GFRIEND is 7 and finds {ICON_NICO, 2}. The four guest
    // parameters, 3 to 6, take icons 0 to 3 of their sheet.
    static constexpr Table<IconRef, 13> VAEFF_ICONDATA = {{kPopularIcon,
                                                           kInterestIcon,
                                                           kDifficultyIcon,
                                                           {ICON_GUESTPARAM, 0},
                                                           {ICON_GUESTPARAM, 1},
                                                           {ICON_GUESTPARAM, 2},
                                                           {ICON_GUESTPARAM, 3},
                                                           {ICON_NICO, 2},
                                                           kPopularIcon,
                                                           kActivityIcon,
                                                           kHeartIcon,
                                                           kDevelIcon,
                                                           {ICON_STOREPOPULAR, 0}}};
    static constexpr int DISPPATTERN_GUEST3 = 0, DISPPATTERN_CLERK3 = 1;
    static constexpr int DISP_COMMENTINDEX = 0;
    static constexpr int SEASONINFO_SEASON = 0, SEASONINFO_RANK = 1;
    // Positions in paramI_, which is saved whole, so moving one gives old saves another meaning.
    static constexpr int PARAMI_ACTSTATE = 0, PARAMI_ACTSTATECNT = 1, PARAMI_ACTSTATEFINISHWEEK = 2,
                         PARAMI_ACTSTATE_MINUTE = 3, PARAMI_ISACT = 4, PARAMI_MAX = 5;
    // The numbers do not follow the course of a plan, which is prepared before it finishes. YET
    // has to be 0, since Init clears paramI_ and thereby leaves a plan waiting.
    static constexpr int ACTSTATE_YET = 0, ACTSTATE_FINISH = 1, ACTSTATE_PRIPARE = 2;
    static constexpr int OUTMETER_LV = 0, OUTMETER_VALUE = 1;
    static constexpr int PRIPAREFINISH_BONUS_PUP = 30, CLERKRECRUIT_REUP_WEEKNUM = 4, ACTIVITYPLAN_INTERVAL = 3;
    static constexpr int ACTCAP_TOP = -1, ACTCAP_GAMEMACHINE = 0, ACTCAP_GUEST = 1, ACTCAP_YES = 2, ACTCAP_NO = 3,
                         ACTCAP_MAX = 4;

    ActivityData() = default;
    explicit ActivityData(const String& line) { Load(line); }

    void Load(const String& line);
    void Init();
    void NewGame();
    // Changes whether the plan is available; how far it has got is the business of ChangeActState,
    // and neither touches the other's state.
    void ChangeState(int state) { Reveal(state); }
    void ChangeActState(int next);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);

    // Of the preparation, in percent.
    int GetActivityProcessRate() const;
    // The cost of a store extension follows the next step of ExtendData instead of this row's
    // cost_.
    int GetCost() const;
    void SetDataAfterSetUp() const;
    void RegistDiscoverItem(const Ref<ItemData>& itemData);
    static void AddBonusValue(int vacationEffect, int value, const Ref<GuestData>& guestData);
    // What onlookers say, by dispFukidashiType_.
    static Array<String> DISP_COMMENT(int group);

    // The activity meter. UpdateMeterValue spends the points on levels; OUTMETER_ indexes its result.
    static int GetNextLvUpValue(int lv);
    // Takes the level and the points held, and returns the new level and the points left over.
    static Table<int, 2> UpdateMeterValue(int lv, int value);

    // Offers the coming season's services; withdraws those of the other seasons.
    static void Proc_updateSeasonService(int season);
    // Expires the waiting plans of other seasons; plans without a season are passed over.
    static void Proc_updateSeasonService_updateMonth(int season);

    // Effects without an icon of their own share icon 0.
    int Get_iconIndex() const;
    void Draw_icon(Graphics& g, int ox, int oy) const;
    // The advertising and service texts are shrunk to fit as a whole; the others are put together
    // from parts. An effect without a text draws nothing.
    void Draw_topWinExplain(Graphics& g, int cx2, int cy) const;
    // Draws nothing for an amount of 0 or an effect without a bonus line.
    void Draw_bonusExplain(Graphics& g, int cx2, int cy) const;

    String name_;
    int type_ = 0;
    int costType_ = 0;
    int cost_ = 0;
    int upKeep_ = 0;
    // The effect's code, then its amount.
    Table<int, 2> effect_{};
    int pripareHour_ = 0;
    int vacationEffect_ = 0;
    Table<int, 2> vacationValue_{};
    int dispPattern_ = 0;
    int dispFukidashiType_ = 0;
    int appearRank_ = 0;
    Array<int> discoverDevelItem_;
    // The season, or DATA_NONE for a plan outside the seasons, then the lowest store rank that is
    // offered it.
    Array<int> seasonInfo_;
    String explain_;

    // Refers to the rows of AppData's itemData_. RegistDiscoverItem keeps each item to one entry.
    Vector<Ref<ItemData>> GetItemList_;
    Table<int, PARAMI_MAX> paramI_{};
};

}  // namespace brix::game
