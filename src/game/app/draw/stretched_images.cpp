/*
 * Fills bars and boxes of any size by drawing slices of a small picture one after another, the
 * last repeat cut to fit. Plain and evenly scaled bars run through Strip, which keeps the place of
 * the next slice and moves it on after each draw. The nine-slice box draws one horizontal bar per
 * row, and tiling cuts both directions with ForEachPiece. The gradation and the meter draw
 * directly.
 */
#include "game/app/draw/stretched_images.h"

#include <algorithm>

#include "framework/base/table.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "framework/platform/velto_plugin.h"
#include "game/app/app_data.h"
#include "game/app/game_util.h"
#include "ids/plazmora.h"

namespace brix::game {
namespace {

struct MeterImage {
    int image;
    Slice back;
    Point fillOffset;
    Slice fill;
};
// meterId is the index here, so a new meter needs its entry at its own id.
constexpr Table<MeterImage, 1> METER_IMG_DATA = {{
    {RESPLAZMORA_IMG_MATCH_BTM_CHARABACK, {2, 0, 4, 19}, {1, 1}, {0, 1, 2, 17}},
}};

void DrawSlice(Graphics& g, const Ref<Image>& img, int x, int y, Slice slice) {
    g.DrawImage(img, x, y, slice.sx, slice.sy, slice.sw, slice.sh);
}

int Scaled(int length, float scale) {
    return static_cast<int>(length * scale);
}

// Three slices in a row or a column.
struct Strip {
    Graphics& g;
    const Ref<Image>& img;
    Point at;
    bool vertical;
    float scale;

    int& LengthOf(Slice& slice) const { return vertical ? slice.sh : slice.sw; }

    // Answers how far the strip has moved on.
    int Append(Slice slice) {
        if (scale == 1) {
            DrawSlice(g, img, at.X, at.Y, slice);
        } else {
            g.DrawScaledImage(img, at.X, at.Y, slice.sw * scale, slice.sh * scale, slice.sx, slice.sy, slice.sw,
                              slice.sh);
        }
        // The step is cut to a whole pixel but the drawn size is not: at 0.5 a slice of 5 is drawn
        // 2.5 long and the next starts after 2, overlapping instead of leaving a gap.
        const int step = Scaled(LengthOf(slice), scale);
        (vertical ? at.Y : at.X) += step;
        return step;
    }

