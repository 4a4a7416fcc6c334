/*
 * Runs what the store's day brings at set hours and minutes. Proc_hourUpdate compares the
 * displayed minute before and after a step, handles the full hour reached, passes the elapsed
 * minutes on to running actions and evening windows, and returns how much time the step may add.
 * At the closing hour CloseStore can refuse; the zero returned then holds the clock while
 * Proc_setShutterClerkWork waits for the guests to leave and gives the clerks their orders. Small
 * helpers at the end measure elapsed time and log a human's command script.
 */
#include <algorithm>

#include <cstdlib>

#include "framework/base/j_system.h"
#include "framework/platform/log.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/popup_ids.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/rival_data.h"
#include "game/screens/game_form.h"
#include "game/screens/game_form_support.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/sim/route_links.h"
#include "game/windows/sub_form.h"
#include "ids/events.h"
#include "ids/sound.h"

namespace brix::game {

using namespace screen;

namespace {

constexpr int kNoHour = -1;
constexpr int kFirstArrivalHour = 6;
constexpr int kRivalNewsHour = 10;
constexpr int kRivalChallengeHour = 14;
constexpr int kNoonScoreHour = 12;
constexpr int kEveningScoreHour = 18;
constexpr int kReportHour = GameForm::TIME_STORE_CLOSE + 1;

// In minutes of the displayed day, as CalendarMinute returns them: the challenge result comes ten
// minutes after closing, the year awards twenty minutes after that.
constexpr int kChallengeResultMinute = GameForm::TIME_STORE_CLOSE * kMinutesPerHour + 10;
constexpr int kYearAwardsMinute = GameForm::TIME_STORE_CLOSE * kMinutesPerHour + 30;
constexpr int kMonthsPerSeason = 3;
constexpr int kNobody = -1;

// The first full hour after the minute `before` and not after the minute `after`.
int HourReached(int before, int after) {
    // From 599 to 600 the result is 10. From 600 to 601 the next hour is 11, and its minute 660
    // lies past 601, so there is none: an hour belongs to the step that arrives at it, not to the
    // one that leaves it. If a step crossed two full hours, the first would be reported.
    const int hour = before / kMinutesPerHour + 1;
    return hour * kMinutesPerHour <= after ? hour : kNoHour;
}

void AnnounceRivals() {
    // Proc_checkAppearRival runs whatever the counter says, as it stands first; if it returns
    // true, no tournament is announced in this call.
    if (RivalData::Proc_checkAppearRival() || Store().paramI_[PARAMI_MONTH_TOURNAMENT_JOINNUM] != 0) return;
    for (const Ref<RivalData>& rival : App().rivalData_) {
        if (rival->Is_userStoreData() || rival->state_ != RivalData::STATE_FINDED || !rival->Is_tournamentHold())
            continue;
        AddPopupMessage(PUPID_TOURNAMENT_HOLD, Concat("<pic=pic_icon_area", rival->id_, ">", rival->Get_name()));
        // One notice per call, for the first rival in the list that qualifies.
        return;
    }
}

void RefreshRoutesIfRelaxed() {
    int& relaxed = Store().paramI_[PARAMI_ROUTESEARCH_GAMEMACHINE_OK];
    if (relaxed != 1) return;
    // Cleared before the routes are updated, so that the update runs with the setting already off.
    relaxed = 0;
    Update_isNotRoute();
}

void OpenStore() {
    for (const AutoDoor& door : Store().doors_.autoDoorList_) {
        const Point at = Map::GetScreenPos({door.x, door.y});
        AddEffectAnime(EFFID_OPEN, at.X + 45, at.Y + (door.info == AutoDoor::ALONG_Y ? 37 : 20), 0, 0);
    }
    App().PlaySe(RESSOUND_SND_SE_STORE_OPEN);
    AddPopupMessage(PUPID_STORE_OPEN, "");
    RefreshRoutesIfRelaxed();
}

void AnnounceClosing() {
    App().ExecEventOnce(EVENT_INIT_STORE_CLOSE);
    App().PlaySe(RESSOUND_SND_SE_STORE_CLOSE);
    AddPopupMessage(PUPID_STORE_CLOSE, "");
    for (const Ref<RivalData>& rival : App().rivalData_) rival->Proc_updateMonth_storeClose();
    RefreshRoutesIfRelaxed();
}

void ShowChallengeResult(GameForm& form) {
    // GetMonth counts from 0, so this holds for 1, 4, 7 and 10, shown as months 2, 5, 8 and 11:
    // for 4, (4 + 1) % 3 is 2.
    const bool endsSeason = (App().GetMonth() + 1) % kMonthsPerSeason == kMonthsPerSeason - 1;
    const Ref<HighScoreRankingData> challenge = HighScoreRankingData::Get_challenge_highScoreRankingData();
    if (!endsSeason || !challenge) return;
    App().ExecEvent(EVENT_HIGHSCORECHALLENGE_RESULT_START,
                    Concat("<pic=pic_icon_season", challenge->Get_season(), ">"));
    form.Push(MakeRef<SubForm>(TYPE_HIGHSCORE_CHALLENGE_RESULT));
}

void ShowYearAwards(GameForm& form) {
    if (App().GetMonth() != MONTHS_PER_YEAR - 1) return;
    // Exactly one of the two events runs: the regular one steps in when ExecEventOnce returns
    // false.
    if (!App().ExecEventOnce(EVENT_INIT_START_YEARAWARDS)) App().ExecEvent(EVENT_START_YEARAWARDS);
    form.Push(MakeRef<SubForm>(TYPE_YEAR_AWARDS));
}

void PassMinutes(GameForm& form, int before, int after) {
    const int minutes = (after - before) % kMinutesPerHour;
    Store().timeBar_.Update_businessAction(minutes);
    Store().speedUp_.Proc_speedUp(minutes);
    // Leaves out `before` and includes `after`, so two steps in a row never share a minute and a
    // window does not open twice.
    const auto passes = [&](int minute) { return before < minute && minute <= after; };
    if (passes(kChallengeResultMinute)) ShowChallengeResult(form);
    if (passes(kYearAwardsMinute)) ShowYearAwards(form);
}

// Never one who stands on the tile itself.
Ref<Human> FindFarthestClerk(Point tile) {
    Ref<Human> farthest;
    // Starting from 0 and asking for a strictly longer way leaves out a clerk on the tile; on a
    // tie the one earlier in the list stays.
    int longest = 0;
    for (const Ref<Human>& human : App().humans_) {
        // Counted in tiles along both axes: from (4, 4) to (10, 2) it is 6 + 2 = 8.
        const int distance = std::abs(human->address_.X - tile.X) + std::abs(human->address_.Y - tile.Y);
        if (!human->Is_charaType_clerk() || distance <= longest) continue;
        farthest = human;
        longest = distance;
    }
    return farthest;
}

}  // namespace

// The caller has to advance the clock by the returned amount and not by addTime, or the wait for
// the shutter would be skipped. With addTime 0 the two minutes are equal, so no hour is reached
// and no minutes pass.
int GameForm::Proc_hourUpdate(int addTime) {
    const int before = CalendarMinute();
    const int after = CalendarMinute(addTime);
    if (Is_timeJudge(TIMEJUDGE_SELECTABLE_PLAY_JUST)) App().ExecEventOnce(EVENT_INIT_GUEST_RETURN);

    switch (HourReached(before, after)) {
        case kFirstArrivalHour: Store().appear_rate_ = 0; break;
        case TIME_STORE_OPEN: OpenStore(); break;
        case kRivalNewsHour: AnnounceRivals(); break;
        case kRivalChallengeHour: Store().Proc_rivalChallengeRate(); break;
        case kNoonScoreHour:
        case kEveningScoreHour:
            // Without a current challenge there is nothing to score, and the hour passes quietly.
            if (const auto challenge = HighScoreRankingData::Get_challenge_highScoreRankingData()) {
                challenge->Proc_createRivalScore();
            }
            break;
        case TIME_STORE_CLOSE:
            // Returns before PassMinutes, so running actions make no progress while the clock is
            // held.
            if (!CloseStore()) return 0;
            break;
        case kReportHour: Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_FADEIN); break;
        default: break;
    }

