// The application's frame, with the real game: errors, the jingle, and the windows that scripts open.
#include "game/app/main.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/keys.h"
#include "engine/preferences.h"
#include "engine/prompts.h"
#include "engine/system_info.h"
#include "engine/url_opener.h"
#include "framework/app/application_manager.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_random.h"
#include "framework/base/scope_exit.h"
#include "framework/base/string_ex.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/i18n/language_preferences.h"
#include "framework/i18n/language_state.h"
#include "framework/i18n/language_switch.h"
#include "framework/io/player_prefs.h"
#include "framework/io/record_store.h"
#include "framework/io/storage.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_player.h"
#include "game/app/app_data.h"
#include "game/app/app_plugin.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/main_panel.h"
#include "game/app/reward_kind.h"
#include "game/app/save_slot.h"
#include "game/app/window_kind.h"
#include "game/data/event_data.h"
#include "game/screens/game_pad_textures.h"
#include "game/screens/language_form.h"
#include "game/screens/surface_manager.h"
#include "game/services/sp_form.h"
#include "game/windows/sub_form.h"
#include "ids/sound.h"
#include "lab/play/controls.h"
#include "support/downloaded_packs.h"
#include "support/game_test.h"
#include "support/test_application.h"

namespace brix::game {
namespace {

// While not 0, writing to the unfinished copy of a save fails with this error, as a full, failing or read-only disk
// under the save folder would refuse it. A plain int read with the compiler's own atomics, so that write() below calls
// into no race detector.
int refusedWrites = 0;
// Every file written, as on a disk that is only to be read, and not the saves alone.
bool everyWriteRefused = false;

void RefuseWrites(int error, bool everyFile = false) {
    __atomic_store_n(&everyWriteRefused, everyFile, __ATOMIC_SEQ_CST);
    __atomic_store_n(&refusedWrites, error, __ATOMIC_SEQ_CST);
}

bool IsUnfinishedSave(int fd) {
    char target[4096] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    if (readlink(link.c_str(), target, sizeof target - 1) <= 0) return false;
    const std::string_view path(target);
    const bool anyFile = __atomic_load_n(&everyWriteRefused, __ATOMIC_SEQ_CST);
    return (anyFile || path.find("/rs/") != std::string_view::npos) && path.ends_with(".unfinished");
}

}  // namespace
}  // namespace brix::game

extern "C" __attribute__((no_sanitize("thread"))) ssize_t write(int fd, const void* data, size_t size) {
    static const auto next = reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(dlsym(RTLD_NEXT, "write"));
    const int refusal = __atomic_load_n(&brix::game::refusedWrites, __ATOMIC_SEQ_CST);
    if (refusal != 0 && fd > STDERR_FILENO && brix::game::IsUnfinishedSave(fd)) {
        errno = refusal;
        return -1;
    }
    return next(fd, data, size);
}

namespace brix::game {
namespace {

using testing::HasSubstr;

class FailsOnce final : public FormBase {
public:
    explicit FailsOnce(std::function<void()> fail) : FormBase(FORMID_TEST), fail_(std::move(fail)) {}

    bool Update() override {
        if (!std::exchange(failed, true)) fail_();
        return true;
    }

    bool failed = false;

private:
    std::function<void()> fail_;
};

class MainTest : public test::GameTest {
protected:
    explicit MainTest(lab::DriverOptions options = {}) : GameTest(std::move(options)) {}

    void FailAFrame(std::function<void()> fail = [] { throw InvalidOperationException("jammed"); }) {
        const auto form = MakeRef<FailsOnce>(std::move(fail));
        app.Push(form);
        driver.StepUntil([&] { return form->failed; }, 10);
        driver.Step(10);
    }

