/*
 * Manages the one banner through a pointer that all AdMobView objects share, so its height can be
 * asked for without an instance.
 */
#include "framework/services/ad_mob_view.h"

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "framework/base/string_ex.h"
#include "framework/graphics/canvas.h"
#include "framework/platform/display_metrics.h"
#include "framework/platform/velto_plugin.h"

namespace brix {

void AdMobView::Dispose() {
    AdMobPlugin::RemoveAdMobView();
    admob_ = nullptr;
}

int AdMobView::GetAdHeight() {
    constexpr float BANNER_POINTS = 50;
    constexpr float ROUNDING_SLACK = 0.01f;
    static const int adHeight_ = ToInt(DisplayMetrics::Density() * BANNER_POINTS);
    // A smart banner is as high as the network makes it.
    const int pixels = Config::AD_SIZE != SMART_BANNER ? adHeight_ : admob_ ? admob_->GetAdHeight() : 0;
    // The ratio is in percent: with 50 and a banner of 100 pixels this is 50 + 0.01, so 50 units.
    return ToInt(IApplication::GetInstance().GetResolutionScaleRatio() * static_cast<float>(pixels) / 100 +
                 ROUNDING_SLACK);
}

void AdMobView::SetAdmobPosition(int pos) {
    // Stored before the removal, so that the next banner finds the new position.
    VeltoPlugin::PutPreference("ADMOB_POSITION", StringEx::GetBytes(Concat(pos)));
    Canvas::GetInstance().RemoveAdMobView();
}

}  // namespace brix