    // A step can be too short to change the displayed minute; nothing is passed on then.
    if (addTime > 0 && after != before) PassMinutes(*this, before, after);
    return addTime;
}

// False while the shutter is still up; the clock then waits, and reaches the closing hour again in the next step.
bool GameForm::CloseStore() {
    // Cleared first and set again below while the wait goes on, so the flag is off once closing
    // goes through.
    Store().OffGameFlag(GAMEFLAG_CLOSE_WAIT);
    if (!Store().Is_storeOpenState(STORE_OPENSTATE_OPEN)) {
        AnnounceClosing();
        return true;
    }
    Store().OnGameFlag(GAMEFLAG_CLOSE_WAIT);
    Proc_setShutterClerkWork();
    return false;
}

// Called again in every step of the wait, so an early return for guests inside or for want of a
// clerk just means another try in the next step. The uid stored below ends these tries: the orders
// go out once.
void GameForm::Proc_setShutterClerkWork() {
    const auto isGuestInside = [](const Ref<Human>& human) {
        return human->Is_charaType_guest() && human->Is_inStore();
    };
    if (std::ranges::any_of(App().humans_, isGuestInside)) return;
    if (Store().paramI_[PARAMI_STORE_CLOSE_CLERKUID] != kNobody) return;
    const Ref<Human> closer = FindFarthestClerk(Store().doors_.Get_shutterWorkMapchip()->address_);
    // Empty when there is no clerk, or none away from the shutter's tile.
    if (!closer) return;

    Store().paramI_[PARAMI_STORE_CLOSE_CLERKUID] = closer->uid_;
    for (const Ref<Human>& clerk : App().humans_) {
        if (!clerk->Is_charaType_clerk()) continue;
        // The closer comes from this same list, so one clerk is sent to the shutter and the others
        // go home.
        const bool closes = clerk == closer;
        clerk->AddCommandGoTenant(closes ? Human::GOMODE_SHUTTER_WORK : Human::GOMODE_GOHOME);
        Log::Info(Concat("■GameForm Proc_setShutterClerkWork() ", closes ? "work_A " : "work_B ",
                         clerk->Get_guestData()->name_, closes ? " シャッターを閉める" : " 帰る"));
    }
}

