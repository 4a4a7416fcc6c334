// Registers scores on the account server's ranking, and opens its ranking pages in the browser. It has no screen of its
// own: a screen draws its button, and the work is done in routines that the application steps.
#pragma once

#include "framework/app/routine.h"
#include "framework/base/string.h"

namespace brix {
class Graphics;
struct TouchEvent;
}  // namespace brix

namespace brix::game::RankingForm {

// What the button does. The two for the overall ranking do nothing.
inline constexpr int PROC_TYPE_OPEN = 10;
inline constexpr int PROC_TYPE_OPEN_ALL = 11;
inline constexpr int PROC_TYPE_SET = 20;
inline constexpr int PROC_TYPE_SET_VIEW = 21;
inline constexpr int PROC_TYPE_SET_OPEN = 22;
inline constexpr int PROC_TYPE_SET_OPEN_ALL = 23;

// `value` is the score, and may have its digits grouped.
void DrawButton(Graphics& g, int x, int y, int type, const String& value, int proc);
// False when the event was the button's.
bool OnTouchEvent(const TouchEvent& e);
void DoProcRanking(int proc, const String& type, const String& value);

Routine OpenRankPage(const String& type, const String& pid);
Routine OpenAllRankPage();
// Needs a linked account.
Routine SetRankData(String value, String type, String pid);
// Then shows the result of the last registration, if that has not been shown.
Routine SetAndViewRankData(String value, String type, String pid);
Routine SetAndOpenRankData(String value, String type, String pid);
Routine SetAndOpenAllRankData();

}  // namespace brix::game::RankingForm
