// What happens to a request for a picture before it becomes a quad: culling, the image clip, the flip, and the
// cutting of an optimised picture into its pieces.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "framework/base/point.h"
#include "framework/base/scope_exit.h"
#include "framework/base/velto_math.h"
#include "framework/forms/form_hooks.h"
#include "framework/graphics/graphics_internal.h"
#include "framework/media/image.h"
#include "framework/media/image_optimization.h"
#include "framework/media/media_diagnostics.h"
#include "framework/platform/log.h"
#include "framework/platform/velto_plugin.h"

namespace brix {
namespace {

constexpr float EDITOR_IMAGE_EXPAND = 0.2f;

// One axis of a draw: a stretch of the source and the stretch of the destination that shows it.
struct Axis {
    // These refer to the fields of a Box, so writing through an Axis changes the box it was made
    // from, which must outlive it.
    float& dst;
    float& dstLength;
    float& src;
    float& srcLength;
};

Axis Horizontal(engine::Box& dst, engine::Box& src) {
    return {dst.x, dst.width, src.x, src.width};
}

Axis Vertical(engine::Box& dst, engine::Box& src) {
    return {dst.y, dst.height, src.y, src.height};
}

bool IsClipSet(float start, float length) {
    // NaN marks an axis without a clip. One axis can be clipped while the other is left open.
    return !std::isnan(start) && !std::isnan(length);
}

// False when nothing is left.
bool ClipAxis(const Axis& axis, float clip, float clipLength, bool mirrored) {
    if (!IsClipSet(clip, clipLength)) return true;
    // The overlap of clip and destination is carried back to the source in proportion. A
    // destination of 10..110 showing texels 0..50, clipped to 35..85, gives near 35, far 85,
    // srcNear 12.5 and srcLength 25. The start is then cut to the whole texel 12, while the length
    // keeps its fraction.
    const float near = std::max(clip, axis.dst);
    const float far = std::min(clip + clipLength, axis.dst + axis.dstLength);
    const float srcNear = axis.src + (near - axis.dst) / axis.dstLength * axis.srcLength;
    const float srcLength = (axis.src + (far - axis.dst) / axis.dstLength * axis.srcLength) - srcNear;
    const float src = std::trunc(srcNear);

    // A mirrored picture shows the far end of its source at the near end of the destination, so
    // the stretch is reflected within the source. If the first quarter of a picture of 50 texels
    // is left, 0..12.5 becomes a start of 50 - 12.5 = 37.5, cut to 37.
    axis.src = mirrored ? std::trunc((axis.src + axis.srcLength + axis.src) - (srcLength + src)) : src;
    axis.srcLength = srcLength;
    axis.dst = near;
    axis.dstLength = far - near;
    // A clip beside the picture gives a negative dstLength. A destination of no length is refused
    // here too, although the divisions above then have no usable result.
    return axis.dstLength > 0 && srcLength > 0;
}

// The source comes counted from the piece's corner and leaves counted in the picture that the piece is copied from.
void FitToPiece(const Axis& axis, int pieceStart, int pieceLength) {
    // Cuts off what lies before and beyond the piece and keeps the scale. A source of -4..16 drawn
    // at 100 with length 40, on a piece of 10 texels starting at 200, has scale 2, before 4 and
    // beyond 6. It leaves destination 108 with length 20 and source 200 with length 10.
    const float scale = axis.dstLength / axis.srcLength;
    const float before = std::max(0.f, -axis.src);
    const float beyond = std::max(0.f, axis.src + axis.srcLength - pieceLength);
    axis.dst += scale * before;
    axis.dstLength -= scale * (before + beyond);
    axis.src += before + pieceStart;
    axis.srcLength -= before + beyond;
}

void StandardToPixels(float& start, float& length, int pixels, int standard) {
    // No standard size is set, so the request is already in pixels. Otherwise it is scaled: with
    // 200 pixels for a standard 300, a start of 100 becomes 66.
    if (standard < 1) return;
    const float factor = static_cast<float>(pixels) / standard;
    start = std::trunc(factor * start);
    length = std::trunc(length * factor);
}

// The block or sprite whose pieces make up `src`, which is left counted from its corner. Nothing when there is none.
std::optional<Point> FindPieces(const Image& image, engine::Box& src) {
    // The image must have an optimisation; callers check HasOptimize first.
    const ImageOptimization& layout = *image.GetOptimization();
    if (layout.IsSpriteLayout()) {
        // Sprites are looked up by their exact rectangle, so a fractional size, such as an image
        // clip or scaling could leave, matches none.
        if (src.width != std::trunc(src.width) || src.height != std::trunc(src.height)) return std::nullopt;
        const int sprite = layout.FindSprite(ToInt(src.x), ToInt(src.y), ToInt(src.width), ToInt(src.height));
        // Cleared only after FindSprite has read the position. The sprite's index then takes the
        // place of the column, with row 0.
        src.x = src.y = 0;
        return sprite < 0 ? std::nullopt : std::optional(Point(sprite, 0));
    }
    const int blockWidth = layout.optimizeBlockWidth_, blockHeight = layout.optimizeBlockHeight_;
    StandardToPixels(src.x, src.width, blockWidth * layout.optimizeWidthNum_, image.standardWidth_);
    StandardToPixels(src.y, src.height, blockHeight * layout.optimizeHeightNum_, image.standardHeight_);
    // The block is chosen by the top left corner alone, so a request is served from one block even
    // if it reaches into the next.
    const int column = Div(ToInt(src.x), blockWidth);
    const int row = Div(ToInt(src.y), blockHeight);
    if (column < 0 || column >= layout.optimizeWidthNum_ || row < 0 || row >= layout.optimizeHeightNum_) {
        return std::nullopt;
    }
    // With blocks of 64, a source x of 130 falls in column 2 and becomes 130 - 128 = 2.
    src = src.Moved(-column * blockWidth, -row * blockHeight);
    return Point(column, row);
}

// About the middle of what the picture covers, counted from its top left corner as its local matrices are.
Matrix FlipMatrix(int flipmode, const engine::Box& dst) {
    const float px = dst.width / 2, py = dst.height / 2;
    // The quarter turns are tested before the bits, because FLIP_ROTATE_RIGHT is 5 and so contains
    // the horizontal bit. FLIP_ROTATE is 3, both bits, and becomes a scale of -1 on both axes,
    // which is a half turn.
    if (flipmode == Graphics::FLIP_ROTATE_LEFT) return Matrix::Rotate(-90, px, py);
    if (flipmode == Graphics::FLIP_ROTATE_RIGHT) return Matrix::Rotate(90, px, py);
    return Matrix::Scale(flipmode & Graphics::FLIP_HORIZONTAL ? -1 : 1, flipmode & Graphics::FLIP_VERTICAL ? -1 : 1, px,
                         py);
}

// Where the corners of `rect` lie once `flip` has turned them about `at`: a flipped picture meets its neighbours in a
// fill with the corners that it shows there.
Quad WeldKeys(const engine::Box& rect, const engine::Box& at, const Matrix& flip) {
    Quad keys = CornersOf(EdgesOf(rect));
    for (engine::Vec3& key : keys) {
        // The matrix counts from the corner of `at`, so that corner is taken off and put back.
        // With `at` 100..140 and a horizontal flip, a piece at 100..110 gets the keys 140 and 130.
        float x = key.x - at.x, y = key.y - at.y;
        flip.MapPoints(x, y);
        key = {at.x + x, at.y + y};
    }
    return keys;
}

engine::Box ToBox(int x, int y, int width, int height) {
    return BoxOf(Rectangle(x, y, x + width, y + height));
}

}  // namespace

bool CheckImageGiven(const Ref<Image>& image) {
    if (image) return true;
    static const String message = "[drawImage] image=null";
    MediaDiagnostics::Report(MediaDiagnostics::Fault::MissingResource, message);
    if (Config::PRINT) Log::Info(message);
    return false;
}

void Graphics::ImageCheckUse(const Ref<Image>& image) {
    if (image) image->CheckUse();
}

void Graphics::DrawImage(const Ref<Image>& image, float x, float y) {
    if (!CheckImageGiven(image)) return;
    image->CheckUse();

    if (const ImageOptimization* layout = image->GetOptimization()) {
        const int width = layout->optimizeBlockWidth_, height = layout->optimizeBlockHeight_;
        // One call for each block, since FindPieces resolves a request to a single block.
        for (int top = 0, row = 0; row < layout->optimizeHeightNum_; ++row, top += height) {
            for (int left = 0, column = 0; column < layout->optimizeWidthNum_; ++column, left += width) {
                DrawImage(image, x + left, y + top, left, top, width, height);
            }
        }
        return;
    }
    const int width = image->IsInAtlas() ? image->atlasRegion_->Width : image->GetWidth();
    const int height = image->IsInAtlas() ? image->atlasRegion_->Height : image->GetHeight();
    // A standard size, where set, replaces the pixel size of that axis for both the source and the
    // destination.
    DrawImage(image, x, y, 0, 0, image->standardWidth_ > 0 ? image->standardWidth_ : width,
              image->standardHeight_ > 0 ? image->standardHeight_ : height);
}

void Graphics::DrawImage(const Ref<Image>& image, float dx, float dy, int sx, int sy, int width, int height) {
    DrawScaledImage(image, dx, dy, width, height, sx, sy, width, height);
}

void Graphics::DrawScaledImage(const Ref<Image>& image, float dx, float dy, float width, float height, int sx, int sy,
                               int swidth, int sheight) {
    if (CheckImageGiven(image)) _drawImage(image, {dx, dy, width, height}, ToBox(sx, sy, swidth, sheight));
}

void Graphics::_drawImage(const Ref<Image>& image, Box dst, Box src) {
    // Culling is skipped under a local matrix, as dst is then not yet the place where the picture
    // appears.
    if (culling_ && !CheckLocalMatrix() &&
        !VeltoMath::CheckHitRect(RectF(dst.x, dst.y, dst.width, dst.height), *culling_)) {
        return;
    }
    const ProfilerSample sample("DrawImage");
    image->CheckUse();
    // Comes before the flip matrix is made: clipping shrinks dst, and the flip must turn about the
    // middle of what is left.
    if (!ApplyImageClip(*image, dst, src)) return;

    const bool flipped = flipmode_ != FLIP_NONE;
    const Matrix flip = flipped ? FlipMatrix(flipmode_, dst) : Matrix();
    if (flipped) PushMatrix(flip);
    // Undoes the flip on leaving the function, whichever way of drawing is taken below.
    const ScopeExit unflip([&] {
        if (flipped) PopMatrix();
    });
    if (image->HasOptimize()) {
        DrawOptimized(image, dst, src, flip);
    } else if (flipped && beginFillCount_ > 0) {
        _drawBitmap(image, dst, src, WeldKeys(dst, dst, flip));
    } else {
        _drawBitmap(image, dst, src);
    }
}

bool Graphics::ApplyImageClip(const Image& image, Box& dst, Box& src) const {
    const Box& clip = imageClip_;
    // True means go on drawing, false that nothing of the picture is left. With neither axis set,
    // both boxes stay as they are.
    if (!IsClipSet(clip.x, clip.width) && !IsClipSet(clip.y, clip.height)) return true;

    // Such a picture can only be asked for whole sprites.
    if (image.HasOptimize() && image.GetOptimization()->IsSpriteLayout()) {
        // Shared by the whole program, so the message appears once and not on each draw. The
        // picture is then drawn unclipped.
        static bool imageClipWarning = false;
        if (Config::PRINT && !std::exchange(imageClipWarning, true)) {
            VeltoPlugin::ShowToast("sebを使って最適化した画像に ImageClip は使えません。", 0);
        }
        return true;
    }
    // If the horizontal axis leaves nothing, the vertical one is not tried and the boxes are half
    // changed; the caller must not draw with them.
    return ClipAxis(Horizontal(dst, src), clip.x, clip.width, flipmode_ & FLIP_HORIZONTAL) &&
           ClipAxis(Vertical(dst, src), clip.y, clip.height, flipmode_ & FLIP_VERTICAL);
}

void Graphics::DrawOptimized(const Ref<Image>& image, const Box& dst, Box src, const Matrix& flip) {
    // Also changes src, a copy of the caller's box, so that it counts from the corner of the block
    // or sprite.
    const std::optional<Point> block = FindPieces(*image, src);
    if (!block || src.width <= 0 || src.height <= 0) return;
    // Its pieces may all come from other pictures.
    image->checkCount_ = Config::checkCount;

    const ImageOptimization& layout = *image->GetOptimization();
    // A block may be made of several layers, one for each pass. They are drawn in ascending order,
    // and a pass without a piece or without its source picture is skipped.
    for (int pass = 0; pass < layout.optimizePass_; ++pass) {
        const std::optional<ImageOptimization::Piece> found = layout.GetOptimize(block->X, block->Y, pass);
        if (!found) continue;
        const ImageOptimization::Piece& piece = *found;
        const Ref<Image> source = piece.ref == ImageOptimization::REF_SELF ? image : layout.GetSource(piece.ref);
        if (!source) continue;
        Box pieceDst = dst;
        // Counts the source from the piece's corner, as FitToPiece expects. dst is copied afresh
        // for each pass because the fit changes it.
        Box pieceSrc = src.Moved(-piece.x, -piece.y);
        FitToPiece(Horizontal(pieceDst, pieceSrc), piece.srcX, piece.srcW);
        FitToPiece(Vertical(pieceDst, pieceSrc), piece.srcY, piece.srcH);

        if (CheckLocalMatrix()) {
            // The pieces must turn together about the picture's position, not each about its own, and in a fill
            // they meet their neighbours where they lie in the picture.
            PushMatrix(Matrix::Translate(pieceDst.x - dst.x, pieceDst.y - dst.y));
            const ScopeExit pop([this] { PopMatrix(); });
            // Drawn at the whole picture's position, the translation making up the difference: a
            // piece at 110 in a picture at 100 is moved by 10.
            _drawBitmap(source, {dst.x, dst.y, pieceDst.width, pieceDst.height}, pieceSrc,
                        WeldKeys(pieceDst, dst, flip));
        } else {
            _drawBitmap(source, pieceDst, pieceSrc);
        }
        // Counts the full area of the piece, even if the request shows a part of it.
        CountImageDraw(*source, piece.srcW * piece.srcH);
    }
}

void Graphics::SetImageClip(float x, float y, float width, float height) {
    imageClip_ = {x, y, width, height};
}

void Graphics::PushImageClip() {
    imageClipStack_.push_back(imageClip_);
}

void Graphics::PushImageClip(float x, float y, float width, float height) {
    PushImageClip();
    SetImageClip(x, y, width, height);
}

void Graphics::PopImageClip() {
    // Without a saved clip the present one stays.
    imageClip_ = PopSaved(imageClipStack_).value_or(imageClip_);
}

std::optional<RectF> Graphics::GetImageClip() const {
    if (std::isnan(imageClip_.x)) return std::nullopt;
    return RectF(imageClip_.x, imageClip_.y, imageClip_.width, imageClip_.height);
}

void Graphics::ClearImageClip() {
    // Zeros would not do here: a clip of no length counts as set and would leave nothing of any
    // picture that it applies to.
    constexpr float UNSET = std::numeric_limits<float>::quiet_NaN();
    SetImageClip(UNSET, UNSET, UNSET, UNSET);
}

void Graphics::SetImageExpand(float expand) {
    // Only the exact default is replaced in the editor; other values are taken as given.
    imageExpand_ = Config::ENGINE_EDITOR && expand == DefaultImageExpand ? EDITOR_IMAGE_EXPAND : expand;
}

void Graphics::PushImageExpand() {
    imageExpandStack_.push_back(imageExpand_);
}

void Graphics::PushImageExpand(float expand) {
    PushImageExpand();
    // Sets the value directly, without the editor's replacement in SetImageExpand.
    imageExpand_ = expand;
}

void Graphics::PopImageExpand() {
    imageExpand_ = PopSaved(imageExpandStack_).value_or(imageExpand_);
}

}  // namespace brix
