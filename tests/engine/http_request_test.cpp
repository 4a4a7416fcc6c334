#include "engine/http_request.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <latch>
#include <thread>

#include "support/loopback_server.h"

namespace brix::engine {
namespace {

using testing::HasSubstr;

constexpr int PATIENCE = 30'000;

std::string ReplyOf(const HttpRequest& request) {
    EXPECT_TRUE(request.Wait(PATIENCE));
    const std::vector<std::uint8_t> bytes = request.GetBytes();
    return {bytes.begin(), bytes.end()};
}

void Echo(const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/moved") return response.set_redirect("/here");
    if (request.path == "/escape") return response.set_redirect("file:///etc/hostname");
    if (request.path == "/missing") response.status = 404;
    response.body = request.method + " " + request.target + " " + request.get_header_value("X-Note") + request.body;
}

std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

TEST(HttpRequest, GetsPostsAndFollowsRedirects) {
    const test::LoopbackServer server(Echo);
    const HttpRequest get(server.Url("/a?b=1"));
    const HttpRequest post(server.Url("/b"), std::vector<std::uint8_t>{'x', 0, 'y'}, {"X-Note: hello"});
    const HttpRequest emptyPost(server.Url("/c"), std::vector<std::uint8_t>());

    EXPECT_EQ(ReplyOf(get), "GET /a?b=1 ");
    EXPECT_EQ(get.GetError(), "");
    EXPECT_EQ(ReplyOf(post), std::string("POST /b hellox\0y", 16));
    EXPECT_EQ(ReplyOf(emptyPost), "POST /c ");
    EXPECT_EQ(ReplyOf(HttpRequest(server.Url("/moved"))), "GET /here ");
}

TEST(HttpRequest, ReportsEveryKindOfFailure) {
    const test::LoopbackServer server(Echo);
    const test::LoopbackServer impostor(Echo, SelfSignedServer());
    const std::string closedPort = test::LoopbackServer(Echo).Url("/");
    const std::pair<std::string, const char*> cases[] = {
        {server.Url("/missing"), "404"},
        {server.Url("/escape"), "protocol"},
        {closedPort, "connect"},
        {"https://" + impostor.Host() + "/", "certificate"},
    };
    for (const auto& [url, error] : cases) {
        const HttpRequest request(url);
        ASSERT_TRUE(request.Wait(PATIENCE));
        EXPECT_THAT(request.GetError(), HasSubstr(error)) << url;
    }
}

// The system takes the connection into the queue of a socket that listens but never accepts, so nothing ever answers.
TEST(HttpRequest, AHostThatNeverAnswersFailsWithinSeconds) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);

    const HttpRequest request("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
    constexpr int kFewSeconds = 20'000;
    EXPECT_TRUE(request.Wait(kFewSeconds));
    EXPECT_THAT(request.GetError(), HasSubstr("Timeout"));
    close(listener);
}

// A server procedure has ten seconds to answer: a reply that keeps silent for most of them still arrives.
TEST(HttpRequest, AReplyThatKeepsSilentForSevenSecondsArrives) {
    const test::LoopbackServer server([](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::seconds(7));
        response.set_content("late", "text/plain");
    });
    const HttpRequest request(server.Url("/late"));
    EXPECT_EQ(ReplyOf(request), "late");
    EXPECT_EQ(request.GetError(), "");
}

// Two bytes a second would keep a request alive until its caller gave up on it; it is a stall like silence.
TEST(HttpRequest, AReplyThatOnlyTricklesInFailsAsStalled) {
    const test::LoopbackServer server([](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            return sink.write("x", 1);
        });
    });
    const HttpRequest request(server.Url("/trickle"));
    constexpr int kWellBeforeAMinute = 30'000;
    ASSERT_TRUE(request.Wait(kWellBeforeAMinute));
    EXPECT_THAT(request.GetError(), HasSubstr("Timeout"));
}

TEST(HttpRequest, AnAddressWithoutAHostHasFailedBeforeItStarts) {
    for (const char* url : {"", "/cgi/login.php", "https:///login.php", "file:///etc/hostname"}) {
        const HttpRequest request(url);
        EXPECT_TRUE(request.IsDone()) << url;
        EXPECT_NE(request.GetError(), "") << url;
    }
}

TEST(HttpRequest, DestroyingItDoesNotWaitForTheServer) {
    std::latch arrived(1);
    std::latch cancelled(1);
    const test::LoopbackServer server([&](const httplib::Request&, httplib::Response&) {
        arrived.count_down();
        cancelled.wait();
    });
    {
        const HttpRequest request(server.Url("/slow"));
        arrived.wait();
        EXPECT_FALSE(request.IsDone());
    }
    cancelled.count_down();
}

}  // namespace
}  // namespace brix::engine
