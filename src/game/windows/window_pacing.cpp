// How the top window takes the presses that keep coming from a talk, a show, a fight or a list that it follows: the
// holds that keep a reader's hand, at its own beat, from acting on what the next window or the floor shows.
#include "game/app/window_request.h"

#include <optional>
#include <utility>

#include "framework/app/keypad.h"
#include "framework/base/arithmetic.h"
#include "framework/base/j_system.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/touch_component.h"
#include "framework/graphics/canvas.h"
#include "game/app/app_data.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/lib.h"
#include "game/app/touch_ids.h"
#include "game/screens/game_form.h"
#include "game/screens/game_pad.h"
#include "game/screens/game_view.h"
#include "game/screens/surface_manager.h"
#include "game/state/month_end_report.h"
#include "game/tournament/show_state.h"
#include "game/tournament/tournament_manager.h"
#include "game/tournament/tournament_show.h"
#include "game/windows/sub_form.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

// How long a talk waits when its speaker is not the last talk's. The wait is the talk's own and takes no key: a key
// pressed in it comes within a tenth of a second of the last talk's close, too soon to be aimed at the floor that
// shows meanwhile, and was meant for the conversation.
constexpr int SPEAKER_CHANGE_FRAMES = 5;

// The windows that interrupt play by themselves: the talks, the news of guests come in, and of a guest's friends
// counted up as the friendship's panel ends, and an event's stage and the presents that its lines hand over, such as
// the gift of two guests who have just become friends. A late shop brings those every few minutes, and m pressed for
// the menu a moment after one came up would otherwise be taken by it and do nothing.
bool IsInterruption(int type) {
    switch (type) {
        case TYPE_TALK:
        case TYPE_MANYAPPEAHUMAN:
        case TYPE_GETGUEST_CAP_FINISH:
        case TYPE_GETGUEST_POPULAR_BUILD:
        case TYPE_BEFRIEND5:
        case TYPE_BEFRIEND10:
        case TYPE_EVENT:
        case TYPE_GET_OBJ:
        case TYPE_GET_OBJ_WIN:
        case TYPE_GET_OBJ_FROM_CHARA:
        case TYPE_GET_OBJ_FROM_AWARD:
        case TYPE_GET_OBJ_FROM_AWARD_MANY:
        case TYPE_GET_OBJ_FROM_HSC:
        case TYPE_GET_OBJ_CHARA4: return true;
        default: return false;
    }
}

// The windows that an event's lines push among its pages and that close at their first step, taking no press: the
// popularity gauge set going again and the start of a boom, which stand between a boom's prize and the floor. The
// presses that read the prize on go on past them onto the floor as past the prize itself.
bool PassesByItself(int type) {
    return type == TYPE_TP_LOCKOFF || type == TYPE_START_BOOM;
}

// The windows that tell how a cup's fight ended, which come up by themselves one after another as it closes.
bool TellsTheFightsEnd(int type) {
    return type == TYPE_TM_BATTLESCORE || type == TYPE_TM_RESULT || type == TYPE_TM_BONUS_ACHIVE ||
           type == TYPE_GET_OBJ_FROM_TMAWARD;
}

bool HasClosed(const Ref<FormBase>& form) {
    return !form || !form->IsAlive() || FormManager::GetInstance().GetFormIndex(form) < 0;
}

bool IsOverTheShow(const TopFormSeen& last) {
    return last.id == FORMID_SUB && last.windowType == TYPE_TM;
}

// Whether the form on top came up over a window other than a talk or the show; a talk that follows a talk goes on
// with what was being read.
bool IsOverAWindow(const TopFormSeen& last) {
    return last.id == FORMID_SUB && last.windowType != TYPE_TALK && last.windowType != TYPE_TM;
}

// Whether the show's fight has come to its K.O. or its time-up, or the show has gone on past it; the final's fight
// ends anew.
bool HasTheFightEnded() {
    const int state = TournamentShow::GetState();
    const int moment = AsFirstMatchState(state);
    if (moment == TMSTATE_GAME_MAIN) {
        const int fight = TournamentManager::GetInstance().state_;
        return fight == TournamentManager::STATE_KO || fight == TournamentManager::STATE_FINISH;
    }
    return (moment > TMSTATE_GAME_MAIN && moment <= TMSTATE_CURTAIN_CLOSE1) || state >= TMSTATE_CURTAIN_OPEN3;
}

// A fight is played by clicking its buttons at the stage's foot, where the OK of the score, the talks and the result
// that follow it stands, and a player still clicking as the fight ends would run the score through and close each of
// them unseen. So each of those windows, and each talk, question or news that comes up among them or over the show
// once its fight has ended, takes no touch for its first half second, as a talk over the floor does, and that moment
// lasts while the clicks meant for the fight keep coming, however long: a press counts once the player has stopped for
// half a second and seen the window. A tip that comes up as a fight starts
// is a plain talk: it takes no click for its first half second alone, or a player clicking the fight's buttons as it
// comes would never close it. The score's hurrying by a held select is unchanged once that moment has passed.
bool FollowsTheFight(const SubForm& window, const TopFormSeen& last) {
    if (TellsTheFightsEnd(window.type_)) return true;
    const bool byItself = window.type_ == TYPE_TALK || window.type_ == TYPE_DIALOG || window.type_ == TYPE_NEWS ||
                          window.type_ == TYPE_WAIT;
    return byItself && last.id == FORMID_SUB && ((IsOverTheShow(last) && HasTheFightEnded()) || last.afterFight);
}

// A player clicks through a talk page by page, about once a second at one spot, and may go on clicking there at that
// pace as its last page closes: the window that the talk leaves on top, such as the merchant's, whose door opens at
// one click and whose list buys a machine at the next, would take those clicks unseen. So when a click closed the
// talk, the window takes no click at the spot that was clicked, a resting hand's slack round it, while the clicks keep
// coming, each within TALK_PACE_MILLIS of the last; a click elsewhere in the window, on the same door or row too, is
// aimed at something the player sees, and is taken at once. The keys that read a talk on have a moment of their own,
// below. Neither holds a tournament's show that a talk leaves, such as the tips at a fight's start: the fight is played
// by clicking or pressing on at the foot of the stage, and held, it would take none of those for as long as they came.
// A window opened over a talk that still stands, such as the menu that m opens over one come up by itself, was not
// left by it: the player pressed for it, sees it ready, and its first Enter is theirs, however lately the last talk
// was read on.
bool LeftOnTopByTalk(const SubForm& window, const TopFormSeen& last) {
    const bool leftOnTop = window.type_ != TYPE_TALK && window.type_ != TYPE_TM;
    return leftOnTop && last.id == FORMID_SUB && last.windowType == TYPE_TALK && HasClosed(last.form.Lock());
}

// Whether the moment that started at `at` (0 for none) and lasts `millis` is still going at `when`, now unless given;
// the tests' clock restarts between tests.
bool WithinGuard(std::int64_t at, int millis = SubForm::TOUCH_GUARD_MILLIS, std::int64_t when = 0) {
    const std::int64_t since = (when != 0 ? when : JSystem::CurrentTimeMillis()) - at;
    return at != 0 && since >= 0 && since < millis;
}

// Whether the pointer's presses come from the mouse, which is read as a frame takes in its input, rather than from a
// finger, read as the frame paints.
bool IsMouseOn() {
    return Canvas::GetInstance().GetCurrentInputDevice() == InputDevices::Mouse;
}

bool WithinTalkPace(std::int64_t at) {
    return WithinGuard(at, SubForm::TALK_PACE_MILLIS);
}

bool FollowsAClickedTalk(const SubForm& window, const TopFormSeen& last) {
    return LeftOnTopByTalk(window, last) && WithinTalkPace(last.talkPressedAt);
}

// A confirm key of the keyboard or the controller went down; a tap, which clicks the same key, is no key.
bool IsConfirmKeyDown() {
    Canvas& canvas = Canvas::GetInstance();
    return canvas.CheckPhysicalKey() && (canvas.GetKeyState() & Canvas::KEY_SELECT) != 0;
}

// Enter, Space or z read a talk on as a click does, and a player pressing on through its last page at the pace of
// reading would confirm the chosen row of the list that it leaves on top, such as the services' first or the build
// list's, and answer its question, unseen. So when a confirm key closed the talk, that window takes no confirm key for
// TALK_PACE_MILLIS (`HoldConfirmKeysAtTalkPace`). Any other key, an arrow or Back, is the player's choice in what they
// see: it ends the moment and is taken.
bool FollowsAConfirmedTalk(const SubForm& window, const TopFormSeen& last) {
    return LeftOnTopByTalk(window, last) && WithinTalkPace(last.talkConfirmedAt);
}

// The pages of the special corners, the one that tells of a corner just found among them, only close at a confirm key
// and spend nothing. Held at the beat of the talk before, as when that talk comes up just after the corner's machine
// was placed, each Enter was turned away, with the buzzer alone, for as long as the Enters went on, and the page stood
// still before a player who does not hear it; it takes them as a notice does. So does the stage of a game event or a
// vacation, whose confirm key only turns the show's pages on: its opening line "Welcome to the ...!" stood for about
// 55 s under Return kept at 2.4 s, each Return buzzing, though what it tells of was settled as it came up and no
// press in it chooses or spends anything. So does the news of what a service brought, which a talk of the day's end
// leaves on top as it comes up by itself: its press only grants what it tells of; held at that talk's beat, Return
// kept every 1.3 s was turned away for as long as it went on, and the window stood as if hung. So do the rank-up terms
// that an event shows under its talk: they start on their OK, which only closes them, and a term's row is chosen by an
// arrow, which ends the run.
bool ClosesAtAPress(int type) {
    return type == TYPE_INFO_SPCORNER_DISCOVER || type == TYPE_INFO_SPCORNER_DICTIONARY ||
           type == TYPE_INFO_SPCORNER_CONFIRM || type == TYPE_GAMEROOM2_FINISH || type == TYPE_VACATION_P2_CAP_FINISH ||
           type == TYPE_APLAN_TOP_FINISH || type == TYPE_AS_RANKUP_TOWN_AUTO;
}

// Whether a confirm key in the window takes a row or button that leads on, as a list's does; not one that only reads
// it on and closes it, as a notice, the news or an announcement does, which a press at the talk's pace reads as it
// read the talk, nor one that tells a fight's end, which holds the keys by its own rule.
bool ChoosesAtAPress(int type) {
    return !IsInterruption(type) && !TellsTheFightsEnd(type) && type != TYPE_DIALOG && type != TYPE_NEWS &&
           type != TYPE_WAIT && type != TYPE_TM && !ClosesAtAPress(type);
}

// Whether a click in the window at the spot where the clicks that read a talk on went down only reads it on or
// closes it, spending nothing: such a window holds that spot for a reader's pace from the talk's close and no longer.
// Held for as long as the clicks kept the talk's beat, each stood as if hung before a player clicking on at one spot:
// a service's news of what it brought took none of clicks every 1.3 s, and the friends list at a game event's end, a
// score challenge's result, a gift handed over after a talk and the news took none of a minute of clicks every two
// seconds, while Return went on. They are the windows whose confirm key only reads them on (`ChoosesAtAPress`), but a
// question, whose Yes may pay or hire, and the lists that close a game event (what each took, the friends made, the
// scores) and a score challenge's result: these go on, or give the prize, at a press that spends nothing, and a click
// on a row that is not chosen only chooses it. Their keys are held so too, for a reader's pace from the talk.
bool ReadsOnAtAClick(int type) {
    const bool closesTheEvent = type == TYPE_GAMEROOM2_FINISH_BONUS || type == TYPE_GAMEROOM2_FINISH_FRIEND ||
                                type == TYPE_GAMEROOM2_FINISH_HIGHSCORECHALLENGE ||
                                type == TYPE_HIGHSCORE_CHALLENGE_RESULT;
    return closesTheEvent || (!ChoosesAtAPress(type) && type != TYPE_DIALOG);
}

