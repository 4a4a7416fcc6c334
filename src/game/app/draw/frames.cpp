/*
 * Paints the frames and panels that windows are built from, either out of plain filled rectangles
 * or out of image slices stretched between end caps. The images come from two shared packages of
 * AppData, which must be loaded before the functions that use them are called. Within a function
 * the order of drawing matters, since later layers cover parts of earlier ones: backgrounds and
 * shades go first, then edges, then corners. Sizes are not checked, so a panel has to be larger
 * than its borders.
 */
#include "game/app/draw/frames.h"

#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/stretched_images.h"
#include "game/app/draw/window_colors.h"
#include "game/app/game_util.h"
#include "game/app/my_config.h"
#include "ids/common.h"
#include "ids/plazmora.h"

namespace brix::game {
namespace {

// Left cap, middle, right cap.
constexpr Table<Slice, 3> btmBar03Info = {{{0, 0, 5, 22}, {7, 0, 20, 22}, {235, 0, 5, 22}}};
// Top, right, bottom, left.
constexpr Table<Slice, 4> TALK_IMG_EDGE_DATA = {{{8, 0, 20, 8}, {28, 8, 8, 20}, {8, 28, 20, 8}, {0, 8, 8, 20}}};

struct MiniRectColors {
    Color outline, outerRim, innerRim, top, bottom;
};

constexpr Table<MiniRectColors, 2> kMiniRectColors = {{
    {{122, 85, 12}, {253, 246, 135}, {241, 213, 103}, {244, 255, 203}, {255, 241, 113}},
    {{116, 87, 19}, {224, 183, 72}, {175, 129, 54}, {252, 255, 232}, {255, 251, 146}},
}};

const Ref<ResourceManager>& GetPanelPackage() {
    return AppData::GetInstance().resPlazMora_;
}

// Both end rows are painted, so the height is btmY - topY + 1, and nothing is drawn if btmY lies
// above topY. Red, green and blue are each interpolated on their own.
void FillGradientLines(Graphics& g, int x, int w, int topY, int btmY, Color top, Color bottom) {
    for (int y = topY; y <= btmY; ++y) {
        const auto mix = [&](int from, int to) { return GameUtil::RateConvert(y, topY, btmY, from, to); };
        g.FillRect(x, y, w, 1, Color(mix(top.R(), bottom.R()), mix(top.G(), bottom.G()), mix(top.B(), bottom.B())));
    }
}

// A one-pixel outline without its four corner pixels.
void DrawCutOutline(Graphics& g, int x, int y, int w, int h, int color) {
    for (const int edgeY : {y, y + h - 1}) g.FillRect(x + 1, edgeY, w - 2, 1, color);
    for (const int edgeX : {x, x + w - 1}) g.FillRect(edgeX, y + 1, 1, h - 2, color);
}

// The slice supplies its own caps: its first and last pixel columns serve as the ends and the
// whole slice as the middle. The real corners are drawn separately by DrawCorners.
void DrawLevelEdge(Graphics& g, int x, int y, int w, Slice s) {
    Draw_extendImg_yoko(g, GetPanelPackage()->GetImage(RESPLAZMORA_IMG_TALK_EDGE), x, y, w, s.sh, {s.sx, s.sy, 1, s.sh},
                        s, {s.sx + s.sw - 1, s.sy, 1, s.sh});
}

void DrawUprightEdge(Graphics& g, int x, int y, int h, Slice s) {
    Draw_extendImg_tate(g, GetPanelPackage()->GetImage(RESPLAZMORA_IMG_TALK_EDGE), x, y, s.sw, h, {s.sx, s.sy, s.sw, 1},
                        s, {s.sx, s.sy + s.sh - 1, s.sw, 1});
}

// Frames 0 to 3 go clockwise from the top left.
void DrawCorners(Graphics& g, int left, int top, int right, int bottom, int seb) {
    const Table<Point, 4> corners = {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    for (int i = 0; i < corners.Length(); ++i) GetPanelPackage()->DrawSeb(g, corners[i].X, corners[i].Y, seb, i);
}

}  // namespace

void Draw_selectFrame(Graphics& g, int ox, int oy, int w, int h, bool isSelect) {
    constexpr int kBar = 3;
    g.MarkFrame(ox, oy, w, h);
    const Color outer = isSelect ? Color(196, 196, 2) : Color(196, 203, 206);
    const Color light = isSelect ? Color(255, 255, 112) : Color(219, 226, 231);
    // The bars stop 3 pixels short of each corner, which leaves 3 by 3 squares for the dots below
    // to fill in part, so that the frame looks rounded.
    for (const int x : {ox, ox + w - kBar}) {
        g.FillRect(x, oy + kBar, kBar, h - 2 * kBar, outer);
        g.FillRect(x + 1, oy + kBar, 1, h - 2 * kBar, light);
    }
    for (const int y : {oy, oy + h - kBar}) {
        g.FillRect(ox + kBar, y, w - 2 * kBar, kBar, outer);
        g.FillRect(ox + kBar, y + 1, w - 2 * kBar, 1, light);
    }
    // dx and dy count inwards from the nearest sides, so one call sets four mirrored pixels. With
    // w = 20 and dx = 1 they fall on ox + 1 and ox + 18.
    const auto dotEachCorner = [&](int dx, int dy, int color) {
        for (const int x : {ox + dx, ox + w - 1 - dx}) {
            for (const int y : {oy + dy, oy + h - 1 - dy}) g.FillRect(x, y, 1, 1, color);
        }
    };
    dotEachCorner(1, 2, outer);
    dotEachCorner(2, 1, outer);
    dotEachCorner(2, 2, light);
}

void Draw_miniRectWindow(Graphics& g, int ox, int oy, int w, int h, int colorPattern) {
    const Color current = g.GetColor();
    const Color black = Graphics::BLACK;
    const bool known = colorPattern == MINIRECT_YELLOW || colorPattern == MINIRECT_BROWN;
    const MiniRectColors colors =
        known ? kMiniRectColors[colorPattern] : MiniRectColors{current, current, current, black, black};
    g.MarkFrame(ox, oy + 1, w, h);
    DrawCutOutline(g, ox, oy + 1, w, h, colors.outline);
    g.DrawRect(ox + 1, oy + 2, w - 3, h - 3, colors.outerRim);
    g.DrawRect(ox + 2, oy + 3, w - 5, h - 5, colors.innerRim);
    // The window sits one pixel below oy and has three one-pixel rings, so its inside runs from oy
    // + 4 to oy + h - 3. With h = 20 that is rows 4 to 17, 14 of them, which is h - 6.
    FillGradientLines(g, ox + 3, w - 6, oy + 4, oy + h - 3, colors.top, colors.bottom);
}

// The height is fixed at the 22 pixels of the slices; only the width stretches, between two caps
// of 5.
void Draw_btmBar03_back(Graphics& g, int ox, int oy, int w) {
    Draw_extendImg_yoko(g, AppData::GetInstance().resCom_->GetImage(RESCOM_IMG_BTMBAR03), ox, oy, w, btmBar03Info[0].sh,
                        btmBar03Info[0], btmBar03Info[1], btmBar03Info[2]);
}

void Draw_windowLine(Graphics& g, int ox, int oy, int w) {
    constexpr int kDash = 46;
    constexpr int kGap = 2;
    const Ref<Image> line = GetPanelPackage()->GetImage(RESPLAZMORA_IMG_WINDOW_LINE);
    // w counts painted pixels only, and the last dash is cut to what is left. With w = 100 the
    // dashes are 46, 46 and 8 long, at ox, ox + 48 and ox + 96, so the line ends at ox + 104.
    for (; w > 0; w -= kDash, ox += kDash + kGap) g.DrawImage(line, ox, oy, 0, 0, Min(w, kDash), 3);
}

void Draw_blackBack(Graphics& g, int ox, int oy, int w, int h, bool edge) {
    constexpr int kTile = 8;
    const Ref<Image> tile = AppData::GetInstance().resCom_->GetImage(RESCOM_IMG_WND_GDAY_BG);
    Draw_extendImg_tateYoko2(g, tile, ox, oy, w, h, {0, 0, kTile, kTile});
    if (!edge) return;
    g.DrawRect(ox, oy, w - 1, h - 1, Color(0, 51, 51));
    g.DrawRect(ox + 1, oy + 1, w - 3, h - 3, Color(141, 162, 203));
    // White goes over the top and left sides of the ring just drawn, leaving its blue-grey on the
    // right and bottom. Drawn the other way round, the ring would hide the white.
    g.FillRect(ox + 1, oy + 1, w - 2, 1, SC_WINDOW_WHITE);
    g.FillRect(ox + 1, oy + 1, 1, h - 2, SC_WINDOW_WHITE);
}

void Draw_blackBack2(Graphics& g, int ox, int oy, int w, int h) {
    for (int row = 0; row < h; ++row)
        g.FillRect(ox, oy + row, w, 1, row % 2 == 0 ? Color(185, 230, 245) : Color(142, 213, 239));
}

void Draw_gradationQuad(Graphics& g, int leftX, int rightX, int topY, int btmY, Color top, Color bottom) {
    const float left = leftX, right = rightX, upper = topY, lower = btmY;
    // The corners run clockwise from the top left with three coordinates each, so the first two
    // take the top colour and the last two the bottom one. The two triangles share the diagonal
    // from corner 0 to corner 2.
    float corners[] = {left, upper, 0, right, upper, 0, right, lower, 0, left, lower, 0};
    const int colors[] = {top, top, bottom, bottom};
    constexpr int kTriangles[] = {0, 2, 3, 0, 1, 2};
    g.DrawPolygons(nullptr, corners, {}, colors, kTriangles);
}

void Draw_gradationBack(Graphics& g, int leftX, int rightX, int topY, int btmY, Color top, Color bottom) {
    if (MyConfig::Is_iOSAppli()) {
        // rightX and btmY name the last pixels to be painted, while the quad takes them as its
        // outer bounds. Adding 1 makes it cover the same area as the line-by-line branch.
        Draw_gradationQuad(g, leftX, rightX + 1, topY, btmY + 1, top, bottom);
    } else {
        FillGradientLines(g, leftX, rightX - leftX + 1, topY, btmY, top, bottom);
    }
}

// right and bottom are where the 8-pixel far edges begin, not where the window ends. The tiled
// background is inset by 6 at the sides and 2 above and below, so it reaches in under the edges
// painted after it.
void DrawWindow_talk(Graphics& g, int ox, int oy, int windowW, int windowH) {
    constexpr int kEdge = 8;
    const int right = ox + windowW - kEdge;
    const int bottom = oy + windowH - kEdge;
    g.MarkFrame(ox, oy, windowW, windowH);
    {
        const ClipScope clip(g, ox, oy, windowW, windowH);
        Draw_extendImg_tateYoko2(g, GetPanelPackage()->GetImage(RESPLAZMORA_IMG_TALK_BACK), ox + 6, oy + 2,
                                 windowW - 12, windowH - 4, {0, 0, 55, 55});
    }
    DrawLevelEdge(g, ox + kEdge, oy, windowW - 2 * kEdge, TALK_IMG_EDGE_DATA[0]);
    DrawUprightEdge(g, right, oy + kEdge, windowH - 2 * kEdge, TALK_IMG_EDGE_DATA[1]);
    // This edge is one pixel longer than the top one and runs into the column where the right
    // corner starts. With ox = 0 and windowW = 100 it covers 8 to 92, and the corner is drawn
    // afterwards at 92.
    DrawLevelEdge(g, ox + kEdge, bottom, windowW - 2 * kEdge + 1, TALK_IMG_EDGE_DATA[2]);
    DrawUprightEdge(g, ox, oy + kEdge, windowH - 2 * kEdge, TALK_IMG_EDGE_DATA[3]);
    DrawCorners(g, ox, oy, right, bottom, RESPLAZMORA_SEB_TALK_CORNER);
}

void DrawBox_talk(Graphics& g, int ox, int oy, int w, int h) {
    const int top = oy + 12;
    const int bottom = top + h;
    g.MarkFrame(ox, top, w, h);
    // The shade is 5 pixels high and starts 2 above the bottom, so 3 rows show below the box. It
    // has to come before the outline, which shares its upper rows.
    Draw_extendImg_yoko(g, GetPanelPackage()->GetImage(RESPLAZMORA_IMG_TALK_BOX_SHADE), ox, bottom - 2, w, 5,
                        {0, 0, 3, 5}, {3, 0, 34, 5}, {37, 0, 3, 5});
    g.FillRect(ox + 2, top + 2, w - 4, h - 4, SC_WINDOW_WHITE);
    DrawCutOutline(g, ox, top, w, h, Color(138, 147, 151));
    g.DrawRect(ox + 1, top + 1, w - 3, h - 3, Color(226, 226, 226));
    // Darkens the lower side of the light ring drawn just before, so it must follow that ring.
    g.FillRect(ox + 2, bottom - 2, w - 4, 1, Color(199, 198, 198));
    // The far corners are anchored at the outer right and bottom bounds of the box, unlike those
    // of DrawWindow_talk, which are anchored 8 pixels inside.
    DrawCorners(g, ox, top, ox + w, bottom, RESPLAZMORA_SEB_TALK_BOX_CORNER);
}

// Any type other than 0 gives the second flower.
void Draw_flowerDecoration(Graphics& g, int ox, int oy, int type, int sebF) {
    GetPanelPackage()->DrawSeb(g, ox, oy, type == 0 ? RESPLAZMORA_SEB_FLOWER00 : RESPLAZMORA_SEB_FLOWER01, sebF);
}

}  // namespace brix::game
