// Drawing sprites and whole frames.
#include "framework/base/scope_exit.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"

namespace brix {
namespace {

void DrawShape(Graphics& g, float x, float y, const Sprite& sp) {
    g.SetColor(sp.Color() | Graphics::BLACK);
    switch (sp.TexId()) {
        // For a line, W and H are the distance to its far end.
        case Seb::TEXID_LINE: return g.DrawLine(x, y, x + sp.W(), y + sp.H(), 1);
        case Seb::TEXID_RECT: return g.DrawRect(x, y, sp.W(), sp.H());
        default: return g.FillRect(x, y, sp.W(), sp.H());
    }
}

void DrawPiece(Graphics& g, float x, float y, const Ref<Image>& image, const Sprite& sp) {
    const int flipMode = sp.ReverseU() * Graphics::FLIP_HORIZONTAL + sp.ReverseV() * Graphics::FLIP_VERTICAL;
    if (flipMode != Graphics::FLIP_NONE) g.SetFlipMode(flipMode);
    // Runs even if drawing throws, so a flip does not leak into later drawing.
    const ScopeExit unflip([&] {
        if (flipMode != Graphics::FLIP_NONE) g.SetFlipMode(Graphics::FLIP_NONE);
    });
    g.DrawImage(image, x, y, sp.U(), sp.V(), sp.W(), sp.H());
}

}  // namespace

void Seb::Draw(Graphics& g, float x, float y, const ImageArray& img, const Sprite& sp,
               const ImageMap* customImages) const {
    if (!sp || !(sp.IsTextured() || sp.IsShape())) return;

    const OffsetScope offset(g, x, y, offsetX_ + sp.X(), offsetY_ + sp.Y());
    const SpriteBlendScope blend(g, sp);
    if (sp.IsShape()) {
        DrawShape(g, x, y, sp);
    } else if (customImages && customImages->contains(sp.TexId())) {
        // A custom image takes precedence over the one in the array. If neither exists, the sprite
        // is skipped without an error.
        DrawPiece(g, x, y, customImages->at(sp.TexId()), sp);
    } else if (const Ref<Image> image = GetImage(img, sp.TexId())) {
        DrawPiece(g, x, y, image, sp);
    }
}

void Seb::DrawFrame(Graphics& g, float x, float y, const ImageArray& img, int frame, int lineNo,
                    const ImageMap* customImages) const {
    if (lineNo != ALL_LAYERS) return Draw(g, x, y, img, GetSprite(frame, lineNo), customImages);
    // Layers are drawn in ascending order, so a later one covers those before it.
    for (int layer = 0; layer < GetLayersNum(); ++layer) Draw(g, x, y, img, GetSprite(frame, layer), customImages);
}

void Seb::Draw(Graphics& g, float x, float y, const ImageArray& img, int lineNo, const ImageMap* customImages) {
    // Called by the overloads that draw the current frame and not by those given a frame number.
    PushThisFrameRender();
    DrawFrame(g, x, y, img, currentFrame_, lineNo, customImages);
}

// The owner's array already resolves its custom pictures.
void Seb::DrawOwnFrame(Graphics& g, float x, float y, int frame, int layer) const {
    DrawFrame(g, x, y, GetManager()->img, frame, layer);
}

// Takes off whole animation lengths: with maxFrame_ 10 and 23 from GetRemoveFlipFrame, 20 is
// subtracted from `frame`. Subtracting from the number as given keeps whatever GetRemoveFlipFrame
// leaves out. The test for 0 avoids a division by zero.
int Seb::WrapFrame(int frame) const {
    return maxFrame_ == 0 ? frame : frame - maxFrame_ * (GetRemoveFlipFrame(frame) / maxFrame_);
}

void Seb::Draw(Graphics& g, float x, float y) {
    PushThisFrameRender();
    DrawOwnFrame(g, x, y, currentFrame_, ALL_LAYERS);
}

void Seb::Draw(Graphics& g, float x, float y, int frame, int layer) const {
    DrawOwnFrame(g, x, y, WrapFrame(frame), layer);
}

// The DrawAnchor overloads differ in the integers after the position: anchor; frame and anchor; or
// frame, layer and anchor.
void Seb::DrawAnchor(Graphics& g, float x, float y, int anchor) {
    PushThisFrameRender();
    DrawAnchor(g, x, y, currentFrame_, ALL_LAYERS, anchor);
}

void Seb::DrawAnchor(Graphics& g, float x, float y, int frame, int anchor) {
    DrawAnchor(g, x, y, frame, ALL_LAYERS, anchor);
}

void Seb::DrawAnchor(Graphics& g, float x, float y, int frame, int layer, int anchor) {
    // Wrapped first so that the anchor lookup and the drawing use the same frame; DrawOwnFrame
    // does not wrap.
    frame = WrapFrame(frame);
    const PointF offset = GetAnchorPosition(0, 0, frame, anchor);
    SetOffset(offset.X, offset.Y);
    // The offset is stored in the animation and Draw adds it to each sprite, so it must be cleared
    // even when drawing throws.
    const ScopeExit clear([this] { ClearOffset(); });
    DrawOwnFrame(g, x, y, frame, layer);
}

}  // namespace brix
