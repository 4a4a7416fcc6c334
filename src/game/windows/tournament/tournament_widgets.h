// What the tournament's windows, its show and the world map draw alike.
#pragma once

#include "framework/base/color.h"
#include "framework/base/point.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class ItemData;
class RivalData;

// A store's name behind its pictograph.
String GetStoreLabel(const RivalData& store);
// The values for a popup about an item: its pictograph and its name.
String GetItemPopupArgs(const ItemData& item);
void GiveHearts(int hearts);

// The top left corner of the 240 x 240 box in the middle of the screen.
Point GetCentredBox();
inline constexpr Color kVeil(255, 255, 255, 127);
// Wherever the origin is.
void FillScreen(Graphics& g, Color color);
int GetBottomInset();

inline constexpr int kPictureFrameSize = 70;
void DrawPictureFrame(Graphics& g, int x, int y);
// A store's building in such a frame.
void DrawStorePicture(Graphics& g, int x, int y, const RivalData& store);
// The president and the secretary at the two ends of a heading, seen from the waist up. `y` is under their feet.
void DrawHosts(Graphics& g, int leftX, int rightX, int y, int eventCharaSeb, int frame);
// The rank icon of a strength, with its meter to the right.
void DrawStrength(Graphics& g, int x, int y, int strength, int meterWidth = 35);
// Its screen flickers as `count` runs.
void DrawTournamentMachine(Graphics& g, int x, int y, int facing, int count);
void DrawAura(Graphics& g, int x, int y, int frame);
// The display figure, with its hands busy.
void DrawDispPlayerAtControls(Graphics& g, int x, int y, int handMotion);
// Shows for kSparkleFrames.
inline constexpr int kSparkleFrames = 12;
void DrawSparkle(Graphics& g, int x, int y, int count);

}  // namespace brix::game
