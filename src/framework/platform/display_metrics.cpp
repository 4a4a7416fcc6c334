/*
 * Keeps one shared set of display values, measured on first use and refreshed by Update or
 * UpdateFrom. On Android they are worked out from what the plug-in reports, and elsewhere from the
 * engine's screen size and fixed densities. Both ways end in Keep, which writes into the set that
 * the accessors hand out by reference.
 */
#include "framework/platform/display_metrics.h"

#include <algorithm>
#include <array>

#include "engine/screen.h"
#include "engine/system_info.h"
#include "framework/base/j_integer.h"
#include "framework/graphics/canvas.h"
#include "framework/platform/plugin_call.h"
#include "framework/platform/velto_plugin.h"

namespace brix {
namespace {

constexpr float DESKTOP_DENSITY = 1.6f;
constexpr int DESKTOP_DPI = 240;
// Release 4.4 in the form that ReleaseAsNumber gives.
constexpr int FIRST_RELEASE_WITH_REAL_SIZE = 440;

// 4.4.2 is 442, and 10 is 1000.
int ReleaseAsNumber() {
    constexpr std::array WEIGHTS{100, 10, 1};
    const Array<String> parts = VeltoPlugin::GetReleaseNumber().Split(u'.');
    int number = 0;
    // Parts after the third are ignored and absent ones count as zero, so 8.1 and 8.1.0 both give
    // 810.
    for (int i = 0; i < std::min<int>(parts.Length(), WEIGHTS.size()); ++i) {
        if (!parts[i].IsEmpty()) number += JInteger::ParseInt(parts[i]) * WEIGHTS[i];
    }
    return number;
}

}  // namespace

void DisplayMetrics::Update() {
    Keep(Measure());
}

void DisplayMetrics::UpdateFrom(const engine::DisplayInfo& display) {
    Keep(ValuesOf(display));
}

// Only what changed is written: the loaders read the density on their threads while the main thread measures the
// display again every second, and a desktop's density never changes.
void DisplayMetrics::Keep(const Values& measured) {
    Values& values = Current();
    const auto keep = [](auto& value, auto next) {
        if (value != next) value = next;
    };
    keep(values.density, measured.density);
    keep(values.densityDpi, measured.densityDpi);
    keep(values.heightPixels, measured.heightPixels);
    keep(values.widthPixels, measured.widthPixels);
    keep(values.scaledDensity, measured.scaledDensity);
    keep(values.xdpi, measured.xdpi);
    keep(values.ydpi, measured.ydpi);
}

DisplayMetrics::Values& DisplayMetrics::Current() {
    // The language runs this initialiser once, even if several threads arrive together; the others
    // wait for it.
    static Values values = Measure();
    return values;
}

DisplayMetrics::Values DisplayMetrics::Measure() {
    if (engine::PLATFORM == engine::Platform::Android) return ValuesOf(engine::NativePlugin::Get().GetDisplayInfo());
    return {.density = DESKTOP_DENSITY,
            .densityDpi = DESKTOP_DPI,
            .heightPixels = engine::screen::Height(),
            .widthPixels = engine::screen::Width(),
            .scaledDensity = DESKTOP_DENSITY,
            .xdpi = DESKTOP_DENSITY,
            .ydpi = DESKTOP_DENSITY};
}

DisplayMetrics::Values DisplayMetrics::ValuesOf(const engine::DisplayInfo& display) {
    // Only in fullscreen, and from 4.4 on, does the real size, bars included, describe the area
    // that is drawn.
    const bool coversBars = ReleaseAsNumber() >= FIRST_RELEASE_WITH_REAL_SIZE && Canvas::IsFullscreen();
    int width = VeltoPlugin::ScalePixels(coversBars ? display.realWidth : display.widthPixels);
    int height = VeltoPlugin::ScalePixels(coversBars ? display.realHeight : display.heightPixels);
    // The platform leaves the navigation bar out of the long side, where the engine draws under it.
    if (!coversBars && height < width) width = std::max(width, engine::screen::Width());
    // In portrait the long side is the height: a reported 1080 by 2208, after scaling, with an
    // engine height of 2340 becomes 1080 by 2340. The larger value wins, so the side does not
    // shrink, and a square display is left as it is.
    if (!coversBars && width < height) height = std::max(height, engine::screen::Height());
    // The order is that of the fields in Values, height before width. Both are int, so swapping
    // them would still compile.
    return {display.density, display.densityDpi, height, width, display.scaledDensity, display.xdpi, display.ydpi};
}

}  // namespace brix