void GameForm::StartManyAppearHuman() {
    manyAppearHumanCnt_ = MANYAPPEARHUMAN_TIME;
    // The same reset as at the first arrival hour.
    Store().appear_rate_ = 0;
}

void GameForm::Start_chProcTime() {
    pri_calTIme = JSystem::CurrentTimeMillis();
}

// Gives the milliseconds since the latest Start_chProcTime, which must have run before; a second
// start discards the first.
void GameForm::End_chProcTime() {
    calTime = JSystem::CurrentTimeMillis() - pri_calTIme;
}

// Collects everything into one text for a single log call: a heading, then a line for each
// command. A command of the words 3 and 7 reads "3, 7, ".
void GameForm::Logout_script(const Human& human) {
    String text = Concat("■GameForm Logout_script() 現在のお客のｽｸﾘﾌﾟﾄﾁｪｯｸ scriptSize = ", human.script_.Size(),
                         ", name = ", human.Get_guestData()->name_, ", humanUid = ", human.uid_,
                         ", human.state_ = ", human.state_, ", human.stateStep_ = ", human.stateStep_,
                         ", Is_inStore = ", human.Is_inStore(), ", -------------------------------\n");
    for (const Human::Command& command : human.script_) {
        for (const int word : command) text += Concat(word, ", ");
        text += "\n";
    }
    Log::Info(text);
}

}  // namespace brix::game
