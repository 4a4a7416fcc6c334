// Not beside the other service tests: their executable replaces the socket functions, to prove that none is called.
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/console.h"
#include "engine/files.h"
#include "engine/url_opener.h"
#include "framework/app/application.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/forms/touch_event.h"
#include "framework/graphics/canvas.h"
#include "framework/io/base64.h"
#include "framework/io/record_store.h"
#include "framework/io/storage.h"
#include "framework/io/stream_util.h"
#include "framework/services/feature_requests.h"
#include "framework/services/velto_account.h"
#include "game/app/app_data.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/main.h"
#include "game/app/save_index.h"
#include "game/app/save_slot.h"
#include "game/app/soft_label.h"
#include "game/app/touch_ids.h"
#include "game/screens/boot_form.h"
#include "game/screens/my_form_base.h"
#include "game/screens/title_form.h"
#include "game/services/install_form.h"
#include "game/services/login_form.h"
#include "game/services/migration.h"
#include "game/services/migration_form.h"
#include "game/services/news_form.h"
#include "game/services/ranking_form.h"
#include "game/services/sp_form.h"
#include "game/state/user_data.h"
#include "game/windows/narration/dialog_window.h"
#include "game/windows/sub_form.h"
#include "lab/play/controls.h"
#include "support/bytes.h"
#include "support/game_test.h"
#include "support/service_server.h"
#include "support/test_copy.h"

namespace brix::test {
namespace {

using namespace game;

// Runs the game's online services against a server inside the test process, whose replies are set
// for each script name and whose received calls can be read back. A test starts the game, calls
// GoOnline, pushes a form or starts a routine, and steps frames until a condition holds, because
// requests finish on their own time while the main thread draws. It then compares three things:
// what the player is shown, what the server received and what the record store holds. Two
// transfers also start this program a second time, as the receiving device, and that process talks
// to the same server.
class OnlineTest : public GameTest {
protected:
    // To this test's server unless another is named.
    void GoOnline(std::string host = "") {
        if (host.empty()) host = server.Url();
        Config::INTERNET = true;
        Config::HTTPS = false;
        Config::URL_SP = host + "/save.php?pid=90";
        Config::NUMB_SERVER = Config::VELTO_ACOUNT_SERVER = host + "/";
        Config::endpoints.commonServer = Config::endpoints.developmentCommonServer = host;
        VeltoBase::SetOfflineMode(false);
        VeltoBase::GetInstance().Reboot();
        VeltoBase::GetInstance().Init(122, host, host, nullptr, VeltoBase::NETLEVEL_LOW);
    }

    // Answers the record of the first manual slot.
    std::string SaveNewGame() {
        // The game is saved before the network is configured, so the record that a test compares
        // with later comes from play alone.
        StartNewGame();
        AppData::GetInstance().SaveGame(false, true);
        GoOnline();
        return Slot();
    }

    // Online, with a news list and a banner for every name.
    void ServeNews(const std::string& list) {
        Boot();
        GoOnline();
        server.Reply("getNews.php", list);
        // Any valid picture will do as a banner, so the current screen is encoded. That is why the
        // game is booted first.
        const auto png = engine::EncodePng(driver.Screenshot());
        server.Reply("getImgData.php", std::string(png.begin(), png.end()));
    }

    // Read from the record store and not from the running game, so a comparison shows what was
    // really written.
    static std::string Slot() { return TextOf(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1)); }
    // Writes a record of no bytes instead of deleting it; Slot() then answers an empty text.
    static void EraseSlot() { RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, Bytes(0)); }

    template <class Form>
    Ref<Form> Push(const Ref<Form>& form) {
        // The form is returned so that a caller can go on with it in the same expression, as
        // Receive does with StartDownload, or keep it to ask about its state later.
        FormManager::GetInstance().Push(form);
        driver.Step(3);
        return form;
    }

    bool RunUntil(const std::function<bool()>& done) {
        // The limit turns a condition that never comes into a failed test instead of a hang. The
        // condition is asked before each frame and once more after the loop, so it is called again
        // after it has first held and has to bear that. The frames are not painted.
        for (int frame = 0; frame < 5000 && !done(); ++frame) lab::Skim(driver, 1);
        return done();
    }

    // Answers the message with which the support screen ends the download.
    std::string Download(const std::string& file) {
        ServeDownload(file);
        return Receive();
    }
    void ServeDownload(const std::string& file) {
        // One script answers two questions: a request with a size field gets the length, one
        // without gets the content. For a package of 1200 bytes that is "1200" and then the
        // package itself. The lambda holds its own copy of the file, since it answers after this
        // method has returned.
        server.Serve("save.php",
                     [file](const auto& call) { return call["size"].empty() ? file : std::to_string(file.size()); });
    }
    std::string Receive() {
        auto& prompts = driver.Prompts();
        // Emptied so that dialogs[0] below is the message of this download and not of an earlier
        // one.
        prompts.dialogs.clear();
        prompts.dialogAnswers = {engine::DialogAnswer::Ok};
        Push(MakeRef<SpForm>())->StartDownload("1");
        // When the frame limit is reached the answer is an empty text, which then fails the
        // caller's comparison with the expected message.
        return RunUntil([&] { return !prompts.dialogs.empty(); }) ? prompts.dialogs[0].message : "";
    }

