// Chooses and shows the advert of a start-up: the ad network's full-screen one, or a house advert. Everything here
// blocks, and is for a worker thread.
#pragma once

#include <memory>

#include "framework/services/interstitial_ad.h"
#include "framework/services/lineup_manager.h"

namespace brix::game {

class MyLineup final : public LineupManager {
public:
    enum class AdType { None = -1, Interstitial = 0, Lineup = 1 };

    static MyLineup& GetInstance();

    // Returns when the player has left the advert. An installation's first boot has none.
    void Load_advertise(bool firstBoot);
    // Chooses, and loads the interstitial if that is the choice; with `force` it always is.
    AdType Load_interStitial(bool force);
    void Load_advertise_interStitial();
    // Shows the interstitial that has been loaded, or else picks a house advert.
    void Start();

private:
    MyLineup() = default;

    void ShowInterstitial();

    std::unique_ptr<InterstitialAd> interstitial_;
    AdType adType_ = AdType::None;
};

}  // namespace brix::game
