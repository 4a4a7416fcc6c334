// A render mode takes one or two passes over the geometry, twice that for a picture that is batched in an opaque and
// a translucent half. A pass knows the mode to draw in and what becomes of the colours.
#pragma once

#include <array>

#include "framework/base/color_f.h"
#include "framework/graphics/shader_builder.h"

namespace brix {

class Graphics;

struct RenderPass {
    static constexpr int KEEP_MODE = -1;

    // Puts the pass's render mode in force until the end of the scope.
    class Scope {
    public:
        Scope(Graphics& g, const RenderPass& pass);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Graphics& g_;
        bool pushedMode_;
        bool pushBlendColor_;
    };

    // Both count within the scope. A picture's blend colour is left to its material; a shape's is mixed in here.
    ColorF ImageColor(const Graphics& g, ColorF color) const;
    ColorF ShapeColor(const Graphics& g, ColorF color) const;

    int RenderOperator = KEEP_MODE;
    int RenderSrcRatio = 255, RenderDstRatio = 255;
    int colorRatio = 255, alphaRatio = 255;
    OpaTransOrder opaTransOrder = OpaTransOrder::None;
};

class RenderPasses {
public:
    void Add(const RenderPass& pass) { passes_.at(count_++) = pass; }
    // Makes the passes the opaque half and appends their translucent twins.
    void Split();

    const RenderPass* begin() const { return passes_.data(); }
    const RenderPass* end() const { return passes_.data() + count_; }
    int size() const { return count_; }

private:
    std::array<RenderPass, 4> passes_;
    int count_ = 0;
};

}  // namespace brix
