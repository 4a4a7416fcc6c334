/*
 * Checks how text and stored data are read at launch: argument splitting, key and value text,
 * identifiers read back from a stream, and the choice of save folder. The parsing tests pin down a
 * lenient reading of incomplete text. The folder test works on real files under a temporary root,
 * and its steps depend on what the earlier ones left there.
 */
#include <gmock/gmock.h>

#include "engine/files.h"
#include "framework/app/application_screen.h"
#include "framework/app/bundle.h"
#include "framework/app/common_control.h"
#include "framework/app/config.h"
#include "framework/app/save_folder.h"
#include "framework/base/exceptions.h"
#include "framework/base/streams.h"
#include "support/temp_folder.h"

namespace brix {
namespace {

namespace files = engine::files;
using testing::ElementsAre;

TEST(LaunchArguments, SplitAtSpacesOutsideQuotes) {
    // An opening quote starts a new argument even with no space before it, empty quotes give an
    // empty argument, and the full-width space separates too.
    EXPECT_THAT(ApplicationScreen::ParseLaunchArguments(R"( one"two words" ""　last )"),
                ElementsAre("one", "two words", "", "last"));
    EXPECT_TRUE(ApplicationScreen::ParseLaunchArguments(nullptr).empty());
}

TEST(Bundle, ReadsPairsAndSurvivesTextThatStopsShort) {
    // A repeated key keeps its last value. A bare "b=" at the end is dropped, while a quoted empty
    // value is kept. An unclosed quote yields what was read so far, trailing backslash included.
    const std::vector<std::pair<String, String>> cases = {{"", ""},
                                                          {"lonely", ""},
                                                          {"a=1, b=2,a=3", "a:3;b:2;"},
                                                          {"a=1, b=", "a:1;"},
                                                          {R"("k, y"="say \"hi\"")", R"(k, y:say "hi";)"},
                                                          {R"(a="", b="\\", c="open\)", R"(a:;b:\;c:open\;)"}};
    for (const auto& [text, expected] : cases) {
        const Bundle bundle(text);
        String pairs = "";
        for (const String& key : bundle.Keys()) pairs += Concat(key, ":", bundle.GetString(key), ";");
        EXPECT_EQ(pairs, expected) << text;
    }
}

TEST(Bundle, FallsBackOnlyWhenGivenADefault) {
    const Bundle bundle("n=5000000000 word=x");
    EXPECT_EQ(bundle.GetLong("n"), 5'000'000'000);
    // The number does not fit in a 32-bit int, so the default is returned instead of a cut-off
    // value.
    EXPECT_EQ(bundle.GetInt("n", 7), 7);
    EXPECT_EQ(bundle.GetFloat("word", 7), 7);
    EXPECT_THROW(bundle.GetInt("word"), Exception);
    EXPECT_THROW(bundle.GetString("absent"), Exception);
}

TEST(Id, KeepsItsNamesThroughAStream) {
    ByteArrayOutputStream out;
    CommonControl::EVT_EXIT().Serialize(out);
    ByteArrayInputStream in(out.ToByteArray());
    Id read;
    read.Deserialize(in);
    EXPECT_EQ(read.ToString(), "CommonControl.EVT_EXIT(4)");
    // The key read back is the very same string instance, not merely an equal one.
    EXPECT_TRUE(read.Key.IsSameInstance(CommonControl::EVT_EXIT().Key));
    // Equality goes by the number and ignores the differing name.
    EXPECT_TRUE(read == Id(4, "Other"));
    EXPECT_EQ(CommonControl::RegistId().Value, 6);
}

TEST(SaveFolder, MovesOldSavesOnIPhoneOnlyIntoAnEmptyFolder) {
    Config::ENGINE_EDITOR = false;
    const test::TempFolder root;
    SaveFolder::PlatformFolders folders = {engine::Platform::Android, root / "Documents", root / "Caches", ""};
    const std::string oldSave = root / "Documents/Brixolade/rs/0";
    files::WriteText(oldSave, "first");
    EXPECT_EQ(SaveFolder::Choose(folders), root / "Documents");

    folders.platform = engine::Platform::IPhone;
    EXPECT_EQ(SaveFolder::Choose(folders), root / "Application Support");
    EXPECT_FALSE(files::IsFile(oldSave));

    files::WriteText(oldSave, "second");
    // The new folder already holds a save, so this call moves nothing and "first" is not
    // overwritten.
    SaveFolder::Choose(folders);
    EXPECT_EQ(files::ReadText(root / "Application Support/rs/0"), "first");
    EXPECT_TRUE(files::IsFile(oldSave));
}

}  // namespace
}  // namespace brix