// Whether `top` came up by itself among the presses that keep a talk's pace, away from a fight's end, whose windows
// hold the keys by their own rule.
bool CameUpAmongThePresses(const Ref<FormBase>& top, const TopFormSeen& last) {
    const Ref<SubForm> window = SubForm::From(top);
    const bool fromTheFight = last.afterFight || last.uncovered || last.fightsPressesAt != 0 || last.floorHeld;
    return top->CameByItself() && !fromTheFight && !(window && window->type_ == TYPE_TM);
}

// The merchant's lists buy at a press on what they show: a machine on sale or a pack of tickets at one click on its
// highlighted row, an item's quantity at one on the button. Each opens at a press on the window under it, and what
// lies under the spot of that press in the new window is often such a row: the machines' second row lies under their
// door, the quantity's button under the item list's last row. A player who finds the shop slow and clicks on at the
// door would highlight that row with the next click and buy it with the one after, in the moment that the list takes
// to be seen. So the window that such a press opened takes no click at its spot while the clicks keep coming there,
// each within TALK_PACE_MILLIS of the last, and no confirm key for TALK_PACE_MILLIS from that press, as a window that
// a talk leaves does; a click elsewhere, an arrow or a press after a rest is the player's own, and one click on a
// highlighted row still buys at once.
// The other windows that spend at a press are held so too. A service's question pays at "Go ahead", one Left and
// Enter from the "Not now" it starts on, and the list of items to use on a machine uses its highlighted row at Enter,
// so presses going on from the row that opened them would pay or use one unseen; the question that holds a game event
// has its "Yes" under the plan's Hold button, so a second click there would pay the hearts before the question is
// read. A contest's page enters at "Challenge", which it starts on, and entering takes the season's one contest for
// that game and clears its high score, so Enter pressed on quickly from the row of the contests' list that opened it
// would enter unseen. The question that
// hires an applicant, who is paid each month, starts on "No", but a click on its "Yes" going on from the applicants
// would hire the one shown before the question is read. `typeUnder` is the window that the new one opened over.
// The contests' list that the season's talk leaves opens a page at Enter and spends nothing, so it is held as any
// window that a talk leaves is, for the talk's pace: an Enter after it is the player's own, and the page it opens
// holds the keys that come on from it.
bool SpendsAtAPress(int type, int typeUnder) {
    switch (type) {
        case TYPE_SHOPPING_ITEMSELECT:
        case TYPE_SHOPPING_ITEMSELECT2:
        case TYPE_SHOPPING_GAME:
        case TYPE_TICKET_SHOP:
        case TYPE_APLAN_TOP_NEWVER_P2:
        case TYPE_TENANT_INFO_ITEMSELECT:
        case TYPE_HIGHSCORE_CHALLENGE_P2: return true;
        case TYPE_DIALOG: return typeUnder == TYPE_GAMEROOM2_TOP || typeUnder == TYPE_CLERK_INFO_RECRUIT;
        default: return false;
    }
}

// Of those, the windows that spend money or an item at a confirm key with no question asked: the merchant's lists and
// an item's quantity buy, the ticket shop sells a pack, and the list of items to use on a machine uses its highlighted
// row. Placement's OK, which builds and pays, is another (`HoldFloorConfirmKeys`).
bool SpendsWithNoQuestion(int type) {
    switch (type) {
        case TYPE_SHOPPING_ITEMSELECT:
        case TYPE_SHOPPING_ITEMSELECT2:
        case TYPE_SHOPPING_GAME:
        case TYPE_TICKET_SHOP:
        case TYPE_TENANT_INFO_ITEMSELECT: return true;
        default: return false;
    }
}

// Whether `window` has just been opened over the window that was on top, at a press seen within `pressedAt`'s pace.
bool OpenedByAPress(const SubForm& window, const TopFormSeen& last, std::int64_t pressedAt) {
    const bool openedOver = last.id == FORMID_SUB && last.windowType != TYPE_TALK && !HasClosed(last.form.Lock());
    return SpendsAtAPress(window.type_, last.windowType) && openedOver && WithinTalkPace(pressedAt);
}

// The list of items to use on a machine uses its highlighted row at Enter, and comes back on top as the item's show
// closes at a press: a player pressing on through the show at the pace of reading would use the next one unseen. So the
// list that such a show uncovers holds those presses as a window that a press opened over it does.
bool UncoveredByAnItemsShow(const SubForm& window, const TopFormSeen& last, std::int64_t pressedAt) {
    const bool showClosed =
        last.id == FORMID_SUB && last.windowType == TYPE_TENANT_ITEM_ANIME && HasClosed(last.form.Lock());
    return window.type_ == TYPE_TENANT_INFO_ITEMSELECT && showClosed && WithinTalkPace(pressedAt);
}

// The merchant's machines and the ticket shop come back with no row chosen as the announcement of a machine bought or
// the popup of a pack closes at a press, and take no confirm key until an arrow chooses one. A click on a row chooses
// it, and the next buys it: clicks that go on at the pace of reading where the show was closed would do both unseen,
// so the list holds them, as the one that an item's show uncovers does.
bool UncoveredByAPurchasesShow(const SubForm& window, const TopFormSeen& last) {
    const bool itsShow = (window.type_ == TYPE_SHOPPING_GAME && last.windowType == TYPE_GET_OBJ) ||
                         (window.type_ == TYPE_TICKET_SHOP && last.windowType == TYPE_GET_INSTALL_BONUS);
    return last.id == FORMID_SUB && itsShow && HasClosed(last.form.Lock()) && WithinTalkPace(last.windowPressedAt);
}

// Whether the window that was on top was the merchant's quantity window and has just closed on a deal, not at Back.
bool ClosedOnADeal(const TopFormSeen& last) {
    const Ref<SubForm> closed = SubForm::From(last.form.Lock());
    const bool dealt = closed && closed->type_ == TYPE_SHOPPING_ITEMSELECT2 && closed->result_ == DIALOG_YES;
    return last.id == FORMID_SUB && dealt && HasClosed(closed);
}

// Whether the window that was on top was a question or a notice, the save's among them, and has just closed at a click
// on one of its answers, not at Back nor at a key.
bool ClosedByItsAnswer(const TopFormSeen& last) {
    const Ref<SubForm> closed = SubForm::From(last.form.Lock());
    const bool notice = closed && (closed->type_ == TYPE_DIALOG || closed->type_ == TYPE_SAVE);
    const bool answered = notice && closed->result_ >= 0;
    const bool clickedOnIt = last.windowPressedAt >= last.windowOnTopSince && last.clickedAt > last.confirmedAt;
    return last.id == FORMID_SUB && answered && clickedOnIt && HasClosed(closed);
}

// When the click went down that answered the question or notice that has just closed, or the one that the window
// closing now stood under, such as the Score Challenge list that Yes to skipping it closes; 0 for none. It is kept for
// the next change on top alone, and no press may come between.
std::int64_t NoteTheAnswer(TopFormSeen& last, bool changed, bool pressed) {
    const bool answered = changed && ClosedByItsAnswer(last);
    const bool closedWithIt = changed && !answered && last.answeredAt != 0 && HasClosed(last.form.Lock());
    const std::int64_t answeredAt = answered ? last.windowPressedAt : closedWithIt ? last.answeredAt : 0;
    if (answered) {
        last.answeredAt = last.windowPressedAt;
    } else if (changed || pressed || Canvas::GetInstance().CheckPhysicalKey()) {
        last.answeredAt = 0;
    }
    return answeredAt;
}

// The merchant's item list comes back on top as his quantity window closes on a deal, and its rows lie under that
// window's button: the fifth under Buy. Clicks going on at the button's spot framed that row, opened its quantity at
// the next and bought it at the third, round and round, each at a beat of two or three seconds. No show comes between
// to give the hand a beat, so the list holds the spot where the deal was clicked at the slowest beat that a run is
// followed at, as a window left by a one-line talk does (`SpendingSpotsPace`).
bool UncoveredByADeal(const SubForm& window, const TopFormSeen& last) {
    return window.type_ == TYPE_SHOPPING_ITEMSELECT && ClosedOnADeal(last) && WithinTalkPace(last.windowPressedAt);
}

// The shows that tell of what a press in a list has just bought or used: a machine bought, a pack's tickets, an item
// used on a machine. Each is read on page by page, by clicks or keys, as a talk is.
bool ShowsAPurchase(int type) {
    return type == TYPE_GET_OBJ || type == TYPE_GET_INSTALL_BONUS || type == TYPE_TENANT_ITEM_ANIME;
}

// The windows that are read on page by page, by clicks or keys: the talks and the purchases' shows.
bool ReadsOn(int type) {
    return type == TYPE_TALK || ShowsAPurchase(type);
}

// A purchase's show is read on at a player's own pace, and a player who looks at each of its pages clicks on more
// slowly than the reader's pace that holds the spot where the show closed: clicks at one spot every two seconds through
// the announcement of a machine bought went on past that hold, chose the row that the spot lay over in the list under
// it, and bought it at the next. So the list holds the spot for as long as the clicks keep the beat at which they read
// the show on, as the clicks that go on from a talk are held at its beat (`HoldClicksAtTheTalksBeat`): a quarter more
// for a hand's unevenness, never less than a reader's pace and no longer than kLongestRunPaceMillis. Both go by one
// beat (`ReadingHold`), the slowest of the presses that read the talks or shows on, not the last: a hand that clicked
// on about every two seconds, 1.8 s once and 2.4 s the next, went past a hold set by the quicker one, marked the row
// under the spot and used a second item at the next click; through the ticket shop's popup, which one click closes,
// the clicks went on past it into the shop and bought a second pack.
int ReadingHold(const TopFormSeen& last);

// The month's report is read on page by page by clicks, as a talk is (`ReadTheReportOn`), and its Details button opens
// the machines' list over it. Upright, that button lies where a reader's hand rests, and clicks kept there every 1.8 s
// through the pages opened the list, chose the machine on its row under the spot, opened its page, pressed its Use an
// Item and used the item on the row there, none of it asked for: each window was opened by a press on the one before,
// which holds no spot. So the window that a click on the report opens, while its clicks keep a beat, holds the spot
// where they went down as a window that a clicked talk leaves does: for a reader's pace where it only reads on, and
// for as long as they keep coming there at their beat where it chooses, as the list does. A click elsewhere on it, or
// there after a rest, is the player's. The list is opened in the floor's own step, as the report takes the button's
// key there, so it is known by its kind: the report opens no other window at a click.
bool OpenedFromTheReportsClicks(const SubForm& window, const TopFormSeen& last) {
    return window.type_ == TYPE_INFO_GAMEMACHINE_NEW && last.id == FORMID_GAME && MonthEndReport::IsShown() &&
           ReadingHold(last) != 0 && WithinTalkPace(last.reportClickedAt);
}

// Whether a talk that was being read on, by presses or keys that came last at `readOnAt`, has just closed onto `top`.
bool TalkReadOnClosed(const Ref<FormBase>& top, const TopFormSeen& last, std::int64_t readOnAt) {
    const bool talkClosed =
        !(last.form == top) && last.id == FORMID_SUB && last.windowType == TYPE_TALK && HasClosed(last.form.Lock());
    return talkClosed && WithinTalkPace(readOnAt);
}

