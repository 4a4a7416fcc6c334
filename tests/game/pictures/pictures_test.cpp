/*
 * Queues an effect of each id and several popup messages, then steps and draws them until both
 * lists are empty, expecting no error to be counted on the way.
 */
#include "game/app/app_data.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/popup_ids.h"
#include "game/data/game_data.h"
#include "game/pictures/help_bars.h"
#include "game/pictures/screen_effects_drawing.h"
#include "support/easel_test.h"

namespace brix::game {
namespace {

using Pictures = test::EaselTest;

TEST_F(Pictures, EveryEffectAndSpecialBarDrawsToItsEnd) {
    for (int id = 0; id < EFID_MAX; ++id) AddEffectVStop(id, 0, 0, 0, 1, 2, 3);
    for (const int id : {PUPID_GUEST_LVUP, PUPID_GUEST_ADDFRIEND, PUPID_EMPLOY})
        AddPopuupMessageLvUp(id, "Mina", {0, 1});
    AddPopuupMessage_tenantLvUp(PUPID_TENANT_LVUP, "", AppData::GetInstance().gameData_[0]->Get_lvUpNoticeParam());
    // The popups move eight steps for each step of the effects, so both lists have to run empty
    // within the 100 steps given to StepUntil.
    easel->update = [] {
        UpdateEffect();
        for (int step = 0; step < 8; ++step) UpdatePopupMessage();
    };
    Show([](Graphics& g) {
        DrawEffect(g);
        DrawPopupMessage(g, 200);
    });
    EXPECT_TRUE(driver.StepUntil([] { return GetEffects().IsEmpty() && GetPopupMessages().IsEmpty(); }, 100));
    EXPECT_EQ(driver.ErrorCount(), 0);
}

}  // namespace
}  // namespace brix::game
