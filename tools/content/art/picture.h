// A rectangle of pixels placed around an origin: (0, 0) is the point that lands where the picture is drawn.
#pragma once

#include <array>
#include <vector>

#include "content/art/colour.h"

namespace brix::content {

struct Offset {
    int x = 0, y = 0;
};

inline constexpr std::array<Offset, 4> NEIGHBOURS{{{0, 1}, {-1, 0}, {1, 0}, {0, -1}}};

struct Area {
    int x = 0, y = 0, width = 0, height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(int px, int py) const { return px >= x && py >= y && px < Right() && py < Bottom(); }
    Area Grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    Area Union(const Area& other) const;
    bool operator==(const Area&) const = default;

    template <typename Visit>
    void ForEach(Visit visit) const {
        for (int py = y; py < Bottom(); ++py) {
            for (int px = x; px < Right(); ++px) visit(px, py);
        }
    }
};

class Picture {
public:
    Picture() = default;
    explicit Picture(const Area& bounds, Colour colour = {});

    // A picture whose every pixel is `colourAt(x, y)`.
    template <typename ColourAt>
    static Picture Generate(const Area& bounds, ColourAt colourAt) {
        Picture picture(bounds);
        bounds.ForEach([&](int x, int y) { picture.Set(x, y, colourAt(x, y)); });
        return picture;
    }

    const Area& Bounds() const { return bounds_; }
    // Row by row.
    const std::vector<Colour>& Pixels() const { return pixels_; }

    // Outside its bounds a picture is transparent, and setting a pixel there does nothing.
    Colour At(int x, int y) const { return bounds_.Contains(x, y) ? pixels_[IndexOf(x, y)] : Colour{}; }
    bool Has(int x, int y) const { return At(x, y).IsVisible(); }
    void Set(int x, int y, Colour colour) {
        if (bounds_.Contains(x, y)) pixels_[IndexOf(x, y)] = colour;
    }

    // Lays `top` over this picture, which grows to hold it.
    void Draw(const Picture& top);

    Picture Moved(int dx, int dy) const;
    // With its top left corner at the origin.
    Picture AtTopLeft() const { return Moved(-bounds_.x, -bounds_.y); }
    Picture Cropped(const Area& area) const;
    Picture Trimmed() const;

    bool operator==(const Picture&) const = default;

private:
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>((y - bounds_.y) * bounds_.width + x - bounds_.x);
    }

    Area bounds_;
    std::vector<Colour> pixels_;
};

}  // namespace brix::content
