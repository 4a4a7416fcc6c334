// Frames, bars, separators, backgrounds and the decorated panels of the talk style.
#pragma once

#include "framework/base/color.h"

namespace brix {
class Graphics;
}

namespace brix::game {

void Draw_selectFrame(Graphics& g, int ox, int oy, int w, int h, bool isSelect);

inline constexpr int MINIRECT_YELLOW = 0;
inline constexpr int MINIRECT_BROWN = 1;
void Draw_miniRectWindow(Graphics& g, int ox, int oy, int w, int h, int colorPattern);

void Draw_btmBar03_back(Graphics& g, int ox, int oy, int w);
// A dashed line whose gaps do not count towards w.
void Draw_windowLine(Graphics& g, int ox, int oy, int w);
// Dark tiles, and pale blue stripes.
void Draw_blackBack(Graphics& g, int ox, int oy, int w, int h, bool edge = false);
void Draw_blackBack2(Graphics& g, int ox, int oy, int w, int h);

// Gradients from top to bottom, given by their edges: as one quad, and line by line with the last line included.
void Draw_gradationQuad(Graphics& g, int leftX, int rightX, int topY, int btmY, Color top, Color bottom);
void Draw_gradationBack(Graphics& g, int leftX, int rightX, int topY, int btmY, Color top, Color bottom);

void DrawWindow_talk(Graphics& g, int ox, int oy, int windowW, int windowH);
// Its frame starts 12 pixels below oy.
void DrawBox_talk(Graphics& g, int ox, int oy, int w, int h);
void Draw_flowerDecoration(Graphics& g, int ox, int oy, int type, int sebF);

}  // namespace brix::game
