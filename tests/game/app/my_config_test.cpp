#include "game/app/my_config.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/error.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "framework/io/player_prefs.h"
#include "support/headless_engine.h"

namespace brix::game {
namespace {

class GameConfig : public testing::Test {
    test::HeadlessEngine engine_;
};

TEST_F(GameConfig, WithoutSettingsTheReleaseIsQuietAndOffline) {
    MyConfig::Apply();
    Config::Init(nullptr);
    EXPECT_EQ(Config::PID, 90);
    EXPECT_FALSE(Config::DEBUG || Config::PRINT || Config::ENGINE_EDITOR || Config::DEBUG_FAST || Config::DEBUG_SLOW);
    EXPECT_FALSE(Config::INTERNET || Config::ADMOB_ENABLE || Config::LANG_HK_ENABLE);
    for (const String& address :
         {Config::URL_SITE, Config::URL_SP, Config::URL_REVIEW, Config::NUMB_SERVER, MyConfig::SHARE_URL}) {
        EXPECT_EQ(address, "");
    }
}

TEST_F(GameConfig, AddressesAreDerivedFromTheHosts) {
    engine::Settings& settings = engine::Settings::Get();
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

    settings.Set("keys.record", std::vector<std::int64_t>{1, 2});
    EXPECT_THROW(MyConfig::Apply(), engine::Error);
}

TEST_F(GameConfig, AContainedGameKeepsItsHostsDebugSwitches) {
    PlayerPrefs::SetString("BUILD_EMULATION", "ja");
    MyConfig::APPLI_TYPE = Config::APPLITYPE_IPHONE;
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

TEST_F(GameConfig, DeveloperValuesAreFoundByTheirLiteralKey) {
    const test::TempFolder home;
    setenv("XDG_CONFIG_HOME", home.Path().c_str(), 1);
    EXPECT_TRUE(Config::GetConfigValue("a.b").IsNull());
    engine::files::WriteText(home / "brixolade/config.inf", "axb=1\na.b = two words\n  a.b = 3 \r\n");
    EXPECT_EQ(Config::GetConfigValue("a.b"), "3");
}

}  // namespace
}  // namespace brix::game