    AppData& app = AppData::GetInstance();
};

TEST_F(MainTest, AnErrorDuringPlayIsLoggedAndPlayGoesOn) {
    StartNewGame();
    app.sysSave_->strs[SYSSAVES_ERROR] = String(u'x', 10'240);
    FailAFrame();

    ASSERT_EQ(engine::Prompts::Get().GetScript().dialogs.size(), 1u);
    EXPECT_EQ(engine::Prompts::Get().GetScript().dialogs[0].focus, engine::DialogAnswer::No);
    EXPECT_TRUE(driver.IsRunning());
    ASSERT_TRUE(app.LoadSystem());
    const String log = app.sysSave_->strs[SYSSAVES_ERROR];
    EXPECT_EQ(log.Length(), 10'240);
    EXPECT_TRUE(log.Contains("xver122, InvalidOperationException: jammed:") && log.EndsWith("FailsOnce\n"));
}

TEST_F(MainTest, ClosingTheWindowKeepsTheGameInPlayInTheAutomaticSlot) {
    const SaveSlot autoSave = {0, true};
    StartNewGame();
    Play(40);
    ASSERT_EQ(app.sysSave_->ints[autoSave.DateIndex()], SaveSlot::EMPTY_DATE);
    app.save_->strs[SAVES_NAME] = "Closed";
    driver.Close();

    ASSERT_TRUE(app.LoadSystem());
    EXPECT_NE(app.sysSave_->ints[autoSave.DateIndex()], SaveSlot::EMPTY_DATE);
    app.LoadGame(autoSave.slot, true);
    EXPECT_EQ(app.GetStoreName(), "Closed");
}

// A quit from the menu saves nothing: the manual slot keeps the save that its row names, and Continue opens that one,
// not the moment of the quit; the automatic slot stays empty.
TEST_F(MainTest, QuittingFromTheMenuKeepsTheSaveThatItsRowNames) {
    const SaveSlot manual = {0, false};
    const SaveSlot autoSave = {0, true};
    StartNewGame();
    Play(40);
    app.SaveGame(false, true);
    const int date = app.sysSave_->ints[manual.DateIndex()];
    const String money = app.sysSave_->strs[manual.MoneyIndex()];
    const Bytes record = RecordStore::ReadRecord(RS_SYSTEM, manual.Record());
    app.AddMoney(12345, RECORD_ID_ELSE);
    Play(40);

    driver.Press('m');
    driver.Step(3);
    ASSERT_TRUE(TopWindow());
    for (int down = 0; down < 4; ++down) Press({kDown});
    Press({kRight});
    for (int down = 0; down < 4; ++down) Press({kDown});
    Press({kSelect});
    ASSERT_TRUE(TopWindow() && TopWindow()->type_ == TYPE_DIALOG) << "the quit asks first";
    Press({kLeft});
    Press({kSelect});
    driver.Step(3);
    ASSERT_FALSE(driver.IsRunning());

    EXPECT_TRUE(RecordStore::ReadRecord(RS_SYSTEM, manual.Record()).SameElements(record));
    ASSERT_TRUE(app.LoadSystem());
    EXPECT_EQ(app.sysSave_->ints[manual.DateIndex()], date);
    EXPECT_EQ(app.sysSave_->strs[manual.MoneyIndex()], money);
    EXPECT_EQ(app.sysSave_->ints[autoSave.DateIndex()], SaveSlot::EMPTY_DATE);
    app.LoadGame(manual.slot, false);
    EXPECT_EQ(Concat(app.GetMoney()), money);
}

// Display belongs to the game, not to the settings: each record keeps the one chosen when it was written, while the
// music level, which the system save holds, is the last one chosen whichever record is loaded.
TEST_F(MainTest, TheDisplayComesBackWithTheRecordThatWasSavedAfterItWasChosen) {
    const SaveSlot manual = {0, false};
    const SaveSlot autoSave = {0, true};
    constexpr int kFull = 1, kLight = 0, kMusic = 2;
    StartNewGame();
    Play(20);
    const auto choose = [&](std::initializer_list<int> keys) {
        Open(MakeRef<SubForm>(TYPE_CONFIG));
        Press(keys);
        Press({kBack});
    };
    choose({kRight});
    ASSERT_EQ(app.save_->ints[SAVEI_QUALITY], kLight);
    Open(MakeRef<SubForm>(TYPE_SAVE));
    driver.Step(3);
    Press({kSelect});
    choose({kRight, kDown, kDown, kLeft});
    ASSERT_EQ(app.save_->ints[SAVEI_QUALITY], kFull);
    ASSERT_EQ(app.sysSave_->ints[SYSSAVEI_BGM_LEVEL], kMusic);
    driver.Close();

    for (const auto& [place, display] : {std::pair{manual, kLight}, std::pair{autoSave, kFull}}) {
        ASSERT_TRUE(app.LoadSystem());
        app.LoadGame(place.slot, place.isAuto);
        EXPECT_EQ(app.save_->ints[SAVEI_QUALITY], display) << (place.isAuto ? "autosave" : "own save");
        EXPECT_EQ(app.sysSave_->ints[SYSSAVEI_BGM_LEVEL], kMusic);
    }
}

// What lasts for the process draws no seed from the series that a run given a seed repeats, so a generator that the
// next start on the same seed makes deals the same numbers as one that the first made, as a shuffled list does.
TEST(MainAfterAnother, TheNextStartOnTheSameSeedDrawsTheSameNumbers) {
    const auto firstDraw = [] {
        test::TempFolder folder;
        lab::Driver driver({.dataFolder = folder.Path()});
        lab::BootToTitle(driver);
        return JRandom().NextInt();
    };
    const int first = firstDraw();
    EXPECT_EQ(firstDraw(), first);
}

// The game's forms outlive its application, as they do when a host starts the game again in the same process: the
// next start still brings up the title, after a quit and after another application with forms of its own. That one
// runs in a process of its own, for the pictures that the other application released are not the game's to load
// again.
TEST(MainAfterAnother, TheNextStartReachesTheTitle) {
    const auto startMain = [](bool quit) {
        test::TempFolder folder;
        lab::Driver driver({.dataFolder = folder.Path()});
        lab::BootToTitle(driver);
        if (!quit) return;
        engine::Prompts::Get().GetScript().dialogAnswers = {engine::DialogAnswer::Yes};
        FormManager::GetInstance().ShowTerminationDialog();
        driver.Step(3);
        EXPECT_FALSE(driver.IsRunning()) << "Yes quits";
    };
    startMain(true);
    EXPECT_NO_THROW(startMain(false)) << "after a quit";
    // As a switch between applications does once the one before has ended.
    ApplicationManager::ReleaseAllResource();
    EXPECT_NO_THROW(startMain(false)) << "after its pictures were released";
    const std::vector<TextureSheets::Sheet>& padPictures = pad::Sheets().sheets_;
    EXPECT_TRUE(std::ranges::all_of(padPictures, [](const auto& sheet) {
        return sheet.image && !sheet.image->IsDisposed();
    })) << "the pad's pictures are read again";
    const auto afterAnother = [&] {
        {
            test::TempFolder folder;
            lab::Driver driver({.dataFolder = folder.Path()});
            driver.Start<test::TestApplication>();
            driver.Step(2);
        }
        EXPECT_NO_THROW(startMain(false)) << "after another application";
        EXPECT_EQ(Canvas::GetInstance().GetSurfaceManager(), &SurfaceManager::GetInstance())
            << "the game's surfaces take the input back";
    };
    EXPECT_EXIT((afterAnother(), _exit(testing::Test::HasFailure())), testing::ExitedWithCode(0), "");
}

// The automatic save that a close writes, and the one that it must leave as it was when it fails.
class ClosingOnARefusingDiskTest : public MainTest {
protected:
    explicit ClosingOnARefusingDiskTest(lab::DriverOptions options = {}) : MainTest(std::move(options)) {}

    void SetUp() override {
        StartNewGame();
        app.SaveGame(true, true);
        kept = engine::files::Read(AutoSavePath());
        engine::console::SetObserver([this](engine::console::Level level, std::string_view line) {
            if (level == engine::console::Level::Error) errors.emplace_back(line);
            if (level == engine::console::Level::Info) log.emplace_back(line);
        });
    }

    void TearDown() override {
        engine::console::SetObserver(nullptr);
        RefuseWrites(0);
    }

    static std::string AutoSavePath() {
        const String name = RecordStore::GetFileName(RS_SYSTEM, SaveSlot{0, true}.Record());
        return (Storage::GetFolder(Storage::MEDIA_RECORDSTORE) + "/" + name).ToUtf8();
    }

    // Where a full or read-only disk is told to be: the folder that holds the save.
    static std::string AutoSaveFolder() { return std::filesystem::path(AutoSavePath()).parent_path(); }

    // The old save is whole, and no piece of the new one is left beside it.
    void ExpectTheOldSaveKept() const {
        EXPECT_EQ(engine::files::Read(AutoSavePath()), kept);
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(AutoSavePath()).parent_path()))
            EXPECT_FALSE(entry.path().string().ends_with(".unfinished")) << entry.path();
    }

    static const engine::DialogRequest& LastQuestion() { return engine::Prompts::Get().GetScript().dialogs.back(); }

    // So that what the close would save differs from the save on the disk.
    void Earn() { app.save_->lngs[SAVEL_MONEY] += 1; }

    std::vector<std::uint8_t> kept;
    std::vector<std::string> errors;
    // What --verbose adds.
    std::vector<std::string> log;
};

// Whatever refused the write, the player reads why, in the game's words, and chooses; Enter goes on playing.
TEST_F(ClosingOnARefusingDiskTest, AsksWhyItCouldNotBeSavedAndPlayGoesOnWhereThePlayerChoosesSo) {
    const rlimit usual = [] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        return limit;
    }();
    const auto limitFileSizes = [&](rlim_t bytes) {
        const rlimit limit{bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const struct {
        const char* reason;
        std::string where;
        std::function<void()> refuse;
        std::function<void()> mend;
    } refusals[] = {
        {"The disk is full:", AutoSaveFolder(), [] { RefuseWrites(ENOSPC); }, [] { RefuseWrites(0); }},
        {"The disk is full:", AutoSaveFolder(), [] { RefuseWrites(EDQUOT); }, [] { RefuseWrites(0); }},
        {"This could not be read or written:", AutoSavePath(), [] { RefuseWrites(EIO); }, [] { RefuseWrites(0); }},
        {"The disk can be read but not written:", AutoSaveFolder(), [] { RefuseWrites(EROFS); },
         [] { RefuseWrites(0); }},
        {"The system allows no file this large:", AutoSavePath(), [&] { limitFileSizes(1000); },
         [&] { limitFileSizes(usual.rlim_cur); }},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.reason);
        Earn();
        refusal.refuse();
        engine::Input::Get().PostKeyPress(engine::key::RETURN);
        driver.AskToClose();
        refusal.mend();

        ASSERT_TRUE(driver.IsRunning());
        EXPECT_EQ(LastQuestion().message, "The game could not be saved.\n" + std::string(refusal.reason) + "\n" +
                                              refusal.where + "\n\nQuit without saving?");
        EXPECT_EQ(LastQuestion().buttons, "Quit without saving,Go on playing");
        ExpectTheOldSaveKept();
        const int time = app.save_->ints[SAVEI_TIME];
        Play(5);
        EXPECT_NE(app.save_->ints[SAVEI_TIME], time) << "the game goes on";
    }

    app.save_->strs[SAVES_NAME] = "Closed";
    driver.AskToClose();
    EXPECT_FALSE(driver.IsRunning());
    driver.Stop();
    app.LoadGame(0, true);
    EXPECT_EQ(app.GetStoreName(), "Closed");
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_EQ(engine::Engine::Get().GetExitStatus(), 0);
}

TEST_F(ClosingOnARefusingDiskTest, QuittingWithoutSavingKeepsTheOldSaveAndTriesNoMore) {
    Earn();
    RefuseWrites(ENOSPC);
    const std::size_t asked = engine::Prompts::Get().GetScript().dialogs.size();
    engine::Prompts::Get().GetScript().dialogAnswers = {engine::DialogAnswer::Yes};
    driver.AskToClose();
    EXPECT_EQ(engine::Prompts::Get().GetScript().dialogs.size(), asked + 1);
    EXPECT_FALSE(driver.IsRunning());
    driver.Stop();

    ExpectTheOldSaveKept();
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_EQ(engine::Engine::Get().GetExitStatus(), 0);
}

// As a signal, or a window that someone else destroyed, ends the game: there is nobody to ask.
TEST_F(ClosingOnARefusingDiskTest, AnEndThatNobodyCanBeAskedAboutSaysWhyOnStandardErrorAndFails) {
    Earn();
    RefuseWrites(ENOSPC);
    const std::size_t asked = engine::Prompts::Get().GetScript().dialogs.size();
    driver.Close();

    ExpectTheOldSaveKept();
    EXPECT_EQ(engine::Prompts::Get().GetScript().dialogs.size(), asked);
    EXPECT_THAT(errors, testing::ElementsAre("The game has ended without being saved.\nThe disk is full:\n" +
                                             AutoSaveFolder()));
    EXPECT_THAT(log, testing::Contains("cannot write " + AutoSavePath() + ": No space left on device"));
    EXPECT_NE(engine::Engine::Get().GetExitStatus(), 0);
}

class ClosingOnARefusingDiskInJapaneseTest : public ClosingOnARefusingDiskTest {
protected:
    ClosingOnARefusingDiskInJapaneseTest() : ClosingOnARefusingDiskTest({.language = "ja"}) {}
};

TEST_F(ClosingOnARefusingDiskInJapaneseTest, AsksAndTellsInJapanese) {
    Earn();
    RefuseWrites(ENOSPC);
    driver.AskToClose();
    ASSERT_TRUE(driver.IsRunning());
    EXPECT_EQ(LastQuestion().message, "ゲームをセーブできませんでした。\nディスクがいっぱいです。\n" +
                                          AutoSaveFolder() + "\n\nセーブせずに終了しますか？");
    EXPECT_EQ(LastQuestion().buttons, "セーブせずに終了,ゲームを続ける");

    driver.Close();
    // A Japanese player reads no English there: the system's words are for the log.
    EXPECT_THAT(errors, testing::ElementsAre("ゲームをセーブできないまま終了しました。\nディスクがいっぱいです。\n" +
                                             AutoSaveFolder()));
    EXPECT_THAT(log, testing::Contains("cannot write " + AutoSavePath() + ": No space left on device"));
}

// The preferences are written last, after the game: what keeps them from the disk is told in the game's words too.
TEST_F(ClosingOnARefusingDiskInJapaneseTest, PreferencesThatCannotBeKeptAreToldInJapanese) {
    const std::string preferences = engine::DataFolder() + "/preferences";
    engine::Preferences::Get().SetInt("volume", 3);
    std::filesystem::remove(preferences);
    engine::files::WriteText(preferences + "/in the way", "");
    driver.Close();

    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0], "設定をセーブできないまま終了しました。\nファイルではありません。\n" + preferences);
    EXPECT_THAT(log, testing::Contains(testing::StartsWith("cannot ")));
    EXPECT_EQ(engine::Engine::Get().GetExitStatus(), 1);
}

