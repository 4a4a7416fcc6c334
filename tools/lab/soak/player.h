// The soak's simplest player, who does nothing but close windows. The others build on it.
#pragma once

#include <memory>
#include <vector>

#include "game/windows/sub_form.h"
#include "lab/driver.h"

namespace brix::lab {

class Player {
public:
    explicit Player(Driver& driver) : driver_(driver) {}
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    virtual ~Player() = default;

    // Runs at least one frame.
    virtual void Play();

    bool paintsWindows = false;

protected:
    // Called before each step of business on the floor.
    virtual void Manage() {}
    // The key to press, after moving the cursor if need be. `answers` counts those that this window has had.
    virtual int Answer(game::SubForm& window, int answers);

    Driver& driver_;

private:
    struct OpenForm {
        WeakRef<FormBase> form;
        int answers = 0;
    };

    int& AnswersTo(const Ref<FormBase>& form);
    void PaintAndLook();

    std::vector<OpenForm> open_;
    WeakRef<FormBase> top_;
    int framesOnTop_ = 0;
    int paints_ = 0;
};

std::unique_ptr<Player> MakeSteadyPlayer(Driver& driver);
std::unique_ptr<Player> MakeMonkey(Driver& driver, std::int64_t seed);

}  // namespace brix::lab
