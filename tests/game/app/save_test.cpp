// The two saves, with the real game.
#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/prompts.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_calendar.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/canvas.h"
#include "framework/io/record_store.h"
#include "framework/io/storage.h"
#include "game/app/app_data.h"
#include "game/app/calendar.h"
#include "game/app/container_plugin.h"
#include "game/app/form_manager.h"
#include "game/app/main.h"
#include "game/app/save_slot.h"
#include "game/data/high_score_ranking_data.h"
#include "game/screens/game_form.h"
#include "game/screens/title_form.h"
#include "game/services/velto_service.h"
#include "game/sim/group.h"
#include "game/sim/human.h"
#include "game/state/month_end_pages.h"
#include "game/state/month_end_report.h"
#include "game/state/user_data.h"
#include "game/windows/narration/dialog_window.h"
#include "game/windows/sub_form.h"
#include "ids/events.h"
#include "support/game_test.h"
#include "support/mutations.h"

namespace brix::game {
namespace {

// While set, syncing a folder fails as a disk would that lost the rename just made in it.
std::atomic<bool> foldersFailToSync = false;
// While not 0, syncing a file fails with this number, as a full disk tells of blocks that it could not place.
std::atomic<int> filesFailToSync = 0;
// While set, opening `recordPath` fails once a save has put a new file there, as a disk would that took the write and
// then could not give it back.
std::atomic<bool> newRecordsFailToOpen = false;
std::string recordPath;
ino_t recordBefore = 0;
// Opening `recordPath` once a save has put a new file there arms this fault, at `faultAfterTheOpen`, so many times.
test::AllocationFault* faultInTheReadBack = nullptr;
std::size_t faultAfterTheOpen = 0;
int readBacksToFault = 0;

// A fault of memory that the opening of a new record arms: the opening arms nothing once it has gone.
class ReadBackFault : public test::AllocationFault {
public:
    ~ReadBackFault() {
        readBacksToFault = 0;
        faultInTheReadBack = nullptr;
    }
};

}  // namespace
}  // namespace brix::game

extern "C" int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    static const auto next = reinterpret_cast<int (*)(const char*, int, ...)>(dlsym(RTLD_NEXT, "open"));
    struct stat facts {};
    const bool newRecord =
        brix::game::recordPath == path && stat(path, &facts) == 0 && facts.st_ino != brix::game::recordBefore;
    if (brix::game::newRecordsFailToOpen && newRecord) {
        errno = EIO;
        return -1;
    }
    if (brix::game::readBacksToFault > 0 && newRecord) {
        --brix::game::readBacksToFault;
        brix::game::faultInTheReadBack->Arm(brix::game::faultAfterTheOpen);
    }
    return next(path, flags, mode);
}

extern "C" int fsync(int fd) {
    static const auto next = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    struct stat facts {};
    if (brix::game::foldersFailToSync && fstat(fd, &facts) == 0 && S_ISDIR(facts.st_mode)) {
        errno = EIO;
        return -1;
    }
    if (brix::game::filesFailToSync != 0 && fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode)) {
        errno = brix::game::filesFailToSync;
        return -1;
    }
    return next(fd);
}

namespace brix::game {
namespace {

class SaveTest : public test::GameTest {
protected:
    static std::string PathOf(int record) {
        return (Storage::GetFolder(Storage::MEDIA_RECORDSTORE) + "/" + RecordStore::GetFileName(RS_SYSTEM, record))
            .ToUtf8();
    }

    // Runs `save` once with the folder's sync failing after the rename, and once with the system save refused.
    static void FailPastTheRecord(const std::function<void()>& save) {
        {
            foldersFailToSync = true;
            const ScopeExit restore([] { foldersFailToSync = false; });
            save();
        }
        std::filesystem::remove(PathOf(RSSYS_SYSSAVE));
        std::filesystem::create_directories(PathOf(RSSYS_SYSSAVE) + "/obstacle");
        save();
    }

    static Bytes FileOf(int record) {
        return Storage::Read(Storage::MEDIA_RECORDSTORE, false, RecordStore::GetFileName(RS_SYSTEM, record));
    }

    static void ReplaceFile(int record, const Bytes& data) {
        Storage::Write(Storage::MEDIA_RECORDSTORE, false, RecordStore::GetFileName(RS_SYSTEM, record), data);
    }

    // Rewrites the first slot's game under a sound checksum.
    static void EditGame(const std::function<void(Property&)>& edit) {
        const Ref<Property> game = SaveSlot{}.Read();
        edit(*game);
        RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, game->ToByteArray());
    }

    // Buys a pack in the shop, with Enter, while the disk takes the purchase's save and then cannot give the new record
    // back; the tickets held before.
    int BuyAPackWhoseRecordCannotBeReadBack() {
        StartNewGame();
        app.AddMoney(100000, RECORD_ID_SHOP);
        app.SaveGame(false, true);
        app.LoadGame(0, false);
        const int tickets = Store().Get_researchPoint(RESEARCHPOINT_TICKET);
        recordPath = PathOf(SaveSlot{0, false}.Record());
        struct stat facts {};
        EXPECT_EQ(stat(recordPath.c_str(), &facts), 0);
        recordBefore = facts.st_ino;

        Open(MakeRef<SubForm>(TYPE_TICKET_SHOP));
        newRecordsFailToOpen = true;
        const ScopeExit restore([] { newRecordsFailToOpen = false; });
        Press({kSelect});
        return tickets;
    }

