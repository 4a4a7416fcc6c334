/*
 * Checks how the game's settings become the static values of Config. Settings go into
 * engine::Settings first, MyConfig::Apply reads them, and Config::Init then derives addresses and
 * switches from them and from the application type, build type and debug flag in force at that
 * moment. A test that changes one of those fields therefore calls Init again before it looks at an
 * address. These fields are static, so within a test each change stays in force for the steps that
 * follow.
 */
#include "game/app/my_config.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "engine/error.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "framework/io/player_prefs.h"
#include "support/headless_engine.h"

namespace brix::game {
namespace {

class GameConfig : public testing::Test {
protected:
    static void Set(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [key, value] : values) engine::Settings::Get().Set(key, value);
    }

private:
    // gtest builds a new fixture for each test, so this engine is up before the body first asks
    // for engine::Settings and goes away after it.
    test::HeadlessEngine engine_;
};

TEST_F(GameConfig, WithoutSettingsTheReleaseIsQuietAndOffline) {
    MyConfig::Apply();
    Config::Init(nullptr);
    EXPECT_EQ(Config::PID, 90);
    EXPECT_FALSE(Config::DEBUG || Config::PRINT || Config::ENGINE_EDITOR);
    // The held keys for fast and slow motion are the framework's, and stay on in a release.
    EXPECT_TRUE(Config::DEBUG_FAST && Config::DEBUG_SLOW);
    EXPECT_FALSE(Config::INTERNET || Config::ADMOB_ENABLE || Config::LANG_HK_ENABLE);
    // With no host set an address must be wholly empty, not a bare path or query such as
    // "/?gid=90".
    for (const String& address :
         {Config::URL_SITE, Config::URL_SP, Config::URL_REVIEW, Config::NUMB_SERVER, MyConfig::SHARE_URL}) {
        EXPECT_EQ(address, "");
    }
}

TEST_F(GameConfig, AddressesAreDerivedFromTheHosts) {
    engine::Settings& settings = engine::Settings::Get();
    // The slash at the end must not be doubled in the results. The next test gives the same host
    // without it and expects the same single slash.
    settings.Set("hosts.portal", "https://portal.test/");
    settings.Set("hosts.portal_path_segment", "abcd1234");
    settings.Set("hosts.app", "https://app.test");
    MyConfig::Apply();
    Config::BUILD_TYPE = Config::BUILDTYPE_AU;
    Config::Init(nullptr);
    EXPECT_TRUE(Config::INTERNET);
    EXPECT_EQ(Config::URL_SITE, "https://portal.test/android/au/en/?pid=90&from=on50");
    EXPECT_EQ(Config::URL_SP, "https://portal.test/abcd1234/pz90/save.php?&pid=90");
    EXPECT_EQ(MyConfig::SHARE_URL, "https://app.test/?gid=90&lh=en");

    Config::APPLI_TYPE = Config::APPLITYPE_DOCOMO;
    Config::Init("http://phone.test/games/a.jar");
    EXPECT_EQ(Config::URL_SITE, "http://phone.test/?&from=pz90");

    // A list of these two numbers is refused by Apply itself, before any Init.
    settings.Set("keys.record", std::vector<std::int64_t>{1, 2});
    EXPECT_THROW(MyConfig::Apply(), engine::Error);
}

TEST_F(GameConfig, EachKindOfBuildLinksToItsOwnSite) {
    Set({{"hosts.portal", "https://portal.test"},
         {"stores.desktop", "https://store.test/dev"},
         {"campaign.domain", "campaign.test"},
         {"campaign.id", "live"},
         {"campaign.staging_id", "stage"}});
    MyConfig::Apply();
    const struct {
        int type;
        int build;
        bool debug;
        const char* site;
    } cases[] = {
        {Config::APPLITYPE_IPHONE, Config::BUILDTYPE_NORMAL, false, "https://portal.test/iphone/en/?pid=90&from=on50"},
        {Config::APPLITYPE_STEAM, Config::BUILDTYPE_NORMAL, false, "https://store.test/dev"},
        {Config::APPLITYPE_ANDROID, Config::BUILDTYPE_AMAZON, false,
         "https://portal.test/android/amazon/en/?pid=90&from=on50"},
        {Config::APPLITYPE_ANDROID, Config::BUILDTYPE_SUGO, false, "https://www.campaign.test/cs/cpsite.html?id=live"},
        {Config::APPLITYPE_ANDROID, Config::BUILDTYPE_SUGO, true, "https://stg.campaign.test/cs/cpsite.html?id=stage"},
    };
    // Apply is not repeated: Init alone must replace the site left by the row before. The two SUGO
    // rows differ just in the debug flag, which changes both the subdomain and the id.
    for (const auto& [type, build, debug, site] : cases) {
        Config::APPLI_TYPE = type;
        Config::BUILD_TYPE = build;
        Config::DEBUG = debug;
        Config::Init(nullptr);
        EXPECT_EQ(Config::URL_SITE, site);
    }
    // Still in the state of the last row, a SUGO build with DEBUG on. Only the build type changes
    // below.
    EXPECT_FALSE(Config::GUI_DIALOG || Config::GUI_INPUTPANEL);
    Config::BUILD_TYPE = Config::BUILDTYPE_HATCH;
    Config::Init(nullptr);
    EXPECT_TRUE(Config::GUI_DIALOG && Config::GUI_INPUTPANEL && Config::FORM_LANGUAGESELECT);
}

TEST_F(GameConfig, DebugBuildsAndReplaysTalkToTheDevelopmentServers) {
    Set({{"hosts.account", "https://account.test"},
         {"hosts.development_account", "https://dev-account.test"},
         {"hosts.notification", "https://notify.test"},
         {"hosts.development_service", "https://dev-service.test"}});
    MyConfig::Apply();
    Config::Init(nullptr);
    EXPECT_EQ(Config::VELTO_ACOUNT_SERVER, "https://account.test/web/");
    EXPECT_EQ(Config::VELTO_NOTIFICATION_SERVER, "https://notify.test/android/notification/cgi/");

    // A replay moves the account side to the development host but leaves notifications where they
    // were. DEBUG, set further down with the replay still active, moves those too.
    Config::inputReplayActive_ = true;
    Config::Init(nullptr);
    EXPECT_EQ(Config::NUMB_SERVER, "https://dev-account.test/ncmb/");
    EXPECT_EQ(Config::VELTO_NOTIFICATION_SERVER, "https://notify.test/android/notification/cgi/");

    Config::DEBUG = true;
    Config::Init(nullptr);
    EXPECT_EQ(Config::VELTO_NOTIFICATION_SERVER, "https://dev-service.test/android/notification/cgi/");
}

TEST_F(GameConfig, StoreBuildsAskForThePackagedFormats) {
    MyConfig::Apply();
    EXPECT_EQ(Config::ConvertExtension("title.gif.mld"), "title.png.ogg");
    // No Init is needed here, as the type is looked at when a name is converted. Before this
    // change both extensions in the one name were replaced.
    Config::APPLI_TYPE = Config::APPLITYPE_DOCOMO;
    EXPECT_EQ(Config::ConvertExtension("title.gif.mld"), "title.gif.mld");
}

TEST_F(GameConfig, AContainedGameKeepsItsHostsDebugSwitches) {
    PlayerPrefs::SetString("BUILD_EMULATION", "ja");
    MyConfig::APPLI_TYPE = Config::APPLITYPE_IPHONE;
    // With false the type chosen in MyConfig reaches Config, while the plain call in the next test
    // ends with Android. The switches are on after Apply alone, without Init.
    MyConfig::Apply(false);
    EXPECT_TRUE(Config::DEBUG && Config::DEBUG_FAST && Config::LANG_HK_ENABLE);
    EXPECT_EQ(Config::APPLI_VERSION, 122);
    EXPECT_EQ(Config::LANGUAGE, 0);
    EXPECT_EQ(Config::APPLI_TYPE, Config::APPLITYPE_IPHONE);
}

TEST_F(GameConfig, OutsideTheEditorTheTypeIsNotTheGamesToChoose) {
    MyConfig::APPLI_TYPE = Config::APPLITYPE_IPHONE;
    MyConfig::Apply();
    EXPECT_EQ(Config::APPLI_TYPE, Config::APPLITYPE_ANDROID);
}

TEST_F(GameConfig, ADeveloperValueIsTheFirstWordAfterAKeyThatIsAPattern) {
    const test::TempFolder home;
    // Points the lookup at an empty folder, so that a developer's own file cannot change the
    // result. Without a file the value is null.
    setenv("XDG_CONFIG_HOME", home.Path().c_str(), 1);
    EXPECT_TRUE(Config::GetConfigValue("a.b").IsNull());
    engine::files::WriteText(home / "brixolade/config.inf", "a.b = two words\n  axb = 1 \r\nlevel=7\n");
    // The dot matches any character, so "axb" fits, and its line gives the answer rather than the
    // literal "a.b" above it. The blanks and the carriage return around the 1 are dropped.
    EXPECT_EQ(Config::GetConfigValue("a.b"), "1");
    EXPECT_EQ(Config::GetConfigValue("lev[a-z]+"), "7");
    // The pattern has to fit the whole key: "evel" is found inside "level" but gives null.
    EXPECT_TRUE(Config::GetConfigValue("evel").IsNull());
}

}  // namespace
}  // namespace brix::game
