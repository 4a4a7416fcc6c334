// Where a surface lies on the screen, and how screen pixels map to its units.
#include <algorithm>

#include "engine/input.h"
#include "engine/screen.h"
#include "framework/app/application.h"
#include "framework/base/arithmetic.h"
#include "framework/forms/surface_base.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/platform/velto_plugin.h"

namespace brix {

namespace {

constexpr float TOUCH_OFFSET_DPI = 320;
constexpr int STATUS_BAR_TOP = 0;
// The part of a side inset that content may reach into.
constexpr int HOUSING_ALLOWANCE = 14;

}  // namespace

void SurfaceBase::SetLocation(int x, int y) {
    x_ = x;
    y_ = y;
}

void SurfaceBase::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

int SurfaceBase::GetGameWidth() const {
    return ToGameSize(width_);
}

int SurfaceBase::GetGameHeight() const {
    return ToGameSize(height_);
}

// The second step matters while the Graphics draws at another scale than the surface's own, as
// between BeginWindow and EndWindow. With scaleRatio_ 150, 960 pixels are 640 units; if the
// Graphics then stands at 75, half of that, twice as many units fit and the result is 1280.
int SurfaceBase::ToGameSize(int pixels) const {
    // The 0.01 makes up for a quotient that float division leaves just under a whole number.
    const int units = ToInt(static_cast<float>(pixels * 100) / scaleRatio_ + 0.01f);
    if (graphics_ == nullptr || graphics_->GetScale() == scaleRatio_) return units;
    return ToInt(static_cast<float>(units * 100) / (graphics_->GetScale() * 100 / scaleRatio_));
}

void SurfaceBase::BeginWindow(Graphics& g) {
    const auto [viewWidth, viewHeight] = IApplication::GetInstance().GetViewport();
    BeginWindow(g, viewWidth, viewHeight);
}

// Shrinks the drawing until a view of this size in units fits, and never enlarges it. A surface of
// 640 by 960 units and a view of 1280 by 960 give 50 and 100 percent; the smaller wins, and the
// scale becomes half of scaleRatio_.
void SurfaceBase::BeginWindow(Graphics& g, int viewWidth, int viewHeight) {
    const int ratio = std::min({100, Div(GetGameWidth() * 100, viewWidth), Div(GetGameHeight() * 100, viewHeight)});
    if (ratio == 100) return;
    windowScales_.push_back({&g, g.GetScale()});
    g.Scale(scaleRatio_ * static_cast<float>(ratio) / 100);
}

void SurfaceBase::EndWindow() {
    if (windowScales_.empty()) return;
    windowScales_.back().graphics->Scale(windowScales_.back().backup);
    windowScales_.pop_back();
}

// In screen pixels. touchOffset_ is counted at 320 dpi, so 20 becomes 30 at 480 dpi and a
// resolution ratio of 100; a status bar of 24 at the top then leaves 6.
int SurfaceBase::GetTouchOffset() const {
    int offset = 0;
    if (const IApplication* app = IApplication::GetCurrentApp(); app != nullptr && app->TouchOffset) {
        offset = ToInt(engine::screen::Dpi() * static_cast<float>(touchOffset_) / TOUCH_OFFSET_DPI *
                       app->GetResolutionScaleRatio() / 100);
    }
    if (!Canvas::IsFullscreen() && Canvas::GetStatusBarPosition() == STATUS_BAR_TOP) {
        offset -= Canvas::GetStatusBarHeight();
    }
    return offset;
}

// Adds no touch offset; a y that still lacks it goes through ScreenTouchToLocal.
TouchPosition SurfaceBase::ToLocal(double screenX, double screenY) const {
    return {ToInt((screenX - x_) / UnitSize()), ToInt((screenY - y_) / UnitSize())};
}

TouchPosition SurfaceBase::ScreenTouchToLocal(int x, int y) const {
    return ToLocal(x, y + GetTouchOffset());
}

TouchPosition SurfaceBase::LocalTouchToScreen(int x, int y) const {
    return {ToInt(x * UnitSize() + x_), ToInt(y * UnitSize() + y_ - GetTouchOffset())};
}

bool SurfaceBase::CheckTouchComponent(const TouchComponent& component, int screenX, int screenY) const {
    const TouchPosition local = ToLocal(screenX, screenY);
    return component.Contains(local.x, local.y);
}

// The right and bottom edges lie outside, so rectangles side by side share no point, and one
// without width or height is never hit.
bool SurfaceBase::CheckHitPointRect(int x, int y, int rx, int ry, int rw, int rh) {
    return rx <= x && x < rx + rw && ry <= y && y < ry + rh;
}

// On a canvas taller than wide, only a surface that reaches its lower edge counts.
bool SurfaceBase::IsBezelless() const {
    const Canvas& canvas = Canvas::GetInstance();
    return VeltoPlugin::IsBezelless() &&
           (canvas.GetWidth2() >= canvas.GetHeight2() || y_ + height_ >= canvas.GetHeight2());
}

Alignment SurfaceBase::GetSensorHousing() const {
    return IsBezelless() ? VeltoPlugin::GetSensorHousing() : Alignment::None;
}

// Top stays 0. A side is filled only where the sensor housing is, and the bottom only on a screen
// wider than tall.
Padding SurfaceBase::GetBezellessSafeArea() const {
    Padding area(0, 0, 0, 0);
    const Array<int> insets = IsBezelless() ? VeltoPlugin::GetSafeArea() : nullptr;
    if (insets.IsNull()) return area;

    const auto toUnits = [&](int side, int allowance) {
        // A side inset of 44 counts as 30 after the allowance, and one of 10 as 0 rather than -4.
        return ToInt(static_cast<float>(std::max(insets[side] - allowance, 0) * PIXELS_PER_INSET * 100) / scaleRatio_);
    };
    const Alignment housing = GetSensorHousing();
    if (housing == Alignment::Left) area.Left = toUnits(VeltoPlugin::SAFEAREA_LEFT, HOUSING_ALLOWANCE);
    if (housing == Alignment::Right) area.Right = toUnits(VeltoPlugin::SAFEAREA_RIGHT, HOUSING_ALLOWANCE);
    if (engine::screen::Height() < engine::screen::Width()) area.Bottom = toUnits(VeltoPlugin::SAFEAREA_BOTTOM, 0);
    return area;
}

Point SurfaceBase::GetMouseCursor() const {
    Point cursor = IApplication::GetMouseCursor();
    // Returned unconverted, so that callers can still tell that there is no cursor.
    if (cursor.IsEmpty()) return cursor;
    cursor.X = ToInt(static_cast<float>((cursor.X - x_) * 100) / scaleRatio_);
    cursor.Y = ToInt(static_cast<float>((cursor.Y - y_) * 100) / scaleRatio_);
    return cursor;
}

// The fallback cursor is returned as it is, so it must already be in the coordinates of camX and
// camY. Zoom is a percentage: with mouse 300, view 100, camera 50 and zoom 200, x is 50 + 100 =
// 150.
Point SurfaceBase::GetMouseCursor(int viewX, int viewY, int cursorX, int cursorY, int camX, int camY, int zoom) const {
    if (engine::Input::Get().GetKey(engine::key::MOUSE_LEFT)) return Point::Null;
    const Point mouse = GetMouseCursor();
    if (mouse.IsEmpty()) return Point(cursorX, cursorY);
    return Point(camX + Div((mouse.X - viewX) * 100, zoom), camY + Div((mouse.Y - viewY) * 100, zoom));
}

}  // namespace brix