// An event pushes the windows of all its lines at once, each under the last, so the first talk on top hides the rest
// as it comes up: the keys pass over all of them for its half second, not only over the one in sight.
// The half second runs from the talk's first picture, however fast its typewriter is: a short line stands whole
// within it. The corners, though, are the talk's, blank, from that picture on: the floor's Save and Menu drawn lit
// over a talk for its half second, and dark after it, took a click that opened the menu over a talk already read.
// Only a click on them drawn lit before the talk's first picture is the floor's (`GamePad::GetSoftLabel`).
// So does a talk that comes up over the floor a moment after another has closed, as a guest's after the secretary's:
// the presses that read the last talk on are still coming, and passed to the new one they would read its first line
// on unseen.
void LeaveKeysToTheFloor(const Ref<FormBase>& top, const Ref<FormBase>& floor) {
    top->SetTakeInMillis(SubForm::TOUCH_GUARD_MILLIS);
    FormManagerBase* const forms = FormManagerBase::GetInstance();
    const int floorAt = forms && floor ? forms->GetFormIndex(floor) : -1;
    if (floorAt < 0) return;
    for (int i = floorAt + 1; i < forms->GetFormsNum(); ++i) {
        forms->GetForm(i)->SetTakeInMillis(SubForm::TOUCH_GUARD_MILLIS);
    }
}

// The top form came up by itself, and the player has not seen it yet: the keys are still the ones under it.
bool CameUpUnasked() {
    const FormManagerBase* forms = FormManagerBase::GetInstance();
    return forms && forms->PassesKeysOn();
}

// Whether a key of the keyboard or a controller went down since the last frame. The keys that the program presses for
// a click are the touch's, which renews the rest by itself.
bool IsKeyPressed() {
    const Keypad& keys = Canvas::GetInstance().CurrentKeypad();
    return keys.physicalInput_ && keys.keyPulse_ != 0;
}

// The right corner's key, while the corner shows its label (Back, in the windows that a fight's leave on top). The
// press is only looked at: it stays for the window to take.
bool IsBackCornerClicked() {
    Canvas& canvas = Canvas::GetInstance();
    return !canvas.GetSoftLabelR().IsNullOrEmpty() && (canvas.CurrentKeypad().keyPulse_ & Canvas::KEY_SOFT2) != 0;
}

// The top form takes no key until the player has stopped pressing for half a second; `since` is when that moment last
// started, and each key pressed within it starts it again. The keys are held so as the touches are: while a window that
// follows the fight takes no touch, it takes no key either. Enter, Space or z mashed through the fight's end would
// otherwise run each window on unseen, and go on into the window that the last of them uncovers, which waits in the
// same way for the keys alone; so does the window that a talk read on by those keys leaves on top.
// A frame sees a key only as it starts, and the key may have gone down at any time since the frame before,
// `pressedAfter`: whether it came within the moment is judged then. Judged as it is seen, Enter pressed every 0.46 s
// would pass for a rest whenever a frame started between two presses, and move the window on at such a press.
// Answers whether the keys are held.
bool HoldKeysUntilRested(const Ref<FormBase>& top, std::int64_t& since, std::int64_t pressedAfter) {
    const bool pressed = IsKeyPressed();
    const bool resting = !WithinGuard(since, SubForm::TOUCH_GUARD_MILLIS, pressed ? pressedAfter : 0);
    if (!resting && pressed) since = JSystem::CurrentTimeMillis();
    Canvas::GetInstance().SetInputGuard(top, !resting);
    return !resting;
}

// The windows that follow a fight, and the town or window that the last of them uncovers, wait for the presses to rest
// for as long as they keep coming, each within half a second of the last, however long that goes on: a player still
// clicking Attack as the fight ends would otherwise close the score, the result and the bonuses unseen, one after
// another, and go on sliding or picking on the floor they leave. Each press is judged by the earliest moment it may
// have gone down, so that a hand's run kept at 0.45 s is never taken for a rest on a slow frame, and a press at exactly
// half a second may pass for one of the run; a rest of a little more, then a press, moves the window on. A key or
// button held down is one press: it renews nothing, so it never locks the player in, and once the half second from its
// going down has passed, a held select hurries the score as ever. A talk that comes up over a window, mostly at a press
// on it, such as the merchant's word that the machines are sold out, would be shown whole at the next of quick presses
// there and closed at the one after, unread. It takes no press, touch or key, for its first half second, counted from
// the press that brought it up (`TalksFirstMoment`), and that moment lasts while the presses keep coming, as a window
// that follows a fight does, but no longer than a reader's pace from when it showed: by then it has been seen, and held
// for as long as quick presses came it would look dead to a player who reads quickly. Then it reads on as before. What
// it holds is the press that would close it unread. Once drawn, while its line still types, a press, click or key,
// shows the whole line, as the first press in a news window does, and starts the moment again: a click on the
// secretary's word that followed an OK did nothing for as long as the line typed, and looked lost.
// It starts it again however it came, after a rest too, and the hold lasts that moment past it: Enter half a second
// after Set All's OK showed the secretary's line, and another a fifth of a second later closed her talk unread.
void HoldTalkUntilRested(SubForm& talk, const Ref<FormBase>& top, TopFormSeen& last, std::int64_t pressedAfter) {
    if (talk.lineShownAtAPress_ > last.talkHeldSince && last.talkHeldUntil != 0) {
        last.talkHeldSince = talk.lineShownAtAPress_;
        last.talkHeldUntil =
            std::max(last.talkHeldUntil, talk.lineShownAtAPress_ + std::int64_t{SubForm::TOUCH_GUARD_MILLIS});
    }
    if (JSystem::CurrentTimeMillis() >= last.talkHeldUntil) {
        last.talkHeldSince = last.talkHeldUntil = 0;
        talk.touchInvalidTime_ = 0;
        talk.touchGuardRenewedByPresses_ = talk.touchGuardLetsTheLineShow_ = false;
        Canvas::GetInstance().SetInputGuard(top, false);
        return;
    }
    HoldKeysUntilRested(top, last.talkHeldSince, pressedAfter);
    if (talk.ShowsTheWholeLineAtAPress()) Canvas::GetInstance().SetInputGuard(top, false);
}

// Where the moment of a talk come up over a window starts: at the press on that window that brought it up, not at the
// talk's first picture, which comes a frame or more later. Held from the picture, a click on the secretary's word
// 0.55 s after Set All's OK was lost where her short line had typed out by then, and the talk waited for another; the
// second click of a double click still comes within the moment. A talk that came up by itself, or with no press just
// before it, waits from when it showed: a click on the window a moment before was not aimed at it.
std::int64_t TalksFirstMoment(const FormBase& talk, const TopFormSeen& last) {
    const std::int64_t pressedAt = last.windowPressWentDownAfter;
    return !talk.CameByItself() && WithinGuard(pressedAt) ? pressedAt : JSystem::CurrentTimeMillis();
}

// The confirm keys that go on past a talk at the pace of reading are held for TALK_PACE_MILLIS from `since`, the press
// that closed the talk or opened the window; any other key is taken, and ends the hold. `since` is 0 once it has
// ended. A confirm key that the hold refuses sounds the buzzer, so the player knows it was heard and turned away, and
// does not start the hold again: a player who opened a window at one Enter, read it, and pressed again a second later
// found each such Enter lost and the wait begun anew, and one pressed every second was never taken. By then the window
// has stood for as long as a page takes to read, and the next Enter is the player's own.
// Where that Enter spends (`spends`: placement's OK, a purchase or an item used, with no question asked), a steady
// reader's next press is not yet a choice: presses once a second through a talk went on into the build list, chose a
// machine, and built it on the tile that placement had only just shown, or used the first item on a machine, none of
// it seen. There a refused confirm key starts the hold again, so that it lasts while the presses keep coming, each
// within TALK_PACE_MILLIS of the last, at whatever pace, and each one buzzes; the first after a rest of that pace, or
// after an arrow, is taken. A player who looks at the window and then presses meets none of it.
void HoldConfirmKeysAtTalkPace(const Ref<FormBase>& top, std::int64_t& since, bool spends = false) {
    if (since != 0 && !WithinTalkPace(since)) since = 0;
    if (since != 0 && IsKeyPressed()) {
        if (!IsConfirmKeyDown()) {
            since = 0;
        } else {
            AppData::GetInstance().PlaySe(RESSOUND_SND_SE_BU);
            if (spends) since = JSystem::CurrentTimeMillis();
        }
    }
    Canvas::GetInstance().SetConfirmGuard(top, since != 0);
}

// Whether the confirm keys go on at a beat, each within `beat` of the last, seen at `lastAt`, which each that keeps it
// moves on and a longer rest or any other key sets to 0; seen now, a key may have gone down at any time after
// `pressedAfter`. The runs that follow a talk's beat, on the floor or in the window it leaves (`KeepsTheTalksPace`) and
// through the windows after it (`KeepsTheRunFromTheTalk`), are both kept so.
bool KeepsTheBeat(std::int64_t& lastAt, std::int64_t beat, std::int64_t pressedAfter) {
    if (lastAt == 0) return false;
    if (IsKeyPressed()) {
        const bool kept = IsConfirmKeyDown() && WithinGuard(lastAt, static_cast<int>(beat), pressedAfter);
        lastAt = kept ? JSystem::CurrentTimeMillis() : 0;
    } else if (!WithinGuard(lastAt, static_cast<int>(beat))) {
        lastAt = 0;
    }
    return lastAt != 0;
}

// The windows that buy or use an item at a confirm key hold the keys for a reader's pace from when they showed, and the
// window that a talk leaves follows the talk's beat (`HoldWindowConfirmKeys`) until the player leaves it. A talk read
// on at a steady beat slower than that pace, Enter every second and a half, went on through the merchant's doors, his
// list of items and an item's quantity, and bought one at each round, each window held just too briefly to meet the
// next press; the doors now turn those presses away, but a door opened by a click, which is no key, leaves the
// Enters going on at the beat into the list. What tells such presses from a player's look is their beat, as on the
// floor: the confirm keys that read a talk on, up to kLongestRunBeatMillis apart, go on through the windows that it
// leaves at that beat (a quarter more for a hand's unevenness, and never less than a reader's pace), and while they
// keep it, a window that spends at such a key with no question turns each away with the buzzer. A rest longer than the
// beat, or any other key, an arrow or Back, ends the run: what follows is the player's.
// The slowest beat so followed is that of a talk read at two and a half seconds a page, which a hand stretches to 2.7 s
// on a busy machine: Enter kept at that beat went on through the merchant's doors, his list and an item's quantity,
// each window held for its second and a half and no longer, and bought a bear at each round. The hand's slack stops at
// kLongestRunPaceMillis, short of a look of three seconds, so that one press after such a look is the player's own,
// whatever the talk's beat.
constexpr int kLongestRunBeatMillis = 2800;
constexpr int kLongestRunPaceMillis = 2900;

// How long after a confirm key of a run kept at `beat` the next one keeps it.
std::int64_t RunPace(std::int64_t beat) {
    return std::min<std::int64_t>(beat + beat / 4, kLongestRunPaceMillis);
}

// Starts a run of confirm keys kept at `beat` from the one seen at `at`, into `runAt` and `runPace`: none where the
// beat is unknown or slower than kLongestRunBeatMillis, and never at less than `leastPace`. The runs through the
// windows that a talk leaves (`StartTheRunFromTheTalk`), on the window on top (`StartFollowingTheTalksPace`) and on
// the floor (`FollowTheTalksPace`) all start so; they differ only in the beat they follow and their least pace. The
// floor follows the same beats as those windows: z pressed every 1.7 s through the first guests' lessons went on past
// the floor's second and a half after the close and opened the profile of the guest followed, unseen.
void StartTheRun(std::int64_t at, std::int64_t beat, std::int64_t& runAt, std::int64_t& runPace, int leastPace = 0) {
    runAt = runPace = 0;
    if (beat <= 0 || beat > kLongestRunBeatMillis) return;
    runPace = std::max<std::int64_t>(RunPace(beat), leastPace);
    runAt = at;
}

