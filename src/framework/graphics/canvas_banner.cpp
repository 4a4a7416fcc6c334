// Keeping the advert banner in step with the settings and the screen.

#include "engine/screen.h"
#include "framework/app/ad_unit_id.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/j_integer.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/canvas.h"
#include "framework/platform/engine_util.h"
#include "framework/platform/velto_plugin.h"
#include "framework/services/service_hooks.h"

namespace brix {

// Keeps one banner object matched to the settings by queuing a creation or a removal for the UI
// thread. The flag updateAdMobViewRun_ is raised when a change is queued and lowered when it ends,
// and until then further updates are turned away.
bool Canvas::UpdateAdMobView() {
    if (updateAdMobViewRun_ || !IApplication::GetReadyAd() || Config::ENGINE_EDITOR) return false;
    // Queued with wait set, so that the comparison below finds no banner and asks for a new one in
    // the same call.
    if (HasAdMobViewStaleLayout()) QueueAdMobChange(&Canvas::RemoveAdMobView, true);
    if (Config::ADMOB_ENABLE == static_cast<bool>(admobView_)) return false;
    QueueAdMobChange(Config::ADMOB_ENABLE ? &Canvas::CreateAdMobView : &Canvas::RemoveAdMobView, false);
    return true;
}

bool Canvas::HasAdMobViewStaleLayout() const {
    if (!Config::ADMOB_ENABLE || !admobView_ || Config::APPLI_TYPE != Config::APPLITYPE_ANDROID ||
        !EngineUtil::CheckEngineVersion("2018.1.0")) {
        return false;
    }
    const String height = VeltoPlugin::GetParam("ADMOB_SCREEN_HEIGHT");
    // An empty parameter gives nothing to compare, so the layout counts as current.
    return !height.IsNullOrEmpty() && JInteger::ParseInt(height) != engine::screen::Height();
}

void Canvas::QueueAdMobChange(void (Canvas::*change)(), bool wait) {
    updateAdMobViewRun_ = true;
    MainThread::RunOnUiThread(
        [this, change] {
            // Lowers the flag however the change ends; left raised, it would block later updates.
            const ScopeExit done([this] { updateAdMobViewRun_ = false; });
            (this->*change)();
        },
        wait);
}

void Canvas::CreateAdMobView() {
    admobView_ = ServiceHooks::GetInstance().CreateAdMobView(Config::AD_SIZE, PickAdUnitId(Config::AD_UNIT_ID),
                                                             Config::AD_LOCATION);
}

void Canvas::RemoveAdMobView() {
    // The member is emptied before Dispose runs, so a second removal finds null and does nothing.
    if (const Ref<AdBanner> banner = std::exchange(admobView_, nullptr)) banner->Dispose();
}

}  // namespace brix
