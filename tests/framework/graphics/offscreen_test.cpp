/*
 * Checks offscreen targets, which are painted by delegates during a frame and then drawn like an
 * ordinary image. A dynamic delegate may paint anew in each frame or decline, while the static
 * layer is kept and combined with it by depth. Most tests set the fixture's paint functions, call
 * Create() and compare the screen after NextFrameShows(); staticRenders tells whether the static
 * layer was really kept.
 */
#include "framework/graphics/offscreen.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "drawing_test.h"
#include "engine/console.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/mesh_record.h"

namespace brix::test {
namespace {

class Offscreens : public DrawingTest {
protected:
    using Paint = std::function<void(Graphics&)>;

    Offscreens() { engine->Start(listener_); }
    // Runs before the base class releases the media and while the members that the delegates read
    // still exist.
    ~Offscreens() override { Offscreen::DisposeAll(); }

    // The delegates look up dynamics, statics and layout at each call, so a test can change them
    // between frames without creating the target again. An empty dynamics makes the dynamic
    // delegate return false, which declines the frame; the static one always accepts.
    void Create(int density = 1) {
        offscreen = Offscreen::CreateOffscreen(
            [this](Graphics& layer, Offscreen&) {
                if (dynamics) dynamics(layer);
                return dynamics != nullptr;
            },
            [this](Graphics& layer, Offscreen&) {
                ++staticRenders;
                if (statics) statics(layer);
                return true;
            },
            [this] { return layout; }, 0, density);
    }

    // Runs a frame and puts the target's picture on the screen.
    testing::AssertionResult NextFrameShows(const Art& expected) {
        engine->RunFrame();
        // Clears the screen after the frame, so that a '.' in the expected art means the target
        // left that pixel black or lies elsewhere.
        NewPaint();
        g.DrawImage(offscreen->GetImage(), 0, 0);
        return Shows(expected);
    }

    // Larger than the default 10 x 10 target, to cover it whole.
    static void Background(Graphics& layer) { layer.FillRect(0, 0, 32, 32, Graphics::BLACK); }

