// What the player chooses on the title screen for the game that starts next. The title screen holds the choices, and
// the store reads them as the new game begins.
#pragma once

#include "framework/base/string.h"

namespace brix::game {

struct NewGameChoices {
    String newGameName_ = "ひだまり店";
    int newGame_uniform_ = 0;
    // The game carries over what a finished one left.
    bool isContinueData_ = false;
};

// The title screen's.
NewGameChoices& GetNewGameChoices();

}  // namespace brix::game
