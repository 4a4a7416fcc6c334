// Animations: frames of layered pieces, each a rectangle of a sheet or a plain shape.
#pragma once

#include "content/art/sheet.h"
#include "content/core/index.h"

namespace brix::content {

struct Piece {
    // The values are those of the Seb format.
    enum class Type { Image = 0, Nothing = -1, Fill = -2, Outline = -3, Line = -4 };
    enum class Blend { Opaque, Translucent, Add, Subtract };

    Type type = Type::Nothing;
    std::string sheet;
    Offset position;
    Area source;  // A shape has only the size.
    int flip = 0;
    Blend blend = Blend::Opaque;
    Colour colour = WHITE;
};

using AnimationFrame = std::vector<Piece>;
using Animation = std::vector<AnimationFrame>;

// The `anim` of that name or, without one, the frames of the picture of that name in order.
Animation ReadAnimation(Sheets& sheets, const std::string& name, const Location& where);

// The names of the pictures that an `anim` shows.
std::vector<std::string> PicturesShownBy(const Statement& animation);

std::string EncodeSeb(const Animation& animation, const IndexList& images, const Location& where);

}  // namespace brix::content
