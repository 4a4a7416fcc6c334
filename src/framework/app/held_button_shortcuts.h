// What holding a controller's shoulder button does: on the title screen it opens the support form, and in a debug
// build it opens the debug menu or skips ahead.
#pragma once

#include <cstdint>
#include <optional>

namespace brix {

class HeldButtonShortcuts {
public:
    // Call once a frame; true when it has opened the support form.
    bool Update();

private:
    bool HeldLongerThan(std::int64_t ms);
    bool UpdateDebugButtons(bool inGame);

    std::optional<std::int64_t> beginJoystickTime_;
};

}  // namespace brix
