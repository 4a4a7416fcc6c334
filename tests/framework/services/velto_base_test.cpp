/*
 * Exercises the base service through small subclasses: what its records hold, how it starts, how
 * it builds addresses and how it sends requests. The offline fixture passes bytes from one service
 * to the next, as a restart of the game would. The online fixture adds a loopback server whose
 * handler decodes each query, notes the script and sends the reply the test has set, so a test can
 * compare the calls in order. Tests of overlapping work hold a reply back with two semaphores,
 * change the service meanwhile and then let the reply go. The main thread has to keep serving
 * while a worker's request is under way, so the waits run through MainThread::Wait.
 */
#include "framework/services/velto_base.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <semaphore>
#include <thread>

#include "engine/clock.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/base/string_util.h"
#include "framework/base/url_encoder.h"
#include "framework/io/base64.h"
#include "framework/io/encrypter.h"
#include "framework/io/stream_util.h"
#include "framework/platform/clock_time.h"
#include "support/bytes.h"
#include "support/headless_engine.h"
#include "support/loopback_server.h"
#include "support/mutations.h"
#include "support/time_limits.h"

namespace brix::test {
namespace {

constexpr int VERSION = 122;
// Bit 2 travels with Write() and survives NewGame.
constexpr int SYSTEM_FLAG = 1 << 2;
// Bit 20 belongs to the game: Write() leaves it out, WriteGame() carries it and NewGame clears it.
constexpr int GAME_FLAG = 1 << 20;

// Keeps the bytes of each save, so that a test can count the saves and compare what was written.
class Service final : public VeltoBase {
public:
    Service() { Register(); }

    void Save() override { saves.push_back(Write()); }
    void SaveAll() override { Save(); }

    std::vector<Bytes> saves;
    // Runs as the start step; when it throws, that step fails. Null lets the step succeed.
    std::function<void()> onStart;
    // Has to be set before Init, since OnInit reads it to add a second step to the start.
    bool addsStep = false;

private:
    using VeltoBase::OnStart;
    void OnInit() override {
        if (addsStep) AddStartProcess("extra");
    }
    void OnStart() override {
        if (onStart) onStart();
    }
};

// Sets the flag that announces its block while it writes that block, and reads the block only when announced.
class AnnouncingService final : public VeltoBase {
public:
    AnnouncingService() { Register(); }

    void Save() override {}
    void SaveAll() override {}

    String block;

private:
    void OnWrite(OutputStream& stream) override {
        // The flag goes up while the record is already being written, so it is only saved if the
        // flags are collected after the blocks.
        On(SYSTEM_FLAG);
        StreamUtil::WriteString(stream, "announced");
    }
    void OnLoad(InputStream& stream) override {
        // If the flag was lost, the string is not read and `block` stays empty.
        if (Check(SYSTEM_FLAG)) block = StreamUtil::ReadString(stream);
    }
};

class OfflineServiceTest : public testing::Test {
protected:
    OfflineServiceTest() { VeltoBase::SetOfflineMode(true); }

    // Without a record this is a first boot. The host is empty, as nothing is sent offline.
    static void Init(Service& service, const Bytes& record = nullptr) {
        service.Init(VERSION, "", "", record, VeltoBase::NETLEVEL_LOW);
    }

