#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/files.h"
#include "engine/url_opener.h"
#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/graphics/canvas.h"
#include "framework/io/encrypter.h"
#include "framework/io/file_failure.h"
#include "framework/io/player_prefs.h"
#include "framework/io/record_store.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/form_manager.h"
#include "game/app/game_constants.h"
#include "game/app/main.h"
#include "game/app/record_id.h"
#include "game/app/save_slot.h"
#include "game/app/window_kind.h"
#include "game/data/mapchip_data.h"
#include "game/screens/boot_form.h"
#include "game/screens/game_form.h"
#include "game/screens/game_view.h"
#include "game/screens/rank_form.h"
#include "game/screens/title_form.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/windows/menus/new_game_window.h"
#include "game/windows/narration/dialog_window.h"
#include "game/windows/sub_form.h"
#include "ids/title.h"
#include "lab/play/controls.h"
#include "lab/play/looks.h"
#include "lab/play/staged_game.h"
#include "support/arrow_gestures.h"
#include "support/game_test.h"
#include "support/overlap.h"
#include "support/slide.h"

namespace brix::game {
namespace {

// While set, every file written fails to reach the disk, as on a full one.
std::atomic<bool> filesFailToSync = false;

}  // namespace
}  // namespace brix::game

extern "C" int fsync(int fd) {
    static const auto next = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    struct stat facts {};
    if (brix::game::filesFailToSync && fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd);
}

namespace brix::game {
namespace {

class TitleTest : public test::GameTest {
protected:
    explicit TitleTest(lab::DriverOptions options = {}) : GameTest(std::move(options)) {}

    static int& FirstSlotDate() { return App().sysSave_->ints[SYSSAVEI_SAVE1_DATE]; }

    void BootAgain() {
        FormManager::GetInstance().ChangeCurrentForm(App().frmBoot_);
        driver.Step(2);
        ASSERT_TRUE(driver.StepUntil([] { return App().IsTopForm(App().frmTitle_.Get()); }));
        driver.Step(3);
    }

    // With `autosave`, the game is autosaved too.
    void SaveAndReturnToTitle(bool autosave = false) {
        StartNewGame();
        if (autosave) App().SaveGame(true, true);
        App().SaveGame(false, true);
        BootAgain();
    }

    void ChooseFirstSlot() {
        ASSERT_TRUE(driver.ClickArea(ID_TITLEMENU, TitleForm::MENU_START));
        driver.Step(2);
        ASSERT_TRUE(driver.ClickArea(ID_DLGSEL, MyFormBase::Tv(VALUE_SELECT, TitleForm::SAVETYPE_MANUAL)));
        driver.Step(3);
        ASSERT_TRUE(TopWindow());
    }

    void Answer(int result) {
        TopWindow()->Pop(result);
        driver.Step(4);
    }

    // The save menu opened on the first slot's game, as the settled frame shows it: every mark, the frames without
    // the scenery (the slots' window first, then its two rows' boxes, the menu last) and the hand at the menu's row.
    struct SaveMenuShown {
        std::vector<MediaDiagnostics::Mark> marks;
        std::vector<MediaDiagnostics::Mark> frames;
        std::optional<RectangleF> hand;
    };
    SaveMenuShown OpenTheSaveMenu(bool autosave = false) {
        using Mark = MediaDiagnostics::Mark;
        SaveAndReturnToTitle(autosave);
        ChooseFirstSlot();
        driver.Step(4);
        SaveMenuShown shown{.marks = SettledFrameMarks()};
        for (const Mark& mark : shown.marks) {
            if (mark.kind == Mark::Kind::Frame && !mark.scenery) shown.frames.push_back(mark);
            if (mark.kind == Mark::Kind::Art && mark.what.ToUtf8().starts_with("[finger")) {
                shown.hand = mark.ink.value_or(mark.box);
            }
        }
        return shown;
    }

    static bool OnScreen(const RectangleF& box, int width, int height) {
        return box.left >= 0 && box.top >= 0 && box.right <= static_cast<float>(width) &&
               box.bottom <= static_cast<float>(height);
    }

    static std::string Corners(const RectangleF& box) {
        return Concat(box.left, ",", box.top, "-", box.right, ",", box.bottom).ToUtf8();
    }

    // How often the slots' rows under the top window say that a game is damaged.
    int RowsCalledDamaged() {
        int damaged = 0;
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            damaged += mark.kind == MediaDiagnostics::Mark::Kind::Text &&
                       mark.what == MyFormBase::LT("セーブデータが壊れています");
        }
        return damaged;
    }

