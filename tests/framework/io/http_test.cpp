/*
 * The tests run the HTTP client against a real server on the loopback address, in a thread of its
 * own, and steer time through the engine's clock instead of waiting. A test sets the reply and the
 * number of failures first, connects, and then looks at what the server received and at the error
 * the client kept. Requests that get no answer run on a worker thread, so that the test can end
 * them by time, interruption or abandonment. The server's handlers use the fixture's fields, so
 * the server has to be stopped before the fixture goes.
 */
#include "framework/io/http.h"

#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/clock.h"
#include "engine/console.h"
#include "engine/prompts.h"
#include "framework/base/j_thread.h"
#include "framework/io/http_object.h"
#include "framework/io/io_fixture.h"

namespace brix::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Two paths are served: /cgi answers at once with reply_, and /silent holds its request until the
// fixture is destroyed.
class HttpClient : public IoTest {
protected:
    HttpClient() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            received_ = request;
            // The count goes up before it is compared. With failures_ at 3, requests 1 to 3 get a
            // 503 and the fourth gets a 200.
            response.status = ++requests_ <= failures_ ? 503 : 200;
            response.set_content(reply_, "application/octet-stream");
        };
        server_.Get("/cgi", answer).Post("/cgi", answer);
        server_.Get("/silent", [this](const httplib::Request&, httplib::Response&) { finished_.wait(false); });
        // The system picks a free port, so the address is known only after the bind, and the
        // thread can listen only after that.
        base_ = Concat("http://127.0.0.1:", server_.bind_to_any_port("127.0.0.1"));
        // The constructor then waits until the server runs, or a quick test could send a request
        // or stop the server before it listens.
        listener_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    // The order matters: a /silent handler still blocks a server thread, and joining the listener
    // before the flag is set and announced could wait for ever.
    ~HttpClient() override {
        finished_ = true;
        finished_.notify_all();
        server_.stop();
        listener_.join();
    }

    // Starts a request that gets no answer, lets `disturb` end it, and gives the error's message.
    template <class Disturb>
    String FailureAfter(Disturb disturb, HttpObject* connection = nullptr) {
        // The worker writes the message and the test reads it only after Join. It keeps its
        // default value if the request ends without an error, and the caller's comparison then
        // fails.
        String message;
        const JThread worker = JThread::Run([&] {
            try {
                const String url = base_ + "/silent";
                connection != nullptr ? connection->Connect(url, nullptr, true) : Http::Connect(url, nullptr, true);
            } catch (const Exception& e) {
                message = e.Message();
            }
        });
        // The worker should be waiting for its answer before the disturbance comes, otherwise a
        // clock moved too early would not count against its timeout.
        engine::Clock::Settle();
        disturb();
        engine::Clock::Advance(10);
        worker.Join();
        return message;
    }

    String base_;
    std::string reply_;
    // This field, reply_ and failures_ are shared with the server's thread without a lock. Tests
    // touch them only while no /cgi request is under way.
    httplib::Request received_;
    // Only requests to /cgi are counted, so a request to /silent leaves this as it is.
    std::atomic<int> requests_ = 0;
    int failures_ = 0;

private:
    httplib::Server server_;
    std::thread listener_;
    std::atomic<bool> finished_ = false;
};

TEST_F(HttpClient, PostsWithStampAndEndMarkAndLogsNoQuery) {
    std::string log;
    engine::console::SetObserver([&](auto, std::string_view line) { log += line; });
    reply_ = "OK\nabc";
    EXPECT_EQ(TextOf(Http::Connect(base_ + "/cgi?password=secret", FromHex("01"), true)), "abc");
    // The observer refers to the local log and must be gone before the log is.
    engine::console::SetObserver(nullptr);

    EXPECT_EQ(ToHex(BytesOf(received_.body)), Hex("01 499602D2"));
    // The URL already has a query, so the stamp is joined with an ampersand; a URL without one
    // gets a question mark.
    EXPECT_THAT(received_.target, testing::MatchesRegex(R"(/cgi\?password=secret&_ts=2024011[56][0-9]{6})"));
    EXPECT_THAT(log, HasSubstr("[URL] http://127.0.0.1"));
    EXPECT_THAT(log, testing::Not(HasSubstr("secret")));
    EXPECT_EQ(Http::GetErrorCode(), 0);
}

