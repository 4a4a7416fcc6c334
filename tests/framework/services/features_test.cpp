/*
 * Runs the service features against a local server that gives prepared replies and keeps each call
 * for inspection. The fixture points the feature hosts at that server, then initialises and starts
 * a service, so a test begins with a started one and only has to set its replies, call the feature
 * and look at the calls. Replies and bodies are compared byte for byte, with four-byte big-endian
 * integers in front of texts as their lengths. The lineup tests also need the game catalogue that
 * PutOnSale stores, and one of them reads an archive from the temporary asset folder.
 */
#include <gtest/gtest.h>

#include "content/core/archive.h"
#include "engine/bitmap.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/url_opener.h"
#include "framework/app/application.h"
#include "framework/base/j_random.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/io/compressor.h"
#include "framework/io/encrypter.h"
#include "framework/io/player_prefs.h"
#include "framework/io/storage.h"
#include "framework/io/stream_util.h"
#include "framework/services/backup.h"
#include "framework/services/coin_log.h"
#include "framework/services/connect_batching.h"
#include "framework/services/feature_requests.h"
#include "framework/services/game_data_table.h"
#include "framework/services/lineup_manager.h"
#include "framework/services/support_transfer.h"
#include "support/bytes.h"
#include "support/headless_engine.h"
#include "support/service_server.h"

namespace brix::test {
namespace {

// Both saves do nothing, so a feature that asks for a save neither fails nor writes a record here.
struct PlainService final : VeltoBase {
    PlainService() { Register(); }
    void Save() override {}
    void SaveAll() override {}
};

class FeaturesTest : public testing::Test {
protected:
    // Every game that the lineups below name, the ones out of range too.
    void PutOnSale() {
        // The catalogue is a number followed by a comma-separated table whose first row names the
        // columns; column 0 holds the game's id.
        ByteArrayOutputStream catalogue;
        StreamUtil::WriteInt(catalogue, 20240115);
        StreamUtil::WriteString(catalogue, "0,12,22\n-1,1,1\n7,1,1\n8,1,1\n32767,1,1");
        const Bytes encoded = catalogue.ToByteArray();
        // Encodes the bytes in place, so the same array is what gets written next.
        Encrypter::Encode(encoded);
        Storage::Write(Storage::MEDIA_DATAFOLDER, true, AppList::APPLIST_FILE, encoded);
        service.LoadAppList();
    }

    FeaturesTest() {
        Endpoints& hosts = Config::endpoints;
        // The hosts have to be set before Init and Start, because starting the service may already
        // send requests.
        hosts.backupServer = hosts.supportServer = hosts.coinLogServer = hosts.commonServer = server.Url();
        Config::INTERNET = true;
        Config::DEBUG = false;
        service.Init(122, "", server.Url(), nullptr, VeltoBase::NETLEVEL_LOW);
        service.Start();
    }

