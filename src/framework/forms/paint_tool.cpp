/*
 * Turns mouse input into a list of rectangles and draws them with handles and measures. Update
 * converts the mouse to surface units, then starts, drags, deletes or releases a rectangle, and
 * Draw shows the outcome. They share currentPaintRect_, the index of the rectangle being dragged,
 * or -1 for none. Rectangles are stored as two loose corners and put in order only when read
 * through ToRect.
 */
#include "framework/forms/paint_tool.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/screen.h"
#include "framework/base/arithmetic.h"
#include "framework/forms/surface_base.h"
#include "framework/graphics/graphics.h"
#include "framework/media/font.h"

namespace brix {

namespace {

constexpr int CORNERS = 4;
constexpr float GRAB_RADIUS = 6;
constexpr int HANDLE_SIZE = 2;
constexpr int HANDLE_COLOR = Graphics::GetColorOfRGB(255, 150, 255);
constexpr int LABEL_FONT_SIZE = 6;
constexpr int LABEL_BACKGROUND = Graphics::GetColorOfRGB(0, 0, 0, 150);

bool IsShiftHeld() {
    const engine::Input& input = engine::Input::Get();
    return input.GetKey(engine::key::LEFT_SHIFT) || input.GetKey(engine::key::RIGHT_SHIFT);
}

void DrawLabel(Graphics& g, const SurfaceBase& surface, const String& text, int x, int y) {
    const int width = g.StringWidth(text);
    const int height = g.GetFont().GetHeight();
    // Zero is applied last, so a label wider than the surface starts at its left edge. On a
    // surface 240 wide, a label of 30 asked for at 220 moves to 210.
    x = std::max(0, std::min(x, surface.GetGameWidth() - width));
    y = std::max(0, std::min(y, surface.GetGameHeight() - height));
    g.FillRect(x, y, width, height, LABEL_BACKGROUND);
    g.DrawString(text, x, y, Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
}

void DrawMeasures(Graphics& g, const SurfaceBase& surface, const Rect& rect) {
    // Pushed first, since the label positions below are measured with this font.
    g.PushFont(LABEL_FONT_SIZE);
    DrawLabel(g, surface, Concat(rect.X, ",", rect.Y), rect.X, rect.Y - 1 - g.GetFont().GetHeight());
    const String size = Concat(rect.Width, "x", rect.Height);
    DrawLabel(g, surface, size, rect.X + rect.Width - g.StringWidth(size), rect.Y + rect.Height + 1);
    g.PopFont();
}

}  // namespace

// The engine's mouse y grows upward, the surface's downward. With a screen height of 720, y_ 20
// and a scale of 200, a mouse y of 500 gives (720 - 20 - 500) * 100 / 200 = 100.
PaintTool::Spot PaintTool::MouseOn(const SurfaceBase& surface) {
    const engine::Vec2 mouse = engine::Input::Get().GetMousePosition();
    return {(mouse.x - static_cast<float>(surface.x_)) * 100 / surface.scaleRatio_,
            (static_cast<float>(engine::screen::Height() - surface.y_) - mouse.y) * 100 / surface.scaleRatio_};
}

Rect PaintTool::ToRect(const Corners& corners) {
    // The 0.1 lifts values just below a whole number, so that 11.95 becomes 12.
    const auto whole = [](float value) { return ToInt(value + 0.1f); };
    const auto& [a, b] = corners;
    const int x = whole(std::min(a.x, b.x));
    const int y = whole(std::min(a.y, b.y));
    // The size is the difference of the converted edges: x from 3.2 to 10.3 gives 3 and a width of
    // 10 - 3 = 7.
    return Rect(x, y, whole(std::max(a.x, b.x)) - x, whole(std::max(a.y, b.y)) - y);
}

PaintTool::Spot PaintTool::CornerOf(const Rect& rect, int corner) {
    // For a rectangle at 10,20 sized 30x40, corner 1 is 40,20 and corner 3 is 10,60.
    const bool right = corner == 1 || corner == 2;
    const bool bottom = corner >= 2;
    return {static_cast<float>(rect.X + (right ? rect.Width : 0)),
            static_cast<float>(rect.Y + (bottom ? rect.Height : 0))};
}

// Handles lie on the outline, just outside the rectangle.
PaintTool::Spot PaintTool::HandleOf(const Rect& rect, int corner) {
    return CornerOf(Rect(rect.X - 1, rect.Y - 1, rect.Width + 1, rect.Height + 1), corner);
}

std::optional<PaintTool::Handle> PaintTool::FindHandle(Spot mouse) const {
    std::optional<Handle> nearest;
    float nearestDistance = GRAB_RADIUS * GRAB_RADIUS;
    for (int i = 0; i < Count(); ++i) {
        for (int corner = 0; corner < CORNERS; ++corner) {
            const Spot handle = HandleOf(RectAt(i), corner);
            const float distance =
                (handle.x - mouse.x) * (handle.x - mouse.x) + (handle.y - mouse.y) * (handle.y - mouse.y);
            // Squared distances save the root. On a tie the later rectangle wins, which is also
            // the one drawn on top.
            if (distance <= nearestDistance) {
                nearestDistance = distance;
                nearest = Handle{i, corner};
            }
        }
    }
    return nearest;
}

// The search takes the unclamped mouse, because a rectangle at the surface's edge has handles at
// -1, outside the clamped range.
void PaintTool::Grab(Spot mouse, Spot clamped) {
    if (const std::optional<Handle> handle = FindHandle(mouse)) {
        const Rect rect = RectAt(handle->rect);
        currentPaintRect_ = handle->rect;
        // The opposite corner goes first and stays fixed: grabbing corner 3 pins (3 + 2) % 4 = 1.
        paintRects_[static_cast<std::size_t>(handle->rect)] = {CornerOf(rect, (handle->corner + 2) % CORNERS),
                                                               CornerOf(rect, handle->corner)};
    } else {
        // Read before the push, so it is the index of the new rectangle, which starts with no
        // size.
        currentPaintRect_ = Count();
        paintRects_.push_back({clamped, clamped});
    }
}

void PaintTool::Update(const SurfaceBase& surface) {
    const engine::Input& input = engine::Input::Get();
    const Spot mouse = MouseOn(surface);
    const Spot clamped{std::clamp(mouse.x, 0.0f, static_cast<float>(surface.GetGameWidth())),
                       std::clamp(mouse.y, 0.0f, static_cast<float>(surface.GetGameHeight()))};
    const bool active = IsShiftHeld();

    // Tested before the held button below, which is also down in the frame of the press.
    if (active && input.GetKeyDown(engine::key::MOUSE_LEFT)) {
        Grab(mouse, clamped);
    } else if (active && input.GetKeyDown(engine::key::MOUSE_RIGHT) && !IsEmpty()) {
        // Deletes the rectangle being dragged, or else the newest. The -1 afterwards keeps a left
        // button still held from dragging on.
        paintRects_.erase(paintRects_.begin() + (currentPaintRect_ != -1 ? currentPaintRect_ : Count() - 1));
        currentPaintRect_ = -1;
    } else if (active && input.GetKey(engine::key::MOUSE_LEFT) && currentPaintRect_ != -1) {
        paintRects_[static_cast<std::size_t>(currentPaintRect_)][1] = clamped;
    } else {
        // Letting go of Shift or the button ends the drag; the rectangle keeps its last shape.
        currentPaintRect_ = -1;
    }
}

void PaintTool::Draw(Graphics& g, const SurfaceBase& surface) const {
    // No handle lights up during a drag.
    const std::optional<Handle> hovered = currentPaintRect_ == -1 ? FindHandle(MouseOn(surface)) : std::nullopt;
    for (int i = 0; i < Count(); ++i) {
        const Rect rect = RectAt(i);
        g.DrawRect(rect.X - 1, rect.Y - 1, rect.Width + 1, rect.Height + 1, Graphics::RED);
        for (int corner = 0; corner < CORNERS && IsShiftHeld() && i != currentPaintRect_; ++corner) {
            const Spot handle = HandleOf(rect, corner);
            // The half unit centres the square on the outline: a handle at 9 is painted from 8.5
            // to 10.5.
            g.FillRect(handle.x - 0.5f, handle.y - 0.5f, HANDLE_SIZE, HANDLE_SIZE,
                       hovered == Handle{i, corner} ? Graphics::WHITE : HANDLE_COLOR);
        }
        DrawMeasures(g, surface, rect);
    }
}

}  // namespace brix
