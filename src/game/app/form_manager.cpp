#include "game/app/form_manager.h"

#include "framework/base/j_system.h"
#include "game/app/app_data.h"
#include "game/app/form_id.h"
#include "game/app/game_constants.h"
#include "game/app/window_kind.h"
#include "game/windows/sub_form.h"

namespace brix::game {
namespace {

constexpr int SPEAKER_CHANGE_FRAMES = 5;

}  // namespace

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
    const Ref<FormBase> top = GetTopForm();
    if (const Ref<SubForm> window = SubForm::From(top)) {
        if (window->type_ == TYPE_TALK) {
            // A talk that interrupts play must not be dismissed by a click that was meant for the floor.
            if (lastTopFormId_ == FORMID_GAME) window->touchInvalidTime_ = JSystem::CurrentTimeMillis();
            const bool followsTalk = lastTopFormId_ == FORMID_SUB && lastTopFormType_ == TYPE_TALK;
            if (followsTalk && window->humanCharaDataId_ != lastTopFormChara_) window->wait_ = SPEAKER_CHANGE_FRAMES;
        }
        lastTopFormType_ = window->type_;
        lastTopFormChara_ = window->humanCharaDataId_;
    }
    lastTopFormId_ = top->GetId();
}

// The application data exists from the first finished update on, whichever form ran it.
void FormManager::Updated() {
    AppData::GetInstance();
    FormManagerBase::Updated();
}

}  // namespace brix::game