    // Chooses the first manual slot on the support screen, and sends it.
    void Upload(const Ref<SpForm>& form) {
        Push(form);
        ClickKey(Canvas::KEY_DOWN);
        ClickKey(Canvas::KEY_SELECT);
        ClickKey(Canvas::KEY_SELECT);
    }
    // The slot's package as the server received it.
    std::string Uploaded() {
        std::string package;
        for (const auto& call : server.Calls("save.php")) {
            // The upload also sends pieces of other kinds, such as "info", which are no part of
            // the package. The pieces named "save" are joined in the order of their arrival, so
            // "AB" and "CD" give "ABCD".
            if (call["file"] == "save") package += call.body;
        }
        return package;
    }

    // Runs a migration step to its end.
    void Migrate(MigrationForm::Mode mode, const std::string& code = "CODE") {
        const Ref<MigrationForm> form = Push(MigrationForm::CreateMigrationThread(mode, String(code)));
        // The form stops being usable when its step is over, whether it succeeded or failed, so
        // callers check the outcome themselves. A failed ASSERT here leaves only this helper; the
        // calling test continues.
        ASSERT_TRUE(RunUntil([&] { return !form->CheckUsable(); }));
    }

    // Everything the game logs from now on, URLs too.
    void RecordLog() {
        Config::PRINT = Config::TRACE_URL = true;
        engine::console::SetObserver([this](auto, std::string_view line) {
            // Lines may be logged by worker threads while the test reads the log, so the observer
            // and Log() share this lock, and Log() returns a copy.
            const std::scoped_lock lock(logLock_);
            log_ += line;
            log_ += '\n';
        });
    }
    std::string Log() {
        const std::scoped_lock lock(logLock_);
        return log_;
    }
    // A migration begun here is not the next test's.
    void TearDown() override {
        // The observer set by RecordLog points to this fixture, so it has to be removed before the
        // fixture is destroyed.
        engine::console::SetObserver(nullptr);
        Migration::GetInstance().SetState(FeatureRequests::MIGRATION_NONE);
    }

    // GoogleTest builds a new fixture for each test, so the server's replies and its list of calls
    // start empty every time.
    ServiceServer server;

private:
    std::mutex logLock_;
    std::string log_;
};

// The second device of a transfer is this program again, in a process and a data folder of its own, run for one of
// the DISABLED_ tests below; it reaches this process's server and finds the game that it must end up with in a file.
constexpr const char* kHostVariable = "BRIXOLADE_TEST_HOST";
// Holds the path of a file, not the game itself: a record is binary, and an environment string
// ends at its first zero byte.
constexpr const char* kGameVariable = "BRIXOLADE_TEST_GAME";

// Answers the exit code of the child, or -1 if it could not be started or was ended by a signal.
// Zero alone does not prove a transfer, because a run whose only test was skipped also exits with
// 0. The callers therefore also check that their server was asked.
int RunSecondDevice(const std::string& test, const std::string& host, const std::string& gameFile) {
    const std::string filter = "--gtest_filter=OnlineTest.DISABLED_" + test;
    // On Linux this path leads to the running program itself, wherever it was built or started
    // from. The tests named DISABLED_ run only with the last argument.
    std::vector<std::string> arguments = {"/proc/self/exe", filter, "--gtest_also_run_disabled_tests"};
    std::vector<std::string> variables = {std::string(kHostVariable) + "=" + host,
                                          std::string(kGameVariable) + "=" + gameFile};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        // The child has its own filter with a single test, and an inherited shard setting would
        // divide that again. With four shards the one test falls to shard 0, so a child told that
        // it is shard 2 would run nothing and still exit with 0.
        if (!test::IsShardSetting(*variable)) variables.emplace_back(*variable);
    }
    // Builds the list of pointers, closed by a null, that posix_spawn takes. The pointers lead
    // into the strings of the vector passed in, so that vector must stay unchanged until the call
    // is over. The returned lists are temporaries that last just as long.
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        list.reserve(texts.size() + 1);
        for (std::string& text : texts) list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    pid_t child = 0;
    if (posix_spawn(&child, arguments[0].c_str(), nullptr, nullptr, pointers(arguments).data(),
                    pointers(variables).data()) != 0) {
        return -1;
    }
    int status = 0;
    // A signal can interrupt the wait before the child has ended; only then is it repeated.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The host and the game of the first device, when this process is the second.
std::optional<std::pair<std::string, std::string>> FirstDevice() {
    const char* host = std::getenv(kHostVariable);
    const char* game = std::getenv(kGameVariable);
    // Both variables are needed. Without them this process is an ordinary test run, and the
    // receiving tests skip themselves.
    if (host == nullptr || game == nullptr) return std::nullopt;
    return std::pair{std::string(host), engine::files::ReadText(game)};
}

// The first start of the game with this test's server as its hosts, run to the title or to the frame limit, without
// painting. `skip` says when to press the key that goes on without the servers.
class OnlineBootTest : public OnlineTest {
protected:
    // The common host is the service's unless another is named.
    void BootOnline(const std::function<bool(const BootForm&)>& skip = nullptr, std::string commonHost = "") {
        if (commonHost.empty()) commonHost = server.Url();
        // The game is started first, because the boot form is taken from the running application
        // below. The hosts are then set before RunUntil steps the first frame.
        driver.Start<Main>();
        Config::INTERNET = true;
        Config::HTTPS = false;
        Config::endpoints.serviceServer = Config::endpoints.developmentServiceServer = server.Url();
        Config::endpoints.commonServer = Config::endpoints.developmentCommonServer = commonHost;
        const BootForm& boot = *App().frmBoot_;
        ASSERT_TRUE(RunUntil([&] {
            // Asked before every frame, so the key is pressed again for as long as `skip` says
            // yes.
            if (skip && skip(boot)) Canvas::GetInstance().KeyClick(Canvas::KEY_SOFT2);
            // The title has also been reached when it is only the down form, as when a message
            // lies over it.
            return lab::IsOnTop(FORMID_TITLE) || FormManager::GetInstance().GetDownForm() == App().frmTitle_;
        }));
        driver.Step(3);
    }

