/*
 * Draws an animation frame and then a callback at one point, so the callback paints over the
 * frame, both inside the same blend mode.
 */
#include "framework/media/render_contents.h"

#include "framework/base/scope_exit.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/seb.h"

namespace brix {

RenderContents::RenderContents(const Ref<brix::Seb>& seb, int frame, RenderMethodDelegate method, int blendMode,
                               int blendColor)
    : RenderContents(std::move(method), seb->GetBoundingRect(frame), blendMode, blendColor) {
    // The delegated constructor has already used seb for the bounding rect, so seb must not be
    // null.
    Seb = seb;
    Frame = frame;
}

void RenderContents::Draw(Graphics& g, float x, float y) const {
    const bool blended = BlendMode != Graphics::BLEND_NONE;
    if (blended) g.PushBlendMode(BlendMode, BlendColor);
    // Pops the blend mode even when the callback throws.
    const ScopeExit restore([&] {
        if (blended) g.PopBlendMode();
    });

    if (Seb) Seb->Draw(g, x, y, Frame);
    if (RenderMethod) {
        const LocalCoordinateScope local(g, x, y);
        RenderMethod(g, RectF(x + Rectangle.X, y + Rectangle.Y, Rectangle.Width, Rectangle.Height));
    }
}

String RenderContents::ToString() const {
    return Seb ? Seb->GetName() : "RenderContents";
}

}  // namespace brix
