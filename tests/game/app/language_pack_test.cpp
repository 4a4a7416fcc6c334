// A language pack of a player's own, read against the templates that come with the game.
#include <gmock/gmock.h>

#include <string>

#include "engine/files.h"
#include "engine/system_info.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/i18n/language.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/storage.h"
#include "support/game_test.h"

namespace brix::test {
namespace {

std::string Template(const char* language) {
    return engine::files::ReadText(engine::AssetFolder() + "/Data/language_pack_template_" + language + ".txt");
}

// The number of the record of that file and text, as the template has it.
std::string RecordOf(const std::string& templateText, const std::string& file, const std::string& text) {
    // A record reads number, file, text. Matching the file name right after the first comma keeps
    // the same word inside a text from counting.
    const std::string tail = "," + file + ",";
    for (std::size_t start = 0; start < templateText.size();) {
        // The last line may lack a newline; taking the size as its end still reads it and then
        // ends the loop.
        const std::size_t end = std::min(templateText.find('\n', start), templateText.size());
        const std::string line = templateText.substr(start, end - start);
        const std::size_t comma = line.find(',');
        if (line.substr(comma, tail.size()) == tail && line.ends_with("," + text)) return line.substr(0, comma);
        start = end + 1;
    }
    // This marks the test as failed but does not stop it, so the caller goes on with an empty
    // number.
    ADD_FAILURE() << "no record of " << text << " in " << file;
    return "";
}

using LanguagePackTest = GameTest;

TEST_F(LanguagePackTest, APackTranslatesTheTextsOfCodeAndTablesByTheShippedTemplate) {
    Boot();
    const std::string english = Template("en");
    const std::string japanese = Template("ja");
    const std::string error = RecordOf(japanese, "text", "ｴﾗｰ");
    const std::string machine = RecordOf(english, "tenantdata", "Brick Bounce");
    const std::string message = RecordOf(japanese, "lib.language", "申請してみる");
    // The number found in the Japanese template must belong to the same file in the English one.
    // That is why the pack below can mix numbers looked up in either.
    EXPECT_THAT(english, testing::HasSubstr("\n" + error + ",text,"));

    // The first line names the language, and each further line gives a record number after # and
    // its translation.
    const std::string pack =
        "@language,fr-FR\n#" + error + ",Erreur\n#" + machine + ",Casse-briques\n#" + message + ",Demander";
    ASSERT_TRUE(Language::SetLanguagePack("fr.csv", StringEx::GetBytes(String(pack)), false));
    // Code looks its texts up by the Japanese original, half-width kana included.
    EXPECT_EQ(Language::LT("ｴﾗｰ"), "Erreur");
    EXPECT_EQ(Language::LT("申請してみる"), "Demander");
    // The tables are read after the pack is set, since the translation is expected inside the
    // table data itself, between the tabs of its row.
    const JarInflater tables(Storage::Read(Storage::MEDIA_RESOURCE, false, "xls.dat"));
    const std::string machines = JString::New(tables.GetData("English.lproj/tenantData.txt")).ToUtf8();
    EXPECT_THAT(machines, testing::StartsWith("0\t"));
    EXPECT_THAT(machines, testing::HasSubstr("\tCasse-briques\t"));
    EXPECT_THAT(machines, testing::Not(testing::HasSubstr("\tBrick Bounce\t")));

    // A skeleton for translators starts from the English.
    const Language::LanguagePackTemplate made = Language::MakeLangPackTemplate(false, 100);
    // The skeleton pads numbers to five digits, so 42 would appear as #00042; the number must not
    // be longer than that. The English name is expected although the French pack is still set.
    EXPECT_THAT(made.orgData.ToUtf8(),
                testing::HasSubstr("\n\"#" + std::string(5 - machine.size(), '0') + machine + "\",\"Brick Bounce\"\n"));
}

}  // namespace
}  // namespace brix::test
