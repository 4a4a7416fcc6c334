/*
 * Keeps one generator for each stream, built at first use and rebuilt together on a reseed.
 */
#include "game/app/random_streams.h"

#include <array>
#include <optional>

namespace brix::game {
namespace {

// Must cover the values of RandomStream: at() throws for a stream beyond it.
constexpr std::size_t kStreamCount = 3;

std::array<std::optional<JRandom>, kStreamCount>& Streams() {
    static std::array<std::optional<JRandom>, kStreamCount> streams;
    return streams;
}

}  // namespace

JRandom& StreamRandom(RandomStream stream) {
    std::optional<JRandom>& slot = Streams().at(static_cast<std::size_t>(stream));
    if (!slot) slot.emplace();
    return *slot;
}

void ReseedRandomStreams() {
    // Rebuilds each generator in its existing storage, including those not used yet.
    for (std::optional<JRandom>& slot : Streams()) slot.emplace();
}

}  // namespace brix::game
