#include "game/state/time_bar.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/colors.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/form_text.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/app/popup_ids.h"
#include "game/app/translate.h"
#include "game/app/window_request.h"
#include "game/data/activity_data.h"
#include "game/data/extend_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/sim/human.h"
#include "game/state/icon_tag.h"
#include "game/state/month_clock.h"
#include "game/state/user_data.h"
#include "ids/events.h"
#include "ids/plazmora.h"

namespace brix::game {
namespace {

// The clock minutes until an hour of a later month.
int MinutesUntil(int monthsAhead, int hour) {
    return monthsAhead * kMinutesPerMonth + hour * kClockMinutesPerHour - GameScreen::Get().GetTimeDayMinute();
}

void StartExtension() {
    AppData& app = AppData::GetInstance();
    UserData& user = UserData::GetInstance();
    if (user.extendNum_ >= app.extendData_.Length()) return;
    app.ExecEvent(EVENT_ACTIVITY_EXTEND_FINISH);
    UserData::ch_extension_direct = app.extendData_[user.extendNum_]->directInfo_;
    UserData::ch_extension_dis = app.extendData_[user.extendNum_]->extendW_;
    GameScreen::Get().ChangeState(GameScreen::STATE_EXTENSION);
    ++user.extendNum_;
}

void PresentApplicants() {
    const Vector<Ref<GuestData>> applicants = GuestData::GetClerkList();
    if (applicants.IsEmpty()) {
        Log::Info("The recruitment ended with 0 applicants");
        return;
    }
    AppData::GetInstance().ExecEvent(EVENT_ACTIVITY_CLERKRECRUIT_FINISH, String("") + applicants.Size());
    OpenWindow({.type = TYPE_CLERK_INFO_RECRUIT, .guestList = applicants});
}

void PresentService(const Ref<ActivityData>& plan) {
    AppData& app = AppData::GetInstance();
    app.ExecEvent(EVENT_ACTIVITY_PRIPARE_FINISH, IconTag("activity", plan->Get_iconIndex()) + plan->name_);
    OpenWindow({.type = TYPE_APLAN_TOP_FINISH, .activityData = plan});
    app.ExecEventOnce(EVENT_INIT_ACTIVITY_AFTER);
}

void TakeEffect(const Ref<ActivityData>& plan) {
    const int effect = plan->effect_[ActivityData::EFFECTIDX_ROOT];
    if (effect == ActivityData::EFFECTROOT_ELSE) return;
    plan->paramI_[ActivityData::PARAMI_ISACT] = ON;
    switch (effect) {
        case ActivityData::EFFECTROOT_EXTENSION: StartExtension(); break;
        case ActivityData::EFFECTROOT_CLERKRECRUIT: PresentApplicants(); break;
        default: PresentService(plan); break;
    }
    UserData::GetInstance().OnEventFlg(EVENTFLG_ACTIVITY_FINISH);
    plan->SetDataAfterSetUp();
}

// A meter's picture is at double size, and its icon covers the start of the fill.
constexpr int kMeterWidth = 170;
constexpr int kMeterHeight = 26;
constexpr int kLeastFill = 30;
enum MeterStrip { kEmptyStrip, kGrowingStrip, kShrinkingStrip };

void DrawStrip(Graphics& g, int x, int y, MeterStrip strip, int width) {
    const auto image = AppData::GetInstance().resPlazMora_->GetImage(RESPLAZMORA_IMG_MAIN_BUSINESSACT_METER);
    g.DrawScaledImage(image, x, y + 1, width / 2, kMeterHeight / 2, 0, strip * kMeterHeight, width, kMeterHeight);
}

void DrawStrips(Graphics& g, int x, int y, MeterStrip strip, int fill) {
    DrawStrip(g, x, y, kEmptyStrip, kMeterWidth);
    DrawStrip(g, x, y, strip, fill);
}

// Over the icon, if they meet. The bar fits its words into 64 units from size 10 down, as its layout sets: the
// sign-ups' "参加者募集中 <0>人" is the bar's own wording and comes out a size or two smaller than the rows above it,
// kept so. Our English words are short enough to be written at 10.
void DrawMeterText(Graphics& g, int x, int y, const String& text) {
    constexpr int kFontSize = 10;
    const int size = Get_strFitLen_fontSize(g, text, kFontSize, 64, kMinFitFontSize);
    DrawString_shadow(g, text, x + 17, y + (kFontSize - size) / 2 + 2, COLOR_WHITE, COLOR_BLACK, size,
                      Graphics::ANCHOR_LEFT);
}

void DrawCountdown(Graphics& g, int x, int y, const TimeBarEntry& entry) {
    DrawStrips(g, x, y, kShrinkingStrip, GameUtil::RateConvert(entry.time, 0, entry.goal, kMeterWidth, kLeastFill));
}

// A plan done stays full, still "Preparing", for three steps of the clock, as the bar's rule sets; its result (the
// applicants of a hire, a service's notice) comes up at once and stops the clock, so the meter stands through that
// window and leaves once the floor runs again. The README says so.
void DrawPlanMeter(Graphics& g, int x, int y, const TimeBarEntry& entry) {
    const Ref<ActivityData> plan = AppData::GetInstance().activityData_[entry.dataId];
    const int percent = entry.state == TIEMBARSTATE_FINISH ? 100 : plan->GetActivityProcessRate();
    DrawStrips(g, x, y, kGrowingStrip, GameUtil::RateConvert(percent, 0, 100, kLeastFill, kMeterWidth));
    Draw_icon(g, x, y, ICON_ACTIVITY, plan->Get_iconIndex());
    DrawMeterText(g, x, y, LT("準備中"));
}

void DrawChallengeMeter(Graphics& g, int x, int y, const TimeBarEntry& entry, const GameData& game) {
    const String score = CommaSeparate(game.Get_highScore()) + "\t" + game.Get_highScoreUnitStr();
    DrawCountdown(g, x, y, entry);
    Draw_icon(g, x, y - 1, ICON_GENRE, game.icon_);
    DrawMeterText(g, x, y, LT("ﾊｲｽｺｱ <0><1>", score));
}

}  // namespace

void TimeBar::Update_businessAction(int progressMinute) {
    AdvancePlans(progressMinute);
    AdvanceEntries(progressMinute);
}

void TimeBar::AdvancePlans(int minutes) {
    for (const Ref<ActivityData>& plan : AppData::GetInstance().activityData_) {
        if (plan->state_ == BaseData::STATE_UNFINDED) continue;
        if (plan->paramI_[ActivityData::PARAMI_ACTSTATE] != ActivityData::ACTSTATE_PRIPARE) continue;
        plan->paramI_[ActivityData::PARAMI_ACTSTATE_MINUTE] += minutes;
        // A plan that needs no time reports no progress.
        if (plan->pripareHour_ > 0 && plan->GetActivityProcessRate() < 100) continue;
        plan->ChangeActState(ActivityData::ACTSTATE_FINISH);
        TakeEffect(plan);
        Proc_removeTimeBarElement(TIMEBAR_TYPE_BUSINESSACTION, plan->id_);
    }
}

void TimeBar::AdvanceEntries(int minutes) {
    constexpr int kFinishedShowsFor = 3;
    for (int i = timeBarList_.Size() - 1; i >= 0; --i) {
        TimeBarEntry& entry = timeBarList_[i];
        const int type = entry.dataType;
        ++entry.stateCnt;
        bool over = false;
        if (type == TIMEBAR_TYPE_BUSINESSACTION) {
            over = entry.state == TIEMBARSTATE_FINISH && entry.stateCnt >= kFinishedShowsFor;
        } else {
            entry.time += minutes;
            over = entry.time >= entry.goal || (type == TIMEBAR_TYPE_HIGHSCORE_CHALLENGE &&
                                                !HighScoreRankingData::Get_challenge_highScoreRankingData());
        }
        if (!over) continue;
        timeBarList_.RemoveElementAt(i);
        if (type == TIMEBAR_TYPE_PRIPARE_GAMEEVENT) Proc_gameEventHold(gameEventJoinDataList_.Size());
        if (type == TIMEBAR_TYPE_STOREPOPULARUP) EndBoom();
    }
}

void TimeBar::EndBoom() const {
    if (Count(TIMEBAR_TYPE_STOREPOPULARUP) > 0) return;
    const int income = std::exchange(UserData::GetInstance().paramI_[PARAMI_BOOM_INCOME], 0);
    AppData::GetInstance().PlayBgmMain();
    AddPopupMessage(PUPID_FINISH_BOOM, "");
    AddPopupMessage(PUPID_FINISH_BOOM2, FormText::GetStrMoney(income));
}

namespace {

constexpr int kMeterRowHeight = 15;
constexpr int kMeterRise = 14;

// A challenge's meter shows while its ranking lasts.
bool HasMeter(const TimeBarEntry& entry) {
    return entry.dataType == TIMEBAR_TYPE_BUSINESSACTION || entry.dataType == TIMEBAR_TYPE_PRIPARE_GAMEEVENT ||
           entry.dataType == TIMEBAR_TYPE_STOREPOPULARUP || HighScoreRankingData::Get_challenge_highScoreRankingData();
}

}  // namespace

// The box takes in the icons too: a game's icon and the boom's face stand a pixel above their row, the face a pixel
// left of it as well, so the box starts a pixel up and left of the first row.
Rect TimeBar::GetBusinessActionMeterRect(int ox, int oy) const {
    constexpr int kIconReach = 1;
    const int rows = static_cast<int>(std::ranges::count_if(timeBarList_, HasMeter));
    if (rows == 0) return {};
    return {ox - kIconReach, oy - kMeterRise - kIconReach, kMeterWidth / 2 + kIconReach,
            rows * kMeterRowHeight + kIconReach};
}

void TimeBar::Draw_businessActionMeter(Graphics& g, int ox, int oy) const {
    int y = oy - kMeterRise;
    for (const TimeBarEntry& entry : timeBarList_) {
        if (!HasMeter(entry)) continue;
        if (entry.dataType == TIMEBAR_TYPE_BUSINESSACTION) {
            DrawPlanMeter(g, ox, y, entry);
        } else if (entry.dataType == TIMEBAR_TYPE_PRIPARE_GAMEEVENT) {
            DrawCountdown(g, ox, y, entry);
            Draw_icon(g, ox, y - 1, ICON_GENRE, UserData::GetInstance().GetGameRoomGameData()->icon_);
            // The count is of sign-ups, not of guests: the mark of having signed up lasts a visit, so a guest who
            // comes back signs up again and counts again. Each sign-up is one more figure at the show, on its stage or
            // in its crowd, and weighs in its stage, its rewards and its friendships; the lists after the show name
            // each person once.
            DrawMeterText(g, ox, y, LT("参加者募集中 <0>人", gameEventJoinDataList_.Size()));
        } else if (entry.dataType == TIMEBAR_TYPE_STOREPOPULARUP) {
            // A row for each boom: every hundred points of popularity sets one off, and they overlap, each bringing
            // guests of its own. The layout words them all alike; each strip runs down its own boom's time. A gain of
            // several hundred at once sets off a boom for each hundred that the gauge counts up through, a few steps
            // apart, so their rows stand alike, strips and all, for the whole day they last. The README says so.
            const bool rankUp = entry.dataTypeIndex == TIMEBAR_STOREPOPULARUP_TYPE_RANKUP;
            DrawCountdown(g, ox, y, entry);
            Draw_icon(g, ox - 1, y - 1, ICON_BUSINESSACTION, 0);
            DrawMeterText(g, ox, y, LT(rankUp ? "お店ﾗﾝｸｱｯﾌﾟ!" : "来客数ｱｯﾌﾟ!"));
        } else {
            DrawChallengeMeter(g, ox, y, entry,
                               *HighScoreRankingData::Get_challenge_highScoreRankingData()->Get_gameData());
        }
        y += kMeterRowHeight;
    }
}

void TimeBar::Proc_removeTimeBarElement(int dataType, int dataId) {
    if (dataType != TIMEBAR_TYPE_BUSINESSACTION) return;
    for (TimeBarEntry& entry : timeBarList_) {
        if (entry.dataType != dataType || entry.dataId != dataId) continue;
        entry.state = TIEMBARSTATE_FINISH;
        entry.stateCnt = 0;
    }
}

int TimeBar::Count(int dataType) const {
    return static_cast<int>(std::ranges::count(timeBarList_, dataType, &TimeBarEntry::dataType));
}

void TimeBar::Proc_startStorePopularUp_timeBar(int dataTypeIndex) {
    Add_timeBarAry(
        {.dataType = TIMEBAR_TYPE_STOREPOPULARUP, .dataTypeIndex = dataTypeIndex, .goal = TIMEBAR_STOREPOPULARUP_TIME});
}

void TimeBar::Proc_pripareGameEvent_timeBar() {
    gameEventJoinDataList_.Clear();
    Add_timeBarAry({.dataType = TIMEBAR_TYPE_PRIPARE_GAMEEVENT,
                    .goal = Get_gameEvent_nowToHoldTime(),
                    .holdMonth = Get_gameEvent_holdMonth()});
}

void TimeBar::Add_pripareGameEvent_joinNum(const Ref<GuestData>& guest) {
    gameEventJoinDataList_.AddElement(guest->id_);
}

int TimeBar::Get_gameEvent_nowToHoldTime() {
    return MinutesUntil(1, GAMEEVENT_BASE_HOLDTIME);
}

int TimeBar::Get_gameEvent_holdMonth() {
    return (AppData::GetInstance().GetMonth() + 1) % MONTHS_PER_YEAR;
}

String TimeBar::Get_gameEvent_baseHoldTimeStr() {
    const String hour = LT("<0>時", GAMEEVENT_BASE_HOLDTIME - 12);
    return FormText::En() ? hour + LT("午後") : LT("午後") + hour;
}

// The talk that opens the show tells the sign-ups counted when the bar runs out: guests sign up until then, so it may
// tell more than the meter showed a little before.
// The hosts' calls of "Event coming up!" come down as the event is held or called off: a balloon counts down with the
// floor's steps, which stand still under the show's windows, so a call made just before would hang on over the whole
// show and the talks after it.
void TimeBar::Proc_gameEventHold(int joinNum) {
    AppData& app = AppData::GetInstance();
    for (const Ref<Human>& human : app.humans_) human->Remove_fukidashi(Human::CF_ID_CLERKWORK_ADVERTISE);
    app.ExecEvent(joinNum > 0 ? EVENT_START_GAMEEVENT : EVENT_ABORT_GAMEEVENT, String("") + joinNum);
    if (joinNum > 0) OpenWindow({.type = TYPE_GAMEROOM2_FINISH});
}

void TimeBar::Proc_highScoreChallenge_timeBar(const Ref<HighScoreRankingData>& ranking) {
    Add_timeBarAry({.dataType = TIMEBAR_TYPE_HIGHSCORE_CHALLENGE, .goal = Get_highScoreRanking_nowToHoldTime(ranking)});
}

int TimeBar::Get_highScoreRanking_nowToHoldTime(const Ref<HighScoreRankingData>& ranking) {
    constexpr int kClosingHour = 21;
    constexpr int kMonthsSearched = 9;
    const int seasonsLastMonth = (3 * ranking->Get_season() + 4) % MONTHS_PER_YEAR;
    for (int ahead = 1; ahead <= kMonthsSearched; ++ahead) {
        if ((AppData::GetInstance().GetMonth() + ahead) % MONTHS_PER_YEAR == seasonsLastMonth) {
            return MinutesUntil(ahead, kClosingHour);
        }
    }
    return MinutesUntil(kMonthsSearched + 1, 0);
}

}  // namespace brix::game
