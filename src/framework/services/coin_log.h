// Reports the player's coin movements to the maker as daily totals.
#pragma once

#include <cstdint>
#include <span>

#include "framework/base/array.h"

namespace brix::CoinLog {

struct Entry {
    std::int64_t time;
    // Positive when gained, negative when spent.
    std::int64_t amount;
};

// Entries that have been reported before are passed over, so the whole log may be handed in every time. With `async`
// the report joins the service's queue; otherwise it blocks, and throws on failure.
void SendCoinLog(std::span<const Entry> log, bool async);
// False without a user id.
bool ConnectCoinLog(const Bytes& send, bool async);

}  // namespace brix::CoinLog
