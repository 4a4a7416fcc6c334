/*
 * Emulates the outline of a notched screen, feeds and draws the paint tool, and times a time skip.
 * Update takes the input, where a click can change the housing side stored in VeltoPlugin; Update
 * and Draw both ask for that side through GetSensorHousing. Draw first works in screen pixels for
 * the outline, then in the view's rectangle and scale for the paint and the clock. The start of a
 * skip is kept from one Draw to the next.
 */
#include "framework/forms/editor_overlay.h"

#include <cmath>

#include "engine/input.h"
#include "engine/screen.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/j_system.h"
#include "framework/forms/surface_base.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/media/veltolib.h"
#include "framework/platform/time_util.h"
#include "framework/platform/velto_plugin.h"

namespace brix {

namespace {

// The frames of the notched screen's outline.
enum OutlineFrame { TOP_LEFT, BOTTOM_LEFT, TOP_RIGHT, BOTTOM_RIGHT, HOUSING_LEFT, HOUSING_RIGHT, HOME_INDICATOR };

constexpr float OUTLINE_SCALE = 2;
constexpr float PORTRAIT_INDICATOR_SCALE = 0.7f;
constexpr int HOME_INDICATOR_RISE = 41;
constexpr float HOUSING_WIDTH = 70;
constexpr float HOUSING_HALF_HEIGHT = 310;

bool IsNotchEmulated() {
    return Config::ENGINE_EDITOR && VeltoPlugin::IsBezelless();
}

// A click on the sensor housing moves it to the other side, as turning the device would.
void UpdateSensorHousing() {
    const engine::Input& input = engine::Input::Get();
    const engine::Vec2 mouse = input.GetMousePosition();
    // Only the distance from the middle counts, so the direction of y makes no difference. On a
    // screen 1200 high the middle is 600, and clicks from y 290 to 910 pass.
    const auto middle = static_cast<float>(engine::screen::Height() / 2);
    if (!input.GetKeyDown(engine::key::MOUSE_LEFT) || std::abs(mouse.y - middle) > HOUSING_HALF_HEIGHT) return;

    // The side is read once, so a click cannot move the housing there and straight back. On a
    // screen 2000 wide the left strip is x below 70 and the right one starts at 1930.
    const Alignment housing = VeltoPlugin::GetSensorHousing();
    if (housing == Alignment::Left && mouse.x < HOUSING_WIDTH) {
        VeltoPlugin::sensorHousingAlignment_ = Alignment::Right;
    } else if (housing == Alignment::Right && mouse.x >= static_cast<float>(engine::screen::Width()) - HOUSING_WIDTH) {
        VeltoPlugin::sensorHousingAlignment_ = Alignment::Left;
    }
}

void DrawNotchedScreen(Graphics& g) {
    const int width = engine::screen::Width();
    const int height = engine::screen::Height();
    const bool landscape = width > height;
    // The squeeze affects the horizontal scale alone: in portrait the indicator gets 2 * 0.7 = 1.4
    // across and 2 down.
    const auto draw = [&](OutlineFrame frame, int x, int y, float squeeze = 1) {
        g.PushMatrix(Matrix::ScaleTemporary(OUTLINE_SCALE * squeeze, OUTLINE_SCALE));
        Veltolib::IPhoneX()->Draw(g, x, y, frame);
        g.PopMatrix();
    };

    if (landscape) {
        draw(TOP_LEFT, 0, 0);
        draw(TOP_RIGHT, width, 0);
    }
    draw(BOTTOM_LEFT, 0, height);
    draw(BOTTOM_RIGHT, width, height);
    if (VeltoPlugin::GetSensorHousing() == Alignment::Left) draw(HOUSING_LEFT, 0, height / 2);
    if (VeltoPlugin::GetSensorHousing() == Alignment::Right) draw(HOUSING_RIGHT, width, height / 2);
    draw(HOME_INDICATOR, width / 2, height - HOME_INDICATOR_RISE, landscape ? 1 : PORTRAIT_INDICATOR_SCALE);
}

void DrawTimeSkip(Graphics& g, const SurfaceBase& view, std::int64_t elapsed) {
    const int x = view.GetGameWidth() / 2;
    const int y = view.GetGameHeight() / 2;
    g.DrawRect2(x - 41, y - 8, 82, 16, Graphics::RED);
    g.FillRect(x - 40, y - 7, 80, 14, Graphics::GetColorOfRGB(0, 0, 0, 128));
    // Anchored at its right end, the text grows to the left and stops 5 units inside the filled
    // box.
    g.DrawString(TimeUtil::GetTimeDigital(elapsed, true, true), x + 35, y,
                 Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE, Graphics::WHITE);
}

}  // namespace

void EditorOverlay::Update(const SurfaceBase& view) {
    if (IsNotchEmulated()) UpdateSensorHousing();
    if (!Config::JOYSTICK_ENABLE && IApplication::IsPaintModeEnable()) paintTool_.Update(view);
}

void EditorOverlay::Draw(Graphics& g, const SurfaceBase& view) {
    if (IsNotchEmulated()) DrawNotchedScreen(g);

    // This must come before the early return, which depends on it. A skip first drawn at 5000 ms
    // shows 1500 ms at 6500; the first Draw without a skip clears the start, so the next one
    // counts from zero.
    if (!Canvas::IsTimeSkip()) {
        timeSkipBeginTime_.reset();
    } else if (!timeSkipBeginTime_) {
        timeSkipBeginTime_ = JSystem::CurrentTimeMillis();
    }
    const bool painting = Config::DEBUG && IApplication::IsPaintModeEnable() && !paintTool_.IsEmpty();
    if (!painting && !timeSkipBeginTime_) return;

    // The caller's scale is put back at the end, or later drawing would inherit the view's.
    const float scale = g.GetScale();
    g.SetRenderRect(view.x_, view.y_, view.width_, view.height_);
    g.Scale(view.scaleRatio_);
    if (painting) paintTool_.Draw(g, view);
    if (timeSkipBeginTime_) DrawTimeSkip(g, view, JSystem::CurrentTimeMillis() - *timeSkipBeginTime_);
    g.Scale(scale);
    g.ClearRenderRect();
}

}  // namespace brix