    Offscreen::Layout layout{10, 10, Image::Format::RGB24, Image::Filter::Point};
    Paint dynamics = Background;
    Paint statics;
    int staticRenders = 0;
    Ref<Offscreen> offscreen;

private:
    engine::FrameListener listener_;
};

// As on the arcade's floor: walls in the static layer, people in the dynamic one, one depth unit apart.
TEST_F(Offscreens, TheLayersInterleaveByDepthAndTheStaticOneFollowsItsTransform) {
    // The gaps matter: the wall is open at its third column and the person at the tenth, where the
    // other layer or the background shows through.
    const Ref<Image> wall = MakeImage({"RR R"}), person = MakeImage({"GGGGGGGGG "});
    statics = [&](Graphics& layer) {
        layer.GetMeshManager().SetDepth(100);
        layer.DrawImage(wall, 0, 0);
        layer.GetMeshManager().SetDepth(102);
        layer.DrawImage(wall, 5, 0);
    };
    int personDepth = 101;
    dynamics = [&](Graphics& layer) {
        Background(layer);
        layer.GetMeshManager().SetDepth(personDepth);
        layer.DrawImage(person, 1, 0);
        layer.FillRect(2, 0, 1, 1, Graphics::BLUE);
    };
    Create();
    // At depth 101 the person covers the wall of depth 100 at columns 1 and 3, but the wall of
    // depth 102 covers the person at 5, 6 and 8. The eleventh column lies beside the target.
    EXPECT_TRUE(NextFrameShows({"RGBGGRRGRG."}));
    personDepth = 99;
    EXPECT_TRUE(NextFrameShows({"RRBRGRRGRG."}));

    // Moves the walls by one column and one row. Neither this nor the new height may run the
    // static delegate again.
    offscreen->SetStaticsTransform(1, 1, 0, 1, 1);
    layout.height = 100;
    EXPECT_TRUE(NextFrameShows({".GBGGGGGGG.", ".RR.R.RR.R."}));
    EXPECT_EQ(staticRenders, 1);
}

TEST_F(Offscreens, ADelegateThatDeclinesKeepsThePictureAndItsImages) {
    const Ref<Image> image = MakeImage({"RG"});
    // The image may idle for 2 counts, and the loop below advances by 5 without the delegate
    // drawing it. It survives only if the kept picture still counts as a use.
    image->SetExpiration(true, 2);
    dynamics = [&](Graphics& layer) { layer.DrawImage(image, 0, 0); };
    Create();
    EXPECT_TRUE(NextFrameShows({"RG."}));

    dynamics = nullptr;
    for (int frame = 0; frame < 5; ++frame) {
        ++Config::checkCount;
        EXPECT_TRUE(NextFrameShows({"RG."}));
        Image::UnuseExpirationImages();
    }
    EXPECT_FALSE(image->IsDisposed());
}

TEST_F(Offscreens, ADisposedImageMakesTheStaticLayerRenderAgain) {
    Ref<Image> image = MakeImage({"R"});
    statics = [&](Graphics& layer) {
        // Lifts the static drawing above the black that the default dynamic layer fills.
        layer.SetDepth(1);
        layer.DrawImage(image, 0, 0);
    };
    Create();
    EXPECT_TRUE(NextFrameShows({"R"}));
    // Puts the green image in place for the delegate, which captured the variable by reference,
    // and disposes the red one. Nothing else asks for a new static render.
    std::exchange(image, MakeImage({"G"}))->Dispose();
    EXPECT_TRUE(NextFrameShows({"G"}));
}

TEST_F(Offscreens, RecordedDrawingCanBeTakenOutOfTheStaticLayer) {
    std::vector<Ref<MeshRecord>> records;
    statics = [&](Graphics& layer) {
        layer.SetDepth(1);
        for (const int color : {Graphics::RED, Graphics::LIME, Graphics::BLUE, Graphics::WHITE}) {
            layer.BeginMeshRecord();
            // The number of records so far is the column, so record i paints column i.
            layer.FillRect(records.size(), 0, 1, 1, color);
            records.push_back(layer.EndMeshRecord());
        }
    };
    Create();
    EXPECT_TRUE(NextFrameShows({"RGBW"}));
    // From here on, deleting record 2 takes the white of record 3 with it.
    MeshRecord::Combine(records[2], records[3]);
    records[0]->Delete();
    EXPECT_TRUE(NextFrameShows({".GBW"}));

    // Deleting a record twice must not take anything else out; the green beside it stays.
    records[0]->Delete();
    records[2]->Delete();
    // Adds to the kept static layer without running the static delegate, so the count remains 1.
    offscreen->RenderAlterStatics([](Graphics& layer, Offscreen&) {
        layer.FillRect(0, 0, 1, 1, Graphics::YELLOW);
        return true;
    });
    EXPECT_TRUE(NextFrameShows({"YG.."}));
    EXPECT_EQ(staticRenders, 1);
}

TEST_F(Offscreens, FurtherStaticLayersArePlacedOnTheirOwn) {
    Create();
    engine->RunFrame();
    // The ids need not be consecutive.
    for (const int id : {0, 2}) {
        offscreen->RenderMultiStatics(id, [](Graphics& layer, Offscreen&, int which) {
            layer.SetDepth(1);
            layer.FillRect(0, 0, 1, 1, which == 0 ? Graphics::RED : Graphics::BLUE);
            return true;
        });
    }
    // Moves layer 2 to column 2 and doubles its width, so one blue pixel covers columns 2 and 3.
    // Layer 0 keeps its place.
    offscreen->SetMultiStaticsTransform(2, 2, 0, 0, 2, 1);
    EXPECT_TRUE(NextFrameShows({"R.BB."}));
}

TEST_F(Offscreens, TheDynamicLayerCanClip) {
    dynamics = [](Graphics& layer) {
        layer.FillRect(0, 0, 4, 2, Graphics::BLUE);
        layer.SetClipEnable(true);
        layer.SetClip(1, 0, 2, 1);
        layer.FillRect(0, 0, 4, 2, Graphics::RED);
    };
    Create();
    EXPECT_TRUE(NextFrameShows({"BRRB", "BBBB"}));
}

TEST_F(Offscreens, ADenseTargetIsAPowerOfTwoAndShowsAtItsLogicalSize) {
    layout.width = 100;
    layout.height = 60;
    dynamics = [](Graphics& layer) { layer.FillRect(1, 0, 2, 1, Graphics::RED); };
    Create(2);
    // 100 x 60 at density 2 is 200 x 120, rounded up to 256 x 128. The picture still shows a
    // two-pixel rectangle as two pixels.
    EXPECT_EQ(offscreen->GetWidth(), 256);
    EXPECT_EQ(offscreen->GetHeight(), 128);
    EXPECT_TRUE(NextFrameShows({".RR.", "...."}));
}

TEST_F(Offscreens, ANarrowFormatIsNamedWhenPrinting) {
    std::vector<std::string> console;
    engine::console::SetObserver([&](auto, std::string_view line) { console.emplace_back(line); });
    // Declared after the console vector and therefore destroyed before it, so the observer never
    // outlives the vector it writes to.
    const ScopeExit stopObserving([] { engine::console::SetObserver(nullptr); });
    Create();
    // Printing is still off here, so this first narrow format leaves no line.
    offscreen->Resize(32, 32, Image::Format::RGB565, Image::Filter::Point, true);
    Config::PRINT = true;
    offscreen->Resize(32, 32, Image::Format::RGB24, Image::Filter::Point, true);
    offscreen->Resize(32, 32, Image::Format::ARGB4444, Image::Filter::Point, true);
    offscreen->Resize(32, 32, Image::Format::RGB565, Image::Filter::Point, true);
    EXPECT_THAT(console, testing::ElementsAre("ARGB4444 は使用しないでください。", "RGB565 は使用しないでください。"));
}

TEST_F(Offscreens, BlurSoftensAKeptPictureAndThenStops) {
    layout.width = layout.height = 64;
    dynamics = [](Graphics& layer) { layer.FillRect(0, 0, 32, 64, Graphics::WHITE); };
    Create();
    engine->RunFrame();
    // Declining from now on keeps the picture, so changes in later frames come from the blur
    // alone.
    dynamics = nullptr;
    offscreen->SetBlur(true);
    std::vector<int> besideEdge;
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_TRUE(NextFrameShows({"W"}));
        // The white ends at column 31, so any brightness at column 33 has spread there. It grows
        // in the second frame and is the same in the fourth.
        besideEdge.push_back(PixelAt(33, 32) & 0xFF);
    }
    EXPECT_GT(besideEdge[0], 0);
    EXPECT_GT(besideEdge[1], besideEdge[0]);
    EXPECT_EQ(besideEdge[3], besideEdge[1]);
}

TEST_F(Offscreens, SurvivesADelegateThatThrowsOrDisposesIt) {
    dynamics = [](Graphics&) { throw std::runtime_error("delegate"); };
    Create();
    // The exception reaches the caller, but the rendering flag and the screen as render target
    // must be restored on the way out.
    EXPECT_THROW(offscreen->Render(), std::runtime_error);
    EXPECT_FALSE(Offscreen::IsRendering());
    EXPECT_EQ(engine::Gpu::Get().TargetWidth(), SCREEN_SIZE);

    // Held separately because the delegate drops the fixture's reference to the target.
    const Ref<Image> image = offscreen->GetImage();
    dynamics = [this](Graphics& layer) {
        // Disposes the target in the middle of its own render, then goes on drawing into the
        // layer, which has to stay usable until the delegate returns.
        std::exchange(offscreen, nullptr)->Dispose();
        Background(layer);
    };
    engine->RunFrame();
    EXPECT_TRUE(image->IsDisposed());
    EXPECT_EQ(engine->UncaughtErrors(), 0);
}

TEST_F(Offscreens, RendersOnceIntoAnOrdinaryImageButNotWhileRendering) {
    const Ref<Image> image = MakeImage({"WWW", "WWW"}), refused = MakeImage({"W"});
    Offscreen::Render(image, [&](Graphics& layer, Offscreen&) {
        layer.FillRect(1, 0, 2, 1, Graphics::RED);
        // The nested call must be ignored, so the refused picture stays white.
        Offscreen::Render(refused, [](Graphics& inner, Offscreen&) {
            inner.FillRect(0, 0, 1, 1, Graphics::RED);
            return true;
        });
        return true;
    });
    g.FillRect(0, 0, 3, 2, Graphics::BLUE);
    g.DrawImage(image, 0, 0);
    g.DrawImage(refused, 0, 2);
    // Blue shows wherever the delegate painted nothing, so the picture's former white was cleared
    // to transparent first.
    EXPECT_TRUE(Shows({"BRR", "BBB", "W"}));
}

// The renderer keeps neighbouring draws apart, so the probe must find the full depth, and leave no picture behind.
TEST_F(Offscreens, TheDepthProbeFindsFullDepthAndReleasesItsPictures) {
    const ScopeExit restore([] { Graphics::DepthBits = Offscreen::DepthBits = 24; });
    // Starts from a value other than the expected one, so that 24 can only come from the probe.
    // Both fields are static and need restoring for later tests.
    Graphics::DepthBits = Offscreen::DepthBits = 16;
    const auto alive = engine::Gpu::Get().Counters().texturesAlive;
    Canvas::ProbeDepthBits();
    engine->RunFrame();
    EXPECT_EQ(Graphics::DepthBits, 24);
    EXPECT_EQ(Offscreen::DepthBits, 24);
    EXPECT_EQ(engine::Gpu::Get().Counters().texturesAlive, alive);
}

TEST_F(Offscreens, TheDepthProbeReadsTheMiddleColumnAndFailsWhereARowRepeatsTheOneAbove) {
    // Equal rows count only when adjacent, as the first case repeats its colours two rows apart.
    // In the last one the sides differ, but the middle column is black twice.
    const std::pair<Art, bool> cases[] = {
        {{"RRR", "GGG", "RRR", "GGG"}, true},
        {{".R.", ".G.", ".R."}, true},
        {{"RRR", "GGG", "GGG", "RRR"}, false},
        {{"R.R", "G.G"}, false},
    };
    for (const auto& [art, apart] : cases) {
        EXPECT_EQ(Canvas::ProbeRowsStayApart(*MakeImage(art)), apart) << art.front() << "/" << art[1];
    }
}

}  // namespace
}  // namespace brix::test
