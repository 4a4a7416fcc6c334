/*
 * Moves the game's calendar on and runs the work that falls due when a week, month or year turns.
 * A whole month passes as one 24-hour day on the clock, so the saved week and time give the hour,
 * the clock's speed, the light and the store's opening. ProgressTime drives each step: it saves at
 * the month's end, carries the time over, refreshes the day's values and then runs the turns.
 * Those values sit in the store's timeDay_ as a NOW and an OLD row, and the time checks compare
 * the two.
 */
#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/platform/velto_plugin.h"
#include "game/app/calendar.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/game_util.h"
#include "game/app/popup_ids.h"
#include "game/data/activity_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/rival_data.h"
#include "game/data/tournament_data.h"
#include "game/screens/game_form.h"
#include "game/screens/game_form_support.h"
#include "game/sim/game_machine.h"

namespace brix::game {

using namespace screen;

namespace {

struct DayTime {
    int endHour;
    int timeProgress;  // The clock runs so many times as fast.
    int alpha;
    GameForm::DayTimeId id;
};

// The rows must stay in rising order of endHour and end at 24, since the lookup takes the first
// row whose endHour lies above the hour. Hour 9 passes the row ending at 9 and takes the one
// ending at 10, with speed 1.
constexpr Table<DayTime, 14> DAYTIME_DATA = {{
    {5, 5, 100, GameForm::DAYTIMEID_PRI_MORNING},
    {6, 5, 200, GameForm::DAYTIMEID_MORNING},
    {7, 5, 255, GameForm::DAYTIMEID_NOON},
    {8, 5, 255, GameForm::DAYTIMEID_NOON},
    {9, 3, 255, GameForm::DAYTIMEID_NOON},
    {10, 1, 255, GameForm::DAYTIMEID_NOON},
    {12, 1, 255, GameForm::DAYTIMEID_NOON},
    {17, 1, 255, GameForm::DAYTIMEID_NOON},
    {18, 1, 200, GameForm::DAYTIMEID_EVENING},
    {19, 1, 200, GameForm::DAYTIMEID_EVENING},
    {21, 2, 150, GameForm::DAYTIMEID_NIGHT},
    {22, 2, 150, GameForm::DAYTIMEID_NIGHT},
    {23, 3, 100, GameForm::DAYTIMEID_NIGHT2},
    {24, 3, 100, GameForm::DAYTIMEID_NIGHT2},
}};

constexpr int kHoursPerWeek = kHoursPerDay / WEEKDAY_NUM;
constexpr int kLightsOnMinute = 17 * kMinutesPerHour + 10;
constexpr int kLightFadeSteps = 50;

constexpr int kTournamentRestWeeks = 4;
constexpr int kRevengePercent = 30;
constexpr int kRecruitRestWeeks = 4;

int& TimeDay(int row, int column) {
    return Store().timeDay_[row][column];
}

// Keeps the time left over after each week, and loops because one step may span more than one
// week.
void RollCalendar() {
    while (SaveInt(SAVEI_TIME) >= WEEK_SECOND) {
        SaveInt(SAVEI_TIME) -= WEEK_SECOND;
        if (++SaveInt(SAVEI_WEEK) < WEEKDAY_NUM) continue;
        SaveInt(SAVEI_WEEK) = 0;
        if (++SaveInt(SAVEI_MONTH) < MONTHS_PER_YEAR) continue;
        SaveInt(SAVEI_MONTH) = 0;
        ++SaveInt(SAVEI_YEAR);
    }
}

// The saved game stands just before the month's end, so that loading it plays the change of month. What the change
// draws (the new month's cup hosts and bonus items, and at a season's turn the next season's contests, drawn once the
// report is over) comes after the save and from draws that no save keeps, so each load of it draws them again; a save
// made later in the month keeps what was drawn. The README says so.
void AutoSave(int addTime) {
    const int time = SaveInt(SAVEI_TIME);
    // Takes the step back for the save alone. RollCalendar has not run yet, so the week saved is
    // still the month's last.
    SaveInt(SAVEI_TIME) = time - addTime;
    try {
        App().SaveGame(true, true);
    } catch (const std::exception& error) {
        if (!App().save_) throw;  // The game itself was lost, not just its copy.
        ReportIgnored(error);
        constexpr int kLongToast = 1;
        VeltoPlugin::ShowToast(App().DescribeSaveFailure(error, true).Replace("<br>", "\n"), kLongToast);
    }
    // Without the step put back, the time would stay below the week's end and the month would not
    // turn.
    SaveInt(SAVEI_TIME) = time;
}

void StartYear() {
    if (Config::DEBUG_CMD) Store().RegistDParam();
    Store().RecordReset();
    for (const Ref<RivalData>& rival : App().rivalData_) rival->Reset_yearSale();
    Store().customerNumRecord_.Fill(0);
    for (const Ref<GameMachine>& machine : Store().gameMachineList_) {
        machine->RecordReset();
        machine->yearMedal_ = 0;
        machine->yearPrize_ = 0;
    }
    // A pass of its own, so every rival's yearly sales and every machine's records are cleared
    // before the first rival updates.
    for (const Ref<RivalData>& rival : App().rivalData_) rival->Proc_updateYear();
}

// Called once at a week's start. With the count at 0, three calls only raise it; the fourth sets
// it back to 0 and makes the tournament available again.
void RestTournament(TournamentData& tournament) {
    const bool recurs =
        tournament.type_ == TournamentData::TYPE_GENERAL || tournament.type_ == TournamentData::TYPE_HUMANMATCH;
    if (!recurs || tournament.state_ != TournamentData::STATE_FINISH) return;
    if (++tournament.tm_[TournamentData::TM_PREPAREWEEK] < kTournamentRestWeeks) return;
    tournament.tm_[TournamentData::TM_PREPAREWEEK] = 0;
    if (GameUtil::Random(kPercent) < kRevengePercent) ++tournament.tm_[TournamentData::TM_REVENGENUM];
    tournament.ChangeState(TournamentData::STATE_FINDED);
}

void RestGuest(GuestData& guest) {
    if (guest.state_ == 0 || guest.tmInfo_[GuestData::TMINFOIDX_STATE] != GuestData::TMINFOSTATE_HOLIDAY) return;
    if (++guest.tmInfo_[GuestData::TMINFOIDX_WEEKNUM] >= GuestData::TMINFO_HOLIDAY_WEEKNUM) {
        guest.tmInfo_[GuestData::TMINFOIDX_STATE] = GuestData::TMINFOSTATE_NORMAL;
    }
}

// Only recruiting can be run again.
void RestActivity(ActivityData& activity) {
    if (activity.paramI_[ActivityData::PARAMI_ACTSTATE] != ActivityData::ACTSTATE_FINISH) return;
    // The weeks are counted for every finished activity, before the kind is checked, so the count
    // also rises for those that stay finished.
    if (++activity.paramI_[ActivityData::PARAMI_ACTSTATEFINISHWEEK] < kRecruitRestWeeks) return;
    if (activity.effect_[ActivityData::EFFECTIDX_ROOT] != ActivityData::EFFECTROOT_CLERKRECRUIT) return;
    activity.ChangeActState(ActivityData::ACTSTATE_YET);
    AddPopupMessage(PUPID_GET_ACTIVITY2,
                    Concat("<pic=pic_icon_activity", activity.Get_iconIndex(), ">\t", activity.name_));
}

}  // namespace

// Scales the place within the month to minutes of one day: the middle of the month gives 12:00,
// minute 720. The argument ahead asks for a moment that much later without moving the clock.
int screen::CalendarMinute(int ahead) {
    const int time = SaveInt(SAVEI_WEEK) * WEEK_SECOND + SaveInt(SAVEI_TIME) + ahead;
    return GameUtil::RateConvert(time, 0, WEEKDAY_NUM * WEEK_SECOND, 0, kHoursPerDay * kMinutesPerHour);
}

int GameForm::GetProgressTime() const {
    return Max(Get_timeProgress(), 1) * FRAME_TIME1;
}

// The order matters. The old year, month and week are read before anything moves, the save comes
// before the carry, and the day's values are refreshed before the turns run. The turns go from
// year to week, each at most once a step, however many weeks the step spans.
void GameForm::ProgressTime(int addTime) {
    const int oldYear = App().GetYear();
    const int oldMonth = App().GetMonth();
    const int oldWeek = App().GetWeek();

    SaveInt(SAVEI_TIME_OLD) = SaveInt(SAVEI_TIME);
    SaveInt(SAVEI_TIME) += addTime;
    if (SaveInt(SAVEI_TIME) >= WEEK_SECOND && oldWeek == WEEKDAY_NUM - 1) AutoSave(addTime);
    RollCalendar();
    UpdateTimeDay(addTime);

    if (App().GetYear() != oldYear) StartYear();
    if (App().GetMonth() != oldMonth) Proc_updateMonth(oldMonth);
    if (App().GetWeek() != oldWeek) StartWeek();
    ChActLvUp();
}

void GameForm::StartWeek() {
    SetAllDraw();
    weekDrawCnt = 0;
    if (App().GetWeek() != 0) Store().Get_storePopular();
    for (const Ref<GameData>& game : App().gameData_) {
        if (game->state_ != 0) ++game->weekDisCover_;
    }
    // Until this event flag is set, the tournaments' weeks of rest do not count.
    if (Store().ChEventFlg(EVENTFLG_MENU_RIVAL)) {
        for (const Ref<TournamentData>& tournament : App().tournamentData_) RestTournament(*tournament);
    }
    for (const Ref<GuestData>& guest : App().guestData_) RestGuest(*guest);
    for (const Ref<ActivityData>& activity : App().activityData_) RestActivity(*activity);
}

void GameForm::UpdateTimeDay(int addTime) {
    // Must run once a step: a second call would copy NOW over OLD, and the checks for a minute
    // just passed would miss it.
    Store().timeDay_[TIMEDAY_OLD] = Store().timeDay_[TIMEDAY_NOW];
    auto& now = Store().timeDay_[TIMEDAY_NOW];
    const int minute = CalendarMinute();
    now[TIMEDAY2_MINUTE] = minute;
    now[TIMEDAY2_DISP_HOUR] = minute / kMinutesPerHour;
    now[TIMEDAY2_DISP_MINUTE] = minute % kMinutesPerHour;
    now[TIMEDAY2_TIMEDAYID] = GetTimeDayId();
    now[TIMEDAY2_NIGHT_STOP] = addTime == 0;
    // Reads the minute from the NOW row, so it has to follow the line that stores it.
    now[TIMEDAY2_TENANT_LIGHT] = Is_tenantLight();
    if (now[TIMEDAY2_TENANT_LIGHT] != TimeDay(TIMEDAY_OLD, TIMEDAY2_TENANT_LIGHT)) SetAllDraw();
    Update_lightAlpha();
}

// Turns an hour of the day into a week and a time within it. With four weeks of six hours each,
// hour 8 would be two hours into week 1, counting from 0.
void GameForm::Set_initTime(int hour) {
    SaveInt(SAVEI_WEEK) = hour / kHoursPerWeek;
    SaveInt(SAVEI_TIME) = hour % kHoursPerWeek * (WEEK_SECOND / kHoursPerWeek);
    Store().paramI_[PARAMI_MONTHCNT] = hour * ONEHOUR_FRAMENUM;
    Store().paramI_[PARAMI_MONTHCNT_OLD] = hour * ONEHOUR_FRAMENUM;
    TimeDay(TIMEDAY_NOW, TIMEDAY2_MINUTE) = CalendarMinute();
    // One minute behind NOW, so that an event due exactly at the starting minute still counts as
    // just passed.
    TimeDay(TIMEDAY_OLD, TIMEDAY2_MINUTE) = CalendarMinute() - 1;
    Update_lightAlpha();
}

int GameForm::GetTimeDayMinute() const {
    return TimeDay(TIMEDAY_NOW, TIMEDAY2_MINUTE);
}

int GameForm::GetTimeDayOldMinute() const {
    return TimeDay(TIMEDAY_OLD, TIMEDAY2_MINUTE);
}

int GameForm::GetTimeDayDispHour() const {
    return TimeDay(TIMEDAY_NOW, TIMEDAY2_DISP_HOUR);
}

int GameForm::GetTimeDayDispMinute() const {
    return TimeDay(TIMEDAY_NOW, TIMEDAY2_DISP_MINUTE);
}

// Works from the saved calendar, not from the timeDay_ rows, so it is right even before
// UpdateTimeDay has stored the new minute.
int GameForm::Get_dataTimeIndex() const {
    const int hour = CalendarMinute() / kMinutesPerHour;
    for (int row = 0; row < DAYTIME_DATA.Length(); ++row) {
        if (hour < DAYTIME_DATA[row].endHour) return row;
    }
    // Reached only at hour 24 or later, which takes the first row as the next day's start.
    return 0;
}

int GameForm::Get_timeProgress() const {
    return DAYTIME_DATA[Get_dataTimeIndex()].timeProgress;
}

int GameForm::GetTimeDayId() const {
    return DAYTIME_DATA[Get_dataTimeIndex()].id;
}

bool GameForm::Is_timeJudge(int timeJudgeId) const {
    constexpr int kOpen = TIME_STORE_OPEN * kMinutesPerHour;
    constexpr int kClose = TIME_STORE_CLOSE * kMinutesPerHour;
    constexpr int kLastChoice = kClose - 3 * kMinutesPerHour;
    constexpr int kLastArrival = kClose - 5 * kMinutesPerHour;
    const int now = GetTimeDayMinute();
    // The old minute is left out and the new one counted, so a minute is reported in one step
    // only, even when the clock jumps over it. When the day wraps and NOW is below OLD, nothing is
    // reported.
    const auto justPassed = [&](int minute) { return GetTimeDayOldMinute() < minute && minute <= now; };

    switch (timeJudgeId) {
        // Both ends count: at the closing minute itself this and TIMEJUDGE_ENTRANCE_CLOSE_AFTER
        // are both true.
        case TIMEJUDGE_SHUTTER_OPEN: return kOpen <= now && now <= kClose;
        case TIMEJUDGE_SHUTTER_OPEN_JUST: return justPassed(kOpen);
        case TIMEJUDGE_SHUTTER_CLOSE_JUST:
        case TIMEJUDGE_ENTRANCE_CLOSE: return justPassed(kClose);
        case TIMEJUDGE_SELECTABLE_PLAY: return now < kLastChoice;
        case TIMEJUDGE_SELECTABLE_PLAY_JUST: return justPassed(kLastChoice);
        case TIMEJUDGE_PLAY: return now < kClose - kMinutesPerHour;
        case TIMEJUDGE_APPEAR: return 0 <= now && now < kLastArrival;
        case TIMEJUDGE_APPEAR_GAMESTART: return kOpen - kMinutesPerHour / 2 <= now && now < kLastArrival;
        case TIMEJUDGE_ENTRANCE_CLOSE_AFTER: return now >= kClose;
        case TIMEJUDGE_REGIST_PAYSEAT: return now < kClose - 6 * kMinutesPerHour;
        case TIMEJUDGE_BOOM_APPEARFAST: return now < kOpen - 3 * kMinutesPerHour;
        default: return false;
    }
}

int GameForm::GetSeason(int month) const {
    return Get_season(month);
}

void GameForm::Update_lightAlpha() {
    const int row = Get_dataTimeIndex();
    const int steps = Store().paramI_[PARAMI_MONTHCNT];
    const int current = DAYTIME_DATA[row].alpha;
    const int next = DAYTIME_DATA[(row + 1) % DAYTIME_DATA.Length()].alpha;
    // A step count above 0 gives the row's own alpha; from -50 to 0 it fades to the next row's.
    // Between 200 and 150, a count of -25 gives 175. The last row fades to the first.
    const int alpha = steps > 0 ? current : GameUtil::RateConvert(steps, -kLightFadeSteps, 0, current, next);

    const int before = std::exchange(TimeDay(TIMEDAY_NOW, TIMEDAY2_LIGHT_ALPHA), alpha);
    // Set here as well because Set_initTime calls this without copying the NOW row to OLD first.
    TimeDay(TIMEDAY_OLD, TIMEDAY2_LIGHT_ALPHA) = before;
    if (alpha != before) SetAllDraw();
}

bool GameForm::Is_tenantLight() const {
    return GetTimeDayMinute() >= kLightsOnMinute;
}

// Returns the light's alpha for the time of day; no weather enters into it.
int GameForm::GetWeatherAlpha() const {
    return TimeDay(TIMEDAY_NOW, TIMEDAY2_LIGHT_ALPHA);
}

}  // namespace brix::game
