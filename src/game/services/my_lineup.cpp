#include "game/services/my_lineup.h"

#include "game/app/app_util.h"

namespace brix::game {

MyLineup& MyLineup::GetInstance() {
    static MyLineup lineup;
    return lineup;
}

void MyLineup::Load_advertise(bool firstBoot) {
    adType_ = AdType::None;
    if (!firstBoot) Load_interStitial(false);
}

MyLineup::AdType MyLineup::Load_interStitial(bool force) {
    constexpr int INTERSTITIAL_PERCENT = 66;
    const bool interstitial = AppUtil::Random(100) < INTERSTITIAL_PERCENT;
    return adType_ = interstitial || force ? AdType::Interstitial : AdType::Lineup;
}

}  // namespace brix::game
