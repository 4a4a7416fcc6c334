// The player's best results: the most play points and the most funds, each with the store that reached it.
#pragma once

#include "game/screens/my_form_base.h"

namespace brix::game {

class RankForm final : public MyFormBase {
public:
    RankForm();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool CheckMainWindow() const override { return false; }
    bool OnTouchEvent(const TouchEvent& e) override;
    int GetTouchValue(int /*type*/, int /*index*/) override { return 0; }
    void SetTouchValue(int /*type*/, int /*value*/) override {}
    String ToString() const override { return "RankForm:0"; }

private:
    bool showsFunds_ = false;
};

}  // namespace brix::game