    // An empty text stands for no window at all, so a missing message fails a comparison instead
    // of crashing the test.
    static String Told() { return TopWindow() ? TopWindow()->GetBehaviour<DialogWindow>().GetText() : ""; }
    static String Unreachable() {
        return MyFormBase::LT(
            "サーバーに接続できませんでした。<br>オンラインの機能は、使うときに<br>もう一度接続します。");
    }
};

// The start against which the failing ones below are measured: one login, one request for the list
// and no message.
TEST_F(OnlineBootTest, AServerThatAnswersStartsTheServicesAndTellsNothing) {
    BootOnline();
    EXPECT_TRUE(VeltoBase::GetInstance().IsLogin());
    EXPECT_EQ(server.Calls("login.php").size(), 1U);
    EXPECT_EQ(server.Calls("appli.php?update").size(), 1U);
    EXPECT_FALSE(TopWindow());
}

// Each step of the start would otherwise wait for it in turn: the login, the login again before the next request, and
// the list of games.
TEST_F(OnlineBootTest, AServerThatBreaksOffIsAskedOnceAndTheTitleSaysItCouldNotBeReached) {
    server.BreakOff("login.php");
    BootOnline();
    EXPECT_EQ(server.Calls("login.php").size(), 1U);
    // With no common host named, this request would go to the same server that broke off the
    // login.
    EXPECT_TRUE(server.Calls("appli.php?update").empty());
    EXPECT_FALSE(VeltoBase::GetInstance().IsLogin());
    EXPECT_EQ(Told(), Unreachable());
}

// The title promises that the online features try again: the start's refusal of a server must end with the start.
TEST_F(OnlineBootTest, AServerThatBrokeOffAtTheStartIsAskedAgainAfterIt) {
    server.BreakOff("login.php");
    BootOnline();
    ASSERT_EQ(Told(), Unreachable());
    server.Mend("login.php");
    ServeNews("OK a.png#intro#banner#link");

    bool loggedIn = false;
    NewsForm news;
    // The login and the news block their caller, so they run on a worker while the main thread
    // goes on stepping frames. Their results are read only after the worker has ended.
    const JThread worker = JThread::Run([&] {
        loggedIn = VeltoBase::GetInstance().ConnectLogin(false, false);
        news.GetNewsData();
    });
    ASSERT_TRUE(RunUntil([&] { return !worker.IsAlive(); }));
    EXPECT_TRUE(loggedIn);
    // One request came from the start and one from the worker. If the host were still refused, the
    // count would have stayed at 1.
    EXPECT_EQ(server.Calls("login.php").size(), 2U);
    EXPECT_EQ(news.GetIntroList().Length(), 1) << "the same host serves the news";
}

TEST_F(OnlineBootTest, ASilentServerHoldsTheBootOnlyUntilThePlayerGoesOn) {
    server.Stall("login.php");
    bool offered = false;
    BootOnline([&](const BootForm& boot) {
        // The key counts as offered only when the form accepts it and its label is on the screen,
        // so the test presses nothing that a player could not see.
        const bool offers =
            boot.OffersToSkip() && String(Canvas::GetInstance().GetSoftLabelR()) == softLabels_[SOFT_SKIP];
        // Collected with |= because the callback is asked again on later frames, when the offer
        // may be gone.
        offered |= offers;
        return offers;
    });
    EXPECT_TRUE(offered);
    EXPECT_EQ(server.Calls("login.php").size(), 1U);
    EXPECT_TRUE(server.Calls("appli.php?update").empty()) << "nothing is asked once the player has gone on";
    EXPECT_EQ(Told(), Unreachable());
}

// Each silent server cost its own wait, one after the other: with two, the title came after twice as long.
TEST_F(OnlineBootTest, TwoSilentServersHoldTheBootNoLongerThanOne) {
    // Answers the milliseconds from the launch to the title by the game's own clock. The callback
    // notes the offer but never accepts it, so the boot has to give up waiting by itself.
    const auto bootAgainst = [&](ServiceServer& common) {
        const std::int64_t started = JSystem::CurrentTimeMillis();
        bool offered = false;
        BootOnline(
            [&](const BootForm& boot) {
                offered |= boot.OffersToSkip();
                return false;
            },
            common.Url());
        EXPECT_TRUE(offered);
        EXPECT_EQ(Told(), Unreachable());
        return JSystem::CurrentTimeMillis() - started;
    };
    server.Stall("login.php");
    // A second server gives the common host an address of its own, so that giving up on the login
    // host does not already rule it out.
    ServiceServer common;
    common.Stall("appli.php?update");
    const std::int64_t waited = bootAgainst(common);
    EXPECT_EQ(server.Calls("login.php").size(), 1U);
    EXPECT_EQ(common.Calls("appli.php?update").size(), 0U) << "the silence of the first used up the start's patience";
    EXPECT_LT(waited, 8000);
}

