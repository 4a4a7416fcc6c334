/*
 * Checks the clean-up of tagged text, the widening of half-width kana and the formatting of
 * numbers, with tables of inputs and exact results.
 */
#include "game/app/draw/text_util.h"

#include <gtest/gtest.h>

#include "game/app/draw/number_drawing.h"

namespace brix::game {
namespace {

TEST(TextUtil, RemovesAndCountsOnlyWholeTags) {
    const String text = "<pic=a0>Won <co=0064FF>3</co> <pic=b<br>1 < 2";
    EXPECT_EQ(Get_removeTagStr(text), "Won 3 1 < 2");
    // A colour tag needs a proper hex value, so <co=red> stays as text. The broken <pic=b<br> goes
    // with the other tags up to its closing bracket, but does not count as a picture.
    EXPECT_EQ(Get_removeColorTagStr(text), "<pic=a0>Won 3 <pic=b<br>1 < 2");
    EXPECT_EQ(Get_removeColorTagStr("<co=red>x"), "<co=red>x");
    EXPECT_EQ(Get_picTagNum(text), 1);
}

TEST(TextUtil, WidensHalfWidthKanaJoiningTheirMarks) {
    // A voicing mark merges with the kana before it where a joined character exists. Otherwise, or
    // at the start of the text, it becomes a wide mark of its own.
    const struct {
        const char* half;
        const char* wide;
    } cases[] = {
        {"ｱｷﾗ", "アキラ"}, {"ｺﾞﾛｳ", "ゴロウ"},          {"ｼﾞｭﾝ", "ジュン"},           {"ﾎﾟﾊﾞﾌﾟ", "ポバプ"},
        {"ｳﾞｨ", "ヴィ"},   {"ﾏﾀﾞﾑ･ﾙﾅ", "マダム・ルナ"}, {"ｽｽﾞｷ課長", "スズキ課長"},   {"ｱﾞﾝﾟ", "ア゛ン゜"},
        {"ﾞｰ｡", "゛ー。"}, {"Alex 12", "Alex 12"},      {"水瀬ノノカ", "水瀬ノノカ"}, {"", ""},
        {"ﾜﾞｦﾞ", "ヷヺ"},
    };
    for (const auto& [half, wide] : cases) EXPECT_EQ(WideKana(half), wide) << half;
}

TEST(Numbers, AreGroupedInThreesAndCounted) {
    const struct {
        std::int64_t value;
        const char* text;
        // A negative value counts as one digit whatever its size, and the last case needs more
        // than 32 bits.
        int digits;
    } cases[] = {{0, "0", 1},       {10, "10", 2},        {999, "999", 3},
                 {-100, "-100", 1}, {-1000, "-1,000", 1}, {10'000'000'000, "10,000,000,000", 11}};
    for (const auto& [value, text, digits] : cases) {
        EXPECT_EQ(CommaSeparate(value), text);
        EXPECT_EQ(GetFig(value), digits) << value;
    }
}

}  // namespace
}  // namespace brix::game
