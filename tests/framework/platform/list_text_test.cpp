/*
 * Checks that nested string lists written as text read back as the same lists.
 */
#include "framework/platform/list_text.h"

#include <gmock/gmock.h>

namespace brix::native::util::StringUtil {
namespace {

using testing::ElementsAre;

TEST(ListText, EscapesAndTellsNullFromEmpty) {
    // The null entry is written as nothing between two commas and the empty one as a pair of
    // quotes, which is how the reader tells them apart.
    const String text = GetString(Array<String>{"a,b", nullptr, "", R"(&@"\)"});
    EXPECT_EQ(text, R"("a\,b",,"","\&\@"\\")");
    EXPECT_THAT(GetStrArray(text), ElementsAre("a,b", String(), "", R"(&@"\)"));
    EXPECT_THAT(GetStrArray(""), ElementsAre(String()));
    EXPECT_TRUE(GetStrArray(nullptr).IsNull());
}

TEST(ListText, NestedListsReadBackAsWritten) {
    const Array<Array<String>> two{{"a", "b&"}, {"c"}};
    EXPECT_EQ(GetString(two), R"("a"&"b\&","c")");
    EXPECT_THAT(GetStrArray2(GetString(two)), ElementsAre(ElementsAre("a", "b&"), ElementsAre("c")));

    const Array<Array<Array<String>>> three{two, {Array<String>{"d"}}};
    // The comma parts the outermost lists at two and at three levels, so the third level moves the
    // innermost separator from & to @.
    EXPECT_EQ(GetString(three), R"("a"@"b\&"&"c","d")");
    EXPECT_THAT(GetStrArray3(GetString(three)),
                ElementsAre(ElementsAre(ElementsAre("a", "b&"), ElementsAre("c")), ElementsAre(ElementsAre("d"))));
}

}  // namespace
}  // namespace brix::native::util::StringUtil