    HeadlessEngine engine;
};

TEST_F(OfflineServiceTest, FirstBootSavesOneCompleteRecord) {
    Service service;
    // Before Init there is nothing to save, and the record is empty.
    EXPECT_EQ(service.Write().Length(), 0);
    Init(service);

    ASSERT_EQ(service.saves.size(), 1u);
    // In the second and third lines, two counters follow the count 02: a ten-byte name,
    // "first_boot", and a four-byte one, "boot", each with an eight-byte value of 1.
    EXPECT_EQ(ToHex(service.saves[0]), Hex("01 00000000 00000000 FF 00000001 0000000000000000 00000000 0000000000000000"
                                           "02 0000000A 66697273745F626F6F74 0000000000000001"
                                           "   00000004 626F6F74 0000000000000001"
                                           "00 00000000"));
}

TEST_F(OfflineServiceTest, RecordsKeepWhatBelongsToThem) {
    Service first;
    Init(first);
    first.On(SYSTEM_FLAG | GAME_FLAG);
    // Offline the request cannot go out, so it waits in the queue and becomes part of the record.
    VeltoBase::ConnectAsync("http://example.invalid/log.php", BytesOf("body"));

    Service second;
    Init(second, first.Write());
    // The record brings a start count of 1, and Init adds this start.
    EXPECT_EQ(second.GetStartCount(), 2);
    EXPECT_EQ(second.GetAsyncConnectNum(), 1);
    EXPECT_TRUE(second.Check(SYSTEM_FLAG));
    EXPECT_FALSE(second.Check(GAME_FLAG));

    // The game's record brings the game flag back and leaves the system flag as it was.
    second.LoadGame(first.WriteGame());
    EXPECT_TRUE(second.Check(SYSTEM_FLAG) && second.Check(GAME_FLAG));
    second.NewGame(false);
    EXPECT_TRUE(second.Check(SYSTEM_FLAG) && !second.Check(GAME_FLAG));
}

TEST_F(OfflineServiceTest, AFlagSetWhileTheBlocksAreWrittenIsSavedWithThem) {
    AnnouncingService first;
    first.Init(VERSION, "", "", nullptr, VeltoBase::NETLEVEL_LOW);
    AnnouncingService second;
    second.Init(VERSION, "", "", first.Write(), VeltoBase::NETLEVEL_LOW);
    EXPECT_EQ(second.block, "announced");
}

TEST_F(OfflineServiceTest, ResetDiscardsTheRecordOnce) {
    Service first;
    Init(first);
    VeltoBase::Reset();
    // The first service after the reset ignores the record and counts 1. The reset is used up by
    // then, so the second one reads the same record and counts 1 + 1.
    for (const int expectedStarts : {1, 2}) {
        Service next;
        Init(next, first.Write());
        EXPECT_EQ(next.GetStartCount(), expectedStarts);
    }
}

TEST_F(OfflineServiceTest, StartResumesAtTheStepThatFailed) {
    Service service;
    service.addsStep = true;
    // Start is refused until Init has run.
    EXPECT_THROW(service.Start(), Exception);
    Init(service);

    service.onStart = [] { throw IOException("no"); };
    EXPECT_THROW(service.Start(), IOException);
    EXPECT_TRUE(service.IsLogin());
    EXPECT_FALSE(service.IsStart());
    // One of the two steps, the login, is done: 1 / 2 is 50 percent.
    EXPECT_EQ(service.GetStartProgress(), 50);

    service.onStart = nullptr;
    // A second login would save again, so an unchanged number of saves shows that Start went on
    // with the failed step.
    const std::size_t saves = service.saves.size();
    service.Start();
    EXPECT_TRUE(service.IsStart());
    EXPECT_EQ(service.GetStartProgress(), 100);
    EXPECT_EQ(service.saves.size(), saves) << "logged in again";
}

TEST_F(OfflineServiceTest, AnEmptyHostNeverBecomesAnAddress) {
    Service service;
    Init(service);
    // Without a host no address is made, not even a relative one, and Connect reports that as a
    // failed connection.
    EXPECT_EQ(service.MakeUrl("login.php"), "");
    EXPECT_THROW(VeltoBase::Connect("login.php"), ConnectionException);
}

TEST_F(OfflineServiceTest, AnAddressCarriesItsQueryScrambledAndOnlyAFewPlainParameters) {
    // An empty value leaves out the whole parameter, name included.
    EXPECT_EQ(VeltoBase::MakeQuery("userid", ""), "");
    // Even plain letters are escaped: J is 0x4A and P is 0x50.
    EXPECT_EQ(VeltoBase::MakeQuery("c", "JP"), "&c=%4A%50");

    Service service;
    service.SetLogLevel("login", -1, -1, -1);
    const String package = IApplication::GetPackageName();
    const auto url = [&](const char* cgi, const Bytes& send = nullptr) {
        return VeltoBase::MakeUrl(&service, VERSION, "", "http://h/", cgi, send).ToUtf8();
    };
    const std::string login = url("login.php?pid=7&c=JP");
    const std::string prefix = Concat("http://h/android/pz", Config::PID, "/cgi/login.php?_1=").ToUtf8();
    ASSERT_TRUE(login.starts_with(prefix)) << login;
    const std::string plain = login.substr(login.find("&hl="));
    // Language, log level and package stay readable; pid and c appear only inside the scrambled
    // part.
    EXPECT_EQ(plain, "&hl=en&log=223&pkg=" + package.ToUtf8());
    // Decoding gives back the query as it was passed in, followed by the version and the package,
    // without the readable parameters.
    EXPECT_EQ(VeltoBase::DecodeUrl(String(login)).ToUtf8(),
              Concat("http://h/android/pz", Config::PID, "/cgi/login.php?pid=7&c=JP&ver=122&pkg=", package).ToUtf8());

    // The level set for "login" applies to that script alone: 223 there, 222 here.
    EXPECT_NE(url("counter.php").find("&log=222&"), std::string::npos);
    const std::string first = url("log.php", BytesOf("a"));
    const std::string second = url("log.php", BytesOf("b"));
    const auto withoutBodyDigest = [](std::string text) {
        // Removes "&_3=" and its value up to the next ampersand, or to the end if none follows. If
        // the parameter is missing, erase throws std::out_of_range and the test fails.
        const std::size_t at = text.find("&_3=");
        return text.erase(at, text.find('&', at + 1) - at);
    };
    EXPECT_NE(first, second);
    // The two bodies differ, and the digest is the only place in the address where that shows.
    EXPECT_EQ(withoutBodyDigest(first), withoutBodyDigest(second));
    // A complete address keeps its own host and path, but its query is scrambled all the same.
    EXPECT_TRUE(url("http://other/x/y.php").starts_with("http://other/x/y.php?_1="));
}

TEST_F(OfflineServiceTest, DebugTextComesBackFromItsNumbersOnlyInADebugBuild) {
    const ScopedValue<bool> debug(Config::DEBUG, true);
    const String numbers = VeltoBase::Encode("遊園 ok");
    // The numbers are separated by commas, and the text has to survive beyond ASCII.
    EXPECT_EQ(VeltoBase::Decode(StringUtil::SplitIntegers(numbers, ",")), "遊園 ok");
    // Numbers that did not come from Encode are refused and not turned into text.
    EXPECT_THROW(VeltoBase::Decode(Array<int>::From(std::vector{1, 2, 3})), FormatException);
    // The scoped value above still restores the setting after this assignment.
    Config::DEBUG = false;
    EXPECT_EQ(VeltoBase::Encode("x"), "");
}

class OnlineServiceTest : public testing::Test {
protected:
    OnlineServiceTest() {
        VeltoBase::SetOfflineMode(false);
        Config::INTERNET = true;
        Config::HTTPS = false;
        Config::DEBUG = false;
        // One value to a line: the latest version, the server's time in milliseconds, the user id
        // 42 and the friend id 77. The last line holds the arguments of the game.
        replies["login.php"] = "OK 123\n1700000000000\n42\n77\n5\n\n12,0x1F,abc";
    }

