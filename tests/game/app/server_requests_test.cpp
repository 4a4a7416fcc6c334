// Requests to the ranking and data-file servers carry their values without letting them reshape the address.
#include "game/app/server_requests.h"

#include <gtest/gtest.h>

#include <mutex>

#include "framework/app/config.h"
#include "framework/io/http_object.h"
#include "game/app/lib.h"
#include "support/bytes.h"
#include "support/headless_engine.h"
#include "support/loopback_server.h"

namespace brix::game {
namespace {

class ServerRequestsTest : public testing::Test {
protected:
    ServerRequestsTest() {
        Config::INTERNET = true;
        Config::HTTPS = false;
    }

    // The endpoints are static and outlive the fixture, so they are emptied here; an address left
    // behind would point the next test at a server that has already stopped.
    ~ServerRequestsTest() override { Config::endpoints.rankingServer = Config::endpoints.dataFileServer = ""; }

    // Hands over the last request and leaves a blank one, so an empty target means that nothing
    // has arrived since the previous call. The lock is needed because the server's handler writes
    // the same field.
    httplib::Request TakeRequest() {
        const std::scoped_lock lock(mutex);
        return std::exchange(last, {});
    }

    test::HeadlessEngine engine;
    std::mutex mutex;
    httplib::Request last;
    // Declared last, so that the server stops before the mutex and the request that its handler
    // uses are destroyed.
    test::LoopbackServer server{[this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        last = request;
        response.body = "OK";
    }};
};

TEST_F(ServerRequestsTest, WithoutAServerNothingIsSent) {
    EXPECT_THROW(ServerRequests::CgiGetScore("1"), ConnectionException);
    EXPECT_THROW(ServerRequests::PhpDlFile("news", "a"), ConnectionException);
    EXPECT_EQ(TakeRequest().target, "");
}

TEST_F(ServerRequestsTest, ValuesAreEncodedWhereTheyStand) {
    EXPECT_EQ(ServerRequests::MakeQuery("&m=", nullptr), "");
    const String query = ServerRequests::MakeQuery("&m=", "a&r=9 x");
    // Substring(1) skips the parameter's own "&"; a second one would mean that "r=9" had become a
    // parameter.
    EXPECT_TRUE(query.StartsWith("&m=") && !query.Substring(1).Contains("&") && !query.Contains(" "));

    Config::endpoints.dataFileServer = String(server.Url("/dat"));
    ServerRequests::PhpDlFile("a/../b", "c d?e");
    const httplib::Request file = TakeRequest();
    // An unescaped "?" would end the path at "c d" and turn "e.dat" into a parameter.
    EXPECT_TRUE(file.path.starts_with("/dat/a") && file.path.ends_with("e.dat")) << file.path;
    EXPECT_FALSE(file.has_param("e.dat"));
    // The path is already decoded, so the target as sent is searched for the "../".
    EXPECT_EQ(file.target.find("../"), std::string::npos) << file.target;

    // The address already has a query, which the added parameters must join.
    ServerRequests::Post(String(server.Url("/save.php?x=1")), "f&uid=2", "0", "1 2", test::BytesOf("body"));
    const httplib::Request post = TakeRequest();
    EXPECT_EQ(post.get_param_value("file"), "f&uid=2");
    EXPECT_FALSE(post.has_param("uid"));
    EXPECT_EQ(post.get_param_value("date"), "(1 2)");
}

TEST_F(ServerRequestsTest, TheServiceScriptsAreNeverReachedInTheClear) {
    Lib::SetHost("");
    EXPECT_THROW(Lib::ConnectPHP("list.php"), ConnectionException);
    // Both name a server that is listening, so the empty target below shows that the refusal came
    // before any request was made.
    for (const std::string& host : {server.Host(), server.Url("/")}) {
        Lib::SetHost(String(host));
        EXPECT_THROW(Lib::ConnectPHP("list.php"), IOException) << host;
    }
    EXPECT_EQ(TakeRequest().target, "");
}

}  // namespace
}  // namespace brix::game
