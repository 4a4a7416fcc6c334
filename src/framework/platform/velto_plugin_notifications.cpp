/*
 * Schedules and cancels notifications and hands over their data, registration id and settings, all
 * through the plug-in.
 */
#include "framework/base/j_system.h"
#include "framework/platform/plugin_call.h"
#include "framework/platform/velto_plugin.h"

namespace brix::VeltoPlugin {
namespace {

// Keeps "no data" as null, apart from a list that is empty.
Array<String> ReadNotificationData(Plugin& plugin) {
    const auto texts = plugin.GetNotificationData();
    return texts ? Array<String>::From(*texts) : nullptr;
}

}  // namespace

void SendNotification(std::int64_t delay, const String& text, const String& option) {
    Tell([&](Plugin& plugin) {
        // The plug-in takes a point in time, not a delay: 5000 milliseconds asked for at 1000000
        // gives 1005000.
        plugin.SendNotification(JSystem::CurrentTimeMillis() + delay, text.ToUtf8(), option.ToUtf8());
    });
}

void CancelNotifications(bool notify, bool alarm) {
    // With both flags off there is nothing to cancel, and the plug-in is not called.
    if (notify || alarm) Tell([=](Plugin& plugin) { plugin.CancelNotifications(notify, alarm); });
}

String GetGCMRegistrationId() {
    return Ask([](Plugin& plugin) { return ToString(plugin.GetGCMRegistrationId()); }, String());
}

void SetGCMRegistrationId(const String& regId) {
    Tell([&](Plugin& plugin) { plugin.SetGCMRegistrationId(regId.ToUtf8()); });
}

bool CheckPlayServices() {
    return Ask(&Plugin::CheckPlayServices, false);
}

Array<String> GetNotificationData() {
    // Differs from GetNotificationDataDirect only in the fallback: null here, an array of length
    // zero there. When the plug-in answers, both can return null.
    return Ask(ReadNotificationData, Array<String>());
}

Array<String> GetNotificationDataDirect() {
    return Ask(ReadNotificationData, Array<String>(0));
}

void RemoveNotificationData() {
    Tell(&Plugin::RemoveNotificationData);
}

void SetNotificationFilter(int filterLevel) {
    Tell([=](Plugin& plugin) { plugin.SetNotificationFilter(filterLevel); });
}

int GetNotificationFilter() {
    return Ask(&Plugin::GetNotificationFilter, 0);
}

void SetNotificationBackground(bool enable) {
    Tell([=](Plugin& plugin) { plugin.SetNotificationBackground(enable); });
}

void StartNotificationEnableDialog() {
    MainThread::RunOnUiThread([] {});
}

}  // namespace brix::VeltoPlugin
