// What takes a running application: whatever expires by frames, and what a picture replays on a surface.
#include "drawing_test.h"
#include "framework/forms/surface_base.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/graphics/font_texture.h"
#include "framework/graphics/material_manager.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/balloon.h"
#include "support/test_application.h"

namespace brix::test {
namespace {

using RunningGraphics = ApplicationTest;

TEST_F(RunningGraphics, AFontTextureExpiresAfterFortyIdleFramesOrSoonerInACrowd) {
    Launch();
    // Text, size and colour are equal for equal strings, so asking again can return the cached
    // image and counts as a use of it.
    auto textureOf = [](const String& text) { return FontTexture::GetFontTexture(text, 8, Graphics::RED); };
    const Ref<Image> kept = textureOf("kept"), idle = textureOf("idle");
    // At frame 30 "kept" is asked for again, which restarts its idle count, while "idle" is left
    // alone. At frame 39 "idle" is still there and at frame 42 it is gone, so the limit falls
    // between the two checks.
    driver.Step(30);
    EXPECT_EQ(textureOf("kept"), kept);
    driver.Step(9);
    EXPECT_FALSE(idle->IsDisposed());
    driver.Step(3);
    EXPECT_TRUE(idle->IsDisposed());

    // By now "kept" has been idle for 12 frames, far below the limit, so it is the number of
    // textures that pushes it out: a hundred newer ones leave it alone, the next one evicts it.
    for (int i = 0; i < 100; ++i) textureOf(std::to_string(i));
    EXPECT_FALSE(kept->IsDisposed());
    textureOf("one too many");
    EXPECT_TRUE(kept->IsDisposed());
}

TEST_F(RunningGraphics, AnIdleBuilderGoesAfterAHundredMeshesAndThenItsMaterial) {
    TestApplication::configure = [] { Config::FRAMEWORK = false; };
    Launch();
    Graphics g;
    MeshManager& meshes = g.GetMeshManager();
    // A weak reference, since a strong one would keep the material alive and the last check could
    // not pass.
    const WeakRef<Material> material = MaterialManager::GetInstance().GetMaterial(g, MakeImage({"R"}), {.alpha = 0.5f});
    meshes.GetMeshBuilder(material);

    // After 99 ended meshes, 52 frames do not free the material; the hundredth mesh followed by a
    // single frame does.
    for (int i = 0; i < 99; ++i) meshes.EndMesh();
    driver.Step(52);
    EXPECT_TRUE(material);
    meshes.EndMesh();
    driver.Step();
    EXPECT_FALSE(material);
}

TEST_F(RunningGraphics, ABalloonDrawnIntoAnOffscreenTargetAppearsWhereThatIsShown) {
    TestApplication::configure = [] { Config::LOCALIZE_FONT_SCALE = false; };
    TestApplication& app = Launch();
    const auto balloon = MakeRef<Balloon>("田", Graphics::LIME);
    const Ref<Offscreen> offscreen = Offscreen::CreateOffscreen(
        [&](Graphics& layer, Offscreen&) {
            balloon->Draw(layer, 30, 40);
            return true;
        },
        nullptr,
        [] {
            return Offscreen::Layout{64, 64};
        });

    // The balloon sits at 30, 40 in the layer and the layer is shown at 20, 100, so it must land
    // at 50, 140, where the second handler draws it directly.
    app.form->onDraw = [&](Graphics& g) { g.DrawImage(offscreen->GetImage(), 20, 100); };
    driver.Step();
    const engine::Bitmap replayed = driver.Screenshot();
    app.form->onDraw = [&](Graphics& g) { balloon->Draw(g, 50, 140); };
    driver.Step();
    EXPECT_TRUE(driver.Screenshot().pixels == replayed.pixels);
    // An empty frame has to differ, or two blank pictures would have passed the comparison above.
    app.form->onDraw = nullptr;
    driver.Step();
    EXPECT_FALSE(driver.Screenshot().pixels == replayed.pixels);
    offscreen->Dispose();
}

TEST_F(RunningGraphics, TouchAreasFollowTheirPicture) {
    constexpr int AREA = 77;
    TestApplication& app = Launch();
    const Ref<Image> image = MakeImage({"RRRRRRRR", "RRRRRRRR"});
    Ref<TouchComponent> placed;
    app.form->onDraw = [&](Graphics& g) {
        const Ref<SurfaceBase> surface = RefOf(SurfaceManagerBase::CurrentSurface());
        const auto area = MakeRef<TouchComponent>();
        area->id = AREA;
        area->x = 5;
        area->y = 1;
        // Replaces the list on each draw, so areas do not pile up. The drawing starts at source
        // column 2, so the area at 5, 1 lands at 30 + 5 - 2 = 33 and 40 + 1 = 41.
        image->touchTasks_ = {{surface, area}};
        g.DrawImage(image, 30, 40, 2, 0, 6, 2);
        placed = surface->GetComponentId(AREA);
    };
    driver.Step();
    ASSERT_TRUE(placed);
    EXPECT_EQ(Point(placed->x, placed->y), Point(33, 41));
}

}  // namespace
}  // namespace brix::test