// A data folder removed while the game runs, and taken by a copy started meanwhile, is that copy's: the save is
// refused with why, play goes on, and the game is saved once that copy has closed.
TEST_F(ClosingOnARefusingDiskInJapaneseTest, ADataFolderThatAnotherCopyTookMeanwhileIsToldAndSavedInOnceItHasGone) {
    Earn();
    const std::string data = engine::DataFolder();
    std::filesystem::remove_all(data);
    engine::files::MakeFolders(data);
    std::optional<engine::files::FolderLock> otherCopy(std::in_place, data);
    engine::Input::Get().PostKeyPress(engine::key::RETURN);
    driver.AskToClose();

    ASSERT_TRUE(driver.IsRunning());
    EXPECT_EQ(LastQuestion().message,
              "ゲームをセーブできませんでした。\n別のブリクソレードが、このデータフォルダを使っています。\n" + data +
                  "\n\nセーブせずに終了しますか？");
    EXPECT_FALSE(std::filesystem::exists(AutoSavePath())) << "saved in the other copy's folder";
    otherCopy.reset();
    app.save_->strs[SAVES_NAME] = "Closed";
    driver.Close();
    EXPECT_THAT(errors, testing::IsEmpty());
    app.LoadGame(0, true);
    EXPECT_EQ(app.GetStoreName(), "Closed");
}

