/*
 * Checks the lettering that GraphicsFont makes from a queued entry, and the recolouring beneath
 * it. The first test lets the running application render an entry, reads the written picture and
 * hash back from disk, then draws the picture through the form's paint callback. The second leaves
 * the application's drawing aside and feeds Lettering a picture of four hand-set pixels.
 */
#include "framework/media/graphics_font.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/files.h"
#include "framework/app/config.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/lettering.h"
#include "support/test_application.h"

namespace brix::test {
namespace {

TEST(GraphicsFont, TheFormRendersQueuedLetteringWhichIsThenDrawnAtHalfSize) {
    const TempFolder project;
    // The paths read further down are relative, so the working folder has to be the temporary
    // project before the driver starts.
    ASSERT_EQ(chdir(project.Path().c_str()), 0);
    lab::Driver driver({.dataFolder = project / "saves", .width = 480, .height = 480});
    TestApplication& app = driver.Start<TestApplication>();
    driver.Step(10);

    // The numbers return in the pixel checks: 90 is 0x5A, so "0,0,90" is read as 0x00005A at the
    // top of the stem and "90,0,90" as 0x5A005A on the bottom row.
    const auto title =
        MakeRef<GraphicsFont::Data>("title.png", "HIT", 20, 1, "255,255,0|0,255,0", "0", "90,0,90", "0,0,90");
    Config::ENGINE_EDITOR = true;
    GraphicsFont::Create(title, false);
    Config::ENGINE_EDITOR = false;
    driver.Step(8);
    EXPECT_TRUE(GraphicsFont::taskList_.IsEmpty());
    EXPECT_EQ(FormManagerBase::FindTopForm(), app.form);
    const std::string written = "Assets/Resources/Data/" + GraphicsFont::GetFolder().ToUtf8() + "/title";
    EXPECT_EQ(engine::files::ReadText(written + "_hash.txt"), std::to_string(title->GetHashCode()));

    // Down the stem of the H: the outline, yellow turning green, the outline, the shadow.
    const Ref<Image> picture = Image::Load(Bytes::From(engine::files::Read(written + ".png.bytes")));
    const int bottom = picture->GetHeight() - 1;
    EXPECT_EQ(picture->GetRGBPixel(4, 1) & 0xFFFFFF, 0x00005A);
    EXPECT_GT(picture->GetPixel(4, 5).r, 200);
    EXPECT_LT(picture->GetPixel(4, bottom - 7).r, 60);
    EXPECT_GT(picture->GetPixel(4, bottom - 7).g, 200);
    EXPECT_EQ(picture->GetRGBPixel(4, bottom) & 0xFFFFFF, 0x5A005A);

    // These expectations run when the form is painted, which takes the step that follows.
    app.form->onDraw = [](Graphics& g) {
        EXPECT_TRUE(GraphicsFont::Draw(g, "title", 0, 0, GraphicsFont::ANY_WIDTH, Graphics::ANCHOR_DEFAULT));
        EXPECT_FALSE(GraphicsFont::Draw(g, "unknown", 0, 0, GraphicsFont::ANY_WIDTH, Graphics::ANCHOR_DEFAULT));
    };
    driver.Step(1);
    EXPECT_EQ(driver.Screenshot().At(4, 5), picture->GetPixel(4, 5));
}

// Without an outline the body swallows its blends with the background, and nothing is mixed into it.
TEST(GraphicsFont, WithoutOutlinesTheBodyIsOneSolidColour) {
    const TempFolder saves;
    lab::Driver driver({.dataFolder = saves.Path()});
    driver.Start<TestApplication>();
    const Ref<Image> screenshot = Image::CreateImage(4, 1, Image::Format::ARGB32);
    // Blue is the ground at both ends, red the body, and 128,0,128 the blend halfway between. Of
    // the 4 columns the 2 that are not blue remain, and the blend turns as green as the body.
    const engine::Color keys[] = {{0, 0, 255, 255}, {255, 0, 0, 255}, {128, 0, 128, 255}, {0, 0, 255, 255}};
    for (int x = 0; x < 4; ++x) screenshot->SetPixel(x, 0, keys[x]);

    GraphicsFont::Data entry;
    entry.FontColors = {{0, 1, 0, 1}};
    const Ref<Image> lettering = Lettering(*screenshot, {0, 0, 4, 1}, 0).Convert(entry);
    ASSERT_EQ(lettering->GetWidth(), 2);
    constexpr engine::Color GREEN{0, 255, 0, 255};
    EXPECT_EQ(lettering->GetPixel(0, 0), GREEN);
    EXPECT_EQ(lettering->GetPixel(1, 0), GREEN);
}

}  // namespace
}  // namespace brix::test
