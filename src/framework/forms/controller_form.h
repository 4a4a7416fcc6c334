// Explains the controller's cursor mode, once in a run.
#pragma once

#include "framework/forms/library_form_base.h"

namespace brix {

class ControllerForm final : public LibraryFormBase {
public:
    ControllerForm() : LibraryFormBase(FORMID_CONTROLLER) {}

    static void Start();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;

private:
    static constexpr int FRAME_MAX = 24;
    static inline bool disp = false;

    int frame_ = 0;
};

}  // namespace brix
