/*
 * The AddCommand methods queue commands at the end of script_, and Script() takes them off the
 * front, so they run in the order they were added.
 */
#include "game/screens/game_form.h"
#include "game/screens/game_form_support.h"
#include "game/windows/sub_form.h"

namespace brix::game {

void GameForm::AddCommandWait(int wait) {
    script_.Add({Command::SCR_WAIT, {wait}});
}

void GameForm::AddCommandEvent(int evtId) {
    script_.Add({Command::SCR_EVENT, {evtId}});
}

void GameForm::AddCommandScene(int on) {
    script_.Add({Command::SCR_SCENE, {on}});
}

// A null array is queued as an empty one and any other as a clone, so the caller may reuse its
// array afterwards.
void GameForm::AddCommandSpecial(const Array<int>& arg) {
    script_.Add({Command::SCR_SPECIAL, arg ? arg.Clone() : Array<int>(0)});
}

void GameForm::AddCommandSubForm(int type) {
    script_.Add({Command::SCR_SUBFORM, {type}});
}

std::optional<GameForm::Command> GameForm::GetFirstScript() const {
    if (script_.IsEmpty()) return std::nullopt;
    return script_[0];
}

// Runs any number of windows and scenes, up to and including one command of another kind.
void GameForm::Script() {
    while (const std::optional<Command> command = GetFirstScript()) {
        // The command is a copy, so it outlives its entry, which goes first so that nothing it
        // starts can meet it again.
        script_.RemoveElementAt(0);
        switch (command->kind) {
            case Command::SCR_EVENT: screen::App().ExecEvent(command->args[0], screen::App().GetStoreName()); return;
            case Command::SCR_WAIT: Push(SubForm::MakeWait(command->args[0])); return;
            case Command::SCR_SPECIAL: return;
            // With SUBFORM, WAIT, EVENT queued, one call pushes both windows and leaves EVENT for
            // the next.
            case Command::SCR_SUBFORM: Push(MakeRef<SubForm>(command->args[0])); break;
            case Command::SCR_SCENE: break;
        }
    }
}

}  // namespace brix::game
