// Asks the maker's companion app for an install bonus.
#pragma once

#include "game/services/install_manager.h"

namespace brix::game::IbHelper {

// From the companion app.
inline constexpr int RESPONSE_RESULT_OK = 0;
inline constexpr int RESPONSE_RESULT_USER_CANCELED = 1;
inline constexpr int RESPONSE_RESULT_ERROR = 2;
inline constexpr int RESPONSE_RESULT_BONUS_ALREADY_RECEIVED = 3;
// From this side.
inline constexpr int IBHELPER_BAD_RESPONSE = -1;
inline constexpr int IBHELPER_ACTIVITY_NOT_FOUND_EXCEPTION = -2;
inline constexpr int IBHELPER_USER_CANCELLED = -3;
inline constexpr int IBHELPER_UNKNOWN_INSTALL_BONUS_RESPONSE = -4;
inline constexpr int IBHELPER_UNKNOWN_ERROR = -5;

inline constexpr const char* INTENT_ACTION_INSTALL_BONUS = "net.quillbrae.android.INSTALL_BONUS";
inline constexpr const char* INTENT_EXTRA_RESPONSE_CODE = "net.quillbrae.android.Response";
inline constexpr const char* INTENT_EXTRA_INSTALL_BONUS_DATA_VERSION = "net.quillbrae.android.InstallBonusDataVersion";
inline constexpr const char* INTENT_EXTRA_INSTALL_BONUS_DATA = "net.quillbrae.android.InstallBonusData";

struct Answer {
    InstallManager::IbResult result;
    Ref<InstallManager::BonusItem> item = nullptr;
};

// Blocks until the companion app has answered.
Answer LaunchBonusFlow(const String& data, int requestCode);

}  // namespace brix::game::IbHelper
