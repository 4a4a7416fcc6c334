/*
 * Picks one advert for a start-up and blocks until it is over. Load_advertise draws between an
 * interstitial, loaded at once, and a house advert that the base class picks and a LineupForm
 * shows. The form is pushed and polled on the main thread, while the waits stay on the calling
 * worker.
 */
#include "game/services/my_lineup.h"

#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "game/app/app_data.h"
#include "game/app/app_util.h"
#include "game/services/lineup_form.h"

namespace brix::game {
namespace {

void ShowLineupForm() {
    constexpr int POLL_MILLIS = 10;
    constexpr int AFTERMATH_MILLIS = 500;
    const Ref<LineupForm> form = MakeRef<LineupForm>();
    MainThread::RunOnUiThread([&] { AppData::GetInstance().Push(form); });
    while (MainThread::RunOnUiThread([&] { return form->CheckUsable(); })) JThread::Sleep(POLL_MILLIS);
    JThread::Sleep(AFTERMATH_MILLIS);
}

}  // namespace

MyLineup& MyLineup::GetInstance() {
    static MyLineup lineup;
    return lineup;
}

void MyLineup::Load_advertise(bool firstBoot) {
    adType_ = AdType::None;
    if (firstBoot) return;
    // The choice alone decides: an interstitial that could not be loaded shows nothing, and no
    // house advert takes its place.
    if (Load_interStitial(false) == AdType::Interstitial) return ShowInterstitial();
    Start();
    if (CheckShowableLineup()) ShowLineupForm();
}

MyLineup::AdType MyLineup::Load_interStitial(bool force) {
    constexpr int INTERSTITIAL_PERCENT = 66;
    interstitial_ = nullptr;
    // A draw of 65 means the interstitial, and 66 the house advert unless force is set.
    if (AppUtil::Random(100) >= INTERSTITIAL_PERCENT && !force) return adType_ = AdType::Lineup;

    adType_ = AdType::Interstitial;
    if (Config::endpoints.interstitialAdUnitId.IsEmpty()) return adType_;
    try {
        auto ad = std::make_unique<InterstitialAd>();
        ad->SetAdUnitId(Config::endpoints.interstitialAdUnitId);
        if (ad->Load()) interstitial_ = std::move(ad);
    } catch (const std::exception& error) {
        ReportIgnored(error);
    }
    return adType_;
}

void MyLineup::Load_advertise_interStitial() {
    Load_interStitial(true);
    ShowInterstitial();
}

void MyLineup::Start() {
    if (interstitial_ && adType_ == AdType::Interstitial) return ShowInterstitial();
    LineupManager::Start(1);
}

// One that failed, or is still loading after the load's own wait, is no advert.
void MyLineup::ShowInterstitial() {
    // Taken out of the member first, so an advert is tried once and freed on return, even when
    // Show throws.
    const std::unique_ptr<InterstitialAd> ad = std::move(interstitial_);
    try {
        if (ad && ad->IsLoaded()) ad->Show();
    } catch (const std::exception& error) {
        ReportIgnored(error);
    }
}

}  // namespace brix::game
