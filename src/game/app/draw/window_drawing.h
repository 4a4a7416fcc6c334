// The standard dialog window, framed and bevelled boxes, command captions and the rectangle hit tests.
#pragma once

#include "framework/base/color.h"
#include "framework/base/rect.h"
#include "framework/base/string.h"

namespace brix {
class Graphics;
}

namespace brix::game {

// The frames of DrawBox.
inline constexpr int CONNER_NORMAL = 0;
inline constexpr int CONNER_TALK = 1;

// Centred across the 240-wide screen; a null title leaves the bar empty.
void DrawWindow(Graphics& g, int width, int height, int top, const String& title, int offsetY = 0);
// The title bar of the window that DrawWindow draws with the same measures.
Rect GetWindowTitleBar(int width, int height, int top = 0, int offsetY = 0);
// The outline of the same window, its title bar included.
Rect GetWindowFrame(int width, int height, int top = 0, int offsetY = 0);
// The frame covers y1 + 12 to y2 + 13.
void DrawBox(Graphics& g, int x1, int y1, int x2, int y2, int mode = CONNER_NORMAL);
// The outline of the box that DrawBox draws with the same corners, its border included.
Rect GetBoxFrame(int x1, int y1, int x2, int y2);
// The white inside of the box that DrawBox draws with the same corners, within its border of three pixels.
Rect GetBoxInside(int x1, int y1, int x2, int y2);
void DrawBox2(Graphics& g, int x1, int y1, int x2, int y2);

// Rectangles with quarter-circle corners of radius r.
void DrawArcRect(Graphics& g, int x, int y, int w, int h, int r);
void FillArcRect(Graphics& g, int x, int y, int w, int h, int r);
void DrawFillArcRect(Graphics& g, int x, int y, int w, int h, int r, Color fill, Color line);

struct BevelColors {
    Color frame, face, light, dark;
};
void Draw3DBox(Graphics& g, int x, int y, int w, int h, const BevelColors& colors);

// A caption that is highlighted while active. Answers the highlight's rectangle, drawn or not.
Rect DrawCommand(Graphics& g, const String& text, int x, int y, int anchor, bool active, int margin);
// The same with a highlight of a fixed width centred on x.
void DrawCommand(Graphics& g, const String& text, int x, int y, int highlightWidth, int anchor, bool active);

// Windows show their icons through Draw_icon; this one has no pictures.
inline void DrawIcon(Graphics& /*g*/, int /*x*/, int /*y*/, int /*icon*/) {}

// A point on an edge is outside.
constexpr bool ColRect(int x, int y, int left, int top, int right, int bottom) {
    return left < x && x < right && top < y && y < bottom;
}

// Rectangles that only touch overlap.
template <class T>
constexpr bool ColRect(T left1, T top1, T right1, T bottom1, T left2, T top2, T right2, T bottom2) {
    return bottom1 >= top2 && right1 >= left2 && right2 >= left1 && bottom2 >= top1;
}

}  // namespace brix::game
