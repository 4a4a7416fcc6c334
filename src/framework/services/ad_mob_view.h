// The ad network's banner.
#pragma once

namespace brix {

class AdMobView {
public:
    static constexpr int SMART_BANNER = 4;

    // In drawing units.
    static int GetAdHeight();
};

}  // namespace brix
