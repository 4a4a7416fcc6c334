/*
 * Lists the services on offer, opens the one chosen, and later announces and grants what a service
 * has brought. The rows are gathered once, in Init; drawing and choosing then ask the same tests
 * of each service, so that a row greyed for full staff or full hearts is also refused with its
 * reason. The result window draws the effect first and grants it on closing. Both steps fit hearts
 * to the store's room through one function, so the sum announced is the sum added as long as the
 * hearts held do not change between.
 */
#include "game/windows/store/service_windows.h"

#include <vector>

#include "framework/graphics/graphics.h"
#include "game/app/app_data.h"
#include "game/app/clamp.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_colors.h"
#include "game/app/popup_ids.h"
#include "game/app/translate.h"
#include "game/data/activity_data.h"
#include "game/data/explain_line.h"
#include "game/data/guest_data.h"
#include "game/data/icon_ref.h"
#include "game/data/row_queries.h"
#include "game/data/store_accounts.h"
#include "game/sim/human.h"
#include "game/state/new_marks.h"
#include "game/state/user_data.h"
#include "game/windows/narration/event_window.h"
#include "game/windows/store/service_list.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/announcement.h"
#include "game/windows/widgets/tall_list.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/event.h"
#include "ids/events.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

constexpr int kRight = Graphics::ANCHOR_RIGHT;
// With three services in preparation, Choose refuses to start another.
constexpr int kMostInPreparation = 3;

int GetEffect(const ActivityData& service) {
    return service.effect_[ActivityData::EFFECTIDX_ROOT];
}

bool IsInPreparation(const ActivityData& service) {
    return service.paramI_[ActivityData::PARAMI_ACTSTATE] == ActivityData::ACTSTATE_PRIPARE;
}

bool IsFinished(const ActivityData& service) {
    return service.paramI_[ActivityData::PARAMI_ACTSTATE] == ActivityData::ACTSTATE_FINISH;
}

bool RecruitsForFullStaff(const ActivityData& service) {
    return GetEffect(service) == ActivityData::EFFECTROOT_CLERKRECRUIT && !UserData::GetInstance().IsAbleClerkRecruit();
}

int RoomForHearts() {
    const int held = UserData::GetInstance().Get_researchPoint(RESEARCHPOINT_HEART);
    // Never below 0, even if more than the cap is held, so the range that HeartsThatFit clamps to
    // stays valid.
    return ClampMin(RESEARCHPOINT_NUM_MAX[RESEARCHPOINT_HEART] - held, 0);
}

// Hearts stop at their cap; a service is paid for, so its result tells what it really adds.
int HeartsThatFit(int amount) {
    // With room for 12, a service of 30 gives 12 and one of 5 gives 5.
    return Clamp(amount, 0, RoomForHearts());
}

// Paying for hearts that the store has no room for would buy nothing.
bool BringsHeartsToAFullStore(const ActivityData& service) {
    // Only a store without any room is refused: with room for one heart the service can still be
    // bought, and adds that one.
    return GetEffect(service) == ActivityData::EFFECTROOT_HEART && RoomForHearts() == 0;
}

// Drawing asks this for the rows at each draw and so passes false; Choose, answering a press,
// passes true.
bool CanPay(const ActivityData& service, bool tellIfNot) {
    return UserData::GetInstance().CheckPay_costType_value(service.costType_, service.GetCost(), tellIfNot, false,
                                                           RECORD_ID_ELSE);
}

void DrawCost(Graphics& g, int y, const ActivityData& service) {
    constexpr int kX = 210;
    if (IsInPreparation(service)) {
        // The progress takes the place of the cost, since a service in preparation cannot be
        // bought again.
        DrawFittedString(g, LT("準備中 <0>%", service.GetActivityProcessRate()), kX, y, 64, SC_WINDOW_BLACK, kRight);
        return;
    }
    const int digits = CanPay(service, false) ? RESCOM_SEB_NUMBER05 : RESCOM_SEB_NUMBER12;
    if (service.costType_ == COSTTYPE_MONEY) {
        // Each comma in a column of its own, as in the other sums: "1,400,000G" read as one run of figures.
        Draw_money(g, kX, y + 1, service.GetCost(), digits, kRight, 0, kCommaColumn);
    } else {
        // Any cost that is not money is drawn as hearts.
        Draw_heartNum(g, kX, y + 1, service.GetCost(), digits, kRight);
    }
}

int ExtensionsLeft(const ActivityData& service) {
    const UserData& store = UserData::GetInstance();
    // Extensions earned but not yet built: with 3 allowed and 1 built, 2 are left. Any other
    // service has 0, which keeps the count off its row.
    return GetEffect(service) == ActivityData::EFFECTROOT_EXTENSION ? store.extendAbleNum_ - store.extendNum_ : 0;
}

bool HasSeason(const ActivityData& service) {
    return service.seasonInfo_[ActivityData::SEASONINFO_SEASON] != DATA_NONE;
}