    // Saves the game, and then has memory run out for a moment early in each of the next `reloads` rebuilds of the
    // game from a new record, past what reading the record and choosing its slot ask for.
    void FaultTheNextReloads(ReadBackFault& fault, int reloads) {
        app.SaveGame(false, true);
        recordPath = PathOf(SaveSlot{0, false}.Record());
        struct stat facts {};
        ASSERT_EQ(stat(recordPath.c_str(), &facts), 0);
        recordBefore = facts.st_ino;
        fault.Arm(0);
        SaveSlot{}.Read();
        app.SaveSystem();
        faultAfterTheOpen = fault.Made() + 1;
        faultInTheReadBack = &fault;
        readBacksToFault = reloads;
    }

    AppData& app = AppData::GetInstance();
};

TEST_F(SaveTest, ABusyStoreSavesToTheSameBytesAfterItsReload) {
    StartNewGame();
    // Updates without frames: nothing needs to be painted, and the windows that open may wait.
    for (int i = 0; i < 1500; ++i) GameForm::GetInstance().Update();
    ASSERT_GE(app.humans_.Size(), 5);
    app.delayEvents_.Add(DelayEvent(EVENT_INTRODUCTION, 1, 1000, -1, -1, "text", {1, 2}));
    const Ref<Human> before = app.humans_[0];

    app.SaveGame(false, true);
    const Ref<Property> first = SaveSlot{}.Read();
    const Bytes firstFile = FileOf(RSSYS_SAVE1);
    EXPECT_NE(app.humans_[0], before);
    app.SaveGame(false, true);
    const Ref<Property> second = SaveSlot{}.Read();
    for (int block = 0; block < SAVEB_END; ++block) {
        EXPECT_TRUE(first->bins[block].SameElements(second->bins[block])) << "block " << block;
    }
    EXPECT_TRUE(FileOf(RSSYS_SAVE1).SameElements(firstFile));
}

// People taken off the floor behind their groups' backs: the reload keeps the others, and every group is led again.
// A group that reads as closed while its leader is there stays its leader's.
TEST_F(SaveTest, AGroupWhosePeopleAreGoneReloadsWithoutThem) {
    StartNewGame();
    for (int i = 0; i < 1500; ++i) GameForm::GetInstance().Update();
    ASSERT_GE(app.humans_.Size(), 5);
    const int people = app.humans_.Size();
    app.humans_.Remove(0);
    app.humans_.Remove(people - 2);
    ASSERT_EQ(app.groups_.Size(), people);
    app.humans_[0]->group_->ChangeState(Group::STATE_FINISH);

    ASSERT_NO_THROW(app.SaveGame(false, true));
    ASSERT_EQ(app.humans_.Size(), people - 2);
    EXPECT_EQ(app.groups_.Size(), people - 2);
    for (const Ref<Human>& human : app.humans_) {
        ASSERT_TRUE(app.groups_.Contains(human->group_));
        EXPECT_TRUE(human->IsLeader());
    }
    // The first save still held the lost groups; the next two agree.
    app.SaveGame(false, true);
    const Ref<Property> second = SaveSlot{}.Read();
    app.SaveGame(false, true);
    for (const int block : {SAVEB_HUMAN, SAVEB_GROUP}) {
        EXPECT_TRUE(second->bins[block].SameElements(SaveSlot{}.Read()->bins[block])) << "block " << block;
    }

    app.humans_.Clear();
    ASSERT_NO_THROW(app.SaveGame(false, true));
    EXPECT_TRUE(app.groups_.IsEmpty());
    Play(60);
}

TEST_F(SaveTest, AnAutoSaveStampsOnlyItsOwnSlot) {
    Boot();
    app.NewGame(1, "Pixel Barn");
    app.save_->ints[SAVEI_YEAR] = 2;
    app.save_->ints[SAVEI_MONTH] = 11;
    app.save_->ints[SAVEI_WEEK] = 3;
    app.save_->lngs[SAVEL_MONEY] = -7;
    app.SaveGame(true, true);

    ASSERT_TRUE(app.LoadSystem());
    EXPECT_EQ(app.sysSave_->ints[SYSSAVEI_AUTO2_DATE], 21103);
    EXPECT_EQ(app.sysSave_->strs[SYSSAVES_AUTO2_NAME], "Pixel Barn");
    EXPECT_EQ(app.sysSave_->strs[SYSSAVES_AUTO2_MONEY], "-7");
    EXPECT_EQ(app.sysSave_->ints[SYSSAVEI_SAVE2_DATE], SaveSlot::EMPTY_DATE);
    EXPECT_GT(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_AUTO2).Length(), 0);
    EXPECT_EQ(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE2).Length(), 0);
}

TEST_F(SaveTest, ASaveFailsWhenItsSummaryCannotBeWritten) {
    StartNewGame();
    std::filesystem::remove(PathOf(RSSYS_SYSSAVE));
    std::filesystem::create_directories(PathOf(RSSYS_SYSSAVE) + "/obstacle");
    EXPECT_THROW(app.SaveGame(false, true), std::exception);
    EXPECT_TRUE(app.save_) << "play goes on";
}

