// The desktop's notification service, over the session bus. Private to the engine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace brix::engine::notifications {

// The service's number for the notification, or nothing when no bus or no service answers in a moment.
std::optional<std::uint32_t> Show(const std::string& title, const std::string& body);
void Close(std::uint32_t id);

// The session bus that the environment names, or the user's usual one when that exists; empty when there is none.
// No bus is ever started for the game.
std::string SessionBusAddress();

}  // namespace brix::engine::notifications
