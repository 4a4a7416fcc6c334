#include "game/app/form_manager.h"

#include "game/app/app_data.h"
#include "game/app/game_constants.h"
#include "game/app/window_request.h"

namespace brix::game {

FormManager& FormManager::GetInstance() {
    // Never released, like the application data whose forms it holds.
    static FormManager* const manager = new FormManager;
    return *manager;
}

FormManager::FormManager() {
    SetTargetFps(BASE_FRAMERATE);
}

void FormManager::PreUpdate() {
    FormManagerBase::PreUpdate();
    PaceTopWindow(GetTopForm(), lastTop_);
}

// The application data exists from the first finished update on, whichever form ran it.
void FormManager::Updated() {
    AppData::GetInstance();
    FormManagerBase::Updated();
}

}  // namespace brix::game
