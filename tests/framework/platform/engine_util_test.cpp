/*
 * Checks the engine helpers: the version comparison, and a screenshot's way from the cleared
 * screen through a file into a texture.
 */
#include "framework/platform/engine_util.h"

#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/gpu.h"
#include "engine/texture.h"
#include "support/engine_printers.h"
#include "support/headless_engine.h"

namespace brix::EngineUtil {
namespace {

TEST(EngineUtil, VersionsCompareByNumberAsFarAsBothGo) {
    // Compared as text, "999.9" would come after 6000 and "10000" before it. Parts that one side
    // lacks are not compared, so "6000" passes.
    for (const char* version : {"6000", "6000.0.0.5", "2021.3.11", " 6000.0.0f1", "999.9"}) {
        EXPECT_TRUE(CheckEngineVersion(version)) << version;
    }
    for (const char* version : {"6000.0.1b4", "6000.1", "10000"}) EXPECT_FALSE(CheckEngineVersion(version)) << version;
}

TEST(EngineUtil, AScreenshotLoadsIntoATextureWhichBadBytesLeaveAlone) {
    constexpr engine::Color TEAL{0, 128, 128, 255};
    const test::HeadlessEngine running(6, 4);
    const test::TempFolder folder;
    engine::Gpu::Get().Clear({.color = TEAL});
    CaptureScreenshot(folder / "shot.png");

    engine::Texture texture(1, 1);
    EXPECT_TRUE(LoadImage(texture, Bytes::From(engine::files::Read(folder / "shot.png"))));
    // Neither bytes that are no image nor a width of 0 may touch the texture, which keeps the size
    // and colour loaded above.
    EXPECT_FALSE(LoadImage(texture, {1, 2, 3}));
    EXPECT_FALSE(Resize(texture, 0, 4));
    EXPECT_EQ(texture.Width(), 6);
    EXPECT_EQ(texture.GetPixel(5, 3), TEAL);
}

}  // namespace
}  // namespace brix::EngineUtil
