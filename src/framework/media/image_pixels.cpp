// Reading, writing and rescaling a picture's pixels.
#include <algorithm>

#include "engine/texture.h"
#include "framework/app/main_thread.h"
#include "framework/base/exceptions.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/image_expiry.h"
#include "framework/media/texture_scaling.h"

namespace brix {
namespace {

using engine::Color;

// Masks the alpha byte out of a comparison, so that colours match on red, green and blue alone.
constexpr int RGB_MASK = 0x00FFFFFF;
constexpr std::uint8_t OPAQUE = 0xFF;
// Below one percent.
constexpr std::uint8_t MAX_CLEAR_ALPHA = 2;

int ToArgb(Color color) {
    return static_cast<int>(color.ToArgb());
}

int ToRgb(Color color) {
    return ToArgb(color.WithAlpha(OPAQUE));
}

Color FromArgb(int argb) {
    return Color::FromArgb(argb);
}

Color FromRgb(int rgb) {
    return FromArgb(rgb).WithAlpha(OPAQUE);
}

// The result is sized first and then filled in place, and its element type is whatever `convert`
// returns. The call inside decltype is not evaluated, so an empty range is no problem.
template <typename Range, typename Convert>
auto Converted(const Range& pixels, Convert convert) {
    std::vector<decltype(convert(*pixels.begin()))> result(pixels.size());
    std::ranges::transform(pixels, result.begin(), convert);
    return result;
}

// Callers count y from the top, while the texture counts its rows from the bottom. On a texture 64
// high, y = 10 with h = 4 gives a block that starts at 50; its last row, 53, is the picture's row
// 10.
engine::PixelRect BlockOf(const engine::Texture& texture, int x, int y, int w, int h) {
    return {x, texture.Height() - y - h, w, h};
}

// Turns top-down rows into bottom-up ones and back, as the same reversal serves both ways: two
// columns by three rows of a b c d e f become e f c d a b. The size is checked first because
// subspan does not check its bounds.
std::vector<Color> WithRowsReversed(std::span<const Color> pixels, int width, int height) {
    CheckRange(0, width * height, static_cast<int>(pixels.size()));
    std::vector<Color> result;
    result.reserve(width * height);
    for (int row = height - 1; row >= 0; --row) {
        const auto line = pixels.subspan(row * width, width);
        result.insert(result.end(), line.begin(), line.end());
    }
    return result;
}

}  // namespace

// Changes x and y in place: each atlas on the way adds its region's offset, until an image outside
// an atlas flushes itself and hands over its texture. Callers must use the changed coordinates
// with the texture returned, and must allow for null.
const engine::Texture* Image::PixelSource(int& x, int& y) const {
    if (!IsInAtlas()) {
        Graphics::FlushImage(*this);
        return GetTexture2D();
    }
    x += atlasRegion_->X;
    y += atlasRegion_->Y;
    return atlasRegion_->AtlasImage->PixelSource(x, y);
}

Color Image::GetPixel(int x, int y) const {
    const engine::Texture* texture = PixelSource(x, y);
    // Uses the x and y that PixelSource has just moved. Row 0 of the picture is row 63 of a
    // texture 64 high. Without a texture the pixel reads as white.
    return texture ? texture->GetPixel(x, texture->Height() - 1 - y) : engine::WHITE;
}

Color Image::GetPixelBilinear(float x, float y) const {
    // These start at zero so that PixelSource leaves just the atlas offset in them. The fractional
    // position is added afterwards, and the sum is divided by the size of the texture found, not
    // of this image.
    int left = 0;
    int top = 0;
    const engine::Texture* texture = PixelSource(left, top);
    if (!texture) return engine::WHITE;
    const int height = texture->Height();
    return texture->GetPixelBilinear((left + x) / texture->Width(), (height - 1 - top - y) / height);
}

int Image::GetARGBPixel(int x, int y) const {
    return ToArgb(GetPixel(x, y));
}

int Image::GetRGBPixel(int x, int y) const {
    return ToRgb(GetPixel(x, y));
}

int Image::GetARGBPixelBilinear(float x, float y) const {
    return ToArgb(GetPixelBilinear(x, y));
}

int Image::GetRGBPixelBilinear(float x, float y) const {
    return ToRgb(GetPixelBilinear(x, y));
}

// Without a texture the write is dropped silently. A format without alpha stores the colour as
// opaque, whatever alpha the caller gave.
void Image::SetPixel(int x, int y, Color color) {
    engine::Texture* texture = GetTexture2D();
    if (!texture) return;
    texture->SetPixel(x, texture->Height() - 1 - y, IsAlphaFormat(format_) ? color : color.WithAlpha(OPAQUE));
}

void Image::SetARGBPixel(int x, int y, int argb) {
    SetPixel(x, y, FromArgb(argb));
}

void Image::SetRGBPixel(int x, int y, int rgb) {
    SetPixel(x, y, FromRgb(rgb));
}

void Image::Clear(int argb) {
    Clear(0, 0, width_, height_, argb);
}

// The rectangle is cut to the picture before anything is written. On a picture 100 wide, x = -5
// with a width of 20 clears columns 0 to 14; a rectangle wholly outside leaves w or h at zero or
// less and does nothing.
void Image::Clear(int x, int y, int width, int height, int argb) {
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int w = std::min(x + width, width_) - left;
    const int h = std::min(y + height, height_) - top;
    if (w > 0 && h > 0) SetNativePixels(left, top, w, h, std::vector(w * h, FromArgb(argb)));
}

void Image::EraseColor(int argb) {
    Clear(argb);
}

void Image::EraseColor(int r, int g, int b, int a) {
    Clear(Graphics::GetColorOfRGB(r, g, b, a));
}

// Returns the rows bottom-up, as the texture holds them, or an empty vector without a texture. The
// lambda shifts this call's own copies of x and y, so PixelSource has to run before BlockOf uses
// them.
std::vector<Color> Image::GetNativePixels(int x, int y, int w, int h) const {
    return MainThread::RunOnUiThread([&] {
        const engine::Texture* texture = PixelSource(x, y);
        return texture ? texture->GetPixels(BlockOf(*texture, x, y, w, h)) : std::vector<Color>();
    });
}

std::vector<Color> Image::GetPixels(int x, int y, int w, int h) const {
    const std::vector<Color> native = GetNativePixels(x, y, w, h);
    // An empty result is passed on as it is, since it does not hold the w * h pixels that
    // WithRowsReversed checks for.
    return native.empty() ? native : WithRowsReversed(native, w, h);
}

std::vector<int> Image::GetARGBPixels(int x, int y, int w, int h) const {
    return Converted(GetPixels(x, y, w, h), ToArgb);
}

std::vector<int> Image::GetRGBPixels(int x, int y, int w, int h) const {
    return Converted(GetPixels(x, y, w, h), ToRgb);
}

// Expects the rows bottom-up, the order that GetNativePixels returns, so the two can be paired
// without a reversal. For a format without alpha a copy with full alpha is written instead.
void Image::SetNativePixels(int x, int y, int w, int h, std::span<const Color> pixels) {
    MainThread::RunOnUiThread([&] {
        engine::Texture* texture = GetTexture2D();
        if (!texture) return;
        const engine::PixelRect block = BlockOf(*texture, x, y, w, h);
        if (IsAlphaFormat(format_)) return texture->SetPixels(block, pixels);
        texture->SetPixels(block, Converted(pixels, [](Color color) { return color.WithAlpha(OPAQUE); }));
    });
}

void Image::SetPixels(int x, int y, int w, int h, std::span<const Color> pixels) {
    SetNativePixels(x, y, w, h, WithRowsReversed(pixels, w, h));
}

void Image::SetARGBPixels(int x, int y, int w, int h, std::span<const int> pixels) {
    SetPixels(x, y, w, h, Converted(pixels, FromArgb));
}

void Image::SetRGBPixels(int x, int y, int w, int h, std::span<const int> pixels) {
    SetPixels(x, y, w, h, Converted(pixels, FromRgb));
}

// The alpha of the whole picture decides first: 0 counts as alpha-tested and 1 to 254 as
// transparent, whatever the pixels hold. At 255 the remembered type is used, and the pixels are
// scanned when it is still unknown.
int Image::GetAlphaType() {
    if (alpha_ == 0) return ALPHATYPE_ALPHATEST;
    if (alpha_ < OPAQUE) return ALPHATYPE_TRANSPARENT;
    if (alphaType_ != ALPHATYPE_UNKNOWN) return alphaType_;
    // A picture that is not loaded yet keeps its type open, or it would count as opaque for good.
    if (!image_) return ALPHATYPE_OPAQUE;
    return alphaType_ = MainThread::RunOnUiThread([this] { return ScanAlphaType(); });
}

// Sorts the pixels by alpha into clear (0 to 2), partial (3 to 254) and opaque (255). Alphas of 0
// and 255 give ALPHATEST, 128 and 255 give OPATRANS, and 0 and 128 give TRANSPARENT. The caller
// must have checked that image_ is set.
int Image::ScanAlphaType() const {
    bool clear = false;
    bool partial = false;
    bool opaque = false;
    for (const Color pixel : image_->Pixels()) {
        (pixel.a == OPAQUE ? opaque : pixel.a <= MAX_CLEAR_ALPHA ? clear : partial) = true;
    }
    if (partial) return opaque ? ALPHATYPE_OPATRANS : ALPHATYPE_TRANSPARENT;
    return clear ? ALPHATYPE_ALPHATEST : ALPHATYPE_OPAQUE;
}

void Image::SetAlpha(int alpha) {
    // Clamped before the narrowing cast below, which would otherwise wrap: 300 becomes 255, not
    // 44. The loop overwrites the alpha of each pixel, so earlier differences between them are
    // lost.
    alpha_ = std::clamp<int>(alpha, 0, OPAQUE);
    std::vector<Color> pixels = GetNativePixels(0, 0, width_, height_);
    for (Color& pixel : pixels) pixel.a = static_cast<std::uint8_t>(alpha_);
    SetNativePixels(0, 0, width_, height_, pixels);
    if (alpha_ == OPAQUE) {
        // Leaves the type to be found by the next scan in GetAlphaType.
        alphaType_ = ALPHATYPE_UNKNOWN;
    } else if (alphaType_ != ALPHATYPE_OPATRANS) {
        alphaType_ = ALPHATYPE_TRANSPARENT;
    }
}

void Image::SetTransparentEnabled(bool enabled) {
    std::vector<Color> pixels = GetNativePixels(0, 0, width_, height_);
    // The format has to change before the pixels are written back, because SetNativePixels goes by
    // it: ARGB32 keeps the zeros set below, while RGB24 makes the pixels opaque again.
    if (enabled != IsAlphaFormat(format_)) format_ = enabled ? Format::ARGB32 : Format::RGB24;
    if (enabled) {
        for (Color& pixel : pixels) {
            // Compares without alpha: 0xFF00FF00 matches a transparentColor_ of 0x0000FF00, as
            // their difference lies in the top byte alone.
            if (((ToArgb(pixel) ^ transparentColor_) & RGB_MASK) == 0) pixel.a = 0;
        }
        if (alphaType_ == ALPHATYPE_OPAQUE) alphaType_ = ALPHATYPE_ALPHATEST;
    } else {
        alphaType_ = ALPHATYPE_OPAQUE;
    }
    SetNativePixels(0, 0, width_, height_, pixels);
}

// The ratio is in percent and fractions are cut off: 50 turns a width of 101 into 50.
void Image::Resize(float scaleRatio) {
    Resize(static_cast<int>(width_ * scaleRatio / 100), static_cast<int>(height_ * scaleRatio / 100));
}

void Image::Resize(int width, int height) {
    Resize(width, height, 0, 0, width_, height_);
}

void Image::Resize(int width, int height, int srcX, int srcY, int srcWidth, int srcHeight) {
    // An image in an atlas has its pixels in another image's texture, so it is refused before
    // anything changes.
    if (atlasRegion_) throw InvalidOperationException("アトラス化されています");
    MainThread::RunOnUiThread([&] {
        Graphics::FlushImage(*this);
        const engine::Texture* old = GetTexture2D();
        if (!old) return;

        auto resized = std::make_shared<engine::Texture>(width, height);
        resized->SetFilter(old->GetFilter());
        const float oldWidth = old->Width();
        const float oldHeight = old->Height();
        for (int row = 0; row < height; ++row) {
            // Rows of the new texture count from the bottom, but srcY from the top. Taking 100
            // rows of a texture 100 high down to 50, row 0 samples at 0 and row 49 at 0.98. The
            // products are divided as integers, so the sampled positions are whole pixels.
            const float v = (oldHeight - srcY - (height - row) * srcHeight / height) / oldHeight;
            for (int column = 0; column < width; ++column) {
                resized->SetPixel(column, row, old->GetPixelBilinear((srcX + column * srcWidth / width) / oldWidth, v));
            }
        }
        // The loops are done with `old` by now; it must not be used once the texture is replaced.
        SetTexture(std::move(resized));
        ImageExpiry::GetInstance().AdjustPixels(*this, Area());
    });
}

void Image::Resize(engine::Texture& texture, int newWidth, int newHeight, int filter) {
    ThreadedScale(texture, newWidth, newHeight, filter != Filter::Point);
}

}  // namespace brix
