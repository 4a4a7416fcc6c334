/*
 * Tests a path search over a table of costs, a map that finds objects by their rectangles and a
 * linked list that recycles its nodes. Grid builds square cost tables, and Text turns a route into
 * one string so that a whole path can be compared at once. Crate is the object put into the map,
 * with a rectangle that the test changes from outside. Several tests make many calls on one
 * instance, so their lines can't be reordered: later results rest on the objects, marks and freed
 * nodes that earlier calls left.
 */
#include <gmock/gmock.h>

#include "framework/base/bsp_map.h"
#include "framework/base/dir.h"
#include "framework/base/exceptions.h"
#include "framework/base/fast_linked_list.h"
#include "framework/base/pass_finder.h"

namespace brix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Array<Array<int>> Grid(int size, int cost) {
    Array<Array<int>> grid(size);
    for (Array<int>& row : grid) row = Array<int>(size, cost);
    return grid;
}

// A cell becomes its two indices run together, x first, so (1, 2) reads "12"; that stays
// unambiguous while the indices have one digit.
String Text(const Array<Location>& route) {
    StringBuilder text;
    for (const Location& cell : route) text.Append(Concat(cell.Xi, cell.Yi, ' '));
    return text.ToString().Trim();
}

TEST(PassFinder, TurnsAsSeldomAsItCanAndSetsOutInThePreferredDirection) {
    PassFinder finder;
    EXPECT_THROW(finder.Search(0, 0, 1, 1, PassFinder::NO_DIRECTION), Exception);
    finder.Init(Grid(5, 1));
    int cost = 0;
    EXPECT_EQ(Text(finder.Search(0, 0, 2, 2, PassFinder::NO_DIRECTION, &cost)), "00 01 02 12 22");
    EXPECT_EQ(cost, 12);
    // Both routes to (2, 2) have four steps and one turn; the direction decides which leg comes
    // first.
    EXPECT_EQ(Text(finder.Search(0, 0, 2, 2, Dir::RIGHT)), "00 10 20 21 22");
    EXPECT_EQ(Text(finder.Search(3, 3, Rect(2, 2, 2, 2), Dir::UP, &cost)), "33");
    EXPECT_EQ(cost, 0);
}

TEST(PassFinder, EndsAtTheCheapestGoalThatItCanReach) {
    // The outer index is y: (1, 0) costs 9, while (0, 1) and (0, 2) cost 1 each, so the farther
    // goal wins. Cells of -1 can't be entered and shut (2, 2) in.
    const Array<Array<int>> grid = {{1, 9, 1}, {1, -1, -1}, {1, -1, 1}};
    PassFinder finder;
    finder.Init(grid);
    EXPECT_EQ(Text(finder.Search({0, 0}, Vector<Location>{{1, 0}, {0, 2}}, Dir::RIGHT)), "00 01 02");
    int cost = 0;
    EXPECT_TRUE(finder.Search(0, 0, 2, 2, Dir::RIGHT, &cost).IsNull());
    EXPECT_EQ(cost, -1);
    EXPECT_TRUE(finder.Search({0, 0}, Vector<Location>(), Dir::RIGHT).IsNull());
}

TEST(PassFinder, TakesGoalsJustBeyondTheGridAndForgetsThem) {
    PassFinder finder;
    finder.Init(Array<Array<int>>{{0, 0, 0}});
    EXPECT_EQ(Text(finder.Search(0, 0, Rect(2, 0, 3, 1), PassFinder::NO_DIRECTION)), "00 10 20");
    // The goal mark left at (4, 0) must not make a start there its own goal.
    EXPECT_TRUE(finder.Search(4, 0, 0, 0, PassFinder::NO_DIRECTION).IsNull());
    EXPECT_THROW(finder.Search(0, 0, 13, 0, PassFinder::NO_DIRECTION), IndexOutOfRangeException);
}

TEST(PassFinder, AWideFrontLosesNoCell) {
    PassFinder finder;
    finder.Init(Grid(220, 5));
    // 109 steps along each axis and the start cell itself make 219.
    EXPECT_EQ(finder.Search(110, 110, 219, 219, PassFinder::NO_DIRECTION).Length(), 219);
}

struct Crate : IBspObject {
    explicit Crate(std::optional<RectF> bounds) : rect(bounds) {}
    std::optional<RectF> GetBspRect() const override { return rect; }
    BspKey GetBspKey() const override { return key; }
    void SetBspKey(const BspKey& newKey) override { key = newKey; }

    std::optional<RectF> rect;
    BspKey key;
};

TEST(BspMap, FindsEachObjectOnceWhereverTheGridHasGrown) {
    BspMap<Crate> map(10, 10);
    const auto exact = MakeRef<Crate>(RectF(0, 0, 10, 10));
    const auto wide = MakeRef<Crate>(RectF(5, 5, 10, 10));
    const auto negative = MakeRef<Crate>(RectF(-5, -5, 5, 5));
    // The last crate has no rectangle, so Add leaves it out and the count stays at 3.
    for (const auto& crate : {exact, wide, negative, MakeRef<Crate>(std::nullopt)}) map.Add(crate);
    const auto within = [&](float x, float y, float size) {
        const auto found = map.GetRange(x, y, size, size);
        return std::vector(found.begin(), found.end());
    };
    EXPECT_EQ(map.Count(), 3);
    EXPECT_THAT(within(-20, -20, 60), ElementsAre(negative, exact, wide));
    // The right edge is exclusive: exact ends at x = 10 and isn't found there, while wide reaches
    // from 5 to 15.
    EXPECT_THAT(within(10, 0, 1), ElementsAre(wide));
    EXPECT_THAT(within(500, 500, 5), IsEmpty());

    wide->rect = RectF(-45, 15, 5, 5);
    map.Update(wide);
    EXPECT_THAT(within(0, 0, 20), ElementsAre(exact));
    EXPECT_THAT(within(-44, 16, 1), ElementsAre(wide));

    map.Remove(exact);
    EXPECT_THAT(within(0, 0, 20), IsEmpty());
    // Update also takes in an object that the map doesn't hold, and puts it last.
    map.Update(exact);
    EXPECT_THAT(within(0, 0, 20), ElementsAre(exact));
    EXPECT_EQ(map[2], exact);
}

TEST(FastLinkedList, KeepsItsOrderAndReusesItsNodes) {
    FastLinkedList<int> list;
    const auto values = [&] {
        std::vector<int> all;
        // Walks backwards from Last, so the Previous links are tested as well.
        for (auto* node = list.Last; node != nullptr; node = node->Previous) all.insert(all.begin(), node->Value);
        return all;
    };
    list.RemoveFirst();
    auto* two = list.AddAfter(nullptr, 2);
    list.AddBefore(two, 1);
    list.AddAfter(two, 3);
    list.AddBefore(nullptr, 3);
    EXPECT_THAT(values(), ElementsAre(3, 1, 2, 3));
    EXPECT_EQ(list.Find(3), list.First);
    EXPECT_EQ(list.FindLast(3), list.Last);

    list.Remove(two);
    EXPECT_EQ(list.Find(2), nullptr);
    // The node freed by Remove is handed out again, at the same address.
    EXPECT_EQ(list.AddLast(4), two);
    for (int i = 0; i < 200; ++i) list.AddFirst(i);
    while (list.Count() > 2) list.RemoveFirst();
    EXPECT_THAT(values(), ElementsAre(3, 4));
    list.Clear();
    EXPECT_EQ(list.AddFirst(9), two);
}

}  // namespace
}  // namespace brix::test
