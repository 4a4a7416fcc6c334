#include "framework/app/endpoints.h"

#include <algorithm>

#include "engine/error.h"
#include "engine/settings.h"

namespace brix {
namespace {

void LoadText(const std::string& key, String& value) {
    value = engine::Settings::Get().GetString(key, value.ToUtf8());
}

void LoadAddress(const std::string& key, String& address) {
    LoadText(key, address);
    while (address.EndsWith("/")) address = address.Substring(0, address.Length() - 1);
}

void LoadKey(const std::string& key, Endpoints::KeyTable& table) {
    if (!engine::Settings::Get().Has(key)) return;
    const std::vector<std::int64_t> values = engine::Settings::Get().GetInts(key);
    if (values.size() != table.size()) throw engine::Error("the setting " + key + " must be a list of eleven integers");
    std::copy(values.begin(), values.end(), table.begin());
}

std::vector<std::pair<String, String>> LoadHostPairs(const std::string& key) {
    std::vector<std::pair<String, String>> pairs;
    for (const std::string& entry : engine::Settings::Get().GetStrings(key)) {
        const Array<String> hosts = String(entry).Split(u'=');
        if (hosts.Length() != 2 || hosts[0].Trim().IsEmpty() || hosts[1].Trim().IsEmpty()) {
            throw engine::Error("each entry of the setting " + key + " must read \"plain host=secure host\"");
        }
        pairs.emplace_back(hosts[0].Trim(), hosts[1].Trim());
    }
    return pairs;
}

}  // namespace

void Endpoints::Load() {
    LoadAddress("hosts.portal", portalBase);
    LoadText("hosts.portal_path_segment", portalPathSegment);
    LoadAddress("hosts.app", commonAppServer);
    LoadAddress("hosts.account", accountServer);
    LoadAddress("hosts.development_account", developmentAccountServer);
    LoadAddress("hosts.notification", notificationServer);
    LoadAddress("hosts.service", serviceServer);
    LoadAddress("hosts.development_service", developmentServiceServer);
    LoadAddress("hosts.common", commonServer);
    LoadAddress("hosts.development_common", developmentCommonServer);
    LoadAddress("hosts.ranking", rankingServer);
    LoadAddress("hosts.data_files", dataFileServer);
    LoadAddress("hosts.backup", backupServer);
    LoadAddress("hosts.development_backup", developmentBackupServer);
    LoadAddress("hosts.coin_log", coinLogServer);
    LoadAddress("hosts.support", supportServer);
    LoadText("hosts.support_folder", supportFolder);
    LoadText("hosts.rental_domain", rentalServerDomain);
    LoadAddress("hosts.spreadsheet", spreadsheetServer);
    httpsHosts = LoadHostPairs("hosts.https");

    LoadText("stores.desktop", desktopStorePage);
    LoadText("stores.android", androidStorePage);
    LoadText("stores.ios", iosStorePage);
    LoadText("stores.ios_japanese", iosStorePageJapanese);
    LoadText("stores.console", consoleStorePage);
    LoadText("stores.console_maker", consoleMakerPage);

    LoadText("campaign.domain", carrierCampaignDomain);
    LoadText("campaign.id", carrierCampaignId);
    LoadText("campaign.staging_id", carrierStagingCampaignId);
    LoadText("ads.unit_id", adUnitId);
    LoadText("ads.interstitial_unit_id", interstitialAdUnitId);
    LoadText("analytics.framework_id", frameworkTrackingId);
    LoadText("analytics.game_id", gameTrackingId);

    LoadKey("keys.record", recordKey);
    LoadKey("keys.inter_app", interAppKey);
    LoadText("keys.query", queryKey);
    LoadText("keys.debug_text", debugTextKey);
}

bool Endpoints::HasHost() const {
    const auto hosts = {portalBase,
                        commonAppServer,
                        accountServer,
                        developmentAccountServer,
                        notificationServer,
                        serviceServer,
                        developmentServiceServer,
                        spreadsheetServer,
                        commonServer,
                        developmentCommonServer,
                        rankingServer,
                        dataFileServer,
                        backupServer,
                        developmentBackupServer,
                        coinLogServer,
                        supportServer};
    return std::any_of(hosts.begin(), hosts.end(), [](const String& host) { return !host.IsNullOrEmpty(); });
}

String Endpoints::Address(const String& base, const String& path) {
    return base.IsNullOrEmpty() ? "" : base + path;
}

}  // namespace brix
