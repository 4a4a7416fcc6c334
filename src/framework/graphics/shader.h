// The render states of one kind of drawing. The engine has a single fragment program, so this is all a shader is.
#pragma once

#include <string>

#include "engine/draw_state.h"

namespace brix {

struct Shader {
    // Meshes are drawn in the order of these queues.
    static constexpr int QUEUE_GEOMETRY = 2000;
    static constexpr int QUEUE_ALPHA_TEST = 2450;
    static constexpr int QUEUE_TRANSPARENT = 3000;

    std::string name;
    int renderQueue = QUEUE_GEOMETRY;
    engine::DrawState state;    // Without texture and mix colour, which the material supplies.
    bool mixesTexture = false;  // Moves each texel towards the material's blend colour.
    // A shader with any of these clears the target instead of drawing.
    bool clearColor = false, clearDepth = false, clearStencil = false;
};

}  // namespace brix
