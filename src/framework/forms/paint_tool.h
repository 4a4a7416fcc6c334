// A developer's ruler: with Shift held, the mouse draws and reshapes rectangles on a surface, each
// labelled with its position and size in the surface's units.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/base/rect.h"

namespace brix {

class Graphics;
class SurfaceBase;

class PaintTool {
public:
    void Update(const SurfaceBase& surface);
    // In the surface's coordinates.
    void Draw(Graphics& g, const SurfaceBase& surface) const;
    bool IsEmpty() const { return paintRects_.empty(); }

private:
    struct Spot {
        float x;
        float y;
    };
    // Two opposite corners; the second follows the mouse while the rectangle is selected.
    using Corners = std::array<Spot, 2>;
    struct Handle {
        int rect;
        int corner;  // Clockwise from the top left.

        bool operator==(const Handle&) const = default;
    };

    static Spot MouseOn(const SurfaceBase& surface);
    static Rect ToRect(const Corners& corners);
    static Spot CornerOf(const Rect& rect, int corner);
    static Spot HandleOf(const Rect& rect, int corner);
    Rect RectAt(int index) const { return ToRect(paintRects_[static_cast<std::size_t>(index)]); }
    int Count() const { return static_cast<int>(paintRects_.size()); }
    std::optional<Handle> FindHandle(Spot mouse) const;
    void Grab(Spot mouse, Spot clamped);

    std::vector<Corners> paintRects_;
    int currentPaintRect_ = -1;
};

}  // namespace brix
