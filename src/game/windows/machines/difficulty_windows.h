// The three ways to change how hard machines are: down a list, all at once, and from one machine's own window.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class GameMachine;

// A change applies at once.
class DifficultyListWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    Vector<Ref<GameMachine>> machines_;
};

// A plate between two arrow buttons above a decide button. The window's `select_` says which of them has the focus.
class SettingDial {
public:
    // Answers whether the setting has changed.
    bool Update(SubForm& window, int& setting) const;
    static bool IsDecided(const SubForm& window);
    void Draw(const SubForm& window, Graphics& g, int y);

private:
    // On the screen, for the flash of a pressed arrow.
    int arrowY_ = 0;
};

// Nothing changes until the player decides.
class DifficultyForAllWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    void Apply() const;

    SettingDial dial_;
    int setting_ = 0;
};

// A change applies at once; deciding only announces it.
class MachineSettingWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    SettingDial dial_;
};

}  // namespace brix::game
