#include "framework/app/endpoints.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>
#include <sstream>

#include "engine/ad_network.h"
#include "engine/error.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "framework/base/scope_exit.h"
#include "support/temp_folder.h"

namespace brix {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Lt;
using testing::SizeIs;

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
        {"[keys]\ndebug_text = 'abc'\n", "settings.toml:2: the setting keys.debug_text must be four bytes, not 3"},
        {"[keys]\n\nrecord = [1, 2]\n",
         "settings.toml:3: the setting keys.record must be a list of eleven integers, not of 2"},
        // An empty list is a list of numbers as much as of texts.
        {"[keys]\nrecord = []\n",
         "settings.toml:2: the setting keys.record must be a list of eleven integers, not of 0"},
        {"[keys]\nrecord = ['a']\n", "settings.toml:2: the setting keys.record must be a list of whole numbers"},
        {"[keys]\nrecord = [1, 'a']\n", "settings.toml:2: the setting keys.record must be a list of whole numbers"},
        {"[hosts]\nservice = 1.5\n", "settings.toml:2: the setting hosts.service must be a text in quotes"},
        {"[hosts]\nhttps = [{ a = 1 }]\n", "settings.toml:2: the setting hosts.https must be a list of texts"},
        {"[hosts]\nservice = 'ftp://example.org'\n", "settings.toml:2: the setting hosts.service must begin with"},
        {"[hosts]\nservice = 'example.org'\n", "settings.toml:2: the setting hosts.service must begin with"},
        {"[hosts]\nservice = 'https://'\n", "settings.toml:2: the setting hosts.service names no host"},
        {"[hosts]\nservice = 'https://:443'\n", "settings.toml:2: the setting hosts.service names no host"},
        {"[hosts]\nservice = 'https://exa mple.org'\n",
         "settings.toml:2: the setting hosts.service has a character that an address cannot hold, U+0020: "},
        // A NUL ended the message where the address held it.
        {"[hosts]\nservice = \"https://x.org\\u0000/a\"\n",
         "the setting hosts.service has a character that an address cannot hold, U+0000: \"https://x.org\\u0000/a\""},
        {"[hosts]\nservice = \"https://x.org/a\\u001B[2J\"\n", "U+001B: \"https://x.org/a\\u001B[2J\""},
        {"[hosts]\nservice = 'https://x.org/a|b'\n", "cannot hold, \"|\": \"https://x.org/a|b\""},
        // A letter beyond ASCII was named by its first byte.
        {"[hosts]\nservice = 'https://ex\xC3\xA4mple.org'\n", "cannot hold, U+00E4: \"https://ex\xC3\xA4mple.org\""},
        // A user and password are not a port, and are not repeated where the reason is shown.
        {"[hosts]\nservice = 'https://user:pw@x.org'\n",
         "settings.toml:2: the setting hosts.service names a user or a password, which the game never sends: "
         "\"https://...@x.org\""},
        {"[hosts]\nservice = 'https://x.org?q=1'\n", "settings.toml:2: the setting hosts.service has a query"},
        {"[hosts]\nservice = 'https://x.org#frag'\n", "settings.toml:2: the setting hosts.service has a fragment"},
        {"[hosts]\nservice = 'https://example.org:44x'\n", "settings.toml:2: the setting hosts.service has a port"},
        {"[hosts]\nservice = 'https://example.org:65536'\n", "settings.toml:2: the setting hosts.service has a port"},
        {"[hosts]\nservice = 'https://example.org:0'\n", "settings.toml:2: the setting hosts.service has a port"},
        {"[hosts]\nservice = 'https://example.org/a b'\n", "settings.toml:2: the setting hosts.service has a char"},
        {"[hosts]\nservice = 'https://example.org/?a=1'\n", "settings.toml:2: the setting hosts.service has a query"},
        {"[hosts]\nservice = 'https://example.org/#a'\n", "settings.toml:2: the setting hosts.service has a fragment"},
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
        {"[account]\npassword_offset = 49\n",
         "settings.toml:2: the setting account.password_offset must be a number from 0 to 48, not 49"},
        {"[account]\npassword_offset = -1\n", "settings.toml:2: the setting account.password_offset must be a number"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT([&] { Read(text); }, ThrowsMessage<engine::Error>(HasSubstr(reason))) << text;
    }
}

