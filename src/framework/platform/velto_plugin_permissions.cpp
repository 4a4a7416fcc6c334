/*
 * Asks for permissions and reports their state, with an optional workflow that takes over requests
 * and hears the answers.
 */
#include <atomic>

#include "framework/platform/plugin_call.h"
#include "framework/platform/velto_plugin.h"

namespace brix::VeltoPlugin {
namespace {

// Not owned: whoever sets it must keep it alive until it is replaced and no call is using it.
constinit std::atomic<PermissionWorkflow*> workflow_ = nullptr;

}  // namespace

void SetPermissionWorkflow(PermissionWorkflow* workflow) {
    workflow_ = workflow;
}

void RequestPermission(const String& permissionName, bool changeReboot) {
    // Read once into a local, so the test and the call use the same pointer even if another is set
    // meanwhile.
    if (PermissionWorkflow* workflow = workflow_) {
        workflow->RequestPermission(permissionName, changeReboot);
    } else {
        RequestPermission2(permissionName);
    }
}

void RequestPermission2(const String& permissionName) {
    if (permissionName.IsNullOrEmpty()) return;
    // The name is copied because the answer may come after this function returns. The workflow is
    // looked up only then, so the one set at that moment is told.
    const auto answer = [permissionName](bool granted) {
        PermissionWorkflow* workflow = workflow_;
        if (workflow) granted ? workflow->OnPermit(permissionName) : workflow->OnNotPermit(permissionName);
    };
    Tell([&](Plugin& plugin) { plugin.RequestPermission(permissionName.ToUtf8(), answer); });
}

bool HasPermission(const String& permissionName) {
    // An empty name counts as granted, and so does an unanswered question.
    return permissionName.IsNullOrEmpty() ||
           Ask([&](Plugin& plugin) { return plugin.HasPermission(permissionName.ToUtf8()); }, true);
}

bool CheckPermissionConfirmAfter(const String& permissionName) {
    return !permissionName.IsNullOrEmpty() &&
           Ask([&](Plugin& plugin) { return plugin.CheckPermissionConfirmAfter(permissionName.ToUtf8()); }, false);
}

void LaunchSetting() {
    Tell(&Plugin::LaunchSetting);
}

void ShowDetailsSettings() {
    Tell(&Plugin::ShowDetailsSettings);
}

}  // namespace brix::VeltoPlugin
