// Immediate drawing in pixels counted down from the top left of the target, cut to an optional clip box.
// It ignores depth and stencil. Main thread only.
#pragma once

#include <optional>
#include <string_view>

#include "engine/draw_state.h"
#include "engine/text.h"

namespace brix::engine::gui {

using Clip = std::optional<Box>;

inline constexpr Box WHOLE_TEXTURE{0, 0, 1, 1};

// The clip as a scissor of the current target.
std::optional<PixelRect> ToScissor(const Clip& clip);

void FillRect(Box box, Color color, const Clip& clip = {});
void FillRoundRect(Box box, float radius, Color color);
// `source` is in texture coordinates, so its y is the bottom edge. A negative extent on either box mirrors.
void DrawTexture(Box box, const Texture& texture, Box source = WHOLE_TEXTURE, Color color = WHITE,
                 Blend blend = Blend::Normal, const Clip& clip = {});
void DrawLabel(Vec2 topLeft, std::u16string_view text, const TextStyle& style, Color color, const Clip& clip = {});

}  // namespace brix::engine::gui
