// A row of "tmBonusData.txt": a prize for what one fighter has achieved.
#pragma once

#include "game/data/base_data.h"

namespace brix::game {

class TournamentBonusData final : public BaseData {
public:
    // The prize has been taken.
    static constexpr int STATE_ACHIVE = 2;
    static constexpr int FLAG_NOTUSE = 2;
    static constexpr int TERMTYPE_00_WINNUM = 0, TERMTYPE_01_PERFECT = 1, TERMTYPE_02_STRENGTH_S = 2,
                         TERMTYPE_03_ALLWIN = 3, TERMTYPE_04_LASTBOSS = 4;
    static constexpr int PRIZETYPE_HEART = 0, PRIZETYPE_ITEM = 1;

    TournamentBonusData() = default;
    explicit TournamentBonusData(const String& line) { Load(line); }

    void Load(const String& line);
    void NewGame() { StartState(); }
    void ChangeState(int state);
    void Serialize(OutputStream& os) const { WriteState(os); }
    void Deserialize(InputStream& stream) { ReadState(stream); }

    bool ChArchive() const;
    // The first prize that is due and not yet taken, or null.
    static Ref<TournamentBonusData> Get_dueBonus();
    // Opens the window of the first prize that is due. That window asks again when it closes.
    static void ChTMBonus();

    String name_;
    int term_type_ = 0;
    int term_value_ = 0;
    int actChara_ = 0;
    int prize_type_ = 0;
    int prize_dataId_ = 0;
    int prize_num_ = 0;
};

}  // namespace brix::game
