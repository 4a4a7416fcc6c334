#include "engine/http_request.h"

#include <curl/curl.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/error.h"
#include "engine/library_on_demand.h"
#include "engine/url_opener.h"

namespace brix::engine {
namespace {

constexpr long MAX_REDIRECTS = 8;
constexpr std::size_t MAX_REPLY_BYTES = 64 << 20;
constexpr int POLL_MILLISECONDS = 1000;
constexpr int FIRST_ERROR_STATUS = 400;
// A host that does not answer, or answers and then says nothing, fails in seconds rather than at the caller's limit.
// A server procedure is given ten seconds to answer, so a reply may keep silent that long. A reply that only trickles
// in is as good as silent: one that brings less than a few hundred bytes a second for that long has stalled. A reply
// that is still coming at a better pace is bounded only by the caller's own limit on the whole request.
constexpr long CONNECT_MILLISECONDS = 5000;
constexpr long STALL_SECONDS = 10;
constexpr long STALL_BYTES_PER_SECOND = 256;

struct Reply {
    std::string error;
    int status = 0;
    std::vector<std::uint8_t> bytes;
};

// The HTTP library is loaded at the first request, with the TLS libraries that it brings.
// clang-format off
#define BRIX_CURL_FUNCTIONS(X)                                                                                   \
    X(globalInit, curl_global_init)                                                                              \
    X(easyInit, curl_easy_init) X(easyCleanup, curl_easy_cleanup) X(easySetopt, curl_easy_setopt)                \
    X(easyGetinfo, curl_easy_getinfo) X(easyStrerror, curl_easy_strerror)                                        \
    X(multiInit, curl_multi_init) X(multiCleanup, curl_multi_cleanup) X(multiAddHandle, curl_multi_add_handle)   \
    X(multiRemoveHandle, curl_multi_remove_handle) X(multiPerform, curl_multi_perform)                           \
    X(multiPoll, curl_multi_poll) X(multiWakeup, curl_multi_wakeup) X(multiInfoRead, curl_multi_info_read)       \
    X(slistAppend, curl_slist_append) X(slistFreeAll, curl_slist_free_all)
// clang-format on

struct Curl {
    BRIX_CURL_FUNCTIONS(BRIX_DECLARE_ON_DEMAND)
    void FindIn(LibraryOnDemand& library) { BRIX_CURL_FUNCTIONS(BRIX_FIND_ON_DEMAND) }
};

const Curl& TheCurl() {
    return FunctionsOnDemand<Curl>("libcurl.so.4", "cannot start the HTTP library",
                                   [](const Curl& curl) { return curl.globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
}

struct CurlDeleter {
    void operator()(CURL* easy) const { TheCurl().easyCleanup(easy); }
    void operator()(curl_slist* list) const { TheCurl().slistFreeAll(list); }
};

struct MultiDeleter {
    void operator()(CURLM* multi) const { TheCurl().multiCleanup(multi); }
};

std::size_t Receive(char* data, std::size_t, std::size_t count, void* sink) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(sink);
    if (bytes.size() + count > MAX_REPLY_BYTES) return 0;
    bytes.insert(bytes.end(), data, data + count);
    return count;
}

CURLM* NewMultiHandle() {
    CURLM* multi = TheCurl().multiInit();
    if (!multi) throw Error("cannot start the HTTP library");
    return multi;
}

}  // namespace

class HttpRequest::Transfer {
public:
    Transfer(std::string url, std::optional<std::vector<std::uint8_t>> body, std::vector<std::string> headers)
        : url_(std::move(url)), body_(std::move(body)), headers_(std::move(headers)) {
        if (IsWebUrl(url_)) {
            multi_.reset(NewMultiHandle());
            thread_ = std::jthread([this](const std::stop_token& stop) { promise_.set_value(Perform(stop)); });
        } else {
            promise_.set_value({.error = "Not an HTTP address with a host"});
        }
    }

    bool Wait(int milliseconds) const {
        return reply_.wait_for(std::chrono::milliseconds(milliseconds)) == std::future_status::ready;
    }

