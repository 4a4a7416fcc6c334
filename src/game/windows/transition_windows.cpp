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

// The wait itself is `wait_`, which the window's own update counts down before it comes here, keeping the forms below
// drawn; `value1_` is 0 for a window from `MakeWait`, so it closes in the update that ends its wait.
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

// A talk or an event's window that comes up by itself stands over the floor, under the menu when the player opened
// the menu over it before it could be seen, and waits there to be read. The menu's way back to the floor, into
// placement or after a machine, closes the menu and what it opened and leaves those windows to come up next: closed
// with the rest, the talk would be lost for good, and a game event's show with its rewards along with it.
void ReturnToGameScreen() {
    FormManager& forms = FormManager::GetInstance();
    const Ref<FormBase> floor = RefOf(&GameForm::GetInstance());
    const int floorAt = forms.GetFormIndex(floor);
    int menuAt = -1;
    for (int i = floorAt + 1; floorAt >= 0 && i < forms.GetFormsNum(); ++i) {
        const Ref<SubForm> window = SubForm::From(forms.GetForm(i));
        if (window && window->type_ == TYPE_MAIN_MENU) {
            menuAt = i;
            break;
        }
    }
    if (menuAt > floorAt + 1) {
        for (int i = forms.GetFormsNum() - 1; i >= menuAt; --i) forms.Pop(forms.GetForm(i));
        return;
    }
    forms.ChangeCurrentForm(floor);
}

}  // namespace brix::game
