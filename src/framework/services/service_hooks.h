// The framework's only way into the service layer. Every hook does nothing by default, which is
// how an application behaves until it installs a service of its own.
#pragma once

#include <vector>

#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {

class FormBase;
class Graphics;

// An advert on the screen; it stays there until it is disposed.
class AdBanner {
public:
    virtual ~AdBanner() = default;
    virtual void Dispose() = 0;

    virtual void Start() {}
    virtual bool IsStart() const { return false; }
    // Whether it has an advert to show.
    virtual bool IsLoad() const { return false; }
};

// Where one of the maker's games is sold.
struct StoreListing {
    String language;
    String androidPackage;
    String secondPackage;
    String appStoreId;
};

class ServiceHooks {
public:
    virtual ~ServiceHooks() = default;

    static ServiceHooks& GetInstance();
    // The hooks must outlive their use; null brings back the ones that do nothing.
    static void Install(ServiceHooks* hooks);

    // Life of the service.
    virtual void Update() {}
    virtual void Save() {}
    virtual void Finish() {}
    virtual void SetGameState(bool /*playing*/) {}
    virtual bool IsPlaying() const { return false; }
    virtual void SetReserveSaveEnable(bool /*enable*/) {}
    virtual void OnSaveGameBegin() {}
    virtual void OnSaveGameEnd() {}

    // Requests that were put off until they can run in the background.
    virtual bool IsLoggedIn() const { return false; }
    virtual int GetAsyncConnectNum() const { return 0; }
    // Runs on a worker thread, and opens and closes that thread's connection scope itself.
    virtual void ExecuteAsyncConnects() {}

    // Asks the server for the time and sets the trusted clock. Runs on a worker, in a connection scope of its own.
    virtual void ConnectTime() {}

    // Notifications.
    virtual void DoNotify() {}
    virtual void DoCancel() {}
    virtual void UpdateNotifyValues() {}

    // Analytics.
    virtual void SetupAnalytics() {}
    virtual void TrackPageView(const std::vector<String>& /*path*/) {}
    virtual void DispatchPageView() {}

    // Refreshes the maker account if the player was away on its login page.
    virtual void ResumeAccount() {}
    virtual Ref<FormBase> CreateSupportForm() { return nullptr; }
    // The same form, to send the report of an error under a name that begins with `prefix`.
    virtual Ref<FormBase> CreateErrorReportForm(const String& /*error*/, const String& /*prefix*/) { return nullptr; }

    // Adverts and the maker's other games.
    virtual Ref<AdBanner> CreateAdMobView(int /*size*/, const String& /*unitId*/, int /*location*/) { return nullptr; }
    virtual void InitAdPlugin() {}
    virtual int GetAdHeight() { return 0; }
    virtual void DrawInterstitialLoading(Graphics& /*g*/) {}
    virtual std::vector<StoreListing> GetAppList() { return {}; }
};

}  // namespace brix
