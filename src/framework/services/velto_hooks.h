// Connects the framework's service hooks to the service layer.
#pragma once

#include "framework/services/service_hooks.h"

namespace brix {

// Gives the framework's ServiceHooks interface an implementation backed by the service layer. The
// class declares no state of its own, and its methods replace virtual ones, so callers that know
// just the base type still reach them. Every method is marked override, so a signature changed in
// the base alone stops the build rather than quietly leaving a hook unconnected.
class VeltoHooks : public ServiceHooks {
public:
    void Update() override;
    void Save() override;
    void Finish() override;
    void SetGameState(bool playing) override;
    bool IsPlaying() const override;
    void SetReserveSaveEnable(bool enable) override;
    void OnSaveGameBegin() override;
    void OnSaveGameEnd() override;

    bool IsLoggedIn() const override;
    int GetAsyncConnectNum() const override;
    void ExecuteAsyncConnects() override;
    void ConnectTime() override;

    void DoNotify() override;
    void DoCancel() override;
    void UpdateNotifyValues() override;

    void SetupAnalytics() override;
    void TrackPageView(const std::vector<String>& path) override;
    void DispatchPageView() override;

    void ResumeAccount() override;

    Ref<AdBanner> CreateAdMobView(int size, const String& unitId, int location) override;
    void DrawInterstitialLoading(Graphics& g) override;
    int GetAdHeight() override;
    std::vector<StoreListing> GetAppList() override;
};

}  // namespace brix
