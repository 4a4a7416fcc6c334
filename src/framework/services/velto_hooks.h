// Connects the framework's service hooks to the service layer.
#pragma once

#include "framework/services/service_hooks.h"

namespace brix {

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
    void DispatchPageView() override;

    int GetAdHeight() override;
    std::vector<StoreListing> GetAppList() override;
};

}  // namespace brix
