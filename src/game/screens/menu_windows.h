// What the surfaces need to know about the menus on the form stack.
#pragma once

#include "framework/forms/form_base.h"

namespace brix::game {

// False for null.
bool IsMenuWindow(const Ref<FormBase>& form);
// The lowest one on the stack, or null.
Ref<FormBase> FindMainMenuWindow();
// The lowest window of that kind on the stack, or null.
Ref<FormBase> FindWindow(int type);

}  // namespace brix::game
