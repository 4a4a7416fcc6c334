/*
 * Keeps a picture's pixels in main memory or on the GPU alone, or drops them while remake_ can
 * produce them again. Reads of an ordinary picture first call TakePixelsBack, and writes call
 * Remake, so that pixels_ is filled or the GPU is known to hold the sole copy. Targets bypass this
 * and read and write through Gpu. Rows are stored the other way up from a Bitmap's, so FlipRows
 * runs on the way in and out.
 */
#include "engine/texture.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <unordered_set>

#include "engine/engine.h"
#include "engine/error.h"
#include "engine/gpu.h"
#include "engine/texture_resident.h"

namespace brix::engine {
namespace {

void CheckSize(int width, int height) {
    if (!Texture::IsValidSize(width, height)) {
        throw Error("no texture can be " + std::to_string(width) + " x " + std::to_string(height));
    }
}

int Fold(int coordinate, int size, Wrap wrap) {
    // % keeps the sign in C++, so the size is added before a second %: -1 in a size of 4 gives -1,
    // then 3.
    return wrap == Wrap::Clamp ? std::clamp(coordinate, 0, size - 1) : (coordinate % size + size) % size;
}

// The pictures that can make their pixels again, still hold them, and have not been used since they were made.
// A picture leaves the list under its lock before it touches its pixels, so any thread may let the pixels of those
// on it go while their owners work on other threads.
struct Unused {
    std::mutex mutex;
    std::unordered_set<const Texture*> pictures;
};

// Never destroyed, for pictures may outlive everything else.
Unused& TheUnused() {
    static auto* const unused = new Unused;
    return *unused;
}

void LeaveUnused(const Texture* picture) {
    Unused& unused = TheUnused();
    const std::scoped_lock lock(unused.mutex);
    // The picture may already be gone, since LetUnusedPixelsGo empties the list; erasing it again
    // does nothing.
    unused.pictures.erase(picture);
}

}  // namespace

Texture::Texture(int width, int height, Kind kind) : kind_(kind) {
    Resize(width, height);
}

Texture::Texture(Bitmap bitmap) {
    Assign(std::move(bitmap));
}

Texture::Texture(Bitmap bitmap, std::function<Bitmap()> remake) : Texture(std::move(bitmap)) {
    // remake_ is set before the picture is listed, for once it is listed another thread may drop
    // its pixels.
    remake_ = std::move(remake);
    Unused& unused = TheUnused();
    const std::scoped_lock lock(unused.mutex);
    unused.pictures.insert(this);
}

Texture::~Texture() {
    // The list holds bare pointers, so a picture must leave it before it dies.
    StopRemaking();
}

Color Texture::GetPixel(int x, int y) const {
    x = Fold(x, width_, wrap_);
    y = Fold(y, height_, wrap_);
    if (IsTarget()) return GetPixels({x, y, 1, 1}).front();
    TakePixelsBack();
    return pixels_[y * width_ + x];
}

void Texture::SetPixel(int x, int y, Color color) {
    // Writes outside the picture are ignored, whereas GetPixel folds such coordinates back in.
    if (x >= 0 && y >= 0 && x < width_ && y < height_) SetPixels({x, y, 1, 1}, {&color, 1});
}

Color Texture::GetPixelBilinear(float u, float v) const {
    constexpr float FAR_OUTSIDE = 1 << 24;
    const auto toTexels = [](float coordinate, int size) {
        // Converting a float beyond int's range is undefined, so coordinates are bounded first.
        // NaN becomes -FAR_OUTSIDE, because fmax returns its other operand.
        return std::fmin(std::fmax(coordinate * static_cast<float>(size), -FAR_OUTSIDE), FAR_OUTSIDE);
    };
    const float x = toTexels(u, width_);
    const float y = toTexels(v, height_);
    // On a width of 4, u = 0.375 gives x = 1.5, an even mix of columns 1 and 2. Neighbours past
    // the edge are folded by GetPixel.
    const int left = static_cast<int>(std::floor(x));
    const int bottom = static_cast<int>(std::floor(y));
    const Color corners[] = {GetPixel(left, bottom), GetPixel(left + 1, bottom), GetPixel(left, bottom + 1),
                             GetPixel(left + 1, bottom + 1)};
    const auto blend = [&](std::uint8_t Color::*channel) {
        const auto along = [&](Color a, Color b) {
            return std::lerp(static_cast<float>(a.*channel), static_cast<float>(b.*channel), x - std::floor(x));
        };
        return std::lerp(along(corners[0], corners[1]), along(corners[2], corners[3]), y - std::floor(y)) / 255;
    };
    return Color::FromFloats(blend(&Color::r), blend(&Color::g), blend(&Color::b), blend(&Color::a));
}

std::vector<Color> Texture::GetPixels(PixelRect block) const {
    CheckBlock(block);
    if (IsTarget()) return Gpu::Get().ReadPixels(*this, block);

    TakePixelsBack();
    std::vector<Color> pixels(static_cast<std::size_t>(block.width) * block.height);
    for (int row = 0; row < block.height; ++row) {
        std::copy_n(pixels_.data() + (block.y + row) * width_ + block.x, block.width,
                    pixels.data() + row * block.width);
    }
    return pixels;
}

void Texture::SetPixels(PixelRect block, std::span<const Color> pixels) {
    CheckBlock(block);
    const std::size_t count = static_cast<std::size_t>(block.width) * block.height;
    if (pixels.size() < count) throw Error("too few pixels for the block");
    if (IsTarget()) return Gpu::Get().WritePixels(*this, block, pixels.first(count));
    // Remake is enough here: a picture on the GPU alone can queue the write without being read
    // back.
    Remake();
    if (IsOnGpuAlone()) {
        RequireMainThread();
        // Writes that would hold more than the picture itself bring its pixels back instead.
        if (resident_->waitingPixels + count > static_cast<std::size_t>(width_) * height_) TakePixelsBack();
    }
    // Asked again because TakePixelsBack may just have ended the sole copy. In a 64 x 64 picture,
    // 4000 waiting pixels and 100 more exceed 4096, so the write goes on to pixels_ below.
    if (IsOnGpuAlone()) {
        // The block is copied, since the caller's span need not outlive this call.
        resident_->waitingBlocks.push_back(
            {block, {pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(count)}});
        resident_->waitingPixels += count;
        return;
    }

    for (int row = 0; row < block.height; ++row) {
        std::copy_n(pixels.data() + row * block.width, block.width,
                    pixels_.data() + (block.y + row) * width_ + block.x);
    }
    MarkStale(block.y, block.height);
}

void Texture::Resize(int width, int height) {
    // Checked before anything changes, so a bad size leaves the picture as it was.
    CheckSize(width, height);
    StopRemaking();
    width_ = width;
    height_ = height;
    resident_.reset();
    if (!IsTarget()) pixels_.assign(static_cast<std::size_t>(width) * height, CLEAR);
}

void Texture::Assign(Bitmap bitmap) {
    CheckSize(bitmap.width, bitmap.height);
    if (bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height) {
        throw Error("the picture's pixels do not match its size");
    }
    StopRemaking();
    bitmap.FlipRows();
    width_ = bitmap.width;
    height_ = bitmap.height;
    // The GPU copy shows the old picture, perhaps at another size, so it is dropped before new
    // pixels go in.
    resident_.reset();
    if (IsTarget()) {
        SetPixels({0, 0, width_, height_}, bitmap.pixels);
    } else {
        pixels_ = std::move(bitmap.pixels);
    }
}

std::span<const Color> Texture::Pixels() const {
    // The span points into pixels_, so it lasts only until the picture's pixels are replaced or
    // released.
    TakePixelsBack();
    return pixels_;
}

Bitmap Texture::ToBitmap() const {
    Bitmap bitmap;
    bitmap.width = width_;
    bitmap.height = height_;
    bitmap.pixels = GetPixels({0, 0, width_, height_});
    bitmap.FlipRows();
    return bitmap;
}

void Texture::CheckBlock(PixelRect block) const {
    // Comparing with width_ - block.x avoids the overflow that block.x + block.width could cause;
    // block.x is known not to be negative by then.
    if (block.x < 0 || block.y < 0 || block.width < 0 || block.height < 0 || block.width > width_ - block.x ||
        block.height > height_ - block.y) {
        throw Error("pixel block outside the texture");
    }
}

bool Texture::IsOnGpuAlone() const {
    return resident_ && resident_->soleCopy;
}

void Texture::RequireMainThread() const {
    if (!Engine::Get().IsMainThread()) throw Error("a picture that has been drawn is used on the main thread only");
}

void Texture::TakePixelsBack() const {
    Remake();
    if (!IsOnGpuAlone()) return;
    RequireMainThread();
    // The sole-copy mark is cleared only after the read, so if that throws, the GPU still counts
    // as the holder.
    pixels_ = Gpu::Get().ReadPixels(*this, {0, 0, width_, height_});
    resident_->soleCopy = false;
    resident_->graveyard->Release(*this);
    keepsPixels_ = true;
}

// This does not bring dropped pixels back, so it suits only callers that replace the pixels or
// destroy the picture.
void Texture::StopRemaking() const {
    if (!remake_) return;
    LeaveUnused(this);
    remake_ = nullptr;
}

void Texture::Remake() const {
    if (!remake_) return;
    // Taking the lock also waits for a LetUnusedPixelsGo in progress, so pixels_ is settled before
    // it is looked at.
    LeaveUnused(this);
    // Pixels that were never dropped are kept, and remake_ is not run.
    if (pixels_.empty()) {
        Bitmap bitmap = remake_();
        if (bitmap.width != width_ || bitmap.height != height_ ||
            bitmap.pixels.size() != static_cast<std::size_t>(width_) * height_) {
            throw Error("a picture came back other than it was");
        }
        bitmap.FlipRows();
        pixels_ = std::move(bitmap.pixels);
    }
    // Cleared only on success: after a throw the picture stays without pixels and the next use
    // tries again.
    remake_ = nullptr;
}

void Texture::LetUnusedPixelsGo() {
    Unused& unused = TheUnused();
    const std::scoped_lock lock(unused.mutex);
    // Swapping with an empty vector frees the memory, which clear() would keep. remake_ stays set,
    // so the next use makes the pixels again.
    for (const Texture* picture : unused.pictures) std::vector<Color>().swap(picture->pixels_);
    unused.pictures.clear();
}

void Texture::MarkStale(int firstRow, int rowCount) {
    if (!resident_) return;
    // Equal ends mean that no row is stale. One range covers all writes: rows 2 to 5 (end 6) and
    // then row 8 give 2 to 9, including the rows between.
    const bool wasFresh = resident_->staleBegin == resident_->staleEnd;
    resident_->staleBegin = wasFresh ? firstRow : std::min(resident_->staleBegin, firstRow);
    resident_->staleEnd = std::max(wasFresh ? 0 : resident_->staleEnd, firstRow + rowCount);
}

}  // namespace brix::engine
