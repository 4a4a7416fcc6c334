/*
 * Asks the plug-in for the launch arguments, the starting request and the advertising id, each
 * with a fallback for when no answer comes.
 */
#include "engine/system_info.h"
#include "framework/app/bundle.h"
#include "framework/platform/plugin_call.h"
#include "framework/platform/velto_plugin.h"

namespace brix::VeltoPlugin {

String GetLaunchArguments() {
    return Ask(&Plugin::GetLaunchArguments, String::Empty());
}

bool HasIntent() {
    return Ask(&Plugin::HasIntent, false);
}

Ref<Bundle> GetIntentExtras() {
    // No request gives null, while a request without extras gives a Bundle made from whatever text
    // the plug-in returns.
    if (!HasIntent()) return nullptr;
    return MakeRef<Bundle>(Ask(&Plugin::GetIntentExtras, String::Empty()));
}

void StartAdvertisingId() {
    Tell(&Plugin::StartAdvertisingId);
}

int CheckAdvertisingId() {
    return Ask(&Plugin::CheckAdvertisingId, 0);
}

// The editor tells its machines apart by name.
String GetAdvertisingId() {
    if (Config::ENGINE_EDITOR) return String(engine::MachineName());
    return Ask(&Plugin::GetAdvertisingId, String::Empty());
}

}  // namespace brix::VeltoPlugin
