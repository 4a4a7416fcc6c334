// The installed machines with their difficulty and their year's result: all of them, then each class on a page.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/table.h"
#include "framework/base/vector.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class GameMachine;

class MachineListWindow final : public WindowBehaviour {
public:
    enum Page { ALL, VIDEO, MEDAL, CRANE, PAGE_COUNT };

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

    // The machines of a page, in the order of the catalogue.
    static Vector<Ref<GameMachine>> ListMachines(int page);

private:
    Table<Vector<Ref<GameMachine>>, PAGE_COUNT> machines_;
};

}  // namespace brix::game