    // The player is told what is wrong with the game's file, and where it is, beside the failure itself; its row said
    // before that that the game is damaged, not when it was last saved and with what money.
    void ExpectEachUnreadableGameNamed(const std::string& dataFolder, const std::string& shownFolder) {
        SaveAndReturnToTitle();
        const std::string game = dataFolder + "/rs/0001";
        const std::vector<std::uint8_t> sound = engine::files::Read(game);
        ASSERT_TRUE(driver.ClickArea(ID_TITLEMENU, TitleForm::MENU_START));
        driver.Step(2);
        EXPECT_EQ(RowsCalledDamaged(), 0);
        struct Case {
            std::function<void()> make;
            const char* told;
        };
        for (const Case& c : {
                 Case{[&] { ASSERT_EQ(symlink("0001", game.c_str()), 0); }, "リンクが輪になっています。<br><0>"},
                 Case{[&] { engine::files::MakeFolders(game); }, "ファイルではありません。<br><0>"},
                 Case{[&] { ASSERT_EQ(mkfifo(game.c_str(), 0600), 0); }, "ファイルではありません。<br><0>"},
                 Case{[&] { engine::files::Write(game, std::vector<std::uint8_t>(20, 7)); },
                      "セーブデータが壊れています。<br><0>"},
                 Case{[&] {
                          std::vector<std::uint8_t> altered = sound;
                          altered[altered.size() / 2] ^= 1;
                          engine::files::Write(game, altered);
                      },
                      "セーブデータが壊れています。<br><0>"},
                 Case{[&] { engine::files::Write(game, std::vector<std::uint8_t>(2 << 20, 7)); },
                      "ファイルが大きすぎて、読み込めません。<br><0>"},
             }) {
            engine::files::Remove(game);
            c.make();
            BootAgain();
            ChooseFirstSlot();
            EXPECT_EQ(RowsCalledDamaged(), 1) << c.told;
            Answer(TitleForm::SAVEMENU_CONTINUE);
            ASSERT_TRUE(TopWindow()) << c.told;
            EXPECT_EQ(TopWindow()->GetBehaviour<DialogWindow>().GetText(),
                      MyFormBase::LT("ロードに失敗しました") + "<br>" +
                          MyFormBase::LT(c.told, FileFailure::ShownPath(shownFolder + "/rs/0001")));
            Answer(DIALOG_YES);
        }
    }
};

TEST_F(TitleTest, TheFirstBootLoadsEverythingAndAnEmptySlotLeadsToANewGame) {
    Boot();
    EXPECT_EQ(App().frmBoot_->loadCnt_, App().frmBoot_->loadMax_);
    EXPECT_EQ(App().sysSave_->ints[SYSSAVEI_FIRST_BOOT], 1);

    ChooseFirstSlot();
    EXPECT_EQ(TopWindow()->type_, TYPE_NEWGAME);
    Answer(TitleForm::NEWGAME_START);
    Play(20);
    EXPECT_TRUE(GameForm::GetInstance().IsTopFormMain());
    EXPECT_EQ(driver.ErrorCount(), 0);
}

// The new game's form cuts its Start at its frame however long the title has stood: the screen's frames were never
// forgotten on the title, so once its paints had filled their store no window's frame was marked, and a click on the
// street under the form chose Start and began the game.
TEST_F(TitleTest, TheNewGamesStartTakesNoClickUnderItsFormAfterTheTitleHasStoodAWhile) {
    Boot();
    ChooseFirstSlot();
    ASSERT_EQ(TopWindow()->type_, TYPE_NEWGAME);
    driver.Step(10 * BASE_FRAMERATE);
    const Ref<SubForm> setup = TopWindow();
    const std::optional<engine::Vec2> start = driver.FindArea(ID_SLIST, VALUE_SELECT | NewGameWindow::START);
    ASSERT_TRUE(start);
    const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
    const int top = std::ranges::max(marks, {}, &MediaDiagnostics::Mark::form).form;
    const auto frame = std::ranges::find_if(marks, [&](const MediaDiagnostics::Mark& mark) {
        return mark.kind == MediaDiagnostics::Mark::Kind::Frame && mark.form == top && mark.box.top <= start->y &&
               start->y <= mark.box.bottom;
    });
    ASSERT_NE(frame, marks.end());
    const float unit = GameView::GetInstance().GetScaleRatio() / 100;
    driver.Click({start->x, frame->box.bottom + 3 * unit});
    driver.Step(3);
    EXPECT_NE(setup->select_, NewGameWindow::START) << "a click three units under the form";
    EXPECT_EQ(setup->page_, NewGameWindow::SETTING_UP);
    ASSERT_TRUE(driver.ClickArea(ID_SLIST, VALUE_SELECT | NewGameWindow::START));
    driver.Step(3);
    EXPECT_EQ(setup->select_, NewGameWindow::START) << "a click on Start";
}

// The carry-over question answers Yes or No by its buttons, and either goes on to the set-up; Back leaves it for the
// slots.
TEST_F(TitleTest, BackOnTheCarryOverQuestionReturnsToTheSlots) {
    Boot();
    App().sysSave_->ints[SYSSAVEI_CONTINUEDATA_CREATE] = 1;
    ChooseFirstSlot();
    ASSERT_EQ(TopWindow()->type_, TYPE_DIALOG);
    ClickKey(kBack);
    driver.Step(3);
    EXPECT_FALSE(TopWindow());
    EXPECT_EQ(App().frmTitle_->state_, TitleForm::STATE_SAVESLOT);

    for (const int answer : {DIALOG_NO, DIALOG_YES}) {
        ASSERT_TRUE(driver.ClickArea(ID_DLGSEL, MyFormBase::Tv(VALUE_SELECT, TitleForm::SAVETYPE_MANUAL)));
        driver.Step(3);
        ASSERT_TRUE(TopWindow());
        ASSERT_EQ(TopWindow()->type_, TYPE_DIALOG);
        Answer(answer);
        ASSERT_TRUE(TopWindow());
        EXPECT_EQ(TopWindow()->type_, TYPE_NEWGAME);
        EXPECT_EQ(App().frmTitle_->isContinueData_, answer == DIALOG_YES);
        ClickKey(kBack);
        driver.Step(3);
        EXPECT_FALSE(TopWindow());
    }
}

// Each package asks the main thread for its turns; the boot form serves them while it rests.
TEST_F(TitleTest, TheLoadingTakesAFewFramesHoweverOftenItNeedsTheMainThread) {
    Boot();
    constexpr int kFewFrames = 12;
    FormManager::GetInstance().ChangeCurrentForm(App().frmBoot_);
    EXPECT_TRUE(driver.StepUntil([] { return App().IsTopForm(App().frmTitle_.Get()); }, kFewFrames));
    EXPECT_EQ(App().frmBoot_->loadCnt_, App().frmBoot_->loadMax_);
}

TEST_F(TitleTest, ANewGameWithoutItsMapStaysOnTheTitleAndCanBeStartedAgain) {
    Boot();
    const Array<String> archives = Array<String>::From(RSFILENAMESS);
    const Array<String> withoutMap = archives.Clone();
    withoutMap[RSRES_MAP] = "no-such-map";
    RecordStore::SetResourceFiles(withoutMap);
    ChooseFirstSlot();
    Answer(TitleForm::NEWGAME_START);
    RecordStore::SetResourceFiles(archives);
    EXPECT_FALSE(App().save_);
    ASSERT_TRUE(TopWindow());
    EXPECT_EQ(TopWindow()->type_, TYPE_DIALOG);
    EXPECT_EQ(FormManager::GetInstance().GetDownForm(), App().frmTitle_);

    Answer(DIALOG_YES);
    ASSERT_TRUE(driver.ClickArea(ID_DLGSEL, MyFormBase::Tv(VALUE_SELECT, TitleForm::SAVETYPE_MANUAL)));
    driver.Step(3);
    ASSERT_TRUE(TopWindow());
    Answer(TitleForm::NEWGAME_START);
    Play(5);
    EXPECT_TRUE(GameForm::GetInstance().IsTopFormMain());
}

TEST_F(TitleTest, TheBootRestoresALostSummaryAndTheGameCanBeContinued) {
    SaveAndReturnToTitle();
    const int date = std::exchange(FirstSlotDate(), SaveSlot::EMPTY_DATE);
    App().SaveSystem();
    BootAgain();
    EXPECT_EQ(FirstSlotDate(), date);

    ChooseFirstSlot();
    Answer(TitleForm::SAVEMENU_CONTINUE);
    Play(5);
    EXPECT_TRUE(GameForm::GetInstance().IsTopFormMain());
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST_F(TitleTest, QuittingFromTheTitleTakesAYes) {
    Boot();
    ClickKey(kBack);
    ASSERT_TRUE(TopWindow());
    ClickKey(kSelect);
    EXPECT_TRUE(driver.IsRunning());
    EXPECT_FALSE(TopWindow());
    ClickKey(kBack);
    ClickKey(kLeft);
    ClickKey(kSelect);
    EXPECT_FALSE(driver.IsRunning());
}

// A click on the autosave brings up the floor. A press that comes before the floor has been seen, or that is the
// second click of a double click on the row, was aimed at the title: it picks nothing on the floor.
TEST_F(TitleTest, TheClickThatLoadsTheAutosaveIsNoTapOnTheFloor) {
    StartNewGame();
    App().SaveGame(true, true);
    const struct {
        int framesShown;
        int clicks;
        bool taps;
    } cases[] = {{0, 1, false}, {6, 2, false}, {6, 1, true}};
    for (const auto& c : cases) {
        BootAgain();
        ASSERT_TRUE(driver.ClickArea(ID_TITLEMENU, TitleForm::MENU_START));
        driver.Step(2);
        const auto row = driver.FindArea(ID_DLGSEL, MyFormBase::Tv(VALUE_SELECT, TitleForm::SAVETYPE_SUSPEND));
        ASSERT_TRUE(row);
        const auto press = [&](int clicks) {
            driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true, .clicks = clicks});
            driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        };
        driver.Send(engine::MouseMoveInput{*row});
        press(1);
        ASSERT_TRUE(driver.StepUntil([] { return GameForm::GetInstance().IsTopFormMain(); }));
        driver.Step(c.framesShown);
        const Vector3D cursor = Camera::cursor_pos;
        press(c.clicks);
        driver.Step(4);
        EXPECT_EQ(Camera::cursor_pos != cursor, c.taps) << c.framesShown << " frames, " << c.clicks << " clicks";
    }
}

// The floor's cursor keeps its place in the save, and a loaded game shows it there for its while, as after an arrow
// key: the machine under it is named at the foot of the view as long as the cursor shows, and no longer. The pointer
// resting elsewhere with its button up neither moves the cursor nor picks anything, and nothing opens.
TEST_F(TitleTest, ALoadedGameShowsItsCursorWhereItRestedAndThePointerPicksNothing) {
    StartNewGame();
    lab::StageGame(driver);
    // The cursor rests on the top of a machine's picture, where no other stands in front.
    const Ref<GameMachine> machine = lab::Store().gameMachineList_[0];
    const Ref<Mapchip> tile = Map::Get_mapchip(machine->baseAddress_);
    const Rect picture = tile->GetMapchipData()->GetPictureRect(tile->mapchipFrame_);
    const Point onMachine = Map::GetScreenPos(machine->baseAddress_) +
                            Point(picture.X + picture.Width / 2, -(picture.Y + picture.Height / 4));
    const auto uid = machine->uid_;
    GameForm::SetCameraPosition(onMachine.X, onMachine.Y);
    App().SaveGame(true, true);

    Camera::Forget();  // as the game started again would have it
    BootAgain();
    driver.Send(engine::MouseMoveInput{{300, 200}});
    ClickKey(kSelect);
    driver.Step(2);
    ClickKey(kUp);
    ClickKey(kSelect);
    ASSERT_TRUE(driver.StepUntil([] { return GameForm::GetInstance().IsTopFormMain(); }));
    Camera& camera = Camera::GetInstance();
    EXPECT_EQ(Camera::Truncate(Camera::cursor_pos), onMachine);
    EXPECT_TRUE(camera.IsCursorShown());
    ASSERT_TRUE(camera.subGameMachine_);
    EXPECT_EQ(camera.subGameMachine_->uid_, uid);
    for (int frame = 0; frame < 60 && camera.IsCursorShown(); ++frame) driver.Step();
    driver.Step(2);
    EXPECT_FALSE(camera.IsCursorShown());
    EXPECT_FALSE(camera.subGameMachine_);
    EXPECT_FALSE(camera.subPlayer_);
    EXPECT_EQ(Camera::Truncate(Camera::cursor_pos), onMachine);
    EXPECT_TRUE(GameForm::GetInstance().IsTopFormMain());
}

