/*
 * Areas and pictures carry their own position, so no shared canvas is needed. Draw widens the
 * lower picture to the union of both areas through Cropped, which reads through At and so fills
 * new ground with transparent pixels.
 */
#include "content/art/picture.h"

#include <algorithm>

namespace brix::content {

Area Area::Union(const Area& other) const {
    // An empty area adds nothing, wherever its x and y lie; otherwise a default Area would stretch
    // each union to (0, 0).
    if (IsEmpty() || other.IsEmpty()) {
        return other.IsEmpty() ? *this : other;
    }
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
}

Picture::Picture(const Area& bounds, Colour colour) {
    if (!bounds.IsEmpty()) {
        bounds_ = bounds;
        pixels_.assign(static_cast<std::size_t>(bounds.width) * static_cast<std::size_t>(bounds.height), colour);
    }
}

void Picture::Draw(const Picture& top) {
    if (const Area both = bounds_.Union(top.bounds_); both != bounds_) {
        *this = Cropped(both);
    }
    top.bounds_.ForEach([&](int x, int y) { Set(x, y, Over(top.At(x, y), At(x, y))); });
}

Picture Picture::Moved(int dx, int dy) const {
    Picture moved = *this;
    moved.bounds_.x += dx;
    moved.bounds_.y += dy;
    return moved;
}

Picture Picture::Cropped(const Area& area) const {
    return Generate(area, [this](int x, int y) { return At(x, y); });
}

Picture Picture::Trimmed() const {
    // With no visible pixel this stays empty, and so does the result.
    Area used;
    bounds_.ForEach([&](int x, int y) {
        if (Has(x, y)) used = used.Union({x, y, 1, 1});
    });
    return Cropped(used);
}

}  // namespace brix::content
