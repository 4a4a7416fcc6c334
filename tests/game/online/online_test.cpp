// Not beside the other service tests: their executable replaces the socket functions, to prove that none is called.
#include <gmock/gmock.h>

#include "engine/console.h"
#include "engine/url_opener.h"
#include "framework/app/application.h"
#include "framework/base/j_thread.h"
#include "framework/graphics/canvas.h"
#include "framework/io/base64.h"
#include "framework/io/record_store.h"
#include "framework/io/stream_util.h"
#include "framework/services/velto_account.h"
#include "game/app/app_data.h"
#include "game/app/form_manager.h"
#include "game/app/save_index.h"
#include "game/services/install_form.h"
#include "game/services/login_form.h"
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

namespace brix::test {
namespace {

using namespace game;

class OnlineTest : public GameTest {
protected:
    void GoOnline() {
        Config::INTERNET = true;
        Config::HTTPS = false;
        Config::URL_SP = server.Url("/save.php?pid=90");
        Config::NUMB_SERVER = Config::VELTO_ACOUNT_SERVER = server.Url("/");
        Config::endpoints.commonServer = Config::endpoints.developmentCommonServer = server.Url();
        VeltoBase::SetOfflineMode(false);
        VeltoBase::GetInstance().Reboot();
        VeltoBase::GetInstance().Init(122, server.Url(), server.Url(), nullptr, VeltoBase::NETLEVEL_LOW);
    }

    // Answers the record of the first manual slot.
    std::string SaveNewGame() {
        StartNewGame();
        AppData::GetInstance().SaveGame(false, true);
        GoOnline();
        return Slot();
    }

    static std::string Slot() { return TextOf(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1)); }
    static void EraseSlot() { RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, Bytes(0)); }

    template <class Form>
    Ref<Form> Push(const Ref<Form>& form) {
        FormManager::GetInstance().Push(form);
        driver.Step(3);
        return form;
    }

    bool RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 5000 && !done(); ++frame) lab::Skim(driver, 1);
        return done();
    }

    // Answers the message with which the support screen ends the download.
    std::string Download(const std::string& file) {
        server.Serve("save.php",
                     [file](const auto& call) { return call["size"].empty() ? file : std::to_string(file.size()); });
        auto& prompts = driver.Prompts();
        prompts.dialogs.clear();
        prompts.dialogAnswers = {engine::DialogAnswer::Ok};
        Push(MakeRef<SpForm>())->StartDownload("1");
        return RunUntil([&] { return !prompts.dialogs.empty(); }) ? prompts.dialogs[0].message : "";
    }

    ServiceServer server;
};

TEST_F(OnlineTest, SupportRestoresOnlyAGameThatLoads) {
    const std::string game = SaveNewGame();
    const std::string package = TextOf(SupportPackage::Collect(0).ToByteArray());
    // A whole store whose first slot would be emptied, and whose last record is broken.
    SupportPackage store = SupportPackage::Collect(SupportPackage::KIND_SYSTEM);
    ASSERT_GT(store.blocks.Length(), RSSYS_SAVE1 + 1);
    store.blocks[RSSYS_SAVE1] = Bytes(0);
    store.blocks[store.blocks.Length() - 1] = BytesOf("broken");
    for (const std::string& garbage :
         {std::string("<html>Not found</html>"), package.substr(0, package.size() / 2), TextOf(store.ToByteArray())}) {
        EXPECT_EQ(Download(garbage), "This game cannot use that data.");
        EXPECT_TRUE(Slot() == game);
    }
    EraseSlot();
    Property& system = *AppData::GetInstance().sysSave_;
    const String money = system.strs[SYSSAVES_SAVE1_MONEY];
    system.strs[SYSSAVES_SAVE1_MONEY] = "the last game's";
    EXPECT_EQ(Download(package), "The data has arrived.");
    EXPECT_TRUE(Slot() == game);
    EXPECT_EQ(String(system.strs[SYSSAVES_SAVE1_MONEY]), money) << "the slot's summary is the new game's";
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
    ASSERT_TRUE(RunUntil([&] { return !server.Calls("save.php").empty() && TopWindow(); }));
    EXPECT_EQ(server.Calls("save.php")[0]["file"], "info");
    EXPECT_NE(server.Calls("save.php")[0].body.find("err=boomsave1"), std::string::npos);
    EXPECT_EQ(String(system.strs[SYSSAVES_ERROR]), "boom");
}

