// A game killed at any moment of a save comes back as the game before that save or after it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <regex>
#include <thread>

#include "engine/child_process.h"
#include "game/app/app_data.h"
#include "game/app/form_id.h"
#include "game/app/save_slot.h"
#include "game/app/touch_ids.h"
#include "game/screens/my_form_base.h"
#include "game/screens/title_form.h"
#include "game/windows/sub_form.h"
#include "lab/play/controls.h"
#include "support/temp_folder.h"
#include "support/test_copy.h"

namespace brix::game {
namespace {

// Set in the copy of this test that the test itself starts and kills.
constexpr const char* kChildFolder = "BRIXOLADE_SAVE_LOOP_FOLDER";

void Expect(bool reached, const char* goal) {
    if (!reached) lab::GiveUp(goal);
}

// Continues the first slot's game from the title, as a player would.
void ContinueFromTheTitle(lab::Driver& driver) {
    Expect(driver.ClickArea(ID_TITLEMENU, TitleForm::MENU_START), "open the slots");
    driver.Step(2);
    Expect(driver.ClickArea(ID_DLGSEL, MyFormBase::Tv(VALUE_SELECT, TitleForm::SAVETYPE_MANUAL)), "pick the slot");
    driver.Step(3);
    Expect(lab::TopWindow() && lab::TopWindow()->type_ == TYPE_SAVE_MENU, "be offered the saved game");
    lab::TopWindow()->Pop(TitleForm::SAVEMENU_CONTINUE);
    Expect(driver.StepUntil([] { return static_cast<bool>(AppData::GetInstance().save_); }, 100), "continue");
}

// Boots on the folder, goes on with its game or starts one, and saves for ever, each time under the next number.
[[noreturn]] void SaveUntilKilled(const std::string& folder) {
    lab::Driver driver({.dataFolder = folder});
    lab::BootToTitle(driver);
    AppData& app = AppData::GetInstance();
    const bool found = app.sysSave_->ints[SaveSlot{}.DateIndex()] != SaveSlot::EMPTY_DATE;
    if (found) {
        ContinueFromTheTitle(driver);
    } else {
        lab::BeginNewGame(driver);
        app.save_->strs[SAVES_NAME] = "0";
    }
    long long number = std::stoll(app.GetStoreName().ToUtf8());
    std::printf("%s %lld\n", found ? "loaded" : "new", number);
    for (;;) {
        app.save_->strs[SAVES_NAME] = Concat(++number);
        app.SaveGame(false, true);
        std::printf("saved %lld\n", number);
        std::fflush(stdout);
    }
}

// The number after the last `word` in the output, or -1.
long long LastNumber(const std::string& output, const std::string& word) {
    const std::regex line(word + " (-?[0-9]+)\n");
    long long number = -1;
    for (std::sregex_iterator match(output.begin(), output.end(), line), end; match != end; ++match) {
        number = std::stoll((*match)[1]);
    }
    return number;
}

int CountLeftovers(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        count += entry.path().extension() == ".unfinished";
    }
    return count;
}

TEST(SaveKill, AGameKilledWhileSavingRestartsWithTheOldOrTheNewSave) {
#ifdef __SANITIZE_THREAD__
    // There a game saves once in a few seconds, and its rounds of up to forty saves would take most of an hour.
    GTEST_SKIP() << "a game under the race detector saves too slowly for the rounds of kills";
#endif
    if (const char* folder = std::getenv(kChildFolder)) SaveUntilKilled(folder);

    using Clock = std::chrono::steady_clock;
    constexpr int kKills = 8;
    constexpr int kMostSavesBeforeAKill = 40;
    const test::TempFolder folder;
    const test::WithoutShardSettings wholeRun;
    setenv(kChildFolder, folder.Path().c_str(), 1);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    long long lastSaved = -1;
    int saves = 0;
    for (int kill = 0; kill <= kKills; ++kill) {
        engine::ChildProcess child(self, {"--gtest_filter=SaveKill.*"});
        const int savesBeforeKill = 1 + static_cast<int>(random() % kMostSavesBeforeAKill);
        std::string output;
        Clock::time_point firstSave;
        long long restarted = -1;
        for (;;) {
            ASSERT_FALSE(child.HasExited()) << output;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            output += child.TakeNewOutput();
            const long long saved = LastNumber(output, "saved");
            if (saved < 0) continue;
            if (restarted < 0) {
                firstSave = Clock::now();
                restarted = LastNumber(output, kill == 0 ? "new" : "loaded");
            }
            if (saved - restarted >= savesBeforeKill) break;
        }
        // Whatever the last run printed last, the save after it may also have been whole.
        if (kill > 0) {
            EXPECT_TRUE(restarted == lastSaved || restarted == lastSaved + 1)
                << "restarted with " << restarted << " after saving " << lastSaved;
        }
        if (kill == kKills) break;

        // At a random moment of the save that follows.
        const auto perSave = (Clock::now() - firstSave) / std::max(savesBeforeKill - 1, 1);
        std::this_thread::sleep_for(perSave * (random() % 1000) / 1000);
        child.Kill();
        output += child.GetOutput();
        lastSaved = LastNumber(output, "saved");
        saves += static_cast<int>(lastSaved - restarted);
    }
    unsetenv(kChildFolder);
    EXPECT_GE(saves, kKills) << "every run saved before it was killed";
    EXPECT_LE(CountLeftovers(folder.Path()), 1) << "only the last kill's copy can still be there";
    RecordProperty("saves", saves);
}

}  // namespace
}  // namespace brix::game
