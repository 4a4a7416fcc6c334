#include "game/app/app_util.h"

#include <cstdlib>

#include "framework/base/j_random.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/my_config.h"

namespace brix::game::AppUtil {

int Random(int n) {
    static JRandom random;
    return static_cast<int>(std::abs(std::int64_t{random.NextInt(n)}));
}

void LogOut(const String& text) {
    if (MyConfig::DEBUG_LOGOUT) Config::PRINT = true;
    if (Config::PRINT) Log::Info(text);
}

void ChangeMap(int mapId) {
    AppData::GetInstance().SetNowStoreIndex(mapId);
}

}  // namespace brix::game::AppUtil
