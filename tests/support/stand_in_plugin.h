// A test's own native plug-in, put in the engine's place: the desktop plug-in on the test's data folder, with what the
// test overrides.
#pragma once

#include <memory>

#include "engine/desktop_plugin.h"
#include "engine/system_info.h"

namespace brix::test {

template <typename Plugin>
struct StandInPlugin : engine::DesktopPlugin {
    StandInPlugin() : DesktopPlugin(engine::DataFolder()) {}

    // Answers the plug-in now installed.
    static Plugin& Install() {
        engine::NativePlugin::Install(std::make_unique<Plugin>());
        return static_cast<Plugin&>(engine::NativePlugin::Get());
    }
};

}  // namespace brix::test
