#include "framework/app/endpoints.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/error.h"
#include "engine/settings.h"

namespace brix {
namespace {

using Kind = engine::SettingsError::Kind;

// What a URL may hold past its host unescaped: a path, and with `query` also a query and a fragment, as a page has.
bool IsUrlText(std::string_view text, bool query) {
    static constexpr std::string_view PATH = "-._~!$&'()*+,;=:@/%";
    return std::ranges::all_of(text, [query](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || PATH.find(c) != PATH.npos ||
               (query && (c == '?' || c == '#'));
    });
}

// Resolvers take an underscore too, as in the names that containers give one another.
bool IsHostName(std::string_view host) {
    return !host.empty() && std::ranges::all_of(host, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
}

// What a folder of a path or an id in a query may hold: nothing that would end it or begin another parameter.
bool IsPathPart(std::string_view part) {
    static constexpr std::string_view MARKS = "-._~/";
    return std::ranges::all_of(
        part, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || MARKS.find(c) != MARKS.npos; });
}

// "https://host[:port][/path]", also with "http://", which the requests turn into "https://". A page may have a query
// to which an id is added; a base address has none, for paths are added to it.
void CheckAddress(const std::string& key, const std::string& address, bool page) {
    if (address.empty()) return;
    const std::size_t scheme = address.find("://");
    const std::string name = scheme == address.npos ? "" : String(address.substr(0, scheme)).ToLower().ToUtf8();
    if (name != "http" && name != "https") {
        engine::Settings::Get().Refuse(key, Kind::NotHttps, {address});
    }
    const std::string rest = address.substr(scheme + 3);
    const std::size_t pathStart = std::min(rest.find('/'), rest.size());
    std::string_view host = std::string_view(rest).substr(0, pathStart);
    const std::size_t bracket = host.rfind(']');
    if (const std::size_t colon = host.rfind(':'); colon != host.npos && (bracket == host.npos || colon > bracket)) {
        const std::string_view port = host.substr(colon + 1);
        const bool digits =
            !port.empty() && port.size() <= 5 && std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; });
        if (!digits || std::stoi(std::string(port)) < 1 || std::stoi(std::string(port)) > 65535) {
            engine::Settings::Get().Refuse(key, Kind::BadPort, {address});
        }
        host = host.substr(0, colon);
    }
    const bool bracketed = host.size() > 2 && host.front() == '[' && host.back() == ']' &&
                           std::ranges::all_of(host.substr(1, host.size() - 2), [](char c) {
                               return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
                           });
    if (!bracketed && !IsHostName(host)) {
        engine::Settings::Get().Refuse(key, Kind::NoHost, {address});
    }
    if (!IsUrlText(std::string_view(rest).substr(pathStart), page)) {
        engine::Settings::Get().Refuse(key, Kind::NoAddressCharacter, {address});
    }
}

String LoadChecked(const std::string& key, const String& fallback, const auto& check) {
    const std::string value = engine::Settings::Get().GetString(key, fallback.ToUtf8());
    check(key, value);
    return value;
}

void LoadText(const std::string& key, String& value) {
    value = engine::Settings::Get().GetString(key, value.ToUtf8());
}

void LoadAddress(const std::string& key, String& address) {
    address = LoadChecked(key, address,
                          [](const std::string& name, const std::string& value) { CheckAddress(name, value, false); });
    // The scheme in lower case, as the requests look for it.
    if (const int scheme = address.IndexOf("://"); scheme > 0)
        address = address.Substring(0, scheme).ToLower() + address.Substring(scheme);
    while (address.EndsWith("/")) address = address.Substring(0, address.Length() - 1);
}

void LoadPage(const std::string& key, String& page) {
    page = LoadChecked(key, page,
                       [](const std::string& name, const std::string& value) { CheckAddress(name, value, true); });
}

// A part of the addresses that the game builds: a folder of a path, or an id in a query.
void LoadPathPart(const std::string& key, String& part) {
    part = LoadChecked(key, part, [](const std::string& name, const std::string& value) {
        if (!IsPathPart(value)) {
            engine::Settings::Get().Refuse(name, Kind::NotPathPart, {value});
        }
    });
}

