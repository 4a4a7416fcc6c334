// The library's placing, framing and clipping of boxes.
#include <algorithm>

#include "framework/base/arithmetic.h"
#include "framework/graphics/graphics.h"
#include "framework/media/seb.h"
#include "game/app/game_surface.h"
#include "game/app/lib.h"

namespace brix::game::Lib {

Point GetAnchorPos(int object_w, int object_h, int offSet_x, int offSet_y, int drawArea_w, int drawArea_h, int anchor) {
    // Negative when the object is larger than the area; a centred object then juts out on both
    // sides.
    const Point slack(drawArea_w - object_w, drawArea_h - object_h);
    Point at;
    // Centring comes first so that an edge anchor can override one axis. A 100 by 50 object in a
    // 240 by 320 area is centred at (70, 135); with ANCHOR_TOP added it lands at (70, 0).
    if (anchor & (Graphics::ANCHOR_CENTER | ANCHOR_WIDTH_CENTER)) at.X = slack.X / 2;
    if (anchor & (Graphics::ANCHOR_CENTER | ANCHOR_HEIGHT_CENTER)) at.Y = slack.Y / 2;
    if (anchor & Graphics::ANCHOR_TOP) at.Y = 0;
    if (anchor & Graphics::ANCHOR_BOTTOM) at.Y = slack.Y;
    if (anchor & Graphics::ANCHOR_LEFT) at.X = 0;
    if (anchor & Graphics::ANCHOR_RIGHT) at.X = slack.X;
    return at + Point(offSet_x, offSet_y);
}

void SetOffsetPos(Graphics& g, int x, int y) {
    g.SetOrigin(x, y);
}

Point SetOffsetPosCenter(Graphics& g, int object_w, int object_h, int offSet_y) {
    return SetOffsetPosCenter(g, object_w, object_h, offSet_y, GetGameSurface().GetGameHeight());
}

Point SetOffsetPosCenter(Graphics& g, int object_w, int object_h, int offSet_y, int drawArea_h) {
    constexpr int RAISE = 30;
    // The raise goes in as part of the offset, after centring: a height of 50 in 320 gives 135 -
    // 30 = 105.
    const Point origin = GetAnchorPos(object_w, object_h, 0, offSet_y - RAISE, GetGameSurface().GetGameWidth(),
                                      drawArea_h, Graphics::ANCHOR_CENTER);
    SetOffsetPos(g, origin.X, origin.Y);
    return origin;
}

void FillBox2(Graphics& g, int x, int y, int w, int h, int borderColor1, int bgColor) {
    g.SetColor(borderColor1);
    g.DrawRect2(x, y, w, h);
    g.SetColor(bgColor);
    g.FillRect(x + 1, y + 1, w - 2, h - 2);
}

void FillBox3(Graphics& g, int x, int y, int w, int h, int borderColor1, int borderColor2, int bgColor) {
    g.SetColor(borderColor1);
    g.DrawRect2(x, y, w, h);
    // The second border and the filling go into a box one unit further in on each side, hence the
    // 2 off each dimension.
    FillBox2(g, x + 1, y + 1, w - 2, h - 2, borderColor2, bgColor);
}

std::optional<Rect> ClipArea(float clipX, float clipY, float clipW, float clipH, float x, float y, float w, float h) {
    const float left = std::max(x, clipX);
    const float top = std::max(y, clipY);
    // Boxes that lie apart give a negative size and boxes that merely touch give 0, so the one
    // test below rejects both. A box from 10 to 50 against a clip from 30 to 100 keeps 30 to 50, a
    // width of 20.
    const int width = ToInt(std::min(x + w, clipX + clipW) - left);
    const int height = ToInt(std::min(y + h, clipY + clipH) - top);
    if (width < 1 || height < 1) return std::nullopt;
    return Rect(ToInt(left), ToInt(top), width, height);
}

std::optional<Rect> ClipArea(Graphics& g, float x, float y, float w, float h) {
    const Rect clip = g.GetClip();
    // The scale is a percentage: at 200, 300 pixels are 150 units. The clip's position must also
    // lose the origin, because x and y are relative to it; its width and height are only scaled.
    const auto units = [&g](int pixels) { return static_cast<float>(pixels * 100) / g.GetScale(); };
    return ClipArea(units(clip.X) - g.GetOriginFX(), units(clip.Y) - g.GetOriginFY(), units(clip.Width),
                    units(clip.Height), x, y, w, h);
}

Array<Array<Sprite>> GetCopySeb(const Seb& seb) {
    Array<Array<Sprite>> frames(seb.GetMaxFrame());
    for (int frame = 0; frame < frames.Length(); ++frame) frames[frame] = Array<Sprite>::From(seb.GetSprites(frame));
    return frames;
}

}  // namespace brix::game::Lib