TEST_F(OnlineTest, SupportRestoresOnlyAGameThatLoads) {
    const std::string game = SaveNewGame();
    const std::string package = TextOf(SupportPackage::Collect(0).ToByteArray());
    // A whole store whose first slot would be emptied, and whose last record is broken.
    SupportPackage store = SupportPackage::Collect(SupportPackage::KIND_SYSTEM);
    // Makes sure that the last record is a different one from the first slot. Otherwise the broken
    // text would overwrite the emptied slot, and the test would lose one of its two conditions.
    ASSERT_GT(store.blocks.Length(), RSSYS_SAVE1 + 1);
    store.blocks[RSSYS_SAVE1] = Bytes(0);
    store.blocks[store.blocks.Length() - 1] = BytesOf("broken");
    // Three kinds of bad data: no package at all, a package cut in half, and a readable package
    // with one bad record at its end. The last shows that everything is checked before anything is
    // written, since an import that went record by record would already have emptied the slot.
    for (const std::string& garbage :
         {std::string("<html>Not found</html>"), package.substr(0, package.size() / 2), TextOf(store.ToByteArray())}) {
        EXPECT_EQ(Download(garbage), "This game cannot use that data.");
        // Compared inside EXPECT_TRUE so that a failure does not print two binary records.
        EXPECT_TRUE(Slot() == game);
    }
    // From here the good package has to restore the slot from nothing, along with what the game
    // remembers about it: the summary is made stale and the slot is marked unreadable first.
    EraseSlot();
    Property& system = *AppData::GetInstance().sysSave_;
    // A copy of the right summary, taken before the next line overwrites it.
    const String money = system.strs[SYSSAVES_SAVE1_MONEY];
    system.strs[SYSSAVES_SAVE1_MONEY] = "the last game's";
    AppData::GetInstance().unreadableGames_[RSSYS_SAVE1] = true;
    EXPECT_EQ(Download(package), "The data has arrived.");
    EXPECT_TRUE(Slot() == game);
    EXPECT_EQ(String(system.strs[SYSSAVES_SAVE1_MONEY]), money) << "the slot's summary is the new game's";
    EXPECT_FALSE(AppData::GetInstance().unreadableGames_[RSSYS_SAVE1]) << "the title would call the game damaged";
}

TEST_F(OnlineTest, ASupportTransferCarriesAGameToAnotherDataFolder) {
    const std::string game = SaveNewGame();
    driver.Prompts().dialogAnswers = {engine::DialogAnswer::Ok};
    Upload(MakeRef<SpForm>());
    ASSERT_TRUE(RunUntil([&] { return !driver.Prompts().dialogs.empty(); }));
    ServeDownload(Uploaded());
    engine::files::WriteText(folder / "game", game);
    // The upload has already called this script, so only a rise above this count shows that the
    // child asked for the data.
    const std::size_t calls = server.Calls("save.php").size();
    EXPECT_EQ(RunSecondDevice("ReceivesFromSupport", server.Url(), folder / "game"), 0);
    EXPECT_GT(server.Calls("save.php").size(), calls) << "the second device fetched the game";
}

// The prefix keeps this test out of ordinary runs; RunSecondDevice names it in its filter. If
// someone runs all the disabled tests by hand, FirstDevice finds no variables and the test skips
// itself.
TEST_F(OnlineTest, DISABLED_ReceivesFromSupport) {
    const auto first = FirstDevice();
    if (!first) GTEST_SKIP() << "only as another's second device";
    Boot();
    GoOnline(first->first);
    EXPECT_EQ(Receive(), "The data has arrived.");
    EXPECT_TRUE(Slot() == first->second);
}

// Whether the server refuses or never answers, the player hears of it, and neither the game nor what identifies the
// player is lost on the way.
TEST_F(OnlineTest, AFailedSupportTransferSaysSoAndKeepsTheGame) {
    const std::string game = SaveNewGame();
    RecordLog();
    auto& prompts = driver.Prompts();
    const struct {
        bool sending;
        const char* reply;  // Null: the server never answers.
        bool fileNotFound;
    } cases[] = {{true, "NG\n1\nbusy", false},
                 {false, "NG\n-200", false},
                 {false, "0", true},
                 {true, nullptr, false},
                 {false, nullptr, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.reply ? test.reply : "stalled") + (test.sending ? " upload" : " download"));
        test.reply ? server.Reply("save.php", test.reply) : server.Stall("save.php");
        prompts.dialogs.clear();
        prompts.dialogAnswers = {engine::DialogAnswer::Ok};
        // This id and the download code on the next line are the two texts that must not appear in
        // the log at the end.
        const Ref<SpForm> form = MakeRef<SpForm>("player-5150");
        test.sending ? Upload(form) : Push(form)->StartDownload("86420");
        if (test.fileNotFound) {
            ASSERT_TRUE(RunUntil([&] { return !prompts.dialogs.empty(); }));
            EXPECT_EQ(prompts.dialogs[0].message, "The file was not found.");
        } else {
            // The question whether to try again.
            ASSERT_TRUE(RunUntil([] { return TopWindow() != nullptr; }));
        }
        EXPECT_TRUE(form->CheckUsable()) << "the support screen is still open";
        EXPECT_TRUE(Slot() == game);
    }
    for (const auto& call : server.Calls("save.php")) {
        if (!call["file"].empty()) {
            EXPECT_EQ(call["uid"], "player-5150") << "the error report's user goes with each piece";
        }
    }
    // Shows first that URLs were logged at all; without that, the missing secrets below would
    // prove nothing.
    EXPECT_THAT(Log(), testing::HasSubstr("[URL] "));
    for (const char* secret : {"player-5150", "86420"}) EXPECT_THAT(Log(), testing::Not(testing::HasSubstr(secret)));
}