// A season's service starts its name after the season's icon; the extension's count stands before its cost.
int NameX(const ActivityData& service) {
    return HasSeason(service) ? 68 : 50;
}

int NameRoom(const ActivityData& service) {
    // A plain name has 148 - 50 = 98 units and a season's 148 - 68 = 80. With two or more
    // extensions left the name ends at 118, leaving 68, because their count is drawn back from
    // 134.
    return (ExtensionsLeft(service) > 1 ? 118 : 148) - NameX(service);
}

// In Japanese every name of the list stands at one size, the one at which the longest fits its room: 秋の夜長フェア,
// after its season's icon, stood a size under the names beside it. The list's layout writes a season's service at
// size 9 in English, a size or more under the rows without one: "Harvest Nights" under "Hire Staff", kept so.
int NameSize(Graphics& g, const Vector<Ref<ActivityData>>& services, const ActivityData& service) {
    if (En()) return HasSeason(service) ? 9 : kWindowFontSize;
    std::vector<TextInRoom> names;
    // Rows scrolled out of sight are measured too, so the size does not change as the list moves.
    for (const Ref<ActivityData>& each : services) names.push_back({each->name_, NameRoom(*each)});
    return FitColumnFontSize(g, names);
}

void DrawService(Graphics& g, int y, const ActivityData& service, bool chosen, int nameSize) {
    const int extensions = ExtensionsLeft(service);
    const int season = service.seasonInfo_[ActivityData::SEASONINFO_SEASON];
    service.Draw_icon(g, 30, y);
    if (season != DATA_NONE) Draw_icon(g, 48, y, ICON_SEASON, season);
    // A service that is merely too dear keeps its black name; only the digits of its cost differ.
    const bool unavailable = (IsFinished(service) && service.paramI_[ActivityData::PARAMI_ISACT] == OFF) ||
                             RecruitsForFullStaff(service) || BringsHeartsToAFullStore(service);
    DrawFittedString(g, service.name_, NameX(service), y + 2, NameRoom(service),
                     unavailable ? GreyedColor(chosen) : SC_WINDOW_BLACK, Graphics::ANCHOR_LEFT, nameSize);
    // A single extension goes without a count, the same limit by which NameRoom widens the name.
    if (extensions > 1) Draw_multiValue(g, 134, y + 3, extensions, RESCOM_SEB_NUMBER05, kRight, 0, DIGIT_TIMES);
    DrawCost(g, y + 2, service);
}

// Those on the floor feel it twice: through their row, and in person.
void FireUpGuests(int amount) {
    const AppData& app = AppData::GetInstance();
    for (const Ref<GuestData>& guest : app.guestData_) {
        if (guest->Is_charaType_guest()) guest->AddParam(GuestData::PARAM_FIRE, amount);
    }
    for (const Ref<Human>& human : app.humans_) {
        if (human->Is_charaType_guest()) human->AddFireParam(amount);
    }
}

void GrantEffect(const ActivityData& service) {
    const int amount = service.effect_[ActivityData::EFFECTIDX_VALUE];
    switch (GetEffect(service)) {
        case ActivityData::EFFECTROOT_FIRE: FireUpGuests(amount); break;
        case ActivityData::EFFECTROOT_HEART: {
            // Taken before the hearts are added, as adding them uses up the room: asked
            // afterwards, the popup could tell 0.
            const int hearts = HeartsThatFit(amount);
            UserData::GetInstance().Add_researchPoint(RESEARCHPOINT_HEART, hearts);
            AddPopupMessage(PUPID_SERVICE, Concat(LT("満足ﾎﾟｲﾝﾄ"), '\t', hearts));
            break;
        }
        case ActivityData::EFFECTROOT_POPULAR:
            UserData::GetInstance().Add_storePopularCommon(amount);
            AddPopupMessage(PUPID_SERVICE, Concat(LT("お店の人気"), '\t', amount));
            break;
        // Other effects, such as hiring or the extension, get nothing from this function.
        default: break;
    }
}

