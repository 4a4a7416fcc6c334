#include "framework/services/velto_club.h"

#include "framework/app/config.h"
#include "framework/i18n/language.h"
#include "framework/platform/velto_plugin_apps.h"

namespace brix::VeltoClub {

const String& SITE_URL() {
    static const String url =
        Endpoints::Address(Config::endpoints.portalBase,
                           Language::Japanese() ? "/android/veltoclub/guide.html" : "/android/veltoclub/guide_en.html");
    return url;
}

bool FinishActivity() {
    return VeltoPlugin::CloseVeltoClub();
}

}  // namespace brix::VeltoClub
