/*
 * Keeps one queue of popup messages and works out how high their bars stand. Messages are added at
 * the end, and `UpdatePopupMessage` advances the counters of the first two; the rest stand still
 * until a place comes free. A counter below 1 is a wait, after which the bar rises, stays and
 * sinks before the message is removed. The height functions read the same counters, so they change
 * nothing and follow the last update.
 */
#include "game/app/draw/popup_messages.h"

#include <algorithm>

#include "framework/base/string_util.h"
#include "game/app/app_data.h"
#include "game/app/draw/text_util.h"
#include "game/app/popup_ids.h"
#include "game/app/table_rows.h"
#include "game/app/translate.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

constexpr int kShownAtOnce = 2;
// Rising and sinking take 8 steps each, so a message lasts its `time` plus 16 counts.
constexpr int kSlideSteps = 8;

Vector<PopupMessage> popupMessages_;

// A translation may leave its last colour open.
String Closed(const String& text) {
    return En() ? text + "</co>" : text;
}

// The counter starts at 1, so there is no wait, and no sound either: the update plays it on the
// step from 0 to 1.
void AddWithParam(int id, const String& args, const Array<int>& param) {
    const String text = StringUtil::Replace(LT(PUP_STR[id]), args);
    popupMessages_.Add({Closed(text), id, 1, POPUP_BASETIME, param});
}

bool Repeats(const PopupMessage& queued, int id, const Array<int>& param) {
    // Messages queued without `param` never count as repeats, which also keeps the lookups below
    // off a null array.
    if (queued.id != id || !queued.param) return false;
    const auto same = [&](int place) { return queued.param[place] == param[place]; };
    if (id == PUPID_GUEST_ADDFRIEND) return same(PUP_LVUP_ARY_DATA1) && same(PUP_LVUP_ARY_DATA2);
    if (id != PUPID_GUEST_LVUP) return false;
    // Level-ups are compared by guest, not by row, so two rows of the same guest are repeats.
    const auto guestOf = [](const Array<int>& rows) { return GetGuestRowId(rows[PUP_LVUP_ARY_DATA1]); };
    return guestOf(queued.param) == guestOf(param);
}

// Gives -1 for an empty queue, so the loops that count down from here do not run.
int LastShownPlace() {
    return GetShownPopupNum() - 1;
}

}  // namespace

void AddPopupMessage(int id, const String& args) {
    AddPopupMessage(id, args, PUP_WAIT[id]);
}

void AddPopupMessage(int id, const String& args, int wait) {
    // The wait is stored as a negative counter: a wait of 10 starts at -10 and reaches 1 on the
    // 11th update. It runs down only while the message holds one of the two places.
    AddPopupMessage(id, Closed(LT(PUP_STR[id], args)), -wait, POPUP_BASETIME);
}

void AddPopupMessage(int id, const String& message, int counter, int time) {
    popupMessages_.Add({message, id, counter, time, nullptr});
}

void AddPopuupMessageLvUp(int id, const String& args, const Array<int>& param) {
    const auto repeats = [&](const PopupMessage& queued) { return Repeats(queued, id, param); };
    // The whole queue is searched, including messages not yet shown, and the one already there is
    // kept.
    if (std::ranges::none_of(GetPopupMessages().List(), repeats)) AddWithParam(id, args, param);
}

void AddPopuupMessage_tenantLvUp(int id, const String& args, const Array<int>& param) {
    AddWithParam(id, args, param);
}

void AddPopuupMessageGetTPoint(int id, const String& args, const Array<int>& param) {
    AddWithParam(id, args, param);
}

void AddPopuupMessageBossExist(int id, const String& args, const Array<int>& param) {
    AddWithParam(id, args, param);
}

void ClearPopupMessages() {
    popupMessages_.Clear();
}

void RemovePopupMessages(int id) {
    popupMessages_.RemoveIf([&](const PopupMessage& message) { return message.id == id; });
}

bool ChExistPopup(int id) {
    return GetExistPopupNum(id) > 0;
}

int GetExistPopupNum(int id) {
    return static_cast<int>(std::ranges::count(GetPopupMessages().List(), id, &PopupMessage::id));
}

const Vector<PopupMessage>& GetPopupMessages() {
    return popupMessages_;
}

void UpdatePopupMessage() {
    // Going backwards keeps the places still to visit valid after a removal. A message that moves
    // up into a freed place is first advanced by the next update.
    for (int place = LastShownPlace(); place >= 0; --place) {
        PopupMessage& message = popupMessages_[place];
        if (++message.counter == 1) AppData::GetInstance().PlaySe(RESSOUND_SND_SE_PUT);
        if (message.counter > message.time + 2 * kSlideSteps) popupMessages_.RemoveElementAt(place);
    }
}

int GetShownPopupNum() {
    return std::min(popupMessages_.Size(), kShownAtOnce);
}

int GetPopupBarHeight(int place) {
    const PopupMessage& message = popupMessages_[place];
    const int full = place == 0 ? POPMEG_H2 : POPMEG_H1;
    const int rising = std::clamp(message.counter, 0, kSlideSteps);
    // Sinking starts at `time` + 8. With a full height of 20, counter 3 gives 60 / 8 = 7, and two
    // steps into sinking the height is 20 - 5 = 15.
    const int sinking = std::clamp(message.counter - message.time - kSlideSteps, 0, kSlideSteps);
    return rising * full / kSlideSteps - sinking * full / kSlideSteps;
}

bool IsPopupBarSliding() {
    for (int place = 0; place < GetShownPopupNum(); ++place) {
        const int height = GetPopupBarHeight(place);
        // A waiting bar has height 0 and a resting one its full height, so neither counts as
        // sliding.
        if (height > 0 && height < (place == 0 ? POPMEG_H2 : POPMEG_H1)) return true;
    }
    return false;
}

int GetPopupMessageTopY(int bottom) {
    // The bars stack upwards from `bottom`, which comes back unchanged when none has any height.
    for (int place = LastShownPlace(); place >= 0; --place) bottom -= GetPopupBarHeight(place);
    return bottom;
}

}  // namespace brix::game