    void Boot() {
        service.Init(VERSION, "", server.Url(""), nullptr, VeltoBase::NETLEVEL_LOW);
        service.Start();
    }

    // Runs on the server's thread, while the test reads and changes the same maps from its own.
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::string script = request.path.substr(request.path.rfind('/') + 1);
        // Holds its reply until the test lets it go, or for a while at most.
        if (script == "slow.php" || script == slowScript) {
            // Tells the waiting test that the request has arrived, so that whatever it does next
            // happens during the request.
            arrived.release();
            (void)released.try_acquire_for(std::chrono::seconds(60));
        }
        // Taken only after the wait above. A held reply would otherwise keep the mutex and block
        // TakeCalls on the test's thread.
        const std::scoped_lock lock(mutex);
        // Undoes the scrambling in three steps: Base64, then the cipher with the query key, which
        // works in place, then the URL escapes.
        const Bytes query = Base64::Decode(String(request.get_param_value("_1")));
        Encrypter::Decode(query, StringEx::GetBytes(Config::endpoints.queryKey));
        queries[script] = URLDecoder::Decode(TextOf(query)).ToUtf8();
        calls.push_back(script);
        // Scripts without a prepared reply succeed with a bare "OK".
        response.body = replies.contains(script) ? replies[script] : "OK";
    }

    std::vector<std::string> TakeCalls() {
        const std::scoped_lock lock(mutex);
        // Handing over the list also empties it, so each comparison covers only the calls since
        // the last one.
        return std::exchange(calls, {});
    }

