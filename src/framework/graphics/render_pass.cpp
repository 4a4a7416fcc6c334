/*
 * Applies a pass to the graphics context and to colours. Scope pushes the modes and pops them
 * again, and the colour methods read the blend mode then in force, so they belong inside it.
 */
#include "framework/graphics/render_pass.h"

#include "framework/graphics/graphics.h"

namespace brix {

RenderPass::Scope::Scope(Graphics& g, const RenderPass& pass)
    : g_(g),
      pushedMode_(pass.RenderOperator != KEEP_MODE),
      // The pass that only scales the destination must not be tinted.
      pushBlendColor_(pass.RenderSrcRatio == 0 && pass.RenderDstRatio < 255 &&
                      g.GetBlendMode() == Graphics::BLEND_COLOR) {
    if (pushedMode_) g_.PushRenderMode(pass.RenderOperator, pass.RenderSrcRatio, pass.RenderDstRatio);
    if (pushBlendColor_) g_.PushBlendMode(Graphics::BLEND_NONE, 0);
}

RenderPass::Scope::~Scope() {
    // Goes by the stored flags, because the context's modes have changed since the constructor
    // looked.
    if (pushedMode_) g_.PopRenderMode();
    if (pushBlendColor_) g_.PopBlendMode();
}

ColorF RenderPass::ImageColor(const Graphics& g, ColorF color) const {
    color = {color.r * colorRatio / 255, color.g * colorRatio / 255, color.b * colorRatio / 255,
             color.a * alphaRatio / 255};
    if (g.GetBlendMode() != Graphics::BLEND_LIGHT) return color;
    const ColorF light = Graphics::ArgbToColor(g.GetBlendColor());
    return {color.r * light.r * light.a, color.g * light.g * light.a, color.b * light.b * light.a, color.a};
}

ColorF RenderPass::ShapeColor(const Graphics& g, ColorF color) const {
    if (g.GetBlendMode() == Graphics::BLEND_COLOR) {
        const ColorF blend = Graphics::ArgbToColor(g.GetBlendColor());
        // With a blend alpha of 0.25, an own value of 0.8 and a target of 0.4 give 0.7.
        auto mix = [&](float own, float target) { return target * blend.a + own * (1 - blend.a); };
        color = {mix(color.r, blend.r), mix(color.g, blend.g), mix(color.b, blend.b), color.a};
    }
    return ImageColor(g, color);
}

void RenderPasses::Split() {
    // Fixed before Add raises count_. Passes A and B become A and B opaque, then A and B
    // translucent, which fills the array; a fifth pass would make at() throw.
    const int halves = count_;
    for (int i = 0; i < halves; ++i) {
        passes_[i].opaTransOrder = OpaTransOrder::Translucent;
        Add(passes_[i]);
        passes_[i].opaTransOrder = OpaTransOrder::Opaque;
    }
}

}  // namespace brix
