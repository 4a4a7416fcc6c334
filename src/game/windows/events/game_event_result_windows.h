// The last two windows of a game event: the scores that count for a contest, and the farewell.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class GameData;
class GuestData;

class GameEventScoresWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    // The first of those with the highest score; null without guests.
    Ref<GuestData> FindBest() const;
    void DrawTotal(Graphics& g, const GameData& game) const;

    Vector<Ref<GuestData>> guests_;
};

// Offers to plan the next event.
class GameEventFarewellWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    // Null when no clerk took part.
    Ref<GuestData> speaker_;
    Vector<Ref<GuestData>> crowd_;
};

}  // namespace brix::game
