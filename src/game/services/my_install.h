// The game's install bonus.
#pragma once

#include "game/services/install_manager.h"

namespace brix::game {

class MyInstall final : public InstallManager {
public:
    static MyInstall& GetInstance() {
        static MyInstall bonus;
        return bonus;
    }

private:
    MyInstall() = default;
};

}  // namespace brix::game
