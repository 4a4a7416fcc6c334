// Bold text that stands straight on a busy picture (the floor, the title's logo) needs a wider outline than the
// half pixel that the rest of the game uses, drawn in enough rings to stay solid.
#pragma once

#include "framework/graphics/graphics.h"

namespace brix::game {

// Widens the outline of bold text for as long as it lives.
class WideOutlineScope {
public:
    WideOutlineScope() {
        Graphics::SetOutlineWidth(WIDTH);
        Graphics::SetOutlineQuality(RINGS - 1);
    }
    ~WideOutlineScope() {
        Graphics::SetOutlineWidth(width_);
        Graphics::SetOutlineQuality(quality_);
    }
    WideOutlineScope(const WideOutlineScope&) = delete;
    WideOutlineScope& operator=(const WideOutlineScope&) = delete;

private:
    static constexpr float WIDTH = 1.5f;
    static constexpr int RINGS = 3;

    float width_ = Graphics::GetOutlineWidth();
    int quality_ = Graphics::GetOutlineQuality();
};

}  // namespace brix::game
