// Announces what the store receives, and hands it over when the player closes the window. The window's kind says who
// gives; `getObjType_`, `getObjValue_` and, for a count, `getObjValue2_` say what.
#pragma once

#include "game/data/icon_ref.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

inline constexpr IconRef kTicketIcon = {ICON_RESEARCH, 2};

class RewardWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

    // Whether the reward is an item with a count.
    static bool IsSeveralItems(const SubForm& window);

private:
    static void DrawMessage(const SubForm& window, Graphics& g);
};

// Grants money, a machine, an item or popularity without a word.
class SilentRewardWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
};

}  // namespace brix::game
