// The bridge to the ad network's plug-in. Its operations may be called on any thread, and wait for the main thread.
#pragma once

#include <memory>

#include "engine/ad_network.h"
#include "framework/base/string.h"

namespace brix {

enum class AdSize {
    BANNER,
    FULL_BANNER,
    LEADERBOARD,
    MEDIUM_RECTANGLE,
    SMART_BANNER,
    WIDE_SKYSCRAPER,
    SAFEAREA_BANNER
};

namespace AdMobPlugin {

using Banner = std::shared_ptr<engine::BannerAd>;
using Interstitial = std::shared_ptr<engine::FullScreenAd>;

// The size of the last banner asked for, also where there is no ad network.
inline AdSize adSize_ = AdSize::BANNER;

// Null where there is no ad network. The other operations accept that null.
Banner CreateAdMobView(AdSize adSize, const String& adUnitId, int location);
void RemoveAdMobView();
void Start(const Banner& obj);
bool IsStart(const Banner& obj);
bool IsLoad(const Banner& obj);

// Null also after any error.
Interstitial LoadInterstitialAd(const String& adUnitId);
engine::FullScreenAd::State GetInterstitialAdState(const Interstitial& obj);
void ShowInterstitialAd(const Interstitial& obj);

// No ad network of this game has a use for these.
inline bool weakOmit_ = false;
inline void SetWeakOmit(bool flag) {
    weakOmit_ = flag;
}
inline void ResetAdMobView() {}

}  // namespace AdMobPlugin
}  // namespace brix
