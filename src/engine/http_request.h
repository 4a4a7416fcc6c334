// One HTTP or HTTPS request, running in the background from construction; destroying it cancels it at once.
// Peers are verified. An address without a host fails without any look-up. A connection that takes more than five
// seconds, or a reply that stalls for ten (the time that a server procedure is given), fails with a time-out; a reply
// that trickles in at less than 256 bytes a second has stalled too. Needs no running engine.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brix::engine {

class HttpRequest {
public:
    // A POST when there is a body, else a GET. Headers are whole lines such as "Content-Type: text/plain".
    explicit HttpRequest(std::string url, std::optional<std::vector<std::uint8_t>> body = {},
                         std::vector<std::string> headers = {});
    ~HttpRequest();

    // These two work on any thread. Wait blocks for at most that much real time and answers IsDone.
    bool IsDone() const;
    bool Wait(int milliseconds) const;

    // All empty until the request is done. A status of 400 or more is an error whose text holds the number.
    std::string GetError() const;
    int GetStatus() const;
    std::vector<std::uint8_t> GetBytes() const;

private:
    class Transfer;

    std::unique_ptr<Transfer> transfer_;
};

}  // namespace brix::engine
