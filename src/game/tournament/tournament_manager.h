// The fight scene of a tournament.
#pragma once

#include "framework/base/table.h"

namespace brix::game {

class TournamentManager {
public:
    // Whether a touch rests on the attack, special and guard buttons; the game view keeps these.
    static inline Table<bool, 3> isOnButton_{};
};

}  // namespace brix::game
