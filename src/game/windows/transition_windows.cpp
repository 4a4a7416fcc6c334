#include "game/windows/transition_windows.h"

#include "game/app/form_manager.h"
#include "game/screens/game_form.h"
#include "game/windows/sub_form.h"

namespace brix::game {

Ref<SubForm> SubForm::MakeWait(int wait) {
    auto window = MakeRef<SubForm>(TYPE_WAIT);
    window->wait_ = wait;
    return window;
}

bool WaitWindow::Update(SubForm& window) {
    if (--window.value1_ <= 0) window.Pop();
    return true;
}

bool ReturnToGameWindow::Update(SubForm& /*window*/) {
    ReturnToGameScreen();
    return true;
}

bool ReturnToWorldMapWindow::Update(SubForm& /*window*/) {
    FormManager& forms = FormManager::GetInstance();
    for (int i = forms.GetFormsNum() - 1; i >= 0; --i) {
        const Ref<SubForm> other = SubForm::From(forms.GetForm(i));
        if (other && other->type_ != TYPE_WORLDMAP_NEWVER) other->Pop();
    }
    return true;
}

void ReturnToGameScreen() {
    FormManager::GetInstance().ChangeCurrentForm(RefOf(&GameForm::GetInstance()));
}

}  // namespace brix::game
