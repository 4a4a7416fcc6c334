// A row of "tm.txt": a tournament that the player's fighters can enter, perhaps hosted by a rival.
#pragma once

#include "game/data/base_data.h"

namespace brix::game {

class RivalData;

// Joins the fixed columns of a row with the progress made in play. Init resets the state, meter_,
// tm_ and popular_ and leaves the columns alone; the same four parts go into the save.
class TournamentData final : public BaseData {
public:
    // Won, and resting until it opens again.
    static constexpr int STATE_FINISH = 2;
    static constexpr int FLAG_BACKBOSS = 2;
    static constexpr int TYPE_GENERAL = 0, TYPE_EXHIBITION = 1, TYPE_ASSCOCIATION = 2, TYPE_HUMANMATCH = 3;
    static constexpr int ENTRYTYPE_NONE = -1, ENTRYTYPE_GENERATION = 0, ENTRYTYPE_GENDER = 1;
    static constexpr int METER_VALUE = 0, METER_LV = 1;
    // Positions in tm_. TM_MAX is its size, so a new entry also changes what is saved.
    static constexpr int TM_HOLDNUM = 0, TM_VICTORYNUM = 1, TM_VICTORYNUM_CONTINUE = 2, TM_STATE = 3,
                         TM_PREPAREWEEK = 4, TM_TROPHY = 5, TM_REVENGENUM = 6, TM_LVUPNUM = 7, TM_LVUP_ADD = 8,
                         TM_LVUP_ADD_SUM = 9, TM_MAX = 10;
    static constexpr int TMSTATE_ENTRY = 0, TMSTATE_PREPARE = 1;
    static constexpr int TROPHY_00_INIT = 0, TROPHY_01_NONE = 1, TROPHY_02_BRONZE = 2, TROPHY_03_SILVER = 3,
                         TROPHY_04_GOLD = 4;
    // Counted from 1.
    static constexpr Table TM_MONTH = {3, 6, 9, 12};

    TournamentData() = default;
    explicit TournamentData(const String& line) { Load(line); }

    void Load(const String& line);
    void Init();
    void NewGame();
    void ChangeState(int state) { Reveal(state); }
    // Takes one of the TROPHY_ values, not a position in tm_.
    void ChangeTrophy(int trophy) { tm_[TM_TROPHY] = trophy; }
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);

    bool IsOneMatch() const { return ntmPlayerName_.Length() == 1; }
    // The host, or null.
    Ref<RivalData> Get_rivalData() const;
    int Get_battleCharaLv(int charaIndex) const;
    // Unlike GetTMLv, this keeps the level between 0 and EVA_MAX.
    int GetTournamentBossLv(int lvIndex = 0) const;
    int GetTMLv(int index, bool isDisp) const;
    int Get_battleCharaId(int charaIndex, bool isSecondChara) const;
    static int GetTmMonth();
    int GetTMLvUpAddValue() const;
    // A host who lost the last cup comes back stronger.
    void Proc_revengeAndLvUp();

    String name_;
    int type_ = TYPE_GENERAL;
    int rankUp_ = 0;
    int trophy_ = 0;
    int dispRank_ = 0;
    int prize_ = 0;
    int joinCost_ = 0;
    int tmJoinPrizeLv_ = 0;
    int addPopular_ = 0;
    // This list and the next four belong together: position i in each describes opponent i.
    // Loading makes sure that they are equally long and not empty.
    Array<String> ntmPlayerName_;
    Array<int> ntmGuestData_;
    Array<int> ntmLv_;
    Array<int> ntmChara_;
    Array<int> ntmChara2_;
    // Says how entry_value_ is to be read.
    int entry_type_ = ENTRYTYPE_NONE;
    Array<int> entry_value_;
    Script termsScript_appear;
    Script execsScript_appear_;
    Script execsScript_prize_;
    int prizeGuest_ = 0;
    Script execsScript_pre_;
    Script execsScript_win_;
    Script execsScript_lose_;
    String explain_;
    String explain2_;

    // Value first, then level, as METER_VALUE and METER_LV say; the level starts at 1.
    Table<int, 2> meter_ = {0, 1};
    Table<int, TM_MAX> tm_{};
    int popular_ = 0;
};

}  // namespace brix::game
