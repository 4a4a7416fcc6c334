// Game events, a service, the high-score contests and the yearly awards.
#include "game/data/activity_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/rival_data.h"
#include "game/data/store.h"
#include "game/pictures/portraits.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/windows/events/game_event.h"
#include "lab/tour/itinerary.h"

namespace brix::lab {
namespace {

using namespace game;

// Stages an event in the store, before a window opens on it. The joiners are appended, not
// replaced, so a visit calls this once.
void PlanEvent() {
    constexpr int kJoiners = 20;
    const Vector<Ref<GuestData>> guests = GetRegisteredPeople(GuestData::CHARATYPE_GUEST);
    Store().grData_[GRDATA_GAMEDATAID] = MachinePlayed(GameData::PLAYHOW_GAMEPLAY)->gameDataId_;
    // Wraps round when there are fewer guests than joiners: with 8 guests, the ninth joiner is
    // guest 0 again, so an id may stand in the list more than once. At least one guest must be
    // registered.
    for (int i = 0; i < kJoiners; ++i) Store().timeBar_.gameEventJoinDataList_.Add(guests[i % guests.Size()]->id_);
}

void VisitPlan(Visit& visit) {
    PlanEvent();
    visit.Open(TYPE_GAMEROOM2_TOP);
    visit.ShootPages(2, kDown);
}

// Shoots a staged window after each wait, and then taps it on.
void ShootStages(Visit& visit, std::initializer_list<std::pair<const char*, int>> stages) {
    // Each wait counts from the press before it, so changing one wait shifts all the later shots.
    for (const auto& [name, frames] : stages) {
        visit.Wait(frames);
        visit.Shoot(name);
        visit.Press({kSelect});
    }
}

void VisitStage(Visit& visit) {
    PlanEvent();
    visit.Open(TYPE_GAMEROOM2_FINISH);
    ShootStages(visit, {{"opening", 60}, {"show", 44}, {"gains", 240}});
    visit.Wait(60);
    visit.Shoot("closing");
}

// The game, the hosts and the day itself, each opened by hand: no menu leads to a vacation.
void VisitVacation(Visit& visit) {
    PlanEvent();
    visit.Open(TYPE_VACATION_P2_CAP_SELE_GAME);
    visit.ShootPages(2);
    DiscardWindows(visit.driver);
    // Leaves just one host, so that the Down and Select below meet the same short list whatever
    // the store held.
    Store().activityCapList_.Clear();
    Store().activityCapList_.Add(SomeClerk()->Get_guestData());
    visit.Open(TYPE_VACATION_P2_CAP_SELE_G);
    visit.Shoot("hosts");
    visit.Press({kDown, kSelect});
    visit.Shoot("add");
    DiscardWindows(visit.driver);
    visit.Open(TYPE_VACATION_P2_CAP_FINISH);
    ShootStages(visit, {{"opening", 60}, {"show", 44}});
}

void VisitParticipants(Visit& visit) {
    PlanEvent();
    visit.Open(TYPE_GAMEROOM2_FINISH);
    for (const auto& [kind, name] :
         {std::pair(TYPE_GAMEROOM2_FINISH_BONUS, "bonuses"), std::pair(TYPE_GAMEROOM2_FINISH_FRIEND, "friends")}) {
        visit.AdvanceTo(kind);
        visit.Shoot(name);
    }
}

// Opens a window from the end of an event without playing the show before it: the record is made
// by hand here. The lambda copies the kind, as it runs after this call has returned.
auto AfterEvent(WindowKind kind) {
    return [=](Visit& visit) {
        PlanEvent();
        Proc_activityCapListSuffle();
        RollGameEventScores();
        const auto event = MakeRef<GameEventRecord>();
        Proc_gameEvent_listUpChara(*event);
        // The record starts out new, so the copying has to follow the call that is given it to
        // list the people. Participants go in first, then spectators.
        event->occurrences.AddAll(event->participants);
        event->occurrences.AddAll(event->spectators);

        const auto window = MakeRef<SubForm>(kind);
        window->gameEvent_ = event;
        window->gameData_ = Store().GetGameRoomGameData();
        visit.Open(window);
    };
}

void VisitService(Visit& visit) {
    const auto window = MakeRef<SubForm>(TYPE_APLAN_TOP_NEWVER_P2);
    for (const Ref<ActivityData>& service : App().activityData_) {
        // The loop runs on after a match: if several services have this pattern, the last one is
        // shown.
        if (service->dispPattern_ == ActivityData::DISPPATTERN_GUEST3) window->activityData_ = service;
    }
    visit.Open(window);
}

Ref<HighScoreRankingData> AnnounceContests() {
    // Emptied first, so that the row at index 0 comes from the calls below and not from an older
    // contest.
    Store().highScoreRankingDataList_.Clear();
    HighScoreRankingData::Create_highScoreRankingData(0);
    HighScoreRankingData::Create_highScoreRankingData(1);
    return Store().highScoreRankingDataList_[0];
}

void VisitContests(Visit& visit) {
    visit.Open(TYPE_HIGHSCORE_CHALLENGE_TOP, AnnounceContests()->Get_season());
    visit.ShootPages(2);
    visit.Press({kSelect});
    visit.Shoot("detail");
}

void VisitContestResult(Visit& visit) {
    const Ref<HighScoreRankingData> contest = AnnounceContests();
    // Both steps come before the window opens, which is handed nothing but its kind and so depends
    // on what is set up here.
    contest->Set_challenge_highScoreRankingData();
    contest->Proc_createRivalScore();
    visit.Open(TYPE_HIGHSCORE_CHALLENGE_RESULT);
}

void VisitAwards(Visit& visit) {
    Store().paramI_[PARAMI_YEARAWARDS_PRI_RIVALDATAID] = RivalData::data_myStore->id_;
    visit.Open(TYPE_YEAR_AWARDS);
    ShootStages(visit, {{"opening", 40}, {"roulette", 60}, {"winner", 62}});
    visit.AdvanceTo(TYPE_YEAR_AWARDS_RESULT);
    visit.Shoot("table");
}

// Constructing this constant links the family into the chain that AllStops walks. AfterEvent only
// makes a visitor when the list is built; its event is staged when the visit runs.
const Family kEvents([] {
    return Stops{
        {"events/plan", VisitPlan},
        {"events/stage", VisitStage},
        {"events/participants", VisitParticipants},
        {"events/vacation", VisitVacation},
        {"events/scores", AfterEvent(TYPE_GAMEROOM2_FINISH_HIGHSCORECHALLENGE)},
        {"events/farewell", AfterEvent(TYPE_GAMEROOM2_FINISH_NEXT)},
        {"events/service", VisitService},
        {"events/contests", VisitContests},
        {"events/contest_result", VisitContestResult},
        {"events/awards", VisitAwards},
    };
});

}  // namespace
}  // namespace brix::lab
