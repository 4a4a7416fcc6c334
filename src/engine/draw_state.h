// Everything that decides how triangles reach the target. The one fragment program takes the texel, moves it
// towards the mix colour by that colour's alpha, multiplies by the vertex colour and applies the alpha test.
#pragma once

#include <optional>

#include "engine/color.h"
#include "engine/geometry.h"

namespace brix::engine {

class Texture;

// Target pixels with y up; v runs up too.
struct Vertex {
    float x = 0;
    float y = 0;
    float z = 0;
    float u = 0;
    float v = 0;
    Color color = WHITE;
};

enum class Blend {
    Off,       // src
    Normal,    // src * a + dst * (1 - a)
    Add,       // dst + src * a
    ScaleDst,  // dst * (1 - a)
    Sub0,      // dst - src * a, with alpha dst * (1 - a) - a
    Sub1,      // dst - src * a, with alpha dst - a * a
};

// The test passes when the fragment is at most as deep as what is there.
enum class Depth { Off, Test, TestWrite };

// Test passes where the stencil is not 0. The two writers leave the colour alone.
enum class Stencil { Off, Test, Write1, Write0 };

// Which alphas are kept: all, >= 0.01, > 0.99, <= 0.99.
enum class AlphaTest { KeepAll, AtLeast001, Above099, AtMost099 };

struct DrawState {
    const Texture* texture = nullptr;  // Null samples white. Need only live until the draw returns.
    Color mix = CLEAR;
    bool ignoreVertexColor = false;
    Blend blend = Blend::Normal;
    Depth depth = Depth::Off;
    float depthScale = 1;  // Depth is the transformed z times this, from 0 (near) to 1 (far).
    Stencil stencil = Stencil::Off;
    AlphaTest alphaTest = AlphaTest::KeepAll;
    std::optional<PixelRect> scissor{};  // Target pixels with y up.
};

}  // namespace brix::engine
