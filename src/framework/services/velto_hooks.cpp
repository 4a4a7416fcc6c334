#include "framework/services/velto_hooks.h"

#include "framework/app/config.h"
#include "framework/services/ad_mob_plugin.h"
#include "framework/services/ad_mob_view.h"
#include "framework/services/analytics_tracker.h"
#include "framework/services/interstitial_ad.h"
#include "framework/services/notify_manager.h"
#include "framework/services/velto_account.h"
#include "framework/services/velto_base.h"

namespace brix {

void VeltoHooks::Update() {
    VeltoBase::GetInstance().Update();
}

void VeltoHooks::Save() {
    VeltoBase::GetInstance().Save();
}

void VeltoHooks::Finish() {
    VeltoBase::GetInstance().Finish();
}

void VeltoHooks::SetGameState(bool playing) {
    VeltoBase::GetInstance().SetGameState(playing);
}

bool VeltoHooks::IsPlaying() const {
    return VeltoBase::GetInstance().IsGamePlaying();
}

void VeltoHooks::SetReserveSaveEnable(bool enable) {
    VeltoBase::GetInstance().SetReserveSaveEnable(enable);
}

void VeltoHooks::OnSaveGameBegin() {
    VeltoBase::GetInstance().OnSaveGameBegin();
}

void VeltoHooks::OnSaveGameEnd() {
    VeltoBase::GetInstance().OnSaveGameEnd();
}

bool VeltoHooks::IsLoggedIn() const {
    return VeltoBase::GetInstance().IsLogin();
}

int VeltoHooks::GetAsyncConnectNum() const {
    return VeltoBase::GetInstance().GetAsyncConnectNum();
}

void VeltoHooks::ExecuteAsyncConnects() {
    const auto connection = VeltoBase::ReadyConnection();
    VeltoBase::ExecuteAsyncConnects();
}

void VeltoHooks::ConnectTime() {
    const auto connection = VeltoBase::ReadyConnection();
    VeltoBase::GetInstance().ConnectTime();
}

void VeltoHooks::DoNotify() {
    if (NotifyManager* notifications = NotifyManager::GetInstance()) notifications->DoNotify();
}

void VeltoHooks::DoCancel() {
    if (NotifyManager* notifications = NotifyManager::GetInstance()) notifications->DoCancel();
}

void VeltoHooks::UpdateNotifyValues() {
    if (NotifyManager* notifications = NotifyManager::GetInstance()) notifications->UpdateValues();
}

void VeltoHooks::SetupAnalytics() {
    AnalyticsTracker::Setup();
}

void VeltoHooks::DispatchPageView() {
    AnalyticsTracker::DispatchPageView();
}

void VeltoHooks::TrackPageView(const std::vector<String>& path) {
    AnalyticsTracker::TrackPageView(true, Config::endpoints.frameworkTrackingId, path);
}

void VeltoHooks::ResumeAccount() {
    if (VeltoAccount::IsOpendLoginPage) VeltoAccount::Resume();
}

Ref<AdBanner> VeltoHooks::CreateAdMobView(int size, const String& unitId, int location) {
    AdMobPlugin::Banner banner = AdMobPlugin::CreateAdMobView(static_cast<AdSize>(size), unitId, location);
    if (!banner) return nullptr;
    return MakeRef<AdMobView>(std::move(banner));
}

void VeltoHooks::DrawInterstitialLoading(Graphics& g) {
    InterstitialAd::DrawLoading(g);
}

int VeltoHooks::GetAdHeight() {
    return AdMobView::GetAdHeight();
}

std::vector<StoreListing> VeltoHooks::GetAppList() {
    std::vector<StoreListing> listings;
    for (const GameAppli& game : VeltoBase::GetInstance().GetAppList(false, false)) {
        listings.push_back({game.Language, game.AndPkg, game.IOSPkg, game.IOSId});
    }
    return listings;
}

}  // namespace brix
