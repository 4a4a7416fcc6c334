#include "content/data/data_builder.h"

#include <gmock/gmock.h>

#include "framework/io/jar_inflater.h"
#include "support/temp_folder.h"

namespace brix::content {
namespace {

using testing::Contains;
using testing::Field;

class DataBuilderTest : public testing::Test {
protected:
    DataBuilderTest() {
        std::filesystem::copy(Path(BRIXOLADE_CONTENT_FOLDER) / "schema", folder_ / "schema");
        WriteFileIfChanged(folder_ / "index/events.index", "[event]\n0 written\n1 unwritten\n");
        WriteFileIfChanged(folder_ / "data/story.rows", "event written do=boom\nmanual first \"一\" \"One\"\n");
        WriteFileIfChanged(folder_ / "text/words.text", "\"名前\" \"Name\"\n");
        project_ = {folder_.Path(), BRIXOLADE_LETTERING_FONT, Index::Load(folder_ / "index")};
    }

    test::TempFolder folder_;
    Project project_;
    DataBuilder builder_;
};

TEST_F(DataBuilderTest, TheGameFindsEnglishOnlyInTheEnglishFolder) {
    const std::string archive = builder_.Plan(project_).front().run().at("xls.dat");
    Bytes bytes(static_cast<int>(archive.size()));
    std::ranges::copy(archive, bytes.begin());
    const JarInflater reader(bytes);
    const auto entry = [&](const char* name) { return std::string(AsChars(reader.GetData(name))); };

    EXPECT_EQ(entry("manual.txt"), "一");
    EXPECT_EQ(entry("English.lproj/manual.txt"), "One");
    EXPECT_EQ(entry("English.lproj/text.txt"), "名前\tName");
    EXPECT_FALSE(reader.Exist("text.txt"));
    EXPECT_EQ(reader.GetSize("item.txt"), 0) << "a table without rows must still be there";
}

TEST_F(DataBuilderTest, AnEventThatCodeStartsIsMissingUntilItHasAScript) {
    const std::vector<IndexEntry> missing = builder_.Missing(project_);
    EXPECT_THAT(missing, Contains(Field(&IndexEntry::name, "unwritten")));
    EXPECT_THAT(missing, testing::Not(Contains(Field(&IndexEntry::name, "written"))));
}

}  // namespace
}  // namespace brix::content
