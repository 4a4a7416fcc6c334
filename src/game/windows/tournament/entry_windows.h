// The way into a tournament: the host's invitation, the news of its training, and the choice of fighters.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class ActCharaData;

// Shows `rivalData_` and its tournament `tmData_`, and asks whether to enter.
class RivalEntryWindow final : public WindowBehaviour {
public:
    enum Choice { ENTER, RECONSIDER };

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
};

// Tells that `rivalData_` has trained for a rematch in `tmData_`.
class RivalReportWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
};

// Chooses the two fighters for `tmData_`, which is entered by the EntryRoute in `value1_`.
class FighterChoiceWindow final : public WindowBehaviour {
public:
    // `select_` is a slot, or this.
    static constexpr int DECIDE = 99;

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    void Proc_updateSelectList(int slot);
    void TurnFighter(int slot) const;

    // What the slot being edited may hold.
    Vector<int> candidates_;
    int oldSelect_ = 0;
};

// A choice of entrants that lists nobody, since the hero always plays: it draws nothing and can only be left. Nothing
// in the game opens it.
class EntrantChoiceWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
};

// Appends the two chosen fighters, then all the others.
void Init_clubBattlePlayerList(Vector<Ref<ActCharaData>>& list);
// A tiled panel in a double frame.
void Draw_rivalMenuBack(Graphics& g, int ox, int oy, int w, int h);

}  // namespace brix::game