// The system save holds no game: a damaged one goes aside for a fresh one, which finds the games again. A pipe in
// place of a game neither holds the boot nor hides the other games.
TEST_F(TitleTest, ADamagedSystemSaveIsSetAsideAndTheGamesAreFoundAgain) {
    SaveAndReturnToTitle();
    const int date = FirstSlotDate();
    App().sysSave_->ints[SYSSAVEI_BGM_LEVEL] = 5;
    App().SaveSystem();
    const std::string system = folder / "rs/0000";
    std::vector<std::uint8_t> damaged = engine::files::Read(system);
    damaged.push_back(0);
    engine::files::Write(system, damaged);
    engine::files::Remove(folder / "rs/0002");
    ASSERT_EQ(mkfifo((folder / "rs/0002").c_str(), 0600), 0);

    FormManager::GetInstance().ChangeCurrentForm(App().frmBoot_);
    driver.Step(2);
    ASSERT_TRUE(driver.StepUntil([] { return static_cast<bool>(TopWindow()); }));
    EXPECT_EQ(FormManager::GetInstance().GetDownForm(), App().frmTitle_);
    EXPECT_EQ(engine::files::Read(folder / "rs/damaged-0000"), damaged);
    EXPECT_EQ(FirstSlotDate(), date);
    EXPECT_EQ(App().sysSave_->ints[SYSSAVEI_BGM_LEVEL], 3);
    EXPECT_EQ(
        TopWindow()->GetBehaviour<DialogWindow>().GetText(),
        MyFormBase::LT("設定と記録のファイルが壊れていたので<br>新しく作りました。<br>セーブデータはそのままです。"));
    Answer(DIALOG_YES);

    ChooseFirstSlot();
    Answer(TitleForm::SAVEMENU_CONTINUE);
    Play(5);
    EXPECT_TRUE(GameForm::GetInstance().IsTopFormMain());
    BootAgain();
    EXPECT_FALSE(TopWindow()) << "the player is told once";
}

// Under another key every save is whole but unreadable: that is said, not that the system save was damaged, and
// nothing is written over them, not even by a new game in their slot. With the key back every game is as it was.
TEST_F(TitleTest, SavesOfAnotherKeyAreKeptAsTheyAreUntilTheKeyComesBack) {
    StartNewGame();
    App().SaveGame(true, true);
    App().SaveGame(false, true);
    const std::int64_t money = App().GetMoney();
    BootAgain();
    const auto files = [&] {
        std::vector<std::vector<std::uint8_t>> stored;
        for (const char* name : {"rs/0000", "rs/0001", "rs/0003"}) stored.push_back(engine::files::Read(folder / name));
        return stored;
    };
    const auto before = files();
    const String otherKeyText = MyFormBase::LT(TitleForm::OTHER_KEY_TEXT);
    const Bytes ours = Encrypter::GetEncryptionKey();
    Endpoints::KeyTable other = Config::endpoints.recordKey;
    other[4] ^= 0x00123400;
    Encrypter::SetEncryptionKey(Encrypter::MakeKey(other));

    FormManager::GetInstance().ChangeCurrentForm(App().frmBoot_);
    driver.Step(2);
    ASSERT_TRUE(driver.StepUntil([] { return static_cast<bool>(TopWindow()); }));
    EXPECT_EQ(TopWindow()->GetBehaviour<DialogWindow>().GetText(), otherKeyText);
    Answer(DIALOG_YES);
    ChooseFirstSlot();
    Answer(TitleForm::NEWGAME_START);
    ASSERT_TRUE(TopWindow());
    EXPECT_EQ(FormManager::GetInstance().GetDownForm(), App().frmTitle_);
    EXPECT_EQ(TopWindow()->GetBehaviour<DialogWindow>().GetText(), otherKeyText);
    Answer(DIALOG_YES);
    App().NewGame(0, "Another");
    EXPECT_THROW(App().SaveGame(true, true), OtherKeyException);
    App().save_ = nullptr;
    App().SaveSystem();
    EXPECT_EQ(files(), before);
    EXPECT_FALSE(std::filesystem::exists(folder / "rs/damaged-0000"));

    Encrypter::SetEncryptionKey(ours);
    BootAgain();
    EXPECT_FALSE(TopWindow());
    ChooseFirstSlot();
    Answer(TitleForm::SAVEMENU_CONTINUE);
    EXPECT_EQ(App().GetMoney(), money);
}

// What an editor does to the preferences costs only the line that cannot be read: the account's key stays, and the
// title says where that line went. A file far too large to be preferences is set aside whole, and the title says so
// rather than that the rest was kept where it was; what can be read in it stays. The game starts on the file, so this
// test makes its own starts.
TEST(TitleNotices, UnreadPreferencesCostOnlyThemselvesAndTheTitleSaysWhereTheyWent) {
    const struct {
        std::string text;
        const char* notice;
        std::string setAside;
    } cases[] = {
        {"\xEF\xBB\xBF# edited\r\ns KEY ddaced99639b\r\n\r\ni\tbroken\t99999999999\r\ni kept 7",
         TitleForm::SET_ASIDE_TEXT, "i\tbroken\t99999999999\n"},
        {"# " + std::string(17 << 20, 'x') + "\ns KEY ddaced99639b\ni kept 7\n", TitleForm::SET_ASIDE_WHOLE_TEXT, ""},
    };
    for (const auto& [text, notice, setAside] : cases) {
        SCOPED_TRACE(notice);
        const test::TempFolder folder;
        engine::files::WriteText(folder / "preferences", text);
        lab::Driver driver({.dataFolder = folder.Path()});
        driver.Start<Main>();
        ASSERT_TRUE(driver.StepUntil([] { return static_cast<bool>(lab::TopWindow()); }));
        EXPECT_EQ(PlayerPrefs::GetString("KEY"), "ddaced99639b");
        EXPECT_EQ(PlayerPrefs::GetInt("kept"), 7);
        EXPECT_EQ(engine::files::ReadText(folder / "preferences.damaged"), setAside.empty() ? text : setAside);
        const Ref<SubForm> window = lab::TopWindow();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->GetBehaviour<DialogWindow>().GetText(), MyFormBase::LT(notice, "preferences.damaged"));
    }
}

TEST_F(TitleTest, ADamagedSystemSaveWhoseFreshOneCannotBeWrittenIsNotCalledRenewed) {
    SaveAndReturnToTitle();
    const int date = FirstSlotDate();
    engine::files::Write(folder / "rs/0000", std::vector<std::uint8_t>(20, 7));

    filesFailToSync = true;
    FormManager::GetInstance().ChangeCurrentForm(App().frmBoot_);
    driver.Step(2);
    ASSERT_TRUE(driver.StepUntil([] { return static_cast<bool>(TopWindow()); }));
    filesFailToSync = false;
    EXPECT_EQ(TopWindow()->GetBehaviour<DialogWindow>().GetText(),
              MyFormBase::LT("設定と記録のファイルが壊れていて、<br>新しいファイルも書けませんでした。<br>"
                             "セーブデータはそのままです。"));
    EXPECT_EQ(FirstSlotDate(), date);
    Answer(DIALOG_YES);

    BootAgain();
    EXPECT_FALSE(TopWindow()) << "with no file, the next start begins from the defaults without a word";
    EXPECT_EQ(FirstSlotDate(), date);
}

