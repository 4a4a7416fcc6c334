/*
 * Turns a step's options into fields once, then applies them to pictures in stages. A layer goes
 * through Reshape for its geometry and Finish for its colours and edges, and LayOn then joins it
 * to the canvas. Reshape and Finish return a picture, while LayOn changes the canvas it is given.
 * The order inside each stage matters, since a step works on the result so far.
 */
#include "content/art/effects.h"

#include <cstdlib>

#include "content/art/filters.h"

namespace brix::content {
namespace {

constexpr double ITALIC_SLOPE = -0.25;
constexpr double WALL_SLOPES[] = {-0.5, 0.5};

// The picture, drawn again at every pixel on the way to the offset.
Picture Smeared(const Picture& picture, int dx, int dy) {
    // One copy per pixel of the longer axis leaves no gaps: (3, -2) draws at (1, 0), (2, -1) and
    // (3, -2). An offset of (0, 0) draws nothing.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    Picture smear;
    for (int i = 1; i <= steps; ++i) {
        smear.Draw(picture.Moved(dx * i / steps, dy * i / steps));
    }
    return smear;
}

}  // namespace

int ReadFlip(Arguments& arguments) {
    return std::max(0, arguments.Choice("flip", {"none", "x", "y", "xy"}));
}

Effects::Effects(const Scope& scope, Arguments& arguments)
    : crop_(arguments.Integers("crop", {0, 0, 0, 0})),
      flip_(ReadFlip(arguments)),
      scale_(EvaluateList(arguments.Option("scale").value_or("1"), 0, arguments.Where())),
      rounded_(arguments.Flag("rounded")),
      turn_(arguments.Number("turn", 0)),
      skew_(arguments.Choice("skew", {"up", "down"})),
      italic_(arguments.Flag("italic")),
      hollow_(arguments.Integer("hollow", 0)),
      shade_(arguments.Integer("shade", 0)),
      bevel_(arguments.Integer("bevel", 0)),
      square_(arguments.Flag("square")),
      drop_(arguments.Integers("drop", {0, 1})),
      alpha_(arguments.Integer("alpha", 255)),
      inside_(arguments.Flag("inside")),
      behind_(arguments.Flag("behind")),
      erase_(arguments.Flag("erase")) {
    const Location& where = arguments.Where();
    // The first number scales across and the last one down, so a single number serves both.
    // Rounding uses only the first, cut to a whole number.
    if (scale_.front() <= 0 || scale_.back() <= 0 || (rounded_ && scale_.front() < 2)) {
        Fail(where, "a scale must be above 0, and at least 2 to be rounded");
    }
    if (const auto tint = arguments.Option("tint")) {
        tint_ = scope.ColourOf(*tint, where);
    }
    if (const auto shadow = arguments.Option("shadow")) {
        shadow_ = scope.ColourOf(*shadow, where);
    }
    if (const auto outlines = arguments.Option("outline")) {
        for (const std::string& colour : Split(*outlines, ",")) outlines_.push_back(scope.ColourOf(colour, where));
    }
}

Picture Effects::Reshape(Picture layer) const {
    // Left at zeros, the area is empty and nothing is cut. Otherwise it counts from the layer's
    // own top left corner.
    if (const Area crop{crop_[0], crop_[1], crop_[2], crop_[3]}; !crop.IsEmpty()) {
        layer = layer.AtTopLeft().Cropped(crop).AtTopLeft();
    }
    if (flip_ != 0) layer = Flipped(layer, flip_ & 1, flip_ & 2);
    if (rounded_) {
        layer = ScaledRounded(layer, static_cast<int>(scale_.front()));
    } else if (scale_.front() != 1 || scale_.back() != 1) {
        layer = Scaled(layer, scale_.front(), scale_.back());
    }
    if (turn_ != 0) layer = Turned(layer, turn_);
    // The shear pushes lower rows left, and the move brings them back: at height 12, starting from
    // y = 0, the top row ends 3 to the right and the bottom row stays put.
    if (italic_) layer = Sheared(layer, ITALIC_SLOPE, 0).Moved(Floor(-ITALIC_SLOPE * layer.Bounds().height), 0);
    if (skew_ >= 0) layer = Sheared(layer, 0, WALL_SLOPES[skew_]);
    return hollow_ > 0 ? Hollowed(layer, hollow_) : layer;
}

Picture Effects::Finish(Picture layer) const {
    if (tint_) {
        // The tint goes over an opaque copy of the colour, then the pixel's own alpha is applied
        // again.
        layer = Recoloured(layer, [&](Colour c) { return Fade(Over(*tint_, {c.r, c.g, c.b, 255}), c.a); });
    }
    if (shade_ != 0) layer = Recoloured(layer, [&](Colour c) { return Shade(c, shade_); });
    if (bevel_ != 0) layer = Bevelled(layer, bevel_);
    // Each colour surrounds the ones before it, so the first listed lies innermost.
    for (const Colour outline : outlines_) {
        layer = Outlined(layer, outline, square_);
    }
    // Coming after the outlines, the shadow takes their shape too.
    if (shadow_) {
        Picture shadow = Silhouette(Smeared(layer, drop_[0], drop_[1]), *shadow_);
        shadow.Draw(layer);
        layer = shadow;
    }
    return alpha_ == 255 ? layer : Recoloured(layer, [&](Colour c) { return Fade(c, alpha_); });
}

void Effects::LayOn(Picture& canvas, const Picture& layer) const {
    // `behind_` wins over the other two modes, and `erase_` over `inside_`.
    if (behind_) {
        Picture both = layer;
        both.Draw(canvas);
        canvas = both;
    } else if (inside_ || erase_) {
        layer.Bounds().ForEach([&](int x, int y) {
            // Both must have a pixel here, so these modes never extend the canvas's shape.
            if (canvas.Has(x, y) && layer.Has(x, y)) {
                canvas.Set(x, y, erase_ ? Colour{} : Over(layer.At(x, y), canvas.At(x, y)));
            }
        });
    } else {
        canvas.Draw(layer);
    }
}

}  // namespace brix::content
