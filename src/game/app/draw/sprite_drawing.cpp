/*
 * Draws frames of a Seb, each made up of sprite parts, by placing every textured part at its own
 * offset from (x, y). The variants differ in where the images come from and in what they change:
 * the source cell, the drawn size, the side of x, or a single layer. Most go through ForEachPart,
 * which settles which parts are drawn and in what order.
 */
#include "game/app/draw/sprite_drawing.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"

namespace brix::game {
namespace {

// Sizes in permille are relative to this, so 1000 is the full size.
constexpr int kWhole = 1000;

bool HasPicture(const Sprite& part) {
    return part && part.IsTextured();
}

template <class Draw>
void ForEachPart(const Ref<Seb>& seb, int frame, Draw draw) {
    // Parts are drawn in the order GetSprites gives them, so later ones cover earlier ones. Empty
    // and untextured parts are passed over, so `draw` may use the texture without checking.
    for (const Sprite& part : seb->GetSprites(frame)) {
        if (HasPicture(part)) draw(part);
    }
}

void DrawPart(Graphics& g, int x, int y, const Ref<Image>& image, const Sprite& part) {
    const bool mirrored = part.ReverseU() == 1;
    // The flip mode stays on the Graphics until changed, so it is set back after the part;
    // otherwise everything drawn later would be mirrored too.
    if (mirrored) g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
    g.DrawImage(image, x + part.X(), y + part.Y(), part.U(), part.V(), part.W(), part.H());
    if (mirrored) g.SetFlipMode(Graphics::FLIP_NONE);
}

void DrawShifted(Graphics& g, int x, int y, const Ref<Seb>& seb, const ImageArray& images, int frame, Point cells) {
    ForEachPart(seb, frame, [&](const Sprite& part) {
        // Shifts the source by whole cells of the part's own size: a part 16 wide at U 32 reads
        // from U 64 when cells.X is 2. The place on the screen stays the same.
        g.DrawImage(images[part.TexId()], x + part.X(), y + part.Y(), part.U() + cells.X * part.W(),
                    part.V() + cells.Y * part.H(), part.W(), part.H());
    });
}

int SizeOr(int size, int own) {
    return size == Seb::OWN_SIZE ? own : size;
}

}  // namespace

void DrawSeb(Graphics& g, int x, int y, const Ref<Seb>& seb, const Ref<Image>& image, int frame) {
    ForEachPart(seb, frame, [&](const Sprite& part) { DrawPart(g, x, y, image, part); });
}

void DrawSeb(Graphics& g, int x, int y, const Ref<ResourceManager>& package, int seb, int image, int frame) {
    DrawSeb(g, x, y, package->GetSeb(seb), package->GetImage(image), frame);
}

void DrawCommonSeb(Graphics& g, int x, int y, int seb, int image, int frame) {
    DrawSeb(g, x, y, AppData::GetInstance().resCom_, seb, image, frame);
}

void DrawCommonFrame(Graphics& g, int x, int y, int seb, int frame) {
    const Ref<ResourceManager>& common = AppData::GetInstance().resCom_;
    common->GetSeb(seb)->DrawFrame(g, x, y, common->img, frame);
}

void DrawCommonImage(Graphics& g, int x, int y, int image) {
    g.DrawImage(AppData::GetInstance().resCom_->GetImage(image), x, y);
}

int DrawSeb(Graphics& g, int x, int y, const Ref<Seb>& seb, const ImageArray& images, int frame, int widthPermille,
            int heightPermille, int maxWidth, int maxHeight) {
    int right = x;
    // Nothing is drawn below 1 permille, and the answer is then x itself.
    if (widthPermille < 1 || heightPermille < 1) return right;
    ForEachPart(seb, frame, [&](const Sprite& part) {
        // Permille above 1000 count as 1000. The result is the size of the piece taken from the
        // image, so a part is cut off, not squeezed: 40 wide at 250 permille shows its first 10
        // columns.
        const int width = SizeOr(maxWidth, part.W()) * std::min(widthPermille, kWhole) / kWhole;
        const int height = SizeOr(maxHeight, part.H()) * std::min(heightPermille, kWhole) / kWhole;
        g.DrawImage(images[part.TexId()], x + part.X(), y + part.Y(), part.U(), part.V(), width, height);
        // Answers the rightmost edge among the drawn parts, but never less than x.
        right = std::max(right, x + part.X() + width);
    });
    return right;
}

void DrawSeb(Graphics& g, int x, int y, const Ref<Seb>& seb, const ImageArray& images, int frame, int columns) {
    DrawShifted(g, x, y, seb, images, frame, {columns, 0});
}

void DrawSebV(Graphics& g, int x, int y, const Ref<Seb>& seb, const ImageArray& images, int frame, int rows) {
    DrawShifted(g, x, y, seb, images, frame, {0, rows});
}

void DrawSebLine(Graphics& g, int x, int y, const Ref<Seb>& seb, const Ref<Image>& image, int frame, int lineNo) {
    // A layer outside the Seb draws nothing, so callers may pass any number.
    if (lineNo < 0 || lineNo >= seb->GetLayersNum()) return;
    if (const Sprite part = seb->GetSprite(frame, lineNo); HasPicture(part)) DrawPart(g, x, y, image, part);
}

void DrawSebReverse(Graphics& g, int x, int y, const Ref<Seb>& seb, int frame, const ImageArray& images) {
    ForEachPart(seb, frame, [&](const Sprite& part) {
        // Mirrors the positions about x, not the pictures: a part at offset 5 and 10 wide covers x
        // - 15 to x - 5.
        g.DrawImage(images[part.TexId()], x - part.X() - part.W(), y + part.Y(), part.U(), part.V(), part.W(),
                    part.H());
    });
}

void DrawSebScale(Graphics& g, int x, int y, const Ref<Seb>& seb, int frame, int width, int height) {
    ForEachPart(seb, frame, [&](const Sprite& part) {
        // A given size applies to each part alike, while the offsets between parts are not scaled.
        // The images are the Seb's own.
        g.DrawScaledImage(seb->GetImage(part.TexId()), x + part.X(), y + part.Y(), SizeOr(width, part.W()),
                          SizeOr(height, part.H()), part.U(), part.V(), part.W(), part.H());
    });
}

void DrawSeb_halfSize(Graphics& g, int x, int y, const Ref<Seb>& seb, const Ref<Image>& /*image*/, int frame) {
    // Half the size of the first part is used for all parts of the frame, rounded down, so 9
    // becomes 4. The image argument is ignored, and a frame whose first part is empty draws
    // nothing.
    if (const Sprite first = seb->GetSprite(frame, 0)) DrawSebScale(g, x, y, seb, frame, first.W() / 2, first.H() / 2);
}

void DrawImage_halfSize(Graphics& g, int x, int y, const Ref<Image>& image) {
    const int width = image->GetWidth();
    const int height = image->GetHeight();
    g.DrawScaledImage(image, x, y, width / 2, height / 2, 0, 0, width, height);
}

Rect GetBRectSeb(const Ref<Seb>& seb, int x, int y, int /*frame*/) {
    // The box does not depend on the frame; only its position is moved by (x, y).
    const Rect box = seb->GetBoundingRect();
    return {x + box.X, y + box.Y, box.Width, box.Height};
}

}  // namespace brix::game