// In the landscape window the save menu has no room at the foot under the slots' window, and opens beside it.
TEST_F(TitleTest, TheSaveMenuCutsNoWordOfTheSlotUnderIt) {
    SaveAndReturnToTitle();
    ChooseFirstSlot();
    driver.Step(4);
    EXPECT_THAT(TextsCutByLaterFrames(SettledFrameMarks()), testing::IsEmpty());
}

// On a wide screen the rights notice stands over the street's first shop, just above the left soft key, where the
// pad's layout puts it: the shop keeps a plain wall there, so that the notice is not drawn over its sign or window.
TEST_F(TitleTest, TheRightsNoticeOnAWideScreenStandsOnAPlainWall) {
    Boot();
    const Ref<ResourceManager> title = MakeRef<ResourceManager>();
    title->Load(RS_RESOURCE, RSRES_TITLE);
    const Ref<Image> street = title->GetImage(RESTITLE_IMG_OBJ05);
    ASSERT_TRUE(street);
    street->Use();
    // Where the notice falls at 1280x720, in the street's pixels, with a pixel to spare on each side.
    const std::vector<engine::Color> wall = street->GetPixels(9, 195, 35, 11);
    const auto differs = [&](const engine::Color& pixel) { return pixel.ToArgb() != wall.front().ToArgb(); };
    EXPECT_EQ(std::ranges::count_if(wall, differs), 0);
}

TEST_F(TitleTest, ADeletedGameStaysDeletedAfterTheNextBoot) {
    SaveAndReturnToTitle();
    ChooseFirstSlot();
    Answer(TitleForm::SAVEMENU_DELETE);
    BootAgain();
    EXPECT_EQ(FirstSlotDate(), SaveSlot::EMPTY_DATE);
}

// Each slot keeps its own autosave, and each page of the slots is one slot: the second page's top row is the second
// slot's autosave, shaded and deaf to a click while that slot has none, though the first slot has one; once a game
// played in the second slot has saved itself, the row shows it and a click loads that game, not the first slot's.
TEST_F(TitleTest, EachPageOfTheSlotsShowsAndLoadsItsOwnSlotsAutosave) {
    const String first = "一号店";
    const String second = "二号店";
    StartNewGame();
    App().save_->strs[SAVES_NAME] = first;
    App().SaveGame(true, true);
    App().sysSave_->ints[SYSSAVEI_CURRENT_SAVE] = 1;
    App().SaveSystem();
    BootAgain();
    StartNewGame();
    App().save_->strs[SAVES_NAME] = second;
    App().SaveGame(false, true);
    BootAgain();

    struct Page {
        String title;
        int storesNamed[2];  // how often each store's name is written
        bool noAutosave;
        bool autosaveTakesAClick;
    };
    const auto page = [&] {
        Page shown{};
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.kind != MediaDiagnostics::Mark::Kind::Text) continue;
            if (mark.what.ToUtf8().ends_with("/2")) shown.title = mark.what;
            shown.storesNamed[0] += mark.what == first;
            shown.storesNamed[1] += mark.what == second;
            shown.noAutosave |= mark.what == MyFormBase::LT("中断データなし");
        }
        shown.autosaveTakesAClick =
            lab::Driver::FindArea(ID_DLGSEL, MyFormBase::Tv(VALUE_SELECT, TitleForm::SAVETYPE_SUSPEND)).has_value();
        return shown;
    };
    const auto expect = [](const Page& shown, int slot, int firstNamed, int secondNamed, bool hasAutosave) {
        EXPECT_EQ(shown.title, MyFormBase::LT("セーブスロット <0>/2", slot + 1));
        EXPECT_EQ(shown.storesNamed[0], firstNamed) << "slot " << slot + 1;
        EXPECT_EQ(shown.storesNamed[1], secondNamed) << "slot " << slot + 1;
        EXPECT_EQ(shown.noAutosave, !hasAutosave) << "slot " << slot + 1;
        EXPECT_EQ(shown.autosaveTakesAClick, hasAutosave) << "slot " << slot + 1;
    };

    // The slots open on the one last played.
    ASSERT_TRUE(driver.ClickArea(ID_TITLEMENU, TitleForm::MENU_START));
    driver.Step(2);
    expect(page(), 1, 0, 1, false);
    ClickKey(Canvas::KEY_RIGHT);
    expect(page(), 0, 1, 0, true);

    App().LoadGame(1, false);
    App().SaveGame(true, true);
    BootAgain();
    ASSERT_TRUE(driver.ClickArea(ID_TITLEMENU, TitleForm::MENU_START));
    driver.Step(2);
    expect(page(), 1, 0, 2, true);
    ASSERT_TRUE(driver.ClickArea(ID_DLGSEL, MyFormBase::Tv(VALUE_SELECT, TitleForm::SAVETYPE_SUSPEND)));
    ASSERT_TRUE(driver.StepUntil([] { return GameForm::GetInstance().IsTopFormMain(); }));
    EXPECT_EQ(AppData::currentSaveSlot_, 1);
    EXPECT_TRUE(App().currentSaveIsAuto_);
    EXPECT_EQ(App().save_->strs[SAVES_NAME], second);
}

// A notch of the wheel moves the title's choice as a finger slid over its two buttons or a slot's two rows moves it:
// towards the side the wheel turns, and no further, while Down goes round to the other one. A notch towards the
// player is forward: the ranking beside Start, the slot's own save under its autosave. Enter takes what is chosen.
TEST_F(TitleTest, TheWheelMovesTheTitlesChoiceAndStopsAtEitherEnd) {
    enum Move { kNotchDown, kNotchUp, kDownKey };
    enum Opened { kSlots, kRanking, kSaveMenu, kAutosave };
    struct Case {
        bool onSlots;
        std::vector<Move> moves;
        Opened opened;
    };
    const Case cases[] = {
        {false, {kNotchDown}, kRanking},
        {false, {kNotchDown, kNotchDown}, kRanking},
        {false, {kNotchUp}, kSlots},
        {false, {kNotchDown, kNotchUp}, kSlots},
        {false, {kDownKey, kDownKey}, kSlots},
        {true, {kNotchDown}, kSaveMenu},
        {true, {kNotchUp}, kAutosave},
        {true, {kNotchUp, kNotchUp}, kAutosave},
        {true, {kNotchUp, kNotchDown}, kSaveMenu},
        {true, {kDownKey}, kAutosave},
    };
    SaveAndReturnToTitle(true);
    for (const Case& c : cases) {
        std::string named = c.onSlots ? "slots:" : "menu:";
        BootAgain();
        if (c.onSlots) {
            ASSERT_TRUE(driver.ClickArea(ID_TITLEMENU, TitleForm::MENU_START));
            driver.Step(2);
        }
        for (const Move move : c.moves) {
            named += move == kDownKey ? " Down" : move == kNotchUp ? " notch up" : " notch down";
            if (move == kDownKey) {
                ClickKey(Canvas::KEY_DOWN);
            } else {
                driver.Wheel(move == kNotchUp ? 1 : -1);
            }
            driver.Step(3);
        }
        ClickKey(Canvas::KEY_SELECT);
        driver.Step(4);
        const bool onTitle = App().IsTopForm(App().frmTitle_.Get());
        Opened opened = kSlots;
        if (dynamic_cast<RankForm*>(FormManager::FindTopForm().Get())) {
            opened = kRanking;
        } else if (TopKind() == TYPE_SAVE_MENU) {
            opened = kSaveMenu;
        } else if (!onTitle) {
            ASSERT_TRUE(driver.StepUntil([] { return GameForm::GetInstance().IsTopFormMain(); })) << named;
            ASSERT_TRUE(App().currentSaveIsAuto_) << named;
            opened = kAutosave;
        }
        EXPECT_EQ(opened, c.opened) << named;
        if (onTitle) {
            EXPECT_EQ(App().frmTitle_->state_, TitleForm::STATE_SAVESLOT) << named;
        }
    }
}

