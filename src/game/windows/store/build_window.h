// Where the player picks a machine, a facility, a floor or a tool to take onto the store's floor. The window's `page_`
// is the tab and `select_` the cell.
#pragma once

#include "framework/base/ref.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class GameData;

// Puts the game screen into its build state with this row in hand, and closes all windows.
void Proc_changeBuildState(const Ref<GameData>& gameData, int gameDataId);

class BuildWindow final : public WindowBehaviour {
public:
    // The lowest row of the window's frame, below the middle of the view.
    static constexpr int FRAME_BOTTOM = 87;

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
    bool OnTouchEvent(SubForm& window, const TouchEvent& e) override;

private:
    // The entry of `buildList_` under the cursor.
    static int GetChosenEntry(const SubForm& window);
};

}  // namespace brix::game
