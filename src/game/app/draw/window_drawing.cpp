/*
 * Draws windows, boxes, rounded and bevelled rectangles and highlighted captions, and answers the
 * rectangles that they take up. The window and the picture box are drawn from the same geometry
 * functions that callers can ask, so what is laid out by those rectangles agrees with what is
 * drawn. Outlines count their far edge as a pixel of its own, while fills and the answered
 * rectangles count whole widths, which is where most of the ones added and taken away come from.
 * The colour set on `g` is shared state: most helpers draw in the colour set before them, and the
 * drawing functions leave their last one behind.
 */
#include "game/app/draw/window_drawing.h"

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/stretched_images.h"
#include "ids/common.h"

namespace brix::game {
namespace {

// Serves as the middle both across and down.
constexpr int kScreenCentre = 120;
constexpr Color kPaleWhite(247, 253, 247);

// The side of a corner tile and also the thickness of the edges between the corners.
constexpr int kCorner = 6;
constexpr int kBoxTop = 12;
constexpr int kBoxBottom = 7;  // Of the bottom corners, under y2.
// The edge tiles in a box's picture.
constexpr struct {
    Slice top, left, bottom, right;
} TBDATA_CONNER = {{24, 0, 6, 6}, {30, 0, 6, 6}, {36, 0, 6, 6}, {42, 0, 6, 6}};

// One of the two nested lines of a plain box, with a dot inside each corner that rounds it off.
void DrawSoftFrame(Graphics& g, int left, int top, int right, int bottom) {
    // `right` and `bottom` are the last column and row of the line itself, so the dots are one
    // step inside on every side.
    for (const int x : {left + 1, right - 1}) {
        for (const int y : {top + 1, bottom - 1}) g.FillRect(x, y, 1, 1);
    }
    g.DrawRect(left, top, right - left, bottom - top);
}

template <class Arc>
void ForEachCorner(int x, int y, int w, int h, int r, Arc arc) {
    // Hands over the top left of the circle's square, 2 * r wide, and the angle from which a
    // quarter turn rounds that corner. Angles run anticlockwise from the right: 90 starts the top
    // left quarter.
    arc(x, y, 90);
    arc(x, y + h - 2 * r, 180);
    arc(x + w - 2 * r, y, 0);
    arc(x + w - 2 * r, y + h - 2 * r, 270);
}

// Measured in the current font of `g`, so the font has to be set before, and be the one the
// caption is then drawn in.
Rect MeasureCaption(Graphics& g, const String& text, int x, int y, int anchor) {
    const Font font = g.GetFont();
    const int width = font.StringWidth(text);
    const Point corner = Graphics::GetAnchorPosition(x, y, width, font.usedSize_, anchor);
    return {corner.X, corner.Y, width, font.usedSize_};
}

// Answers the highlight, which spans `width` from `left`.
Rect DrawCaption(Graphics& g, const String& text, const Rect& caption, int left, int width, bool active) {
    constexpr Color kHighlight(205, 235, 111);
    // One row more than the text above and below. It is filled before the text, which would
    // otherwise be covered.
    const Rect highlight(left, caption.Y - 1, width, caption.Height + 2);
    if (active) g.FillRect(highlight.X, highlight.Y, highlight.Width, highlight.Height, kHighlight);
    g.DrawString(text, caption.X, caption.Y);
    return highlight;
}

}  // namespace

Rect GetWindowTitleBar(int width, int height, int top, int offsetY) {
    constexpr int kTallFrom = 217;
    constexpr int kShortCentre = 132;
    constexpr int kBarHeight = 19;
    // `offsetY` moves only windows lower than 217. With `top` and `offsetY` at 0, a height of 100
    // gives 132 - 50 = 82, and one of 220 gives 120 - 110 = 10.
    const int base = top + (height < kTallFrom ? kShortCentre + offsetY : kScreenCentre) - height / 2;
    return {kScreenCentre - width / 2, base - 1, width, kBarHeight};
}

Rect GetWindowFrame(int width, int height, int top, int offsetY) {
    const Rect bar = GetWindowTitleBar(width, height, top, offsetY);
    // The bar with the one-pixel outline around the window, matching the DrawRect in DrawWindow,
    // whose width + 1 covers width + 2 columns.
    return {bar.X - 1, bar.Y - 1, width + 2, height + 3};
}

void DrawWindow(Graphics& g, int width, int height, int top, const String& title, int offsetY) {
    constexpr int kTitleInset = 60;

    const Rect bar = GetWindowTitleBar(width, height, top, offsetY);
    const int base = bar.Y + 1;
    const int left = bar.X;
    const Rect frame = GetWindowFrame(width, height, top, offsetY);
    g.MarkFrame(frame.X, frame.Y, frame.Width, frame.Height);
    g.SetColor(37, 40, 68);
    g.DrawRect(left - 1, base - 2, width + 1, height + 2);
    g.SetColor(245, 244, 186);
    g.FillRect(left, base - 1, width, height + 1);
    g.DrawImage(AppData::GetInstance().resCom_->GetImage(RESCOM_IMG_WND_BAR), left, bar.Y, left + 1, 1, width,
                bar.Height);
    // A null title leaves a window with an empty bar.
    if (title.IsNull()) return;

    // Keeps 30 columns free on each side: a window of 200 centres its title within 140.
    const int titleWidth = width - kTitleInset;
    g.SetColor(kPaleWhite);
    g.DrawText(title, kScreenCentre - titleWidth / 2, base + 2, titleWidth, Graphics::ANCHOR_CENTER);
}

Rect GetBoxInside(int x1, int y1, int x2, int y2) {
    constexpr int kBorder = 3;
    const int top = y1 + kBoxTop;
    // The corners start kBoxBottom under y2 and are kCorner high, so the box ends 13 below y2. For
    // (10, 20) to (110, 80) it runs from row 32 to 93, and the inside is 94 by 55 from (13, 35).
    const int bottom = y2 + kBoxBottom + kCorner;
    return {x1 + kBorder, top + kBorder, x2 - x1 - 2 * kBorder, bottom - top - 2 * kBorder};
}

Rect GetBoxFrame(int x1, int y1, int x2, int y2) {
    const int top = y1 + kBoxTop;
    return {x1, top, x2 - x1, y2 + kBoxBottom + kCorner - top};
}

void DrawBox(Graphics& g, int x1, int y1, int x2, int y2, int mode) {
    const int top = y1 + kBoxTop;
    // Here the top of the bottom corners, and not the box's lower end as in GetBoxInside.
    const int bottom = y2 + kBoxBottom;
    const int right = x2 - kCorner;
    // The area between the corner tiles, x2 - x1 - 12 by y2 - y1 - 11, so a box has to be larger
    // than that for its edges to have any length.
    const Rect inside(x1 + kCorner, top + kCorner, right - x1 - kCorner, bottom - top - kCorner);
    const Rect frame = GetBoxFrame(x1, y1, x2, y2);
    g.MarkFrame(frame.X, frame.Y, frame.Width, frame.Height);
    g.SetColor(251, 251, 255);
    g.FillRect(inside.X, inside.Y, inside.Width, inside.Height);

    const int picture = mode == CONNER_TALK ? RESCOM_IMG_WND_OBJ05 : RESCOM_IMG_WND_OBJ04;
    for (int corner = 0; corner < 4; ++corner) {
        // The frames run top left, top right, bottom left, bottom right: an odd one is on the
        // right, and 2 and 3 are at the bottom.
        DrawCommonSeb(g, corner % 2 ? right : x1, corner / 2 ? bottom : top, RESCOM_SEB_WND_OBJ04, picture, corner);
    }
    const Ref<Image> image = AppData::GetInstance().resCom_->GetImage(picture);
    Draw_extendImg_tateYoko2(g, image, inside.X, top, inside.Width, kCorner, TBDATA_CONNER.top);
    Draw_extendImg_tateYoko2(g, image, x1, inside.Y, kCorner, inside.Height, TBDATA_CONNER.left);
    Draw_extendImg_tateYoko2(g, image, inside.X, bottom, inside.Width, kCorner, TBDATA_CONNER.bottom);
    Draw_extendImg_tateYoko2(g, image, right, inside.Y, kCorner, inside.Height, TBDATA_CONNER.right);
}

// Unlike DrawBox, this takes the corners as they are, with x2 and y2 just outside the box.
void DrawBox2(Graphics& g, int x1, int y1, int x2, int y2) {
    g.MarkFrame(x1, y1, x2 - x1, y2 - y1);
    g.SetColor(kPaleWhite);
    g.FillRect(x1, y1, x2 - x1, y2 - y1);
    g.SetColor(138, 171, 218);
    DrawSoftFrame(g, x1 + 1, y1 + 1, x2 - 2, y2 - 2);
    g.SetColor(11, 93, 196);
    // Drawn second, because its dots fall on the corner pixels of the inner line and have to cover
    // them for the corner to look round.
    DrawSoftFrame(g, x1, y1, x2 - 1, y2 - 1);
}

// The far lines are at x + w and y + h, so the shape is a pixel wider and higher than `w` and `h`.
// `r` may be at most half of either, or the straight lines run backwards.
void DrawArcRect(Graphics& g, int x, int y, int w, int h, int r) {
    g.DrawLine(x, y + r, x, y + h - r);
    g.DrawLine(x + w, y + r, x + w, y + h - r);
    g.DrawLine(x + r, y, x + w - r, y);
    g.DrawLine(x + r, y + h, x + w - r, y + h);
    ForEachCorner(x, y, w, h, r, [&](int left, int top, int from) { g.DrawArc(left, top, 2 * r, 2 * r, from, 90); });
}

// Five rectangles that do not overlap make a cross, and the quarter discs fill the four corners
// that it leaves open.
void FillArcRect(Graphics& g, int x, int y, int w, int h, int r) {
    g.FillRect(x, y + r, r, h - 2 * r);
    g.FillRect(x + w - r, y + r, r, h - 2 * r);
    g.FillRect(x + r, y, w - 2 * r, r);
    g.FillRect(x + r, y + h - r, w - 2 * r, r);
    g.FillRect(x + r, y + r, w - 2 * r, h - 2 * r);
    ForEachCorner(x, y, w, h, r, [&](int left, int top, int from) { g.FillArc(left, top, 2 * r, 2 * r, from, 90); });
}

void DrawFillArcRect(Graphics& g, int x, int y, int w, int h, int r, Color fill, Color line) {
    g.SetColor(fill);
    FillArcRect(g, x + 1, y + 1, w - 2, h - 2, r);
    g.SetColor(line);
    // One less than the size, since the outline adds a pixel, and drawn last so that it lies over
    // the rim of the fill.
    DrawArcRect(g, x, y, w - 1, h - 1, r);
}

void Draw3DBox(Graphics& g, int x, int y, int w, int h, const BevelColors& colors) {
    g.SetColor(colors.frame);
    g.DrawRect(x, y, w - 1, h - 1);
    g.SetColor(colors.light);
    g.DrawLine(x + 1, y + 1, x + w - 2, y + 1);
    // The left line stops a row short of the dark bottom line, which takes the lower corner, while
    // the light top line takes the upper right one. In a box of 10 by 10 this leaves a face of 6
    // by 6.
    g.DrawLine(x + 1, y + 2, x + 1, y + h - 3);
    g.SetColor(colors.dark);
    g.DrawLine(x + 1, y + h - 2, x + w - 2, y + h - 2);
    g.DrawLine(x + w - 2, y + 2, x + w - 2, y + h - 3);
    g.SetColor(colors.face);
    g.FillRect(x + 2, y + 2, w - 4, h - 4);
}

Rect DrawCommand(Graphics& g, const String& text, int x, int y, int anchor, bool active, int margin) {
    const Rect caption = MeasureCaption(g, text, x, y, anchor);
    // The highlight follows the text's width, with `margin` on each side, and is answered even
    // when it is not drawn.
    return DrawCaption(g, text, caption, caption.X - margin, caption.Width + 2 * margin, active);
}

void DrawCommand(Graphics& g, const String& text, int x, int y, int highlightWidth, int anchor, bool active) {
    // The highlight is centred on x whatever the anchor: a width of 80 at 120 spans 80 to 160,
    // however long the text is.
    DrawCaption(g, text, MeasureCaption(g, text, x, y, anchor), x - highlightWidth / 2, highlightWidth, active);
}

}  // namespace brix::game
