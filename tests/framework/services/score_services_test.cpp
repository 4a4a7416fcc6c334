// The platform's achievements and leaderboards, which this platform does not have, and the companion app's pages.
#include <gmock/gmock.h>

#include "engine/console.h"
#include "framework/app/config.h"
#include "framework/base/base_hooks.h"
#include "framework/base/exceptions.h"
#include "framework/services/achievement.h"
#include "framework/services/leaderboard.h"
#include "framework/services/velto_base.h"
#include "framework/services/zevi_manager.h"
#include "support/bytes.h"
#include "support/headless_engine.h"

namespace brix::test {
namespace {

// Collects the console's lines, because on this platform the log is where the outcome of most
// calls shows.
class ScoreServicesTest : public testing::Test {
protected:
    ScoreServicesTest() {
        Config::PRINT = true;
        // The observer holds a pointer to this fixture, so the destructor has to remove it before
        // `log` is gone.
        engine::console::SetObserver([this](auto, std::string_view line) { log += std::string(line) + "\n"; });
    }
    ~ScoreServicesTest() override { engine::console::SetObserver(nullptr); }

    // The log since the last call.
    std::string TakeLog() { return std::exchange(log, ""); }

    HeadlessEngine engine;
    std::string log;
};

TEST_F(ScoreServicesTest, AnAchievementIsUnlockedOnceAtFullProgress) {
    Achievement::Unlock(0, 100, false);
    EXPECT_EQ(TakeLog(), "Achievement.GetKey( 0 )    [ERROR]Not Set Data\n");

    Achievement::SetData({"0\tfirst", "1\tsecond"});
    // Progress is held between 0 and 100: -5 is reported as 0 and 150 as 100. Only full progress
    // unlocks, so the second call for key 0 finds it already done, and key 2 is past the two
    // entries.
    Achievement::Unlock(1, -5, true);
    Achievement::Unlock(0, 150, true);
    Achievement::Unlock(0, 100, true);
    Achievement::Unlock(2, 100, true);
    EXPECT_EQ(TakeLog(),
              "Achievement.Unlock( second / 0 )\nAchievement.Unlock( first / 100 )\n"
              "Achievement.Unlock( first )    ALREADY\nAchievement.GetKey( 2 )    [ERROR]Array Over(2/2)\n");
    // A date of -1 marks an achievement that has not been unlocked; ResetAll brings it back.
    EXPECT_NE(Achievement::GetData()[0].getDate_, -1);
    EXPECT_EQ(Achievement::GetData()[1].getDate_, -1);

    Achievement::ResetAll();
    EXPECT_EQ(Achievement::GetData()[0].getDate_, -1);
    // A row without a second column is refused.
    EXPECT_THROW(Achievement::SetData({"3"}), Exception);
}

TEST_F(ScoreServicesTest, ADisabledBoardIsNeitherSentNorLoaded) {
    EXPECT_FALSE(Leaderboard::StartRankingLoad());
    // The columns are key, name, flag and title, and the last two may be missing. A flag of 0
    // disables "guests", no flag leaves "money" enabled, and row 2 has no name and so stays out of
    // the loaded keys.
    Leaderboard::SetData({"0\tmoney", "1\tguests\t0\tGuests", "2\t\t1", "3\tdays\t1\tDays"});
    EXPECT_EQ(Leaderboard::GetData()[3].title_, "Days");
    // Drops the lines logged so far, so that the comparison below covers the three calls alone.
    TakeLog();

    Leaderboard::Send(1, 5);
    Leaderboard::Send(0, 7);
    EXPECT_TRUE(Leaderboard::StartRankingLoad());
    EXPECT_EQ(TakeLog(),
              "Leaderboard.GetKey( 1 )    [ERROR]Flag Disable\nLeaderboard.SendS( money / 7 )\n"
              "GetAllKey(money|days)\nStartRankingLoad(money|days)\n");
    // No platform service ever answers the load, so it stays in the connecting state.
    EXPECT_EQ(Leaderboard::IsEndRankingLoad(), Leaderboard::RESULT_CONNECTING);
}

struct Companion final : ZeviManager {
    // One list with two scores and an empty one, to show that an empty list is still written with
    // its length.
    Array<Array<std::int64_t>> GetScoreList() const override { return {{1, 2}, Array<std::int64_t>(0)}; }
    bool IsGlobal() const override { return global; }
    bool global = false;
};

TEST_F(ScoreServicesTest, TheCompanionsPagesAreForJapanUnlessTheGameSaysOtherwise) {
    // With a locale outside Japan, IsGlobal alone decides whether the pages are enabled.
    BaseHooks::emulatedLocale = [] { return String("en-US"); };
    Companion companion;
    EXPECT_FALSE(companion.IsEnabled());
    companion.global = true;
    EXPECT_TRUE(companion.IsEnabled());

    EXPECT_EQ(ToHex(companion.WriteSendData(ZeviManager::TYPE_CHAT, 3)), Hex("00000019 0000000000000003"));
    // The ranking adds the score lists to what the chat sends: 2 lists, then length 2 with the
    // eight-byte scores 1 and 2, then length 0.
    EXPECT_EQ(ToHex(companion.WriteSendData(ZeviManager::TYPE_RANKING, 3)),
              Hex("00000019 0000000000000003 00000002 00000002 0000000000000001 0000000000000002 00000000"));
}

// Stands in for a full disk: saving everything throws.
struct RefusedDisk final : VeltoBase {
    RefusedDisk() { Register(); }
    void Save() override {}
    void SaveAll() override { throw IOException("No space left on device"); }
};

TEST_F(ScoreServicesTest, TheCompanionsPagesOpenWhenTheDiskRefusesTheSaveBeforeThem) {
    Config::endpoints.portalBase = "https://portal.example";
    const RefusedDisk service;
    Companion companion;
    companion.global = true;
    // Open saves first; the exception must stay inside, and the log shows that the page was opened
    // all the same.
    EXPECT_NO_THROW(companion.Open(ZeviManager::TYPE_CHAT, 1));
    EXPECT_THAT(TakeLog(), testing::HasSubstr("[OpenURL]"));
}

}  // namespace
}  // namespace brix::test
