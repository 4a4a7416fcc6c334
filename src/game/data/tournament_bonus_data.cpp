/*
 * Matches the fighters' win counts with the prize rows and opens a window for the first prize that
 * is due. A row stays due until its state becomes STATE_ACHIVE.
 */
#include "game/data/tournament_bonus_data.h"

#include "game/app/app_data.h"
#include "game/app/window_request.h"
#include "game/data/act_chara_data.h"
#include "game/data/row_queries.h"
#include "game/data/row_reader.h"

namespace brix::game {

void TournamentBonusData::Load(const String& line) {
    RowReader(line).Read(id_, name_, term_type_, term_value_, actChara_, prize_type_, prize_dataId_, prize_num_, flag_);
}

void TournamentBonusData::ChangeState(int state) {
    // Runs while state_ still holds the old value.
    MarkNewIfFound(state);
    state_ = state;
}

bool TournamentBonusData::ChArchive() const {
    // The limit counts as reached: with a term_value_ of 10, the tenth win is enough.
    return term_type_ == TERMTYPE_00_WINNUM && ActCharaData::GetActChara(actChara_)->winNum_ >= term_value_;
}

Ref<TournamentBonusData> TournamentBonusData::Get_dueBonus() {
    return FindRow(AppData::GetInstance().tournamentBonusData_, [](const TournamentBonusData& bonus) {
        return bonus.state_ != STATE_ACHIVE && !bonus.Check(FLAG_NOTUSE) && bonus.ChArchive();
    });
}

void TournamentBonusData::ChTMBonus() {
    const Ref<TournamentBonusData> due = Get_dueBonus();
    if (!due) return;
    OpenWindow({.type = TYPE_TM_BONUS_ACHIVE, .tmBonusData = due});
}

}  // namespace brix::game
