#include "framework/services/ad_mob_view.h"

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "framework/platform/display_metrics.h"

namespace brix {

int AdMobView::GetAdHeight() {
    constexpr float BANNER_POINTS = 50;
    constexpr float ROUNDING_SLACK = 0.01f;
    // A smart banner is as high as the network makes it, and the desktop has no ad network.
    if (Config::AD_SIZE == SMART_BANNER) return 0;
    static const int adHeight_ = ToInt(DisplayMetrics::Density() * BANNER_POINTS);
    return ToInt(IApplication::GetInstance().GetResolutionScaleRatio() * static_cast<float>(adHeight_) / 100 +
                 ROUNDING_SLACK);
}

}  // namespace brix