// The keys go on at the slowest beat at which the talk's pages were read on (`RecordTheReadOn`), not only at the last:
// Enter pressed 2.4 s and then 1.8 s apart through the merchant's greeting went on past a run set by the quicker gap,
// opened his list of items and bought the first. A talk of one line that comes up by itself after a rest counts its
// page from when it came up (`RecordTheReadOn`): counted from the press before, it gave no beat at all, so that Enter
// kept at the beat that read it on went past its close into the list it left. Through the windows the run never goes at
// less than a reader's pace, as each of them holds the keys for that long from when it showed.
// A talk of one page read on after standing alone, with no press before it within a run's beat, gives only how long it
// stood before the press that read it on, which is no beat of the presses yet: Return every 2.5 s that read the
// merchant's one-line offer on 1.8 s after it came up went on past the close into his buy window and bought the shoes,
// then into the picked machine's page, its item list and its top item, each turned away for less than the next press
// took. A talk of one page that the press before brought up gives no more: from that press to the one that read it on
// is how long it stood, and the same offer brought by a click on the speed-up button, then Return 1.5 s after it and
// every 2.5 s, bought the shoes so. So the window that such a talk leaves, where it spends at a confirm key with no
// question asked, follows the run at the slowest beat that a run is followed at, as a talk of several pages read at
// that beat leaves it: the first Enter after a look of three seconds is still the player's own.
// It does so however long the page stood: a page alone read on after a look gives no beat either, and the press
// that reads it on is aimed at the line, not at the window under it, which the player has not seen yet. The offer
// read on four or six seconds after it came up gave no run at all, so its window held the keys only for the reader's
// pace after the close, and Return kept every 2.5 s from there bought the shoes at the next press.
void StartTheRunFromTheTalk(TopFormSeen& last, int leftOnTop) {
    const bool unknownBeat = last.beatOfAPageAlone && SpendsWithNoQuestion(leftOnTop);
    const std::int64_t beat = unknownBeat ? kLongestRunBeatMillis : last.readOnBeat;
    StartTheRun(last.talkConfirmedAt, beat, last.windowRunAt, last.windowRunPace, SubForm::TALK_PACE_MILLIS);
}

bool KeepsTheRunFromTheTalk(TopFormSeen& last, std::int64_t pressedAfter) {
    return KeepsTheBeat(last.windowRunAt, last.windowRunPace, pressedAfter);
}

// A talk or window that comes up by itself, as an event's line over the floor, is read on by presses that nobody aimed
// at what comes after it. Return kept every 1.8 s past the line of a store grown popular went on through the event's
// stage onto the floor, and once the floor's hold past the talk was over, it took the view's cursor as the keys set:
// named the machine it rested on, opened its page, Use an Item, and used the lit item, none of it picked or seen. So
// the confirm keys that go on from a press on such a window are one run for as long as each comes within
// kLongestRunPaceMillis of the last, wherever it lands: the floor and the windows take them as their keys set, but a
// window that spends at a confirm key with no question turns each away with the buzzer, as one that a talk leaves does
// (`StartTheRunFromTheTalk`). A look of three seconds, a click or any other key ends the run; what follows is the
// player's own. Whether the press seen now keeps such a run.
bool KeepsTheUnaskedRun(const Ref<FormBase>& top, bool clicked, TopFormSeen& last, std::int64_t pressedAfter) {
    if (clicked) {
        last.unaskedRunAt = 0;
        return false;
    }
    const bool kept = KeepsTheBeat(last.unaskedRunAt, kLongestRunPaceMillis, pressedAfter);
    const Ref<SubForm> window = SubForm::From(top);
    const bool unasked =
        window && top->CameByItself() && IsInterruption(window->type_) && !ShowsAPurchase(window->type_);
    if (!kept && unasked && IsKeyPressed() && IsConfirmKeyDown()) last.unaskedRunAt = JSystem::CurrentTimeMillis();
    return kept;
}

// A click is no key, and the beat that the keys keep does not hold it: clicks at one spot every 2.7 s read the build
// list's first talk on, and the next highlighted the cell under that spot, the one after chose it and the next placed
// the machine there and paid, each past the spot's hold of a reader's pace; so did a click on the services' list,
// which opened the question of the service under it. So the clicks follow the beat at which the talk was read on as
// the keys do, whether clicks, keys or both read it, at the slowest of its pages' beats (`RecordTheReadOn`): while
// they keep it, each within that beat and a quarter, up to kLongestRunPaceMillis, placement and a window that spends at
// a press confirm nothing at a click, and say so with the buzzer. A click that only moves the highlight or the view, or
// opens a window that spends nothing, such as placement from the build list or one of the merchant's doors, is taken:
// what it opens is what the player will see, and a click elsewhere in the window that a talk leaves is aimed at what is
// there. A rest longer than the beat, as after a look of three seconds, or a key other than a confirm key ends the run.
void StartTheClickRunFromTheTalk(TopFormSeen& last) {
    last.clickRunAt = last.clickRunPace = 0;
    const int pace = ReadingHold(last);
    if (pace == 0) return;
    last.clickRunPace = pace;
    last.clickRunAt = last.talkReadOnAt;
}

// How long before the press seen now, a click or a confirm key, the one before it came, made anywhere; 0 for none. It
// is the shortest gap that the two presses can have kept, from when the one before was seen to the earliest moment at
// which this one may have gone down (`wentDownAfter`): on a loaded machine a press can wait tenths of a second for the
// look that sees it, and clicks every 1.45 s, so stretched, passed for a beat of nearly two seconds and held a click
// made after a rest of two.
std::int64_t PressGap(const TopFormSeen& last, std::int64_t wentDownAfter) {
    const std::int64_t before = std::max(last.confirmedAt, last.clickedAt);
    return before == 0 ? 0 : std::max<std::int64_t>(wentDownAfter - before, 0);
}

// Notes a press seen now that reads on the talk or the purchase's show on top, `gap` after the one before it
// (`PressGap`), and keeps the slowest beat of those presses; the press may have gone down at any time after
// `wentDownAfter`. A rest longer than a run's beat between two of them, as a look at a page, starts the count again:
// the press after it is the player's own, and so are those that follow at a quicker beat.
// The first page counts from the press before it, made wherever the player was, while it is the only page read on and
// that press came within a run's beat: a talk of one page that comes up by itself among clicks or Enters kept every
// 2.5 s is read on at that beat, however lately it came up before the press that read it on. Once a later page is read
// on, the first counts from when the talk came up, where that was later than the press before: that press may have
// been the one that brought the talk, which took frames to come up after it, and Enter every second through the build
// list's talk, with the first page counted so, held the player's own Enter after a look of two seconds. Where the press
// before came longer ago than a run's beat, or there was none, the first page counts from when the talk came up: a
// talk of one line that comes up by itself after a rest, as the season's does over its contests, gives only that gap
// to judge the hand by, and counted from a press made a minute before, it gave none, so that the clicks and Enters
// that read it on went on at their beat into the list that it leaves, chose its row and opened its page.
void RecordTheReadOn(TopFormSeen& last, std::int64_t gap, std::int64_t wentDownAfter) {
    last.talkReadOnAt = JSystem::CurrentTimeMillis();
    const bool pressedBefore = std::max(last.confirmedAt, last.clickedAt) != 0;
    const std::int64_t sinceItCameUp = std::max<std::int64_t>(wentDownAfter - last.readingSince, 0);
    const std::int64_t fromItsComingUp = pressedBefore ? std::min(gap, sinceItCameUp) : sinceItCameUp;
    const bool first = !last.firstPageReadOn;
    const bool alone = first && !(pressedBefore && gap <= kLongestRunBeatMillis);
    const std::int64_t asTheLast = alone ? sinceItCameUp : gap;
    last.beatOfAPageAlone = alone || (first && last.broughtByAPress);
    if (asTheLast > kLongestRunBeatMillis) {
        last.readOnBeat = last.earlierPagesBeat = 0;
    } else {
        last.readOnBeat = std::max(last.earlierPagesBeat, asTheLast);
        last.earlierPagesBeat = std::max(last.earlierPagesBeat, first ? fromItsComingUp : gap);
    }
    last.firstPageReadOn = true;
}

// A talk or show comes up over a window or the floor. A purchase's show starts its beat from the press that bought,
// when it came within a reader's pace, at the beat of that press and the one before: the ticket shop's popup closes at
// one click, and that click's beat alone let the next ones past. A talk starts afresh: the press that brings one, as
// on the merchant's door, is the player's own after a look. Whether a press brought it (`cameByItself` false) is kept
// for the run through the windows that it leaves (`StartTheRunFromTheTalk`).
void StartReadingOn(TopFormSeen& last, bool aPurchasesShow, bool cameByItself) {
    const bool broughtByAPress = WithinTalkPace(std::max(last.confirmedAt, last.clickedAt));
    const bool seeded = aPurchasesShow && broughtByAPress && last.pressGap <= kLongestRunBeatMillis;
    last.readOnBeat = last.earlierPagesBeat = seeded ? last.pressGap : 0;
    last.readingSince = JSystem::CurrentTimeMillis();
    last.firstPageReadOn = false;
    last.broughtByAPress = !cameByItself;
    last.askedFor =
        !cameByItself && last.id == FORMID_SUB && !ReadsOnAtAClick(last.windowType) && ChoosesAtAPress(last.windowType);
}

int ReadingHold(const TopFormSeen& last) {
    if (last.readOnBeat <= 0 || last.talkReadOnAt == 0) return 0;
    return static_cast<int>(std::max<std::int64_t>(RunPace(last.readOnBeat), SubForm::TALK_PACE_MILLIS));
}

// The spot where clicks read a talk or a show on is held for a reader's pace after each click there, or for as long
// as they keep the beat at which they read it, when that is slower.
int HeldSpotsPace(const TopFormSeen& last) {
    return std::max(ReadingHold(last), SubForm::TALK_PACE_MILLIS);
}

// A window that spends at a click with no question, left by a show or a talk of one page that one click read on,
// holds the spot where it was clicked at the slowest beat that a run is followed at, as such a window holds the keys
// (`StartTheRunFromTheTalk`). That click tells how long the page stood, not how the hand goes on: clicks at one spot
// every 2.5 s past a purchase's show closed 1.5 s or 3 s after the purchase went past a hold set by it, framed the
// row that had moved up under the spot in the list it uncovered, and bought it at the next; past the merchant's
// one-line offer of shoes, clicked away on his Buy, the next click there bought a pair for a ticket. A click after a
// look of three seconds is still the player's own.
int SpendingSpotsPace(const SubForm& window, const TopFormSeen& last) {
    const bool unknownBeat = last.beatOfAPageAlone && SpendsWithNoQuestion(window.type_);
    return unknownBeat ? kLongestRunPaceMillis : HeldSpotsPace(last);
}

// Whether the presses still keep that beat. A click kept in it is dated by the earliest moment at which it may have
// gone down (`clickedAfter`, the look before the last for a finger's tap, which is read as a frame paints), and a
// press is judged by the latest: on a slow frame, a click after a rest is the player's own. A tap that the next frame
// reads before the next look finds the run as this look leaves it, so it ends a frame early (`pressedAfter` is when
// the last look was).
bool KeepsTheClickRun(bool pressed, TopFormSeen& last, std::int64_t pressedAfter, std::int64_t clickedAfter) {
    if (last.clickRunAt == 0) return false;
    const bool keyPressed = IsKeyPressed();
    const std::int64_t now = JSystem::CurrentTimeMillis();
    const int pace = static_cast<int>(last.clickRunPace);
    if (keyPressed && !IsConfirmKeyDown()) {
        last.clickRunAt = 0;
    } else if (pressed || keyPressed) {
        last.clickRunAt = WithinGuard(last.clickRunAt, pace) ? (pressed ? clickedAfter : pressedAfter) : 0;
    } else if (!WithinGuard(last.clickRunAt, pace, now + (now - pressedAfter))) {
        last.clickRunAt = 0;
    }
    return last.clickRunAt != 0;
}