// A game cut to nothing, or a system save from elsewhere that lists games which are not here, must not be offered to
// Continue, which cannot load them.
TEST_F(TitleTest, ASlotWhoseRecordHoldsNoGameIsListedEmpty) {
    SaveAndReturnToTitle();
    engine::files::Write(folder / "rs/0001", {});
    App().sysSave_->ints[SYSSAVEI_AUTO2_DATE] = 1203;
    engine::files::Remove(folder / "rs/0004");
    App().SaveSystem();
    BootAgain();
    EXPECT_EQ(FirstSlotDate(), SaveSlot::EMPTY_DATE);
    EXPECT_EQ(App().sysSave_->ints[SYSSAVEI_AUTO2_DATE], SaveSlot::EMPTY_DATE);
}

// A new game saved over a damaged one is listed as that game, without a boot between.
TEST_F(TitleTest, AGameSavedOverADamagedOneIsListedAsAGame) {
    SaveAndReturnToTitle();
    engine::files::Write(folder / "rs/0001", std::vector<std::uint8_t>(20, 7));
    BootAgain();
    App().NewGame(0, "Fresh");
    App().SaveGame(false, true);
    FormManager::GetInstance().ChangeCurrentForm(App().frmTitle_);
    driver.Step(3);
    ASSERT_TRUE(driver.ClickArea(ID_TITLEMENU, TitleForm::MENU_START));
    driver.Step(2);
    EXPECT_EQ(RowsCalledDamaged(), 0);
}

TEST_F(TitleTest, AGameThatCannotBeReadIsNamedWithWhatIsWrong) {
    ExpectEachUnreadableGameNamed(folder.Path(), folder.Path());
}

// A data folder named in another encoding than UTF-8, as an older system names one: its games are read and written
// there and nowhere else, and the player reads its name with the bytes that are no text escaped.
class TitleInAFolderNamedInEucJp : public TitleTest {
protected:
    static constexpr const char* kName = "\xA5\xBB\xA1\xBC\xA5\xD6";

    TitleInAFolderNamedInEucJp() : TitleTest({.dataFolder = kName}) {}
};

TEST_F(TitleInAFolderNamedInEucJp, KeepsItsGamesInItAndShowsItsName) {
    ExpectEachUnreadableGameNamed(folder / kName, folder / "%A5%BB%A1%BC%A5%D6");
    EXPECT_THAT(engine::files::ListNames(folder.Path()), testing::ElementsAre(kName));
}

TEST_F(TitleTest, AGuestBlockShorterThanTheTableStillGivesWalkers) {
    Boot();
    App().sysSave_->bins[SYSSAVEB_GUEST_PARAM] = Bytes(3);
    TitleScene scene;
    scene.Init();
    EXPECT_FALSE(scene.GetAppearGuests().IsEmpty());
}

// Each button of the title answers a click on any row of its picture: its top, its middle and its bottom, whichever
// surface it is drawn on, in either shape and language.
class TitleButtons : public TitleTest, public testing::WithParamInterface<std::tuple<int, int, const char*>> {
protected:
    TitleButtons()
        : TitleTest({.width = std::get<0>(GetParam()),
                     .height = std::get<1>(GetParam()),
                     .language = std::get<2>(GetParam())}) {}

    using Mark = MediaDiagnostics::Mark;

    static RectangleF Drawn(const Mark& mark) { return mark.ink.value_or(mark.box); }

    // The picture of the n-th from the left of those whose name holds `name`.
    static RectangleF Picture(const std::vector<Mark>& marks, std::string_view name, int n = 0) {
        std::vector<RectangleF> found;
        for (const Mark& mark : marks) {
            if (mark.kind == Mark::Kind::Art && mark.what.ToUtf8().find(name) != std::string::npos) {
                found.push_back(Drawn(mark));
            }
        }
        std::ranges::sort(found, {}, &RectangleF::left);
        EXPECT_GT(found.size(), static_cast<std::size_t>(n)) << name;
        return found.size() > static_cast<std::size_t>(n) ? found[n] : RectangleF{};
    }

    // The smallest plate drawn under the soft key's label.
    static RectangleF SoftKey(const std::vector<Mark>& marks, const String& label) {
        const auto text = std::ranges::find_if(marks, [&](const Mark& m) { return m.what == label; });
        if (text == marks.end()) {
            ADD_FAILURE() << label.ToUtf8();
            return {};
        }
        const float x = (text->box.left + text->box.right) / 2, y = (text->box.top + text->box.bottom) / 2;
        std::optional<RectangleF> plate;
        for (const Mark& mark : marks) {
            const RectangleF box = Drawn(mark);
            const bool under = box.left < x && x < box.right && box.top < y && y < box.bottom;
            if (mark.kind == Mark::Kind::Art && under && box.Width() > text->box.Width() &&
                (!plate || box.Width() < plate->Width())) {
                plate = box;
            }
        }
        EXPECT_TRUE(plate) << label.ToUtf8();
        return plate.value_or(RectangleF{});
    }

    // What a click changed: the title's state, the form on top, the addresses opened.
    std::string Outcome() const {
        return Concat(FormManager::FindTopForm()->ToString(), " ", engine::OpenedUrls().size()).ToUtf8();
    }

    void Reset() {
        lab::DiscardWindows(driver);
        App().frmTitle_->ChangeState(TitleForm::STATE_MENU);
        driver.Step(3);
    }
};

TEST_P(TitleButtons, TakeAClickOnEveryRowOfTheirPicture) {
    Boot();
    driver.Step(3);
    const std::vector<Mark> marks = SettledFrameMarks();
    const struct {
        const char* button;
        RectangleF drawn;
    } buttons[] = {
        {"Start", Picture(marks, "obj_selectback", TitleForm::MENU_START)},
        {"Net Ranking", Picture(marks, "obj_selectback", TitleForm::MENU_RANKING)},
        {"language", Picture(marks, "button_language")},
        {"Site", SoftKey(marks, MyFormBase::LT("ｻｲﾄ"))},
        {"Quit", SoftKey(marks, MyFormBase::LT("終了"))},
    };
    const std::string still = Outcome();
    for (const auto& [button, drawn] : buttons) {
        ASSERT_GT(drawn.Height(), 4) << button;
        std::string first;
        for (const float row : {drawn.top + 1, (drawn.top + drawn.bottom) / 2, drawn.bottom - 2}) {
            driver.Click({(drawn.left + drawn.right) / 2, row});
            driver.Step(3);
            const std::string outcome = Outcome();
            EXPECT_NE(outcome, still) << button << " at row " << row;
            if (first.empty()) first = outcome;
            EXPECT_EQ(outcome, first) << button << " at row " << row;
            Reset();
        }
    }
}

// Start and the ranking stand apart with a gap between them. Each takes its picture and a unit beside it there; a click
// in the rest of the gap takes neither, where each took the gap up to its middle. Spots across the gap, at the
// buttons' middle row, in units from Start's right edge or the ranking's left edge.
TEST_P(TitleButtons, AClickInTheGapBetweenStartAndTheRankingTakesNeither) {
    Boot();
    driver.Step(3);
    const std::vector<Mark> marks = SettledFrameMarks();
    const RectangleF start = Picture(marks, "obj_selectback", TitleForm::MENU_START);
    const RectangleF ranking = Picture(marks, "obj_selectback", TitleForm::MENU_RANKING);
    const float unit = start.Width() / 98, row = (start.top + start.bottom) / 2;
    ASSERT_GT(ranking.left - start.right, 4 * unit);
    const std::string still = Outcome();
    const auto clickAt = [&](float x) {
        driver.Click({x, row});
        driver.Step(3);
        std::string outcome = Outcome();
        Reset();
        return outcome;
    };
    const std::string onStart = clickAt((start.left + start.right) / 2);
    const std::string onRanking = clickAt((ranking.left + ranking.right) / 2);
    ASSERT_NE(onStart, still);
    ASSERT_NE(onRanking, still);
    ASSERT_NE(onStart, onRanking);
    const struct {
        const char* where;
        float x;
        const std::string& outcome;
    } spots[] = {
        {"in the unit beside Start", start.right + unit / 2, onStart},
        {"just past that unit", start.right + 1.5F * unit, still},
        {"in the gap's middle", (start.right + ranking.left) / 2, still},
        {"short of the ranking's unit", ranking.left - 1.5F * unit, still},
        {"in the unit beside the ranking", ranking.left - unit / 2, onRanking},
    };
    for (const auto& [where, x, outcome] : spots) EXPECT_EQ(clickAt(x), outcome) << where;
}

