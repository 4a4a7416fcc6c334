/*
 * Defines the game's configuration values from the key macro and, in Apply, gathers them with the
 * loaded endpoints into one list for Config::Create.
 */
#include "game/app/my_config.h"

#include "framework/i18n/language.h"

namespace brix::game {

#define BRIX_DEFINE_KEY(type, name, value) type MyConfig::name = value;
BRIX_GAME_CONFIG_KEYS(BRIX_DEFINE_KEY)
#undef BRIX_DEFINE_KEY

String MyConfig::SHARE_URL;

void MyConfig::Apply(bool isRootApplication) {
    // Must come first, since the share link and the three fields pushed below read what it loads.
    endpoints.Load();
    SHARE_URL = Endpoints::Address(endpoints.commonAppServer,
                                   Concat("/?gid=", PID, "&lh=", LANGUAGE == Language::JAPANESE ? "ja" : "en"));

// KEY(int, PID, 90) becomes {"PID", PID}, so the member's current value is listed, not the
// literal.
#define BRIX_LIST_FIELD(type, name, value) {#name, name},
    ConfigClass config{{BRIX_GAME_CONFIG_KEYS(BRIX_LIST_FIELD)}};
#undef BRIX_LIST_FIELD
    // The network and the adverts stay off until the settings give them somewhere to go.
    config.fields.push_back({"INTERNET", endpoints.HasHost()});
    config.fields.push_back({"ADMOB_ENABLE", !endpoints.adUnitId.IsEmpty()});
    config.fields.push_back({"AD_UNIT_ID", endpoints.adUnitId});
    // The list is a local, so its address is good only until Apply returns.
    Create(&config, isRootApplication);
}

String MyConfig::Get_appliName() {
    return Language::LT("ﾌﾞﾘｸｿﾗｰﾄﾞ");
}

}  // namespace brix::game