TEST_F(SaveTest, PlayGoesOnWhenTheDiskRefusesAManualOrAnAutoSave) {
    StartNewGame();
    for (const bool isAuto : {false, true}) {
        const std::string path = PathOf(SaveSlot{0, isAuto}.Record());
        std::filesystem::remove(path);
        std::filesystem::create_directories(path + "/obstacle");
    }

    Open(MakeRef<SubForm>(TYPE_SAVE));
    driver.Step(3);
    EXPECT_FALSE(app.sysSave_->strs[SYSSAVES_ERROR].IsNullOrEmpty());
    DismissWindows();

    std::vector<std::string> lines;
    engine::console::SetObserver([&](engine::console::Level, std::string_view line) { lines.emplace_back(line); });
    const ScopeExit unobserve([] { engine::console::SetObserver(nullptr); });
    const int month = app.GetMonth();
    app.save_->ints[SAVEI_WEEK] = WEEKDAY_NUM - 1;
    app.save_->ints[SAVEI_TIME] = WEEK_SECOND - 1;
    GameForm::GetInstance().ProgressTime(5);
    EXPECT_EQ(app.GetMonth(), month + 1);
    EXPECT_EQ(app.save_->ints[SAVEI_TIME], 4);
    // The new game has no save in the slot to keep.
    EXPECT_THAT(lines,
                testing::Contains(testing::StartsWith("[Toast] Could not save automatically.\nThis is not a file:\n")));
}

// The first month of a new game ends like any other, and a save made by hand earlier in it holds nothing back: the
// automatic slot then stands just before that month's end, for a crash in the next month to fall back on.
TEST_F(SaveTest, TheFirstMonthsEndSavesAutomaticallyAfterAManualSave) {
    StartNewGame();
    const int firstMonth = app.GetMonth();
    Open(MakeRef<SubForm>(TYPE_SAVE));
    driver.Step(3);
    DismissWindows();
    ASSERT_EQ(SaveSlot({0, false}).Read()->ints[SAVEI_MONTH], firstMonth);
    ASSERT_EQ(app.sysSave_->ints[SaveSlot({0, true}).DateIndex()], SaveSlot::EMPTY_DATE);

    app.save_->ints[SAVEI_WEEK] = WEEKDAY_NUM - 1;
    app.save_->ints[SAVEI_TIME] = WEEK_SECOND - 1;
    GameForm::GetInstance().ProgressTime(5);
    ASSERT_EQ(app.GetMonth(), firstMonth + 1);
    const Ref<Property> autosave = SaveSlot({0, true}).Read();
    EXPECT_EQ(autosave->ints[SAVEI_MONTH], firstMonth);
    EXPECT_EQ(autosave->ints[SAVEI_WEEK], WEEKDAY_NUM - 1);
    EXPECT_EQ(autosave->ints[SAVEI_TIME], WEEK_SECOND - 1);
    ASSERT_TRUE(app.LoadSystem());
    EXPECT_NE(app.sysSave_->ints[SaveSlot({0, true}).DateIndex()], SaveSlot::EMPTY_DATE) << "the title offers it";
}

// The month's report is up when the autosave is made, its accounts page nearly over, and the save made as the window
// closes, or by hand, may stand anywhere in it: the game loaded from either opens on that page from its start, for
// the player to read the accounts, while the running game, saved on the page, turns it on time.
TEST_F(SaveTest, AGameLoadedInTheMonthsReportOpensOnItsWholePage) {
    StartNewGame();
    const int month = app.GetMonth();
    app.save_->ints[SAVEI_WEEK] = WEEKDAY_NUM - 1;
    app.save_->ints[SAVEI_TIME] = WEEK_SECOND * 5 / 6 - 3000;  // 22:50 on the month's last day
    for (int frame = 0; frame < 2000 && app.GetMonth() == month; ++frame) Play(1);
    ASSERT_EQ(app.GetMonth(), month + 1);
    ASSERT_EQ(Store().paramI_[PARAMI_ENDMONTH_STATE], ENDMONTHSTATE_INCOME);
    const int liveCount = Store().paramI_[PARAMI_ENDMONTH_STATECNT];
    EXPECT_GT(liveCount, 20) << "the page has run a while as the month turns";

    const auto runPage = [](int most) {
        int steps = 0;
        while (Store().paramI_[PARAMI_ENDMONTH_STATE] == ENDMONTHSTATE_INCOME && steps < most) {
            Store().monthEnd_.Update_endMonth();
            ++steps;
        }
        return steps;
    };
    EXPECT_EQ(runPage(1000), ENMONTH_ANIME[ENDMONTHSTATE_INCOME] - liveCount) << "the running game keeps its count";

    app.LoadGame(0, true);
    ASSERT_EQ(app.GetMonth(), month);
    ASSERT_EQ(Store().paramI_[PARAMI_ENDMONTH_STATE], ENDMONTHSTATE_INCOME);
    constexpr int kRead = 60;
    ASSERT_EQ(runPage(kRead), kRead);
    app.SaveGame(false, true);
    EXPECT_EQ(Store().paramI_[PARAMI_ENDMONTH_STATECNT], kRead) << "a save goes on from where the page was";
    if (test::AllocationFault::Possible()) {
        ReadBackFault fault;
        ASSERT_NO_FATAL_FAILURE(FaultTheNextReloads(fault, 1));
        ASSERT_NO_THROW(app.SaveGame(false, true));
        ASSERT_TRUE(fault.Struck());
        EXPECT_EQ(Store().paramI_[PARAMI_ENDMONTH_STATECNT], kRead) << "so does one read back when memory ran out";
    }

    app.LoadGame(0, false);
    ASSERT_EQ(Store().paramI_[PARAMI_ENDMONTH_STATE], ENDMONTHSTATE_INCOME);
    EXPECT_EQ(runPage(1000), ENMONTH_ANIME[ENDMONTHSTATE_INCOME]) << "the game saved in the page shows it whole";

    app.LoadGame(0, true);
    ASSERT_EQ(Store().paramI_[PARAMI_ENDMONTH_STATE], ENDMONTHSTATE_INCOME);
    EXPECT_EQ(runPage(1000), ENMONTH_ANIME[ENDMONTHSTATE_INCOME]) << "so does the month's autosave";
}

