// The game's form stack. It makes a talk window pause briefly when the speaker changes.
#pragma once

#include "framework/forms/form_manager_base.h"
#include "game/app/window_request.h"

namespace brix::game {

class FormManager final : public FormManagerBase {
public:
    static FormManager& GetInstance();

private:
    FormManager();

    void PreUpdate() override;
    void Updated() override;

    TopFormSeen lastTop_;
};

}  // namespace brix::game
