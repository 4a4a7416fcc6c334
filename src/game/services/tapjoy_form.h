// Stands on the form stack for the offer wall, or for the hand-out of what was earned there. Neither has anything to
// show on this platform, so the form closes at its first update and the balance stays.
#pragma once

#include "game/screens/my_form_base.h"

namespace brix {
class ResourceManager;
}

namespace brix::game {

class TapjoyForm final : public MyFormBase {
public:
    enum Type { TYPE_GET_TAP_JOY, TYPE_OFFERWALL };
    // The animations of the hand-out scene's package, and the frames at which its two stages end.
    enum BillingAnimation {
        RESBILLING_OWNER_L,
        RESBILLING_OWNER_R,
        RESBILLING_TICKET,
        RESBILLING_TALK_ASSIST00R,
        RESBILLING_TALK_ASSIST01R,
        RESBILLING_FOUNDATION,
        RESBILLING_JUMP_ASSIST00,
        RESBILLING_JUMP_ASSIST01,
        RESBILLING_GET,
        RESBILLING_EFFECT00
    };
    static constexpr int MAKET_ITEM_GET_END_FRAME = 25;
    static constexpr int MAKET_ITEM_GET_END_FRAME2 = 50;

    static void ShowOfferwall();
    // False when there is nothing to hand out, or the form is open already.
    static bool AcquireBalance();

    explicit TapjoyForm(Type type);

    bool Init() override;
    bool Update() override;
    bool Finish() override;
    bool CheckMainWindow() const override { return false; }
    String ToString() const override { return "TapjoyForm"; }

private:
    static bool PushOnce(Type type);

    Type type_;
    // What there was to hand out when the form opened.
    int balance_ = 0;
    Ref<ResourceManager> resBilling_;
};

}  // namespace brix::game
