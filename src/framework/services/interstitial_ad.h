// One full-screen advert, and the overlay that tells the player what the game is waiting for. Load and Show block, so
// they are for worker threads.
#pragma once

#include <atomic>
#include <cstdint>

#include "framework/services/ad_mob_plugin.h"

namespace brix {

class Graphics;

class InterstitialAd {
public:
    using State = engine::FullScreenAd::State;

    static constexpr int COUNTDOWN_MILISECOND = 3000;

    InterstitialAd() { isEnabledCountDown_ = true; }
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;
    ~InterstitialAd() { Dispose(); }

    void SetAdUnitId(const String& id);
    // Waits a limited time for the advert; false when there will be none. Throws without an ad unit.
    bool Load();
    State GetState() const { return AdMobPlugin::GetInterstitialAdState(object_); }
    bool IsLoaded() const;
    // Returns when the player has closed the advert.
    void Show();
    void Dispose();

    static void SetEnabledCountDown(bool enabled) { isEnabledCountDown_ = enabled; }
    static void DisableShowLoading() { showLoading_ = false; }
    static void DrawLoading(Graphics& g);

private:
    void WaitWhileLoading() const;

    static inline std::atomic<bool> showLoading_ = false;
    static inline std::atomic<bool> showCountDown_ = false;
    static inline std::atomic<std::int64_t> showCountBegin_ = 0;
    static inline std::atomic<bool> isEnabledCountDown_ = true;

    String adUnitId_;
    AdMobPlugin::Interstitial object_;
};

}  // namespace brix
