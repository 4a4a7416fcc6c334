/*
 * Checks unlocking, dates and points of trophies, first as on a phone, where unlocking has no
 * effect, then on an editor platform that has trophies. Trophy and Config are static, so the
 * fixture sets the trophy data afresh for each test and puts the configuration back afterwards. It
 * also collects the console's lines, which show how each call was understood.
 */
#include "framework/platform/trophy.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/console.h"
#include "framework/app/config.h"
#include "support/headless_engine.h"

namespace brix::test {
namespace {

using testing::ElementsAre;

class TrophyTest : public testing::Test {
protected:
    TrophyTest() {
        Config::ENGINE_EDITOR = false;
        Trophy::StartAchievementSystem({"", ""});
        Trophy::SetData(8);
        engine::console::SetObserver([this](auto, std::string_view line) { console.emplace_back(line); });
    }
    ~TrophyTest() override {
        // The observer writes into a member of this fixture, so it has to go before that member is
        // destroyed.
        engine::console::SetObserver(nullptr);
        Config::ENGINE_EDITOR = editor_;
        Config::editorPlatform_ = platform_;
        Config::PRINT = print_;
    }

    const HeadlessEngine engine;
    std::vector<std::string> console;

private:
    // Member initializers run before the constructor's body, so these hold the settings from
    // before the body changes the first of them.
    const bool editor_ = Config::ENGINE_EDITOR;
    const int platform_ = Config::editorPlatform_;
    const bool print_ = Config::PRINT;
};

TEST_F(TrophyTest, OnThePhoneNothingUnlocksAndNumbersFromTheLimitCountAsUnlocked) {
    Trophy::Unlock(0, false);
    EXPECT_FALSE(Trophy::IsUnlock(0));
    EXPECT_TRUE(Trophy::IsUnlock(6));
    EXPECT_EQ(Trophy::GetData()[0].getDate_, Trophy::TrophyData::LOCKED);
    EXPECT_TRUE(console.empty());
    Trophy::SetData(19);
    EXPECT_EQ(Trophy::LimitNum(), 128) << "a full set has a platinum trophy";
}

TEST_F(TrophyTest, WhereTrophiesExistTheFirstUnlockDateStays) {
    Config::ENGINE_EDITOR = true;
    Config::editorPlatform_ = static_cast<int>(Platforms::x86);
    Config::PRINT = true;
    // Three values are the wrong number, so the call logs the mismatch and leaves the points as
    // they were.
    Trophy::SetPoints({1, 2, 3});
    Trophy::Unlock(2, true);
    const std::int64_t first = Trophy::GetData()[2].getDate_;
    // A repeat with true is logged as ALREADY and one with false as a plain unlock, yet neither
    // moves the date.
    Trophy::Unlock(2, true);
    Trophy::Unlock(2, false);
    EXPECT_NE(first, Trophy::TrophyData::LOCKED);
    EXPECT_EQ(Trophy::GetData()[2].getDate_, first);
    EXPECT_TRUE(Trophy::IsUnlock(2));
    EXPECT_EQ(Trophy::GetUnlockPoint(), 3) << "one bronze trophy, at the points that three values left unchanged";
    EXPECT_THAT(console, ElementsAre("Trophy.SetPoints[ERROR]    points.Length = 3(MISMATCH)", "Trophy.Unlock(2)",
                                     "Trophy.Unlock(2)    ALREADY", "Trophy.Unlock(2)"));
}

}  // namespace
}  // namespace brix::test
