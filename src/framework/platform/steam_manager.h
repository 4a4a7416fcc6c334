// The desktop store's manager. No store client is linked, so it never comes up.
#pragma once

namespace brix {

class SteamManager {
public:
    static constexpr bool Initialized() { return false; }
};

}  // namespace brix
