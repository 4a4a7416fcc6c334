/*
 * Checks the depth sort of draw requests, including the order it gives to equal depths, which
 * decides what is painted over what.
 */
#include "game/app/draw/z_sort.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "framework/base/j_random.h"

namespace brix::game {
namespace {

// The places that the requests had before the sort.
std::vector<int> Sorted(const std::vector<int>& depths) {
    // The request lists outlive a call, so they are emptied first; otherwise requests from an
    // earlier sort would mix in.
    ClearZSortObjects();
    int id = 0;
    for (const int depth : depths) InsertDrawObject(ZLIST_TMP, {.id = id++, .depth = depth});
    Zsort(ZLIST_TMP);
    std::vector<int> ids;
    for (const DrawObject& object : GetDrawObjects(ZLIST_TMP)) ids.push_back(object.id);
    return ids;
}

TEST(ZSort, LeavesTiesInItsOwnOrder) {
    EXPECT_THAT(Sorted({}), testing::IsEmpty());
    EXPECT_THAT(Sorted({7, 7, 7}), testing::ElementsAre(0, 1, 2));
    // The sort is not stable: a stable one would give 2, 3, 0, 1 here.
    EXPECT_THAT(Sorted({5, 5, 1, 1}), testing::ElementsAre(3, 2, 1, 0));
    EXPECT_THAT(Sorted({2, 3, 2, 1, 3, 1}), testing::ElementsAre(3, 5, 2, 0, 4, 1));
}

TEST(ZSort, OrdersACrowdedFloorAndLosesNothing) {
    JRandom random(1);
    std::vector<int> depths(2000);
    for (int& depth : depths) depth = random.NextInt(300) - 100;
    std::vector<int> ids = Sorted(depths);
    // Sorted leaves its result in the list, so the depths can be checked there after the call.
    EXPECT_TRUE(std::ranges::is_sorted(GetDrawObjects(ZLIST_TMP), {}, &DrawObject::depth));

    std::ranges::sort(ids);
    // The depths are no longer needed, and the vector now holds 0 to 1999: each id must turn up
    // exactly once.
    std::iota(depths.begin(), depths.end(), 0);
    EXPECT_EQ(ids, depths);
}

}  // namespace
}  // namespace brix::game
