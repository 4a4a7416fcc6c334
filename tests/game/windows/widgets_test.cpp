// The rules of the window widgets that need no running game.

#include <gtest/gtest.h>

#include "game/app/draw/characters.h"
#include "game/app/draw/meters.h"
#include "game/app/draw/screen_effects.h"
#include "game/windows/narration/news_window.h"
#include "game/windows/widgets/staged_animation.h"
#include "game/windows/widgets/staged_reveal.h"
#include "game/windows/window_effects.h"

namespace brix::game {
namespace {

// Successive calls on the same effects add up, so the frame counts in a test are increments: 5,
// 10, 8 and 1 reach update 24.
void Update(WindowEffects& effects, int frames) {
    for (int i = 0; i < frames; ++i) effects.UpdateEffect();
}

// Positions are in hundredths here: 50 becomes 5000, and the rise of 12 units ends near 3800.
TEST(WindowEffects, ANumberWaitsRisesRestsAndEndsWithoutSkippingItsNeighbour) {
    SetEffectData();
    WindowEffects effects;
    effects.AddEffectVStop(EFID_GETVALUE_ICON, 10, 50, 5, 0);
    effects.AddEffectVStop(EFID_GETVALUE_ICON, 20, 50, 5, 0);
    effects.AddEffectVStop(EFID_GETVALUE_ICON, 30, 50, 6, 0);
    const auto y = [&] { return effects.GetEffects().front().position.Y; };

    Update(effects, 5);
    EXPECT_EQ(y(), 5000);
    Update(effects, 10);
    const int resting = y();
    EXPECT_NEAR(resting, 3800, 50);
    Update(effects, 8);
    EXPECT_EQ(y(), resting);

    // The first two effects, both with a wait of 5, end in this same update. If removing one
    // skipped the next in the list, two would remain. The third waited 6, so its count is 24 - 6 =
    // 18.
    Update(effects, 1);
    ASSERT_EQ(effects.GetEffects().size(), 1u);
    EXPECT_EQ(effects.GetEffects().front().count, 18);
}

TEST(WindowEffects, AThrowPeaksHalfwayAndLastsItsOwnTime) {
    WindowEffects effects;
    // The throw goes from (0, 100) to (60, 100), 20 high, in 30 steps. The first update shows step
    // 0, so the 16th shows step 15: X is 60 * 15 / 30 = 30 and Y about 100 - 20 = 80. The 31st
    // update removes it.
    effects.AddEffectMoveParabolla(EFID_SUBW_PARABOLLA_MOVE, 0, 100, 60, 100, 20, 30, 0, 0, 0);
    Update(effects, 16);
    EXPECT_EQ(effects.GetEffects().front().position.X, 30);
    EXPECT_NEAR(effects.GetEffects().front().position.Y, 80, 2);
    Update(effects, 14);
    EXPECT_EQ(effects.GetEffects().size(), 1u);
    Update(effects, 1);
    EXPECT_TRUE(effects.GetEffects().empty());
}

TEST(StagedAnimation, FinishesAfterAllStagesAndStaysFinished) {
    StagedAnimation animation;
    // Starts at 1 because the update that returns true ends the loop without being counted.
    int frames = 1;
    while (!animation.Update(ANIME_GAMESTREN)) ++frames;
    EXPECT_EQ(frames, 5 + 22 + 5);
    EXPECT_TRUE(animation.Update(ANIME_GAMESTREN));
}

TEST(StagedAnimation, AnOpenStageWaitsForItsCondition) {
    StagedAnimation animation;
    for (int i = 0; i < 500; ++i) animation.Update(ANIME_WORLDMAP_RIVALAPPEAR);
    EXPECT_EQ(animation.stage, 1);
    // Without a condition 500 updates did not leave stage 1; one update whose condition accepts
    // the open stage does.
    animation.Update(ANIME_WORLDMAP_RIVALAPPEAR, [](bool isOpen) { return isOpen; });
    EXPECT_EQ(animation.stage, 2);
}

TEST(StagedReveal, PassesOverEmptyStagesAndTweensWithinOne) {
    // The stages start at 0, 10 and 10 and end at 30, so frame 10 already belongs to stage 2, and
    // frame 30 gives 3, one past the last index.
    constexpr auto reveal = StagedReveal::FromLengths(Table{10, 0, 20});
    EXPECT_EQ(reveal.StageAt(9), 0);
    EXPECT_EQ(reveal.StageAt(10), 2);
    EXPECT_EQ(reveal.StageAt(30), 3);
    // Before its stage a tween holds the start value. At frame 15 it is 5 of 20 frames in, 100 +
    // 100 * 5 / 20 = 125. An empty stage gives the end value at once.
    EXPECT_EQ(reveal.Tween(2, 3, 100, 200), 100);
    EXPECT_EQ(reveal.Tween(2, 15, 100, 200), 125);
    EXPECT_EQ(reveal.Tween(1, 10, 100, 200), 200);
}

TEST(Meters, PopularityRisesSteeplyUpToItsKnee) {
    EXPECT_EQ(GetMeterW(METER_W_MODE_GAMEGENERATION, 0, 100), 0);
    // A linear share, 70 * 1 / 255, would round down to 0, yet a value above zero still shows one
    // unit.
    EXPECT_EQ(GetMeterW(METER_W_MODE_GAMEGENERATION, 1, 100), 1);
    EXPECT_EQ(GetMeterW(METER_W_MODE_GAMEGENERATION, 255, 100), 70);
    EXPECT_EQ(GetMeterW(METER_W_MODE_GAMEGENERATION_ONE, 51, 100), 70);
    EXPECT_EQ(GetMeterW(METER_W_MODE_GAMEGENDER, 5000, 100), 100);
}

// Negative offsets lift the character, as Y grows downward. The battle jump is not repeated at 24
// + 3, while the talk jump is still on the ground at 3 and in the air at 66.
TEST(Characters, JumpAndSobOnTheirTimings) {
    EXPECT_LT(Get_jumpAnimeAy(JUMPANIME::BATTLESTART, 3), 0);
    EXPECT_EQ(Get_jumpAnimeAy(JUMPANIME::BATTLESTART, 7), 0);
    EXPECT_EQ(Get_jumpAnimeAy(JUMPANIME::BATTLESTART, 24 + 3), 0);
    EXPECT_EQ(Get_jumpAnimeAy(JUMPANIME::TALK_ACTCHARA, 3), 0);
    EXPECT_LT(Get_jumpAnimeAy(JUMPANIME::TALK_ACTCHARA, 59 + 7), 0);
    for (const auto& [count, frame] : {std::pair{19, 0}, {20, 1}, {26, 2}, {67, 2}, {68, 0}}) {
        EXPECT_EQ(GetEventCharaFrame(EVENTCHARA_SEB_SAD, count), frame) << count;
    }
}

// A text far shorter than a page gives 1, not 0; the second page starts somewhere above 102 and no
// later than 150.
TEST(News, HasAtLeastOnePage) {
    EXPECT_EQ(NewsWindow::CountPages(10), 1);
    EXPECT_EQ(NewsWindow::CountPages(102), 1);
    EXPECT_EQ(NewsWindow::CountPages(150), 2);
}

}  // namespace
}  // namespace brix::game