    // Starts `work` on a thread that keeps step with the manual clock, as the game's own threads do: time moves only
    // while it waits, so that the requests' time-outs run at the pace of its polls and not of this thread's waits.
    static std::thread StartWorker(std::function<void()> work) {
        // The ticket is drawn here, on the calling thread, before the new thread exists; the clock
        // therefore knows of the worker from the start and does not run ahead of it.
        return std::thread([ticket = engine::Clock::ExpectWorker(), work = std::move(work)] {
            const engine::Clock::WorkerScope scope(ticket);
            work();
        });
    }

    // Runs `request` on a worker, and `meanwhile` here while its slow part is on its way. False when `request` threw.
    // The waits need no bound of their own: the request ends by its own time-out.
    bool RunsThrough(const std::function<void()>& request, const std::function<void()>& meanwhile) {
        std::atomic<bool> done = false;
        std::atomic<bool> failed = false;
        std::thread worker = StartWorker([&] {
            try {
                request();
            } catch (const std::exception&) {
                // An exception that left the thread would end the process, so it is reduced to a
                // flag.
                failed = true;
            }
            // Set on both paths, since the waits below end on it even when the request failed
            // early.
            done = true;
        });
        bool slowPartArrived = false;
        // Acquiring succeeds only once for each arrival, so the result is kept in a variable for
        // when the condition is asked again. `done` ends the wait if the request finishes without
        // reaching the slow script.
        MainThread::Wait([&] { return (slowPartArrived = slowPartArrived || arrived.try_acquire()) || done; }, 10, 0);
        EXPECT_TRUE(slowPartArrived);
        meanwhile();
        // Lets the held reply go only after `meanwhile` has finished.
        released.release();
        MainThread::Wait([&] { return done.load(); }, 10, 0);
        // The worker refers to local variables of this function, so it must have ended before the
        // return.
        worker.join();
        return !failed;
    }

