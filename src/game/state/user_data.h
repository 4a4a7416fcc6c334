// The state of the player's arcade that neither a table row nor an object on the floor holds, and the rules that
// change it. Topics with state of their own are members (doors_, timeBar_, monthEnd_...); those with none are free
// functions in new_marks.h, display_figure.h and activity_panel.h. Those that the floor owns stand with it: the doors
// (sim/auto_doors.h), the rebuilding of the route links, Update_isNotRoute (sim/route_links.h), and GetAuraFrame
// (sim/human_overlays.h). The floor and the table rows below reach the store only through data/store.h.
#pragma once

#include <cstdint>

#include "framework/base/point.h"
#include "framework/base/ref.h"
#include "framework/base/streams.h"
#include "framework/base/string.h"
#include "framework/base/table.h"
#include "framework/base/vector.h"
#include "game/app/calendar.h"
#include "game/app/game_constants.h"
#include "game/data/store_accounts.h"
#include "game/data/store_params.h"
#include "game/data/store_records.h"
#include "game/data/test_log.h"
#include "game/sim/auto_doors.h"
#include "game/state/bottom_bar.h"
#include "game/state/friend_bonus.h"
#include "game/state/month_end_report.h"
#include "game/state/speed_up_mode.h"
#include "game/state/store_indexes.h"
#include "game/state/time_bar.h"

namespace brix {
class FormBase;
}

namespace brix::game {

class GameData;
class GameMachine;
class ItemData;

class UserData {
public:
    static constexpr int PARAMI_MAX = 49;

    static UserData& GetInstance();

    // --- Boot, new game and save ---

    // Once the tables are loaded: finds the rows that the rules know by their flags.
    void Setting();
    // Back to the state that Setting left.
    void Reset();
    // Once the map has been created.
    void NewGame();
    // What a cleared game hands on to the next, through the system save.
    void SetContinueGameData();
    void ReflectContinueGameData();
    void SetInitGameRoomGameData();
    void SetInitVacanceGameData();
    void SetInitGameDevelGameData();
    void Proc_setStartGameNew();

    void Serialize(OutputStream& out) const;
    // Throws on a block that is cut short or does not fit the tables.
    void Deserialize(InputStream& in);
    void DeserializeFinal() { doors_.DeserializeFinal(); }

    // --- The step ---

    void Update_main();
    void Update_benchTask();
    void Draw(Graphics& g);
    void Draw_afterZSort(Graphics& g);
    // Only if whoever stands at that point of the screen is in view.
    void PlaySeMain(int se, const Point& cpos);

    // --- Flags ---