    const Reply& GetReply() const { return Wait(0) ? reply_.get() : nothingYet_; }

private:
    Reply Perform(const std::stop_token& stop) {
        Reply reply;
        const std::unique_ptr<curl_slist, CurlDeleter> headers(HeaderList());
        const Curl& curl = TheCurl();
        const std::unique_ptr<CURL, CurlDeleter> easy(curl.easyInit());
        Configure(easy.get(), headers.get(), reply);

        curl.multiAddHandle(multi_.get(), easy.get());
        const CURLcode result = Drive(stop);
        long status = 0;
        curl.easyGetinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl.multiRemoveHandle(multi_.get(), easy.get());

        reply.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            reply.error = curl.easyStrerror(result);
            reply.bytes.clear();
        } else if (status >= FIRST_ERROR_STATUS) {
            reply.error = "HTTP status " + std::to_string(status);
        }
        return reply;
    }

    curl_slist* HeaderList() const {
        // Otherwise a long body waits a second for a go-ahead that few servers give.
        const auto append = TheCurl().slistAppend;
        curl_slist* list = append(nullptr, "Expect:");
        for (const std::string& header : headers_) list = append(list, header.c_str());
        return list;
    }

    void Configure(CURL* easy, curl_slist* headers, Reply& reply) const {
        const auto set = TheCurl().easySetopt;
        set(easy, CURLOPT_URL, url_.c_str());
        set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        set(easy, CURLOPT_REDIR_PROTOCOLS_STR, url_.starts_with("http:") ? "http,https" : "https");
        set(easy, CURLOPT_FOLLOWLOCATION, 1L);
        set(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(easy, CURLOPT_NOSIGNAL, 1L);
        set(easy, CURLOPT_CONNECTTIMEOUT_MS, CONNECT_MILLISECONDS);
        set(easy, CURLOPT_LOW_SPEED_LIMIT, STALL_BYTES_PER_SECOND);
        set(easy, CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
        // Cancelling must not wait for a name look-up.
        set(easy, CURLOPT_QUICK_EXIT, 1L);
        set(easy, CURLOPT_HTTPHEADER, headers);
        set(easy, CURLOPT_WRITEFUNCTION, Receive);
        set(easy, CURLOPT_WRITEDATA, &reply.bytes);
        if (body_) {
            set(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_->size()));
            set(easy, CURLOPT_POSTFIELDS, body_->empty() ? static_cast<const void*>("") : body_->data());
        }
    }

    CURLcode Drive(const std::stop_token& stop) const {
        const Curl& curl = TheCurl();
        const std::stop_callback wake(stop, [&] { curl.multiWakeup(multi_.get()); });
        int count = 0;
        while (!stop.stop_requested() && curl.multiPerform(multi_.get(), &count) == CURLM_OK) {
            if (const CURLMsg* done = curl.multiInfoRead(multi_.get(), &count)) return done->data.result;
            curl.multiPoll(multi_.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    std::string url_;
    std::optional<std::vector<std::uint8_t>> body_;
    std::vector<std::string> headers_;
    std::unique_ptr<CURLM, MultiDeleter> multi_;
    const Reply nothingYet_;
    std::promise<Reply> promise_;
    std::shared_future<Reply> reply_ = promise_.get_future();
    std::jthread thread_;  // Last, so that it is stopped and joined first.
};

HttpRequest::HttpRequest(std::string url, std::optional<std::vector<std::uint8_t>> body,
                         std::vector<std::string> headers)
    : transfer_(std::make_unique<Transfer>(std::move(url), std::move(body), std::move(headers))) {}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const {
    return Wait(0);
}

bool HttpRequest::Wait(int milliseconds) const {
    return transfer_->Wait(milliseconds);
}

std::string HttpRequest::GetError() const {
    return transfer_->GetReply().error;
}

int HttpRequest::GetStatus() const {
    return transfer_->GetReply().status;
}

std::vector<std::uint8_t> HttpRequest::GetBytes() const {
    return transfer_->GetReply().bytes;
}

}  // namespace brix::engine
