/*
 * Finds windows on the form stack by casting each form to SubForm and skipping those where the
 * cast gives null.
 */
#include "game/screens/menu_windows.h"

#include "framework/forms/form_manager_base.h"
#include "game/app/window_kind.h"
#include "game/windows/sub_form.h"

namespace brix::game {

bool IsMenuWindow(const Ref<FormBase>& form) {
    const Ref<SubForm> window = form.As<SubForm>();
    return window && window->IsMenu();
}

Ref<FormBase> FindMainMenuWindow() {
    return FindWindow(TYPE_MAIN_MENU);
}

Ref<FormBase> FindWindow(int type) {
    const FormManagerBase& forms = *FormManagerBase::GetInstance();
    // Runs upward from index 0, so the first match is the lowest window of that type.
    for (int i = 0; i < forms.GetFormsNum(); ++i) {
        const Ref<SubForm> window = forms.GetForm(i).As<SubForm>();
        if (window && window->type_ == type) return window;
    }
    return nullptr;
}

}  // namespace brix::game
