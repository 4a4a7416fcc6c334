// What the title screen's developer mode says about this build.
#pragma once

namespace brix::game::BuildInfo {

inline constexpr const char* BUILD_TIMESTAMP = "2026/01/16 17:40:15";

}  // namespace brix::game::BuildInfo