// How the disk refuses the data folder while the game runs.
enum class Refusal { FileForFolder, ReadOnly };

// Settings written during play to a data folder that the disk refuses: play goes on, the player is warned in the
// language of the moment, and the settings wait in memory for the next write, or the close, which says so. The folder
// holds the records of an earlier start, as most starts find it, so that the first boot loads its system save.
class SettingsRefusedDuringPlayTest : public MainTest, public testing::WithParamInterface<Refusal> {
protected:
    static void SetUpTestSuite() {
        lab::Driver earlier({.dataFolder = EarlierStart().Path()});
        lab::BootToTitle(earlier);
        earlier.Close();
    }

    static const test::TempFolder& EarlierStart() {
        static const test::TempFolder folder;
        return folder;
    }

    void SetUp() override {
        std::filesystem::copy(EarlierStart() / "rs", data + "/rs", std::filesystem::copy_options::recursive);
        ASSERT_TRUE(engine::files::IsFile(data + "/rs/0000"));
        Boot();
        engine::console::SetObserver([this](engine::console::Level level, std::string_view line) {
            (level == engine::console::Level::Error ? errors : warnings).emplace_back(line);
        });
        Refuse();
    }

    void Refuse() const {
        if (GetParam() == Refusal::ReadOnly) return RefuseWrites(EROFS, true);
        std::filesystem::remove_all(data);
        engine::files::WriteText(data, "");
    }

    void TearDown() override {
        engine::console::SetObserver(nullptr);
        RefuseWrites(0);
    }

    void Mend() const {
        RefuseWrites(0);
        if (GetParam() == Refusal::FileForFolder) std::filesystem::remove(data);
    }

    // The Japanese reason, as the player is told it.
    std::string Reason() const {
        return (GetParam() == Refusal::ReadOnly ? "読み込み専用のディスクで、書き込めません。 "
                                                : "フォルダではなくファイルになっています。 ") +
               data;
    }

    void ChooseJapanese() {
        lab::Skim(driver, 12);
        driver.Step();
        ASSERT_TRUE(driver.ClickArea(LanguageForm::BUTTON_ID, LanguageForm::BUTTON_VALUE));
        lab::Skim(driver, 4);
        ClickKey(Canvas::KEY_DOWN);
        ClickKey(Canvas::KEY_SELECT);
        lab::Skim(driver, 30);
        ASSERT_TRUE(driver.IsRunning());
        EXPECT_FALSE(Main::GetInstance().IsTermination());
        EXPECT_TRUE(Language::Japanese());
        EXPECT_TRUE(lab::IsOnTop(FORMID_TITLE));
    }

    std::string StoredChoice() const {
        return engine::Preferences(data + "/preferences").GetString(Language::PREF_LANG_PACK);
    }

    // What the boxes of the settings have said, as the player read them.
    static std::vector<std::string> SettingsBoxes() {
        std::vector<std::string> told;
        for (const engine::DialogRequest& dialog : engine::Prompts::Get().GetScript().dialogs) {
            const std::string& said = dialog.message;
            if (said.starts_with("設定をセーブできませんでした。") ||
                said.starts_with("The settings could not be saved."))
                told.push_back(said);
        }
        return told;
    }

