/*
 * Checks how batched drawing is sorted into materials and meshes, how long these live, and how
 * depth orders them. Drawing state and options select a material, a mesh builder collects the
 * geometry for it, and a flush draws the result. Weak references observe the lifetimes, as a
 * strong one would itself keep the object alive.
 */
#include "drawing_test.h"
#include "framework/graphics/material_manager.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/io/storage.h"

namespace brix::test {
namespace {

class Meshes : public DrawingTest {
protected:
    Meshes() {
        UseBatching(true);
        g.SetClipEnable(false);
    }

    Ref<Material> MaterialFor(const Ref<Image>& image, const DrawOptions& options = {}) {
        return MaterialManager::GetInstance().GetMaterial(g, image, options);
    }

    // Each pass stands for one frame's clean-up, so idle time is counted in calls and not in
    // seconds.
    static void Sweep(int frames) {
        for (int i = 0; i < frames; ++i) MaterialManager::GetInstance().RemoveInvalidMaterials();
    }
};

TEST_F(Meshes, MaterialKeysTellTheDrawingsApart) {
    const Ref<Image> opaque = MakeImage({"R"}), mixed = MakeImage({"Rr"});
    EXPECT_EQ(MaterialFor(nullptr)->key_, "Velto/Shape");
    EXPECT_EQ(MaterialFor(nullptr, {.alpha = 0.5f})->key_, "Velto/Shape-Trans");
    EXPECT_EQ(MaterialFor(opaque)->key_, "Velto/Unc/Texture-Opaque");
    EXPECT_EQ(MaterialFor(opaque, {.alpha = 0.005f})->key_, "Velto/Texture-Alpha");
    EXPECT_EQ(MaterialFor(mixed, {.opaTransOrder = OpaTransOrder::Opaque})->key_, "Velto/Unc/Texture-AlphaOT1");
    EXPECT_EQ(MaterialFor(opaque, {.clipRegion = true})->key_, "Velto/Clip/Texture");
    EXPECT_EQ(MaterialFor(opaque, {.clearColor = true, .clearStencil = true})->key_, "Velto/Clear/ColorStencil");
    // The same image and state give the same material object, while an image with equal pixels
    // still gets its own.
    EXPECT_EQ(MaterialFor(opaque), MaterialFor(opaque));
    EXPECT_NE(MaterialFor(opaque), MaterialFor(MakeImage({"R"})));

    // Changes the state that later lookups read, so it has to follow the plain cases above.
    g.SetRenderMode(Graphics::OP_SUB, 0, 100);
    g.SetRenderQueue(10);
    EXPECT_EQ(MaterialFor(nullptr)->key_, "Velto/Shape-Sub2-Trans,q+10");
    EXPECT_EQ(MaterialFor(nullptr)->GetRenderQueue(), Shader::QUEUE_TRANSPARENT - 1 + 10);
}

TEST_F(Meshes, TheSweepDropsIdleMaterialsAndDisposedImagesButNotWhatAMeshHolds) {
    Ref<Image> image = MakeImage({"R"});
    g.DrawImage(image, 0, 0);
    g.FillRect(0, 0, 1, 1);
    const WeakRef<Material> drawn = MaterialFor(nullptr);
    // The new blend mode leads to another material, which no drawing uses and no mesh holds.
    g.SetBlendMode(Graphics::BLEND_COLOR, Graphics::RED);
    const WeakRef<Material> idle = MaterialFor(nullptr);

    // An unused material outlives 50 sweeps and is gone after 52.
    Sweep(50);
    EXPECT_TRUE(idle);
    Sweep(2);
    EXPECT_FALSE(idle);
    EXPECT_FALSE(drawn->IsDisposed());

    const WeakRef<Image> disposed = image;
    // Drops the test's own reference along with disposing, so that only the renderer can still
    // hold the image. The mesh that drew it now counts as broken.
    std::exchange(image, nullptr)->Dispose();
    EXPECT_TRUE(g.GetMeshManager().CheckBrokenMesh());
    Sweep(1);
    g.FlushGLRender();
    EXPECT_FALSE(disposed);
}

TEST_F(Meshes, AnOverflowingLayerReusesItsGroups) {
    MeshBuilder& builder = g.GetMeshManager().GetMeshBuilder(MaterialFor(nullptr));
    for (int frame = 0; frame < 3; ++frame) {
        g.GetMeshManager().BeginMesh();
        // 10000 quads make 20000 triangles and need two groups. Later frames must fill those two
        // again; appending would give four and then six.
        for (int i = 0; i < 10000; ++i) builder.AddQuad(RectangleF(0, 0, 1, 1), 0, 0, 1, 1);
        EXPECT_EQ(builder.GetTriangleCount(), 20000);
        EXPECT_EQ(builder.GetLayers().at(0).groups.size(), 2u);
    }
}

TEST_F(Meshes, ClearingLetsGoOfEveryBuilderEvenAnEmptyOne) {
    g.FillRect(0, 0, 1, 1);
    const WeakRef<Material> drawn = MaterialFor(nullptr);
    const WeakRef<Material> empty = MaterialFor(nullptr, {.alpha = 0.5f});
    // Creates a builder without any geometry, which holds its material all the same.
    g.GetMeshManager().GetMeshBuilder(empty);
    // Both managers have to let go before the weak references can become empty.
    g.GetMeshManager().Clear();
    MaterialManager::GetInstance().Clear();
    EXPECT_FALSE(drawn);
    EXPECT_FALSE(empty);
}

TEST_F(Meshes, DepthAndDepthLayersOverrideTheOrderOfDrawing) {
    MeshManager& meshes = g.GetMeshManager();
    // White is drawn first and at depth 0, yet the higher layer puts it in front of all that layer
    // 0 draws over it.
    meshes.SetDepthLayer(1);
    meshes.SetDepth(0, true);
    g.FillRect(0, 0, 1, 1, Graphics::WHITE);
    meshes.SetDepthLayer(0);
    g.SetDepth(20);
    g.FillRect(0, 0, 3, 1, Graphics::RED);
    // Lower than the red's 20, so the later green shows only in column 3, where the red ends.
    g.SetDepth(10);
    g.FillRect(0, 0, 4, 1, Graphics::LIME);
    meshes.SetDepthFront();
    g.FillRect(2, 0, 1, 1, Graphics::BLUE);
    EXPECT_TRUE(Shows({"WRBG."}));
}

TEST_F(Meshes, TheExportWritesEachShaderUnderItsName) {
    ShaderBuilder::OutputShaders();
    const Bytes text = Storage::Read(Storage::MEDIA_DATAFOLDER, false, "shader/Velto/GUI/Texture-Add1.shader");
    // The tab and the line break pin the end of the line, so further text after the blend
    // operation would not match.
    EXPECT_NE(std::string(text.begin(), text.end()).find("\tBlend Add\n"), std::string::npos);
}

}  // namespace
}  // namespace brix::test