// The month's autosave stands before the month's end, and the contests of the season after next are drawn at its
// end, after the report: a game loaded from that autosave draws them again. Once drawn, a save keeps them as they are.
TEST_F(SaveTest, TheNextSeasonsContestsAreDrawnAfterTheMonthsAutosaveAndKeptByALaterSave) {
    StartNewGame();
    const auto contests = [] {
        std::vector<std::vector<int>> rows;
        for (const Ref<HighScoreRankingData>& contest : Store().highScoreRankingDataList_) {
            std::vector<int> row = {contest->paramI_[HighScoreRankingData::PARAMI_GAMEDATAID], contest->Get_season()};
            for (const HighScoreRankingData::Entrant& entrant : contest->rivalDataList_) row.push_back(entrant[0]);
            rows.push_back(row);
        }
        return rows;
    };
    app.save_->ints[SAVEI_MONTH] = 7;  // August: its end begins autumn
    app.save_->ints[SAVEI_WEEK] = WEEKDAY_NUM - 1;
    app.save_->ints[SAVEI_TIME] = WEEK_SECOND * 5 / 6 - 3000;  // 22:50 on the month's last day
    for (int frame = 0; frame < 2000 && app.GetMonth() == 7; ++frame) Play(1);
    ASSERT_EQ(app.GetMonth(), 8);
    ASSERT_TRUE(contests().empty());
    for (int step = 0; step < 5000 && Store().paramI_[PARAMI_ENDMONTH_STATE] != ENDMONTHSTATE_NONE; ++step) {
        Store().monthEnd_.Update_endMonth();
    }
    const std::vector<std::vector<int>> drawn = contests();
    ASSERT_FALSE(drawn.empty());

    app.SaveGame(false, true);
    app.LoadGame(0, false);
    EXPECT_EQ(contests(), drawn);
    app.LoadGame(0, true);
    EXPECT_TRUE(contests().empty()) << "the autosave stands before the draw";
}

// The player reads why the disk refused the save, and where, in the game's own words: neither the class of the error
// nor the system's English reaches the window or the hint line.
TEST_F(SaveTest, ARefusedSaveSaysWhyAndWhereInThePlayersWords) {
    StartNewGame();
    app.SaveGame(true, true);  // so that the slot holds a last save that a refused one leaves
    const String folder = Storage::GetFolder(Storage::MEDIA_RECORDSTORE);
    const auto inTheFolder = [&](const char* words) {
        return [&, words](int) { return MyFormBase::LT(words, folder); };
    };
    const struct {
        int code;
        std::function<String(int record)> reason;
    } cases[] = {
        {ENOSPC, inTheFolder("ディスクがいっぱいです。<br><0>")},
        {EROFS, inTheFolder("読み込み専用のディスクで、書き込めません。<br><0>")},
        {EIO, [](int record) { return MyFormBase::LT("読み書きできませんでした。<br><0>", String(PathOf(record))); }},
    };
    std::vector<std::string> lines;
    engine::console::SetObserver([&](engine::console::Level, std::string_view line) { lines.emplace_back(line); });
    const ScopeExit unobserve([] { engine::console::SetObserver(nullptr); });
    for (const auto& [code, reason] : cases) {
        SCOPED_TRACE(std::strerror(code));
        filesFailToSync = code;
        const ScopeExit restore([] { filesFailToSync = 0; });
        Open(MakeRef<SubForm>(TYPE_SAVE));
        driver.Step(3);
        ASSERT_TRUE(TopWindow());
        const String told = TopWindow()->GetBehaviour<DialogWindow>().GetText();
        EXPECT_EQ(told, MyFormBase::LT("セーブに失敗しました【<0>】<1>",
                                       Concat(app.saveLine_, '\t', "<br>" + reason(RSSYS_SAVE1))));
        EXPECT_THAT(told.ToUtf8(), testing::Not(testing::HasSubstr("Error")));
        EXPECT_THAT(told.ToUtf8(), testing::Not(testing::HasSubstr(std::strerror(code))));
        DismissWindows();

        lines.clear();
        app.save_->ints[SAVEI_WEEK] = WEEKDAY_NUM - 1;
        app.save_->ints[SAVEI_TIME] = WEEK_SECOND - 1;
        GameForm::GetInstance().ProgressTime(5);
        const String toast =
            MyFormBase::LT("オートセーブに失敗しました。<br>前のセーブは残っています。") + "<br>" + reason(RSSYS_AUTO1);
        EXPECT_THAT(lines, testing::Contains("[Toast] " + toast.Replace("<br>", "\n").ToUtf8()));
    }
}

