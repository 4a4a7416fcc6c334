// What a container that hosts a game may ask of it without starting it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "framework/base/string.h"
#include "framework/io/secure/secure_byte_array.h"

namespace brix {

class IContainerPlugin {
public:
    // Rows of numbers for each key that the game knows.
    using PlayData = std::map<String, Array<Array<std::int64_t>>>;

    virtual ~IContainerPlugin() = default;

    // Nothing when the game has never been played.
    virtual std::optional<PlayData> GetGamePlayData(const Array<String>& keys) = 0;
    // The key of the game's records.
    virtual SecureByteArray GetEncryptionKey() = 0;
};

}  // namespace brix
