// Lists of the kinds of machine: to choose one, to survey the catalogue, and to see what a guest likes.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class GameData;

// Chooses the game of a game event, or the base of a development.
class GamePickWindow final : public WindowBehaviour {
public:
    // The window's result once a game event's game has been chosen in it.
    static constexpr int kPicked = 1;

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    Vector<Ref<GameData>> games_;
};

class GameCatalogueWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    Vector<Ref<GameData>> games_;
};

// Those of `guestData_`, best liked first.
class FavouriteGamesWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    Vector<Ref<GameData>> games_;
};

}  // namespace brix::game
