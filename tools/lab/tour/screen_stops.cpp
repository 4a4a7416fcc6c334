// The title and the floor.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/popup_ids.h"
#include "game/data/activity_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/tutorial_data.h"
#include "game/screens/boot_form.h"
#include "game/screens/game_form.h"
#include "game/screens/language_form.h"
#include "game/screens/print_form.h"
#include "game/screens/rank_form.h"
#include "game/screens/title_form.h"
#include "game/sim/camera.h"
#include "game/sim/game_anime.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/state/month_end_pages.h"
#include "game/state/month_end_report.h"
#include "game/state/user_data.h"
#include "game/windows/store/build_window.h"
#include "game/windows/sub_form.h"
#include "lab/play/staged_game.h"
#include "lab/tour/itinerary.h"

namespace brix::lab {
namespace {

using namespace game;

void VisitTitle(Visit& visit) {
    visit.Wait(60);
    visit.Shoot("menu");
    visit.Press({kRight});
    visit.Shoot("ranking-chosen");
    visit.Press({kLeft, kSelect});
    visit.Shoot("slots");
    visit.Press({kSelect});
    visit.Shoot("save-menu");
}

// What the title says once at a start: that the saves are another key's, and where unread preferences went, or the
// whole of a file of them far too large to be one.
void VisitTitleNotices(Visit& visit) {
    App().systemRenewal_ = AppData::SystemRenewal::OtherKey;
    FormManager::GetInstance().ChangeCurrentForm(App().frmTitle_);
    visit.Wait(10);
    visit.Shoot("other-key");
    DiscardWindows(visit.driver);
    visit.Open(SubForm::MakeDialog(MyFormBase::LT(TitleForm::SET_ASIDE_TEXT, "plugin_preferences.damaged")));
    visit.Shoot("preferences");
    DiscardWindows(visit.driver);
    visit.Open(SubForm::MakeDialog(MyFormBase::LT(TitleForm::SET_ASIDE_WHOLE_TEXT, "plugin_preferences.damaged-2")));
    visit.Shoot("preferences-whole");
}

void VisitRanking(Visit& visit) {
    visit.Open(MakeRef<RankForm>());
    visit.ShootPages(2);
}

// The developers' status bar, with every read-out switched on.
void VisitStatusBar(Visit& visit) {
    Config::SHOW_FPS = Config::SHOW_MEM = Config::COUNT_ENABLE = true;
    visit.Open(MakeRef<PrintForm>());
    visit.Shoot();
    Config::SHOW_FPS = Config::SHOW_MEM = Config::COUNT_ENABLE = false;
}

void VisitLanguages(Visit& visit) {
    visit.Open(MakeRef<LanguageForm>());
    visit.Shoot();
}

void VisitBoot(Visit& visit) {
    FormManager::GetInstance().ChangeCurrentForm(App().frmBoot_);
    visit.driver.StepUntil([] { return App().frmBoot_->loadCnt_ > 0 && IsOnTop(FORMID_BOOT); });
    visit.Shoot();
    if (!visit.driver.StepUntil([] { return IsOnTop(FORMID_TITLE); })) GiveUp("boot again");
}

// The side menu slides in only on frames that are painted.
void VisitFloor(Visit& visit) {
    visit.driver.Step(12);
}

void VisitZoom(Visit& visit) {
    VisitFloor(visit);
    GameForm& screen = GameForm::GetInstance();
    screen.SetScale(screen.GetScaleMin());
    visit.Shoot("out");
    screen.SetScale(screen.GetScaleMax());
    visit.Shoot("in");
}

void VisitFollowing(Visit& visit) {
    UserData::ProcChaseCommandFromInfoWindow(SomeGuest()->Get_guestData());
    visit.Wait(40);
}

// The camera glides to the machine; then it is picked, as by a click on its tile, with no cursor about to pick what
// lies under it instead.
void PickMachine(Visit& visit, const Ref<GameMachine>& machine) {
    GameForm::GetInstance().ChangeState(GameForm::STATE_CHASE_TENANT);
    Camera::GetInstance().subGameMachine_ = machine;
    visit.Wait(60);
    Camera::GetInstance().flg_disp = false;
    Camera::GetInstance().subGameMachine_ = machine;
    visit.Wait(10);
}

void VisitSelection(Visit& visit) {
    PickMachine(visit, MachinePlayed(GameData::PLAYHOW_GAMEPLAY));
}

// The build cursor blinks: 10 frames on and 10 off.
void WaitForTheCursor(Visit& visit) {
    visit.Wait(4);
    while (GameForm::GetInstance().stateCnt_ % 20 >= 10) visit.Wait(1);
}

// The machine being placed blinks too: 8 steps on and 8 off. The shot is painted one frame, one or two steps, later.
void WaitForThePreview(Visit& visit) {
    visit.Wait(4);
    while (GameForm::GetInstance().stateCnt_ % 16 >= 2) visit.Wait(1);
}

void VisitBuilding(Visit& visit) {
    Proc_changeBuildState(GameData::data_ufoData, GameData::data_ufoData->id_);
    WaitForThePreview(visit);
    visit.Shoot("machine");
    Proc_changeBuildState(GameData::gameData_initBaseRoad, GameData::gameData_initBaseRoad->id_);
    visit.Wait(4);
    visit.Shoot("floor");

    // Another floor's first corner is chosen; the bar counts the tiles up to the cursor.
    const auto otherFloor = [](const Ref<GameData>& row) {
        return row->buildType_ == GameData::BUILDTYPE_ROAD && row != GameData::gameData_initBaseRoad;
    };
    const Ref<GameData> floor = *std::ranges::find_if(App().gameData_, otherFloor);
    Proc_changeBuildState(floor, floor->id_);
    visit.Wait(4);
    visit.Press({kSelect});
    const Point start = Camera::Truncate(Camera::pos);
    GameForm::SetCameraPosition(start.X + 3 * 30, start.Y - 3 * 15);
    WaitForTheCursor(visit);
    visit.Shoot("floor-end");

    // The removal tool over a machine names it.
    GameData::ChangeTBMode(GameData::TBMODE_D_TENANT);
    const Point machine = MachinePlayed(GameData::PLAYHOW_GAMEPLAY)->GetCenterSpos();
    GameForm::SetCameraPosition(machine.X, machine.Y);
    WaitForTheCursor(visit);
    visit.Shoot("removal");
}

Ref<GameMachine> NearestToView(const Vector<Ref<GameMachine>>& machines) {
    const auto distance = [](const Ref<GameMachine>& machine) {
        const Point centre = machine->GetCenterSpos();
        return std::abs(centre.X - ToInt(Camera::pos.x_)) + std::abs(centre.Y - ToInt(Camera::pos.y_));
    };
    return *std::ranges::min_element(machines.List(), {}, distance);
}

// Two notices risen above the bottom bar, and a machine's takings rising from it.
void VisitNotices(Visit& visit) {
    const Ref<GameMachine> machine = MachinePlayed(GameData::PLAYHOW_GAMEPLAY);
    // What the last level-up added, so that the machine's bar shows all three gains.
    machine->Get_gameData()->saveParamUp_ = {3, 1, 0, 10, 0};
    AddPopuupMessage_tenantLvUp(PUPID_TENANT_LVUP, "", machine->Get_gameData()->Get_lvUpNoticeParam());
    AddPopuupMessageLvUp(PUPID_GUEST_LVUP, "", {SomeGuest()->Get_guestData()->id_, 0});
    const Point centre = machine->GetCenterSpos();
    AddEffectVStop(EFID_GETMONEY, centre.X, centre.Y, 0, 1200);
    // Badges over two machines: a gain of popularity and a new generation.
    NearestToView(Store().gameMachineList_)->RegistFukidashi(GameMachine::TF_TYPE_UP_POPULAR, 0, 12, 0);
    MachinePlayed(GameData::PLAYHOW_MEDAL)->RegistFukidashi(GameMachine::TF_TYPE_GENEUP, 0, 4, 0);
    visit.Wait(10);
}

// Two guests who have just become friends: standing while the notice slides in, then cheering.
void VisitFriendBonus(Visit& visit) {
    const int first = SomeGuest(0)->Get_guestData()->id_;
    const int second = SomeGuest(1)->Get_guestData()->id_;
    UserData::GetInstance().friendBonus_.Regist_friendBonus(FRIENDBONUSTYPE_BEFRIEND, first, second, 1, 1, 500);
    visit.Wait(12);
    visit.Shoot("standing");
    visit.Wait(12);
    visit.Shoot("cheering");
}

// The meters of what takes clock time: a service in preparation, a game event and a boom.
void VisitTimeBar(Visit& visit) {
    PrepareTheFirstServiceAndAGameEvent();
    TimeBar& bar = Store().timeBar_;
    bar.Add_pripareGameEvent_joinNum(SomeGuest()->Get_guestData());
    bar.Proc_startStorePopularUp_timeBar(TIMEBAR_STOREPOPULARUP_TYPE_RANKUP);
    visit.Wait(2);
}

// The five longest names of machines, each with four digits of points.
void ShowLongestNamesWithWidePoints(Visit& visit) {
    std::vector<Ref<GameData>> games;
    for (const Ref<GameData>& game : App().gameData_) {
        if (game->Is_playInfo_gameMachine()) games.push_back(game);
    }
    std::ranges::stable_sort(games, std::greater{},
                             [](const Ref<GameData>& game) { return game->Get_name().Length(); });
    auto& list = Store().monthEnd_.dayPopularGameList_;
    list.Clear();
    for (std::size_t row = 0; row < std::min<std::size_t>(5, games.size()); ++row) {
        list.AddElement({games[row]->id_, 9999 - static_cast<int>(row) * 2000, games[row]->Get_repute()});
    }
    visit.Shoot("top5-wide");
}

// The evening, then every page of the report, each shot once its drawing has settled, a few steps before it turns
// (the picture takes two frames). A contest
// runs, so that its page comes too, and the month turns the season.
void VisitMonthEnd(Visit& visit) {
    const auto waitFor = [&](const auto& reached) {
        while (!reached()) {
            visit.Wait(1);
            DiscardWindows(visit.driver);
        }
    };
    constexpr int kAugust = 7;
    App().save_->ints[SAVEI_MONTH] = kAugust;
    const auto& words = Store().paramI_;
    HighScoreRankingData::Create_highScoreRankingData(App().Get_season());
    Store().highScoreRankingDataList_[0]->Set_challenge_highScoreRankingData();
    GameForm::GetInstance().Set_initTime(GameForm::TIME_STORE_CLOSE - 4);
    waitFor([] { return GameForm::GetInstance().GetTimeDayDispHour() >= GameForm::TIME_STORE_CLOSE - 2; });
    visit.Shoot("evening");
    waitFor(
        [&] { return words[PARAMI_ENDMONTH_STATE] == ENDMONTHSTATE_INCOME && words[PARAMI_ENDMONTH_STATECNT] > 30; });
    visit.Shoot("income");
    static constexpr std::array kPages = {
        std::pair{ENDMONTHSTATE_CUSTOMERNUM, "visitors"}, std::pair{ENDMONTHSTATE_POPULAR5, "top5"},
        std::pair{ENDMONTHSTATE_RIVAL3, "rivals"}, std::pair{ENDMONTHSTATE_HIGHSCORECHALLENGE, "contest"},
        std::pair{ENDMONTHSTATE_SEASON, "season"}};
    for (const auto& [page, name] : kPages) {
        const auto settled = [&] {
            return words[PARAMI_ENDMONTH_STATE] == page && words[PARAMI_ENDMONTH_STATECNT] >= ENMONTH_ANIME[page] - 8;
        };
        waitFor([&] { return settled() || words[PARAMI_ENDMONTH_STATE] == ENDMONTHSTATE_NONE; });
        if (!settled()) GiveUp(std::string("show the report's page ") + name);
        visit.Shoot(name);
        if (page == ENDMONTHSTATE_POPULAR5) ShowLongestNamesWithWidePoints(visit);
    }
}

// November's report, which the year's ranking and awards follow, with the store's notices of the evening.
void VisitYearEnd(Visit& visit) {
    constexpr int kNovember = 10;
    App().save_->ints[SAVEI_MONTH] = kNovember;
    GameForm::GetInstance().Set_initTime(GameForm::TIME_STORE_CLOSE - 1);
    while (Store().paramI_[PARAMI_ENDMONTH_STATE] != ENDMONTHSTATE_INCOME ||
           Store().paramI_[PARAMI_ENDMONTH_STATECNT] <= 30) {
        visit.Wait(1);
        DiscardWindows(visit.driver);
    }
    AddPopupMessage(PUPID_STORE_CLOSE, "", 0);
    AddPopupMessage(PUPID_YEARAWARDS, "", 0);
    visit.Wait(12);
    visit.Shoot("income");
}

// The whole store after dark, zoomed out: the street dimmed and its lamps and windows lit.
void VisitNight(Visit& visit) {
    GameForm& screen = GameForm::GetInstance();
    screen.Set_initTime(GameForm::TIME_STORE_CLOSE - 4);
    while (screen.GetTimeDayDispHour() < GameForm::TIME_STORE_CLOSE - 2) {
        visit.Wait(1);
        DiscardWindows(visit.driver);
    }
    screen.SetScale(screen.GetScaleMin());
    visit.Wait(2);
}

// A hint above the bottom bar, fully up, then done and on its way out. The hints before it are finished, so that it
// is the one shown.
void VisitHint(Visit& visit) {
    const auto& hints = App().tutorialData_;
    const auto isOpen = [](const TutorialData& hint) {
        return !hint.Check(TutorialData::FLAG_NOTUSE) && !App().CheckTermScript(hint.termsScript_finish_);
    };
    const auto open = std::ranges::find_if(hints, [&](const Ref<TutorialData>& hint) { return isOpen(*hint); });
    const Ref<TutorialData> hint = open == hints.end() ? hints[0] : *open;
    for (const auto& each : hints) each->ChangeState(TutorialData::STATE_FINISH);

    hint->ChangeState(TutorialData::STATE_DISP);
    hint->paramI_[TutorialData::PARAMI_STATECNT] = TutorialData::TUTORIAL_POPUP_MOVETIME;
    visit.Shoot("shown");

    // Above a picked machine's bar, and behind a window as tall as the view.
    PickMachine(visit, MachinePlayed(GameData::PLAYHOW_GAMEPLAY));
    visit.Shoot("over-bar");
    if (const Ref<GameMachine> bench = MachinePlayed(GameData::PLAYHOW_BENCH)) {
        PickMachine(visit, bench);
        visit.Shoot("over-facility-bar");
        PickMachine(visit, MachinePlayed(GameData::PLAYHOW_GAMEPLAY));
    }
    visit.Open(TYPE_INFO_GAMEMACHINE_SETUP);
    visit.Shoot("under-window");
    DiscardWindows(visit.driver);

    hint->ChangeState(TutorialData::STATE_DISAPPEAR);
    hint->paramI_[TutorialData::PARAMI_STATECNT] = 2;
    visit.Shoot("leaving");
}

// The speed-up button while a charge runs: its meter beside it and the charges left on it.
void VisitSpeedUp(Visit& visit) {
    Store().speedUp_.Add_speedUpMode(3);
    visit.Wait(60);
}

// One kind of machine can level up: its players' experience plates start above the marks, and its takings rise.
void VisitFloorLabels(Visit& visit) {
    // The first game that has a player; in a quiet store the first game of all may wait long for one.
    Ref<GameMachine> first;
    const auto played = [&] {
        for (const Ref<GameMachine>& machine : Store().gameMachineList_) {
            if (machine->Get_gameData()->playHow_ == GameData::PLAYHOW_GAMEPLAY && machine->GetTopHuman()) {
                first = machine;
                return true;
            }
        }
        return false;
    };
    if (!visit.driver.StepUntil(played, 6000)) GiveUp("seat a player at any game");
    const Ref<GameData> row = first->Get_gameData();
    const Point centre = first->GetCenterSpos();
    GameForm::SetCameraPosition(centre.X, centre.Y);
    row->Add_exp(row->Get_needLvUpExp());
    for (const Ref<GameMachine>& machine : Store().gameMachineList_) {
        if (const Ref<Human> player = machine->GetTopHuman(); player && player->exp_.state == ExpDisplay::kIdle) {
            player->StockExp(8);
            player->StartExp();
        }
    }
    AddEffectVStop(EFID_GETMONEY, centre.X, centre.Y, 0, 1200);
    visit.Wait(14);
}

// The plays of two neighbouring machines end together, one cleared and one lost, and each player speaks over the
// marks: the marks stand apart, and the balloons off them.
void VisitFloorMarks(Visit& visit) {
    const auto playing = [] {
        std::vector<Ref<GameMachine>> machines;
        for (const Ref<GameMachine>& machine : Store().gameMachineList_) {
            const int state = machine->gameAnime_->GetCommonState();
            if (machine->gameAnime_->Is_gameAnime_baseGame() && machine->GetTopHuman() &&
                state == GameAnime::COMMONSTATE_PLAY_NEW) {
                machines.push_back(machine);
            }
        }
        return machines;
    };
    // The nearest two of those at play, a cell or two apart.
    const auto neighbours = [&]() -> std::optional<std::pair<Ref<GameMachine>, Ref<GameMachine>>> {
        const std::vector<Ref<GameMachine>> machines = playing();
        for (std::size_t i = 0; i < machines.size(); ++i) {
            for (std::size_t j = i + 1; j < machines.size(); ++j) {
                const Point apart = machines[i]->GetCenterSpos() - machines[j]->GetCenterSpos();
                if (std::abs(apart.X) <= 60 && std::abs(apart.Y) <= 30) return std::pair{machines[i], machines[j]};
            }
        }
        return std::nullopt;
    };
    if (!visit.driver.StepUntil([&] { return neighbours().has_value(); }, 6000)) GiveUp("two neighbours at play");
    const auto [first, second] = *neighbours();
    const Point middle = (first->GetCenterSpos() + second->GetCenterSpos()) / 2;
    GameForm::SetCameraPosition(middle.X, middle.Y);
    for (const auto& [machine, cleared] : {std::pair{first, true}, std::pair{second, false}}) {
        machine->gameAnime_->ChangeCommonState(cleared ? GameAnime::COMMONSTATE_CLEAR
                                                       : GameAnime::COMMONSTATE_GAMEOVER);
        machine->GetTopHuman()->Remove_fukidashiAll();
        machine->GetTopHuman()->Regist_charaFukidashi(
            cleared ? Human::CF_ID_GAMEPLAY_FINISH_WIN : Human::CF_ID_GAMEPLAY_FINISH_LOSE, 0, false);
    }
    // The marks have grown whole.
    visit.Wait(12);
}

const Family kScreens([] {
    return Stops{
        {"screens/title", VisitTitle, Stop::From::Title},
        {"screens/title-notices", VisitTitleNotices, Stop::From::Title},
        {"screens/ranking", VisitRanking, Stop::From::Title},
        {"screens/languages", VisitLanguages, Stop::From::Title},
        {"screens/status-bar", VisitStatusBar, Stop::From::Title},
        {"screens/boot", VisitBoot, Stop::From::Title},
        {"screens/floor", VisitFloor},
        {"screens/zoom", VisitZoom},
        {"screens/following", VisitFollowing},
        {"screens/machine-bar", VisitSelection},
        {"screens/building", VisitBuilding},
        {"screens/notices", VisitNotices},
        {"screens/floor-labels", VisitFloorLabels},
        {"screens/floor-marks", VisitFloorMarks},
        {"screens/hint", VisitHint},
        {"screens/speed-up", VisitSpeedUp},
        {"screens/photo", [](Visit&) { GameForm::GetInstance().CaptureMode(); }},
        {"screens/friend-bonus", VisitFriendBonus},
        {"screens/time-bar", VisitTimeBar},
        {"screens/month-end", VisitMonthEnd},
        {"screens/year-end", VisitYearEnd},
        {"screens/night", VisitNight},
    };
});

}  // namespace
}  // namespace brix::lab
