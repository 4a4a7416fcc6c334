/*
 * Keeps a tournament's progress and works out who fights in it and how strongly. Most answers
 * depend on the host, the rival whose row names this tournament: with a host, level and fighters
 * come from the rival's parameters, without one from the tournament's own lists. A revenge raises
 * the level through sums kept in tm_, which are saved with the rest of the progress.
 */
#include "game/data/tournament_data.h"

#include "game/app/app_data.h"
#include "game/app/game_util.h"
#include "game/app/window_request.h"
#include "game/data/rival_data.h"
#include "game/data/row_queries.h"
#include "game/data/row_reader.h"
#include "game/data/save_block.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "ids/events.h"

namespace brix::game {

using namespace SaveBlock;

void TournamentData::Load(const String& line) {
    // The arguments stand in the order of the line's columns, so a new column must be added at the
    // same place here.
    RowReader(line).Read(id_, name_, type_, rankUp_, trophy_, dispRank_, prize_, joinCost_, tmJoinPrizeLv_, addPopular_,
                         ntmPlayerName_, ntmGuestData_, ntmLv_, ntmChara_, ntmChara2_, entry_type_, entry_value_,
                         termsScript_appear, execsScript_appear_, execsScript_prize_, prizeGuest_, execsScript_pre_,
                         execsScript_win_, execsScript_lose_, explain_, explain2_, flag_);
}

void TournamentData::Init() {
    ResetState();
    meter_ = {0, 1};
    tm_ = {};
    popular_ = 0;
}

void TournamentData::NewGame() {
    Init();
    StartState();
}

void TournamentData::Serialize(OutputStream& os) const {
    WriteState(os);
    // Deserialize reads in this same order, so the two have to change together.
    WriteInts(os, meter_);
    WriteInts(os, tm_);
    WriteShort(os, popular_);
}

void TournamentData::Deserialize(InputStream& stream) {
    ReadState(stream);
    ReadInts(stream, meter_);
    ReadInts(stream, tm_);
    popular_ = ReadShort(stream);
}

Ref<RivalData> TournamentData::Get_rivalData() const {
    return FindRow(AppData::GetInstance().rivalData_,
                   [this](const RivalData& rival) { return rival.tournamentDataId_ == id_; });
}

int TournamentData::Get_battleCharaLv(int charaIndex) const {
    const Ref<RivalData> host = Get_rivalData();
    // The index matters just for a cup without a host; a host has the same level at each index.
    if (!host) return ntmLv_[charaIndex];
    if (host->Is_userStoreData()) return store::GetTmCharaEva();
    return host->paramI_[RivalData::PARAMI_TOURNAMENT_BATTLECHARA_LV] + tm_[TM_LVUP_ADD_SUM];
}

int TournamentData::GetTournamentBossLv(int lvIndex) const {
    return Clamp(Get_battleCharaLv(lvIndex), 0, EVA_MAX);
}

int TournamentData::GetTMLv(int index, bool isDisp) const {
    // Levels are displayed doubled: 40 is shown as 80.
    return Get_battleCharaLv(index) * (isDisp ? 2 : 1);
}

int TournamentData::Get_battleCharaId(int charaIndex, bool isSecondChara) const {
    const Ref<RivalData> host = Get_rivalData();
    if (!host) return (isSecondChara ? ntmChara2_ : ntmChara_)[charaIndex];
    return host->paramI_[isSecondChara ? RivalData::PARAMI_TOURNAMENT_BATTLECHARA_ID2
                                       : RivalData::PARAMI_TOURNAMENT_BATTLECHARA_ID1];
}

int TournamentData::GetTmMonth() {
    // GetMonth counts from 0 and TM_MONTH from 1. A GetMonth of 6 is July, month 7, and gives 9;
    // in September itself the answer is still 9.
    const int now = AppData::GetInstance().GetMonth() + 1;
    for (int month : TM_MONTH) {
        if (month >= now) return month;
    }
    return TM_MONTH[0];
}

int TournamentData::GetTMLvUpAddValue() const {
    const int percent = tm_[TM_LVUPNUM] * 2 + 10;
    // With a TM_LVUPNUM of 5 the rate is 20 percent, so a level of 200 gives 40. A level of 20
    // would give 4 and is raised to 10.
    const int usual = Clamp(percent * Get_battleCharaLv(0) / 100, 10, 60);
    return Max(usual + GameUtil::Random(7) - 3, 5);
}

void TournamentData::Proc_revengeAndLvUp() {
    const Ref<RivalData> host = Get_rivalData();
    if (!host || !host->Is_revenge()) return;
    tm_[TM_LVUPNUM] = host->paramI_[RivalData::PARAMI_HOLDTOURNAMENT_WINNUM];
    // TM_LVUPNUM must be set first, because the rate is taken from it. The sum follows last,
    // because it is part of the host's level, from which this gain is worked out.
    tm_[TM_LVUP_ADD] = GetTMLvUpAddValue();
    tm_[TM_LVUP_ADD_SUM] += tm_[TM_LVUP_ADD];

    AppData& app = AppData::GetInstance();
    app.ExecEvent(EVENT_INIT_REVENGE, nullptr, nullptr, SPEAKER_RIVAL, host->id_, SPPROCTYPE_CHEER);
    OpenWindow({.type = TYPE_REPORT, .tmData = RefOf(this), .rivalData = host});
}

}  // namespace brix::game
