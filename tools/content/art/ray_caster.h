// Turns a model into pixel art, with one ray for each pixel of the game's 2:1 isometric view.
#pragma once

#include "content/art/model.h"

namespace brix::content {

// The origin is that of a map chip: the left end and the top edge of its first tile.
struct Rendering {
    Picture whole;
    Picture beforePlayer;  // Only the pixels that hide a seated player.
    Picture moving;        // Only the pixels of moving elements.
};

Rendering CastRays(const Model& model, int facing, int step, bool withMovingElements = true);

// Where a point of a model that has been turned to its facing lands in the picture.
Vector2 ToScreen(const Model& model, const Vector3& point);

}  // namespace brix::content
