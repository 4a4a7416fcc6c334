// Pixels that the GPU can sample or draw into. Rows run bottom-up: pixel (0, 0) and texture coordinate (0, 0)
// are the lower left corner.
//
// A picture keeps its pixels in memory until a draw has sent them to the GPU, and from then on lives there alone,
// until it is read: that brings its pixels back to memory for good. So a picture may be created, filled, read and
// destroyed on any thread (one at a time) until it is drawn; from then on read and write it on the main thread, as
// a render target, whose pixels live on the GPU alone.
//
// A picture whose pixels can be made again, as a decoded file's can, lets them go at the end of the frame in which
// it was made unless it has been drawn, read or written by then, and makes them again when it is.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/bitmap.h"
#include "engine/geometry.h"

namespace brix::engine {

enum class Filter { Point, Linear };
enum class Wrap { Clamp, Repeat };

class Texture {
public:
    // Targets come with a 24-bit depth and an 8-bit stencil buffer. An opaque one always reads alpha 255.
    enum class Kind { Picture, Target, OpaqueTarget };

    static constexpr int MAX_SIZE = 16384;

    static constexpr bool IsValidSize(int width, int height) {
        return width >= 1 && height >= 1 && width <= MAX_SIZE && height <= MAX_SIZE;
    }

    // Transparent black. Throws Error for a size that is not valid.
    Texture(int width, int height, Kind kind = Kind::Picture);
    explicit Texture(Bitmap bitmap);
    // A picture that can make its pixels again with `remake`, which gives what the bitmap held.
    Texture(Bitmap bitmap, std::function<Bitmap()> remake);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return width_; }
    int Height() const { return height_; }
    Kind GetKind() const { return kind_; }
    bool IsTarget() const { return kind_ != Kind::Picture; }

    Filter GetFilter() const { return filter_; }
    void SetFilter(Filter filter) { filter_ = filter; }
    Wrap GetWrap() const { return wrap_; }
    void SetWrap(Wrap wrap) { wrap_ = wrap; }

    // Reading outside the texture clamps or repeats as sampling would; writing outside it does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    Color GetPixelBilinear(float u, float v) const;

    // Blocks must lie inside the texture, or Error is thrown.
    std::vector<Color> GetPixels(PixelRect block) const;
    void SetPixels(PixelRect block, std::span<const Color> pixels);

    // All of a picture's pixels without a copy; empty for a target.
    std::span<const Color> Pixels() const;

    // New dimensions, and transparent black again.
    void Resize(int width, int height);
    // Takes the bitmap's size and pixels.
    void Assign(Bitmap bitmap);
    Bitmap ToBitmap() const;

    // Lets the pixels of those pictures go that can make them again and have not been used since they were made,
    // from any thread. The GPU does so at the end of each frame; a loader that makes many pictures in one frame may
    // do so sooner.
    static void LetUnusedPixelsGo();

private:
    friend class Gpu;
    struct Resident;

    void CheckBlock(PixelRect block) const;
    void MarkStale(int firstRow, int rowCount);
    bool IsOnGpuAlone() const;
    void RequireMainThread() const;
    void TakePixelsBack() const;
    // Brings back pixels that were let go, and from then on keeps them as any picture does.
    void Remake() const;
    // The pixels are replaced.
    void StopRemaking() const;

    int width_ = 0;
    int height_ = 0;
    Kind kind_ = Kind::Picture;
    Filter filter_ = Filter::Point;
    Wrap wrap_ = Wrap::Clamp;
    mutable std::vector<Color> pixels_;
    // Once the pixels of a picture have been read back, they stay in memory.
    mutable bool keepsPixels_ = false;
    // Until the picture is first used.
    mutable std::function<Bitmap()> remake_;
    mutable std::unique_ptr<Resident> resident_;
};

}  // namespace brix::engine
