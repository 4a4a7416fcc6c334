/*
 * Passes a request to the companion app through the plugin and turns its array of strings into a
 * result code, a message and, when one came, a bonus item.
 */
#include "game/services/ib_helper.h"

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/io/intent_util.h"
#include "framework/platform/log.h"
#include "framework/platform/velto_plugin_apps.h"

namespace brix::game::IbHelper {

Answer LaunchBonusFlow(const String& data, int requestCode) {
    // The order of the strings in the plugin's array.
    enum Field { FIELD_RESPONSE, FIELD_MESSAGE, FIELD_BONUS };
    const Array<String> fields = VeltoPlugin::LaunchBonusFlow(data, requestCode);
    Answer answer{{JInteger::ParseInt(fields[FIELD_RESPONSE]), fields[FIELD_MESSAGE]}};
    // No bonus data is not an error here: the app's own code and message go back with a null item.
    if (fields[FIELD_BONUS].IsNullOrEmpty()) return answer;
    try {
        answer.item = InstallManager::BonusItem::Read(IntentUtil::UnpackReceivedData(fields[FIELD_BONUS]));
    } catch (const std::exception& error) {
        // Replaces the app's response, even a successful one, so unreadable data never passes for
        // a bonus.
        answer.result = {IBHELPER_BAD_RESPONSE, "Failed to read install bonus data."};
        Log::Print(Concat("Install bonus error: ", answer.result.message_, ' ', Describe(error)));
    }
    return answer;
}

}  // namespace brix::game::IbHelper