// A new game has no save until its first month ends: were that save refused, the player was told that the last save
// was kept, and the title then offered no game. A save made by hand before it is the last save, and is kept.
TEST_F(SaveTest, ARefusedFirstAutosaveOfANewGameClaimsALastSaveOnlyAfterOneByHand) {
    StartNewGame();
    std::vector<std::string> lines;
    engine::console::SetObserver([&](engine::console::Level, std::string_view line) { lines.emplace_back(line); });
    const ScopeExit unobserve([] { engine::console::SetObserver(nullptr); });
    const String reason =
        MyFormBase::LT("ディスクがいっぱいです。<br><0>", Storage::GetFolder(Storage::MEDIA_RECORDSTORE));
    const auto refuseTheMonthsAutosave = [&] {
        lines.clear();
        filesFailToSync = ENOSPC;
        const ScopeExit restore([] { filesFailToSync = 0; });
        app.save_->ints[SAVEI_WEEK] = WEEKDAY_NUM - 1;
        app.save_->ints[SAVEI_TIME] = WEEK_SECOND - 1;
        GameForm::GetInstance().ProgressTime(5);
        EXPECT_EQ(app.sysSave_->ints[SaveSlot({0, true}).DateIndex()], SaveSlot::EMPTY_DATE);
    };
    const auto toast = [&](const String& failed) {
        return "[Toast] " + (failed + "<br>" + reason).Replace("<br>", "\n").ToUtf8();
    };

    refuseTheMonthsAutosave();
    EXPECT_THAT(lines, testing::Contains(toast(MyFormBase::LT("オートセーブに失敗しました。"))));
    app.SaveGame(false, true);
    refuseTheMonthsAutosave();
    EXPECT_THAT(lines,
                testing::Contains(toast(MyFormBase::LT("オートセーブに失敗しました。<br>前のセーブは残っています。"))));
}

TEST_F(SaveTest, ATicketPurchaseWhoseSaveIsRefusedKeepsTheTicketsAndPlaysOn) {
    StartNewGame();
    // A new game's purchase saves into the slot's automatic record.
    const std::string path = PathOf(SaveSlot{0, true}.Record());
    std::filesystem::remove(path);
    std::filesystem::create_directories(path + "/obstacle");
    app.AddMoney(10000, RECORD_ID_SHOP);
    const int tickets = Store().Get_researchPoint(RESEARCHPOINT_TICKET);

    Open(MakeRef<SubForm>(TYPE_TICKET_SHOP));
    Press({kSelect});
    EXPECT_EQ(TopKind(), TYPE_DIALOG);
    EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), tickets + 1);
    Press({kSelect});
    EXPECT_EQ(TopKind(), TYPE_GET_INSTALL_BONUS);
}

// A purchase saves at once, into the record that the game came from or was last saved to: the player's manual save of
// another point of the game stays as it was. A new game has no record yet, and its first month's end saves over the
// slot's automatic one.
TEST_F(SaveTest, ATicketPurchaseSavesOverTheGamesOwnRecordAndSparesTheOther) {
    struct Case {
        const char* start;
        bool loadedAuto;
        bool fresh;
    };
    StartNewGame();
    for (const Case& c : {Case{"loaded from the autosave", true, false},
                          Case{"loaded from the manual save", false, false}, Case{"a new game", true, true}}) {
        SCOPED_TRACE(c.start);
        app.AddMoney(100000, RECORD_ID_SHOP);
        app.SaveGame(false, true);
        app.SaveGame(true, true);
        if (c.fresh) {
            app.NewGame(0, "Fresh Start");
            app.AddMoney(100000, RECORD_ID_SHOP);
        } else {
            app.LoadGame(0, c.loadedAuto);
        }
        const Bytes spared = FileOf(SaveSlot{0, !c.loadedAuto}.Record());
        const int tickets = Store().Get_researchPoint(RESEARCHPOINT_TICKET);

        Open(MakeRef<SubForm>(TYPE_TICKET_SHOP));
        Press({kSelect});
        ASSERT_EQ(TopKind(), TYPE_GET_INSTALL_BONUS);
        app.LoadGame(0, c.loadedAuto);
        EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), tickets + 1) << "the ticket was saved at once";
        EXPECT_TRUE(std::ranges::equal(FileOf(SaveSlot{0, !c.loadedAuto}.Record()).Span(), spared.Span()))
            << "the other record is untouched";
        DismissWindows();
    }
}

// The disk takes the purchase's save and then cannot give the new record back: the game goes on as it was and says that
// it was saved, and the record holds the ticket.
TEST_F(SaveTest, APurchaseWhoseNewRecordCannotBeReadBackPlaysOnAndSaysItWasSaved) {
    const int tickets = BuyAPackWhoseRecordCannotBeReadBack();
    ASSERT_TRUE(app.save_) << "the running game is kept";
    EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), tickets + 1);
    ASSERT_EQ(TopKind(), TYPE_DIALOG);
    EXPECT_THAT(TopWindow()->GetBehaviour<DialogWindow>().GetText().ToUtf8(),
                testing::StartsWith(
                    MyFormBase::LT("ゲームをセーブしましたが、ディスクへの書き込みでエラーが起きました。").ToUtf8()));
    DismissWindows();
    app.LoadGame(0, false);
    EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), tickets + 1) << "the record holds the ticket";
}

