// Tells a hosting container the game's high score and its record key.
#pragma once

#include "framework/app/container_plugin.h"

namespace brix::game {

class ContainerPlugin final : public IContainerPlugin {
public:
    std::optional<PlayData> GetGamePlayData(const Array<String>& keys) override;
    SecureByteArray GetEncryptionKey() override;
};

}  // namespace brix::game
