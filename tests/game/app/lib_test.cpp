/*
 * Checks the shared helpers for arithmetic, random picks, text, layout, array records, the
 * calendar, grid neighbours and masked counters. Many expectations fix what happens at the edges:
 * zero divisors, null rows, short input and overflow. The stream tests read fields back in the
 * order they were written, because each read starts where the one before it stopped.
 */
#include "game/app/lib.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/base/exceptions.h"
#include "framework/graphics/graphics.h"
#include "game/app/calendar.h"
#include "game/app/ex_secure_number.h"
#include "game/app/geometry.h"
#include "game/app/lib_arrays.h"
#include "game/app/list_util.h"
#include "game/app/string_array_stream.h"
#include "support/bytes.h"

namespace brix::game {
namespace {

using test::ElementsOf;
using Ints = std::vector<int>;

TEST(LibTest, Numbers) {
    EXPECT_EQ(
        (Ints{Lib::GetRatio(50, 200), Lib::GetRatio(300, 200), Lib::GetRatio(0, 200), Lib::GetRatio(80, 100, 150)}),
        (Ints{25, 100, 0, 150}));
    // The exponent comes first: Pow(3, 2) is 2 to the third, 8. A negative exponent gives back the
    // base.
    EXPECT_EQ((Ints{Lib::Pow(0, 7), Lib::Pow(-2, 7), Lib::Pow(3, 2)}), (Ints{1, 7, 8}));
    // No entries still make one page.
    EXPECT_EQ((Ints{Lib::GetPageMax(0, 10), Lib::GetPageMax(10, 10), Lib::GetPageMax(11, 10)}), (Ints{1, 1, 2}));
    EXPECT_EQ((Ints{Lib::GetNumWidth(0), Lib::GetNumWidth(-1234), Lib::GetNumWidth(100)}), (Ints{1, 4, 3}));
    // A remainder by zero gives 0 instead of a fault.
    EXPECT_EQ(Lib::Col(Lib::COL_MOD, 7, 0), 0);
    // Angles are in degrees. The comparison is exact, so the results must come out at these very
    // floats, such as 0.7071 for 45.
    EXPECT_EQ((std::vector{Lib::Sin(30), Lib::Sin(45), Lib::Sin(180), Lib::Sin(-30), Lib::Cos(0)}),
              (std::vector{0.5f, 0.7071f, 0.0f, -0.5f, 1.0f}));
}

TEST(LibTest, RandomPicksCoverTheirRange) {
    std::set<int> drawn;
    // The upper bound comes first, and both bounds can be drawn.
    for (int i = 0; i < 200; ++i) drawn.insert(Lib::GetRand(5, 2));
    EXPECT_EQ(drawn, (std::set{2, 3, 4, 5}));

    const Array<int> table = Lib::GetRandTable(5);
    // The sort works in place on the array's elements; const covers just the handle. Sorted, a
    // shuffled table must show each of 0 to 4 once.
    Sort(table);
    EXPECT_EQ(ElementsOf(table), (Ints{0, 1, 2, 3, 4}));
    // Half of 300 is 150, but a value of 1 or -1 is not allowed to shrink to 0.
    EXPECT_EQ((Ints{Lib::GetRatioValue(1, 50, 50), Lib::GetRatioValue(-1, 50, 50), Lib::GetRatioValue(0, 50, 50),
                    Lib::GetRatioValue(300, 50, 50)}),
              (Ints{1, -1, 0, 150}));
    EXPECT_THROW(Lib::Random(Vector<int>()), IndexOutOfRangeException);
}

TEST(LibTest, Texts) {
    // A stray > is dropped, and an unclosed < swallows the rest of the text.
    EXPECT_EQ(Lib::GetEraseTagStr("a<br>b>c<unclosed"), "abc");
    // Leading units that are zero are left out, and a negative time shows as zero seconds.
    EXPECT_EQ(Lib::GetTimeStr(3605), "1時間00分05秒");
    EXPECT_EQ(Lib::GetTimeStr(65), "01分05秒");
    EXPECT_EQ(Lib::GetTimeStr(-1), "00秒");
}

TEST(LibTest, Layout) {
    const auto place = [](int anchor) { return Lib::GetAnchorPos(100, 40, 0, 0, 240, 280, anchor); };
    // Centring leaves (240 - 100) / 2 = 70 and (280 - 40) / 2 = 120; an edge flag replaces the
    // centring along its own axis.
    EXPECT_EQ(place(Graphics::ANCHOR_CENTER), Point(70, 120));
    EXPECT_EQ(place(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP), Point(70, 0));
    EXPECT_EQ(place(Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM), Point(140, 240));
    // The result is the overlap as position and size: y runs from 5 to 30, a height of 25.
    EXPECT_EQ(Lib::ClipArea(0, 0, 30, 30, -10, 5, 50, 50), Rect(0, 5, 30, 25));
    EXPECT_FALSE(Lib::ClipArea(0, 0, 30, 30, 31, 5, 50, 50));
}

TEST(LibTest, ArrayRecordsKeepNullRows) {
    ByteArrayOutputStream out;
    Lib::WriteIntDoubleArray(out, {Array<int>{1, -2}, nullptr});
    Lib::WriteExLongArray(out, {SecureLong(5)});
    // Each array starts with a flag byte. 00 is followed by a big-endian count and the elements,
    // while 01 marks a null row and nothing follows it.
    EXPECT_EQ(test::ToHex(out.ToByteArray()),
              test::Hex("00 00000002  00 00000002 00000001 FFFFFFFE  01  00 00000001 0000000000000005"));

    ByteArrayInputStream in(out.ToByteArray());
    const auto rows = Lib::ReadIntDoubleArray(in);
    EXPECT_EQ(ElementsOf(rows[0]), (Ints{1, -2}));
    EXPECT_TRUE(rows[1].IsNull());
    EXPECT_EQ(Lib::ReadExLongArray(in)[0].Get(), 5);
}

TEST(StringArrayStreamTest, ReadsFieldsInTurn) {
    // Arrays start with their count, and -1 stands for a null array. The byte read wraps 300 to
    // 300 - 256 = 44. In the double array the outer count is 1, and the -1 for its row throws; by
    // then all fields are used up.
    StringArrayStream fields("3\t10\t 20 \t30\t-1\t\t300\t1\t-1");
    EXPECT_EQ(ElementsOf(fields.GetIntArray()), (Ints{10, 20, 30}));
    EXPECT_TRUE(fields.GetStringArray().IsNull());
    EXPECT_EQ(fields.GetString(), "");
    EXPECT_EQ(fields.GetByte(), 44);
    EXPECT_THROW(fields.GetDoubleArray(), Exception);
    EXPECT_FALSE(fields.IsRead());
}

TEST(ListUtilTest, ReadersCutOrPadToTheSizeAskedFor) {
    const Bytes packed = IntToByteArray({7, 8, 9});
    EXPECT_EQ(ElementsOf(SbyteArrayToInt(packed)), (Ints{7, 8, 9}));
    EXPECT_EQ(ElementsOf(SbyteArrayToInt(packed, 4)), (Ints{7, 8, 9, 0}));
    EXPECT_EQ(ElementsOf(SbyteArrayToBoolean(BooleanToByteArray({false, true, true}), 2)), (std::vector{false, true}));
    // An ampersand separates rows and a comma the values within one.
    EXPECT_EQ(ElementsOf(GetInt2Array("1,2&-3")[1]), Ints{-3});
}

TEST(CalendarTest, SeasonsAndPace) {
    Ints seasons;
    for (int month = 0; month < MONTHS_PER_YEAR; ++month) seasons.push_back(Get_season(month));
    EXPECT_EQ(seasons, (Ints{3, 3, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3}));
    EXPECT_EQ((Ints{FRAME_TIME1, MONTH_FRAMENUM, ONEHOUR_FRAMENUM}), (Ints{73, 5840, 243}));
    // Night ends at 21600 seconds, six in the morning; 72000, eight in the evening, is night
    // again.
    EXPECT_TRUE(CheckNightTime(21599) && !CheckNightTime(21600) && CheckNightTime(72000));
    // A month has four weeks of seven days, 2,419,200 seconds, and a year has twelve such months.
    EXPECT_EQ(DateToTime(1, 1, 1, 5), 29030400 + 2419200 + 604800 + 5);
}

TEST(GeometryTest, PolygonsAndNeighbours) {
    const Point triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    EXPECT_TRUE(CheckPointInPolygon(4, 4, triangle));
    // (6, 6) lies in the triangle's bounding box but beyond its slanted side, where x + y = 10.
    EXPECT_FALSE(CheckPointInPolygon(6, 6, triangle) || CheckPointInPolygon(-1, 4, triangle));

    const auto node = [](int cost) { return GridNode{cost}; };
    // The cell above the centre has no cost and is passed over, and the corners at cost 0 are
    // ignored because diagonals are not neighbours. Asked for by name, the cell above is returned
    // all the same.
    const NodeGrid grid = {{node(0), node(NODE_NO_COST), node(0)}, {node(3), node(0), node(3)}};
    EXPECT_EQ(GetNearNeighborNode(grid, 1, 1), grid[1][2]) << "right comes before left";
    EXPECT_EQ(GetNearNeighborNode(grid, 1, 1, grid[0][1]), grid[0][1]);
    EXPECT_EQ(ElementsOf(GetNeighborNodeList(grid, 1, 1)), (std::vector{grid[1][2], grid[1][0]}));
}

TEST(LibTest, TheGamesMaskedCountersWrapAtTheirOwnWidth) {
    ExByte count(120);
    count.Add(10);
    // 120 + 10 = 130, which wraps to 130 - 256 = -126 in a signed byte.
    EXPECT_EQ(count.Get(), -126);
    ExInt money(2147483647);
    money.Add(1);
    EXPECT_EQ(money.Get(), -2147483647 - 1);
    EXPECT_EQ(ExInt().Set(ExInt(-42)).ToString(), "-42");
}

}  // namespace
}  // namespace brix::game