    std::string ToldInEnglish() const {
        return "The settings could not be saved.\n" +
               std::string(GetParam() == Refusal::ReadOnly ? "The disk can be read but not written:\n"
                                                           : "This should be a folder, but is a file:\n") +
               data;
    }

    std::string Told() const {
        std::string told = "設定をセーブできませんでした。\n" + Reason();
        told[told.rfind(' ')] = '\n';
        return told;
    }

    const std::string data = engine::DataFolder();
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

INSTANTIATE_TEST_SUITE_P(Disks, SettingsRefusedDuringPlayTest,
                         testing::Values(Refusal::FileForFolder, Refusal::ReadOnly), [](const auto& disk) {
                             return disk.param == Refusal::ReadOnly ? "ReadOnly" : "FileForFolder";
                         });

TEST_P(SettingsRefusedDuringPlayTest, AChosenLanguageIsWarnedOfAndWrittenOnceTheDiskTakesIt) {
    ChooseJapanese();
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_THAT(warnings,
                testing::Contains("設定をセーブできなかったので、次に書くときまで覚えておきます: " + Reason()));
    EXPECT_EQ(engine::Engine::Get().UncaughtErrors(), 0);

    Mend();
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(StoredChoice(), Language::VELTO_JAPANESE);
    driver.Close();
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_EQ(engine::Engine::Get().GetExitStatus(), 0);
}

// Of a run of writes that the disk refuses, the player is shown the first, and the first again once one has gone
// through. The first is the language list's, which marks its new languages seen as it opens, in English.
TEST_P(SettingsRefusedDuringPlayTest, TheFirstRefusalIsShownInTheGameUntilAWriteGoesThrough) {
    ChooseJapanese();
    EXPECT_THAT(SettingsBoxes(), testing::ElementsAre(ToldInEnglish()));
    for (const int volume : {1, 2, 3}) {
        PlayerPrefs::SetInt("volume", volume);
        EXPECT_FALSE(PlayerPrefs::Save());
        driver.Step();
    }
    EXPECT_EQ(SettingsBoxes().size(), 1U);

    Mend();
    PlayerPrefs::SetInt("volume", 4);
    EXPECT_TRUE(PlayerPrefs::Save());
    Refuse();
    PlayerPrefs::SetInt("volume", 5);
    EXPECT_FALSE(PlayerPrefs::Save());
    driver.Step();
    EXPECT_THAT(SettingsBoxes(), testing::ElementsAre(ToldInEnglish(), Told()));
    EXPECT_EQ(engine::Engine::Get().UncaughtErrors(), 0);
}

// The window's close button asks, as for a game that cannot be saved; going on keeps them for a disk mended meanwhile,
// whose close then asks nothing.
TEST_P(SettingsRefusedDuringPlayTest, AClosedWindowAsksWhileTheSettingsAreUnwritten) {
    ChooseJapanese();
    const std::size_t boxes = SettingsBoxes().size();
    driver.AskToClose();
    ASSERT_TRUE(driver.IsRunning());
    EXPECT_EQ(SettingsBoxes().size(), boxes + 1) << "one question, no box of play beside it";
    const engine::DialogRequest& question = engine::Prompts::Get().GetScript().dialogs.back();
    EXPECT_EQ(question.message, Told() + "\n\nセーブせずに終了しますか？");
    EXPECT_EQ(question.buttons, "セーブせずに終了,ゲームを続ける");

    Mend();
    const std::size_t asked = engine::Prompts::Get().GetScript().dialogs.size();
    driver.AskToClose();
    EXPECT_FALSE(driver.IsRunning());
    EXPECT_EQ(engine::Prompts::Get().GetScript().dialogs.size(), asked);
    driver.Stop();
    EXPECT_EQ(StoredChoice(), Language::VELTO_JAPANESE);
    EXPECT_THAT(errors, testing::IsEmpty());
    EXPECT_EQ(engine::Engine::Get().GetExitStatus(), 0);
}

// Settings changed since the last write that went through, and refused first as the window closes: the question
// tells it, and no box follows, nor at the next refusal once the player goes on.
TEST_P(SettingsRefusedDuringPlayTest, ARefusalFirstMetAtTheCloseIsToldByTheQuestionAlone) {
    Mend();
    lab::Skim(driver, 12);
    ASSERT_TRUE(PlayerPrefs::Save());
    engine::Preferences::Get().SetInt("volume", 3);
    Refuse();
    driver.AskToClose();
    driver.Step(3);
    ASSERT_TRUE(driver.IsRunning());
    PlayerPrefs::SetInt("volume", 4);
    EXPECT_FALSE(PlayerPrefs::Save());
    driver.Step();
    EXPECT_THAT(SettingsBoxes(),
                testing::ElementsAre(ToldInEnglish() + "\n\n" + Language::LT("セーブせずに終了しますか？").ToUtf8()));
}

TEST_P(SettingsRefusedDuringPlayTest, QuittingWithoutTheSettingsOnceToldEndsAsBefore) {
    ChooseJapanese();
    engine::Prompts::Get().GetScript().dialogAnswers = {engine::DialogAnswer::Yes};
    driver.AskToClose();
    EXPECT_FALSE(driver.IsRunning());
    driver.Stop();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors[0], testing::StartsWith("設定をセーブできないまま終了しました。\n"));
    EXPECT_EQ(engine::Engine::Get().GetExitStatus(), 1);
}

TEST_P(SettingsRefusedDuringPlayTest, SettingsStillRefusedAtTheCloseAreToldAndFailTheRun) {
    ChooseJapanese();
    driver.Close();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors[0], testing::StartsWith("設定をセーブできないまま終了しました。\n"));
    EXPECT_EQ(engine::Engine::Get().GetExitStatus(), 1);
}

