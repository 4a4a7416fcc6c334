// A developers' status bar across the top of the screen, with a frame for each read-out that is switched on.
#pragma once

#include "game/screens/my_form_base.h"

namespace brix::game {

class PrintForm final : public MyFormBase {
public:
    PrintForm();

    bool Init() override { return true; }
    bool Update() override { return true; }
    void Draw(Graphics& g) override;
    bool Finish() override { return true; }
    bool CheckMainWindow() const override { return false; }
};

}  // namespace brix::game