// Memory runs out for a moment as the game is built again from the record just saved, which has put the running game
// away: the second attempt reads that record back, and the game goes on from it with nothing lost.
TEST_F(SaveTest, MemoryThatRunsOutInTheReloadAfterASaveLosesNothing) {
    if (!test::AllocationFault::Possible()) GTEST_SKIP() << "the sanitizers keep their own allocations";
    StartNewGame();
    for (int i = 0; i < 300; ++i) GameForm::GetInstance().Update();
    ReadBackFault fault;
    ASSERT_NO_FATAL_FAILURE(FaultTheNextReloads(fault, 1));
    Store().Add_researchPoint(RESEARCHPOINT_TICKET, 3);
    const int tickets = Store().Get_researchPoint(RESEARCHPOINT_TICKET);
    ASSERT_NO_THROW(app.SaveGame(false, true));
    ASSERT_TRUE(fault.Struck());

    ASSERT_TRUE(app.save_) << "the game goes on";
    EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), tickets);
    const Bytes written = FileOf(RSSYS_SAVE1);
    app.SaveGame(false, true);
    EXPECT_TRUE(FileOf(RSSYS_SAVE1).SameElements(written)) << "from the record just written";
    Play(30);
}

// Memory runs out again as the second attempt builds the game: with no game left to go on with, the window that saved
// tells of no saved game. The game ends, naming the lack of memory, and the record holds what was saved.
TEST_F(SaveTest, MemoryThatRunsOutInTheReloadTwiceEndsTheGameAndSaysWhy) {
    if (!test::AllocationFault::Possible()) GTEST_SKIP() << "the sanitizers keep their own allocations";
    StartNewGame();
    ReadBackFault fault;
    ASSERT_NO_FATAL_FAILURE(FaultTheNextReloads(fault, 2));
    Store().Add_researchPoint(RESEARCHPOINT_TICKET, 3);
    const int tickets = Store().Get_researchPoint(RESEARCHPOINT_TICKET);
    Open(MakeRef<SubForm>(TYPE_SAVE));
    driver.Step(3);
    ASSERT_EQ(readBacksToFault, 0);

    EXPECT_TRUE(Main::GetInstance().IsTermination());
    EXPECT_EQ(engine::Engine::Get().GetExitStatus(), 1);
    ASSERT_FALSE(engine::Prompts::Get().GetScript().dialogs.empty());
    EXPECT_THAT(engine::Prompts::Get().GetScript().dialogs.back().message,
                testing::EndsWith(MyFormBase::LT("メモリが足りません。").ToUtf8()));
    app.LoadGame(0, false);
    EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), tickets) << "the record holds the game as saved";
}

// The failure comes up over the banner at the press that bought the pack: a second click or Enter that comes on at
// once, to get past the banner, would close it unread and leave "Tickets received" as if all were well.
TEST_F(SaveTest, ThePurchasesSaveFailureTakesNoPressAsItComesUp) {
    BuyAPackWhoseRecordCannotBeReadBack();
    const Ref<SubForm> failure = TopWindow();
    ASSERT_EQ(TopKind(), TYPE_DIALOG);
    const engine::Bitmap screen = driver.Screenshot();
    const engine::Vec2 middle{screen.width / 2.0f, screen.height / 2.0f};
    // A click and Enter each 0.4 s, as a player's who presses on.
    for (int press = 0; press < 3; ++press) {
        driver.Click(middle);
        driver.Step(2);
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
        driver.Step(2);
    }
    EXPECT_TRUE(IsOpen(failure)) << "pressed on within the moment it came up";

    driver.Step(40);
    driver.Click(middle);
    driver.Step(4);
    EXPECT_FALSE(IsOpen(failure)) << "a click after a pause closes it";
}

// Saving everything after a grant keeps the game in its autosave, and in the manual save only when the game came
// from it.
TEST_F(SaveTest, SavingEverythingWritesTheManualSaveOnlyWhenTheGameIsItsOwn) {
    StartNewGame();
    for (const bool loadedAuto : {true, false}) {
        SCOPED_TRACE(loadedAuto ? "loaded from the autosave" : "loaded from the manual save");
        app.SaveGame(false, true);
        app.SaveGame(true, true);
        app.LoadGame(0, loadedAuto);
        const Bytes manual = FileOf(SaveSlot{0, false}.Record());
        Store().Add_researchPoint(RESEARCHPOINT_TICKET, 7);
        const int tickets = Store().Get_researchPoint(RESEARCHPOINT_TICKET);

        VeltoService::GetInstance().SaveAll();
        app.LoadGame(0, true);
        EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), tickets) << "the autosave holds the game";
        app.LoadGame(0, false);
        if (loadedAuto) {
            EXPECT_TRUE(std::ranges::equal(FileOf(SaveSlot{0, false}.Record()).Span(), manual.Span()))
                << "the manual save is untouched";
        } else {
            EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), tickets) << "the manual save holds the game";
        }
    }
}

