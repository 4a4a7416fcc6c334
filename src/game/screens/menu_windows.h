// What the surfaces need to know about the menus on the form stack.
#pragma once

#include "framework/forms/form_base.h"

namespace brix::game {

// False for null.
bool IsMenuWindow(const Ref<FormBase>& form);
// The lowest one on the stack, or null.
Ref<FormBase> FindMainMenuWindow();

}  // namespace brix::game