// Whether `top` confirms nothing at a click that keeps the talk's beat. The applicants are among them: their Hire,
// which their rule leaves chosen after a hire, asks at a click, and the clicks that read the new clerk's talk on would
// ask about the next applicant unseen.
bool HoldsClicksAtTheBeat(const Ref<FormBase>& top) {
    if (top->GetId() == FORMID_GAME) return GameForm::GetInstance().state_ == GameForm::STATE_BUILD;
    const Ref<SubForm> window = SubForm::From(top);
    if (!window) return false;
    if (window->type_ == TYPE_CLERK_INFO_RECRUIT) return true;
    const FormManager& forms = FormManager::GetInstance();
    const int at = forms.GetFormIndex(top);
    const Ref<SubForm> under = at > 0 ? SubForm::From(forms.GetForm(at - 1)) : Ref<SubForm>();
    return SpendsWithNoQuestion(window->type_) || SpendsAtAPress(window->type_, under ? under->type_ : -1);
}

// A talk of one line that a press on a window's button brought up, as the word that a machine's setting's OK or Rank
// Up's Apply brings, is read by the player who asked for it, and the click that closes it is theirs, aimed at the
// line: from the press that brought it to that click is how long it stood, not a beat that the hand keeps. One that
// a press reading on a page brought, as the talk that follows a gift, goes on with that reading. Held at it as a
// reader's beat, the spot in the window that the talk left took no click on the Use an Item lit there 1.3 s later, nor
// any that went on every two and a half seconds. So that window holds the spot only for the half second in which a talk
// takes no touch, against the second click of a double click there, renewed while such clicks come. The half second
// runs from the click that closed the talk, not from the window's return: the talk closes at the release, a frame or
// more later, and held from then the Apply lit there took no click until 0.7 s after the close. A window that
// spends or hires at a click holds it as ever (`SpendingSpotsPace`), and so do the clicks that go on from a talk of
// several pages.
bool LeftByATalkAskedFor(const Ref<FormBase>& top, const TopFormSeen& last) {
    return last.askedFor && last.beatOfAPageAlone && !HoldsClicksAtTheBeat(top);
}

// Called at each look, before `top` takes the presses that it sees.
// `talkClosed` tells whether the form on top at the last look was a talk, or a purchase's show, that has closed since.
void HoldClicksAtTheTalksBeat(const Ref<FormBase>& top, bool talkClosed, bool pressed, TopFormSeen& last,
                              std::int64_t pressedAfter, std::int64_t clickedAfter) {
    Canvas& canvas = Canvas::GetInstance();
    const Ref<SubForm> window = SubForm::From(top);
    const bool talkOnTop = window && window->type_ == TYPE_TALK;
    if (talkClosed && !talkOnTop) StartTheClickRunFromTheTalk(last);
    const bool held =
        KeepsTheClickRun(pressed, last, pressedAfter, clickedAfter) && !talkOnTop && HoldsClicksAtTheBeat(top);
    // A click turned away since the last look; its select key is clicked as the button comes up.
    if (canvas.TakeRefusedClickConfirm()) AppData::GetInstance().PlaySe(RESSOUND_SND_SE_BU);
    canvas.SetClickConfirmGuard(top, held);
}

// A player who attacks by pressing z or Enter about twice a second goes on so as the fight ends: each window that
// follows the fight waits for a rest of half a second, which such presses, a little further apart, give it, and the
// town that the last of them uncovers took the next press as the player's own. Its Enter opened the cup's card, whose
// Enter opened the ticket question, whose Enter opened the choice of fighters: the same cup entered again by presses
// meant for the fight, with none of those windows seen. So while the presses go on from the fight's end, each within a
// reader's pace of the last, every window that comes up among them, from the one that the fight's last window
// uncovers on, holds the confirm keys for a reader's pace from when it showed, as a window that a talk read on by them
// leaves does, and one that a click opened holds the clicks at that spot while they keep coming. Each such window is
// seen before a press moves it on. A rest of that pace, or any other key, an arrow or Back, ends it: what follows is
// the player's own.
void FollowThePressesFromTheFight(bool pressed, TopFormSeen& last, std::int64_t pressedAfter) {
    if (last.fightsPressesAt == 0) return;
    const bool keyPressed = IsKeyPressed();
    if (keyPressed && !IsConfirmKeyDown()) {
        last.fightsPressesAt = 0;
    } else if (pressed || keyPressed) {
        const bool kept = WithinGuard(last.fightsPressesAt, SubForm::TALK_PACE_MILLIS, pressedAfter);
        last.fightsPressesAt = kept ? JSystem::CurrentTimeMillis() : 0;
    } else if (!WithinTalkPace(last.fightsPressesAt)) {
        last.fightsPressesAt = 0;
    }
}

// The floor that the fight's last window uncovers takes no key and no click until the player has stopped pressing for
// half a second, as those windows do, however long the presses go on. Each press is judged by when it may have gone
// down, as there: z pressed every half second, seen just at the end of the half second after the one before, was taken
// on the floor at once, and picked and opened the machine under the cursor as the floor came up; the clicks that went
// on at Attack slid the view away.
void HoldFloorKeys(TopFormSeen& last, bool clicked, std::int64_t pressedAfter, std::int64_t clickedAfter) {
    const bool keyKept = IsKeyPressed() && WithinGuard(last.keysHeldSince, SubForm::TOUCH_GUARD_MILLIS, pressedAfter);
    const bool clickKept = clicked && WithinGuard(last.keysHeldSince, SubForm::TOUCH_GUARD_MILLIS, clickedAfter);
    if (keyKept || clickKept) {
        last.keysHeldSince = JSystem::CurrentTimeMillis();
        Canvas::GetInstance().SetInputGuard(SubForm::TOUCH_GUARD_MILLIS);
    } else if (!WithinGuard(last.keysHeldSince)) {
        last.floorHeld = false;
    }
}

// A talk read on by one press, as one of a single page that comes up by itself, gives no pace to follow, and z pressed
// on every 0.9 s past such a talk was turned away once by the hold after the close and taken at the next: it chose the
// contests' first game, and the press after that entered it, unseen. The presses go on into that hold at their own
// pace, so the first confirm key that the hold turns away, where the talk gave none, gives the run the pace from the
// press that closed the talk. A run that had a pace and ended, at a press after a look, is not started again so.
void FollowThePaceIntoTheHold(TopFormSeen& last) {
    if (last.floorRunPace != 0 || !IsKeyPressed() || !IsConfirmKeyDown()) return;
    const std::int64_t now = JSystem::CurrentTimeMillis();
    StartTheRun(now, now - last.talkConfirmedAt, last.floorRunAt, last.floorRunPace);
}

// Whether the confirm keys that read a talk on go on at the pace at which they read it, each within that pace of the
// last, a quarter more for a hand's unevenness. A key pressed after a longer rest, or any other key, ends the run.
bool KeepsTheTalksPace(TopFormSeen& last, std::int64_t pressedAfter) {
    return KeepsTheBeat(last.floorRunAt, last.floorRunPace, pressedAfter);
}

// The floor that a talk read on by the confirm keys uncovers, such as the placement whose OK builds and pays at one
// Enter, holds the confirm keys as a window that such a talk leaves does, for as long as it stays on top.
// Beyond placement that hold is not started again by the keys that it turns away, for a player who looked and pressed
// a second later would lose that press and the next. But z pressed on at a steady pace through the talk goes on past
// it, and once the hold was over, the next press opened the window of the guest followed, unseen. What tells such
// presses from a player's look is their pace: the floor also turns away, with the buzzer, the confirm keys that keep
// the pace at which the talk was read (`KeepsTheTalksPace`), however long they go on. A player who stops to look stops
// for longer than that, and meets nothing of it. Placement does so too, past its own hold: Enter kept every 1.7 s
// through a talk over it went on past that hold's second and a half, and built and paid on the cursor's tile.
void HoldFloorConfirmKeys(const Ref<FormBase>& top, TopFormSeen& last, std::int64_t pressedAfter) {
    const Ref<FormBase> floor = last.floorPaced.Lock();
    if (!floor) return;
    // The month's report, drawn over the floor, takes the floor's keys: held, its pages would not be read on, and a
    // report that comes up among the presses is read on by them as a window that comes up so is. Its close starts the
    // hold again, from the presses that read it (`FollowTheRunPastTheReport`).
    const bool reportUp = floor == top && MonthEndReport::IsShown();
    if (floor == top && !reportUp) {
        const bool placing = GameForm::GetInstance().state_ == GameForm::STATE_BUILD;
        const bool keepsThePace = KeepsTheTalksPace(last, pressedAfter);
        HoldConfirmKeysAtTalkPace(top, last.floorPacedSince, placing);
        if (!placing && last.floorPacedSince != 0) FollowThePaceIntoTheHold(last);
        if (keepsThePace) {
            // Within the hold after the close, the hold has buzzed already.
            if (last.floorPacedSince == 0 && IsConfirmKeyDown()) AppData::GetInstance().PlaySe(RESSOUND_SND_SE_BU);
            Canvas::GetInstance().SetConfirmGuard(top, true);
        }
        if (last.floorPacedSince != 0 || keepsThePace) return;
    } else if (floor != top && CameUpAmongThePresses(top, last) && KeepsTheTalksPace(last, pressedAfter)) {
        // A window that the game brings up by itself among those presses, such as the news and its notice, or a talk,
        // is read on by them and closes: the presses that go on at the pace past it are still the talk's, not the
        // floor's. A window that the player opened, or a press after a look, ends the run.
        return;
    }
    Canvas::GetInstance().SetConfirmGuard(floor, false);
    last.floorPaced = {};
    last.floorPacedSince = last.floorRunAt = last.floorRunPace = 0;
}

// The window that a talk read on by the confirm keys leaves on top holds them for a reader's pace from the talk's close
// (`HoldConfirmKeysAtTalkPace`), and presses kept up at the talk's pace went on past that into its chosen row: the
// build list started placement, a machine's window opened the item list, the town map a store's page. So it turns away,
// with the buzzer, the confirm keys that keep that pace, as the floor does (`HoldFloorConfirmKeys`), and over a window
// that comes up by itself among them. The first press after a look longer than the pace, or any other key, is taken,
// and a press turned away by the hold after the close does not start it again.
void HoldWindowConfirmKeys(const Ref<FormBase>& top, TopFormSeen& last, std::int64_t pressedAfter) {
    const Ref<FormBase> paced = last.windowPaced.Lock();
    if (!paced) return;
    const Ref<SubForm> window = SubForm::From(paced);
    const bool heldAfterTheClose = window && window->keyInvalidTime_ != 0;
    if (paced == top) {
        // Within the hold after the close, which turns the keys away and has buzzed already, a press gives a run
        // that has no pace yet its own.
        if (heldAfterTheClose && last.floorRunPace == 0) {
            FollowThePaceIntoTheHold(last);
            return;
        }
        if (KeepsTheTalksPace(last, pressedAfter)) {
            if (!heldAfterTheClose && IsConfirmKeyDown()) AppData::GetInstance().PlaySe(RESSOUND_SND_SE_BU);
            Canvas::GetInstance().SetConfirmGuard(top, true);
            return;
        }
    } else if (!HasClosed(paced) && CameUpAmongThePresses(top, last) && KeepsTheTalksPace(last, pressedAfter)) {
        return;
    }
    if (!heldAfterTheClose) Canvas::GetInstance().SetConfirmGuard(paced, false);
    last.windowPaced = {};
    last.floorRunAt = last.floorRunPace = 0;
}