    bool ChEventFlg(int bits) const { return (eventActFlg_ & bits) != 0; }
    void OnEventFlg(int bits) { eventActFlg_ |= bits; }
    void OffEventFlg(int bits) { eventActFlg_ &= ~bits; }
    bool CheckGameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }
    void OnGameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
    void OffGameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }
    bool Is_storeOpenState(int state) const { return paramI_[PARAMI_STORE_OPENSTATE] == state; }
    void Change_storeOpenState(int state);

    // --- Arrivals ---

    void Update_appear();
    // 0 to 1000, from the guests found, the extensions, the machines and the repute.
    int Get_storeEva();
    int Get_appearEva();
    // How many guests the floor takes.
    int Get_appearMax(int appearEva);
    // This hour's chance of an arrival, per mille.
    static int Get_humanAppearRate();
    static int GetAppearCharaId();
    static int GetAppearAbleNum(const Ref<GuestData>& guest);
    static Ref<Human> AppearHuman(int charaType, int uid, int charaDataId);
    static void SetInitPosData(const Point& address, Human& human);
    void AppearClerk(const Ref<GuestData>& clerk, bool isStart = false);
    bool IsAbleClerkRecruit() const { return employClerkDataList_.Size() < CLERK_CAPACITY[nowRank_]; }
    void Count_guestNumAll(int num);
    int Get_guestNumAll() const { return paramI_[PARAMI_GUESTNUMALL]; }

    // --- Popularity and repute ---

    // Computed afresh; fills storePopularData_ and save_storePopular_.
    int Get_storePopular();
    bool ChHaveEnoughPopular(int value) { return Get_storePopular() >= value; }
    void Set_storePopular_initMinusValue();
    // After `wait` steps.
    void Add_storePopularCommon(int amount, int wait = 0);
    void Update_addStorePopularList();
    void Update_popularAllAnime();
    void Check_storePopularEvent(int popular);
    // (ox, oy) is the gauge's bottom-right corner.
    void Draw_popularAll(Graphics& g, int ox, int oy) const;
    bool Is_boom() const { return timeBar_.Count(TIMEBAR_TYPE_STOREPOPULARUP) > 0; }

    int Get_storeRepute() const { return paramI_[PARAMI_REPUTE_STORE] + paramI_[PARAMI_REPUTE_ELSE]; }
    // The best one during a boom.
    int GetReputeIcon() const;
    void Add_reputeElse(int add);
    void Progress_month_reputeElse();

    // --- Money and points ---

    void RecordAddMoney(int recordId, int value);
    void RecordSubMoney(int recordId, int value);
    void RecordReset() { records_ = {}; }
    std::int64_t Get_monthSales() const;
    std::int64_t Get_yearSales() const;
    void Add_userStoreSaleInfo(int popular, int monthSale);
    // What a store of that popularity sells in a month, going by this one's history.
    int Get_saleValue_fromUserStoreSaleInfo(int popular) const;
    // Books the month's bill and pays it, with the prizes restocked this month, before the figures of its report.
    void SetMWData();
    // The month's bill: the wages of the clerks on the payroll and the upkeep of the machines on the floor.
    Table<int, 3> Get_monthUpKeep() const;
    // Each pays what its list holds and empties it, so that a bill is paid once, however it was saved.
    void Pay_upKeep();
    void Pay_restockedPrizes();

    // Whether the price can be paid. `actEvent` tells the player when it cannot; `pay` takes it when it can.
    bool CheckPay_costType_value(int costType, int value, bool actEvent, bool pay, int recordId);
    void BuyItem2(const Ref<ItemData>& item, int num);
    void SellItem2(const Ref<ItemData>& item, int num);

    int Get_researchPoint(int id) const { return researchPoint_[id]; }
    void Add_researchPoint(int id, int add);
    void Sub_researchPoint(int id, int sub);
    bool Ch_payResearchPoint(int id, int cost) const { return researchPoint_[id] >= cost; }
    void AddDevelPoint(int add);
    void SubDevelPoint(int sub) { AddDevelPoint(-sub); }
    bool ChPayDevelPoint(int cost) const { return develPointNum_ >= cost; }

    static int Get_enConvertTicket(int value);
    // Asks whether to pay in tickets; the update is true once they have been paid.
    void Proc_payTicket_check(CHECKPAYTICKET fromId, int ticketValue);
    bool Proc_payTicket_update(CHECKPAYTICKET fromId);

    void AddActivityMeter(int activityId, int amount);
    void AddShopMeter(int amount);
    static MeterValue UpdateShopMeterValue(int level, int value);
    static int GetShopNextLvUpValue(int level) { return 15 * level - 5; }

    // --- Rivals and tournaments ---

    void Init_rivalChallengeRate();
    void Proc_rivalChallengeRate();
    void Add_rivalChallengeRate();
    static void Proc_progressMonth_rivalTournament();
    static void Proc_progressMonth_rivalSetBonusItem();
    static void Init_setRivalTournament(int hold_rivalDataId);
    int GetTmCharaEva() const { return paramI_[PARAMI_BATTLE_EXP]; }
    void SetTmCharaEva(int setExp);
    void AddBattleExp(int add);
    void AddTmDataPoint(int mode) { tmTotalData_[TTD_DATA_POINT] += TMDATA_ADDPOINT[mode]; }
    void ChangeAnimeState(int state);

    void RegistTournamentHolding();
    void ChangeTHoldState(int state);
    void StartTournamentHolding() {}
    int GetMainRTOY(int mainRtId) const;
    // Notices are timed, but nothing draws them.
    void AddRTWindow(int type, int data1, int data2);
    void UpdateRTWindow();

    // --- Game development ---

    Ref<GameData> GetGameRoomGameData() const;
    Ref<GameData> GetVacanceGameData() const;
    Ref<GameData> GetGameDevelGameData() const;
    Ref<GuestData> GetGameDevelDeveloperData() const;
    static void AddGameData(const Ref<GameData>& game);
    static void RemoveGameData(const Ref<GameData>& game);
    void ChangeDevelParamState(int state);
    Vector<Ref<ItemData>> GetDevelItemList() const;
    int GetDevelItemCost() const;
    void Regist_locationTestParam(const Ref<GuestData>& guest);
    void LoadReaVelto() {}
    Ref<GameData> CreateDevelGameData() const { return nullptr; }
    int GetDevelInfoProcessRate() const { return 0; }

    // --- Questions about the floor ---

    static Ref<Human> GetCharaInTownFromCharaInfoWindow(const Ref<GuestData>& chara);
    // Returns to the floor and follows that person, if there.
    static bool ProcChaseCommandFromInfoWindow(const Ref<GuestData>& chara);
    // How many different machines there are.
    int GetTenantRootNum();
    Ref<GameData> Get_talkGameData() const;
    // Replaces `machine` by one whose level-up mark is under the touch.
    void Proc_updateTouchLvUpTenant(float sx, float sy, Ref<GameMachine>& machine) const;
    void UpdateGameSettingLvInfo();
    static int GetGameStartWeekNum();
    static int GetAllDayNum(int year, int month, int day) { return day + (year * MONTHS_PER_YEAR + month) * 7; }

    // --- One-time offers and the final score ---

    static bool Is_review();
    static bool Is_review_getPrezent();
    void Proc_review_chAndAct();
    void Proc_photoBonus();
    void Draw_photoBonus(Graphics& g, int ox, int oy) const;
    void SetClearPoint();

    // --- Statistics for balancing ---

    void Count_testLogParam(int id, int add) { testLogParam_[id] += add; }
    void Update_testLogMonth();
    void RegistDParam();
    void AddTestPlayerParam(int tppId, int addValue);
    void Proc_testBattle(int mode);

    void Update_monthPlan();
    void Draw_monthPlan(Graphics& /*g*/, int /*btmY*/) const {}

    // --- Saved state ---

    AutoDoors doors_;
    TimeBar timeBar_;
    MonthEndReport monthEnd_;
    FriendBonus friendBonus_;
    SpeedUpMode speedUp_;

    Table<int, PARAMI_MAX> paramI_{};
    Table<Table<int, TIMEDAY2_MAX>, 2> timeDay_{};
    int eventActFlg_ = 0;
    int nowRank_ = 0;
    Table<int, PRANK_NAME.Length()> pRankMonth_{};
    Table<Table<Table<int, 2>, 7>, 2> tpClear_{};
    Table<int, MINIMENU_MAX> miniMenu_ = {MINIMENUSTATE_DISP, 0, 0, 0};

    // In building order; the game save holds them in a block of their own.
    Vector<Ref<GameMachine>> gameMachineList_;
    Vector<Ref<GuestData>> employClerkDataList_;
    Vector<BenchTask> benchTask_;
    Vector<Ref<ItemData>> creanItemAutoStockList_;
    int appear_rate_ = 50;  // steps until the next arrival is decided
    int buildNum_ = 0;
    int mapchipFloorId_ = 0;
    int extendNum_ = 0;
    int extendAbleNum_ = 0;
    int uniformFlag_ = 0;

    Table<Table<Table<int, 2>, RECORD_ID_END>, MONTHS_PER_YEAR> records_{};
    Table<int, MONTHS_PER_YEAR> customerNumRecord_{};
    Vector<StoreSaleInfo> userStoreSaleInfoList_;
    Table<int, 2> researchPoint_ = {0, 10};
    int develPointNum_ = 10;
    Table<int, 4> actMeter_ = {0, 0, ACTMLV_MIN, ACTMLV_MIN};
    Table<int, 3> shopMeter_ = {0, 0, SHOPLV_MIN};
    int storePopularCommon_ = 0;
    Vector<DelayedPopularity> addStorePopularList_;

    int monthSellTop = 0;
    Table<int, 3> upKeep_{};
    Table<int, MDISP_MAX> monthDispData_{};
    Table<int, MDISP_MAX> monthDispDataHigh_{};
    Table<bool, MDISP_MAX> monthDispDataHighFlg_{};
    Table<int, 2> mPlan_{};

    Vector<Ref<GuestData>> tHoldList_;
    Table<int, 6> tHold_{};
    Table<int, 12> tm_{};
    Table<int, 13> tmTotalData_{};
    bool isTmJoin_exhibitionMatch_ = false;

    Table<int, 4> activityCapData_{};
    Vector<Ref<GuestData>> activityCapList_;
    Table<int, 3> grGuestAry_ = {DATA_NONE, DATA_NONE, DATA_NONE};
    Table<int, 1> grData_{};
    int grNum_ = 0;
    Table<int, 3> hscGuestAry_ = {DATA_NONE, DATA_NONE, DATA_NONE};
    int hscAchieveNum_ = 0;
    Vector<Ref<HighScoreRankingData>> highScoreRankingDataList_;

    Table<int, 6> develParam_ = {0, 0, DATA_NONE, 0, 0, 0};
    Vector<DevelBtmItem> develBtmItemList_;
    Vector<DevelRoadItem> develRoadItemList;
    Table<int, 12> ary_develAdd_{};
    Vector<LocationTestParam> locationTestParamList_;

    String testLog_ = "";
    Table<int, TESTLOG_MAX> testLogParam_{};
    Vector<YearSnapshot> dList_;
    Table<Table<int, 10>, 30> tpplay_stock{};

    // Only written and read back.
    int monthWindowState_ = MWSTATE_NOTDISP;
    int monthWindowStateCnt_ = 0;
    Table<int, 3> gameClearNum_{};
    Table<int, 11> activityEffUp_{};

    // --- State that is not saved ---

    BottomBar btmBar_;
    int frame_ = 0;
    Table<ClearPoint, CP_MAX> clear_point{};
    Vector<NoticeWindow> trwin_;
    Table<int, 4> animeData_{};
    bool isDrawBackAlpha = false;
    bool isBuildArea = false;
    // For games, medal games and cranes: whether one is set to the easiest level, and one to the hardest.
    Table<Table<bool, 2>, 3> isExistGameSettingLvInfo{};

    // The samples that windows draw.
    static inline Ref<Human> dispHuman_;
    static inline Ref<GameMachine> dispGameMachine1_;
    static inline Ref<GameMachine> dispGameMachine2_;

    // What the last Get_storePopular, Get_storeEva and SetIsExistBuildNew found.
    static inline Table<int, STOREPOPULAR_MAX> storePopularData_{};
    static inline int save_storePopular_ = 0;
    static inline int temp_guestDiscoverNum = 0;
    static inline int temp_extendNum = 0;
    static inline int temp_gameMachineNum = 0;
    static inline Table<bool, 3> isBuildNew{};
    static inline Table<Vector<Ref<GameData>>, 3> buildList{};

    // The extension that the game screen is about to show.
    static inline int ch_extension_direct = 0;
    static inline int ch_extension_dis = 0;

    static constexpr int actMMode_ = ACTM_MODE_ONE;
    static inline bool DEBUG_DISP_MAPCHIPCOST = false;

private:
    int GetNextAppearWait(int appearEva, int guests, int guestMax);
    bool BringBackMissingClerk();
    void Arrive(int charaType, int charaDataId);

    // The dialog that asks whether to pay in tickets.
    Ref<FormBase> checkPay_subForm_;
};

}  // namespace brix::game