TEST_F(OnlineTest, AMigrationIsCompleteOnlyOnceTheGameIsWritten) {
    const std::string game = SaveNewGame();
    const auto run = [this](MigrationForm::Mode mode) {
        const Ref<MigrationForm> form = Push(MigrationForm::CreateMigrationThread(mode, "CODE"));
        ASSERT_TRUE(RunUntil([&] { return !form->CheckUsable(); }));
    };
    server.Reply("migration.php?start", "OK CODE");
    server.Reply("migration.php?complete", "OK 1");
    run(MigrationForm::THMODE_MIG_START);
    const std::string sent = server.Calls("migration.php?start").at(0).body;
    EraseSlot();

    server.Reply("migration.php?read", "OK " + sent.substr(0, sent.size() - 1));
    run(MigrationForm::THMODE_MIG_READ);
    EXPECT_EQ(Slot(), "");
    EXPECT_TRUE(server.Calls("migration.php?complete").empty());

    server.Reply("migration.php?read", "OK " + sent);
    driver.Prompts().dialogAnswers = {engine::DialogAnswer::Ok};
    run(MigrationForm::THMODE_MIG_READ);
    EXPECT_TRUE(Slot() == game);
    EXPECT_EQ(server.Calls("migration.php?complete").size(), 1u);
}

TEST_F(OnlineTest, AScoreIsRegisteredAndItsResultShown) {
    Boot();
    GoOnline();
    VeltoAccount::SetUserObjectId("me");
    server.Serve("getEncKeyOpenSSL.php", [](const auto& call) { return call["keyword2"] + "." + call["keyword1"]; });
    server.Reply("accessRankData.php", "first");
    RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_VIEW, "1", "12,345");
    // Unpainted frames would use up the time-out of the manual clock before the network has had its chance.
    ASSERT_TRUE(driver.StepUntil([] { return !engine::OpenedUrls().empty(); }));

    const auto call = server.Calls("accessRankData.php").at(0);
    EXPECT_EQ(call["keyword2"] + " " + call["keyword4"], "3.me 12345");
    EXPECT_EQ(httplib::detail::decode_url(engine::OpenedUrls()[0], true),
              server.Url("/retSetRanking.php?keyword=4.first#12,345&_lh=en-US"));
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
    engine::console::SetObserver(nullptr);

    ASSERT_TRUE(shown);
    const String text = SubForm::From(FormManagerBase::FindTopForm())->GetBehaviour<DialogWindow>().GetText();
    EXPECT_TRUE(text.EndsWith("\n(E102)")) << text;
    EXPECT_EQ(LoginForm::GetUsrObjId(), "secret-user");
    EXPECT_EQ(server.Calls("getEncKeyOpenSSL.php").size(), 2u);
    EXPECT_TRUE(engine::OpenedUrls().empty());
    EXPECT_FALSE(LoginForm::flgLogin);
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("secret-user")));
}

TEST_F(OnlineTest, TheInstallBonusKeepsItsCodeIntactAndGrantsItsItem) {
    StartNewGame();
    GoOnline();
    VeltoAccount::SetUserObjectId("me");
    server.Reply("oneTimePassword.php", "OK a&b#c");
    // Bonus 5 from the install record 7, received at time 1, with no game states.
    const Bytes item = FromHex("00000001 00000005 0000000000000001 FFFFFFFF 00000007 00000000");
    server.Reply("getBonus.php", "OK 0|fine|" + Base64::Encode(item).ToUtf8());
    const int tickets = UserData::GetInstance().Get_researchPoint(0);
    FormManager::GetInstance().Push(MakeRef<InstallForm>());
    ASSERT_TRUE(RunUntil([&] { return UserData::GetInstance().Get_researchPoint(0) != tickets; }));

    EXPECT_EQ(UserData::GetInstance().Get_researchPoint(0), tickets + 5);
    ASSERT_EQ(server.Calls("getBonus.php").size(), 1u);
    EXPECT_EQ(server.Calls("getBonus.php")[0]["code"], "a&b#c");
}

TEST_F(OnlineTest, NewsSkipsUnsafeNamesAndOutlivesTheServer) {
    Boot();
    GoOnline();
    server.Reply("getNews.php", "OK ../up.png#a#b#c|a&b.png#intro#banner#link|short#entry");
    const auto png = engine::EncodePng(driver.Screenshot());
    server.Reply("getImgData.php", std::string(png.begin(), png.end()));
    for (int visit = 0; visit < 2; ++visit) {
        NewsForm news;
        const JThread worker = JThread::Run([&] { news.GetNewsData(); });
        ASSERT_TRUE(RunUntil([&] { return !worker.IsAlive(); }));
        ASSERT_EQ(news.GetEntries().Size(), 1);
        EXPECT_EQ(news.GetEntries()[0].intro, "intro");
        server.Reply("getNews.php", "NG\n2\nclosed");
    }
    ASSERT_EQ(server.Calls("getImgData.php").size(), 1u);
    EXPECT_EQ(server.Calls("getImgData.php")[0]["img"], "a&b.png");
}

}  // namespace
}  // namespace brix::test
