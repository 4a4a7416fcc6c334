// The rules of the store that need no running game.
#include <gtest/gtest.h>

#include <tuple>

#include "game/sim/human.h"
#include "game/state/color_frame.h"
#include "game/state/display_figure.h"
#include "game/state/user_data.h"

namespace brix::game {
namespace {

// Checks the store's arithmetic on plain values, mostly on a freshly built UserData, so that no
// tables or running game are needed. Points, meters, waiting lists and charges are fed through
// several calls in a row, because the cases concern what one call leaves for the next. The later
// cases give sizes and positions to layout and geometry functions and compare the exact results.
TEST(StoreFormulas, PointsStayWithinTheirLimits) {
    UserData user;
    user.Add_researchPoint(RESEARCHPOINT_TICKET, 5000);
    user.Add_researchPoint(RESEARCHPOINT_HEART, -200);
    EXPECT_EQ(user.researchPoint_, (Table{999, 0}));

    user.AddBattleExp(5000);
    user.SetTmCharaEva(2001);
    EXPECT_EQ(user.GetTmCharaEva(), 2000);
    user.AddBattleExp(-9000);
    EXPECT_EQ(user.GetTmCharaEva(), 0);

    // A month moves the reputation by at most 10 and drops the surplus: -15 lands as -10, then 11
    // as +10, back to 0. Carrying the spare -5 over would give -4.
    user.Add_reputeElse(-15);
    user.Progress_month_reputeElse();
    EXPECT_EQ(user.Get_storeRepute(), -10);
    user.Add_reputeElse(11);
    user.Progress_month_reputeElse();
    EXPECT_EQ(user.Get_storeRepute(), 0);
}

TEST(StoreFormulas, TheShopMeterCarriesItsRestIntoTheNextLevel) {
    UserData user;
    user.AddShopMeter(10);
    EXPECT_EQ(user.shopMeter_, (Table{0, 10, 2}));
    // The second figure is the running total, 10 + 68 = 78, and this one call passes several
    // levels.
    user.AddShopMeter(25 + 40 + 3);
    EXPECT_EQ(user.shopMeter_, (Table{3, 78, 4}));
    EXPECT_EQ(UserData::UpdateShopMeterValue(SHOPLV_MAX, 9000).value, 9000);
}

TEST(StoreFormulas, RivalsSalesGoByTheLastTenMonths) {
    UserData user;
    EXPECT_EQ(user.Get_saleValue_fromUserStoreSaleInfo(150), 0);
    user.Add_userStoreSaleInfo(100, 5000);
    user.Add_userStoreSaleInfo(200, 7000);
    EXPECT_EQ(user.Get_saleValue_fromUserStoreSaleInfo(150), 6000);
    // Ten new months push out the first two. The ratio is cut to a whole number before it is
    // multiplied: 250 / 100 gives 2, and 2 * 150 = 300, not 375.
    for (int month = 0; month < 10; ++month) user.Add_userStoreSaleInfo(10, 25);
    EXPECT_EQ(user.Get_saleValue_fromUserStoreSaleInfo(150), 300);
}

TEST(StoreFormulas, DelayedPopularityArrivesAfterItsWait) {
    UserData user;
    user.Add_storePopularCommon(3, 1);
    user.Add_storePopularCommon(10, 2);
    user.Update_addStorePopularList();
    EXPECT_EQ(user.storePopularCommon_, 3);
    user.Update_addStorePopularList();
    user.Update_addStorePopularList();
    EXPECT_EQ(user.storePopularCommon_, 13);
}

TEST(StoreFormulas, AGraphsTopIsAboveItsLargestValue) {
    // The top is strictly above the value, so 10000 needs a new one, and there the step is ten
    // times larger: 20000, not 11000.
    for (const auto& [value, top] : {std::pair{0, 1000}, {999, 1000}, {9000, 10000}, {10000, 20000}, {12000, 20000}}) {
        EXPECT_EQ(MonthEndReport::GetScaleTop(value, 1000), top) << value;
    }
    EXPECT_EQ(MonthEndReport::GetScaleTop(45, 10), 50);
    EXPECT_EQ(MonthEndReport::GetScaleTop(95, 10), 100);
}

TEST(SpeedUpMode, AChargeAgesOnlyWhileItRunsAndItsSurplusCarriesOver) {
    SpeedUpMode mode;
    mode.Add_speedUpMode(1);
    mode.Proc_speedUp(2160);
    mode.Proc_touchButton_speedUp();
    mode.Proc_speedUp(1000);
    mode.Add_speedUpMode(1);
    EXPECT_FALSE(mode.Is_speedUpMode());
    EXPECT_EQ(mode.Get_speedUp_rate(), 50);

    mode.Proc_touchButton_speedUp();
    mode.Proc_speedUp(2140);
    EXPECT_EQ(mode.Get_speedUp_rate(), 0);
    // This runs 5 past the charge's end, so the last charge needs just SPEEDUP_TIME - 5 more.
    mode.Proc_speedUp(25);
    EXPECT_EQ(mode.Get_speedUpModeNum(), 1);
    mode.Proc_speedUp(SPEEDUP_TIME - 5);
    EXPECT_FALSE(mode.Is_speedUpMode());
}

TEST(BottomBar, StretchesWithTheViewButNeverShrinks) {
    const auto widths = [](int width) {
        const BottomBar::Layout bar = BottomBar::LayOut(20, width);
        EXPECT_EQ(bar[2].x, 20 + bar[0].w + bar[1].w);
        return Table{bar[0].w, bar[1].w, bar[2].w};
    };
    // The pieces add up to 240 here, wider than the view of 200, but to exactly 300 below.
    EXPECT_EQ(widths(200), (Table{111, 78, 51}));
    EXPECT_EQ(widths(300), (Table{140, 97, 63}));
}

TEST(ColorFrame, WalksRoundTheCornersAndStartsAgain) {
    // The corners lie 5, 10 and 5 steps apart, the sides' lengths, in a round of 30.
    for (const auto& [n, at] : {std::pair{6, Point(10, 0)}, {11, {10, 5}}, {21, {0, 5}}, {26, {0, 0}}}) {
        EXPECT_EQ(GetPoint(0, 0, n, 10, 5), at) << n;
    }
}

TEST(DisplayFigure, AWeaponReachesHalfABoxAheadOfItsBearer) {
    Human walker;
    for (const auto& [facing, x, z] :
         {std::tuple{Human::FACING_PLUS_X, 3.0f, 0.0f}, {Human::FACING_MINUS_Z, 0.0f, -3.0f}}) {
        walker.direct_ = facing;
        const HitBox box = GetCollisionDataWeapon(0, COLLISIONID_PLAYER, walker);
        EXPECT_EQ(box.x, x);
        EXPECT_EQ(box.z, z);
        EXPECT_EQ(box.w, 6);
    }
    EXPECT_EQ(GetCollisionData(1, COLLISIONID_MOVEPOINT).x, 0);
}

}  // namespace
}  // namespace brix::game
