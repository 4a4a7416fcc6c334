/*
 * Checks the general helpers for scaling, weighted picks, sorting, scattered positions, motion
 * curves and hit tests. Most cases sit on a boundary, such as an empty range, a value outside its
 * range or a point on an edge, because callers depend on the exact integer results there. Random
 * helpers are drawn from repeatedly and judged by the set or bounds of their results.
 */
#include "game/app/game_util.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/base/exceptions.h"

namespace brix::game::GameUtil {
namespace {

TEST(GameUtil, MapsRangesThatRunEitherWay) {
    struct Case {
        int x, from, to;
        bool limit;
        int expected;
    };
    // A range may run downwards: 15 lies before the start of 10..0 and is held at 0. Without the
    // limit, 15 in 0..10 goes on to 150. An empty range such as 3..3 gives the lower result
    // instead of dividing by zero.
    for (const auto [x, from, to, limit, expected] : {Case{5, 0, 10, true, 50},
                                                      {15, 0, 10, true, 100},
                                                      {15, 0, 10, false, 150},
                                                      {15, 10, 0, true, 0},
                                                      {-5, 10, 0, true, 100},
                                                      {7, 3, 3, false, 0}}) {
        EXPECT_EQ(RateConvert(x, from, to, 0, 100, limit), expected) << x << " in " << from << ".." << to;
    }
    // The product 400,000 * 86,400 does not fit in 32 bits, hence the 64-bit argument.
    EXPECT_EQ(RateConvert(std::int64_t{400'000}, 0, 432'000, 0, 86'400), 80'000);
    EXPECT_FLOAT_EQ(RateConvert(500, 0, 1000, 0.3f, 1.0f), 0.65f);
    // The range is cut into five equal areas of width 2, so 9 falls in area 4, where plain scaling
    // would give 3; the end point 10 is kept in the last area.
    for (const auto& [x, expected] : {std::pair{1, 0}, {2, 1}, {9, 4}, {10, 4}}) {
        EXPECT_EQ(RateConvertArea(x, 0, 10, 0, 4), expected) << x;
    }
    // Two slopes meet at 256, which gives 700. Above it, 628 is halfway to 1000 and gives 850;
    // values outside 0..1000 are clamped.
    for (const auto& [raw, eva] : {std::pair{-1, 0}, {255, 697}, {256, 700}, {628, 850}, {1000, 1000}, {5000, 1000}}) {
        EXPECT_EQ(ConvertGameEva(raw), eva) << raw;
    }
}

TEST(GameUtil, ACountTakesAtMostThreeFramesAStep) {
    // Four steps spread over 100 frames would take 25 each, but the cap of three brings the count
    // to 14 by frame 9.
    for (const auto& [frame, shown] : {std::pair{-1, 10}, {0, 11}, {3, 12}, {9, 14}, {50, 14}}) {
        EXPECT_EQ(RateConvert_countAnime(frame, 0, 100, 10, 14), shown) << frame;
    }
    EXPECT_EQ(RateConvert_countAnime(50, 0, 100, 14, 10), 14);
}

TEST(GameUtil, WeightedPicksSkipEmptyEntries) {
    std::set<int> byWeight;
    std::set<int> byTotal;
    for (int i = 0; i < 200; ++i) {
        byWeight.insert(GetAryRateIndex2({0, 1, 0, 1}));
        // This variant takes running totals: 0, 1, 1, 2 stands for the weights 0, 1, 0, 1.
        byTotal.insert(GetAryRateIndex(Table{0, 1, 1, 2}));
    }
    EXPECT_EQ(byWeight, (std::set{1, 3}));
    EXPECT_EQ(byTotal, (std::set{1, 3}));
    EXPECT_EQ(GetAryRateIndex2({0, 0}), 0);
    EXPECT_THROW(GetAryRateIndex({}), Exception);
}

TEST(GameUtil, TheExchangeSortLeavesTiesInItsOwnOrder) {
    std::vector<std::string> entries = {"1a", "1b", "2c", "2d"};
    SortDescending(entries, [](const std::string& entry) { return entry[0]; });
    // The keys are descending, but equal ones come out reversed; a stable sort would keep 2c
    // before 2d.
    EXPECT_EQ(entries, (std::vector<std::string>{"2d", "2c", "1b", "1a"}));
}

TEST(GameUtil, SpreadPicksStayInBoundsAndOutlastTheGrid) {
    InitRandPos();
    for (int i = 0; i < 15; ++i) {
        const Point at = GetRandPos();
        EXPECT_TRUE(at.X >= 27 && at.X <= 211 && at.Y >= 138 && at.Y <= 150) << at.X << "," << at.Y;
    }
    // A rate of 0 bars a cell and its neighbours until no cell is left.
    const Vector<int> picks = Get_notOverLapPosList({Point(1, 0)}, 4, 1, 9, 1, 100, 0);
    ASSERT_EQ(picks.Size(), 9);
    // The taken cell 1 bars 0 and 2 as well, leaving 3 as the one free cell for the first pick.
    EXPECT_EQ(picks[0], 3);
}

TEST(GameUtil, MotionCurves) {
    // The rises shrink 4, 3, 2, 1, 0 and then mirror as falls, so frame 9 is back on the ground
    // and later frames stay there.
    for (int frame = 0; const float height : {0, 4, 7, 9, 10, 10, 9, 7, 4, 0, 0}) {
        EXPECT_FLOAT_EQ(GetParabolaValue(10, 10, frame++), height);
    }
    // Unlike the value above, the position keeps falling past the end: the next step is -5.
    EXPECT_FLOAT_EQ(GetParabolaPos(10, 10, 10), -5);
    EXPECT_FLOAT_EQ(GetParabolaValue(10, 3, 1), 0);
    EXPECT_TRUE(SetMoveData1(10, 5).SameElements({4, 7, 9, 10, 10}));
    EXPECT_EQ(SetMoveData2(10, 20, 5, false)[4], PointF(4, 8));
    EXPECT_FLOAT_EQ(Convert_return(4, 8, 16), 16);
    EXPECT_EQ(Bezier(0, 0, 100, 100, 200, 0, FX32_ONE / 2), Point(100, 50));
}

TEST(GameUtil, HitTestsCountEdges) {
    EXPECT_TRUE(ChRectHitRect(0, 0, 10, 10, 10, 10, 5, 5, false));
    EXPECT_FALSE(ChRectHitRect(0, 0, 10, 10, 11, 10, 5, 5, false));
    // With the flag set, the results fit rectangles that reach up from y: -10..0 touches -15..-10,
    // but not 1..6.
    EXPECT_TRUE(ChRectHitRect(0, 0, 10, 10, 0, -10, 5, 5, true));
    EXPECT_FALSE(ChRectHitRect(0, 0, 10, 10, 0, 6, 5, 5, true));
    // A width of 4 allows 2 on either side: (5, 7) is about 1.4 from the line and (5, 8) about
    // 2.1. The last point is on the line's extension, beyond its end.
    EXPECT_TRUE(ChOnLine(Point(0, 0), Point(10, 10), 4, Point(5, 7)));
    EXPECT_FALSE(ChOnLine(Point(0, 0), Point(10, 10), 4, Point(5, 8)));
    EXPECT_FALSE(ChOnLine(Point(0, 0), Point(10, 10), 4, Point(13, 13)));
}

}  // namespace
}  // namespace brix::game::GameUtil