// The error log travels with the upload, and is not forgotten while the server does not have it.
TEST_F(OnlineTest, AFailedUploadKeepsTheErrorLog) {
    SaveNewGame();
    Property& system = *AppData::GetInstance().sysSave_;
    system.strs[SYSSAVES_ERROR] = "boom";
    server.Reply("save.php", "NG\n1\nbusy");
    Push(MakeRef<SpForm>());
    ClickKey(Canvas::KEY_DOWN);
    ClickKey(Canvas::KEY_SELECT);
    ClickKey(Canvas::KEY_SELECT);
    // Waits for the window as well as the request, because what happens to the error log is
    // settled only after the refusal has been handled.
    ASSERT_TRUE(RunUntil([&] { return !server.Calls("save.php").empty() && TopWindow(); }));
    EXPECT_EQ(server.Calls("save.php")[0]["file"], "info");
    // In the body the error text is followed directly by the next entry, so "boom" and "save1"
    // appear as "boomsave1".
    EXPECT_NE(server.Calls("save.php")[0].body.find("err=boomsave1"), std::string::npos);
    EXPECT_EQ(String(system.strs[SYSSAVES_ERROR]), "boom");
}

TEST_F(OnlineTest, AMigrationIsCompleteOnlyOnceTheGameIsWritten) {
    const std::string game = SaveNewGame();
    server.Reply("migration.php?start", "OK CODE");
    server.Reply("migration.php?complete", "OK 1");
    Migrate(MigrationForm::THMODE_MIG_START);
    // The body that the first device sent is later served as the body to be read, so the test
    // needs no package of its own. With at(0) a missing request throws instead of reading beyond
    // the list.
    const std::string sent = server.Calls("migration.php?start").at(0).body;
    // The slot is emptied so that a game found in it later can only have come from the server.
    EraseSlot();

    // One byte short. The step has to notice that, write nothing and not report the migration as
    // complete.
    server.Reply("migration.php?read", "OK " + sent.substr(0, sent.size() - 1));
    Migrate(MigrationForm::THMODE_MIG_READ);
    EXPECT_EQ(Slot(), "");
    EXPECT_TRUE(server.Calls("migration.php?complete").empty());

    server.Reply("migration.php?read", "OK " + sent);
    driver.Prompts().dialogAnswers = {engine::DialogAnswer::Ok};
    Migrate(MigrationForm::THMODE_MIG_READ);
    EXPECT_TRUE(Slot() == game);
    EXPECT_EQ(server.Calls("migration.php?complete").size(), 1u);
}

// The game has no screen that hosts a started migration; this one does no more than that.
struct MigrationHost final : MyFormBase {
    MigrationHost() : MyFormBase(0) {}
    bool Update() override {
        MyFormBase::Update();
        Migration::GetInstance().Update(*this);
        return true;
    }
};