// Chooses a downloaded pack while a folder stands where the settings file is, so that the disk refuses the choice;
// then puts the settings file back as it was.
void ChooseAPackThatTheSettingsRefuse(const std::string& preferences, const String& place, const Bytes& pack) {
    const std::string kept = engine::files::ReadText(preferences);
    std::filesystem::remove(preferences);
    engine::files::MakeFolders(preferences);
    ASSERT_TRUE(Language::SetLanguagePack(place, pack, true));
    std::filesystem::remove(preferences);
    engine::files::WriteText(preferences, kept);
}

// A pack that the player downloaded is not switched to where the pack cannot be written, which the player is told;
// where only the settings are refused, the pack waits beside the old one, and the next start takes whichever the
// settings on the disk then name.
TEST_F(MainTest, ADownloadedPackIsNeverLeftNamedBySettingsThatNameAnother) {
    Boot();
    const auto [oldPlace, newPlace, oldPack, newPack] = test::DownloadedPacks();
    ASSERT_TRUE(Language::SetLanguagePack(oldPlace, oldPack, true));
    const std::string preferences = engine::DataFolder() + "/preferences";
    const auto storedChoice = [&] {
        return String(engine::Preferences(preferences).GetString(Language::PREF_LANG_PACK));
    };
    const auto packAfterAStartIs = [&](const Bytes& pack) {
        Language::FinishPackSwitch(
            String(engine::Preferences(preferences).GetString(Language::PREF_CUSTOM_LANG_LOCATION)));
        const Bytes found = Storage::Read(Storage::MEDIA_DATAFOLDER, false, Language::CUSTOM_LANG_FILE);
        return found && std::ranges::equal(found.Span(), pack.Span());
    };

    for (const bool writtenLater : {false, true}) {
        ChooseAPackThatTheSettingsRefuse(preferences, newPlace, newPack);
        if (writtenLater) {
            engine::Preferences::Get().SetInt("volume", 3);
            EXPECT_TRUE(PlayerPrefs::Save());
        }
        EXPECT_EQ(storedChoice(), writtenLater ? newPlace : oldPlace);
        EXPECT_TRUE(packAfterAStartIs(writtenLater ? newPack : oldPack))
            << "the settings name one pack and the file holds another; written later: " << writtenLater;
    }
}

// The pack that waits for its choice to be written is the one that its place names within the run too: a player who
// switches away and back, as the language list offers, gets it, and the old pack is never stored under its place.
TEST_F(MainTest, SwitchingBackToAPackWhoseChoiceWasRefusedTakesThatPackNotTheOldOne) {
    Boot();
    const auto [oldPlace, newPlace, oldPack, newPack] = test::DownloadedPacks();
    ASSERT_TRUE(Language::SetLanguagePack(oldPlace, oldPack, true));
    const std::string preferences = engine::DataFolder() + "/preferences";
    ChooseAPackThatTheSettingsRefuse(preferences, newPlace, newPack);
    ASSERT_TRUE(Language::SetLanguagePack(Language::VELTO_ENGLISH, nullptr, true));
    ASSERT_EQ(Language::GetCustomLanguagePackLocation(), newPlace);

    ASSERT_TRUE(Language::SetLanguagePack(newPlace, nullptr, true));
    EXPECT_EQ(Language::GetLanguagePackFile(), newPlace);
    EXPECT_EQ(Language::CurrentState()->langPackCode_, "de-DE");
    const Bytes stored = Storage::Read(Storage::MEDIA_DATAFOLDER, false, Language::CUSTOM_LANG_FILE);
    EXPECT_TRUE(stored && std::ranges::equal(stored.Span(), newPack.Span()))
        << "the old pack was stored under the new one's place";
    EXPECT_EQ(String(engine::Preferences(preferences).GetString(Language::PREF_LANG_PACK)), newPlace);
}

// The settings that the disk refused as a downloaded pack was chosen are written later with the pack's place, and the
// player may choose another language before the game ends: the next start still finds the pack that they name.
TEST(MainAfterAnother, ADownloadedPackWhoseChoiceWasWrittenLateIsFoundThoughAnotherLanguageFollowed) {
    test::TempFolder folder;
    const auto [oldPlace, newPlace, oldPack, newPack] = test::DownloadedPacks();
    {
        lab::Driver driver({.dataFolder = folder.Path()});
        lab::BootToTitle(driver);
        ASSERT_TRUE(Language::SetLanguagePack(oldPlace, oldPack, true));
        const std::string preferences = engine::DataFolder() + "/preferences";
        ChooseAPackThatTheSettingsRefuse(preferences, newPlace, newPack);
        ASSERT_TRUE(Language::SetLanguagePack(Language::VELTO_ENGLISH, nullptr, true));
        driver.Close();
    }
    lab::Driver driver({.dataFolder = folder.Path()});
    lab::BootToTitle(driver);
    EXPECT_EQ(Language::GetCustomLanguagePackLocation(), newPlace);
    const Bytes found = Storage::Read(Storage::MEDIA_DATAFOLDER, false, Language::CUSTOM_LANG_FILE);
    EXPECT_TRUE(found && std::ranges::equal(found.Span(), newPack.Span()))
        << "the settings name one pack and the file holds another";
}

// The line as the display goes away is in the game's language, which the player may have chosen apart from the
// system's.
TEST_F(MainTest, ADisplayThatGoesAwayIsToldInTheGamesLanguage) {
    Boot();
    std::vector<std::string> errors;
    engine::console::SetObserver([&](engine::console::Level level, std::string_view line) {
        if (level == engine::console::Level::Error) errors.emplace_back(line);
    });
    const ScopeExit unobserved([] { engine::console::SetObserver(nullptr); });
    for (const char* pack : {Language::VELTO_JAPANESE, Language::VELTO_ENGLISH}) {
        Language::SetLanguagePack(pack, nullptr, false);
        EXPECT_TRUE(engine::Engine::Get().TellDisplayLost()) << pack;
    }
    EXPECT_THAT(errors, testing::ElementsAre("ディスプレイとの接続が切れたので、ゲームを終了します",
                                             "The display has gone away: the game ends."));
}

