// The game's form stack. It makes a talk window pause briefly when the speaker changes.
#pragma once

#include "framework/forms/form_manager_base.h"

namespace brix::game {

class FormManager final : public FormManagerBase {
public:
    static FormManager& GetInstance();

private:
    FormManager();

    void PreUpdate() override;
    void Updated() override;

    int lastTopFormId_ = -1;
    // Of the last window that was on top.
    int lastTopFormType_ = -1;
    int lastTopFormChara_ = 0;
};

}  // namespace brix::game