// The floor holds the confirm keys as a window that spends does: in placement its OK builds and pays.
void StartHoldingFloorConfirmKeys(const Ref<FormBase>& floor, TopFormSeen& last) {
    last.floorPaced = floor;
    last.windowPaced = {};
    last.floorPacedSince = JSystem::CurrentTimeMillis();
    last.floorRunAt = last.floorRunPace = 0;
}

// The pace of the confirm keys that read the talk on, from the last of them and the press before it, which the
// floor or window that it uncovers follows (`KeepsTheTalksPace`); none where they came further apart than
// kLongestRunBeatMillis. The press before may have been made anywhere: a talk of one page that comes up among presses
// kept up on the floor, or through the talk before it, is read on by one of them, and the one before it gives the run's
// pace. It is counted as every beat of the presses is (`PressGap`), to the earliest moment at which the last may have
// gone down: counted to when it was seen, Return kept every 2.85 s through the merchant's parts and the talk they
// come up with measured a frame more than a run's beat, gave the floor no run at all, and went on to open the
// machine under the view's cursor and its item list.
// The floor keeps that last pace, not the slowest between the pages as the windows do: z that waited on the talk's
// first page and read the rest on every 0.9 s, then came after a look of 1.3 s past its close, is the player's own
// once the moment after the close is over, and that first page would have held it.
// A talk of one page read on alone, with no key before it within a run's beat, as after a look at a line that came up
// by itself, gives no pace, and the key was aimed at the line, not at the floor under it: Return every two seconds
// past such a talk went on past the floor's second and a half after the close, brought back the view's cursor on the
// machine it rested on and named it, the first step to its page and the item used there. So that floor follows the
// run at the slowest beat that a run is followed at, as the window that such a talk leaves does
// (`StartFollowingTheTalksPace`): the first Enter after a look of three seconds is the player's. A talk of several
// pages read slowly keeps the pace of the keys that go on into the hold after it (`FollowThePaceIntoTheHold`).
std::int64_t BeatOrTheSlowest(std::int64_t gap) {
    return gap > 0 && gap <= kLongestRunBeatMillis ? gap : kLongestRunBeatMillis;
}

void FollowTheTalksPace(TopFormSeen& last) {
    const std::int64_t pace = last.talkConfirmedGap;
    StartTheRun(last.talkConfirmedAt, last.beatOfAPageAlone ? BeatOrTheSlowest(pace) : pace, last.floorRunAt,
                last.floorRunPace);
}

// A talk read on by the confirm keys can leave a window that one of them closes, as the present that two guests who
// have become friends hand over after their talk: Return kept every 2.5 s through them went on past it onto the floor,
// opened the window of the machine picked there, its item list, and used the item on its first row, unseen. So the
// floor that such a window uncovers, while the keys still keep the run through the windows from the talk
// (`KeepsTheRunFromTheTalk`), holds them as it holds those that read a talk on that closes onto it: for a reader's
// pace from the close, and at the pace of the key that closed the window and the one before, with no least
// (`FollowTheTalksPace`).
// A page that came up by itself and was read on after a look gives no beat either, and the floor that it uncovers
// follows at the slowest one (`BeatOrTheSlowest`): Return every two seconds past the lucky cat that a guest's tenth
// friend hands over, the first after a look at it, opened the page of the machine that the view rested on, its item
// list and used the first item, none of it seen.
void FollowTheRunOntoTheFloor(const Ref<FormBase>& floor, TopFormSeen& last, bool pastAPage = false) {
    StartHoldingFloorConfirmKeys(floor, last);
    const std::int64_t beat = pastAPage ? BeatOrTheSlowest(last.pressGap) : last.pressGap;
    StartTheRun(last.confirmedAt, beat, last.floorRunAt, last.floorRunPace);
}

void StartHoldingFloorClicks(const Ref<FormBase>& floor, Point spot, TopFormSeen& last,
                             int pace = SubForm::TALK_PACE_MILLIS) {
    last.floorClicked = floor;
    last.floorClickedSince = JSystem::CurrentTimeMillis();
    last.floorClickedSpot = spot;
    last.floorClickedPace = pace;
    last.floorCellSince = 0;
}

// The month's report is read on page by page as a talk is, by the confirm keys, and its last page closes onto the
// floor: Return kept every second or two and a half through its pages went on past the half second after it, where
// the floor takes no Enter, brought back the cursor where it rested, naming the guest or machine under it, and opened
// that at the next press, unseen. So the floor that the report leaves, read on by a confirm key within a reader's
// pace, holds the confirm keys as past a talk: for a reader's pace from the close, and at the beat of the key that
// closed it and the one before (`FollowTheRunOntoTheFloor`). A press after a look longer than that is the player's.
// Clicks read its pages on where a reader's hand rests, over the floor, and went on there past its close: the next
// picked the machine or clerk under them and the one after opened it. So the floor holds the spot where the last of
// them went down as it holds the one that clicks read a talk on at (`HoldFloorClicks`), at the beat of its pages. A
// report that comes up takes no such hold over: the clicks on it are its own, and it turns away those aimed at the
// floor as it came up by its own rule.
void FollowTheRunPastTheReport(const Ref<FormBase>& floor, TopFormSeen& last) {
    const bool shown = MonthEndReport::IsShown();
    const bool wasShown = std::exchange(last.reportShown, shown);
    const bool closed = wasShown && !shown;
    if (shown && !wasShown) last.floorClicked = {};
    if (closed && last.confirmedAt > last.clickedAt && WithinTalkPace(last.confirmedAt)) {
        FollowTheRunOntoTheFloor(floor, last);
    }
    if (closed && last.clickedAt > last.confirmedAt && WithinTalkPace(last.reportClickedAt)) {
        StartHoldingFloorClicks(floor, last.reportClickedSpot, last, HeldSpotsPace(last));
    }
}

// The window that a talk read on by the confirm keys leaves follows the talk's pace (`HoldWindowConfirmKeys`); the
// floor under it no longer does.
void StartFollowingTheTalksPace(const Ref<FormBase>& window, TopFormSeen& last) {
    if (const Ref<FormBase> floor = last.floorPaced.Lock()) Canvas::GetInstance().SetConfirmGuard(floor, false);
    last.floorPaced = {};
    last.floorPacedSince = last.floorRunAt = last.floorRunPace = 0;
    last.windowPaced = window;
    // As the run through the windows does (`StartTheRunFromTheTalk`), at the slowest beat of the talk's pages. A page
    // read on alone gives no beat, and the press that read it was aimed at its line, not at the window under it: the
    // season's talk of one line, read on by Return after a look, left the contests' list, whose next Return, 1.8 s on,
    // opened the lit contest's page, and the one after entered it. So that window follows the run at the slowest beat
    // that a run is followed at, as one that spends does: the first Enter after a look of three seconds is the
    // player's.
    const std::int64_t beat = last.beatOfAPageAlone ? kLongestRunBeatMillis : last.readOnBeat;
    StartTheRun(last.talkConfirmedAt, beat, last.floorRunAt, last.floorRunPace);
}

// The floor under the month's report takes its clicks (`GameForm::AdmitReportTap`), and they read its pages on as
// they read a talk's: the beat of the pages counts so (`RecordTheReadOn`), from when the report came up, and the window
// that its Details opens follows it (`OpenedFromTheReportsClicks`). Called at each look of the floor, once
// the holds that follow a talk just closed onto it have taken the talk's beat.
void ReadTheReportOn(bool pressedOn, bool clicked, std::int64_t gap, std::int64_t wentDownAfter, TopFormSeen& last) {
    if (!MonthEndReport::IsShown()) {
        last.reportBeingRead = false;
        return;
    }
    if (!std::exchange(last.reportBeingRead, true)) {
        StartReadingOn(last, false, true);
        last.reportClickedAt = 0;
    }
    if (pressedOn) {
        last.reportsFirstPress = !last.firstPageReadOn;
        RecordTheReadOn(last, gap, wentDownAfter);
    }
    if (clicked) {
        const GameView& view = GameView::GetInstance();
        last.reportClickedAt = JSystem::CurrentTimeMillis();
        last.reportClickedSpot = {static_cast<int>(view.Last().x), static_cast<int>(view.Last().y)};
    }
}

// The build list's chosen cell takes one click, and its other cells two, so a player clicks a cell twice, at the
// marker's pace and at times slower than the system counts a double click, with the hand moved a little: a second
// click some pixels off the first, past a resting hand's slack, laid the first corner of a floor on the tile under it,
// or built on it and paid. That click was aimed at the cell, so the placement that the cell opened holds the cell's
// ground for the click that comes on there within a second of the first, unless a click elsewhere, as on Rotate, came
// before it; past that second (`GameForm::SECOND_CLICK_MILLIS`, as a slow second click on the floor) a click there is
// the player's own, as one anywhere else is at once.
void NoteTheBuildListsPress(TopFormSeen& last) {
    const GameView& view = GameView::GetInstance();
    const Point at = {static_cast<int>(view.Last().x), static_cast<int>(view.Last().y)};
    last.buildListPressedAt = JSystem::CurrentTimeMillis();
    last.buildListPressedSpot = at;
    last.buildListCellReach = {};
    for (int i = 0; i < view.GetComponentLength(); ++i) {
        const Ref<TouchComponent> cell = view.GetComponent(i);
        if (cell->id != ID_SLIST_2LINE || !view.CheckTouchComponent(*cell, at.X, at.Y)) continue;
        const float unit = view.GetScaleRatio() / 100;
        const auto middle = [unit](int origin, int start, int size) {
            return origin + ToInt(static_cast<float>(2 * start + size) * unit / 2);
        };
        last.buildListCellSpot = {middle(view.GetX(), cell->x, cell->width),
                                  middle(view.GetY(), cell->y, cell->height)};
        last.buildListCellReach = {cell->width / 2 + GameForm::TAP_SLACK, cell->height / 2 + GameForm::TAP_SLACK};
        return;
    }
}

void StartHoldingTheCellsGround(TopFormSeen& last) {
    if (last.buildListCellReach == Point()) return;
    last.floorCellSpot = last.buildListCellSpot;
    last.floorCellReach = last.buildListCellReach;
    last.floorCellSince = last.buildListPressedAt;
}

// Whether the placement still holds the cell's ground.
bool HoldsTheCellsGround(bool holding, bool pressed, TopFormSeen& last, std::int64_t pressedAfter) {
    if (!holding || last.floorCellSince == 0) return false;
    const bool lookedElsewhere = pressed && !GameView::GetInstance().WasLatestPressHeld();
    if (lookedElsewhere || !WithinGuard(last.floorCellSince, GameForm::SECOND_CLICK_MILLIS, pressedAfter)) {
        last.floorCellSince = 0;
    }
    return last.floorCellSince != 0;
}

// The earliest that a press which arrives before the next look went down. A finger is read as the frame paints, and may
// have gone down since the look before this one (`pressedAfter`); the mouse is read as the next frame takes in its
// input, and went down after this frame took in its own. Held to the finger's bound, the mouse's click half a second
// after the one that closed a talk met the spot held a frame longer than the window holds it.
std::int64_t NextPressWentDownAfter(std::int64_t pressedAfter) {
    if (!IsMouseOn()) return pressedAfter;
    const std::int64_t takenIn = GameView::GetInstance().GetInputTakenAt();
    return takenIn != 0 && takenIn <= JSystem::CurrentTimeMillis() ? takenIn : pressedAfter;
}

