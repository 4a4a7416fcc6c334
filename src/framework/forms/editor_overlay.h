// What the engine's editor shows over the surfaces: the outline of a notched screen, the paint
// tool, and the clock of a time skip. Outside the editor it does nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/forms/paint_tool.h"

namespace brix {

class EditorOverlay {
public:
    void Update(const SurfaceBase& view);
    void Draw(Graphics& g, const SurfaceBase& view);

private:
    PaintTool paintTool_;
    std::optional<std::int64_t> timeSkipBeginTime_;
};

}  // namespace brix
