// The service hooks that need one of the game's own forms.
#pragma once

#include "framework/services/velto_hooks.h"
#include "game/services/sp_form.h"

namespace brix::game {

class GameHooks final : public VeltoHooks {
public:
    Ref<FormBase> CreateSupportForm() override { return MakeRef<SpForm>(); }
    // The error itself travels in the system save's log.
    Ref<FormBase> CreateErrorReportForm(const String& /*error*/, const String& prefix) override {
        return MakeRef<SpForm>(prefix);
    }
};

}  // namespace brix::game