// Each was taken without a word, and the game went on offline as if no host were set.
TEST_F(EndpointSettings, ASettingOrTableThatTheGameDoesNotKnowIsRefusedWithTheNearestThatItKnows) {
    const std::pair<const char*, const char*> cases[] = {
        {"[hosts]\nservce = 'https://x.org'\n",
         "settings.toml:2: the game knows no setting hosts.servce; the nearest it knows is hosts.service"},
        {"# the servers\n[host]\nservice = 'https://x.org'\n",
         "settings.toml:2: the game knows no table [host]; the nearest it knows is [hosts]"},
        {"service = 'https://x.org'\n",
         "settings.toml:1: the game knows no setting service; the nearest it knows is hosts.service"},
        {"host.service = 'https://x.org'\n", "settings.toml:1: the game knows no table [host]"},
        // A bare table's name is nearest to the table, and a table's or a setting's name in the other's place is named
        // for what it is. A list of tables is not a setting that holds the wrong kind of value.
        {"hostz = 1\n", "settings.toml:1: the game knows no setting hostz; the nearest it knows is [hosts]"},
        {"hosts = 'https://x.org'\n",
         "settings.toml:1: hosts is a table, not a setting: its settings go below a line [hosts]"},
        {"[hosts.service]\nurl = 'https://x.org'\n", "settings.toml:1: hosts.service is a setting, not a table"},
        {"[hosts]\nservice = { url = 'https://x.org' }\n", "settings.toml:2: hosts.service is a setting, not a table"},
        {"\n[[hosts]]\nservice = 'https://x.org'\n[[hosts]]\n",
         "settings.toml:2: hosts is a list of tables, where the game reads one table, [hosts]"},
        {"[[hostz]]\n", "settings.toml:1: the game knows no table [hostz]; the nearest it knows is [hosts]"},
        // Told before the value, which no setting could hold anyway.
        {"[hosts]\nservce = 1.5\n", "settings.toml:2: the game knows no setting hosts.servce; the nearest"},
        // A table that holds nothing, and the first mistake of the file rather than the first of the alphabet.
        {"[hosts]\ncommon = 'https://x.org'\n\n[stores]\n[adds]\n",
         "settings.toml:5: the game knows no table [adds]; the nearest it knows is [ads]"},
        {"[keys]\nrecrod = [1]\n[host]\nservice = 'x'\n",
         "settings.toml:2: the game knows no setting keys.recrod; "
         "the nearest it knows is keys.record"},
        {"\"ho\\u0000sts\" = 1\n", "settings.toml:1: the game knows no setting ho\\u0000sts;"},
        // Typed in capitals, a name was nearest to whatever shared its length: hosts.SERVICE to hosts.portal.
        {"[hosts]\nSERVICE = 'https://x.org'\n",
         "settings.toml:2: the game knows no setting hosts.SERVICE; the nearest it knows is hosts.service"},
        {"[KEYS]\nrecord = [1]\n", "settings.toml:1: the game knows no table [KEYS]; the nearest it knows is [keys]"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT([&] { Read(text); }, ThrowsMessage<engine::Error>(HasSubstr(reason))) << text;
    }
    // Longer than any real setting, and shown cut short rather than filling the box.
    EXPECT_THAT([&] { Read(std::string(100'000, 'x') + " = 1\n"); },
                ThrowsMessage<engine::Error>(HasSubstr("setting " + std::string(160, 'x') + "...; the nearest")));
    std::string escapes;
    for (int i = 0; i < 1000; ++i) escapes += "\\u0001";
    EXPECT_THAT([&] { Read("[hosts]\nservice = \"https://x.org/" + escapes + "\"\n"); },
                ThrowsMessage<engine::Error>(AllOf(HasSubstr("\\u0001...\""), SizeIs(Lt(400)))));
}

// The desktop has no ad network, so a unit only laid the screens out for a banner that never came.
TEST_F(EndpointSettings, AnAdvertUnitIsRefusedWhereNoAdNetworkCanShowIt) {
    for (const char* key : {"unit_id", "interstitial_unit_id"}) {
        const std::string text = std::string("\n[ads]\n") + key + " = 'ca-app-pub-123'\n";
        EXPECT_THAT([&] { Read(text); }, ThrowsMessage<engine::SettingsError>(
                                             HasSubstr("settings.toml:3: the setting ads." + std::string(key) +
                                                       " is for a phone's adverts, which the desktop cannot show")));
    }
    struct Network final : engine::AdNetwork {
        std::shared_ptr<engine::BannerAd> CreateAdMobView(int, const std::string&, bool, int) override { return {}; }
        void RemoveAdMobView() override {}
        std::shared_ptr<engine::FullScreenAd> StartInterstitialAd(const std::string&) override { return {}; }
    };
    engine::AdNetwork::Install(std::make_unique<Network>());
    const ScopeExit uninstall([] { engine::AdNetwork::Install(nullptr); });
    EXPECT_EQ(Read("[ads]\nunit_id = 'unit'\n").adUnitId, "unit");
}

// A refusal tells its kind and its parts apart, so that it can be said in the player's language.
TEST_F(EndpointSettings, ARefusalCarriesItsKindPlaceKeyAndDetails) {
    try {
        Read("[hosts]\n\nservce = 'https://x.org'\n");
        FAIL() << "taken";
    } catch (const engine::SettingsError& error) {
        EXPECT_EQ(error.GetKind(), engine::SettingsError::Kind::UnknownSetting);
        EXPECT_EQ(error.Path(), path);
        EXPECT_EQ(error.Line(), 3U);
        EXPECT_THAT(error.Details(), testing::ElementsAre("hosts.servce", "hosts.service"));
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

// What a player reads of the settings file names every setting that the game reads, and no other.
TEST(EndpointKeys, AreThoseThatTheDocumentationNames) {
    const std::string docs = engine::files::ReadText(std::string(BRIXOLADE_DOCS) + "/services.md");
    std::set<std::string> documented;
    const std::regex row(R"(^\| (`[^|]*`) \|)");
    const std::regex key("`([a-z_]+\\.[a-z_]+)`");
    std::istringstream lines(docs);
    for (std::string line; std::getline(lines, line);) {
        std::smatch cell;
        if (!std::regex_search(line, cell, row)) continue;
        const std::string keys = cell[1];
        for (std::sregex_iterator it(keys.begin(), keys.end(), key), end; it != end; ++it) documented.insert((*it)[1]);
    }
    const std::set<std::string> read(Endpoints::Keys().begin(), Endpoints::Keys().end());
    EXPECT_EQ(documented, read);
}

}  // namespace
}  // namespace brix
