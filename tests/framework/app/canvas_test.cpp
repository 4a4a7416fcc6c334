/*
 * These tests cover what the canvas does besides input: handing out its graphics, opening
 * addresses, keeping an advertising banner and choosing its unit. Each launches the application
 * first, then changes static settings in `Config` or `Language` and checks the effect through
 * return values or a recorded list.
 */
#include "framework/graphics/canvas.h"

#include <gmock/gmock.h>

#include "engine/url_opener.h"
#include "framework/app/ad_unit_id.h"
#include "framework/app/config.h"
#include "framework/base/scope_exit.h"
#include "framework/i18n/language.h"
#include "framework/services/service_hooks.h"
#include "support/test_application.h"

namespace brix::test {
namespace {

using testing::ElementsAre;

using CanvasServices = ApplicationTest;

TEST_F(CanvasServices, RefusesASecondPaintUntilTheFirstHasEnded) {
    Launch();
    Canvas& canvas = Canvas::GetInstance();
    Graphics* g = canvas.BeginPaint();
    ASSERT_NE(g, nullptr);
    // A refused call opens nothing, so it needs no `EndPaint`; the single one below closes the
    // first paint. Afterwards the same graphics object is handed out again.
    EXPECT_EQ(canvas.BeginPaint(), nullptr);
    canvas.EndPaint();
    EXPECT_EQ(canvas.BeginPaint(), g);
    canvas.EndPaint();
}

TEST_F(CanvasServices, OpensWebAddressesWithTheLanguageAndNothingElse) {
    TestApplication& app = Launch();
    // The market address is refused only because no store page is set yet, so this loop has to
    // come before the setting below.
    for (const char* refused : {"file:///etc/passwd", "-x", "", "market://details?id=no.store"}) {
        EXPECT_FALSE(Canvas::OpenBrowser(refused)) << refused;
    }
    EXPECT_FALSE(Canvas::JumpReview()) << "no host is set";
    EXPECT_THAT(app.lifeCycle, testing::IsEmpty());

    Config::endpoints.androidStorePage = "https://store.test/details";
    for (const char* url : {"https://a.test/p#top", "http://a.test/p?q=1", "market://details?id=some.game"}) {
        EXPECT_TRUE(Canvas::OpenBrowser(url)) << url;
    }
    // The language goes in front of the fragment and is joined by ? or &, whichever the address
    // needs. The market address becomes the store page, and its referrer is percent-encoded to
    // remain one parameter. Three entries in all show that the refused addresses opened nothing.
    EXPECT_THAT(
        engine::OpenedUrls(),
        ElementsAre("https://a.test/p?_lh=en-US#top", "http://a.test/p?q=1&_lh=en-US",
                    "https://store.test/details?id=some.game&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad"
                    "%26utm_campaign%3Dpz25"));
}

TEST_F(CanvasServices, KeepsTheBannerInStepWithTheSettings) {
    // Static because the local classes below cannot use the automatic variables of the function
    // around them.
    static std::vector<String> log;
    struct Banner : AdBanner {
        void Dispose() override { log.emplace_back("disposed"); }
    };
    struct Service : ServiceHooks {
        Ref<AdBanner> CreateAdMobView(int, const String& unitId, int) override {
            log.push_back(unitId);
            return MakeRef<Banner>();
        }
    } service;
    ServiceHooks::Install(&service);
    // Declared after `service`, so it runs before that object is destroyed and the hooks never
    // point to a dead one.
    const ScopeExit uninstall([] { ServiceHooks::Install(nullptr); });
    Launch();
    Canvas& canvas = Canvas::GetInstance();

    Config::AD_UNIT_ID = "@ja first @en second";
    Config::ADMOB_ENABLE = true;
    // The result tells whether the banner changed: true when it is created, false when the
    // settings are as before, and true again when it is removed.
    EXPECT_TRUE(canvas.UpdateAdMobView());
    EXPECT_FALSE(canvas.UpdateAdMobView());
    Config::ADMOB_ENABLE = false;
    EXPECT_TRUE(canvas.UpdateAdMobView());
    EXPECT_THAT(log, ElementsAre("second", "disposed"));
}

TEST_F(CanvasServices, PicksTheAdUnitOfTheLanguage) {
    Launch();
    // A setting without tags serves both languages. Tabs and repeated spaces separate as well as
    // one space does, and a tag must match as a whole: @japan is not taken for @ja.
    const struct {
        const char* setting;
        const char* english;
        const char* japanese;
    } cases[] = {
        {"plain", "plain", "plain"},
        {"@en only", "only", ""},
        {"@ja\tfirst  @en second", "second", "first"},
        {"@japan x @en", "", ""},
    };
    for (const char* pack : {Language::VELTO_ENGLISH, Language::VELTO_JAPANESE}) {
        Language::SetLanguagePack(pack, nullptr, false);
        // Stops here if the language did not change, since the loop below picks its expected
        // column by it.
        ASSERT_EQ(Language::Japanese(), pack == Language::VELTO_JAPANESE);
        for (const auto& test : cases) {
            EXPECT_EQ(PickAdUnitId(test.setting), Language::Japanese() ? test.japanese : test.english)
                << test.setting << " in " << pack;
        }
    }
}

}  // namespace
}  // namespace brix::test
