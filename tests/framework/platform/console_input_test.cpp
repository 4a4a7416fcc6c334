// The desktop platform's small buttons, and the console's start-up error, in a running application.
#include <gmock/gmock.h>

#include <atomic>

#include "engine/url_opener.h"
#include "framework/app/config.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/dialog_form.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/surface_base.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/graphics/graphics.h"
#include "framework/io/player_prefs.h"
#include "framework/media/image.h"
#include "framework/media/seb.h"
#include "framework/media/veltolib.h"
#include "framework/platform/steam_input_manager.h"
#include "framework/platform/xbox_manager.h"
#include "support/test_application.h"

namespace brix::test {
namespace {

namespace steam = SteamInputManager;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int AREA_ID = 40;

struct Area {
    int x, y, width, height, value;
    bool operator==(const Area&) const = default;
};

class DesktopButtons : public ApplicationTest {
protected:
    // Draws the three buttons in every frame, as the platform that the editor names.
    void DrawOn(Platforms platform) {
        // Runs in later frames, after DrawOn has returned, so the platform is captured by value.
        // The editor flag is set just for the drawing of the buttons and reset on leaving, so the
        // rest of the application does not run as in the editor.
        app_->form->onDraw = [this, platform](Graphics& g) {
            Config::ENGINE_EDITOR = true;
            Config::editorPlatform_ = static_cast<int>(platform);
            const ScopeExit back([] { Config::ENGINE_EDITOR = false; });
            // Cleared in each frame, so the list holds the buttons of the latest one.
            areas.clear();
            const auto add = [this](Graphics&, int id, int x, int y, int w, int h, int value,
                                    const Ref<TouchOption>& option) {
                areas.push_back({x, y, w, h, value});
                // The area is also registered with the surface, as a real one would be, so that
                // the driver can click it.
                SurfaceManagerBase::CurrentSurface()->AddTouchComponent(id, x, y, w, h, value, option);
            };
            steam::DrawButton(g, 200, 10, AREA_ID, add);
            steam::DrawKeyboardButton(g, 250, 10, AREA_ID, add);
            steam::DrawReviewButton(g, 10, 10, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP, AREA_ID, add);
        };
        driver.Step(2);
    }

    // Launches the application while the fixture is built, so a test can draw at once.
    TestApplication* app_ = &Launch();
    std::vector<Area> areas;
};

TEST_F(DesktopButtons, AreDrawnOnlyOnTheDesktopAndTheReviewButtonOnlyUntilItIsUsed) {
    DrawOn(Platforms::Android);
    EXPECT_THAT(areas, IsEmpty());

    DrawOn(Platforms::x86);
    const Sprite review = Veltolib::ButtonReview()->GetSprite(0, 0);
    // Each length is scaled and cut to a whole number on its own, so 50 gives 7.5 and then 7.
    // Scaling a sum instead could differ by a pixel. The centre is half the scaled picture from
    // the corner at 10, 10, and the sprite's offset is added to that.
    const auto scaled = [](int length) { return static_cast<int>(static_cast<float>(length) * 0.15F); };
    const int centreX = 10 + scaled(review.W() / 2);
    const int centreY = 10 + scaled(review.H() / 2);
    ASSERT_EQ(areas.size(), 3U);
    EXPECT_EQ(areas[0].value, steam::VALUE_CONTROLLER);
    EXPECT_EQ(areas[1].value, steam::VALUE_KEYBOARD);
    EXPECT_EQ(areas[2], (Area{centreX + scaled(review.X()), centreY + scaled(review.Y()), scaled(review.W()),
                              scaled(review.H()), steam::VALUE_REVIEW}));

    // Both parts of the address are set before the click, which opens the page and stores the
    // preference. The next frame then draws two buttons, without the review one.
    Config::MAINPRODUCT_ID = "BX1";
    Config::endpoints.desktopStorePage = "https://store.test/p/";
    ASSERT_TRUE(driver.ClickArea(AREA_ID, steam::VALUE_REVIEW));
    EXPECT_EQ(PlayerPrefs::GetInt(steam::PREF_STEAM_REVIEW, 0), 1);
    EXPECT_THAT(engine::OpenedUrls(), ElementsAre("https://store.test/p/BX1?_lh=en-US"));
    driver.Step();
    EXPECT_EQ(areas.size(), 2U);
}

TEST(DesktopGlyphs, OnlyAnAllWhiteGlyphTurnsBlack) {
    const auto pixels = [](std::initializer_list<engine::Color> colors) { return std::vector<engine::Color>(colors); };
    constexpr engine::Color clear = {255, 255, 255, 0};
    // In the first case each channel is inverted, 255 - 240 = 15, and the alpha is kept; 230 still
    // counts as white. In the second, one opaque grey pixel leaves the whole glyph as it was.
    // Pixels with no alpha do not change in either.
    for (const auto& [before, after] : std::vector<std::pair<std::vector<engine::Color>, std::vector<engine::Color>>>{
             {pixels({{255, 255, 255, 255}, {240, 250, 230, 128}, clear}),
              pixels({{0, 0, 0, 255}, {15, 5, 25, 128}, clear})},
             {pixels({{255, 255, 255, 255}, {128, 128, 128, 255}, clear}),
              pixels({{255, 255, 255, 255}, {128, 128, 128, 255}, clear})},
         }) {
        const Ref<Image> glyph = Image::CreateImage(3, 1, Image::Format::ARGB32);
        glyph->SetNativePixels(0, 0, 3, 1, before);
        steam::Button::CreateVisibility(*glyph);
        EXPECT_EQ(glyph->GetNativePixels(0, 0, 3, 1), after);
    }
}

using ConsoleStart = ApplicationTest;

TEST_F(ConsoleStart, AFailureHoldsItsWorkerUntilASecondAfterThePlayerRetries) {
    Launch();
    // Written by the worker and read by the test's thread, hence atomic.
    std::atomic<bool> returned = false;
    const JThread worker = JThread::Run([&] {
        XboxManager::ShowErrorDialog("Sign-in", 255);
        returned = true;
    });
    ASSERT_TRUE(driver.StepUntil([] { return !DialogForm::IsEnd(); }, 100));
    // Without a key press the worker stays held, however many of these frames pass.
    driver.Step(40);
    EXPECT_FALSE(returned);
    driver.Press(engine::key::RETURN);
    // The dialog closes with the key press, but the worker is let go later, so the two are checked
    // apart.
    EXPECT_TRUE(DialogForm::IsEnd());
    EXPECT_FALSE(returned) << "not before the second has passed";
    EXPECT_TRUE(driver.StepUntil([&] { return returned.load(); }, 40));
    // The worker refers to locals of this test, so it has to end before they do.
    worker.Join();
}

}  // namespace
}  // namespace brix::test