// Once the new record is in place the slot holds the new game, whatever fails after it.
TEST_F(SaveTest, AManualSaveThatFailsPastItsRecordSaysThatTheGameWasSaved) {
    StartNewGame();
    const auto save = [&] {
        app.save_->lngs[SAVEL_MONEY] += 1;
        app.unreadableGames_[SaveSlot{}.Record()] = true;
        Open(MakeRef<SubForm>(TYPE_SAVE));
        driver.Step(3);
        EXPECT_EQ(SaveSlot{}.Read()->lngs[SAVEL_MONEY], app.save_->lngs[SAVEL_MONEY]) << "the slot holds the new game";
        EXPECT_EQ(app.sysSave_->strs[SaveSlot{}.MoneyIndex()], Concat(SaveSlot{}.Read()->lngs[SAVEL_MONEY]))
            << "the title's row is of the game that the slot holds";
        EXPECT_FALSE(app.unreadableGames_[SaveSlot{}.Record()]) << "the title would call the game damaged";
        ASSERT_TRUE(TopWindow());
        EXPECT_THAT(
            TopWindow()->GetBehaviour<DialogWindow>().GetText().ToUtf8(),
            testing::StartsWith(
                MyFormBase::LT("ゲームをセーブしましたが、ディスクへの書き込みでエラーが起きました。").ToUtf8() +
                "<br>"));
        DismissWindows();
    };
    FailPastTheRecord(save);
}

TEST_F(SaveTest, AnAutoSaveThatFailsPastItsRecordSaysThatTheGameWasSaved) {
    StartNewGame();
    std::vector<std::string> lines;
    engine::console::SetObserver([&](engine::console::Level, std::string_view line) { lines.emplace_back(line); });
    const ScopeExit unobserve([] { engine::console::SetObserver(nullptr); });
    const auto endMonth = [&] {
        lines.clear();
        const int month = app.GetMonth();
        app.save_->ints[SAVEI_WEEK] = WEEKDAY_NUM - 1;
        app.save_->ints[SAVEI_TIME] = WEEK_SECOND - 1;
        GameForm::GetInstance().ProgressTime(5);
        EXPECT_EQ(SaveSlot({0, true}).Read()->ints[SAVEI_MONTH], month) << "the slot holds the new game";
        EXPECT_EQ(app.sysSave_->ints[SaveSlot({0, true}).DateIndex()] / SaveSlot::DATE_MONTH % 100, month)
            << "the title's row is of the game that the slot holds";
        EXPECT_THAT(lines, testing::Contains(testing::StartsWith("[Toast] Saved automatically, but the disk\nreported "
                                                                 "an error.\n")));
    };
    FailPastTheRecord(endMonth);
}

TEST_F(SaveTest, EventsAddedSinceTheSaveHaveNotRun) {
    StartNewGame();
    app.eventNum_.Fill(1);
    app.SaveGame(false, true);
    EditGame([](Property& game) { game.pros[SAVEP_EVENT_NUM]->ints = {1, 1}; });
    app.LoadGame(0);
    EXPECT_TRUE(app.CheckAlreadyEvent(1));
    EXPECT_FALSE(app.CheckAlreadyEvent(2));
}

TEST_F(SaveTest, ContinuingADamagedGameStaysOnTheTitleWithADialog) {
    StartNewGame();
    app.SaveGame(false, true);
    ReplaceFile(RSSYS_SAVE1, FileOf(RSSYS_SAVE1).Slice(0, 100));
    FormManager::GetInstance().ChangeCurrentForm(app.frmTitle_);
    for (int i = 0; i < 10 && app.save_; ++i) {
        driver.Step(5);
        ClickKey(Canvas::KEY_SELECT);
    }
    ASSERT_FALSE(app.save_);
    EXPECT_TRUE(TopWindow());
    EXPECT_EQ(FormManager::GetInstance().GetDownForm(), app.frmTitle_);
}

TEST_F(SaveTest, ABadSaveIsRefusedLeftAloneAndSpoilsNoOtherGame) {
    StartNewGame();
    const int firstClerks = UserData::GetInstance().employClerkDataList_.Size();
    UserData::GetInstance().nowRank_ = 2;
    app.SaveGame(false, true);
    const Bytes sound = FileOf(RSSYS_SAVE1);

    const auto resize = [](int block, int change) {
        EditGame([=](Property& game) {
            const Bytes resized(game.bins[block].Length() + change);
            std::copy_n(game.bins[block].begin(), std::min(resized.Length(), game.bins[block].Length()),
                        resized.begin());
            game.bins[block] = resized;
        });
    };
    std::vector<std::pair<std::string, std::function<void()>>> damages = {
        {"cut", [&] { ReplaceFile(RSSYS_SAVE1, sound.Slice(0, sound.Length() / 2)); }},
        {"one bit flipped",
         [&] {
             const Bytes flipped = sound.Clone();
             flipped[flipped.Length() / 2] ^= 1;
             ReplaceFile(RSSYS_SAVE1, flipped);
         }},
        {"more rows than the table", [&] { resize(SAVEB_ITEMDATA, 8); }},
        {"more events than the table",
         [&] {
             EditGame(
                 [&](Property& game) { game.pros[SAVEP_EVENT_NUM]->ints = Array<int>(app.eventData_.Length() + 1); });
         }},
    };
    for (int block = 0; block < SAVEB_END; ++block) {
        damages.emplace_back("short block " + std::to_string(block), [=] { resize(block, -1); });
    }

    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        damage();
        const Bytes damaged = FileOf(RSSYS_SAVE1);
        EXPECT_THROW(app.LoadGame(0), Exception);
        EXPECT_FALSE(app.save_);
        EXPECT_TRUE(FileOf(RSSYS_SAVE1).SameElements(damaged));

        app.NewGame(1, "Fresh");
        EXPECT_EQ(UserData::GetInstance().nowRank_, 0);
        EXPECT_EQ(UserData::GetInstance().employClerkDataList_.Size(), firstClerks);
        ReplaceFile(RSSYS_SAVE1, sound);
    }
    app.LoadGame(0);
    EXPECT_EQ(UserData::GetInstance().nowRank_, 2);
}

