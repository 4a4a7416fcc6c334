// The game's form stack. It makes a talk window pause briefly when the speaker changes.
#pragma once

#include "framework/forms/form_manager_base.h"
#include "game/app/window_request.h"

namespace brix::game {

class FormManager final : public FormManagerBase {
public:
    static FormManager& GetInstance();

    // Forgets the form last seen on top and the presses seen with it, for a run that follows another in the same
    // process.
    void ForgetLastTop() { lastTop_ = {}; }

private:
    FormManager();

    void PreUpdate() override;
    void Updated() override;

    TopFormSeen lastTop_;
};

}  // namespace brix::game
