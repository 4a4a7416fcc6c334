#include "engine/http_request.h"

#include <curl/curl.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/error.h"
#include "engine/url_opener.h"

namespace brix::engine {
namespace {

constexpr long MAX_REDIRECTS = 8;
constexpr std::size_t MAX_REPLY_BYTES = 64 << 20;
constexpr int POLL_MILLISECONDS = 1000;
constexpr int FIRST_ERROR_STATUS = 400;
// A host that does not answer, or answers and then says nothing, fails in seconds rather than at the caller's limit.
// A server procedure is given ten seconds to answer, so a reply may keep silent that long.
constexpr long CONNECT_MILLISECONDS = 5000;
constexpr long STALL_SECONDS = 10;

struct Reply {
    std::string error;
    int status = 0;
    std::vector<std::uint8_t> bytes;
};

struct CurlDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

std::size_t Receive(char* data, std::size_t, std::size_t count, void* sink) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(sink);
    if (bytes.size() + count > MAX_REPLY_BYTES) return 0;
    bytes.insert(bytes.end(), data, data + count);
    return count;
}

CURLM* NewMultiHandle() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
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
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
        Configure(easy.get(), headers.get(), reply);

        curl_multi_add_handle(multi_.get(), easy.get());
        const CURLcode result = Drive(stop);
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(multi_.get(), easy.get());

        reply.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            reply.error = curl_easy_strerror(result);
            reply.bytes.clear();
        } else if (status >= FIRST_ERROR_STATUS) {
            reply.error = "HTTP status " + std::to_string(status);
        }
        return reply;
    }

    curl_slist* HeaderList() const {
        // Otherwise a long body waits a second for a go-ahead that few servers give.
        curl_slist* list = curl_slist_append(nullptr, "Expect:");
        for (const std::string& header : headers_) list = curl_slist_append(list, header.c_str());
        return list;
    }

    void Configure(CURL* easy, curl_slist* headers, Reply& reply) const {
        curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url_.starts_with("http:") ? "http,https" : "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, CONNECT_MILLISECONDS);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
        // Cancelling must not wait for a name look-up.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply.bytes);
        if (body_) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_->size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body_->empty() ? static_cast<const void*>("") : body_->data());
        }
    }

    CURLcode Drive(const std::stop_token& stop) const {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        int count = 0;
        while (!stop.stop_requested() && curl_multi_perform(multi_.get(), &count) == CURLM_OK) {
            if (const CURLMsg* done = curl_multi_info_read(multi_.get(), &count)) return done->data.result;
            curl_multi_poll(multi_.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    std::string url_;
    std::optional<std::vector<std::uint8_t>> body_;
    std::vector<std::string> headers_;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, curl_multi_cleanup};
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
