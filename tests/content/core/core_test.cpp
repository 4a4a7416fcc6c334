/*
 * Exercises the content core from text to finished files: outline parsing, index numbering and its
 * error messages, archive names, and the rules for rerunning build jobs. The index tests parse a
 * literal string through one helper, so the line numbers they expect count from the start of that
 * string. The build test is one long sequence on a single temporary folder, where each expected
 * job count depends on the stamps and outputs left by the steps before it.
 */
#include <gmock/gmock.h>

#include "content/core/archive.h"
#include "content/core/build.h"
#include "support/temp_folder.h"

namespace brix::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Index IndexOf(const std::string& text) {
    Index index;
    // The name given to SplitLines is the prefix that the expected error messages carry, as in
    // "common.index:3".
    index.AddPackage("common", ParseOutline(SplitLines("common.index", text)));
    return index;
}

TEST(Source, KeepsQuotedBlanksAndColoursButDropsComments) {
    const auto outline =
        ParseOutline(SplitLines("a", "# title\ntext \"a # \\\"b\" #ff0000 # why\r\n  one\n    two\n  three\n"));

    ASSERT_EQ(outline.size(), 1u);
    EXPECT_THAT(outline[0].words, ElementsAre("text", "\"a # \\\"b\"", "#ff0000"));
    EXPECT_EQ(Unquote(outline[0].words[1]), "a # \"b");
    ASSERT_EQ(outline[0].children.size(), 2u);
    EXPECT_EQ(outline[0].children[0].children.at(0).where.line, 4);
}

TEST(Index, NumbersBareNamesAfterTheHighestAndWritesConstants) {
    // Bare names continue from the section's highest number, even one listed after them: 29 makes
    // "early" 30 and "late" 31, and the later 3 changes nothing. [seb] gives no constant prefix,
    // so its entry stays out of the header.
    const Index index = IndexOf("[img] RES_IMG\nearly\n29 bar\nlate\n3 dot\nalias OLD_BAR bar\n[seb]\n1 unnamed\n");

    EXPECT_THAT(index.ConstantsHeader("common"),
                AllOf(HasSubstr("RES_IMG_DOT = 3;"), HasSubstr("RES_IMG_EARLY = 30;"), HasSubstr("RES_IMG_LATE = 31;"),
                      HasSubstr("OLD_BAR = 29;"), Not(HasSubstr("UNNAMED"))));
}

TEST(Index, RefusesMistakesWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"[img]\n4 a\n4 b", "common.index:3: error: number 4 already belongs to 'a' at common.index:2"},
        {"[img]\n4 a\na", "common.index:3: error: 'a' is already listed"},
        {"4 a", "common.index:1: error: expected the heading"},
        {"[img]\n4 caf\xE9", "common.index:2: error: the text is not clean UTF-8"},
    };
    for (const auto& [text, message] : cases) {
        // Bound by name: the clang that scripts/tidy runs can't capture a structured binding.
        EXPECT_THAT([&text = text] { IndexOf(text); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

TEST(Archive, RefusesNamesThatTheReaderWouldConfuse) {
    Archive archive;
    archive.Add("text.txt", "");
    EXPECT_THROW(archive.Add("Text.TXT", ""), ContentError);
}

TEST(Build, RunsAJobAgainOnlyWhenItIsStale) {
    const test::TempFolder folder;
    const BuildFolders folders{folder / "data", folder / "stamps"};
    const Path input = folder / "input";
    Project project;
    // The output is named after the input's content, so changing "first" to "second" also leaves
    // first.dat behind as a file the build must delete.
    const auto copy = [&] {
        if (ReadFile(input) == "bad") Fail({"input", 7}, "no good");
        return Outputs{{ReadFile(input) + ".dat", "bytes"}};
    };
    // The trailing false sets "constant" apart: the index edit below reruns one job, while a new
    // version reruns both.
    const std::vector<Job> jobs{{"copy", {input}, copy}, {"constant", {}, [] { return Outputs{}; }, false}};
    const auto run = [&](const char* version = "1") { return RunJobs(project, jobs, folders, version); };

    WriteFileIfChanged(input, "first");
    EXPECT_EQ(run().jobsRun, 2);
    EXPECT_EQ(run().jobsRun, 0);

    WriteFileIfChanged(input, "second");
    EXPECT_EQ(run().jobsRun, 1);
    EXPECT_THAT(FindFiles(folders.data), ElementsAre(folders.data / "second.dat"));

    remove(folders.data / "second.dat");
    EXPECT_EQ(run().jobsRun, 1);
    project.index.Edit("common", "img").Declare("new", {});
    EXPECT_EQ(run().jobsRun, 1);
    EXPECT_EQ(run("2").jobsRun, 2);

    WriteFileIfChanged(input, "bad");
    EXPECT_THAT(run("2").errors, ElementsAre("input:7: error: no good"));
    // A failed job must not count as up to date, or this second run would hide the error.
    EXPECT_THAT(run("2").errors, ElementsAre("input:7: error: no good"));
}

}  // namespace
}  // namespace brix::content
