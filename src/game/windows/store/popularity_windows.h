// The milestones of the store's popularity.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class GuestData;

// The generation `value1_` has passed its threshold number `value2_`, and carries more money from now on.
class GenerationBonusWindow final : public WindowBehaviour {
public:
    enum Page { MILESTONE, BONUS };

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    Vector<Ref<GuestData>> guests_;
};

// The popularity by generation and by gender.
class StorePopularityWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
};

// These two show nothing. They are windows so that they wait their turn among a script's talks.
class UnlockGaugeWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
};

class StartBoomWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
};

}  // namespace brix::game
