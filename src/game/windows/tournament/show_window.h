// Runs the tournament's show, and books the tournament when it is over.
#pragma once

#include "game/windows/window_behaviour.h"

namespace brix::game {

class ShowWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
    void DrawBehind(SubForm& window, SubForm& upper, Graphics& g) override;
    int* FindTouchValue(int type) override;
};

}  // namespace brix::game
