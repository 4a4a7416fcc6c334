// Three-part bars and nine-part boxes. A first part that reaches left of (or above) the origin marks a set whose
// border lies outside the given size; otherwise the border lies inside it.
#include <algorithm>
#include <optional>

#include "framework/media/draw_scopes.h"
#include "framework/media/seb.h"

namespace brix {
namespace {

using WrapModes = Seb::WrapModes;

// The values also index a BarLayout and count parts from the head, so they must follow the order
// of the frames or layers.
enum BarPart { FIRST, MIDDLE, LAST };
// The first three values equal FIRST, MIDDLE and LAST, so DrawBar can take a box as it is for the
// top edge. The bottom edge is drawn from a set rebased at 6, where parts 6, 7 and 8 become 0, 1
// and 2.
enum BoxPart { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTER, RIGHT, BOTTOM_LEFT };
enum class Axis { Horizontal, Vertical };

// Numbered parts of an animation: consecutive frames, or consecutive layers of one frame.
class Parts {
public:
    static Parts Frames(const Seb& seb, int head) { return {seb, head, std::nullopt}; }
    static Parts Layers(const Seb& seb, int frame, int headLayer) { return {seb, frame, headLayer}; }

    bool AreLayers() const { return headLayer_.has_value(); }
    // Renumbers the set so that `part` becomes part 0: with frames from head 10, From(6) starts at
    // frame 16. With layers the frame stays and the head layer moves.
    Parts From(int part) const {
        return AreLayers() ? Layers(seb_, frame_, LayerOf(part)) : Frames(seb_, FrameOf(part));
    }
    Rect Box(int part) const {
        return AreLayers() ? seb_.GetBRect(frame_, LayerOf(part)) : seb_.GetBRect(FrameOf(part));
    }

    // A frame part is drawn here with all its layers, whereas Repeat and Stretch take only layer 0
    // of that frame.
    void Draw(Graphics& g, int part, float x, float y) const {
        seb_.Draw(g, x, y, FrameOf(part), AreLayers() ? LayerOf(part) : Seb::ALL_LAYERS);
    }
    void Repeat(Graphics& g, int part, float x, float y, int width, int height) const {
        seb_.DrawRepeatLayer(g, x, y, width, height, FrameOf(part), LayerOf(part));
    }
    void Stretch(Graphics& g, int part, float x, float y, int width, int height, WrapModes horizontal,
                 WrapModes vertical) const {
        seb_.DrawRectLayer(g, x, y, width, height, FrameOf(part), LayerOf(part), horizontal, vertical);
    }

private:
    Parts(const Seb& seb, int frame, std::optional<int> headLayer) : seb_(seb), frame_(frame), headLayer_(headLayer) {}

    int FrameOf(int part) const { return AreLayers() ? frame_ : frame_ + part; }
    int LayerOf(int part) const { return AreLayers() ? *headLayer_ + part : 0; }