TEST_F(OnlineTest, AStartedMigrationOffersItsCancelKeyAndAsksForItsStateAfterTenSeconds) {
    SaveNewGame();
    server.Reply("migration.php?start", "OK CODE");
    Migrate(MigrationForm::THMODE_MIG_START);
    server.Reply("migration.php?state", "OK 1");
    // Taken before the host is pushed, so the time measured below includes every frame in which
    // the state could have been asked for. An early request would show as less than 10,000.
    const std::int64_t begun = JSystem::CurrentTimeMillis();
    const Ref<MigrationHost> host = Push(MakeRef<MigrationHost>());
    EXPECT_EQ(host->GetRightSoftLabel(), String(softLabels_[SOFT_MODORU]));
    // Until this call the host keeps its ordinary right key, although it has already been updated
    // for some frames.
    Migration::GetInstance().Init();
    driver.Step(1);
    EXPECT_EQ(host->GetRightSoftLabel(), String(softLabels_[SOFT_CANCEL])) << "once the game's hooks are ready";

    ASSERT_TRUE(RunUntil([&] { return !server.Calls("migration.php?state").empty(); }));
    EXPECT_GE(JSystem::CurrentTimeMillis() - begun, 10'000);
    // The code comes from the reply to the start: "OK CODE" is remembered as "CODE" and sent back
    // with the question.
    EXPECT_EQ(server.Calls("migration.php?state")[0]["pw"], "CODE");
    ASSERT_TRUE(RunUntil([] { return Migration::GetInstance().GetState() == FeatureRequests::MIGRATION_COMPLETE; }));
}

TEST_F(OnlineTest, AMigrationCarriesAGameToAnotherDataFolder) {
    const std::string game = SaveNewGame();
    server.Reply("migration.php?start", "OK CODE");
    Migrate(MigrationForm::THMODE_MIG_START);
    server.Reply("migration.php?read", "OK " + server.Calls("migration.php?start").at(0).body);
    server.Reply("migration.php?complete", "OK 1");
    engine::files::WriteText(folder / "game", game);
    EXPECT_EQ(RunSecondDevice("ReceivesAMigration", server.Url(), folder / "game"), 0);
    // This process only started the migration, so the one completion came from the child. It also
    // proves that the child ran its test and did not skip it.
    ASSERT_EQ(server.Calls("migration.php?complete").size(), 1u);
    EXPECT_EQ(server.Calls("migration.php?complete")[0]["pw"], "CODE");
}

TEST_F(OnlineTest, DISABLED_ReceivesAMigration) {
    const auto first = FirstDevice();
    if (!first) GTEST_SKIP() << "only as another's second device";
    Boot();
    GoOnline(first->first);
    driver.Prompts().dialogAnswers = {engine::DialogAnswer::Ok};
    Migrate(MigrationForm::THMODE_MIG_READ);
    EXPECT_TRUE(Slot() == first->second);
    EXPECT_TRUE(MigrationForm::GetMigrationReboot());
}

// A refusal shows the server's own words, a stalled server the general failure; the game stays, no migration counts
// as started, and the data code is never logged.
TEST_F(OnlineTest, AFailedMigrationStepSaysWhyAndKeepsTheGame) {
    const std::string game = SaveNewGame();
    RecordLog();
    for (const bool stalled : {false, true}) {
        for (const auto mode : {MigrationForm::THMODE_MIG_START, MigrationForm::THMODE_MIG_READ}) {
            SCOPED_TRACE(std::string(stalled ? "stalled " : "refused ") + std::to_string(mode));
            const std::string script =
                mode == MigrationForm::THMODE_MIG_START ? "migration.php?start" : "migration.php?read";
            stalled ? server.Stall(script) : server.Reply(script, "NG\n1\nClosed for the night.|Sorry.");
            // The third line of a refusal is the text for the player, and its | becomes a line
            // break: "Closed for the night.|Sorry." is shown on two lines.
            Migrate(mode, "Q7SECRET");
            ASSERT_TRUE(RunUntil([] { return TopWindow() != nullptr; }));
            const String text = TopWindow()->GetBehaviour<DialogWindow>().GetText();
            // The refused cases run first, so this also catches a stalled step that shows the
            // words of an earlier refusal.
            EXPECT_EQ(text.Contains("Closed for the night.\nSorry."), !stalled) << text;
            EXPECT_TRUE(Slot() == game);
            EXPECT_FALSE(Migration::IsMigrationStarted());
        }
    }
    EXPECT_THAT(Log(), testing::Not(testing::HasSubstr("Q7SECRET")));
}

TEST_F(OnlineTest, AScoreIsRegisteredAndItsResultShown) {
    Boot();
    GoOnline();
    VeltoAccount::SetUserObjectId("me");
    // In place of a cipher the server joins the two fields, which keeps the inputs readable in the
    // result: keyword2 "3" and keyword1 "me" give "3.me".
    server.Serve("getEncKeyOpenSSL.php", [](const auto& call) { return call["keyword2"] + "." + call["keyword1"]; });
    server.Reply("accessRankData.php", "first");
    RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_VIEW, "1", "12,345");
    // Unpainted frames would use up the time-out of the manual clock before the network has had its chance.
    ASSERT_TRUE(driver.StepUntil([] { return !engine::OpenedUrls().empty(); }));

    const auto call = server.Calls("accessRankData.php").at(0);
    // The score loses its comma on the way to the server, so "12,345" arrives as 12345, but the
    // page opened below gets it as it was written.
    EXPECT_EQ(call["keyword2"] + " " + call["keyword4"], "3.me 12345");
    // The opened address is percent-encoded, so it is decoded before the comparison. Its "4.first"
    // is the server's reply "first", sent through the key script once more with keyword2 "4".
    EXPECT_EQ(httplib::detail::decode_url(engine::OpenedUrls()[0], true),
              server.Url("/retSetRanking.php?keyword=4.first#12,345&_lh=en-US"));
}

TEST_F(OnlineTest, AnUnlinkedPlayerSeesTheRankingWithoutAUserAndTheOverallRankingIsNotOffered) {
    Boot();
    GoOnline();
    server.Serve("getEncKeyOpenSSL.php", [](const auto& call) { return call["keyword2"] + "." + call["keyword1"]; });
    // Without a linked user these two calls have to end without asking for a key or opening a
    // page.
    for (const int proc : {RankingForm::PROC_TYPE_OPEN_ALL, RankingForm::PROC_TYPE_SET_OPEN_ALL}) {
        RankingForm::DoProcRanking(proc, "3", "5");
    }
    RankingForm::DoProcRanking(RankingForm::PROC_TYPE_OPEN, "3", "0");
    ASSERT_TRUE(driver.StepUntil([] { return !engine::OpenedUrls().empty(); }));
    // The single request belongs to the plain ranking; either of the overall ones would have
    // raised the count.
    EXPECT_EQ(server.Calls("getEncKeyOpenSSL.php").size(), 1u);
    // The empty keyword2 is the missing user. "1.90" is again the joined reply, here to keyword2
    // "1" and keyword1 "90".
    EXPECT_EQ(httplib::detail::decode_url(engine::OpenedUrls()[0], true),
              server.Url("/ranking.php?keyword1=1.90&keyword2=&keyword3=3&_lh=en-US"));
}