    HeadlessEngine engine;
    Service service;
    std::mutex mutex;
    std::map<std::string, std::string> replies;
    std::map<std::string, std::string> queries;
    std::vector<std::string> calls;
    // To be changed only while no request is running, because the handler reads it before it takes
    // the mutex.
    std::string slowScript;
    std::binary_semaphore arrived{0};
    std::binary_semaphore released{0};
    // Declared last and so destroyed first: its handler uses the mutex, the maps and the
    // semaphores above.
    LoopbackServer server{[this](const auto& request, auto& response) { Answer(request, response); }};
};

using Calls = std::vector<std::string>;

TEST_F(OnlineServiceTest, LogsInAndUploadsItsCountersOnce) {
    Boot();
    EXPECT_EQ(TakeCalls(), (Calls{"login.php", "counter.php"}));
    // Both counters of a first boot go up together in one request.
    EXPECT_TRUE(queries["counter.php"].starts_with("values=first_boot+1,boot+1&")) << queries["counter.php"];
    EXPECT_NE(queries["counter.php"].find("&ver=122&userid=42"), std::string::npos);
    EXPECT_EQ(service.GetLatestVersion(), 123);
    EXPECT_EQ(service.GetFriendIdInt(), 77);
    EXPECT_GE(ClockTime::GetTime(), 1700000000000);
    EXPECT_LT(ClockTime::GetTime(), 1700000060000) << "the server's time is trusted";
    // Hexadecimal is understood, so 0x1F is 31. A text that is no number and an index past the end
    // both give 0.
    EXPECT_EQ((std::vector{service.GetArgumentInt(0), service.GetArgumentInt(1), service.GetArgumentInt(2),
                           service.GetArgumentInt(3)}),
              (std::vector{12, 31, 0, 0}));

    // Without a script there is nothing to ask for, and the empty list shows that no counter is
    // left to upload.
    VeltoBase::Connect(nullptr);
    EXPECT_EQ(TakeCalls(), Calls{});
}

TEST_F(OnlineServiceTest, AMalformedLoginIsToleratedAndForgotten) {
    // The reply breaks off after its third line. The lines that did arrive are not taken over
    // either: the version stays at 122 and the user id at -1.
    replies["login.php"] = "OK 999\n1700000000000\n42";
    Boot();
    EXPECT_TRUE(service.IsStart());
    EXPECT_FALSE(service.IsLogin());
    EXPECT_EQ(service.GetLatestVersion(), VERSION);
    EXPECT_EQ(service.GetUserIdInt(), -1);
}

TEST_F(OnlineServiceTest, AFailedDeferredRequestGoesToTheBackUntilItsAttemptsRunOut) {
    Boot();
    TakeCalls();
    for (const char* script : {"a.php", "b.php", "c.php"}) VeltoBase::ConnectAsync(script, nullptr);
    const auto run = [this](const char* reply) {
        replies["b.php"] = reply;
        service.ExecuteConnectTask();
        return TakeCalls();
    };

    // The queue a, b, c loses a; b fails, goes behind c and ends the run. The next run sends c and
    // then b, whose "NG 2" is free of charge. The third run is the second failure that counts, and
    // b is dropped.
    EXPECT_EQ(run("NG 1"), (Calls{"a.php", "b.php"}));
    EXPECT_EQ(run("NG 2"), (Calls{"c.php", "b.php"})) << "maintenance costs no attempt";
    EXPECT_EQ(run("NG 1"), Calls{"b.php"});
    EXPECT_EQ(service.GetAsyncConnectNum(), 0);
}

TEST_F(OnlineServiceTest, CountsMadeDuringAFailedUploadAreAllSentNextTime) {
    Boot();
    TakeCalls();
    replies["counter.php"] = "NG 1";
    service.AccessCounter(VeltoBase::ACCESSCOUNT_COMMON, "boot", 2, false);
    EXPECT_THROW(service.ConnectAccessCounter(), Exception);
    // The failed upload keeps its 2, and this one is added to it, so the next request carries
    // boot+3.
    service.AccessCounter(VeltoBase::ACCESSCOUNT_COMMON, "boot", 1, false);

    replies["counter.php"] = "OK";
    service.ConnectAccessCounter();
    EXPECT_TRUE(queries["counter.php"].starts_with("values=boot+3&")) << queries["counter.php"];
    // All counts have been delivered, so this call sends nothing: the list below holds the failed
    // upload and the successful one only.
    service.ConnectAccessCounter();
    EXPECT_EQ(TakeCalls(), (Calls{"counter.php", "counter.php"})) << "nothing left to send";
}

// The game saves while a deferred request is on its way: the save must neither wait for it nor leave it out.
TEST_F(OnlineServiceTest, ASaveDuringADeferredRequestNeitherWaitsNorDropsIt) {
    Boot();
    VeltoBase::ConnectAsync("slow.php", nullptr);
    // The request waits on the main thread, so this one keeps serving it while it waits.
    std::atomic<bool> done = false;
    std::thread sender = StartWorker([&] {
        service.ExecuteConnectTask();
        done = true;
    });
    bool slowPartArrived = false;
    MainThread::Wait([&] { return (slowPartArrived = slowPartArrived || arrived.try_acquire()) || done; }, 10, 0);
    EXPECT_TRUE(slowPartArrived);

    // Measured on the wall clock, since the engine's clock moves only with the waits and would not
    // notice a blocked save.
    const auto start = std::chrono::steady_clock::now();
    const Bytes record = service.Write();
    // A request on its way stays in the queue until its reply is in.
    EXPECT_EQ(service.GetAsyncConnectNum(), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2) * test::kSlowdown);
    // The sender is still held inside slow.php. This call has to return at once, as the line that
    // lets the reply go comes after it.
    service.ExecuteConnectTask();
    released.release();
    MainThread::Wait([&] { return done.load(); }, 10, 0);
    sender.join();
    EXPECT_EQ(service.GetAsyncConnectNum(), 0);
    EXPECT_EQ(TakeCalls().back(), "slow.php");

    Service restarted;
    // A game that ended during the request would send it again after the restart.
    restarted.Init(VERSION, "", "", record, VeltoBase::NETLEVEL_LOW);
    EXPECT_EQ(restarted.GetAsyncConnectNum(), 1) << "the request in flight was saved";
}