// The floor that a talk read on by clicks uncovers picks the guest or machine under the pointer at a click, opens it
// at the next, and in placement builds on the tile there and pays: it takes no click at the spot that read the talk
// on while the clicks keep coming, each within TALK_PACE_MILLIS of the last, or of the slower beat at which they read
// the talk on (`HeldSpotsPace`), as a window that such a talk leaves does.
// The spot is as wide as a tap's slack, as a resting hand's click is; a click elsewhere is aimed at what the player
// sees, and is taken at once.
// So does the building that a click on the build list starts: the list's chosen cell takes one click, and a player
// who clicks it twice, as the list's other cells ask, would build on the tile under the pointer with the second click
// and pay, for a click on the cursor's tile confirms as OK does. A click there after a rest confirms, as the touch
// rules set.
// The soft keys in the corners, such as Menu, stand on a surface of their own, which sees every press as the view does.
// Menu and the side menu's buttons are held with the rest of the spot: a talk takes a click anywhere, so a player who
// read it on with the pointer resting on one of them finds that the next click there, while the clicks keep that pace,
// opens nothing. Let through, the clicks that go on would open the menu and the next one, on its Back in the same
// corner or on its tabs where the side menu stood, would close it or move it on before it was seen. The first click
// after a rest of TALK_PACE_MILLIS opens it.
// The window that a clicked talk leaves takes no click at the talk's spot while the clicks go on there
// (`SubForm::Draw`), but the soft keys stand on a surface of their own, over the view's corners or below it, which that
// does not reach: the talk takes a click anywhere, in the corner too where the window shows Back, and the clicks that
// go on there would take the player out of the window unseen. While the window holds the spot, every surface holds
// presses there.
std::optional<Point> WindowsHeldSpot(const Ref<FormBase>& top, std::int64_t pressedAfter) {
    const Ref<SubForm> window = SubForm::From(top);
    if (!window || !window->talkClickSpot_) return std::nullopt;
    const std::int64_t since = window->touchInvalidTime_;
    const int pace = window->talkClickPace_;
    const bool going = WithinGuard(since, pace) || WithinGuard(since, pace, NextPressWentDownAfter(pressedAfter));
    return going ? window->talkClickSpot_ : std::nullopt;
}

// A click belongs to the moment it went down, which is known only to lie after a look (`clickedAfter` for one seen
// now, which a finger's touch read after the last look may be, `pressedAfter` for one that the next frame takes in): on
// a loaded machine a frame can run for tenths of a second between the two, and clicks 1.45 s apart would pass for the
// player's own whenever a long one came after a click.
void HoldFloorClicks(const Ref<FormBase>& top, bool pressed, TopFormSeen& last, std::int64_t pressedAfter,
                     std::int64_t clickedAfter) {
    const Ref<FormBase> floor = last.floorClicked.Lock();
    const bool holding = floor && floor == top;
    const auto withinPace = [&](std::int64_t when) {
        return WithinGuard(last.floorClickedSince, last.floorClickedPace) ||
               WithinGuard(last.floorClickedSince, last.floorClickedPace, when);
    };
    if (holding && pressed && withinPace(clickedAfter)) last.floorClickedSince = JSystem::CurrentTimeMillis();
    const bool held = holding && withinPace(pressedAfter);
    const bool onTheCell = HoldsTheCellsGround(holding, pressed, last, pressedAfter);
    const std::optional<Point> spot = held ? std::optional(last.floorClickedSpot) : WindowsHeldSpot(top, pressedAfter);
    // The floor that the fight's windows uncover is held everywhere while the clicks go on from the fight.
    constexpr int kEverywhere = 1 << 20;
    const bool heldFromTheFight = last.floorHeld && top->GetId() != FORMID_SUB;
    for (const Ref<SurfaceBase>& surface : SurfaceManager::GetInstance().GetSurfaceList()) {
        if (heldFromTheFight) {
            surface->HoldPressesAt({0, 0}, kEverywhere);
        } else if (onTheCell && surface->IsGameSurface()) {
            surface->HoldPressesAt(last.floorCellSpot, last.floorCellReach.X, last.floorCellReach.Y);
        } else if (spot) {
            surface->HoldPressesAt(*spot, GameForm::TAP_SLACK);
        } else {
            surface->LetGoHeldPresses();
        }
    }
    if (held) return;
    last.floorClicked = {};
    last.floorClickedSince = last.floorCellSince = 0;
}

}  // namespace

