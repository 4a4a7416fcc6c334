// The queue of short notices that rise above the bottom bar, two at a time. Ids are the store's PUPID_ constants and
// `args` the tab-separated values of the text's placeholders. The bars are drawn above the store
// (pictures/help_bars.h).
#pragma once

#include "framework/base/array.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"

namespace brix::game {

inline constexpr int POPUP_BASETIME = 80;
// The heights of the lower and the upper bar.
inline constexpr int POPMEG_H2 = 20;
inline constexpr int POPMEG_H1 = 18;
// The places of a level-up parameter list.
enum { PUP_LVUP_ARY_DATA1, PUP_LVUP_ARY_DATA2, PUP_LVUP_ARY_MAX };
// A machine's notice holds, after its row, the level it tells of and that level-up's gains by parameter, taken as it is
// queued: a second level-up while the first notice shows must not change what the first one says.
enum { PUP_TENANTLVUP_LV = PUP_LVUP_ARY_DATA2, PUP_TENANTLVUP_GAIN };

struct PopupMessage {
    String text;
    int id = 0;
    int counter = 0;   // On screen from 1.
    int time = 0;      // The steps at full height.
    Array<int> param;  // The rows that a special bar shows; null for a plain one.
};

// After the message's usual delay, or after `wait` steps.
void AddPopupMessage(int id, const String& args);
void AddPopupMessage(int id, const String& args, int wait);
// A finished text whose counter starts at `counter`.
void AddPopupMessage(int id, const String& message, int counter, int time);

// These show at once and without a sound. The first drops a guest's notice that is queued already.
void AddPopuupMessageLvUp(int id, const String& args, const Array<int>& param);
void AddPopuupMessage_tenantLvUp(int id, const String& args, const Array<int>& param);
void AddPopuupMessageGetTPoint(int id, const String& args, const Array<int>& param);
void AddPopuupMessageBossExist(int id, const String& args, const Array<int>& param);

void ClearPopupMessages();
void RemovePopupMessages(int id);
bool ChExistPopup(int id);
int GetExistPopupNum(int id);
// Oldest first.
const Vector<PopupMessage>& GetPopupMessages();

void UpdatePopupMessage();
// The notices on screen are the first of the queue, two at most; each bar's height rises and sinks with its counter.
int GetShownPopupNum();
int GetPopupBarHeight(int place);
// Whether a notice on screen is part way through its rise or its fall.
bool IsPopupBarSliding();
int GetPopupMessageTopY(int bottom);

}  // namespace brix::game
