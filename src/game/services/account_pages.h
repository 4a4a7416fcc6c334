// The pages and scripts of the maker's account server take their values enciphered by that same server.
#pragma once

#include <functional>
#include <vector>

#include "framework/app/routine.h"
#include "framework/base/string.h"

namespace brix::game {

// With a key number the value is enciphered first, and `errorCode` is shown to the player when that fails.
struct AccountParameter {
    const char* name;
    String value;
    const char* keyNumber = nullptr;
    const char* errorCode = nullptr;
};
using AccountParameters = std::vector<AccountParameter>;

// Leaves `parameters` empty after a failure, whose message goes to `shown` too when it is given.
Routine EncipherAll(AccountParameters& parameters, String* shown = nullptr);
// In the browser. `onOpen` is called first, unless enciphering failed.
Routine OpenAccountPage(String url, AccountParameters parameters, std::function<void()> onOpen = {},
                        String* shown = nullptr);
// Answers the message that it shows.
String ReportServerError(const char* code);

}  // namespace brix::game