void PaceTopWindow(const Ref<FormBase>& top, TopFormSeen& last) {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    // The keys and the mouse's clicks that this look sees went down after the last one. A finger's touches are read as
    // a frame paints, after its look, so those that this look sees went down after the look before that.
    const std::int64_t pressedAfter = last.lookedAt != 0 && last.lookedAt <= now ? last.lookedAt : now;
    const std::int64_t clickedAfter =
        last.lookedAtBefore != 0 && last.lookedAtBefore <= pressedAfter ? last.lookedAtBefore : pressedAfter;
    last.lookedAtBefore = pressedAfter;
    last.lookedAt = now;
    const bool pressed = GameView::GetInstance().HasPressedSince(last.pressesSeen);
    const bool changed = !(last.form == top);
    const bool talkClosed =
        changed && last.id == FORMID_SUB && last.windowType == TYPE_TALK && HasClosed(last.form.Lock());
    const bool showClosed =
        changed && last.id == FORMID_SUB && ShowsAPurchase(last.windowType) && HasClosed(last.form.Lock());
    // A click is seen at each look while the button is down; it is one press, counted where it went down.
    const bool clicked = pressed && !last.pressedAtTheLastLook;
    last.pressedAtTheLastLook = pressed;
    // A click or a confirm key seen now, and how long after the press before it.
    const bool pressedOn = clicked || IsConfirmKeyDown();
    const std::int64_t wentDownAfter = clicked ? clickedAfter : pressedAfter;
    const std::int64_t gap = pressedOn ? PressGap(last, wentDownAfter) : 0;
    // What the show or a window that followed its fight uncovers as it closes is held too: the same presses would reach
    // it next. The show itself is not, as a cup's next fight is played on it.
    const bool endedTheFight =
        last.afterFight || last.uncovered || (last.id == FORMID_SUB && last.windowType == TYPE_TM);
    const bool uncovered = changed && endedTheFight && HasClosed(last.form.Lock());
    const std::int64_t answeredAt = NoteTheAnswer(last, changed, pressed);
    FollowThePressesFromTheFight(pressed, last, pressedAfter);
    const bool keepsTheUnaskedRun = KeepsTheUnaskedRun(top, clicked, last, pressedAfter);
    if (const Ref<SubForm> window = SubForm::From(top)) {
        if (changed) {
            last.afterFight = FollowsTheFight(*window, last);
            last.uncovered = uncovered && window->type_ != TYPE_TM;
            if (last.uncovered) last.keysHeldSince = last.fightsPressesAt = JSystem::CurrentTimeMillis();
            const bool pacedFromTheFight =
                last.fightsPressesAt != 0 && window->type_ != TYPE_TALK && window->type_ != TYPE_TM;
            const bool openedOver = last.id == FORMID_SUB && !HasClosed(last.form.Lock());
            // What the fight's windows uncover takes no touch while the clicks keep coming, as it takes no key: the
            // win's announcement, the tickets, the paper and the rival's talk would each go by at a click or two.
            const bool heldWhole = last.afterFight || last.uncovered;
            const bool afterTheTalk = !heldWhole && FollowsAClickedTalk(*window, last);
            const bool fromTheReport = !heldWhole && !afterTheTalk && OpenedFromTheReportsClicks(*window, last);
            const bool clickedOn = afterTheTalk || fromTheReport;
            if (heldWhole || clickedOn) window->HoldTouchWhilePressed(JSystem::CurrentTimeMillis());
            if (clickedOn) {
                window->talkClickSpot_ = afterTheTalk ? last.talkPressedSpot : last.reportClickedSpot;
                window->talkClickPace_ = afterTheTalk ? SpendingSpotsPace(*window, last) : HeldSpotsPace(last);
            }
            // The first click on the report may land on Details as its page comes up, aimed at the page, and gives
            // the report no beat of its own: the clicks that went on there every 1.8 s passed a reader's pace and
            // used an item. The list holds that spot at the slowest beat that a run is followed at, as a window left
            // by a one-line talk holds the keys.
            if (fromTheReport && last.reportsFirstPress) window->talkClickPace_ = kLongestRunPaceMillis;
            // A window that only reads on or closes at a click (`ReadsOnAtAClick`) holds the talk's spot for a
            // reader's pace from the close, and no longer: its press spends nothing.
            if (clickedOn && ReadsOnAtAClick(window->type_)) {
                window->touchGuardRenewedByPresses_ = false;
                window->talkClickPace_ = SubForm::TALK_PACE_MILLIS;
            }
            if (afterTheTalk && LeftByATalkAskedFor(top, last)) {
                window->talkClickPace_ = SubForm::TOUCH_GUARD_MILLIS;
                window->HoldTouchFromAPressMade(last.talkPressWentDownAfter);
            }
            const bool dealt = UncoveredByADeal(*window, last);
            const bool reopened = dealt || UncoveredByAnItemsShow(*window, last, last.windowPressedAt) ||
                                  UncoveredByAPurchasesShow(*window, last);
            const bool clickedFromTheFight = pacedFromTheFight && openedOver && WithinTalkPace(last.windowPressedAt);
            if (!heldWhole && !clickedOn &&
                (reopened || clickedFromTheFight || OpenedByAPress(*window, last, last.windowPressedAt))) {
                window->HoldTouchWhilePressed(JSystem::CurrentTimeMillis());
                window->talkClickSpot_ = last.windowPressedSpot;
                window->talkClickPace_ = dealt      ? kLongestRunPaceMillis
                                         : reopened ? SpendingSpotsPace(*window, last)
                                                    : SubForm::TALK_PACE_MILLIS;
            }
            // Enter that comes just after the click that opened such a window is held as well: it would spend as soon.
            const std::int64_t openedAt = std::max(last.windowConfirmedAt, last.windowPressedAt);
            const bool confirmedOn = FollowsAConfirmedTalk(*window, last);
            if (confirmedOn) StartTheRunFromTheTalk(last, window->type_);
            if (pacedFromTheFight || confirmedOn || OpenedByAPress(*window, last, openedAt) ||
                UncoveredByAnItemsShow(*window, last, openedAt)) {
                window->HoldConfirmKeys(JSystem::CurrentTimeMillis());
            }
            // A window that only reads on at a press (`ReadsOnAtAClick`) holds the keys for a reader's pace from the
            // close, as it holds the clicks, and no longer: held at the talk's beat, the friendship list at a game
            // event's end took none of seventeen Returns every 1.2 s, and stood as if hung.
            const bool readsOn = ReadsOnAtAClick(window->type_);
            if (confirmedOn && !heldWhole && !pacedFromTheFight && ChoosesAtAPress(window->type_) && !readsOn) {
                StartFollowingTheTalksPace(top, last);
            }
            last.tipShownAt = window->type_ == TYPE_TALK && IsOverTheShow(last) ? JSystem::CurrentTimeMillis() : 0;
            last.talkHeldSince = window->type_ == TYPE_TALK && IsOverAWindow(last) ? TalksFirstMoment(*top, last) : 0;
            last.talkHeldUntil = last.talkHeldSince != 0 ? JSystem::CurrentTimeMillis() + SubForm::TALK_PACE_MILLIS : 0;
        }
        // The window that a clicked talk leaves holds clicks alone; the one that a talk read on by the confirm keys
        // leaves holds the keys.
        if (last.afterFight) {
            HoldKeysUntilRested(top, window->touchInvalidTime_, pressedAfter);
        } else if (last.uncovered) {
            // The town that the fight's windows uncover waits for the keys to rest, and then holds the confirm keys
            // for what is left of a reader's pace. Its Back in the corner is the player's own at once: no fight is
            // played there, and a click on it half a second after the result's OK was lost without a sound, and the
            // town stood.
            if (IsBackCornerClicked()) last.keysHeldSince = 0;
            const bool held = HoldKeysUntilRested(top, last.keysHeldSince, pressedAfter);
            if (!held && window->keyInvalidTime_ != 0) {
                HoldConfirmKeysAtTalkPace(top, window->keyInvalidTime_, SpendsWithNoQuestion(window->type_));
            }
        } else if (window->keyInvalidTime_ != 0) {
            HoldConfirmKeysAtTalkPace(top, window->keyInvalidTime_, SpendsWithNoQuestion(window->type_));
        } else if (last.talkHeldSince != 0) {
            HoldTalkUntilRested(*window, top, last, pressedAfter);
        } else if (last.tipShownAt != 0) {
            // A tip over the show takes no key for the half second in which it takes no click, and no longer: Enter
            // or z pressed on for the fight as it comes up would close it unread, and a hold renewed by each of them
            // would keep it up for as long as they came.
            Canvas::GetInstance().SetInputGuard(top, WithinGuard(last.tipShownAt));
        } else {
            Canvas::GetInstance().SetInputGuard(top, false);
        }
        const bool keepsTheTalksRun = KeepsTheRunFromTheTalk(last, pressedAfter);
        const bool keepsTheRun = keepsTheTalksRun || keepsTheUnaskedRun;
        if (SpendsWithNoQuestion(window->type_) && keepsTheRun) {
            // Within the window's own hold, that hold has buzzed already.
            if (window->keyInvalidTime_ == 0 && IsConfirmKeyDown()) AppData::GetInstance().PlaySe(RESSOUND_SND_SE_BU);
            Canvas::GetInstance().SetConfirmGuard(top, true);
        } else if (SpendsWithNoQuestion(window->type_) && window->keyInvalidTime_ == 0) {
            Canvas::GetInstance().SetConfirmGuard(top, false);
        }
        if (window->type_ == TYPE_BUILD && pressed) NoteTheBuildListsPress(last);
        if (window->type_ == TYPE_BUILD && IsConfirmKeyDown()) last.buildListConfirmedAt = JSystem::CurrentTimeMillis();
        if (ReadsOn(window->type_)) {
            if (changed && !(last.id == FORMID_SUB && ReadsOn(last.windowType))) {
                StartReadingOn(last, ShowsAPurchase(window->type_), top->CameByItself());
            }
            if (pressedOn) RecordTheReadOn(last, gap, wentDownAfter);
        }
        // The windows that pass by themselves between a boom's prize and the floor take no click: the click that read
        // the prize on is still the last on the page that the floor comes up from.
        if (changed && !PassesByItself(window->type_)) last.windowOnTopSince = JSystem::CurrentTimeMillis();
        if (window->type_ != TYPE_TALK) {
            const GameView& view = GameView::GetInstance();
            if (pressed) {
                last.windowPressedAt = JSystem::CurrentTimeMillis();
                if (clicked) last.windowPressWentDownAfter = IsMouseOn() ? pressedAfter : clickedAfter;
                last.windowPressedSpot = {static_cast<int>(view.Last().x), static_cast<int>(view.Last().y)};
            }
            if (IsConfirmKeyDown()) {
                last.windowConfirmedAt = JSystem::CurrentTimeMillis();
                last.windowPressWentDownAfter = pressedAfter;
            }
        }
        if (window->type_ == TYPE_TALK) {
            const GameView& view = GameView::GetInstance();
            // A press on a corner's blank plate reads nothing on: the plate takes it and does nothing. The floor that
            // the talk leaves holds no click at that spot for it, or the Save that the corner shows again there would
            // take no click for as long as the clicks went on, and say nothing.
            if (pressed && !GamePad::GetInstance().WasLatestPressOnABlankKey()) {
                last.talkPressedAt = JSystem::CurrentTimeMillis();
                if (clicked) last.talkPressWentDownAfter = IsMouseOn() ? pressedAfter : clickedAfter;
                last.talkPressedSpot = {static_cast<int>(view.Last().x), static_cast<int>(view.Last().y)};
            }
            if (IsConfirmKeyDown()) {
                last.talkConfirmedGap = gap;
                last.talkConfirmedAt = JSystem::CurrentTimeMillis();
            }
            // A talk over the floor takes no touch for its first half second, as its rule sets: a click on the floor's
            // buttons on the view as it comes up, the side menu or the speed-up, is lost with it; a key is the floor's
            // until it can be seen, and so is a click on the pad's Save or Menu drawn lit before the talk's first
            // picture, from which on the corners are the talk's, blank (`GamePad::GetSoftLabel`). A tip over
            // the show as a fight starts waits the same half second, or a click meant for the fight's buttons would
            // close it unread.
            if (last.id == FORMID_GAME || IsOverTheShow(last)) window->touchInvalidTime_ = JSystem::CurrentTimeMillis();
            // A talk that comes up over a window at a press (`HoldTalkUntilRested`) takes no touch while its keys
            // are held, but one that shows the rest of its line as it types.
            if (last.talkHeldSince != 0 && changed) window->HoldTalkWhilePressed(last.talkHeldSince);
            const bool followsTalk = last.id == FORMID_SUB && last.windowType == TYPE_TALK;
            if (followsTalk && window->humanCharaDataId_ != last.speaker) window->wait_ = SPEAKER_CHANGE_FRAMES;
        }
        // So does any other window that comes up over the floor by itself, the applicants or an event's: a click as it
        // comes up was aimed at what was there before, and would page or answer it unseen.
        if (last.id == FORMID_GAME && window->type_ != TYPE_TALK && CameUpUnasked()) {
            window->touchInvalidTime_ = JSystem::CurrentTimeMillis();
        }
        // A talk or an announcement that comes up over the floor by itself leaves the keys to the floor until the
        // player can have taken it in, as a talk takes no click for its first half second.
        if (last.id == FORMID_GAME && IsInterruption(window->type_)) LeaveKeysToTheFloor(top, last.form.Lock());
        last.windowType = window->type_;
        last.speaker = window->humanCharaDataId_;
    }
    if (uncovered && top->GetId() != FORMID_SUB) {
        Canvas::GetInstance().SetInputGuard(SubForm::TOUCH_GUARD_MILLIS);
        last.floorHeld = true;
        last.keysHeldSince = JSystem::CurrentTimeMillis();
    } else if (last.floorHeld) {
        HoldFloorKeys(last, pressed, pressedAfter, clickedAfter);
    }
    if (top->GetId() == FORMID_GAME && TalkReadOnClosed(top, last, last.talkConfirmedAt)) {
        StartHoldingFloorConfirmKeys(top, last);
        FollowTheTalksPace(last);
    }
    // So does the floor that a window come up by itself uncovers as the run of keys that read it on goes on
    // (`KeepsTheUnaskedRun`): Return kept every 1.8 s through the stage of a store grown popular closed it onto the
    // floor, brought back the view's cursor on the machine it rested on, opened its page at the next and its Use an
    // Item at the one after, which left the lit item one press from being used, none of it seen.
    const bool pageClosed = IsInterruption(last.windowType) || PassesByItself(last.windowType);
    const bool unaskedWindowClosed = last.unaskedRunAt != 0 && pageClosed;
    const bool keptTheRun = (last.windowRunAt != 0 || unaskedWindowClosed) && last.confirmedAt > last.clickedAt;
    const bool ontoTheFloor = top->GetId() == FORMID_GAME && changed && !talkClosed && !uncovered &&
                              last.id == FORMID_SUB && HasClosed(last.form.Lock());
    if (ontoTheFloor && keptTheRun) FollowTheRunOntoTheFloor(top, last, unaskedWindowClosed);
    // The clicks that read such a page on land where it stood, over the floor, which picks the guest or machine under
    // the pointer at a click and opens it at the next: clicks at one spot through a friends' page and its gift went on
    // onto the floor and lit the machine under them. So the floor holds that spot as it holds the spot that clicks
    // read a talk on at (`HoldFloorClicks`), at the clicks' beat, or the slowest where the last came after a look. A
    // click made while another window stood over the page, as on the menu that Menu opened over it, did not close it.
    // The floor that the Speedy Shoes' window, which the floor's ⏩ opens, leaves at a deal holds the spot too: its Buy
    // lies over the floor's machines, and clicks kept there every 150 ms bought one pair, then picked the machine under
    // Buy and opened its page within 0.6 s. Its Back, in Menu's corner, buys nothing, and Menu clicked just after it
    // opens the menu. So does the floor that a question or a notice leaves as a click answers it, with the window under
    // it that its answer closes too: clicks kept every 150 ms at Yes to skipping the season's Score Challenge lit Yes,
    // answered it, and then picked the machine under the spot and opened its page. Back leaves them as it leaves the
    // shoes' window.
    const bool clickedOnThePage = last.windowPressedAt >= last.windowOnTopSince && WithinGuard(last.windowPressedAt);
    const bool closedAtAClick =
        ((pageClosed || ClosedOnADeal(last)) && clickedOnThePage) || (answeredAt != 0 && WithinGuard(answeredAt));
    if (ontoTheFloor && closedAtAClick && last.clickedAt > last.confirmedAt) {
        const int pace = static_cast<int>(RunPace(BeatOrTheSlowest(last.pressGap)));
        StartHoldingFloorClicks(top, last.windowPressedSpot, last, std::max(pace, SubForm::TALK_PACE_MILLIS));
    }
    if (top->GetId() == FORMID_GAME) FollowTheRunPastTheReport(top, last);
    if (top->GetId() == FORMID_GAME && TalkReadOnClosed(top, last, last.talkPressedAt)) {
        StartHoldingFloorClicks(top, last.talkPressedSpot, last, HeldSpotsPace(last));
    }
    const bool placementOpened =
        changed && top->GetId() == FORMID_GAME && GameForm::GetInstance().state_ == GameForm::STATE_BUILD;
    if (placementOpened && WithinTalkPace(last.buildListPressedAt)) {
        StartHoldingFloorClicks(top, last.buildListPressedSpot, last);
        StartHoldingTheCellsGround(last);
    }
    // Enter chooses the build list's cell, and at placement's OK builds on the cursor's tile and pays: pressed on from
    // the list, it would build wherever placement happened to open, before the player has seen it. Placement holds
    // the confirm keys for a reader's pace, as the floor that a talk read on by them leaves does; an arrow, which moves
    // the cursor, or Enter after that pace is the player's own.
    if (placementOpened && WithinTalkPace(last.buildListConfirmedAt)) {
        StartHoldingFloorConfirmKeys(top, last);
    }
    if (top->GetId() == FORMID_GAME) last.buildListPressedAt = last.buildListConfirmedAt = 0;
    HoldFloorConfirmKeys(top, last, pressedAfter);
    HoldWindowConfirmKeys(top, last, pressedAfter);
    HoldClicksAtTheTalksBeat(top, talkClosed || showClosed, clicked, last, pressedAfter, clickedAfter);
    if (top->GetId() == FORMID_GAME) ReadTheReportOn(pressedOn, clicked, gap, wentDownAfter, last);
    if (pressedOn) last.pressGap = gap;
    if (IsConfirmKeyDown()) last.confirmedAt = JSystem::CurrentTimeMillis();
    if (clicked) last.clickedAt = JSystem::CurrentTimeMillis();
    HoldFloorClicks(top, pressed, last, pressedAfter, clickedAfter);
    if (top->GetId() != FORMID_SUB) {
        last.windowRunAt = last.windowRunPace = 0;
        last.afterFight = last.uncovered = false;
        last.fightsPressesAt = 0;
    }
    last.id = top->GetId();
    last.form = top;
}

}  // namespace brix::game
