// A row of "rivalData.txt": one arcade of the town. One row stands for the player's own store and answers from the
// store's state, so that rankings and awards can treat all stores alike.
#pragma once

#include "game/data/base_data.h"

namespace brix::game {

class GuestData;
class ItemData;
class TournamentData;

class RivalData final : public BaseData {
public:
    static constexpr int FLAG_MYSTORE = 2, FLAG_FIRST_TOURNAMENT = 4, FLAG_CHALLENGE = 8;
    static constexpr int POPULARINFO_INIT = 0, POPULARINFO_YEARGROW = 1, POPULARINFO_MINRATE = 2;
    static constexpr int OUTLINE_SEBID = 0, OUTLINE_OX = 1, OUTLINE_OY = 2;
    static constexpr int METER_VALUE = 0, METER_LV = 1, METER_MAX = 2;
    static constexpr int METERLV_MIN = 1, METERLV_MAX = 99;
    static constexpr int TM_HOLDNUM = 0, TM_VICTORYNUM = 1, TM_STATE = 2, TM_PREPAREWEEK = 3, TM_MAX = 4;
    static constexpr int PARAMI_STOREREPUTE_PHASE = 0, PARAMI_STOREREPUTE_PHASEPROCESS = 1,
                         PARAMI_STOREREPUTE_PHASEPROCESS_GOAL = 2, PARAMI_STOREREPUTE_RANGE = 3,
                         PARAMI_STOREREPUTE_BASEVALUE = 4, PARAMI_STOREPOPULAR = 5, PARAMI_STORESALE_MONTH = 6,
                         PARAMI_STORESALE_YEAR = 7, PARAMI_TOURNAMENT_BATTLECHARA_ID1 = 8,
                         PARAMI_TOURNAMENT_BATTLECHARA_ID2 = 9, PARAMI_TOURNAMENT_BATTLECHARA_LV = 10,
                         PARAMI_HOLDTOURNAMENT_VALUE = 11, PARAMI_HOLDTOURNAMENT_ACT = 12,
                         PARAMI_HOLDTOURNAMENT_WINNUM = 13, PARAMI_HOLDTOURNAMENT_WIN_MONTHNUM = 14,
                         PARAMI_CHALLENGE_SELECTRATE = 15, PARAMI_CHALLENGE_ACT = 16, PARAMI_WIN_NUM = 17,
                         PARAMI_LOSE_NUM = 18, PARAMI_CLERK_UNIFORM = 19, PARAMI_BONUSITEM_FUKIDASHI = 20,
                         PARAMI_BONUSITEM_DATAID = 21, PARAMI_MAX = 22;

    // A rival's repute follows a sine wave. Each quarter of it has a random length between these bounds.
    static constexpr Table<Table<int, 2>, 4> STOREREPUTE_TERMVALUE_DATA = {
        {{120, 240}, {120, 240}, {100, 220}, {100, 220}}};
    static constexpr int STOREREPUTE_PHASEPROGRESS_WEEK = 70;
    // What a cup match does to a repute, by its class.
    static constexpr Table ADD_REPUTEELSE_WIN_TOURNAMENT = {5, 15, 25, 5, 15};

    RivalData() = default;
    explicit RivalData(const String& line) { Load(line); }

    void Load(const String& line);
    static void Setting();
    void Init();
    void NewGame();
    void ChangeState(int state) { Reveal(state); }
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);

    bool Is_userStoreData() const { return Check(FLAG_MYSTORE); }
    // Present, and one of those who challenge the player and post high scores.
    bool IsCompetitor() const { return state_ != STATE_UNFINDED && Check(FLAG_CHALLENGE); }
    String Get_name() const;
    static bool Is_existNew();
    static void Remove_new();
    // Runs the scripts of the rivals whose time has come; true if there was one.
    static bool Proc_checkAppearRival();

    // --- Popularity, repute and sales ---