void DrawEffect(Graphics& g, const ActivityData& service, int frame) {
    const UnrollingText unrolling(g, frame);
    const int amount = service.effect_[ActivityData::EFFECTIDX_VALUE];
    const String cause = LT("<0>で", LT("サービスの提供"));
    switch (GetEffect(service)) {
        case ActivityData::EFFECTROOT_FIRE: {
            const String fire = "<pic=pic_icon_guestParam2>" + LT(GuestData::PARAM_NAME[GuestData::PARAM_FIRE]);
            DrawCentredLine(g, cause, 167);
            // The tab parts the two values that fill <0> and <1>.
            DrawCentredLine(g, LT("お客の<0>が<co=0065FF><1></co>ｱｯﾌﾟ!!", Concat(fire, '\t', amount)), 187);
            break;
        }
        case ActivityData::EFFECTROOT_HEART:
            // Three lines at 160, 177 and 194 share their middle with the two at 167 and 187 of
            // the other effects.
            DrawCentredLine(g, cause, 160);
            ExplainLine()
                .Icon(kHeartIcon)
                .Text(LT("<0>を", LT("満足ﾎﾟｲﾝﾄ")) + Highlight(Concat(HeartsThatFit(amount)), "0065FF"))
                .Draw(g, ExplainLine::kWindowCenterX, 177);
            DrawCentredLine(g, LT("入手しました。"), 194);
            break;
        case ActivityData::EFFECTROOT_POPULAR:
            DrawCentredLine(g, cause, 167);
            DrawCentredLine(g, LT("お店の人気が<co=0065FF><0></co>ｱｯﾌﾟしました!!", amount), 187);
            break;
        default: break;
    }
}

}  // namespace

void ServiceListWindow::Init(SubForm& window) {
    // Set_activityList appends, so rows left from before would show twice.
    services_.Clear();
    Set_activityList(services_);
    // Update and Draw read services_[select_] unchecked, so the window must not stay open without
    // a row.
    if (services_.IsEmpty()) {
        AppData::GetInstance().ExecEvent(EVENT_ACTIVITY_NONE);
        window.Pop();
    }
}

bool ServiceListWindow::Update(SubForm& window) {
    // Moves first, so that a press in the same update takes the row the cursor has just reached.
    kSlimTallList.Move(window, services_.Size());
    if (IsSelectPressed()) {
        Choose(window, services_[window.select_]);
    } else if (IsBackPressed()) {
        // Runs only when the player leaves with back, not when a service is opened from the list.
        RefreshNew_activity();
        window.Pop();
    }
    return true;
}

// The order of the tests decides which answer the player gets. A service in preparation comes
// first, so that with three under way a press on one of them still tells its progress rather than
// the limit. Payment comes last: the cost is asked only when nothing else stands in the way.
void ServiceListWindow::Choose(SubForm& window, const Ref<ActivityData>& service) const {
    AppData& app = AppData::GetInstance();
    if (IsInPreparation(*service)) {
        app.ExecEvent(EVENT_ACTIVITY_PRIPARE_CLICK, Concat(service->GetActivityProcessRate()));
    } else if (CountRows(services_, IsInPreparation) >= kMostInPreparation) {
        app.ExecEvent(EVENT_SERVICE3_SAMETIME);
    } else if (IsFinished(*service)) {
        return;
    } else if (RecruitsForFullStaff(*service)) {
        app.ExecEvent(EVENT_CLERKRECRUIT_NOT);
    } else if (BringsHeartsToAFullStore(*service)) {
        app.ExecEvent(EVENT_HEART_FULL);
    } else if (CanPay(*service, true)) {
        // Open has already pushed the window when it gets its service, so nothing that runs during
        // the push may count on activityData_.
        window.Open(TYPE_APLAN_TOP_NEWVER_P2)->activityData_ = service;
    }
}

void ServiceListWindow::Draw(SubForm& window, Graphics& g) {
    DrawTallListFrame(g, LT("サービスの提供"));
    DrawLabel(g, "名前", 30, 65);
    DrawLabel(g, "費用", 188, 65, SC_WINDOW_BLACK, Graphics::ANCHOR_CENTER);
    kSlimTallList.Draw(window, g, services_.Size(), [&](int index, int y) {
        const ActivityData& service = *services_[index];
        DrawService(g, y, service, kSlimTallList.Highlights(window, index), NameSize(g, services_, service));
        if (services_[index]->new_) DrawRowNewMark(window, g, y);
    });
    kSlimTallList.DrawNewsBeyond(window, g, services_.Size(), [&](int index) { return services_[index]->new_; });
    // Explains the selected row, whichever rows are in view.
    services_[window.select_]->Draw_topWinExplain(g, 120, 207);
}

// The press that closes the news grants what it tells of: "Popularity +15!" stands while the gauge still shows the
// popularity before it, which moves once the window has gone. The window's rule, kept.
bool ServiceResultWindow::Update(SubForm& window) {
    if (UpdateAnnouncement(window, RESSOUND_SND_SE_YOROKOBI)) {
        // Granted once: the window is popped in the same update, before another press could close
        // it again.
        GrantEffect(*window.activityData_);
        window.Pop();
    }
    return true;
}

void ServiceResultWindow::Draw(SubForm& window, Graphics& g) {
    DrawAnnouncementWindow(g, RESEVENT_IMG_BACK_HAPPY, 67);
    // Whoever opens this window must set activityData_ before its first draw, as it is read here
    // unchecked.
    DrawEffect(g, *window.activityData_, window.frame_);
    DrawEventNextMark(g, window.frame_);
    DrawHappyFigures(g, window.frame_);
    AddTapToSelect();
}

}  // namespace brix::game
