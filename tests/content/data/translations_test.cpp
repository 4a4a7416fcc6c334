/*
 * Compiles pairs of Japanese and English texts and checks the two lists that come out, one of
 * general texts and one of soft keys, and the pairs that are refused.
 */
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
    // Newlines turn into <br> and tabs into a visible \t, as a real tab separates the two
    // languages. The pair given twice appears once, with its empty English kept.
    EXPECT_EQ(translations.texts, "あ<br>い \tA<br>B \nう\\tえ\tC\\tD\n回\t");
    EXPECT_EQ(translations.softKeys, "回転\tTurn");
}

TEST(Translations, RefuseWhatTheGameCouldNotTellApart) {
    const std::pair<const char*, const char*> cases[] = {
        {"softkey \"中止\" \"Stop\"\nsoftkey \"終了\" \"Stop\"", "already labels the soft key"},
        {"\"中止\" \"Stop\"\n\"中止\" \"Cancel\"", "is already 'Stop'"},
    };
    for (const auto& [source, message] : cases) {
        // Bound by name: the clang that scripts/tidy runs can't capture a structured binding.
        EXPECT_THAT(ErrorOf([&source = source] { CompileTranslations(Outline(source), Texts()); }),
                    testing::HasSubstr(message));
    }
}

}  // namespace
}  // namespace brix::content
