// The hosts, ids and keys that belong to a deployment rather than to the program. No host is set by default, and a
// feature whose host is empty fails at once.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/base/string.h"

namespace brix {

struct Endpoints {
    // A scrambling key: each integer gives four bytes, lowest first.
    using KeyTable = std::array<std::int32_t, 11>;

    // Base addresses have a scheme and no trailing slash.
    String portalBase = "";
    String portalPathSegment = "";
    String commonAppServer = "";
    String accountServer = "";
    String developmentAccountServer = "";
    String notificationServer = "";
    String serviceServer = "";
    String developmentServiceServer = "";
    String commonServer = "";
    String developmentCommonServer = "";
    String rankingServer = "";
    String dataFileServer = "";
    String backupServer = "";
    String developmentBackupServer = "";
    String coinLogServer = "";
    String supportServer = "";
    String supportFolder = "";
    String desktopStorePage = "";
    String spreadsheetServer = "";

    String consoleMakerPage = "";
    // A store's product page, to which the product's id is added.
    String androidStorePage = "";
    String iosStorePage = "";
    String iosStorePageJapanese = "";
    String consoleStorePage = "";

    String carrierCampaignDomain = "";
    String carrierCampaignId = "";
    String carrierStagingCampaignId = "";
    String adUnitId = "";
    String interstitialAdUnitId = "";
    String frameworkTrackingId = "";
    String gameTrackingId = "";

    // Debug builds warn of a service host under this domain, which some countries block.
    String rentalServerDomain = "";
    // Plain-HTTP host names, each with the host that serves the same content over HTTPS.
    std::vector<std::pair<String, String>> httpsHosts;

    // Saves can only be read with the key that wrote them.
    KeyTable recordKey = KeyFromText("Brixolade keeps a very tidy arcade ledger!!!");
    // Shared with the companion application.
    KeyTable interAppKey = KeyFromText("Tokens travel from one arcade to another one");
    // Shared with the servers: three bytes that scramble a query, and four for debug texts.
    String queryKey = "bxq";
    String debugTextKey = "brix";

    // Takes whatever the engine's settings hold. Throws engine::SettingsError for a setting that it does not know and
    // for a value of the wrong form.
    void Load();
    // Every key of the settings file that Load reads, such as "hosts.service".
    static const std::vector<std::string_view>& Keys();
    // Whether there is any server to talk to.
    bool HasHost() const;
    // The path below a base address; empty while the base is, so that it can never be mistaken for a host.
    static String Address(const String& base, const String& path);

private:
    static constexpr KeyTable KeyFromText(const char (&text)[sizeof(KeyTable) + 1]) {
        KeyTable table{};
        for (std::size_t i = 0; i < sizeof(KeyTable); ++i) {
            table[i / 4] |= text[i] << (8 * (i % 4));
        }
        return table;
    }
};

}  // namespace brix