TEST_F(HttpClient, CutsThePayloadIntoBlocks) {
    // After the OK line each block is a four-byte length and its bytes: length 2 with "AB", then
    // length 0, which still counts as a block.
    reply_ = TextOf(FromHex("4F4B0A 00000002 4142 00000000"));
    const Array<Bytes> blocks = Http::Connect(base_ + "/cgi", nullptr, true, true);
    ASSERT_EQ(blocks.Length(), 2);
    EXPECT_EQ(TextOf(blocks[0]) + "|" + TextOf(blocks[1]), "AB|");
    EXPECT_EQ(received_.method, "GET");

    // A bare OK without a line end is a good reply with an empty payload. With the third argument
    // false the reply comes back whole, status line included.
    reply_ = "OK";
    EXPECT_EQ(TextOf(Http::Connect(base_ + "/cgi", nullptr, true)), "");
    EXPECT_EQ(TextOf(Http::Connect(base_ + "/cgi", nullptr, false)), "OK");
    // The block claims 2147483647 bytes and has one, which must end in an error about the data.
    reply_ = TextOf(FromHex("4F4B0A 7FFFFFFF 41"));
    EXPECT_THROW(Http::Connect(base_ + "/cgi", nullptr, true, true), EOFException);
}

TEST_F(HttpClient, ErrorRepliesKeepTheirCodeAndTextAndAreNotRetried) {
    // Retrying is switched on so that the absence of dialogs at the end means something: a server
    // that answered NG or too little is not asked again.
    Http::IsRetryEnable = true;
    const struct {
        const char* reply;
        int code;
        const char* text;
    } cases[] = {
        {"NG\n12\nline1|line2", 12, "line1\nline2"}, {"NG\n12", 12, ""}, {"NG\n<b>bad\n</b>", -98, "(b)bad (/b)"}};
    // In the shown text a bar becomes a line break, a line break becomes a space and angle
    // brackets become round ones. Where the second line is no number, as in the third case, the
    // code is -98 and everything after NG is the text. Popping the code clears it.
    for (const auto& c : cases) {
        reply_ = c.reply;
        EXPECT_THAT([&] { Http::Connect(base_ + "/cgi", nullptr, true); },
                    ThrowsMessage<VeltoException>(HasSubstr("http error")));
        EXPECT_EQ(Http::GetErrorText(), c.text);
        EXPECT_EQ(Http::GetErrorText2(), c.reply);
        EXPECT_EQ(Http::PopErrorCode(), c.code);
        EXPECT_EQ(Http::GetErrorCode(), 0);
    }
    reply_ = "O";
    EXPECT_THAT([&] { Http::Connect(base_ + "/cgi", nullptr, true); },
                ThrowsMessage<IOException>(HasSubstr("response 1 bytes")));
    EXPECT_TRUE(engine::Prompts::Get().GetScript().dialogs.empty());
}

TEST_F(HttpClient, ANetworkFailureIsRetriedForAsLongAsThePlayerWants) {
    auto& answers = engine::Prompts::Get().GetScript().dialogAnswers;
    // The first call fails, is repeated on Yes, fails again and gives up on No, after two
    // requests. The second call fails once more, is repeated on Yes, and the fourth request
    // succeeds.
    answers = {engine::DialogAnswer::Yes, engine::DialogAnswer::No, engine::DialogAnswer::Yes};
    failures_ = 3;
    reply_ = "OK\nat last";
    HttpObject connection(true);
    EXPECT_THROW(connection.Connect(base_ + "/cgi", nullptr, true), IOException);
    EXPECT_EQ(requests_, 2);
    EXPECT_EQ(connection.GetErrorCode(), HttpObject::HTTP_NG);
    EXPECT_EQ(TextOf(connection.Connect(base_ + "/cgi", nullptr, true)), "at last");
}

TEST_F(HttpClient, ASilentServerEndsInATimeoutOrAnInterruption) {
    EXPECT_EQ(FailureAfter([] { engine::Clock::Advance(HttpObject::TIMEOUT_MILLIS); }), "timeout");
    EXPECT_EQ(FailureAfter(Http::Interrupt), "interrupted");
    EXPECT_THAT(Http::GetErrorUrl().ToUtf8(), HasSubstr("/silent?_ts=")) << "the main thread sees the worker's error";
}

