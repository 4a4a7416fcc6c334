#include "framework/app/endpoints.h"

#include <gmock/gmock.h>

#include "engine/error.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "support/temp_folder.h"

namespace brix {
namespace {

using testing::HasSubstr;

class EndpointSettings : public testing::Test {
protected:
    // The endpoints that the settings file gives, read as the game reads them at start.
    Endpoints Read(const std::string& text) const {
        engine::files::WriteText(path, text);
        engine::Settings::Get().Clear();
        engine::Settings::Get().Load(path);
        Endpoints endpoints;
        endpoints.Load();
        return endpoints;
    }

    const test::TempFolder folder;
    const std::string path = folder / "settings.toml";
};

// Each of these was taken without a word and failed later: at every request, or only in the log.
TEST_F(EndpointSettings, ASettingThatCannotWorkIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"[keys]\nquery = ''\n", "settings.toml:2: the setting keys.query must be three bytes, not 0"},
        {"[keys]\ndebug_text = 'abc'\n", "settings.toml:2: the setting keys.debug_text must be four bytes"},
        {"[keys]\n\nrecord = [1, 2]\n", "settings.toml:3: the setting keys.record must be a list of eleven"},
        {"[hosts]\nservice = 'ftp://example.org'\n", "settings.toml:2: the setting hosts.service must begin with"},
        {"[hosts]\nservice = 'example.org'\n", "settings.toml:2: the setting hosts.service must begin with"},
        {"[hosts]\nservice = 'https://'\n", "settings.toml:2: the setting hosts.service names no host"},
        {"[hosts]\nservice = 'https://exa mple.org'\n", "settings.toml:2: the setting hosts.service names no host"},
        {"[hosts]\nservice = 'https://example.org:44x'\n", "settings.toml:2: the setting hosts.service has a port"},
        {"[hosts]\nservice = 'https://example.org:65536'\n", "settings.toml:2: the setting hosts.service has a port"},
        {"[hosts]\nservice = 'https://example.org:0'\n", "settings.toml:2: the setting hosts.service has a port"},
        {"[hosts]\nservice = 'https://example.org/a b'\n", "settings.toml:2: the setting hosts.service has a char"},
        {"[hosts]\nservice = 'https://example.org/?a=1'\n", "settings.toml:2: the setting hosts.service has a char"},
        {"[hosts]\nservice = 'https://example.org/#a'\n", "settings.toml:2: the setting hosts.service has a char"},
        {"[hosts]\nportal_path_segment = 'a b'\n", "settings.toml:2: the setting hosts.portal_path_segment may"},
        {"[hosts]\nhttps = ['a.example b.example']\n", "settings.toml:2: the setting hosts.https must list"},
        {"[hosts]\nhttps = ['a.example=b example']\n", "settings.toml:2: the setting hosts.https must list"},
        {"[stores]\nandroid = 'store page'\n", "settings.toml:2: the setting stores.android must begin"},
        {"[campaign]\ndomain = 'example.org/x'\n", "settings.toml:2: the setting campaign.domain must be a domain"},
        // An id goes into a query, where these would begin another parameter or end the query.
        {"[campaign]\nid = 'a&from=b'\n", "settings.toml:2: the setting campaign.id may hold only"},
        {"[campaign]\nstaging_id = 'a=b'\n", "settings.toml:2: the setting campaign.staging_id may hold only"},
        {"[hosts]\nsupport_folder = 'up;load'\n", "settings.toml:2: the setting hosts.support_folder may hold only"},
        {"[account]\npassword_offset = '7'\n", "settings.toml:2: the setting account.password_offset must be"},
        // The password is sixteen of a digest's 64 hex digits: an offset past 48 leaves too few to take.
        {"[account]\npassword_offset = 49\n", "settings.toml:2: the setting account.password_offset must be a number"},
        {"[account]\npassword_offset = -1\n", "settings.toml:2: the setting account.password_offset must be a number"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT([&] { Read(text); }, ThrowsMessage<engine::Error>(HasSubstr(reason))) << text;
    }
}

// Every base address is checked, not only those that were found wanting.
TEST_F(EndpointSettings, EveryHostIsAnAddressThatCanBeReached) {
    for (const char* key : {"portal", "app", "account", "development_account", "notification", "service",
                            "development_service", "common", "development_common", "ranking", "data_files", "backup",
                            "development_backup", "coin_log", "support", "spreadsheet"}) {
        const std::string text = std::string("[hosts]\n") + key + " = 'ftp://example.org'\n";
        EXPECT_THAT([&] { Read(text); },
                    ThrowsMessage<engine::Error>(HasSubstr(":2: the setting hosts." + std::string(key))));
    }
    const Endpoints endpoints = Read(
        "[hosts]\nservice = 'HTTPS://Example.org/base/'\ncommon = 'http://127.0.0.1:8080'\naccount = "
        "'https://[::1]:65535'\nbackup = 'http://game_backup:8080'\nsupport_folder = 'pz-90/up_load~1.x'\n"
        "https = ['plain.example=secure.example']\n[stores]\nandroid = 'https://store.example/details?id='\n"
        "desktop = 'https://store.example/maker?of=90#games'\n"
        "[keys]\nquery = 'abc'\ndebug_text = '\xC3\xA9\xC3\xA9'\n");
    EXPECT_EQ(endpoints.serviceServer, "https://Example.org/base");
    EXPECT_EQ(endpoints.commonServer, "http://127.0.0.1:8080");
    EXPECT_EQ(endpoints.accountServer, "https://[::1]:65535");
    EXPECT_EQ(endpoints.backupServer, "http://game_backup:8080");
    EXPECT_EQ(endpoints.supportFolder, "pz-90/up_load~1.x");
    EXPECT_EQ(endpoints.androidStorePage, "https://store.example/details?id=");
    EXPECT_EQ(endpoints.desktopStorePage, "https://store.example/maker?of=90#games");
    EXPECT_EQ(endpoints.queryKey, "abc");
}

}  // namespace
}  // namespace brix