    int Get_storePopular() const;
    int Get_storeRepute() const;
    int Get_storeSaleMonth() const;
    int Get_storeSaleYear() const;
    // From 1.
    int Get_storeSaleOrder() const;
    void Add_reputeElse(int add);
    void Progress_month_reputeElse();
    void Proc_storeRepute_addRange(int add);
    void Proc_storeRepute_rangeAverage();
    void Proc_storeRepute_setInitValue();
    void Proc_storeRepute_processPhase(int processValue);
    void Proc_updatePopular();
    void Proc_rivalPopularDown();
    void Proc_updateMonth();
    void Proc_updateMonth_storeClose() { Proc_decideMonthSale(); }
    void Proc_decideMonthSale();
    void Reset_yearSale() { paramI_[PARAMI_STORESALE_YEAR] = 0; }
    void Proc_updateYear() { storeSaleList_.Clear(); }

    // --- Cups and challenges ---

    String GetTmName() const;
    Ref<TournamentData> Get_tournamentData() const;
    Ref<GuestData> Get_topGuestData() const;
    bool Is_tournamentHold() const { return paramI_[PARAMI_HOLDTOURNAMENT_ACT] == ON; }
    static Ref<RivalData> Get_tournamentHoldRival();
    bool Is_rivalChallengeMatch() const { return paramI_[PARAMI_CHALLENGE_ACT] == ON; }
    void Set_rivalChallengeMatch(int isAct) { paramI_[PARAMI_CHALLENGE_ACT] = isAct; }
    void Set_challengeSelectRate(int value) { paramI_[PARAMI_CHALLENGE_SELECTRATE] = value; }
    void Add_challengeSelectRate(int add);
    // Draws a challenger, who becomes less likely to be drawn next time.
    static Ref<RivalData> Get_challengeRival();
    bool Is_revenge() const;
    void Proc_rivalLvUp();
    void Proc_setBattleCharaSub();
    void Set_result(int isUserWin);

    int Get_clerkUniform() const { return paramI_[PARAMI_CLERK_UNIFORM]; }
    void Set_clerkUniform(int uniform) { paramI_[PARAMI_CLERK_UNIFORM] = uniform; }
    Ref<ItemData> Get_bonusItemData() const;
    void Set_bonusItemData(const Ref<ItemData>& itemData);

    String name_;
    int actType_ = 0;
    int drawPattern_ = 0;
    int seb_ = 0;
    int img_ = 0;
    Array<String> ntmPlayerName_;
    Array<int> ntmGuestData_;
    Array<int> ntmLv_;
    Array<int> ntmChara_;
    Script execsScript_pre_;
    Script execsScript_win_;
    Script execsScript_lose_;
    int ntmData_lvMulti_ = 0;
    Table<int, 2> tmJoinCost_{};
    Table<int, 2> victoryMoney_{};
    Array<int> extraMainData_;
    Array<int> extraSubData_;
    int getRankPoint_ = 0;
    Array<int> fukidashiOff_;
    int tournamentDataId_ = DATA_NONE;
    Array<int> tournamentCharaDataId_;
    int tournamentCharaLv_ = 0;
    int xls_clerkUniform_ = 0;
    Array<int> popularInfo_;
    Array<int> outLine_;
    Script termsScript_;
    Script execsScript_;
    int bonusItemEva_ = 0;
    String explain_;

    Table<int, METER_MAX> meter_ = {0, METERLV_MIN};
    Table<int, TM_MAX> tm_{};
    int popular_ = 0;  // the town map's own figure
    Table<int, PARAMI_MAX> paramI_{};
    Vector<int> storeSaleList_;    // this year's months
    Vector<int> matchResultList_;  // the last three; 1 where the player won

    static inline Ref<RivalData> data_myStore, data_firstTournament;

private:
    bool HasFighters() const { return tournamentCharaDataId_.Length() >= 2; }
};

}  // namespace brix::game
