// The language-pack templates that the build wrote from the real content, read back against the files whose texts
// they locate.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/files.h"
#include "engine/system_info.h"
#include "framework/base/string.h"
#include "framework/io/jar_inflater.h"
#include "support/headless_engine.h"

namespace brix::content {
namespace {

// One record of a template. `positions` joins places with '&', each written as line-field and both
// counted from 0, so "3-2&9-2" names the third field of the fourth line and of the tenth.
struct Line {
    std::string file;
    std::string positions;
    std::string text;
};

// By record number; the text runs to the line's end and may hold commas.
std::map<int, Line> ReadTemplate(const std::string& text) {
    std::map<int, Line> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a newline ahead, find gives npos and min turns that into the text's size, so a
        // last line without a newline is still read. A final newline adds no empty record, as
        // start then equals the size.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        // "7,talk,3-2&9-2,Hello, you" has its first three commas at 1, 6 and 14, which leaves the
        // text "Hello, you" whole.
        const std::size_t first = line.find(','), second = line.find(',', first + 1),
                          third = line.find(',', second + 1);
        EXPECT_NE(third, std::string::npos) << line;
        lines[std::stoi(line.substr(0, first))] = {line.substr(first + 1, second - first - 1),
                                                   line.substr(second + 1, third - second - 1), line.substr(third + 1)};
        start = end + 1;
    }
    return lines;
}

// Keeps empty pieces, so "a,,b" gives three and an empty text gives one. The templates name lines
// and fields by index, which dropping an empty piece would shift.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

class LanguageTemplatesTest : public testing::Test {
protected:
    LanguageTemplatesTest() {
        for (const char* name : {"xls.dat", "language_pack_format.txt", "language_pack_template_en.txt",
                                 "language_pack_template_ja.txt"}) {
            outputs_[name] = engine::files::ReadText(engine::AssetFolder() + "/Data/" + name);
        }
        const std::string& archive = outputs_.at("xls.dat");
        Bytes bytes(static_cast<int>(archive.size()));
        std::ranges::copy(archive, bytes.begin());
        const JarInflater texts(bytes);
        for (const String& name : texts.GetFiles()) {
            files_[name.ToUtf8()] = std::string(AsChars(texts.GetData(name).Span()));
        }
        // Each line is a file's name and two character codes in decimal: "talk,10,9" would mean a
        // newline between lines and a tab between fields. A newline at the end of this list would
        // give an empty last piece, whose fields.at(1) throws.
        for (const std::string& format : Split(outputs_.at("language_pack_format.txt"), '\n')) {
            const std::vector<std::string> fields = Split(format, ',');
            separators_[fields.at(0)] = {static_cast<char>(std::stoi(fields.at(1))),
                                         static_cast<char>(std::stoi(fields.at(2)))};
        }
    }

    // The file of that name as the game reads it in English: in the English folder, or else the one that both
    // languages share.
    std::string EnglishFile(const std::string& name) const {
        // `name` must be in lower case, as only the path is lowered. A match inside a folder is
        // returned at once, and one at the root is kept in case no such match follows.
        std::string shared;
        for (const auto& [path, text] : files_) {
            std::string lower = path;
            for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            const std::size_t slash = lower.rfind('/');
            // For a path without a slash, npos + 1 wraps to 0, so the whole path is compared.
            if (lower.substr(slash + 1) != name + ".txt") continue;
            if (slash != std::string::npos) return text;
            shared = text;
        }
        EXPECT_FALSE(shared.empty()) << "no file " << name;
        return shared;
    }

    test::HeadlessEngine engine_;
    std::map<std::string, std::string> outputs_;
    std::map<std::string, std::string> files_;
    std::map<std::string, std::pair<char, char>> separators_;
};

TEST_F(LanguageTemplatesTest, EveryEnglishTextStandsAtEachPlaceThatItsRecordNames) {
    const std::map<int, Line> english = ReadTemplate(outputs_.at("language_pack_template_en.txt"));
    ASSERT_GT(english.size(), 1000u);
    std::set<std::string> files;
    for (const auto& [id, line] : english) {
        // Noted before the skip below, so that lib.language counts among the files expected at the
        // end.
        files.insert(line.file);
        if (line.file == "lib.language") continue;  // the framework's own texts, in no file
        ASSERT_TRUE(separators_.contains(line.file)) << line.file << " is not in the list of formats";
        const auto [lineCode, fieldCode] = separators_.at(line.file);
        const std::vector<std::string> lines = Split(EnglishFile(line.file), lineCode);
        for (const std::string& position : Split(line.positions, '&')) {
            const std::vector<std::string> numbers = Split(position, '-');
            const std::vector<std::string> fields = Split(lines.at(std::stoul(numbers.at(0))), fieldCode);
            ASSERT_EQ(fields.at(std::stoul(numbers.at(1))), line.text)
                << "#" << id << " " << line.file << " " << position;
        }
    }
    EXPECT_THAT(files,
                testing::IsSupersetOf({"text", "softkey", "tenantdata", "evtmsgs", "talk", "manual", "lib.language"}));
}

TEST_F(LanguageTemplatesTest, TheJapaneseTemplateHasTheSameRecordsWithTheJapaneseTexts) {
    const std::map<int, Line> english = ReadTemplate(outputs_.at("language_pack_template_en.txt"));
    const std::map<int, Line> japanese = ReadTemplate(outputs_.at("language_pack_template_ja.txt"));
    // Equal sizes, with at() throwing for an absent number in the loop, prove that both templates
    // hold the same numbers.
    ASSERT_EQ(japanese.size(), english.size());
    int differ = 0;
    for (const auto& [id, line] : english) {
        ASSERT_EQ(japanese.at(id).file, line.file);
        ASSERT_EQ(japanese.at(id).positions, line.positions);
        differ += japanese.at(id).text != line.text ? 1 : 0;
    }
    EXPECT_GT(differ, static_cast<int>(english.size()) / 2);
    // The numbers are distinct and sorted, so starting at 1 and ending at the count leaves no gap:
    // 1, 2, 4 would end at 4 with a count of 3.
    EXPECT_EQ(english.begin()->first, 1);
    EXPECT_EQ(english.rbegin()->first, static_cast<int>(english.size()));
}

}  // namespace
}  // namespace brix::content
