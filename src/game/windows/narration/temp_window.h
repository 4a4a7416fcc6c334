// The least that a scene window needs, to start a new kind from: a frame, a picture, a box and a way out.
#pragma once

#include "game/windows/window_behaviour.h"

namespace brix::game {

class TempWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
};

}  // namespace brix::game
