// The one-line bars across the game view that carry the queued notices and the build mode's help. y is the top of the
// bar.
#pragma once

#include "framework/base/array.h"
#include "framework/base/rect.h"
#include "framework/base/string.h"

namespace brix {
class Graphics;
}

namespace brix::game {

// The notices on screen, the newer above the older, whose lower edge lies on `bottom`.
void DrawPopupMessage(Graphics& g, int bottom);
// Where DrawPopupMessage draws the notices on screen; empty while none shows.
Rect GetPopupMessageRect(int bottom);

void Draw_popupBack(Graphics& g, int y);
// Where Draw_popupBack lays its bar, whose top is `y`.
Rect GetPopupBackRect(int y);
// While a road is laid or a machine removed, the bar tells about that in place of the text.
void Draw_helpMessage(Graphics& g, const String& text, int y, bool isPayTicket = false);

// `param` holds the guest rows, or the game row, that the bar shows.
void Draw_helpMessage_guestOne(Graphics& g, const String& text, int y, const Array<int>& param, int id);
void Draw_helpMessage_guestAddFriend(Graphics& g, const String& text, int y, const Array<int>& param);
void Draw_helpMessage_tenanetLvUp(Graphics& g, int y, const Array<int>& param);
void Draw_helpMessage_guestTMRankUp(Graphics& g, int y, const Array<int>& param);

}  // namespace brix::game
