// The moves that every driven run of the game makes. Those that lead somewhere throw when it does not get there.
#pragma once

#include <string>

#include "framework/base/ref.h"
#include "lab/driver.h"

namespace brix::game {
class SubForm;
}

namespace brix::lab {

// Starts the application and runs it to the title screen. What it ignores from its start on is named in the fault log.
void BootToTitle(Driver& driver);
// From the title, in the first slot and without the setup window. The opening talk is still to come.
void BeginNewGame(Driver& driver);

// Runs frames without painting them, which leaves nothing to click.
void Skim(Driver& driver, int frames = 1);
// Pops every form above the title or the game screen, unanswered.
void DiscardWindows(Driver& driver);

// Whether a form of that FORMID_ is on top and has been updated.
bool IsOnTop(int formId);
// Null while the top form is no window.
Ref<game::SubForm> TopWindow();

// Throws, naming the goal and the open forms.
[[noreturn]] void GiveUp(const std::string& goal);

}  // namespace brix::lab
