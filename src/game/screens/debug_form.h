// Where developers put a menu of their own: the "0" key pushes it in builds with the debug commands on.
#pragma once

#include "game/app/form_id.h"
#include "game/screens/my_form_base.h"

namespace brix::game {

class DebugForm final : public MyFormBase {
public:
    DebugForm() : MyFormBase(FORMID_DEBUG) {}

    static inline bool debugEx = false;

    // A development menu of the form's own would set these; nothing reads them in this build.
    bool ch_ex = false;
    bool debugLoca = false;  // with debugLocaC, a location test's score to force
    int debugLocaC = 0;
};

}  // namespace brix::game
