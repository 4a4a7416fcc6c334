/*
 * Draws random numbers from the Application stream, logs text while Config::PRINT is on, and
 * passes a map change to AppData.
 */
#include "game/app/app_util.h"

#include <cstdlib>

#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/my_config.h"
#include "game/app/random_streams.h"

namespace brix::game::AppUtil {

int Random(int n) {
    return static_cast<int>(std::abs(std::int64_t{StreamRandom(RandomStream::Application).NextInt(n)}));
}

void LogOut(const String& text) {
    // The debug switch turns on the shared Config::PRINT, which stays on after this call.
    if (MyConfig::DEBUG_LOGOUT) Config::PRINT = true;
    if (Config::PRINT) Log::Info(text);
}

void ChangeMap(int mapId) {
    AppData::GetInstance().SetNowStoreIndex(mapId);
}

}  // namespace brix::game::AppUtil
