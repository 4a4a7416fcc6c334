/*
 * Pins down small rules of the drawing helpers: which edges count in hit tests, how directions are
 * numbered and how an effect's time becomes a step.
 */
#include <gtest/gtest.h>

#include "game/app/draw/screen_effects.h"
#include "game/app/draw/stretched_images.h"
#include "game/app/draw/window_drawing.h"

namespace brix::game {
namespace {

TEST(ToolkitRules, HitTestsLeavePointsOnEdgesOutButLetRectanglesTouch) {
    // The last four numbers are the corners of the rectangle, so x = 10 and y = 20 lie on its
    // edges and miss.
    EXPECT_FALSE(ColRect(10, 15, 10, 10, 20, 20));
    EXPECT_TRUE(ColRect(11, 15, 10, 10, 20, 20));
    EXPECT_FALSE(ColRect(15, 20, 10, 10, 20, 20));
    EXPECT_TRUE(ColRect(0, 0, 10, 10, 10, 0, 20, 10));
    EXPECT_FALSE(ColRect(0, 0, 10, 10, 11, 0, 20, 10));
    EXPECT_TRUE(ColRect(0.f, 0.f, 1.5f, 1.f, 1.5f, 1.f, 2.f, 2.f));
}

TEST(ToolkitRules, DirectionsReverseAndStepsCount) {
    // Opposite directions are two apart, modulo 4.
    for (const auto& [direct, reverse] : {std::pair(0, 2), {1, 3}, {2, 0}, {3, 1}}) {
        EXPECT_EQ(Get_reverseDirect(direct), reverse);
    }
    // Only the shop's satisfaction sparkle has steps.
    EXPECT_EQ(GetEffectFrame(EFID_SUBW_DEVELSAT, 0), 0);
    EXPECT_EQ(GetEffectFrame(EFID_SUBW_DEVELSAT, 8), 2);
    // Step 2 shows at time 8, and by 12 the cycle is back at 0.
    EXPECT_EQ(GetEffectFrame(EFID_SUBW_DEVELSAT, 12), 0);
    EXPECT_EQ(GetEffectFrame(EFID_GETMONEY04, 1), 0);
}

}  // namespace
}  // namespace brix::game