// A record loaded while a deferred request is on its way, as after a migration, holds the queue from then on.
TEST_F(OnlineServiceTest, AQueueLoadedDuringADeferredRequestKeepsItsOwnTasks) {
    Boot();
    const Bytes withoutTasks = service.Write();
    VeltoBase::ConnectAsync("kept.php", nullptr);
    const Bytes withATask = service.Write();
    // The request for x.php is followed by the deferred slow.php, and the record is loaded while
    // that one is held. When slow.php succeeds, its removal must not hit the loaded queue: an
    // empty one stays empty, and kept.php in the other is still sent.
    for (const auto& [record, expected] : {std::pair{withoutTasks, Calls{"x.php", "slow.php"}},
                                           std::pair{withATask, Calls{"x.php", "slow.php", "kept.php"}}}) {
        // Clears the queue, so that both rounds start with slow.php as the only task.
        service.Load(withoutTasks);
        VeltoBase::ConnectAsync("slow.php", nullptr);
        TakeCalls();
        EXPECT_TRUE(RunsThrough([] { VeltoBase::Connect("x.php"); }, [&, &record = record] { service.Load(record); }))
            << "the request itself went through";
        EXPECT_EQ(TakeCalls(), expected);
        EXPECT_EQ(service.GetAsyncConnectNum(), 0);
    }
}

TEST_F(OnlineServiceTest, CountsLoadedDuringAnUploadAreKeptWhole) {
    Boot();
    const Bytes withoutCounts = service.Write();
    service.AccessCounter(VeltoBase::ACCESSCOUNT_COMMON, "kept", 5, false);
    const Bytes withACount = service.Write();
    service.Load(withoutCounts);
    // This count is on its way when the loaded record replaces the counters. Settling the upload
    // must not take anything from the new ones, so the full kept+5 goes out next.
    service.AccessCounter(VeltoBase::ACCESSCOUNT_COMMON, "boot", 1, false);

    slowScript = "counter.php";
    EXPECT_TRUE(RunsThrough([this] { service.ConnectAccessCounter(); }, [&] { service.Load(withACount); }));

    // The next upload must not be held, as nobody would let it go. RunsThrough has joined its
    // worker, so no request is reading the name now.
    slowScript.clear();
    service.ConnectAccessCounter();
    EXPECT_TRUE(queries["counter.php"].starts_with("values=kept+5&")) << queries["counter.php"];
}

TEST_F(OnlineServiceTest, DamagedRepliesNeitherCrashNorHangNorAskForTooMuch) {
    // Copied before the loop, which overwrites the reply in each round; the damage always starts
    // from the intact text.
    const Bytes login = BytesOf(replies["login.php"]);
    Boot();
    TakeCalls();
    FeedMutations(login, 150, [&](const Bytes& damaged) {
        {
            // The block ends before Restart. The handler needs the same mutex to answer, so
            // holding it any longer would leave the login without a reply.
            const std::scoped_lock lock(mutex);
            replies["login.php"] = TextOf(damaged);
            // The counter's reply is damaged as well, by cutting the same bytes to half their
            // length.
            replies["counter.php"] = TextOf(damaged).substr(0, damaged.Length() / 2);
        }
        service.Restart();
    });
    EXPECT_GE(TakeCalls().size(), 150u) << "every damaged reply was asked for";
}

TEST(AppListTest, ReadsColumnsByTheirHeader) {
    const auto payload = [](const char* text) {
        ByteArrayOutputStream out;
        StreamUtil::WriteInt(out, 20240115);
        StreamUtil::WriteString(out, text);
        return out.ToByteArray();
    };
    // The first row names the columns, in whatever order they come. In the second row 7 stands
    // under 0 and is the id, and " JA " stands under 1 and becomes "ja", trimmed and in lower
    // case. An empty last cell is allowed.
    const AppList::Payload list = AppList::Parse(payload("12,49,0,1\n-5,x,7, JA \n-1,y,8,"));
    ASSERT_EQ(list.games.Size(), 2);
    EXPECT_EQ(list.games[0].Pid, 7);
    EXPECT_EQ(list.games[0].Language, "ja");
    EXPECT_TRUE(list.games[0].IsReleaseAndroid());
    EXPECT_FALSE(list.games[0].IsReleaseIOS() || list.games[1].IsReleaseAndroid());

    // No column 0 in the header, a row shorter than the header, and an id that is no number.
    for (const char* malformed : {"50\n1", "0,1\n7", "0\nseven"})
        EXPECT_THROW(AppList::Parse(payload(malformed)), Exception);
    FeedMutations(payload("12,49,0,1\n-5,x,7, JA \n-1,y,8,"), 3000, AppList::Parse);
}

}  // namespace
}  // namespace brix::test
