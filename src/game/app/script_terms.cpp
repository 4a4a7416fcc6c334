// The terms on which an event starts by itself.
#include <algorithm>

#include "game/app/app_data.h"
#include "game/data/event_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/tournament_data.h"
#include "game/screens/game_form.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/state/user_data.h"

namespace brix::game {
namespace {

// The elements of a term.
enum { NEGATE, KIND, ARG1, ARG2 };
// The columns of UserData::isExistGameSettingLvInfo.
enum { EASIEST, HARDEST };

// The range is the element at `first` and the one after it; each is optional.
bool InRange(std::int64_t value, const ScriptLine& term, int first = ARG1) {
    return (term.Length() <= first || value >= term[first]) && (term.Length() <= first + 1 || value <= term[first + 1]);
}

bool HasWon(const Ref<TournamentData>& tournament) {
    return tournament->tm_[TournamentData::TM_VICTORYNUM] > 0;
}

bool IsWonOrHidden(const Ref<TournamentData>& tournament) {
    return tournament->Check(TournamentData::FLAG_BACKBOSS) || HasWon(tournament);
}

bool HasAuraInStore(const Ref<Human>& human) {
    if (!human->IsAura()) return false;
    const Ref<Mapchip> tile = Map::Get_mapchip(human->address_);
    return tile && tile->GetMapchipData()->Check(MapchipData::FLAG_INSTORE);
}

bool IsInstalled(const UserData& store, int gameDataId) {
    return std::ranges::any_of(store.gameMachineList_.List(), [=](const Ref<GameMachine>& machine) {
        return machine->state_ == GameMachine::STATE_NORMAL && machine->gameDataId_ == gameDataId;
    });
}

// The kinds that compare a value with a range; only these can be negated.
bool ValueHolds(const AppData& app, const ScriptLine& term) {
    switch (term[KIND]) {
        case EventData::TERM_NG: return false;
        case EventData::TERM_MONEY: return InRange(app.GetMoney(), term);
        case EventData::TERM_EVENT: return app.CheckAlreadyEvent(term[ARG1]) && InRange(0, term, ARG2);
        case EventData::TERM_YEAR: return InRange(app.GetYear() + 1, term);
        case EventData::TERM_MONTH: return InRange(app.GetMonth() + 1, term);
        case EventData::TERM_WEEK: return InRange(app.GetWeek() + 1, term);
        default: return InRange(0, term);
    }
}

// The kinds that answer for themselves and ignore the negation. Each takes a first argument, even where it compares
// none, and fails without it.
bool Holds(const AppData& app, const ScriptLine& term) {
    const int kind = term[KIND];
    if (kind < EventData::TERM_HOUR || kind > EventData::TERM_TUTORIAL_USEITEMNUM) {
        return ValueHolds(app, term) != (term[NEGATE] == 1);
    }
    const int least = term[ARG1];
    const UserData& store = UserData::GetInstance();
    switch (kind) {
        case EventData::TERM_HOUR: return GameForm::GetInstance().GetTimeDayDispHour() >= least;
        case EventData::TERM_STOREPOPULAR: return UserData::save_storePopular_ >= least;
        case EventData::TERM_ACTIVITYLV: return store.actMeter_[ACTM_LV] >= least;
        case EventData::TERM_STORERANK: return store.nowRank_ >= least;
        case EventData::TERM_RIVAL_WINNUM:
        case EventData::TERM_TM_WINNUM: return HasWon(app.tournamentData_[least]);
        case EventData::TERM_TM_WINNUM_RANK: return store.tmTotalData_[TTD_WINNUM_RANK_F + least] >= term[ARG2];
        case EventData::TERM_TM_RANK: return store.tmTotalData_[TTD_DATA_RANK] >= least;
        case EventData::TERM_TM_POINT: return store.tmTotalData_[TTD_DATA_POINT] >= least;
        case EventData::TERM_TM_WIN_ALL_EXCEPTINGBOSS: return std::ranges::all_of(app.tournamentData_, IsWonOrHidden);
        case EventData::TERM_TM_JOINNUM: return store.tmTotalData_[TTD_NUM_JOIN] >= least;
        case EventData::TERM_EXIST_AURACHARA: return std::ranges::any_of(app.humans_.List(), HasAuraInStore);
        case EventData::TERM_GAMESETTING_LVMIN: return store.isExistGameSettingLvInfo[least][EASIEST];
        case EventData::TERM_GAMESETTING_LVMAX: return store.isExistGameSettingLvInfo[least][HARDEST];
        // Only a machine built counts, one still being built does not: the hints that ask for a kind of machine stay
        // through its building, as the rules set.
        case EventData::TERM_GAMEDATA: return IsInstalled(store, least);
        case EventData::TERM_GAME_BUILDNUM: return store.paramI_[PARAMI_GAME_BUILDNUM] >= least;
        case EventData::TERM_EVENT_EXECUTE: return app.CheckAlreadyEvent(least);
        case EventData::TERM_GAMEEVENT_NUM: return store.grNum_ >= least;
        case EventData::TERM_PRIZE_SETNUM: return store.paramI_[PARAMI_SETPRIZENUM] >= least;
        case EventData::TERM_TUTORIAL_USEITEMNUM: return store.paramI_[PARAMI_TUTORIAL_USEITEMNUM] >= least;
        default: return false;
    }
}

}  // namespace

bool AppData::CheckTermScript(const Script& terms) const {
    return !terms || std::ranges::all_of(terms, [this](const ScriptLine& term) { return Holds(*this, term); });
}

}  // namespace brix::game
