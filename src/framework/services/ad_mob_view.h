// The ad network's banner, as the canvas owns it. There is one at a time.
#pragma once

#include "framework/services/ad_mob_plugin.h"
#include "framework/services/service_hooks.h"

namespace brix {

class AdMobView final : public AdBanner {
public:
    static constexpr int SMART_BANNER = static_cast<int>(AdSize::SMART_BANNER);

    explicit AdMobView(AdMobPlugin::Banner admob) { admob_ = std::move(admob); }

    void Start() override { AdMobPlugin::Start(admob_); }
    bool IsStart() const override { return AdMobPlugin::IsStart(admob_); }
    bool IsLoad() const override { return AdMobPlugin::IsLoad(admob_); }
    void Dispose() override;

    // In drawing units.
    static int GetAdHeight();
    // Takes effect with the banner that the canvas makes next.
    static void SetAdmobPosition(int pos);

private:
    static inline AdMobPlugin::Banner admob_;
};

}  // namespace brix
