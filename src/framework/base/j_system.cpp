/*
 * Answers clock, exit, memory and device-name requests by passing them to the engine clock,
 * JavaPlugin and BaseHooks; the free Exit and Gc go through the single JRuntime.
 */
#include "framework/base/j_system.h"

#include <cstdio>
#include <cstdlib>

#include "engine/clock.h"
#include "framework/base/base_hooks.h"
#include "framework/base/java_plugin.h"

namespace brix {

JRuntime& JRuntime::GetRuntime() {
    static JRuntime instance;
    return instance;
}

void JRuntime::Exit(int status) {
    // Workers may still be running, so the statics that they use are not destroyed.
    std::fflush(nullptr);
    std::_Exit(status);
}

std::int64_t JRuntime::FreeMemory() const {
    return JavaPlugin::FreeMemory();
}

std::int64_t JRuntime::TotalMemory() const {
    return JavaPlugin::TotalMemory();
}

namespace JSystem {

std::int64_t CurrentTimeMillis() {
    return engine::Clock::UtcMillis();
}

std::int64_t MillisSince(std::int64_t& at) {
    const std::int64_t now = CurrentTimeMillis();
    // With at 5000 and now 3000, at becomes 3000 and the result is 0; a second later it is 1000.
    if (now < at) at = now;
    return now - at;
}

void Exit(int status) {
    JRuntime::GetRuntime().Exit(status);
}

void Gc() {
    JRuntime::GetRuntime().Gc();
}

String GetProperty(const String& key) {
    return key == "microedition.platform" || key == "Platform" ? BaseHooks::deviceName() : nullptr;
}

}  // namespace JSystem
}  // namespace brix
