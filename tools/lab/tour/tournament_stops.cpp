// The town map, the way into a tournament, its show and its results.
#include "framework/forms/form_manager_base.h"
#include "game/data/rival_data.h"
#include "game/data/tournament_bonus_data.h"
#include "game/data/tournament_data.h"
#include "game/tournament/tournament_booking.h"
#include "game/tournament/tournament_manager.h"
#include "game/tournament/tournament_player.h"
#include "game/tournament/tournament_show.h"
#include "game/windows/tournament/entry_windows.h"
#include "game/windows/world/world_map_view.h"
#include "lab/tour/itinerary.h"

namespace brix::lab {
namespace {

using namespace game;

Ref<SubForm> OpenAboutHost(Visit& visit, WindowKind kind, int value1 = 0,
                           const Ref<RivalData>& host = RivalData::data_firstTournament) {
    auto window = MakeRef<SubForm>(kind, value1);
    window->rivalData_ = host;
    window->tmData_ = host->Get_tournamentData();
    visit.Open(window);
    return window;
}

Ref<RivalData> LastRival() {
    return App().rivalData_[App().rivalData_.Length() - 1];
}

void VisitMap(Visit& visit) {
    for (const Ref<RivalData>& store : App().rivalData_) store->ChangeState(RivalData::STATE_FINDED);
    UserData::Init_setRivalTournament(RivalData::data_firstTournament->id_);
    Store().OnGameFlag(GAMEFLAG_AROUNDAREA_TOP);
    visit.Open(TYPE_WORLDMAP_NEWVER);
    visit.Shoot("own");
    WorldMapView::GetInstance().LookAt(RivalData::data_firstTournament);
    visit.Shoot("host");
    WorldMapView::GetInstance().LookAt(LastRival());
    visit.Shoot("rival");
    visit.Press({kSelect});
    visit.Shoot("invitation");
    visit.Press({kSelect});
    visit.Shoot("tickets");
}

void VisitArrival(Visit& visit) {
    constexpr int kHopping = 3, kMidHop = 6;
    LastRival()->state_ = RivalData::STATE_UNFINDED;
    const Ref<SubForm> window = OpenAboutHost(visit, TYPE_WORLDMAP_RIVALAPPEAR, 0, LastRival());
    while (window->anime_.stage < kHopping) visit.Wait(1);
    visit.Wait(kMidHop);
}

void VisitMapTalk(Visit& visit) {
    const RivalData& rival = *RivalData::data_firstTournament;
    visit.Open(SubForm::MakeTalkForm2(rival.explain_, "", SPEAKER_RIVAL_ON_MAP, rival.id_, 0));
    visit.driver.Step(2);
}

void VisitFighterChoice(Visit& visit) {
    const Ref<SubForm> window = OpenAboutHost(visit, TYPE_TM_P3_GAMECHARA_SELECT_NEW);
    visit.Shoot();
    window->select_ = FighterChoiceWindow::DECIDE;
    visit.Press({kSelect});
    visit.Shoot("confirm");
}

void WatchUntil(Visit& visit, int state, int count) {
    while (TournamentShow::GetState() != state || TournamentShow::GetStateCnt() < count) visit.Wait(1);
}

void VisitShow(Visit& visit) {
    EnterTournament(*RivalData::data_firstTournament->Get_tournamentData(), ENTRY_HELD_TOURNAMENT);
    visit.AdvanceTo(TYPE_TM);
    WatchUntil(visit, TMSTATE_CURTAIN_OPEN1, 16);
    visit.Shoot("curtain");
    WatchUntil(visit, TMSTATE_APPEAR_BTEAM, 50);
    visit.Shoot("entrance");
    WatchUntil(visit, TMSTATE_GAME_LETS_START, 10);
    visit.Shoot("seated");
    WatchUntil(visit, TMSTATE_GAME_MAIN, 200);
    visit.Shoot("match");
    // The opponents are left a point of power each, and the match is played out: the user's fighters knock them out
    // with blows of their own, which score on the board, as a won match would show it before the ceremony. Knocked
    // out at once, the opponents lost with the board still in their favour and the user's side scoreless.
    for (const auto& opponent : TournamentManager::GetInstance().Get_tournamentPlayerList2()) {
        opponent->AddDamage(opponent->powerP_[TournamentPlayer::POWERP_NOW] - 1);
    }
    WatchUntil(visit, TMSTATE_GAME_MAIN_RESULT, 10);
    visit.Shoot("winner");
    WatchUntil(visit, TMSTATE_CURTAIN_CLOSE1, 0);
    visit.Wait(400);
    visit.Shoot("score");

    FormManagerBase::FindTopForm()->Pop();
    TournamentShow::GetInstance().ChangeTmState(TMSTATE_CURTAIN_OPEN3);
    WatchUntil(visit, TMSTATE_AWARD, 70);
    visit.Shoot("podium");
    WatchUntil(visit, TMSTATE_AWARD, 165);
    visit.Shoot("champion");
}

// The user's shout over every member of the team, the one by the outermost cabinet too.
void ShootShout(Visit& visit) {
    constexpr int kTakeThat = TournamentManager::PARAMFUKIDASHIID_03_ATKSP;
    TournamentManager::GetInstance().SetPlayerFukidashi(0, kTakeThat);
    visit.Wait(1);
    visit.Shoot("shout");
}

// A match left to the computer, pictured at even steps from the first blow to the banner.
void VisitFight(Visit& visit) {
    constexpr int kShots = 8, kFramesApart = 30;
    EnterTournament(*RivalData::data_firstTournament->Get_tournamentData(), ENTRY_HELD_TOURNAMENT);
    visit.AdvanceTo(TYPE_TM);
    const TournamentManager& fight = TournamentManager::GetInstance();
    while (TournamentShow::GetState() != TMSTATE_GAME_MAIN || fight.state_ != TournamentManager::STATE_FIGHT) {
        visit.Wait(1);
    }
    for (int shot = 0; shot < kShots && fight.state_ != TournamentManager::STATE_NONE; ++shot) {
        visit.Wait(kFramesApart);
        visit.Shoot(std::to_string(shot));
        if (shot == 0) ShootShout(visit);
    }
}

auto Result(int won) {
    return [=](Visit& visit) {
        OpenAboutHost(visit, TYPE_TM_RESULT, won);
        for (const char* moment : {"flight", "balloons", "end"}) {
            visit.Wait(40);
            visit.Shoot(moment);
        }
    };
}

void VisitBonus(Visit& visit) {
    const auto window = MakeRef<SubForm>(TYPE_TM_BONUS_ACHIVE);
    window->tmBonusData_ = App().tournamentBonusData_[1];
    visit.Open(window);
    visit.Wait(30);
}

const Family kTournaments([] {
    return Stops{
        {"tournament/map", VisitMap},
        {"tournament/arrival", VisitArrival},
        {"tournament/talk", VisitMapTalk},
        {"tournament/damage", [](Visit& visit) { OpenAboutHost(visit, TYPE_WORLDMAP_RIVALDAMAGE); }},
        {"tournament/report", [](Visit& visit) { OpenAboutHost(visit, TYPE_REPORT); }},
        {"tournament/fighters", VisitFighterChoice},
        // A kind that nothing in the game opens and that draws nothing, only leaves by Back: its picture is the floor.
        {"tournament/entrants", [](Visit& visit) { visit.Open(TYPE_TM_P3_CHARASELECT); }},
        {"tournament/show", VisitShow},
        {"tournament/fight", VisitFight},
        {"tournament/won", Result(1)},
        {"tournament/lost", Result(0)},
        {"tournament/bonuses", [](Visit& visit) { visit.Open(TYPE_TM_BONUS_LIST); }},
        {"tournament/bonus", VisitBonus},
    };
});

}  // namespace
}  // namespace brix::lab
