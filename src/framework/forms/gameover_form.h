// Asks the player to restart the game, on the platforms where a game may not end itself. It has no way out.
#pragma once

#include "framework/forms/library_form_base.h"

namespace brix {

class GameoverForm final : public LibraryFormBase {
public:
    GameoverForm() : LibraryFormBase(FORMID_GAMEOVER) {}

    bool Init() override;
    void Draw(Graphics& g) override;
};

}  // namespace brix
