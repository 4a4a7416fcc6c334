#include "framework/io/file_failure.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <exception>
#include <new>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/files.h"
#include "framework/base/exceptions.h"
#include "framework/io/io_fixture.h"

namespace brix {
namespace {

// The words are the framework's own, which it has in English without the game's tables.
class FileFailureTest : public test::IoTest {};

TEST_F(FileFailureTest, APlayerIsToldWhyInTheGamesWordsAndNeverTheErrorsOwn) {
    const auto full = std::make_exception_ptr(engine::FileError("write", "/no/such/place/rs/0001", ENOSPC));
    const struct {
        std::exception_ptr error;
        String told;
    } cases[] = {
        {full, "The disk is full:<br>/"},
        {std::make_exception_ptr(IllegalFileException("the record could not be written", full)),
         "The disk is full:<br>/"},
        {std::make_exception_ptr(engine::FileError("read", "/saves/rs/0001", "it is larger than it can be",
                                                   engine::FileError::Reason::TooLarge)),
         "This file is too large to be read:<br>/saves/rs/0001"},
        {std::make_exception_ptr(engine::DataFolderError(engine::DataFolderError::Cause::Taken, "/saves", "taken")),
         "Another copy of Brixolade is using this data folder:<br>/saves"},
        {std::make_exception_ptr(std::bad_alloc()), "There is not enough memory."},
        {std::make_exception_ptr(NullReferenceException("a null Ref")), "Something went wrong inside the game."},
        {std::make_exception_ptr(std::runtime_error("cannot")), "Something went wrong inside the game."},
    };
    for (const auto& [error, told] : cases) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& thrown) {
            SCOPED_TRACE(thrown.what());
            EXPECT_EQ(FileFailure::ReasonForPlayer(thrown), told);
        }
    }
    EXPECT_TRUE(FileFailure::DescribeForPlayer(std::bad_alloc()).IsNull());
}

// Standard error has the reason in the player's words too, in either language whatever the game's, on one line and
// with the path whole: never the system's.
TEST(FileFailure, StandardErrorHasTheReasonOnOneLineWithItsPathWhole) {
    const std::string odd = "/tmp/a\nb\xE9/" + std::string(60, 'c') + "/rs/0001";
    const std::string shown = "/tmp/a%0Ab%E9/" + std::string(60, 'c') + "/rs/0001";
    const struct {
        std::exception_ptr error;
        std::string english;
        std::string japanese;
    } cases[] = {
        {std::make_exception_ptr(engine::FileError("write", odd, EACCES)),
         "The game may not read or write this: " + shown, "読み書きする権限がありません。 " + shown},
        {std::make_exception_ptr(
             IllegalFileException("cannot", std::make_exception_ptr(engine::FileError("write", odd, ELOOP)))),
         "Its links go round in a loop: " + shown, "リンクが輪になっています。 " + shown},
        {std::make_exception_ptr(engine::DataFolderError(engine::DataFolderError::Cause::Taken, odd, "taken")),
         "Another copy of Brixolade is using this data folder: " + shown,
         "別のブリクソレードが、このデータフォルダを使っています。 " + shown},
        {std::make_exception_ptr(std::bad_alloc()), "There is not enough memory.", "メモリが足りません。"},
        {std::make_exception_ptr(std::runtime_error("cannot: No such file or directory")),
         "Something went wrong inside the game.", "ゲームの中でエラーが起きました。"},
    };
    for (const auto& [error, english, japanese] : cases) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& thrown) {
            SCOPED_TRACE(english);
            EXPECT_EQ(FileFailure::ReasonOnALine(thrown, false), english);
            EXPECT_EQ(FileFailure::ReasonOnALine(thrown, true), japanese);
        }
    }
}

TEST(FileFailure, APathTooLongForALineKeepsItsStartAndItsEnd) {
    EXPECT_EQ(FileFailure::ShownPath("/home/player/.local/share/brixolade/rs"),
              "/home/player/.local/share/brixolade/rs");
    // A tab would part the placeholders of the text that shows it.
    EXPECT_EQ(FileFailure::ShownPath("/tmp/a\tb\nc"), "/tmp/a%09b%0Ac");
    // Nor may a folder's name begin a tag of the window's text.
    EXPECT_EQ(FileFailure::ShownPath("/tmp/<br><co=FF0000>rs"), "/tmp/%3Cbr>%3Cco=FF0000>rs");
    const String path = "/tmp/" + String(std::string(4070, 'a')) + "/brixolade/rs";
    const String shown = FileFailure::ShownPath(path);
    EXPECT_EQ(shown.Length(), 44);
    EXPECT_TRUE(shown.StartsWith("/tmp/aaaaaaaaaaa…"));
    EXPECT_TRUE(shown.EndsWith("aaaa/brixolade/rs"));
    // A letter beyond the first plane is kept whole or left out, never cut in two.
    const String wide = String(std::string(15, 'a') + "\xF0\x9F\x8E\xAE" + std::string(60, 'b'));
    EXPECT_EQ(FileFailure::ShownPath(wide).Substring(0, 16), String(std::string(15, 'a') + "…"));
    // Nor is a byte written as %NN, by the system's path or here, cut in two.
    for (const String& escaped : {String("\x1F"), String("%1F")}) {
        const String around = String(std::string(14, 'a')) + escaped + String(std::string(60, 'b')) + escaped + "c";
        const String cut = FileFailure::ShownPath(around);
        EXPECT_TRUE(cut.StartsWith(String(std::string(14, 'a') + "…"))) << cut.ToUtf8();
        EXPECT_TRUE(cut.EndsWith("%1Fc")) << cut.ToUtf8();
    }
}

}  // namespace
}  // namespace brix
