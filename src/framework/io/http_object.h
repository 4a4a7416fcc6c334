// One connection of the HTTP client: it makes blocking requests and keeps the error of the last one.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/exceptions.h"
#include "framework/base/string.h"

namespace brix {

class ConnectionException : public IOException {
public:
    using IOException::IOException;

    int GetStatus() const { return -1; }
};

class HttpObject {
public:
    static constexpr int HTTP_OK = 0;
    // Any failure for which the server gave no code.
    static constexpr int HTTP_NG = -98;
    static constexpr std::int64_t TIMEOUT_MILLIS = 60'000;

    // Whether a network failure asks the player to try again.
    bool IsRetryEnable;
    // Off for a server that does not expect the mark that Config::POST_MARK adds to a body.
    bool UsesPostMark = true;

    explicit HttpObject(bool retryEnable) : IsRetryEnable(retryEnable) {}
    virtual ~HttpObject() = default;

    // For a run of requests, such as the start, that must not wait for every silent server in turn. Once a host has
    // given no whole answer (silence, a stall, a broken reply; not an error status), the later requests to it fail at
    // once; and the waits for hosts that gave none take no more than `allowanceMillis` in all, after which every
    // request fails at once.
    void AskSilentHostsOnce(std::int64_t allowanceMillis);

    // A POST of `send`, or a GET when that is null. With `check` the reply must begin with "OK", which is taken off.
    // With `split` the payload is a sequence of length-prefixed blocks, else a single block.
    Array<Bytes> Connect(const String& url, const Bytes& send, bool check, bool split);
    Bytes Connect(const String& url, const Bytes& send, bool check) { return Connect(url, send, check, false)[0]; }
    // From any thread.
    void Interrupt();
    // From any thread. Ends the running request, and every later one fails at once.
    void Abandon();
    bool IsConnect() const { return connecting_; }

    int GetErrorCode() const { return GetFailure().code; }
    // The server's message, or else a general one.
    String GetErrorText() const;
    // The whole error reply.
    String GetErrorText2() const { return GetFailure().reply; }
    String GetErrorUrl() const { return GetFailure().url; }
    int PopErrorCode();
    String PopErrorText();
    String PopErrorUrl();

    static String GetTimeStampParam();

private:
    struct Failure {
        int code = HTTP_OK;
        String text;
        String reply;
        String url;
    };

    Failure GetFailure() const;
    template <class Edit>
    auto EditFailure(Edit edit) {
        const std::lock_guard lock(failureLock_);
        return edit(failure_);
    }
    Array<Bytes> Request(const String& url, const Bytes& send, bool check, bool split);
    Bytes Transfer(const String& url, const Bytes& body);
    Bytes CheckReply(const Bytes& reply);
    bool IsSilent(const std::string& host);
    void MarkSilent(const std::string& host, std::int64_t waitedMillis);

    mutable std::mutex failureLock_;
    Failure failure_;
    bool askRetry_ = false;
    std::atomic<bool> connecting_ = false;
    std::atomic<bool> interrupted_ = false;
    std::atomic<bool> abandoned_ = false;
    bool asksSilentHostsOnce_ = false;
    std::int64_t silenceLeftMillis_ = TIMEOUT_MILLIS;  // on the requesting thread
    std::vector<std::string> silentHosts_;             // under failureLock_
};

}  // namespace brix