void LoadDomain(const std::string& key, String& domain) {
    domain = LoadChecked(key, domain, [](const std::string& name, const std::string& value) {
        if (!value.empty() && !IsHostName(value)) {
            engine::Settings::Get().Refuse(name, Kind::NotDomain, {value});
        }
    });
}

// The servers share the key, so it has exactly as many bytes as theirs.
void LoadBytes(const std::string& key, String& value, std::size_t bytes) {
    value = LoadChecked(key, value, [&](const std::string& name, const std::string& text) {
        if (text.size() != bytes) {
            engine::Settings::Get().Refuse(name, bytes == 3 ? Kind::NotThreeBytes : Kind::NotFourBytes,
                                           {std::to_string(text.size())});
        }
    });
}

void LoadKey(const std::string& key, Endpoints::KeyTable& table) {
    if (!engine::Settings::Get().Has(key)) return;
    const std::vector<std::int64_t> values = engine::Settings::Get().GetInts(key);
    if (values.size() != table.size()) engine::Settings::Get().Refuse(key, Kind::NotElevenIntegers);
    std::copy(values.begin(), values.end(), table.begin());
}

std::vector<std::pair<String, String>> LoadHostPairs(const std::string& key) {
    std::vector<std::pair<String, String>> pairs;
    for (const std::string& entry : engine::Settings::Get().GetStrings(key)) {
        const Array<String> hosts = String(entry).Split(u'=');
        if (hosts.Length() != 2 || hosts[0].Trim().IsEmpty() || hosts[1].Trim().IsEmpty() ||
            !IsUrlText(hosts[0].Trim().ToUtf8(), false) || !IsUrlText(hosts[1].Trim().ToUtf8(), false)) {
            engine::Settings::Get().Refuse(key, Kind::NotHostPairs, {entry});
        }
        pairs.emplace_back(hosts[0].Trim(), hosts[1].Trim());
    }
    return pairs;
}

}  // namespace

void Endpoints::Load() {
    LoadAddress("hosts.portal", portalBase);
    LoadPathPart("hosts.portal_path_segment", portalPathSegment);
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
    LoadPathPart("hosts.support_folder", supportFolder);
    LoadDomain("hosts.rental_domain", rentalServerDomain);
    LoadAddress("hosts.spreadsheet", spreadsheetServer);
    httpsHosts = LoadHostPairs("hosts.https");

    LoadPage("stores.desktop", desktopStorePage);
    LoadPage("stores.android", androidStorePage);
    LoadPage("stores.ios", iosStorePage);
    LoadPage("stores.ios_japanese", iosStorePageJapanese);
    LoadPage("stores.console", consoleStorePage);
    LoadPage("stores.console_maker", consoleMakerPage);

    LoadDomain("campaign.domain", carrierCampaignDomain);
    LoadPathPart("campaign.id", carrierCampaignId);
    LoadPathPart("campaign.staging_id", carrierStagingCampaignId);
    LoadText("ads.unit_id", adUnitId);
    LoadText("ads.interstitial_unit_id", interstitialAdUnitId);
    LoadText("analytics.framework_id", frameworkTrackingId);
    LoadText("analytics.game_id", gameTrackingId);

    LoadKey("keys.record", recordKey);
    LoadKey("keys.inter_app", interAppKey);
    LoadBytes("keys.query", queryKey, 3);
    LoadBytes("keys.debug_text", debugTextKey, 4);
    // Read where an account is deleted, and taken here for their form. The password is sixteen of the 64 hex digits of
    // a digest, from this offset on.
    if (const std::int64_t offset = engine::Settings::Get().GetInt("account.password_offset");
        offset < 0 || offset > 48) {
        engine::Settings::Get().Refuse("account.password_offset", Kind::OffsetOutOfRange, {std::to_string(offset)});
    }
    engine::Settings::Get().GetInts("account.request_id_products");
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
