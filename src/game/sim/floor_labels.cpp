#include "game/sim/floor_labels.h"

#include <algorithm>

#include "game/data/store.h"
#include "game/sim/game_machine.h"

namespace brix::game {

// A label is raised over the marks that it meets where it stands, not over those that it meets once raised: on a
// floor full of marks it would climb from one to the next, far from the person it belongs to or above the view.
int GetLiftOverMarks(const Rect& label) {
    const int bottom = label.Y + label.Height;
    int lift = 0;
    for (const Ref<GameMachine>& machine : store::GameMachineList()) {
        for (const Rect& mark : machine->GetStandingMarkRects()) {
            const bool meets = mark.X < label.X + label.Width && label.X < mark.X + mark.Width && mark.Y < bottom &&
                               label.Y < mark.Y + mark.Height;
            if (meets) lift = std::max(lift, bottom - mark.Y);
        }
    }
    return lift;
}

}  // namespace brix::game