    // The order matters: the engine takes the path of the folder, and the constructor takes the
    // address of the server. Destruction runs backwards, so the service goes before the server and
    // the folder goes last.
    TempFolder assets;
    HeadlessEngine engine{{.assetFolder = assets.Path()}};
    ServiceServer server;
    PlainService service;
};

TEST_F(FeaturesTest, ABatchAnswersLastPeriodsRequestOnce) {
    const auto ask = [] { return TextOf(VeltoBase::Connect("friend_get.php")); };
    server.Reply("friend_get.php", "OK live");
    // Each stored answer in a batch reply has its length in front: 0x0A is 10, the length of "OK
    // batched".
    server.Reply("batch.php", "OK " + TextOf(FromHex("0000000A")) + "OK batched");

    ConnectBatching::StartConnectBatching();
    // This answer comes live; the request is remembered for the batch of the next period.
    ask();
    VeltoBase::Connect("other.php");
    ConnectBatching::EndConnectBatching();
    // Ending a period sends nothing; the batch goes out when the next one starts.
    EXPECT_TRUE(server.Calls("batch.php").empty());

    ConnectBatching::StartConnectBatching();
    // The body begins with the number of requests. It is 1 although two were made, so other.php
    // was not stored.
    EXPECT_EQ(server.Calls("batch.php").at(0).body.substr(0, 4), TextOf(FromHex("00000001")));
    // The first request takes the batched answer and uses it up, which is why the second one goes
    // to the server again.
    EXPECT_EQ(ask(), "batched");
    EXPECT_EQ(ask(), "live");
}

// The scripts of the stored requests in the batch that the server was last sent.
std::vector<std::string> BatchedScripts(ServiceServer& server) {
    // The body is a count and then, for each request, its address as a string and one more block.
    ByteArrayInputStream in(BytesOf(server.Calls("batch.php").back().body));
    std::vector<std::string> scripts;
    for (int left = StreamUtil::ReadInt(in); left > 0; --left) {
        const std::string url = VeltoBase::DecodeUrl(StreamUtil::ReadString(in)).ToUtf8();
        // Steps over that block; otherwise the next address would be read from the middle of it.
        StreamUtil::Read(in, true);
        // Cuts the query first, as it might hold a slash too, and then keeps what follows the last
        // slash: ".../cgi/lineup.php?mode=list" gives "lineup.php".
        const std::string path = url.substr(0, url.find('?'));
        scripts.push_back(path.substr(path.rfind('/') + 1));
    }
    return scripts;
}

TEST_F(FeaturesTest, OnlyTheLineupListOutlivesAPeriodThatDoesNotAskForIt) {
    server.Reply("friend_get.php", "OK live");
    // The lengths 9 and 4 belong to "OK friend" and "OK 1", in the order in which the requests
    // were made.
    server.Reply("batch.php", "OK " + TextOf(FromHex("00000009")) + "OK friend" + TextOf(FromHex("00000004")) + "OK 1");
    ConnectBatching::StartConnectBatching();
    VeltoBase::Connect("friend_get.php");
    VeltoBase::Connect("lineup.php?mode=list");
    ConnectBatching::EndConnectBatching();

    ConnectBatching::StartConnectBatching();
    EXPECT_EQ(BatchedScripts(server), (std::vector<std::string>{"friend_get.php", "lineup.php"}));
    // The batched answer belongs to the request without a body, so this one is answered live. It
    // also counts as asking for friend_get.php in this period, which keeps that script in the next
    // batch.
    EXPECT_EQ(TextOf(VeltoBase::Connect("friend_get.php", BytesOf("changed"))), "live") << "another body";
    ConnectBatching::EndConnectBatching();

    ConnectBatching::StartConnectBatching();
    EXPECT_EQ(BatchedScripts(server), (std::vector<std::string>{"friend_get.php", "lineup.php"}));
    // Nothing was asked for in this period, so friend_get.php drops out of the following batch
    // while the lineup list stays.
    ConnectBatching::EndConnectBatching();
    ConnectBatching::StartConnectBatching();
    EXPECT_EQ(BatchedScripts(server), (std::vector<std::string>{"lineup.php"}));
    ConnectBatching::EndConnectBatching();
}

TEST_F(FeaturesTest, GameDataGoesOutOrderedByOwnerWithoutDottedValues) {
    // The numbers run against the owners, 2 for owner 5 and 999 for owner 4, so sorting by number
    // would give the opposite order.
    GameDataRecord later(5, 2, "v1=1", true);
    GameDataRecord earlier(4, 999, "v2=2,a.b=3", true);
    GameDataTable::ConnectGameData(GameDataTable::Records{later, earlier});
    // Owner 4 comes first with number 0x3E7, which is 999, and a value count of 1: "v2" is sent
    // and "a.b" is left out for its dot.
    EXPECT_EQ(server.Calls("gamedata.php?set").at(0).body,
              TextOf(FromHex("00000002 FFFFFFFF 00000004 000003E7 00000001 00000002 7632 00000001 32"
                             "         FFFFFFFF 00000005 00000002 00000001 00000002 7631 00000001 31")));
}

TEST_F(FeaturesTest, ASearchLooksNearTheMiddleOfItsRangeAmongLivingPlayers) {
    // 0x0E is 14 bytes: owner 7, number 3, and the length 2 in front of the text "42".
    server.Reply("gamedata.php?search", "OK " + TextOf(FromHex("0000000E 00000007 00000003 00000002 3432")));
    const GameDataTable::Records found =
        GameDataTable::ConnectGameDataSearch({.get = "score", .column = "score", .low = 10, .high = 20, .logic = 1});
    const auto call = server.Calls("gamedata.php?search").at(0);
    // The value searched for is the middle of the range, (10 + 20) / 2 = 15, sent along with both
    // limits.
    EXPECT_EQ((std::vector{call["value"], call["low"], call["high"], call["logic"]}),
              (std::vector<std::string>{"score,15", "10", "20", "1"}));
    EXPECT_EQ(call["where"], Concat("pid=", Config::PID, ",ban=0,is_alive=1,reg_friend=1").ToUtf8());
    ASSERT_EQ(found.Size(), 1);
    EXPECT_EQ((std::vector{found[0].GetFriendId(), found[0].GetNumber(), found[0].GetInteger("score")}),
              (std::vector{7, 3, 42}));
}

TEST_F(FeaturesTest, AMigrationCheckAnswersOnlyAPositiveStamp) {
    // Zero, a negative number and a text that is no number all come back as -1, so a caller has
    // one value to test for.
    for (const auto& [reply, stamp] : std::vector<std::pair<std::string, std::int64_t>>{
             {"OK 0", -1}, {"OK -5", -1}, {"OK abc", -1}, {"OK 12345", 12345}}) {
        server.Reply("migration.php?check", reply);
        EXPECT_EQ(FeatureRequests::ConnectMigrationCheck("pw", 7), stamp) << reply;
    }
    EXPECT_EQ(server.Calls("migration.php?check").back()["back_userid"], "7");
}

TEST_F(FeaturesTest, ALanguagePackPageNamesItsFilesWithoutBlanksAndOtherwiseAsTheyAre) {
    service.ConnectLangPackWeb("My Pack", nullptr);
    service.ConnectLangPackWeb("Brixolade_en(org).csv", "Brixolade_en\u3000(cpy).csv");
    const auto& opened = engine::OpenedUrls();
    // The pages are read from the end of the list, so entries that were there before do no harm.
    ASSERT_GE(opened.size(), 2u);
    EXPECT_TRUE(opened[opened.size() - 2].find("com/cgi/langpack.php?file=MyPack&") != std::string::npos)
        << opened[opened.size() - 2];
    // The ideographic space U+3000 counts as a blank too, while the brackets stay unescaped.
    EXPECT_TRUE(opened.back().find("langpack.php?file=Brixolade_en(org).csv&file2=Brixolade_en(cpy).csv&") !=
                std::string::npos)
        << opened.back();
}

TEST_F(FeaturesTest, AUserOperationSendsTheUserIdAloneWhenThereIsNothingElse) {
    EXPECT_TRUE(FeatureRequests::ConnectUser("delete", ""));
    const auto call = server.Calls("user_operation.php?delete").at(0);
    // 0x2A is 42, the user id as one four-byte integer; the empty text adds no length and no bytes
    // after it.
    EXPECT_EQ(call.body, TextOf(FromHex("0000002A")));
    EXPECT_EQ(call["pkg"], IApplication::GetPackageName().ToUtf8());
}

TEST_F(FeaturesTest, OfflineTheLineupListIsNotAskedForButItsImagesAre) {
    VeltoBase::SetOfflineMode(true);
    EXPECT_EQ(FeatureRequests::ConnectLineupList("0"), nullptr);
    FeatureRequests::ConnectLineupImage("a.png");
    VeltoBase::SetOfflineMode(false);
    EXPECT_TRUE(server.Calls("lineup.php?list").empty());
    EXPECT_EQ(server.Calls("lineup.php?img").size(), 1u);
}

// Xorshift draws negative numbers too; the first draw of this time is one.
TEST_F(FeaturesTest, TheBackupIntervalIsDrawnFromThreeUpToSevenDays) {
    // The choice of generator is static and would reach later tests; the guard puts it back even
    // when the assertion below leaves early.
    const ScopeExit restore([] { JRandom::Logic = JRandom::Logics::Default; });
    JRandom::Logic = JRandom::Logics::Xorshift128;
    engine::Clock::UseManual(HeadlessEngine::START_TIME);
    // Checks the premise: with the clock fixed, the seed and so the first draw are known, and the
    // draw is negative.
    ASSERT_EQ(JRandom(JSystem::CurrentTimeMillis()).NextInt(), -132'474'960);
    Backup::SetBackupMethod([] { return Bytes(1, 0); });
    // Three days and (-132,474,960 modulo four days) milliseconds.
    EXPECT_EQ(PlayerPrefs::GetInt("BACKUP_INTERVAL", 0), 472'325);
}

TEST_F(FeaturesTest, ABackupArrivesCompressed) {
    const Bytes data(500, 7);
    Backup::SetBackupMethod([&] { return data; }, 0);  // NOLINT(performance-no-automatic-move): captured, never moved
    server.Reply("savedata.php?set", "NG\n9\nfull");
    // A refusal surfaces as an exception and leaves the time of the last backup at 0, so it does
    // not pass for a backup made.
    EXPECT_THROW(Backup::BackupUpload(), VeltoException);
    EXPECT_EQ(Backup::GetLastBackupTime(), 0);

    server.Reply("savedata.php?set", "OK");
    ASSERT_TRUE(Backup::BackupUpload());
    const std::string sent = server.Calls("savedata.php?set").back().body;
    EXPECT_TRUE(sent.starts_with("ZIP"));
    // Expand takes the body as it was sent, mark included, and has to give back all 500 bytes.
    EXPECT_TRUE(Backup::Expand(BytesOf(sent)).SameElements(data));
    EXPECT_GT(Backup::GetLastBackupTime(), 0);
}

TEST_F(FeaturesTest, SupportKeepsItsFileUntilAllOfItHasArrived) {
    const auto offer = [this](const std::string& size, const std::string& piece) {
        server.Serve("save.php", [=](const auto& call) {
            // One script plays three parts, told apart by their parameters: a deletion gets "OK",
            // a question for the size gets `size`, and anything else gets the piece of data.
            return !call["delete"].empty() ? "OK" : call["size"].empty() ? piece : size;
        });
    };
    // Only four bytes are on offer, so a size of 5 is never reached; the others are negative, far
    // too large, no number, or a refusal. Each has to end in an IOException and not in a short
    // result.
    for (const char* size : {"5", "-1", "2000000000", "<html>", "NG\n-100"}) {
        offer(size, "data");
        EXPECT_THROW(SupportTransfer::SpIn("7"), IOException) << size;
    }
    // None of the failed transfers may have asked for the deletion, or the file would be lost to
    // the next attempt.
    for (const auto& call : server.Calls("save.php")) EXPECT_EQ(call["delete"], "");
    // Unlike -100 above, the refusal -200 is not an error and yields an empty result.
    offer("NG\n-200", "");
    EXPECT_EQ(TextOf(SupportTransfer::SpIn("7")), "");
    // The size matches the four bytes of "data", so the transfer is complete and only then is the
    // file deleted.
    offer("4", "data");
    EXPECT_EQ(TextOf(SupportTransfer::SpIn("7")), "data");
    EXPECT_EQ(server.Calls("save.php").back()["delete"], "7.bin");
}

// Every listed game is on sale, so only the entry itself decides whether it is offered.
TEST_F(FeaturesTest, LineupOffersOnlyWhatItCanCountAndKeepsWebLinks) {
    PutOnSale();

    const auto line = [](int gameId, const std::string& link) {
        const std::string cell = "text@" + link + "@@0@0,5";
        return std::to_string(gameId) + "\t" + cell + "\t" + cell;
    };
    const std::string list = line(-1, "a.b.minus") + "\n" + line(7, "https://example.com/seven") + "\n" +
                             line(8, "com.example.eight") + "\n" + line(32767, "a.b.huge");
    struct Lineup final : LineupManager {
    } lineup;
    lineup.LoadLineupList(Compressor::Compress(BytesOf(list)));

    const LineupManager::Lineups offered = lineup.GetLineups();
    // The ids -1 and 32767 are dropped. Game 7 keeps its web address unchanged, and the package
    // name of game 8 is turned into a store address.
    ASSERT_EQ(offered.Length(), 2);
    EXPECT_EQ(offered[0]->GetURL(), "https://example.com/seven");
    const String name = IApplication::GetPackageName();
    EXPECT_EQ(offered[1]->GetURL(),
              Concat("market://details?id=com.example.eight&referrer=utm_source%3Dappli%26utm_"
                     "medium%3Dhouse_ad%26utm_content%3D",
                     name.Substring(name.LastIndexOf(u'.') + 1), "_title%26utm_campaign%3Dbanner"));
}

// The record keeps a byte for each game's showings, which must not come round to "never shown".
TEST_F(FeaturesTest, ShowingsAreCountedUpTo127InTheRecordsLayout) {
    PutOnSale();
    content::Archive archive;
    const std::string list =
        "-1\tMinus@https://a.test/m@@0@0,5\n7\tSeven@https://a.test/7@@0@0,5\n"
        "32767\tHuge@https://a.test/h@@0@0,5";
    archive.Add("list.bin", TextOf(Compressor::Compress(BytesOf(list))));
    const auto png = engine::EncodePng(engine::Bitmap(4, 4));
    // The games out of range get an image too, so a missing picture cannot be the reason why they
    // are left out.
    for (const char* name : {"pz-1.png", "pz7.png", "pz32767.png"}) archive.Add(name, {png.begin(), png.end()});

    struct Lineup final : LineupManager {
    } lineup;
    engine::files::Write(assets / "Data/lineup.dat", BytesOf("not an archive").Span());
    EXPECT_NO_THROW(lineup.Start(1)) << "a broken archive is no archive";
    EXPECT_FALSE(lineup.CheckShowableLineup());

    engine::files::Write(assets / "Data/lineup.dat", BytesOf(archive.Serialize()).Span());
    // More starts than a signed byte can count, so a counter without a stop would turn negative on
    // the way.
    for (int start = 0; start < 200; ++start) lineup.Start(1);
    ASSERT_EQ(lineup.GetShowableLineups().Length(), 1);
    EXPECT_EQ(lineup.GetShowableLineups()[0]->GetGameId(), 7);
    // A two-byte length of 8 and then one byte for each id from 0 to 7; the last is game 7 at
    // 0x7F, which is 127. Id 32767 would need a length of 32,768, more than a signed two-byte
    // number holds.
    EXPECT_EQ(ToHex(lineup.Write()), Hex("0008 00000000 0000007F"));
}

TEST_F(FeaturesTest, CoinsAreSummedByJapaneseDayAndReportedOnce) {
    // Japan is nine hours ahead of UTC, so its day begins at 15:00 UTC.
    constexpr std::int64_t MIDNIGHT = 15 * 3'600'000;
    const CoinLog::Entry log[] = {{1000, 5}, {MIDNIGHT - 1, -3}, {MIDNIGHT, 9}};
    CoinLog::SendCoinLog(log, false);
    // The same entries again: the single call counted below shows that they are not sent twice.
    CoinLog::SendCoinLog(log, false);
    ASSERT_EQ(server.Calls("coin.php").size(), 1u);
    // Each day gives its first time in seconds, the coins gained and the coins spent. The first
    // two entries share a day and become 1, 5, 3; the third opens the next day at 0xD2F0 = 54,000
    // seconds, with 9 gained and 0 spent.
    EXPECT_EQ(ToHex(BytesOf(server.Calls("coin.php")[0].body)),
              Hex("00000001 00000005 00000003  0000D2F0 00000009 00000000"));
}

TEST_F(FeaturesTest, GameDataIsQuotedOnTheWayOutAndMatchedOnTheWayBack) {
    // The text value gets quotes and its apostrophe is doubled; the number stays bare, and the
    // blank after the comma goes.
    EXPECT_EQ(GameDataTable::CorrectWhereGameData("s_name=O'Neil, level>=3"), "s_name='O''Neil',level>=3");
    // 0x1B is 27 bytes. They hold a single record, for owner 5 and number 2, with "v0" set to "9".
    server.Reply("gamedata.php?set,get",
                 "OK " + TextOf(FromHex("0000001B 0000002A 00000005 00000002 00000001 00000002 7630 00000001 39")));
    const auto result = GameDataTable::ConnectGameData(
        GameDataTable::Records{GameDataRecord(5, 2, "v0", true), GameDataRecord(4, 2, "v0,s1=x", true)});
    // The answer is matched by owner and number, and the result keeps the order of the request.
    // Owner 4 is not in the reply, so its record is still there but does not exist.
    EXPECT_EQ(result[0].GetInteger("v0"), 9);
    EXPECT_TRUE(result[0].Exist());
    EXPECT_FALSE(result[1].Exist());
}

}  // namespace
}  // namespace brix::test