    // Held by reference, so a Parts must not outlive its animation.
    const Seb& seb_;
    int frame_;
    std::optional<int> headLayer_;
};

// `along` and `across` say where the part's origin goes, not its visible edge: the part's own
// position is still added when it is drawn.
struct Placement {
    int along;
    int across;
    int length;
};
using BarLayout = std::array<Placement, 3>;

// With x along the bar and y across it.
Rect AlongAxis(const Rect& box, Axis axis) {
    return axis == Axis::Horizontal ? box : Rect(box.Y, box.X, box.Height, box.Width);
}

// Layers share one origin, so each one's own position is taken out again; frames are placed as they are.
BarLayout LayOutBar(const Parts& parts, Axis axis, int length, bool stretched) {
    const Rect f = AlongAxis(parts.Box(FIRST), axis);
    const Rect m = AlongAxis(parts.Box(MIDDLE), axis);
    const Rect l = AlongAxis(parts.Box(LAST), axis);
    const int firstEnd = f.X + f.Width;

    if (f.X < 0) {
        // A frame's own position still counts. With a first part at -4 and 10 wide, a middle at 0,
        // a last part at -6 and a length of 100, the middle starts at 6 and is 88 long. It ends at
        // 94, just where the last part, drawn at 100, begins.
        if (!parts.AreLayers())
            return {{{0, 0, f.Width}, {firstEnd, 0, l.X + length - firstEnd}, {length, 0, l.Width}}};
        return {{{0, -f.Y, f.Width}, {firstEnd, -m.Y, length}, {length - l.X, -l.Y, l.Width}}};
    }

    // The end parts are never shortened: a length of 20 with ends of 12 each gives an inner length
    // of 0 and a bar 24 long.
    const int inner = std::max(length - f.Width - l.Width, 0);
    const int lastStart = f.Width + inner;
    if (!parts.AreLayers()) return {{{0, 0, f.Width}, {f.Width, 0, inner}, {lastStart, 0, l.Width}}};
    // A horizontal bar lines its layers up on one edge by taking out their Y. In a vertical one
    // the end layers keep their own X.
    if (axis == Axis::Horizontal) {
        return {{{-f.X, -f.Y, f.Width}, {f.Width - m.X, -m.Y, inner}, {lastStart - l.X, -l.Y, l.Width}}};
    }
    const Placement middle = stretched ? Placement{firstEnd, -m.Y, inner} : Placement{f.Width - m.X, 0, inner};
    return {{{-f.X, 0, f.Width}, middle, {lastStart - l.X, 0, l.Width}}};
}

// With a thickness all three parts are stretched across the bar; without one they keep their own.
void DrawBar(Graphics& g, const Parts& parts, Axis axis, float x, float y, int length,
             std::optional<int> thickness = std::nullopt) {
    const LocalCoordinateScope local(g, x, y);
    const bool horizontal = axis == Axis::Horizontal;
    const BarLayout layout = LayOutBar(parts, axis, length, thickness.has_value());
    // All three parts get the middle's thickness. An empty optional never equals OWN_SIZE, so a
    // bar without a thickness stays that way.
    if (thickness == Seb::OWN_SIZE) thickness = AlongAxis(parts.Box(MIDDLE), axis).Height;

    // The middle goes first so that the ends are painted over it wherever they overlap.
    for (const BarPart part : {MIDDLE, FIRST, LAST}) {
        const Placement& at = layout[part];
        // A set of frames with an outer border can leave no room: a first part ending at 6, a last
        // part at -6 and a length of 10 give a middle of -2.
        if (part == MIDDLE && at.length <= 0) continue;
        const float left = x + (horizontal ? at.along : at.across);
        const float top = y + (horizontal ? at.across : at.along);
        const int width = horizontal ? at.length : thickness.value_or(Seb::OWN_SIZE);
        const int height = horizontal ? thickness.value_or(Seb::OWN_SIZE) : at.length;
        if (thickness) {
            const WrapModes along = part == MIDDLE ? WrapModes::Repeat : WrapModes::Scale;
            parts.Stretch(g, part, left, top, width, height, horizontal ? along : WrapModes::Scale,
                          horizontal ? WrapModes::Scale : along);
        } else if (part == MIDDLE) {
            parts.Repeat(g, part, left, top, width, height);
        } else {
            parts.Draw(g, part, left, top);
        }
    }
}

void DrawBoxWithOuterBorder(Graphics& g, const Parts& parts, float x, float y, int width, int height) {
    const Rect topLeft = parts.Box(TOP_LEFT);
    const Rect topRight = parts.Box(TOP_RIGHT);
    const int sideTop = topLeft.Y + topLeft.Height;
    // For frames the sides fill the gap between the corners: a top corner ending at 6, a bottom
    // corner at -6 and a height of 80 give 68. For layers they run the full height.
    const int side = parts.AreLayers() ? height : parts.Box(BOTTOM_LEFT).Y + height - sideTop;
    if (side > 0) {
        const float right = x + width - (parts.AreLayers() ? topRight.X : 0);
        parts.Repeat(g, LEFT, x, y + sideTop, Seb::OWN_SIZE, side);
        parts.Repeat(g, CENTER, x, y, width, height);
        parts.Repeat(g, RIGHT, right, y + topRight.Y + topRight.Height, Seb::OWN_SIZE, side);
    }
    // DrawBar takes out each layer's Y, so the top corner's Y is added back to lift the bar above
    // the given area. DrawBar also judges outer or inner anew by the first part it gets, so both
    // left corners need a negative X.
    DrawBar(g, parts, Axis::Horizontal, x, y + (parts.AreLayers() ? topLeft.Y : 0), width);
    DrawBar(g, parts.From(BOTTOM_LEFT), Axis::Horizontal, x, y + height, width);
}

void DrawBoxWithInnerBorder(Graphics& g, const Parts& parts, float x, float y, int width, int height) {
    const Rect topLeft = parts.Box(TOP_LEFT);
    const Rect topRight = parts.Box(TOP_RIGHT);
    const int innerWidth = std::max(width - topLeft.Width - topRight.Width, 0);
    const int side = std::max(height - topLeft.Height - parts.Box(BOTTOM_LEFT).Height, 0);
    if (innerWidth > 0 && side > 0) {
        const float right = x + width - topRight.Width;
        // Left and centre layers rely on their own positions within the shared origin. The right
        // one depends on the width, so its X is taken out first. Frames get the corner sizes added
        // instead.
        if (parts.AreLayers()) {
            parts.Repeat(g, LEFT, x, y, Seb::OWN_SIZE, side);
            parts.Repeat(g, CENTER, x, y, innerWidth, side);
            parts.Repeat(g, RIGHT, right - parts.Box(RIGHT).X, y, Seb::OWN_SIZE, side);
        } else {
            parts.Repeat(g, LEFT, x, y + topLeft.Height, Seb::OWN_SIZE, side);
            parts.Repeat(g, CENTER, x + topLeft.Width, y + topLeft.Height, innerWidth, side);
            parts.Repeat(g, RIGHT, right, y + topRight.Height, Seb::OWN_SIZE, side);
        }
    }
    // The corners keep their size, so a width of 20 with corners of 12 each becomes 24, and both
    // bars must follow.
    width = topLeft.Width + innerWidth + topRight.Width;
    DrawBar(g, parts, Axis::Horizontal, x, y, width);
    DrawBar(g, parts.From(BOTTOM_LEFT), Axis::Horizontal, x, y + topLeft.Height + side, width);
}

void DrawBox(Graphics& g, const Parts& parts, float x, float y, int width, int height) {
    const LocalCoordinateScope local(g, x, y);
    const auto draw = parts.Box(TOP_LEFT).X < 0 ? DrawBoxWithOuterBorder : DrawBoxWithInnerBorder;
    draw(g, parts, x, y, width, height);
}

}  // namespace

void Seb::DrawHorizontal(Graphics& g, float x, float y, int width, int head) const {
    DrawBar(g, Parts::Frames(*this, head), Axis::Horizontal, x, y, width);
}

void Seb::DrawHorizontalRect(Graphics& g, float x, float y, int width, int height, int head) const {
    DrawBar(g, Parts::Frames(*this, head), Axis::Horizontal, x, y, width, height);
}

void Seb::DrawHorizontalLayer(Graphics& g, float x, float y, int width, int frame, int headLayer) const {
    DrawBar(g, Parts::Layers(*this, frame, headLayer), Axis::Horizontal, x, y, width);
}

void Seb::DrawHorizontalRectLayer(Graphics& g, float x, float y, int width, int height, int frame,
                                  int headLayer) const {
    DrawBar(g, Parts::Layers(*this, frame, headLayer), Axis::Horizontal, x, y, width, height);
}

void Seb::DrawVertical(Graphics& g, float x, float y, int height, int head) const {
    DrawBar(g, Parts::Frames(*this, head), Axis::Vertical, x, y, height);
}

// The height is the length of a vertical bar and the width its thickness, hence the swapped order
// in the call.
void Seb::DrawVerticalRect(Graphics& g, float x, float y, int width, int height, int head) const {
    DrawBar(g, Parts::Frames(*this, head), Axis::Vertical, x, y, height, width);
}

void Seb::DrawVerticalLayer(Graphics& g, float x, float y, int height, int frame, int headLayer) const {
    DrawBar(g, Parts::Layers(*this, frame, headLayer), Axis::Vertical, x, y, height);
}

void Seb::DrawVerticalRectLayer(Graphics& g, float x, float y, int width, int height, int frame, int headLayer) const {
    DrawBar(g, Parts::Layers(*this, frame, headLayer), Axis::Vertical, x, y, height, width);
}

void Seb::DrawRect(Graphics& g, float x, float y, int width, int height, int head) const {
    g.MarkFrame(x, y, width, height);
    DrawBox(g, Parts::Frames(*this, head), x, y, width, height);
}

// Takes nine consecutive layers. The overload with wrap modes draws a single sprite instead and is
// the one Parts::Stretch calls.
void Seb::DrawRectLayer(Graphics& g, float x, float y, int width, int height, int frame, int headLayer) const {
    g.MarkFrame(x, y, width, height);
    DrawBox(g, Parts::Layers(*this, frame, headLayer), x, y, width, height);
}

}  // namespace brix
