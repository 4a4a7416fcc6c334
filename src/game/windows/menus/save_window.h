// Writes the running game to its slot, and tells the player whether that worked.
#pragma once

#include "game/windows/narration/dialog_window.h"

namespace brix::game {

class SaveWindow final : public DialogWindow {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;

private:
    // Saving waits for one frame, in which its message is shown.
    enum class State { Opened, Saving, Done };

    bool ShowsButtons() const override { return saveState_ == State::Done; }
    void Save();

    State saveState_ = State::Opened;
};

}  // namespace brix::game