// Under a sound checksum a damaged game is read as it stands: it must be refused, or loaded and played.
TEST_F(SaveTest, DamagedGamesNeitherCrashNorHangNorAskForTooMuch) {
    StartNewGame();
    for (int i = 0; i < 600; ++i) GameForm::GetInstance().Update();
    app.SaveGame(false, true);
    const Bytes sound = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1);
    int loaded = 0;
    test::FeedMutations(sound, 150, [&](const Bytes& damaged) {
        RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, damaged);
        app.LoadGame(0);
        ++loaded;
        for (int step = 0; step < 3; ++step) GameForm::GetInstance().Update();
    });
    EXPECT_GT(loaded, 0);
    RecordProperty("loaded", loaded);
}

TEST_F(SaveTest, TheSystemSaveKeepsItsDefaultsWhereAStoredRecordIsShortOrLong) {
    Boot();
    app.InitSystemSaveData();
    const Property& defaults = *app.sysSave_;
    EXPECT_EQ(defaults.ints[SYSSAVEI_BGM_LEVEL], 3);
    EXPECT_EQ(defaults.ints[SYSSAVEI_SE_LEVEL], 3);
    for (const int date : {SYSSAVEI_SAVE1_DATE, SYSSAVEI_SAVE2_DATE, SYSSAVEI_AUTO1_DATE, SYSSAVEI_AUTO2_DATE}) {
        EXPECT_EQ(defaults.ints[date], SaveSlot::EMPTY_DATE);
    }
    EXPECT_EQ(defaults.strs[SYSSAVES_SAVE2_MONEY], "50000");
    EXPECT_EQ(defaults.strs[SYSSAVES_AUTO2_MONEY], "5000");

    const Property shorter({}, {APPLI_VERSION, 0, 0, 5}, {}, {"Old Hall"}, {});
    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, shorter.ToByteArray());
    ASSERT_TRUE(app.LoadSystem());
    EXPECT_EQ(app.sysSave_->ints[SYSSAVEI_BGM_LEVEL], 5);
    EXPECT_EQ(app.sysSave_->ints[SYSSAVEI_PADMODE], 1);
    EXPECT_EQ(app.sysSave_->strs[SYSSAVES_HIGHSCORE_NAME], "Old Hall");
    EXPECT_EQ(app.sysSave_->strs[SYSSAVES_AUTO1_MONEY], "5000");

    const Property longer({}, Array<int>(SYSSAVEI_END + 3, 2), {}, {}, Array<Bytes>(SYSSAVEB_END + 1, Bytes(1)));
    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, longer.ToByteArray());
    ASSERT_TRUE(app.LoadSystem());
    EXPECT_EQ(app.sysSave_->ints.Length(), SYSSAVEI_END);
    EXPECT_EQ(app.sysSave_->bins.Length(), SYSSAVEB_END);
    EXPECT_EQ(app.sysSave_->ints[SYSSAVEI_CONTINUEDATA_CREATE], 2);
}

TEST_F(SaveTest, AHostingContainerReadsTheStoredHighScoreOnce) {
    Boot();
    ContainerPlugin container;
    std::filesystem::remove(PathOf(RSSYS_SYSSAVE));
    EXPECT_FALSE(container.GetGamePlayData({"highscores"}));

    app.SetHighScore(123456789012);
    app.SaveSystem();
    app.SetHighScore(5);
    const auto data = container.GetGamePlayData({"highscores", "money", "highscores"});
    ASSERT_TRUE(data);
    ASSERT_EQ(data->size(), 1U);
    const Array<Array<std::int64_t>>& rows = data->at("highscores");
    ASSERT_EQ(rows.Length(), 1);
    EXPECT_EQ(rows[0].Length(), 2);
    EXPECT_EQ(rows[0][0], 0);
    EXPECT_EQ(rows[0][1], 123456789012);
}

TEST_F(SaveTest, TheTimeZoneIsRecordedOnlyOnce) {
    Boot();
    app.sysSave_->strs[SYSSAVES_TIME_ZONE] = "";
    const String zone = app.GetSystemTimeZone().GetID();
    EXPECT_EQ(app.sysSave_->strs[SYSSAVES_TIME_ZONE], zone);
    app.sysSave_->strs[SYSSAVES_TIME_ZONE] = "Elsewhere/Nowhere";
    EXPECT_EQ(app.GetSystemTimeZone().GetID(), zone);
    EXPECT_EQ(app.sysSave_->strs[SYSSAVES_TIME_ZONE], "Elsewhere/Nowhere");
}

}  // namespace
}  // namespace brix::game
