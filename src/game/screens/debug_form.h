// Where developers put a menu of their own: the "0" key pushes it in builds with the debug commands on.
#pragma once

#include "game/app/form_id.h"
#include "game/screens/my_form_base.h"

namespace brix::game {

class DebugForm final : public MyFormBase {
public:
    DebugForm() : MyFormBase(FORMID_DEBUG) {}

    static inline bool debugEx = false;
};

}  // namespace brix::game
