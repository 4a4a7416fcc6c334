/*
 * Shows one service with the question whether to start it, and starts it on a yes. Init picks the
 * people who act it out and the remark one of them makes; Draw reads that choice, so cast and
 * words stay the same from frame to frame. Update moves the selection and, when the go-ahead is
 * confirmed, calls Start, which changes the service's state, announces it and pays for it before
 * the window closes.
 */
#include "game/windows/events/service_detail_window.h"

#include "framework/graphics/graphics.h"
#include "framework/media/text_layout.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/game_util.h"
#include "game/app/popup_ids.h"
#include "game/app/translate.h"
#include "game/data/activity_data.h"
#include "game/data/guest_data.h"
#include "game/pictures/portraits.h"
#include "game/state/user_data.h"
#include "game/windows/events/event_widgets.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/window_input.h"
#include "ids/events.h"

namespace brix::game {

namespace {

// The values serve as the window's select_, and kChoiceCount is the number CycleLeftRight turns
// through, so it has to stay last.
enum Choice { kCarryOut, kReconsider, kChoiceCount };

// The number of places is also the most people shown: Init cuts figures_ to it, so DrawFigures can
// index this table by figure.
constexpr Table kFigureX = {146, 168, 190};
constexpr int kFloorY = 142;

bool HasFigures(const ActivityData& service) {
    return service.dispPattern_ == ActivityData::DISPPATTERN_GUEST3 ||
           service.dispPattern_ == ActivityData::DISPPATTERN_CLERK3;
}

void Start(ActivityData& service) {
    UserData& user = UserData::GetInstance();
    // An icon index of 3 gives "<pic=pic_icon_activity3>", set before the name in both the event
    // and the popup.
    const String icon = String("<pic=pic_icon_activity") + service.Get_iconIndex() + ">";
    service.ChangeActState(ActivityData::ACTSTATE_PRIPARE);
    AppData::GetInstance().ExecEvent(EVENT_ACTIVITY_ACT_START, icon + service.name_);
    AddPopupMessage(PUPID_ACTIVITY_START, icon + "\t" + service.name_);
    user.CheckPay_costType_value(service.costType_, service.GetCost(), false, true, RECORD_ID_ELSE);
    user.timeBar_.Add_timeBarAry({.dataType = TIMEBAR_TYPE_BUSINESSACTION, .dataId = service.id_});
    user.Count_testLogParam(TESTLOG_33_SERVICE_NUM, 1);
}

int GetEnglishFontSize(int length) {
    // The tests run from the longest down, so each needs just its lower bound: 42 letters fail the
    // first, pass the second and give 10.
    if (length >= 45) return 9;
    if (length >= 40) return 10;
    return length >= 35 ? 11 : kWindowFontSize;
}

void DrawExplanation(Graphics& g, const String& text) {
    if (!En()) return DrawLabel(g, text, kStageCentreX, 165, SC_WINDOW_BLACK, Graphics::ANCHOR_CENTER);
    TextLayout layout;
    layout.SetSize(200, 70);
    layout.SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    layout.SetColor(SC_WINDOW_CHARCOAL);
    layout.SetFontSize(GetEnglishFontSize(text.Length()));
    layout.SetText(text);
    layout.Flush();
    layout.Draw(g, 20, 135);
}

}  // namespace

// The question starts on "Not now": "Go ahead" pays the service's money, hearts or tickets at once, so Enter alone
// spends nothing, and Left, then Enter, or a click on it goes ahead.
void ServiceDetailWindow::Init(SubForm& window) {
    window.select_ = kReconsider;
    const ActivityData& service = *window.activityData_;
    if (!HasFigures(service)) return;
    const bool byGuests = service.dispPattern_ == ActivityData::DISPPATTERN_GUEST3;
    figures_ = GetRegisteredPeople(byGuests ? GuestData::CHARATYPE_GUEST : GuestData::CHARATYPE_CLERK);
    // Shuffling before the cut gives a random choice of people; with fewer than three registered,
    // all of them stay.
    GameUtil::Shuffle(figures_);
    figures_.SetSize(Min(figures_.Size(), kFigureX.Length()));
    // Drawn once here, since a draw in DrawFigures would change the words every frame.
    commentIndex_ = GameUtil::Random(ActivityData::DISP_COMMENT(service.dispFukidashiType_).Length());
}

// The service list opens the question only when the cost can be paid, and Enter pressed on through the talk before
// the list is held off the list.
bool ServiceDetailWindow::Update(SubForm& window) {
    CycleLeftRight(window.select_, kChoiceCount);
    const bool confirmed = IsSelectPressed();
    // Start comes before the pop, as it works on the window's activityData_. Confirming
    // kReconsider, or going back, closes the window with nothing paid.
    if (confirmed && window.select_ == kCarryOut) Start(*window.activityData_);
    if (confirmed || IsBackPressed()) window.Pop();
    return true;
}

void ServiceDetailWindow::Draw(SubForm& window, Graphics& g) {
    const ActivityData& service = *window.activityData_;
    DrawStageWindow(g, service.name_);
    if (HasFigures(service)) DrawFigures(g, service);
    DrawExplanation(g, LT(service.explain_));
    DrawChoice(window, g, "実行する", 76, 186, kCarryOut, PairSide::LEFT);
    DrawChoice(window, g, "考え直す", 164, 186, kReconsider, PairSide::RIGHT);
}

void ServiceDetailWindow::DrawFigures(Graphics& g, const ActivityData& service) const {
    constexpr int kSpeaker = 1;
    Draw_eventChara(g, 61, kFloorY, EVENTCHARA_ID_HISHO, EVENTCHARA_SEB_MOVE, FACING_RIGHT, 0);
    Draw_eventChara(g, 82, kFloorY, EVENTCHARA_ID_PRESIDENT, EVENTCHARA_SEB_MOVE, FACING_RIGHT, 0);
    for (int i = 0; i < figures_.Size(); ++i) DrawPerson(g, kFigureX[i], kFloorY, figures_[i], FACING_LEFT);
    // The second figure, at x 168, speaks, so a lone figure stays silent.
    if (figures_.Size() > kSpeaker)
        Draw_fukidashi(g, LT(ActivityData::DISP_COMMENT(service.dispFukidashiType_)[commentIndex_]), kFigureX[kSpeaker],
                       91);
}

}  // namespace brix::game
