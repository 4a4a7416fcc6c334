#include "content/data/translations.h"

#include <gmock/gmock.h>

#include "sample_game.h"

namespace brix::content {
namespace {

TEST(Translations, MergeIntoTablesWithoutEmptyLines) {
    const Translations translations = CompileTranslations(Outline(R"(
"あ\nい " "A\nB "
softkey "回転" "Turn"

"う\tえ"
    "C\tD"
"回" ""
"回" ""
)"),
                                                          Texts());
    EXPECT_EQ(translations.texts, "あ<br>い \tA<br>B \nう\\tえ\tC\\tD\n回\t");
    EXPECT_EQ(translations.softKeys, "回転\tTurn");
}

TEST(Translations, TwoSoftKeysMayNotShareALabel) {
    const auto compile = [] {
        CompileTranslations(Outline("softkey \"中止\" \"Stop\"\nsoftkey \"終了\" \"Stop\""), Texts());
    };
    EXPECT_THAT(ErrorOf(compile), testing::HasSubstr("already labels the soft key"));
}

}  // namespace
}  // namespace brix::content