TEST_F(OnlineTest, TheRankingKeepsTheServerErrorItShowed) {
    Boot();
    GoOnline();
    // An empty reply gives no key, so the step fails and no page may be opened.
    server.Reply("getEncKeyOpenSSL.php", "");
    EXPECT_EQ(RankingForm::GetMsg(), "");
    RankingForm::DoProcRanking(RankingForm::PROC_TYPE_OPEN, "3", "0");
    ASSERT_TRUE(driver.StepUntil([] { return SubForm::From(FormManagerBase::FindTopForm()) != nullptr; }));
    EXPECT_TRUE(RankingForm::GetMsg().EndsWith("\n(E202)")) << RankingForm::GetMsg();
    EXPECT_EQ(SubForm::From(FormManagerBase::FindTopForm())->GetBehaviour<DialogWindow>().GetText(),
              RankingForm::GetMsg());
    EXPECT_TRUE(engine::OpenedUrls().empty());
}

TEST_F(OnlineTest, AFailedAccountStepShowsItsCodeAndLogsNoUser) {
    Boot();
    GoOnline();
    server.Reply("getUsrObjId.php", "secret-user");
    // The user enciphers; the product id for the player's page does not.
    server.Serve("getEncKeyOpenSSL.php", [](const auto& call) { return call["keyword2"] == "0" ? "" : "x"; });
    Config::PRINT = true;
    std::string log;
    engine::console::SetObserver([&](auto, std::string_view line) { log += line; });
    IApplication::GetInstance().StartRoutine(LoginForm::CheckOpenPage());
    const bool shown = driver.StepUntil([] { return SubForm::From(FormManagerBase::FindTopForm()) != nullptr; });
    // The observer refers to a local variable, so it is removed before the ASSERT below can leave
    // the test.
    engine::console::SetObserver(nullptr);

    ASSERT_TRUE(shown);
    const String text = SubForm::From(FormManagerBase::FindTopForm())->GetBehaviour<DialogWindow>().GetText();
    EXPECT_TRUE(text.EndsWith("\n(E102)")) << text;
    EXPECT_EQ(LoginForm::GetUsrObjId(), "secret-user");
    // Both requests were made, the user's and then the product's, so the error belongs to the
    // second. The user id fetched before it is kept.
    EXPECT_EQ(server.Calls("getEncKeyOpenSSL.php").size(), 2u);
    EXPECT_TRUE(engine::OpenedUrls().empty());
    EXPECT_FALSE(LoginForm::flgLogin);
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("secret-user")));
}

// Only a hold of more than five seconds unlinks, and only once however long it lasts.
TEST_F(OnlineTest, HoldingTheAccountButtonUnlinksOncePerPress) {
    Boot();
    const auto button = MakeRef<TouchComponent>();
    button->id = ID_DLGSEL;
    button->value = 1;
    const auto touch = [&](int type) { return LoginForm::OnTouchEvent(TouchEvent(type, button)); };
    VeltoAccount::SetUserObjectId("me");
    EXPECT_TRUE(LoginForm::OnTouchEvent(TouchEvent(TouchEvent::TYPE_DOWN))) << "not the button's";

    EXPECT_FALSE(touch(TouchEvent::TYPE_DOWN));
    const std::int64_t start = JSystem::CurrentTimeMillis();
    // Runs while no more than 5000 milliseconds have passed, and none of these touches may unlink.
    // The loop ends on the first frame beyond that, and the next touch is the one that does.
    for (; JSystem::CurrentTimeMillis() - start <= 5000; driver.Step()) EXPECT_FALSE(touch(TouchEvent::TYPE_ON));
    EXPECT_EQ(LoginForm::GetUsrObjId(), "me");
    EXPECT_TRUE(touch(TouchEvent::TYPE_ON));
    EXPECT_EQ(LoginForm::GetUsrObjId(), "");
    // The account is linked again without lifting the finger, to show that the same press does not
    // unlink a second time.
    VeltoAccount::SetUserObjectId("me");
    driver.Step();
    EXPECT_FALSE(touch(TouchEvent::TYPE_ON));
    EXPECT_EQ(LoginForm::GetUsrObjId(), "me");
}

TEST_F(OnlineTest, TheInstallBonusKeepsItsCodeIntactAndGrantsItsItem) {
    StartNewGame();
    GoOnline();
    VeltoAccount::SetUserObjectId("me");
    server.Reply("oneTimePassword.php", "OK a&b#c");
    // Bonus 5 from the install record 7, received at time 1, with no game states.
    const Bytes item = FromHex("00000001 00000005 0000000000000001 FFFFFFFF 00000007 00000000");
    server.Reply("getBonus.php", "OK 0|fine|" + Base64::Encode(item).ToUtf8());
    // Read before the form is pushed, since the bonus is added to whatever a new game starts with.
    const int tickets = UserData::GetInstance().Get_researchPoint(0);
    FormManager::GetInstance().Push(MakeRef<InstallForm>());
    ASSERT_TRUE(RunUntil([&] { return UserData::GetInstance().Get_researchPoint(0) != tickets; }));

    EXPECT_EQ(UserData::GetInstance().Get_researchPoint(0), tickets + 5);
    ASSERT_EQ(server.Calls("getBonus.php").size(), 1u);
    // Unescaped, the & would end the field and the # would end the whole query, and only "a" would
    // arrive.
    EXPECT_EQ(server.Calls("getBonus.php")[0]["code"], "a&b#c");
}

