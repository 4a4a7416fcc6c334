// A save cut short at each of its file calls, by a kill or by a failure of that call, in a child copy of the game. The
// next start must load the game as it was before the save or after it, and the title must show that same game. A
// switch to a downloaded language pack is cut short the same way.
// This executable puts itself between the game and the C library's file calls, so that a child can be stopped there.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <filesystem>
#include <thread>

#include "engine/preferences.h"
#include "framework/base/string_ex.h"
#include "framework/i18n/language.h"
#include "framework/i18n/language_preferences.h"
#include "framework/i18n/language_switch.h"
#include "framework/io/storage.h"
#include "game/app/app_data.h"
#include "game/app/form_manager.h"
#include "game/app/save_slot.h"
#include "game/screens/boot_form.h"
#include "game/screens/game_form.h"
#include "game/screens/title_form.h"
#include "support/downloaded_packs.h"
#include "support/game_test.h"

namespace {

// The calls still to pass before the one that is stopped; negative while no child is armed.
std::atomic<int> callsToGo{-1};
std::atomic<bool> killing{true};

// Whether this call is the one to fail; the one to kill does not return.
bool Strike() {
    if (callsToGo.load() < 0 || callsToGo.fetch_sub(1) != 0) return false;
    if (killing) kill(getpid(), SIGKILL);
    errno = EIO;
    return true;
}

template <typename Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    static auto* const next = Next<int(const char*, int, ...)>("open");
    return Strike() ? -1 : next(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    static auto* const next = Next<int(int, const char*, int, ...)>("openat");
    return Strike() ? -1 : next(folder, path, flags, mode);
}

ssize_t write(int fd, const void* bytes, size_t count) {
    static auto* const next = Next<ssize_t(int, const void*, size_t)>("write");
    return Strike() ? -1 : next(fd, bytes, count);
}

int fsync(int fd) {
    static auto* const next = Next<int(int)>("fsync");
    return Strike() ? -1 : next(fd);
}

int close(int fd) {
    static auto* const next = Next<int(int)>("close");
    return Strike() ? -1 : next(fd);
}

int rename(const char* from, const char* to) {
    static auto* const next = Next<int(const char*, const char*)>("rename");
    return Strike() ? -1 : next(from, to);
}

int unlink(const char* path) {
    static auto* const next = Next<int(const char*)>("unlink");
    return Strike() ? -1 : next(path);
}

}  // extern "C"

namespace brix::game {
namespace {

namespace fs = std::filesystem;

// How a child's save ended.
enum class Ending { Stopped, Finished };

class InterruptedSave : public test::GameTest {
protected:
    void SetUp() override {
#ifdef __SANITIZE_THREAD__
        // The race detector's own locks may be held by another thread at the fork, and the child would wait on them.
        GTEST_SKIP() << "a forked copy of a threaded game cannot run under the race detector";
#endif
    }

    // Saves in a child whose `call`th file call is stopped.
    static Ending SaveInChild(int call, bool kill) {
        return InChild(call, kill, [] { App().SaveGame(false, true); });
    }

    // Does the work in a child whose `call`th file call is stopped.
    template <typename Work>
    static Ending InChild(int call, bool kill, Work work) {
        const pid_t child = fork();
        if (child == 0) {
            killing = kill;
            callsToGo = call;
            try {
                work();
            } catch (const std::exception&) {
            }
            const bool reached = callsToGo.load() < 0;
            callsToGo = -1;
            _exit(reached ? 0 : 1);
        }
        int status = 0;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > giveUp) {
                ::kill(child, SIGKILL);
                waitpid(child, &status, 0);
                ADD_FAILURE() << "the child hung after call " << call;
                return Ending::Stopped;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 1 ? Ending::Finished : Ending::Stopped;
    }

    void StartAgain() {
        FormManager::GetInstance().ChangeCurrentForm(App().frmBoot_);
        driver.Step(2);
        ASSERT_TRUE(driver.StepUntil([] { return App().IsTopForm(App().frmTitle_.Get()); }));
    }

    static std::string Store() {
        return Storage::GetFolder(Storage::MEDIA_RECORDSTORE).ToUtf8();
    }

    static void Copy(const std::string& from, const std::string& to) {
        fs::remove_all(to);
        fs::copy(from, to, fs::copy_options::recursive);
    }

    // Far more than a save makes, so that a save that never ends is told from one that ends late.
    static constexpr int kMostCalls = 400;

