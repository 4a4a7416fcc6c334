/*
 * Checks how log lines are put together, who receives them, and how the persistent log and the
 * count of draw calls behave. The log is static, so a listener or observer that a test sets stays
 * in place until the test takes it out again.
 */
#include "framework/platform/log.h"

#include <gmock/gmock.h>

#include "engine/console.h"
#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "support/headless_engine.h"

namespace brix::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

BRIX_DECLARE_EXCEPTION(DiskErrorException, Exception);

struct Collector : LogListener {
    void OnRecvLog(const String& text) override { lines.push_back(text); }

    std::vector<String> lines;
};

TEST(Log, LinesCarryTheShortNameOfTheException) {
    // The name loses its ending "Exception" and a colon joins it to the text. Null text drops the
    // colon too, while a plain Exception leaves an empty name in front of it.
    EXPECT_EQ(Log::Info("load", IllegalFileException()), "IllegalFile:load");
    EXPECT_EQ(Log::Info(nullptr, DiskErrorException()), "Disk");
    EXPECT_EQ(Log::Info("T", Exception()), ":T");
    EXPECT_EQ(Log::Info(String()), "");
}

TEST(Log, TheConsoleFollowsTheSwitchAndTheListenerOnlyErrors) {
    std::vector<std::string> console;
    engine::console::SetObserver([&](auto, std::string_view line) { console.emplace_back(line); });
    Collector listener;
    Log::SetListener(&listener);
    Log::Install();

    Log::Info("shown");
    ReportIgnored(IOException("ignored"));
    // With printing off, the error below stays out of the console but still reaches the listener.
    Config::PRINT = false;
    Log::Error("hidden", EOFException());
    // Both calls write into locals of this test, so they are undone before it returns.
    engine::console::SetObserver(nullptr);
    Log::SetListener(nullptr);

    EXPECT_THAT(console, ElementsAre("shown", HasSubstr("ignored")));
    EXPECT_THAT(listener.lines, ElementsAre("EOF:hidden"));
}

TEST(Log, ThePersistentLogEndsEachTextOnce) {
    const HeadlessEngine engine;
    Log::Write("abc");
    Log::Write("def\n");
    EXPECT_EQ(Log::Read(), "abc\ndef\n");
    Log::Delete();
    EXPECT_EQ(Log::Read(), "");
}

TEST(Log, DrawCallsAddUpByName) {
    Log::StartLogDrawCall();
    Log::AddLogDrawCall("floor", 2);
    Log::AddLogDrawCall("floor", 3);
    Log::AddLogDrawCall(String(), 1);
    // The null name counts as "unknown", but a null image adds nothing, or that entry would be 2.
    Log::AddLogDrawCall(static_cast<const Image*>(nullptr), 1);
    EXPECT_THAT(Log::EndLogDrawCall(), ElementsAre(testing::Pair("floor", 5), testing::Pair("unknown", 1)));
}

}  // namespace
}  // namespace brix::test
