// The anchor bits of each axis.
#pragma once

#include "framework/graphics/graphics_constants.h"

namespace brix {

constexpr int HORIZONTAL_ANCHORS =
    GraphicsConstants::ANCHOR_LEFT | GraphicsConstants::ANCHOR_CENTER | GraphicsConstants::ANCHOR_RIGHT;
constexpr int VERTICAL_ANCHORS =
    GraphicsConstants::ANCHOR_TOP | GraphicsConstants::ANCHOR_MIDDLE | GraphicsConstants::ANCHOR_BOTTOM;

}  // namespace brix
