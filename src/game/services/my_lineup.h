// Chooses the advert of a start-up. The game ships neither house adverts nor an ad network, so neither kind is shown.
#pragma once

#include "framework/services/lineup_manager.h"

namespace brix::game {

class MyLineup final : public LineupManager {
public:
    enum class AdType { None = -1, Interstitial = 0, Lineup = 1 };

    static MyLineup& GetInstance();

    // For the boot's worker. An installation's first boot has no advert.
    void Load_advertise(bool firstBoot);
    // With `force` it is always the interstitial.
    AdType Load_interStitial(bool force);

private:
    MyLineup() = default;

    AdType adType_ = AdType::None;
};

}  // namespace brix::game