    // With a length of 50, ends of 10 and a centre of 12 at scale 1, the middle of 30 is drawn as
    // 12, 12 and 6. Both ends are drawn whole even when the length is too short for them.
    void Draw(int length, Slice first, Slice centre, Slice last) {
        Append(first);
        Slice piece = {centre.sx, centre.sy, first.sw, first.sh};
        for (int remaining = length - Scaled(LengthOf(first) + LengthOf(last), scale); remaining > 0;) {
            // Back to source pixels, as the slice is cut before it is scaled.
            LengthOf(piece) = std::min(static_cast<int>(remaining / scale), LengthOf(centre));
            const int step = Append(piece);
            // At a scale of 2 with 1 left, the piece is cut to 0 and the loop would never end.
            if (step <= 0) break;
            remaining -= step;
        }
        Append(last);
    }
};

// Calls `piece(offset, size)` for each part of a length that is cut into parts of at most `size`.
template <class Piece>
void ForEachPiece(int length, int size, Piece piece) {
    // A length of 25 in parts of 10 gives (0, 10), (10, 10) and (20, 5). A size of 0 gives no part
    // instead of an endless loop.
    for (int offset = 0; offset < length && size > 0; offset += size) piece(offset, std::min(size, length - offset));
}

}  // namespace

void Draw_extendImg_yoko(Graphics& g, const Ref<Image>& img, int x, int y, int w, int h, Slice left, Slice centre,
                         Slice right) {
    Draw_extendImg_yoko2(g, img, x, y, w, h, left, centre, right, 1);
}

void Draw_extendImg_tate(Graphics& g, const Ref<Image>& img, int x, int y, int w, int h, Slice top, Slice centre,
                         Slice bottom) {
    Draw_extendImg_tate2(g, img, x, y, w, h, top, centre, bottom, 1);
}

void Draw_extendImg_yoko2(Graphics& g, const Ref<Image>& img, int x, int y, int w, int /*h*/, Slice left, Slice centre,
                          Slice right, float scale) {
    g.MarkFrame(x, y, w, left.sh * scale);
    Strip{g, img, {x, y}, false, scale}.Draw(w, left, centre, right);
}

void Draw_extendImg_tate2(Graphics& g, const Ref<Image>& img, int x, int y, int /*w*/, int h, Slice top, Slice centre,
                          Slice bottom, float scale) {
    g.MarkFrame(x, y, top.sw * scale, h);
    Strip{g, img, {x, y}, true, scale}.Draw(h, top, centre, bottom);
}

void Draw_extendImg_tate_scale(Graphics& g, const Ref<Image>& img, int x, int y, int /*w*/, int h, Slice top,
                               Slice centre, Slice bottom, float scale) {
    const auto append = [&](Slice slice) {
        DrawSlice(g, img, x, y, slice);
        y += Scaled(slice.sh, scale);
    };
    append(top);
    // The repeats are counted from the unscaled h, so below a scale of 1 the slices overlap: with
    // h 36, ends of 10 and a centre of 8 at 0.5, the steps are 5, 4 and 4, and the bottom slice
    // starts 13 down.
    ForEachPiece(h - top.sh - bottom.sh, centre.sh, [&](int, int size) {
        append({centre.sx, centre.sy, top.sw, size});
    });
    append(bottom);
}

void Draw_extendImg_tateYoko(Graphics& g, const Ref<Image>& img, int x, int y, int w, int h, Slice left, Slice centre,
                             Slice right, Slice top, Slice middle, Slice bottom) {
    g.MarkFrame(x, y, w, h);
    const auto appendRow = [&](int height) {
        left.sh = centre.sh = right.sh = height;
        Draw_extendImg_yoko(g, img, x, y, w, height, left, centre, right);
        y += height;
    };
    appendRow(top.sh);
    // The first row used the columns' own sy; from here the row slices give it, and top.sy is
    // never read.
    left.sy = centre.sy = right.sy = middle.sy;
    ForEachPiece(h - top.sh - bottom.sh, middle.sh, [&](int, int size) { appendRow(size); });
    left.sy = centre.sy = right.sy = bottom.sy;
    appendRow(bottom.sh);
}

void Draw_extendImg_tateYoko2(Graphics& g, const Ref<Image>& img, int x, int y, int w, int h, Slice rect) {
    ForEachPiece(h, rect.sh, [&](int dy, int height) {
        ForEachPiece(w, rect.sw, [&](int dx, int width) {
            DrawSlice(g, img, x + dx, y + dy, {rect.sx, rect.sy, width, height});
        });
    });
}

void Draw_gradation(Graphics& g, int x, int y, int w, int h, Color top, Color bottom) {
    if (VeltoPlugin::IsWeakDrawDevice()) {
        g.SetColor(top);
        g.FillRect(x, y, w, h);
        return;
    }
    for (int row = 0; row < h; ++row) {
        const auto mix = [&](int from, int to) { return GameUtil::RateConvert(row, 0, h - 1, from, to, true); };
        g.SetColor(mix(top.R(), bottom.R()), mix(top.G(), bottom.G()), mix(top.B(), bottom.B()));
        g.FillRect(x, y + row, w, 1);
    }
}

void DrawMeterTate(Graphics& g, int x, int y, int meterBackH, int meterH, int meterId, bool /*is2Meter*/) {
    const auto& [picture, back, offset, fill] = METER_IMG_DATA[meterId];
    const Ref<Image> image = AppData::GetInstance().resPlazMora_->GetImage(picture);
    if (image->GetHeight() != meterBackH) return;
    DrawSlice(g, image, x, y, back);
    // The fill stands on its lower end: 5 of 17 leaves 12 empty, so its source and its place both
    // start 12 further down. meterH must lie between 0 and fill.sh.
    const int empty = fill.sh - meterH;
    DrawSlice(g, image, x + offset.X, y + offset.Y + empty, {fill.sx, fill.sy + empty, fill.sw, meterH});
}

}  // namespace brix::game