// A press on Start that slides onto the ranking lights it, and let go there leaves it lit for Enter, as a list's rows
// do; one that goes on off the buttons gives Start back, lit before the press, and Enter then opens Start's slots.
TEST_P(TitleButtons, ASlideFromStartLetGoOffTheButtonsLeavesStartLit) {
    Boot();
    driver.Step(3);
    const std::vector<Mark> marks = SettledFrameMarks();
    const auto middle = [&](int entry) {
        const RectangleF drawn = Picture(marks, "obj_selectback", entry);
        return engine::Vec2{(drawn.left + drawn.right) / 2, (drawn.top + drawn.bottom) / 2};
    };
    const engine::Vec2 start = middle(TitleForm::MENU_START);
    const engine::Vec2 ranking = middle(TitleForm::MENU_RANKING);
    const auto outcomeOf = [&](const std::function<void()>& act) {
        act();
        driver.Step(3);
        std::string outcome = Outcome();
        Reset();
        return outcome;
    };
    const std::string still = Outcome();
    const std::string onRanking = outcomeOf([&] { driver.Click(ranking); });
    const std::string onStart = outcomeOf([&] { driver.Click(start); });
    ASSERT_NE(onStart, onRanking);
    // Far over the buttons, past their reach.
    const engine::Vec2 above{ranking.x, ranking.y - (ranking.x - start.x)};
    const struct {
        const char* slide;
        std::vector<engine::Vec2> path;
        const std::string& enter;
    } slides[] = {{"over the ranking and off above it", {start, ranking, above}, onStart},
                  {"onto the ranking", {start, ranking}, onRanking}};
    for (const auto& [slide, path, enter] : slides) {
        test::SlideAlong(driver, path);
        EXPECT_EQ(Outcome(), still) << slide << " opened something";
        EXPECT_EQ(outcomeOf([&] { driver.Press(engine::key::RETURN); }), enter) << slide;
    }
}

