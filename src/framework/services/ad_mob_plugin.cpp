/*
 * Passes banner and interstitial requests to the engine's ad network and moves the work on the ads
 * to the main thread. Network() decides whether there is a network at all. Without one the
 * creating calls return null, and the functions that take such a handle turn null into a no-op,
 * false or None.
 */
#include "framework/services/ad_mob_plugin.h"

#include "engine/screen.h"
#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/exceptions.h"
#include "framework/platform/log.h"
#include "framework/platform/velto_plugin.h"

namespace brix::AdMobPlugin {
namespace {

engine::AdNetwork* Network() {
    const bool onAndroid = Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::ENGINE_EDITOR;
    return onAndroid ? engine::AdNetwork::Get() : nullptr;
}

}  // namespace

Banner CreateAdMobView(AdSize adSize, const String& adUnitId, int location) {
    Log::Print("AdMobPlugin CreateAdMobView(" + adUnitId + ")");
    adSize_ = adSize;
    if (Network() == nullptr) return nullptr;
    // The lambda captures the arguments by reference, which holds only because RunOnUiThread
    // returns after the lambda has run.
    return MainThread::RunOnUiThread([&] {
        // The canvas makes a new banner when the screen no longer has this height.
        VeltoPlugin::SetParam("ADMOB_SCREEN_HEIGHT", Concat(engine::screen::Height()));
        return Network()->CreateAdMobView(static_cast<int>(adSize), adUnitId.ToUtf8(), Config::FULLSCREEN, location);
    });
}

void RemoveAdMobView() {
    if (Network() != nullptr) MainThread::RunOnUiThread([] { Network()->RemoveAdMobView(); });
}

void Start(const Banner& obj) {
    if (obj) MainThread::RunOnUiThread([&] { obj->Start(); });
}

bool IsStart(const Banner& obj) {
    // A null banner answers false without a hop to the main thread.
    return obj && MainThread::RunOnUiThread([&] { return obj->IsStart(); });
}

bool IsLoad(const Banner& obj) {
    return obj && MainThread::RunOnUiThread([&] { return obj->IsLoad(); });
}

Interstitial LoadInterstitialAd(const String& adUnitId) {
    if (Network() == nullptr) return nullptr;
    try {
        return MainThread::RunOnUiThread([&] { return Network()->StartInterstitialAd(adUnitId.ToUtf8()); });
    } catch (const std::exception& e) {
        // A failure in the network becomes null, which GetInterstitialAdState reports as None and
        // ShowInterstitialAd ignores.
        ReportIgnored(e);
        return nullptr;
    }
}

engine::FullScreenAd::State GetInterstitialAdState(const Interstitial& obj) {
    return obj ? MainThread::RunOnUiThread([&] { return obj->GetState(); }) : engine::FullScreenAd::State::None;
}

void ShowInterstitialAd(const Interstitial& obj) {
    if (obj) MainThread::RunOnUiThread([&] { obj->Show(); });
}

}  // namespace brix::AdMobPlugin
