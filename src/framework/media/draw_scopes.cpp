/*
 * Constructors of the guards that move a drawing or set a sprite's blending. Each hands its base
 * the same condition under which it pushes, so that pushes and pops stay paired.
 */
#include "framework/media/draw_scopes.h"

#include <algorithm>

#include "framework/media/sprite.h"

namespace brix {
namespace {

constexpr int FULL = 255;

bool IsBlended(const Sprite& sp) {
    return sp.Blend() >= Sprite::SPBLEND_TRANSLUCENT && sp.Blend() <= Sprite::SPBLEND_SUB;
}

}  // namespace

OffsetScope::OffsetScope(Graphics& g, float& x, float& y, float dx, float dy) : PushScope(g, g.CheckLocalMatrix()) {
    if (g.CheckLocalMatrix()) {
        g.PushMatrix(Matrix::TranslateTemporary(dx, dy));
    } else {
        // These are the caller's own variables, and they stay moved after the scope ends.
        x += dx;
        y += dy;
    }
}

SpriteBlendScope::SpriteBlendScope(Graphics& g, const Sprite& sp) : PushScope(g, IsBlended(sp)) {
    if (!IsBlended(sp)) return;
    int alpha = sp.Color() >> 24 & 0xFF;
    // A surrounding replace mode fades the sprite further: 128 within 128 gives 64, leaving 191
    // for the background if translucent.
    if (g.GetRenderModeOperator() == Graphics::OP_REPL)
        alpha = std::min(g.GetRenderModeSrcRatio() * alpha / FULL, FULL);
    g.PushRenderMode(sp.Blend() == Sprite::SPBLEND_SUB ? Graphics::OP_SUB : Graphics::OP_ADD, alpha,
                     sp.Blend() == Sprite::SPBLEND_TRANSLUCENT ? FULL - alpha : FULL);
}

}  // namespace brix