// The main thread gives a starting worker the processor for its first two draws, and then draws at its own pace.
TEST_F(OnlineTest, TheInstallBonusRestsTheFirstTwoDrawsOfItsWorker) {
    StartNewGame();
    GoOnline();
    VeltoAccount::SetUserObjectId("me");
    // The code never arrives, so the worker is still waiting and its form is still on top when the
    // frames are measured.
    server.Stall("oneTimePassword.php");
    FormManager::GetInstance().Push(MakeRef<InstallForm>());
    std::vector<std::int64_t> frames;
    for (int frame = 0; frame < 8; ++frame) {
        const std::int64_t start = JSystem::CurrentTimeMillis();
        driver.Step();
        frames.push_back(JSystem::CurrentTimeMillis() - start);
    }
    // Frames differ only by the rests, and the last one is a later draw of the worker.
    EXPECT_EQ(std::ranges::count_if(frames, [&](std::int64_t took) { return took >= frames.back() + 50; }), 2);
    EXPECT_EQ(FormManager::GetInstance().GetTopForm()->GetId(), FORMID_INSTALL_BONUS);
}

// A full disk costs the saves before and after the bonus, not the bonus nor the game.
TEST_F(OnlineTest, AnInstallBonusWhoseSavesAreRefusedIsStillGrantedAndPlayGoesOn) {
    StartNewGame();
    GoOnline();
    VeltoAccount::SetUserObjectId("me");
    for (const bool isAuto : {true, false}) {
        const String file = RecordStore::GetFileName(RS_SYSTEM, SaveSlot{0, isAuto}.Record());
        const std::string path = (Storage::GetFolder(Storage::MEDIA_RECORDSTORE) + "/" + file).ToUtf8();
        // The file has to go first, because a folder cannot be created where a file of that name
        // stands.
        std::filesystem::remove(path);
        // A folder in the place of the save file refuses the write. The folder inside keeps it
        // from being empty, so it cannot simply be removed or replaced either.
        std::filesystem::create_directories(path + "/obstacle");
    }
    server.Reply("oneTimePassword.php", "OK code");
    const Bytes item = FromHex("00000001 00000005 0000000000000001 FFFFFFFF 00000007 00000000");
    server.Reply("getBonus.php", "OK 0|fine|" + Base64::Encode(item).ToUtf8());
    const int tickets = Store().Get_researchPoint(0);
    FormManager::GetInstance().Push(MakeRef<InstallForm>());

    // The refusal is told before the code is asked for.
    ASSERT_TRUE(RunUntil([] { return TopKind() == TYPE_DIALOG; }));
    EXPECT_TRUE(server.Calls("oneTimePassword.php").empty());
    Press({kSelect});
    ASSERT_TRUE(RunUntil([&] { return Store().Get_researchPoint(0) != tickets; }));
    EXPECT_EQ(Store().Get_researchPoint(0), tickets + 5);
    // Closes the second message, about the save that follows the bonus.
    Press({kSelect});
    const auto installing = [] {
        const FormManager& forms = FormManager::GetInstance();
        // Looks through the whole stack, because a message can lie on top of the install form
        // while that is still open.
        for (int i = 0; i < forms.GetFormsNum(); ++i) {
            if (forms.GetForm(i)->GetId() == FORMID_INSTALL_BONUS) return true;
        }
        return false;
    };
    ASSERT_TRUE(RunUntil([&] { return !installing(); }));
    EXPECT_FALSE(IApplication::GetCurrentApp()->IsTermination());
    EXPECT_EQ(TopKind(), TYPE_DIALOG);
}

TEST_F(OnlineTest, NewsSkipsUnsafeNamesAndOutlivesTheServer) {
    // Entries are divided by | and their fields by #. The first name leads out of its folder and
    // the third entry has too few fields, so only the second remains. Its & must not cut the name
    // short in the request for the picture.
    ServeNews("OK ../up.png#a#b#c|a&b.png#intro#banner#link|short#entry");
    for (int visit = 0; visit < 2; ++visit) {
        NewsForm news;
        const JThread worker = JThread::Run([&] { news.GetNewsData(); });
        ASSERT_TRUE(RunUntil([&] { return !worker.IsAlive(); }));
        ASSERT_EQ(news.GetIntroList().Length(), 1);
        EXPECT_EQ(news.GetIntroList()[0], "intro");
        EXPECT_EQ(news.GetBnrIntroList()[0], "banner");
        EXPECT_EQ(news.GetUrlList()[0], "link");
        EXPECT_TRUE(news.GetBnrImgList()[0]);
        // From the second visit on the server refuses the list, so the new form has to show the
        // one kept from the first. The single picture request counted below shows that the banner
        // was kept too.
        server.Reply("getNews.php", "NG\n2\nclosed");
    }
    ASSERT_EQ(server.Calls("getImgData.php").size(), 1u);
    EXPECT_EQ(server.Calls("getImgData.php")[0]["img"], "a&b.png");
}

TEST_F(OnlineTest, TheNewsThatAWorkerAsksForFirstIsSetUpOnTheMainThread) {
    ServeNews("OK a.png#intro#banner#link");
    NewsForm* asked = nullptr;
    const JThread worker = JThread::Run([&] {
        // The test's own thread asks for the instance only after the worker has ended, so the
        // worker's request really is the first one the test makes. Both must get the same object.
        asked = &NewsForm::GetInstance();
        asked->GetNewsData();
    });
    ASSERT_TRUE(RunUntil([&] { return !worker.IsAlive(); }));
    EXPECT_EQ(asked, &NewsForm::GetInstance());
    EXPECT_TRUE(NewsForm::GetInstance().isNewsActive());
}

}  // namespace
}  // namespace brix::test