// A start-up that waited once for a server that said nothing must not wait for it again; one that said no did answer.
TEST_F(HttpClient, ASilentHostIsAskedOnceByAConnectionThatSaysSo) {
    HttpObject connection(false);
    connection.AskSilentHostsOnce(HttpObject::TIMEOUT_MILLIS);
    // The 503 counts as an answer, so the host may be asked again. Only the timeout further down
    // bars it, and only for this connection: the count stays at 2 because the refused call never
    // reaches the server.
    failures_ = 1;
    reply_ = "OK\nfine";
    EXPECT_THROW(connection.Connect(base_ + "/cgi", nullptr, true), IOException);
    EXPECT_EQ(TextOf(connection.Connect(base_ + "/cgi", nullptr, true)), "fine");

    EXPECT_EQ(FailureAfter([] { engine::Clock::Advance(HttpObject::TIMEOUT_MILLIS); }, &connection), "timeout");
    EXPECT_THAT([&] { connection.Connect(base_ + "/cgi", nullptr, true); },
                ThrowsMessage<IOException>(HasSubstr("gave no answer before")));
    EXPECT_EQ(requests_, 2);
    EXPECT_EQ(connection.GetErrorCode(), HttpObject::HTTP_NG);

    HttpObject another(false);
    EXPECT_EQ(TextOf(another.Connect(base_ + "/cgi", nullptr, true)), "fine");
}

// Each silent host cost a wait of its own, one after the other.
TEST_F(HttpClient, TheWaitsForSilentHostsTakeNoMoreThanTheirAllowanceInAll) {
    HttpObject connection(false);
    connection.AskSilentHostsOnce(3000);
    EXPECT_EQ(FailureAfter([] { engine::Clock::Advance(3000); }, &connection), "timeout");
    // Both names have nine characters and lead to the same server, but the client sees another
    // host. The refusal therefore comes from the spent 3000 ms and not from the rule about asking
    // one host once.
    const std::string otherHost = base_.ToUtf8().replace(base_.IndexOf("127.0.0.1"), 9, "localhost");
    EXPECT_THAT([&] { connection.Connect(otherHost + "/cgi", nullptr, true); },
                ThrowsMessage<IOException>(HasSubstr("waited for long enough")));
    EXPECT_EQ(requests_, 0);
    HttpObject another(false);
    reply_ = "OK\nfine";
    EXPECT_EQ(TextOf(another.Connect(otherHost + "/cgi", nullptr, true)), "fine");
}

TEST_F(HttpClient, AnAbandonedConnectionEndsItsRequestAndSendsNoOther) {
    HttpObject connection(false);
    EXPECT_EQ(FailureAfter([&] { connection.Abandon(); }, &connection), "interrupted");
    EXPECT_THROW(connection.Connect(base_ + "/cgi", nullptr, true), ThreadInterruptedException);
    EXPECT_EQ(requests_, 0);
}

TEST_F(HttpClient, SomeRequestsAreNeverSent) {
    // This address is answered without the server, and the OK line stays in the result although
    // its removal was asked for.
    EXPECT_EQ(TextOf(Http::Connect(base_ + "/cgi?get_score.php", nullptr, true)), "OK\n0,0");
    EXPECT_THROW(Http::Connect(base_ + "/cgi?uid=NULLGWDOCOMO", nullptr, true), IOException);
    Config::INTERNET = false;
    EXPECT_THROW(Http::Connect(base_ + "/cgi", nullptr, true), IOException);
    EXPECT_EQ(requests_, 0);
}

TEST_F(HttpClient, OnlyTheTwentyLatestThreadsKeepTheirErrors) {
    Config::INTERNET = false;
    const auto fail = [](const char* url) { EXPECT_THROW(Http::Connect(url, nullptr, true), IOException); };
    const auto failOnNewThread = [&] { JThread::Run([&] { fail("theirs"); }).Join(); };
    fail("mine");
    // With the main thread's error these 19 make 20, so "mine" is still kept. The next thread
    // drops it, and the main thread, having no error of its own, is then given the latest one.
    // Joining each thread fixes their order.
    for (int threads = 1; threads < 20; ++threads) failOnNewThread();
    EXPECT_THAT(Http::GetErrorUrl().ToUtf8(), HasSubstr("mine"));
    failOnNewThread();
    EXPECT_THAT(Http::GetErrorUrl().ToUtf8(), HasSubstr("theirs"));
}

TEST(HttpsUrl, MapsHostsAndThenTheScheme) {
    Config::endpoints.httpsHosts = {{"plain.test", "secure.test"}};
    // Until HTTPS is switched on even the mapped host stays as it was.
    EXPECT_EQ(Http::GetHttpsUrl("http://plain.test/b"), "http://plain.test/b");
    Config::HTTPS = true;
    EXPECT_EQ(Http::GetHttpsUrl("http://plain.test/b"), "https://secure.test/b");
}

}  // namespace
}  // namespace brix::test