TEST_F(MainTest, SendingTheErrorWithoutAServerOpensTheSupportFormAndKeepsTheLog) {
    StartNewGame();
    engine::Prompts::Get().GetScript().dialogAnswers = {engine::DialogAnswer::Yes};
    FailAFrame();
    driver.Step(10);

    EXPECT_TRUE(driver.IsRunning());
    EXPECT_TRUE(dynamic_cast<SpForm*>(FormManager::GetInstance().GetForm(0).Get()));
    ASSERT_TRUE(app.LoadSystem());
    EXPECT_TRUE(app.sysSave_->strs[SYSSAVES_ERROR].Contains("InvalidOperationException: jammed:"));
}

TEST_F(MainTest, AnErrorOnTheTitleEndsTheApplication) {
    Boot();
    FailAFrame();
    EXPECT_TRUE(Main::GetInstance().IsTermination());
    EXPECT_EQ(engine::Engine::Get().GetExitStatus(), 1);
}

// The player can mend what is wrong with the save folder, once told what it is and where.
class UnusableSaveFolderTest : public MainTest {
protected:
    // Also checks that standard error and the exit status say it, for whoever started the game from a terminal.
    std::string BootMessage(const std::string& path) {
        std::vector<std::string> errors;
        engine::console::SetObserver([&](engine::console::Level level, std::string_view line) {
            if (level == engine::console::Level::Error) errors.emplace_back(line);
        });
        const ScopeExit unobserve([] { engine::console::SetObserver(nullptr); });
        driver.Start<Main>();
        for (int frame = 0; frame < 100 && driver.IsRunning(); ++frame) driver.Step();
        EXPECT_THAT(errors, testing::Contains(HasSubstr(folder / path)));
        EXPECT_EQ(engine::Engine::Get().GetExitStatus(), 1);
        const auto& dialogs = engine::Prompts::Get().GetScript().dialogs;
        return dialogs.size() == 1 ? dialogs[0].message : "no single dialog";
    }

    // In the language that the game chose.
    std::string Told(const char* text, const std::string& path) const {
        return Language::LT(text, String(folder / path)).Replace("<br>", "\n").ToUtf8();
    }
};

TEST_F(UnusableSaveFolderTest, ALoopOfLinksForTheSystemSave) {
    engine::files::WriteText(folder / "rs/0001", "");
    ASSERT_EQ(symlink("0000", (folder / "rs/0000").c_str()), 0);
    const std::string message = BootMessage("rs/0000");
    EXPECT_THAT(message, HasSubstr(Told("リンクが輪になっています。<br><0>", "rs/0000")));
}

TEST_F(UnusableSaveFolderTest, AFileWhereTheFolderShouldBe) {
    engine::files::WriteText(folder / "rs", "");
    const std::string message = BootMessage("rs");
    EXPECT_THAT(message, HasSubstr(Told("フォルダではなくファイルになっています。<br><0>", "rs")));
}

TEST_F(UnusableSaveFolderTest, ALinkToNothingWhereTheFolderShouldBe) {
    ASSERT_EQ(symlink("nowhere", (folder / "rs").c_str()), 0);
    const std::string message = BootMessage("rs");
    EXPECT_THAT(message, HasSubstr(Told("リンクの先がありません。<br><0>", "rs")));
}

// A link that leads to a file, or to a device, is no link to nothing.
TEST_F(UnusableSaveFolderTest, ALinkToAFileWhereTheFolderShouldBe) {
    ASSERT_EQ(symlink("/dev/null", (folder / "rs").c_str()), 0);
    const std::string message = BootMessage("rs");
    EXPECT_THAT(message, HasSubstr(Told("フォルダではなくファイルになっています。<br><0>", "rs")));
}

// A refused file ends the game with what is wrong with it and what to mend: a disk that is only to be read has no
// permission to put right.
TEST_F(MainTest, ARefusedFileIsToldWithWhatToMend) {
    Boot();
    const String file = Storage::GetFolder(Storage::MEDIA_RECORDSTORE) + "/0001";
    FailAFrame([&] {
        throw NotPermitException(NotPermitException::PermissionType::Storage, "refused",
                                 std::make_exception_ptr(engine::FileError("write", file.ToUtf8(), EROFS)));
    });
    const std::string told = engine::Prompts::Get().GetScript().dialogs.back().message;
    EXPECT_THAT(told, testing::StartsWith("The game could not start.\nThe disk can be read but not written:\n"));
    EXPECT_THAT(told, testing::EndsWith("\nMake the disk writable, then restart the game."));
}

TEST_F(MainTest, AFileThatMayNotBeWrittenIsToldToHaveItsPermissionsPutRight) {
    Boot();
    FailAFrame([] {
        throw NotPermitException(NotPermitException::PermissionType::Storage, "refused",
                                 std::make_exception_ptr(engine::FileError("write", "/saves/rs/0001", EACCES)));
    });
    EXPECT_EQ(engine::Prompts::Get().GetScript().dialogs.back().message,
              "The game could not start.\nThe game may not read or write this:\n/saves/rs/0001\nPut its permissions "
              "right, then restart the game.");
}

TEST_F(MainTest, TheMailerGetsTheWholeTextAndNoRecipient) {
    AppPlugin::LaunchMailer("Hi there", "a&b\ncc=x@y.z?bcc=ö");
    EXPECT_THAT(engine::OpenedUrls(),
                testing::ElementsAre("mailto:?subject=Hi%20there&body=a%26b%0Acc%3Dx%40y.z%3Fbcc%3D%C3%B6"));
}