// The chosen button's label, with its outline, stands two of the game's pixels clear of its two sparkles: "Net
// Ranking" at its full size ran up to the sparkles and, in the window, under them.
TEST_P(TitleButtons, TheChosenLabelStandsClearOfItsSparkles) {
    Boot();
    driver.Step(3);
    for (const int entry : {TitleForm::MENU_START, TitleForm::MENU_RANKING}) {
        SCOPED_TRACE(entry);
        if (entry == TitleForm::MENU_RANKING) Canvas::GetInstance().KeyClick(Canvas::KEY_RIGHT);
        driver.Step(3);
        const std::vector<Mark> marks = SettledFrameMarks();
        const RectangleF left = Picture(marks, "obj_select00"), right = Picture(marks, "obj_select01");
        const RectangleF button = Picture(marks, "obj_selectback", entry);
        const float clear = 2 * button.Width() / 98;
        int labels = 0;
        for (const Mark& mark : marks) {
            const RectangleF text = Drawn(mark);
            if (mark.kind != Mark::Kind::Text || text.left < button.left || text.right > button.right) continue;
            if (text.top < button.top || text.bottom > button.bottom) continue;
            ++labels;
            EXPECT_GE(text.left - left.right, clear) << mark.what.ToUtf8();
            EXPECT_GE(right.left - text.right, clear) << mark.what.ToUtf8();
        }
        EXPECT_GT(labels, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TitleButtons,
                         testing::Combine(testing::Values(1280, 480), testing::Values(720),
                                          testing::Values("en", "ja")));

class TitleInEnglish : public TitleTest {
protected:
    TitleInEnglish() : TitleTest({.language = "en"}) {}
};

// The second button is the Net Ranking in English as in Japanese: so it reads on the button, and again as the title of
// the window that it opens, though that window shows only the records kept on this computer.
TEST_F(TitleInEnglish, NamesTheRankingOnTheNetOnItsButtonAndItsWindow) {
    Boot();
    driver.Step(3);
    const auto named = [&] {
        return std::ranges::count_if(SettledFrameMarks(),
                                     [](const MediaDiagnostics::Mark& mark) { return mark.what == "Net Ranking"; });
    };
    // The button's bold label is drawn once for each side of its outline and once over them.
    const auto onTheButton = named();
    EXPECT_GT(onTheButton, 0);
    ASSERT_TRUE(driver.ClickArea(ID_TITLEMENU, TitleForm::MENU_RANKING));
    driver.Step(4);
    EXPECT_GT(named(), onTheButton) << "the window's title";
}

// The title goes on drawing its two buttons, unchanged, under the Net Ranking, as the title's drawing sets; only the
// window on top takes the clicks, so Start there neither opens the slots nor closes the ranking.
TEST_F(TitleInEnglish, TheButtonsUnderTheRankingTakeNoClick) {
    Boot();
    driver.Step(3);
    const auto start = lab::Driver::FindArea(ID_TITLEMENU, TitleForm::MENU_START);
    ASSERT_TRUE(start);
    ASSERT_TRUE(driver.ClickArea(ID_TITLEMENU, TitleForm::MENU_RANKING));
    driver.Step(4);
    const Ref<FormBase> ranking = FormManager::FindTopForm();
    ASSERT_FALSE(App().IsTopForm(App().frmTitle_.Get()));
    for (int click = 0; click < 2; ++click) {
        driver.Click(*start);
        driver.Step(4);
    }
    EXPECT_EQ(FormManager::FindTopForm(), ranking);
    EXPECT_EQ(App().frmTitle_->state_, TitleForm::STATE_MENU);
}

// The title at a width and in a language, 720 high.
class TitleAtAShape : public TitleTest, public testing::WithParamInterface<std::tuple<int, const char*>> {
protected:
    TitleAtAShape()
        : TitleTest({.width = std::get<0>(GetParam()), .height = 720, .language = std::get<1>(GetParam())}) {}
};

// The save menu, and the hand that points at its row, cover no frame of the slots' window, and the menu shows whole on
// the screen, in either shape and language. Beside the window the hand stood over its left frame.
class TitleSaveMenu : public TitleAtAShape {};

TEST_P(TitleSaveMenu, CoversNoFrameOfTheSlotsWindow) {
    const SaveMenuShown shown = OpenTheSaveMenu();
    ASSERT_TRUE(shown.hand);
    ASSERT_GE(shown.frames.size(), 2u);
    const RectangleF menu = shown.frames.back().box;
    EXPECT_TRUE(OnScreen(menu, std::get<0>(GetParam()), 720)) << "menu " << Corners(menu);
    for (std::size_t i = 0; i + 1 < shown.frames.size(); ++i) {
        const RectangleF& box = shown.frames[i].box;
        EXPECT_FALSE(test::Overlaps(menu, box)) << "menu " << Corners(menu) << " over frame " << Corners(box);
        EXPECT_FALSE(test::Overlaps(*shown.hand, box))
            << "hand " << Corners(*shown.hand) << " over frame " << Corners(box);
    }
}

// The menu opens right of the centre, as upright under the slots' window; in the wide window beside the window, level
// with the chosen row. It opened at the far left of the wide window, away from the row that the player clicked.
TEST_P(TitleSaveMenu, OpensRightOfTheCentreAndBesideTheChosenRowWhenWide) {
    const std::vector<MediaDiagnostics::Mark> frames = OpenTheSaveMenu().frames;
    ASSERT_GE(frames.size(), 4u) << "the slots' window, its two boxes and the menu";
    const RectangleF window = frames[0].box, chosenRow = frames[2].box, menu = frames.back().box;
    const float width = static_cast<float>(std::get<0>(GetParam()));
    EXPECT_GE(menu.left, width / 2);
    if (width < 720) return;
    EXPECT_GE(menu.left, window.right);
    const float rowMiddle = (chosenRow.top + chosenRow.bottom) / 2;
    EXPECT_LT(menu.top, rowMiddle);
    EXPECT_GT(menu.bottom, rowMiddle);
}

// At the window sizes a player may choose, the save menu and its hand show whole on the screen and cover nothing
// that the player reads to choose: the chosen slot's box, with its store, date and money, nor the window's title that
// names the slot, nor, where there is room, the autosave's store, date and money. At 1024 x 768 the menu, lifted from
// the foot, covered the slot's money. Near a square (1000 x 1000) no place is clear of both rows, and the menu stands
// over the autosave's money, the row not chosen. An upright window wider for its height than 480 x 720 has no place
// clear of the slots' window, and at 600 x 720 none clear of the chosen slot's money, so it has no row here.
class TitleSaveMenuAtEverySize : public TitleTest,
                                 public testing::WithParamInterface<std::tuple<std::pair<int, int>, const char*>> {
protected:
    TitleSaveMenuAtEverySize()
        : TitleTest({.width = std::get<0>(GetParam()).first,
                     .height = std::get<0>(GetParam()).second,
                     .language = std::get<1>(GetParam())}) {}
};

TEST_P(TitleSaveMenuAtEverySize, ShowsWholeAndCoversNothingOfTheChosenSlot) {
    using Mark = MediaDiagnostics::Mark;
    const auto [width, height] = std::get<0>(GetParam());
    const SaveMenuShown shown = OpenTheSaveMenu(true);
    ASSERT_TRUE(shown.hand);
    ASSERT_GE(shown.frames.size(), 4u) << "the slots' window, its two boxes and the menu";
    const RectangleF window = shown.frames[0].box, autosaveRow = shown.frames[1].box, chosenRow = shown.frames[2].box,
                     menu = shown.frames.back().box;
    EXPECT_TRUE(OnScreen(menu, width, height)) << "menu " << Corners(menu);
    EXPECT_TRUE(OnScreen(*shown.hand, width, height)) << "hand " << Corners(*shown.hand);
    std::vector<std::pair<std::string, RectangleF>> read = {{"the chosen row's box", chosenRow}};
    for (const Mark& mark : shown.marks) {
        if (mark.kind != Mark::Kind::Text || mark.scenery || mark.form >= shown.frames.back().form) continue;
        const RectangleF& box = mark.box;
        const auto in = [&](const RectangleF& row) { return box.top >= row.top && box.bottom <= row.bottom; };
        const bool title = mark.what.ToUtf8().ends_with("/2");
        const bool autosave = in(autosaveRow) && std::pair{width, height} != std::pair{1000, 1000};
        if (box.left >= window.left && box.right <= window.right && (in(chosenRow) || autosave || title)) {
            read.emplace_back(mark.what.ToUtf8(), box);
        }
    }
    ASSERT_GE(read.size(), 5u) << "the row's box, its store, date and money, and the window's title";
    for (const auto& [what, box] : read) {
        for (const RectangleF& over : {menu, *shown.hand}) {
            EXPECT_FALSE(test::Overlaps(over, box)) << Corners(over) << " over " << what << " " << Corners(box);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TitleSaveMenuAtEverySize,
                         testing::Combine(testing::Values(std::pair{1024, 768}, std::pair{1280, 720},
                                                          std::pair{1280, 1024}, std::pair{480, 720},
                                                          std::pair{540, 960}, std::pair{800, 600},
                                                          std::pair{1000, 1000}),
                                          testing::Values("en", "ja")));

// The title's notices stand inside their message box, clear of its frame, at a readable size, in either shape and
// language: the message is fitted to the box's room with a fixed line spacing, and four English lines were shrunk so
// far that their last one stood on the box's lower frame; and a line too long for the box wraps, which shrank every
// line of its notice to 8 pixels.
class TitleNoticeBox : public TitleAtAShape {};

TEST_P(TitleNoticeBox, StandsInsideTheMessageBox) {
    using Mark = MediaDiagnostics::Mark;
    SaveAndReturnToTitle();
    const float unit = std::min(static_cast<float>(std::get<0>(GetParam())), 720.0F) / SubForm::BOX_SIZE;
    // The box's frame is six units deep on every side.
    const float frameDepth = 6 * unit;
    constexpr float kReadable = 10;
    for (const String& notice :
         {MyFormBase::LT(TitleForm::OTHER_KEY_TEXT),
          MyFormBase::LT(TitleForm::SET_ASIDE_TEXT, "plugin_preferences.damaged"),
          MyFormBase::LT(TitleForm::SET_ASIDE_WHOLE_TEXT, "plugin_preferences.damaged"),
          MyFormBase::LT("設定と記録のファイルが壊れていたので<br>新しく作りました。<br>"
                         "セーブデータはそのままです。"),
          MyFormBase::LT("設定と記録のファイルが壊れていて、<br>新しいファイルも書けませんでした。<br>"
                         "セーブデータはそのままです。")}) {
        App().frmTitle_->Push(notice);
        driver.Step(4);
        const std::vector<Mark> marks = SettledFrameMarks();
        std::vector<Mark> frames;
        for (const Mark& mark : marks) {
            if (mark.kind == Mark::Kind::Frame && !mark.scenery) frames.push_back(mark);
        }
        ASSERT_GE(frames.size(), 2U) << notice.ToUtf8();
        const RectangleF box = frames.back().box;
        int lines = 0;
        for (const Mark& mark : marks) {
            if (mark.kind != Mark::Kind::Text || mark.scenery || mark.box.top < box.top || mark.box.top > box.bottom)
                continue;
            ++lines;
            EXPECT_GE(mark.box.top, box.top + frameDepth) << mark.what.ToUtf8();
            EXPECT_LE(mark.box.bottom, box.bottom - frameDepth) << mark.what.ToUtf8();
            EXPECT_GE(mark.box.bottom - mark.box.top, kReadable * unit) << mark.what.ToUtf8();
        }
        EXPECT_GE(lines, 3) << notice.ToUtf8();
        DismissWindows();
    }
}

INSTANTIATE_TEST_SUITE_P(ShapesAndLanguages, TitleNoticeBox,
                         testing::Combine(testing::Values(1280, 480), testing::Values("en", "ja")));

// A row of the slots' window takes a click on its box as drawn, and none on the window's margin round the boxes, nor
// between them, nor beside the window, where only the background is drawn: such a click loaded the autosave with no
// row under the pointer.
TEST_P(TitleSaveMenu, OnlyAClickOnASlotsBoxLoadsIt) {
    using Mark = MediaDiagnostics::Mark;
    StartNewGame();
    App().SaveGame(true, true);
    BootAgain();
    ASSERT_TRUE(driver.ClickArea(ID_TITLEMENU, TitleForm::MENU_START));
    driver.Step(2);
    const auto row = driver.FindArea(ID_DLGSEL, MyFormBase::Tv(VALUE_SELECT, TitleForm::SAVETYPE_SUSPEND));
    ASSERT_TRUE(row);
    std::vector<Mark> frames = SettledFrameMarks();
    std::erase_if(frames, [](const Mark& m) { return m.kind != Mark::Kind::Frame || m.scenery; });
    ASSERT_GE(frames.size(), 3u) << "the window and its two boxes";
    const RectangleF window = frames[0].box;
    const auto within = [&](const RectangleF& box) {
        return box.left > window.left && box.right < window.right && box.top > window.top;
    };
    const auto first = std::ranges::find_if(
        frames, [&](const Mark& m) { return within(m.box) && m.box.top <= row->y && row->y < m.box.bottom; });
    ASSERT_NE(first, frames.end());
    const auto second =
        std::ranges::find_if(frames, [&](const Mark& m) { return within(m.box) && m.box.top >= first->box.bottom; });
    ASSERT_NE(second, frames.end());
    const RectangleF box = first->box;
    ASSERT_GT(box.left - window.left, 4.0f) << "a margin to click on";
    const float width = static_cast<float>(std::get<0>(GetParam()));
    const float middle = (box.left + box.right) / 2;
    const std::vector<std::pair<const char*, engine::Vec2>> misses = {
        {"beside the window, left", {window.left - 4, row->y}},
        {"beside the window, right", {window.right + 4, row->y}},
        {"on the window's margin, left", {(window.left + box.left) / 2, row->y}},
        {"on the window's margin, right", {(box.right + window.right) / 2, row->y}},
        {"between the boxes", {middle, (box.bottom + second->box.top) / 2}},
    };
    for (const auto& [where, point] : misses) {
        if (point.x < 0 || point.x >= width) continue;
        driver.Click(point);
        driver.Step(3);
        EXPECT_TRUE(App().IsTopForm(App().frmTitle_.Get()))
            << "a click " << where << " at " << point.x << "," << point.y << " loaded a game";
    }
    driver.Click({box.right - 2, row->y});
    EXPECT_TRUE(driver.StepUntil([] { return GameForm::GetInstance().IsTopFormMain(); }));
}

// With the slot's own save chosen, a slide from the autosave, let go beside the slots or after crossing the own save
// and on below them, leaves the own save chosen: Enter opens its menu and loads nothing.
TEST_P(TitleSaveMenu, ASlideFromTheAutosaveLetGoOffTheSlotsLeavesTheOwnSaveChosen) {
    SaveAndReturnToTitle(true);
    const float width = static_cast<float>(std::get<0>(GetParam()));
    for (const bool across : {false, true}) {
        ASSERT_TRUE(driver.ClickArea(ID_TITLEMENU, TitleForm::MENU_START));
        driver.Step(2);
        const auto autosave = driver.FindArea(ID_DLGSEL, MyFormBase::Tv(VALUE_SELECT, TitleForm::SAVETYPE_SUSPEND));
        const auto own = driver.FindArea(ID_DLGSEL, MyFormBase::Tv(VALUE_SELECT, TitleForm::SAVETYPE_MANUAL));
        ASSERT_TRUE(autosave && own);
        const engine::Vec2 to = across ? engine::Vec2{autosave->x, own->y + (own->y - autosave->y) * 0.8f}
                                       : engine::Vec2{width - 2, autosave->y};
        driver.Drag(*autosave, to, 12);
        driver.Step(3);
        Press({kSelect});
        driver.Step(3);
        EXPECT_FALSE(GameForm::GetInstance().IsTopFormMain()) << (across ? "across" : "beside");
        EXPECT_TRUE(TopWindow()) << (across ? "across" : "beside");
        Press({kBack});
        Press({kBack});
        driver.Step(3);
    }
}

// Nor does a click just beside the save menu pick its row: it only closes the menu.
TEST_P(TitleSaveMenu, AClickBesideTheMenuContinuesNoGame) {
    SaveAndReturnToTitle();
    const float width = static_cast<float>(std::get<0>(GetParam()));
    for (const float side : {-6.0f, 6.0f}) {
        ChooseFirstSlot();
        driver.Step(4);
        const auto row = driver.FindArea(ID_SUBMENU, VALUE_SELECT | 0);
        ASSERT_TRUE(row);
        std::vector<MediaDiagnostics::Mark> frames = SettledFrameMarks();
        std::erase_if(frames, [](const auto& m) { return m.kind != MediaDiagnostics::Mark::Kind::Frame || m.scenery; });
        ASSERT_FALSE(frames.empty());
        const RectangleF menu = frames.back().box;
        const float x = side < 0 ? menu.left + side : menu.right + side;
        if (x < 0 || x >= width) continue;
        driver.Click({x, row->y});
        driver.Step(4);
        EXPECT_FALSE(GameForm::GetInstance().IsTopFormMain())
            << "click at x " << x << " beside " << menu.left << "-" << menu.right;
        EXPECT_TRUE(App().IsTopForm(App().frmTitle_.Get())) << "the click beside the menu closes it";
        lab::DiscardWindows(driver);
        App().frmTitle_->ChangeState(TitleForm::STATE_MENU);
        driver.Step(3);
    }
}

// The slots' pages turn at a click on the window's title bar, to the left or right of its middle, and at no other
// click: one in the sky above the window, beside it or on the caption under the bar turned to the other slot.
TEST_P(TitleSaveMenu, OnlyTheTitleBarTurnsToTheOtherSlot) {
    using Mark = MediaDiagnostics::Mark;
    SaveAndReturnToTitle();
    ASSERT_TRUE(driver.ClickArea(ID_TITLEMENU, TitleForm::MENU_START));
    driver.Step(3);
    // The slot shown, from the title that ends in it and the count of slots, and the window's outline.
    const auto shown = [&] {
        std::pair<char, RectangleF> slot{};
        for (const Mark& mark : SettledFrameMarks()) {
            const std::string text = mark.what.ToUtf8();
            if (mark.kind == Mark::Kind::Text && text.ends_with("/2")) slot.first = text[text.size() - 3];
            if (mark.kind == Mark::Kind::Frame && !mark.scenery && slot.second.right == 0) slot.second = mark.box;
        }
        return slot;
    };
    const auto [first, frame] = shown();
    ASSERT_EQ(first, '1');
    const float width = static_cast<float>(std::get<0>(GetParam()));
    const float unit = GameView::GetInstance().GetScaleRatio() / 100;
    const float across = frame.right - frame.left;
    const float middle = (frame.left + frame.right) / 2;
    const float bar = frame.top + 10 * unit;
    const struct {
        const char* where;
        engine::Vec2 at;
        bool turns;
    } spots[] = {
        {"the title bar, left", {frame.left + across / 8, bar}, true},
        {"the title bar, right", {frame.right - across / 8, bar}, true},
        {"the caption under the bar", {middle - across / 8, frame.top + 26 * unit}, false},
        {"the sky above the window, left", {middle - across / 4, frame.top / 2}, false},
        {"the sky above the window, right", {middle + across / 4, frame.top / 2}, false},
        {"beside the window, left", {frame.left / 2, bar}, false},
        {"beside the window, right", {(frame.right + width) / 2, bar}, false},
    };
    char page = first;
    for (const auto& spot : spots) {
        driver.Click(spot.at);
        driver.Step(20);
        ASSERT_EQ(App().frmTitle_->state_, TitleForm::STATE_SAVESLOT) << "a click on " << spot.where;
        const char now = shown().first;
        EXPECT_EQ(now != page, spot.turns) << "a click on " << spot.where << " at " << spot.at.x << "," << spot.at.y;
        page = now;
    }
}

// The slots' page arrows turn the page on a click, and again and again while a press rests on one, as a held key
// does; a press that slides from the window's title bar onto an arrow, or from the arrow onto the bar, turns none.
TEST_P(TitleSaveMenu, ThePageArrowsTurnOnAClickOrAHoldAndNeverOnASlide) {
    // The press reaches the arrow a frame after it goes down, and the title takes the step a frame after that.
    constexpr int kFirstStep = BASE_FRAMERATE / 2 + 2;
    constexpr int kKeyRepeat = 10;  // the frames that a held key waits before it repeats
    constexpr int kHold = 40;
    SaveAndReturnToTitle();
    ASSERT_TRUE(driver.ClickArea(ID_TITLEMENU, TitleForm::MENU_START));
    driver.Step(3);
    lab::looks::Begin();
    // The window's title ends in the page's number and the count of pages; a frame that paints nothing leaves it.
    const auto turned = [last = '1']() mutable {
        for (const MediaDiagnostics::Mark& mark : MediaDiagnostics::TakeMarks()) {
            const std::string text = mark.what.ToUtf8();
            if (mark.kind != MediaDiagnostics::Mark::Kind::Text || !text.ends_with("/2")) continue;
            const char page = text[text.size() - 3];
            return std::exchange(last, page) != page;
        }
        return false;
    };
    const test::ArrowSteps steps = test::TryArrow(
        driver, [] { return lab::Driver::FindArea(ID_DLGPAGE, KEYID_RIGHT); }, turned, {0, -100}, kHold);
    EXPECT_EQ(steps.slidOnto, 0);
    EXPECT_EQ(steps.slidOff, 0);
    EXPECT_EQ(steps.clicked, 1);
    EXPECT_EQ(steps.heldAt, test::HeldKeySteps(kFirstStep, kKeyRepeat, kHold));
}

INSTANTIATE_TEST_SUITE_P(Shapes, TitleSaveMenu,
                         testing::Combine(testing::Values(1280, 480), testing::Values("en", "ja")));

}  // namespace
}  // namespace brix::game