    // Cuts the save at each call in turn, until one save runs through; answers how many calls it made.
    int CutEverywhere(bool kill) {
        StartNewGame();
        Play(40);
        App().SaveGame(false, true);
        const std::int64_t old = App().GetMoney();
        App().save_->lngs[SAVEL_MONEY] = old + 4321;
        const std::string before = folder / "before";
        Copy(Store(), before);

        for (int calls = 0;; ++calls) {
            if (calls == kMostCalls) {
                ADD_FAILURE() << "no save ran to its end within " << kMostCalls << " file calls";
                return calls;
            }
            const Ending ending = SaveInChild(calls, kill);
            StartAgain();
            const Property& system = *App().sysSave_;
            const SaveSlot slot;
            const String summary = system.strs[slot.MoneyIndex()];
            const int date = system.ints[slot.DateIndex()];
            App().LoadGame(0);
            const std::int64_t loaded = App().GetMoney();
            EXPECT_TRUE(loaded == old || loaded == old + 4321) << "call " << calls << ": " << loaded;
            EXPECT_EQ(summary, Concat(loaded)) << "call " << calls;
            EXPECT_EQ(date,
                      App().GetYear() * SaveSlot::DATE_YEAR + App().GetMonth() * SaveSlot::DATE_MONTH + App().GetWeek())
                << "call " << calls;
            if (ending == Ending::Finished) return calls;

            Copy(before, Store());
            App().LoadGame(0);
            App().save_->lngs[SAVEL_MONEY] = old + 4321;
        }
    }
};

TEST_F(InterruptedSave, AKillAtAnyFileCallLeavesTheOldGameOrTheNewAndItsSummary) {
    const int calls = CutEverywhere(true);
    EXPECT_GT(calls, 8) << "a save opens, writes, syncs and renames two files";
    RecordProperty("calls", calls);
}

TEST_F(InterruptedSave, AFailureOfAnyFileCallLeavesTheOldGameOrTheNewAndItsSummary) {
    EXPECT_GT(CutEverywhere(false), 8);
}

// A switch to a pack that the player downloaded, cut short at each of its file calls: the next start must find the
// choice before it and the pack before it, or both after it, in preferences that it can read.
TEST_F(InterruptedSave, AKillAtAnyFileCallOfALanguageSwitchLeavesTheChoiceAndItsPackBeforeOrAfter) {
    Boot();
    const auto [oldPlace, newPlace, oldPack, newPack] = test::DownloadedPacks();
    ASSERT_TRUE(Language::SetLanguagePack(oldPlace, oldPack, true));
    const std::string data = Storage::GetFolder(Storage::MEDIA_DATAFOLDER).ToUtf8();
    const std::string preferences = folder / "preferences";
    const std::string pack = data + "/" + Language::CUSTOM_LANG_FILE;
    const std::string kept = folder / "kept";
    fs::create_directories(kept);
    fs::copy(preferences, kept + "/preferences");
    fs::copy(pack, kept + "/pack");

    for (int calls = 0;; ++calls) {
        ASSERT_LT(calls, kMostCalls) << "no switch ran to its end";
        const Ending ending = InChild(calls, true, [&] { Language::SetLanguagePack(newPlace, newPack, true); });
        EXPECT_FALSE(fs::exists(preferences + ".damaged")) << "call " << calls;
        const engine::Preferences stored(preferences);
        const String choice(stored.GetString(Language::PREF_LANG_PACK));
        Language::FinishPackSwitch(String(stored.GetString(Language::PREF_CUSTOM_LANG_LOCATION)));
        const Bytes found = Storage::Read(Storage::MEDIA_DATAFOLDER, false, Language::CUSTOM_LANG_FILE);
        const bool switched = choice == newPlace;
        EXPECT_TRUE(switched || choice == oldPlace) << "call " << calls << ": " << choice;
        EXPECT_TRUE(std::ranges::equal(found.Span(), (switched ? newPack : oldPack).Span()))
            << "call " << calls << ": the choice names one pack and the file holds another";
        EXPECT_EQ(String(stored.GetString(Language::PREF_CUSTOM_LANG_LOCATION)), choice) << "call " << calls;
        if (ending == Ending::Finished) {
            EXPECT_TRUE(switched);
            EXPECT_GT(calls, 8) << "a switch writes and renames the pack and the preferences";
            RecordProperty("calls", calls);
            break;
        }
        fs::copy(kept + "/preferences", preferences, fs::copy_options::overwrite_existing);
        fs::copy(kept + "/pack", pack, fs::copy_options::overwrite_existing);
    }
}

}  // namespace
}  // namespace brix::game