TEST_F(MainTest, TheGamesNamePanelTakesFourteenCharactersAndKana) {
    Boot();
    engine::Prompts::Get().GetScript().textAnswers = {{true, "Hall"}};
    EXPECT_EQ(MakeRef<panel::MainPanel>("Name", "Ann")->Show(Canvas::GetInstance()), "Hall\b");
    const std::vector<engine::TextRequest>& asked = engine::Prompts::Get().GetScript().textRequests;
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(std::tuple(asked[0].text, asked[0].maxLength, asked[0].mode), std::tuple("Ann", 14, 2));
}

TEST_F(MainTest, AJingleSilencesTheMusicUntilAWhileAfterItsEnd) {
    Boot();
    const auto volume = [] { return SoundPlayer::GetInstance().GetVolume(SoundPlayer::TYPE_BGM); };
    app.PlayJingle(RESSOUND_SND_SE_YOROKOBI);
    SoundPlayer::GetInstance().Stop(Main::GetJingle());
    driver.Step(Main::JINGLE_WAIT);
    EXPECT_EQ(volume(), 0);
    driver.Step();
    EXPECT_EQ(volume(), 153);
}

TEST_F(MainTest, OneTrackPlaysAtATimeAndAStoppedEndlessOneResumes) {
    Boot();
    const auto playing = [&](int track) { return app.resSound_->sound[track]->GetState() == SoundBase::PLAYING; };
    app.PlayBgm(RESSOUND_SND_BGM_TITLE);
    ASSERT_TRUE(playing(RESSOUND_SND_BGM_TITLE));
    app.PlayBgm(RESSOUND_SND_BGM_MAIN);
    EXPECT_TRUE(playing(RESSOUND_SND_BGM_MAIN));
    EXPECT_FALSE(playing(RESSOUND_SND_BGM_TITLE));

    app.PlayBgm(-1);
    EXPECT_TRUE(playing(RESSOUND_SND_BGM_MAIN));
    app.PlayBgm(RESSOUND_SND_BGM_MAIN);
    app.StopBgm();
    EXPECT_FALSE(playing(RESSOUND_SND_BGM_MAIN));
    ASSERT_EQ(app.resSound_->sound[RESSOUND_SND_BGM_MAIN]->GetLoop(), SoundBase::LOOP_INFINITY);
    app.ResumeBgm();
    EXPECT_TRUE(playing(RESSOUND_SND_BGM_MAIN));
}

TEST_F(MainTest, ScriptLinesOpenTheirWindows) {
    using E = EventData;
    StartNewGame();
    const struct {
        ScriptLine line;
        std::vector<int> window;  // its kind, the reward's kind and two values
    } cases[] = {
        {{E::SCR_MOVETENANT}, {TYPE_GET_OBJ_FROM_AWARD, ITEMGETTYPE_GAMEMACHINEMOVE, 0, 0}},
        {{E::SCR_ASSO_PRESENT, ITEMGETTYPE_TICKET, 5}, {TYPE_GET_OBJ_FROM_AWARD, ITEMGETTYPE_TICKET, 5, 0}},
        {{E::SCR_PRIZE_ITEM_MANY, 2, 9}, {TYPE_GET_OBJ, ITEMGETTYPE_ITEM_MULTI, 2, 9}},
        {{E::SCR_GUEST_GF_ITEM, 2, 3}, {TYPE_GET_OBJ_FROM_CHARA, ITEMGETTYPE_ITEM, 2, 3}},
    };
    Ref<SubForm> window;
    for (const auto& [line, expected] : cases) {
        window = app.ExecuteScript(line);
        EXPECT_EQ((std::vector{window->type_, window->getObjType_, window->getObjValue_, window->getObjValue2_}),
                  expected);
        EXPECT_GT(FormManager::GetInstance().GetFormIndex(window), 0);
    }
    EXPECT_EQ(window->itemData_, app.itemData_[2]);
    EXPECT_EQ(window->guestData_, app.guestData_[3]);
}

TEST_F(MainTest, ANewsLineOpensItsSheetWithAnAnnouncement) {
    StartNewGame();
    FormManager& forms = FormManager::GetInstance();
    const int before = forms.GetFormsNum();
    const Ref<SubForm> news = app.ExecuteScript(ScriptLine{EventData::SCR_NEWS, 0});
    ASSERT_TRUE(news);
    EXPECT_EQ(news->type_, TYPE_NEWS);
    ASSERT_EQ(forms.GetFormsNum(), before + 2);
    const int index = forms.GetFormIndex(news);
    const Ref<SubForm> announcement = SubForm::From(forms.GetForm(index == before ? index + 1 : index - 1));
    ASSERT_TRUE(announcement);
    EXPECT_EQ(announcement->type_, TYPE_DIALOG);
}

TEST_F(MainTest, PacesItsFramesWithoutWaitingForTheScreen) {
    Boot();
    engine::Engine::Get().SetVSyncCount(1);
    driver.Step();
    EXPECT_EQ(engine::Engine::Get().GetVSyncCount(), 0);
}

TEST_F(MainTest, HoldingFourOrStarOnTheKeypadRunsTheGameFastOrSlow) {
    StartNewGame();
    const auto rateWhileHeld = [&](int key) {
        driver.Send(engine::KeyInput{.code = key, .down = true});
        driver.Step(2);
        const int held = engine::Engine::Get().GetTargetFrameRate();
        driver.Send(engine::KeyInput{.code = key, .down = false});
        driver.Step(2);
        return held;
    };
    const int normal = engine::Engine::Get().GetTargetFrameRate();
    EXPECT_EQ(rateWhileHeld(engine::key::KEYPAD_0 + 4), 400);
    EXPECT_EQ(rateWhileHeld(engine::key::KEYPAD_MULTIPLY), 2);
    EXPECT_EQ(engine::Engine::Get().GetTargetFrameRate(), normal);
}

}  // namespace
}  // namespace brix::game
