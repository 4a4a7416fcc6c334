/*
 * Loads one package of generated square pictures several times in a process, feeding the placement
 * hints that one load returns into the next, and compares which atlas each picture landed in.
 * Start runs a load and keeps its package in the fixture; Placement then reads that package as
 * text, so it needs a Start before it.
 */
#include <gtest/gtest.h>

#include "framework/base/j_thread.h"
#include "framework/media/image.h"
#include "framework/media/image_atlas_manager.h"
#include "framework/media/resource_manager.h"
#include "game/app/thread_load_resource.h"
#include "support/test_application.h"

namespace brix::test {
namespace {

using namespace game;

struct AtlasHints : ApplicationTest {
    // One start of a game whose only package has square pictures of these sizes. Gives the hints for the next.
    Bytes Start(const std::vector<std::pair<String, int>>& pictures, const Bytes& hints) {
        // The atlas manager is a singleton: atlases of an earlier Start in the same test would
        // still be there.
        ImageAtlasManager::GetInstance().Dispose();
        ThreadLoadResource::Init(
            {{1, 256}}, [&](int) { return package; },
            [&](int, const Ref<ResourceManager>& loaded) { package = loaded; });
        ThreadLoadResource::RegistLoadImage([&](int, ResourceManager& target) {
            Vector<Ref<Image>> images;
            for (const auto& [name, size] : pictures) {
                images.Add(Image::CreateImage(size, size));
                images.LastElement()->SetName(name);
            }
            target.img = images.ToArray();
        });
        Bytes result;
        std::atomic<int> counter = 0, maximum = 0;
        std::atomic<bool> done = false;
        // The load runs on its own thread while this one steps the driver. `done` is set after
        // `result`, so whoever sees it true finds the hints complete.
        JThread::Run([&] {
            result = ThreadLoadResource::Load(hints, counter, maximum);
            done = true;
        });
        EXPECT_TRUE(driver.StepUntil([&] { return done.load(); }));
        EXPECT_EQ(counter, 1);
        return result;
    }

    // For each picture its atlas, with a star if a hint placed it, or a dash.
    std::string Placement() const {
        std::string text;
        for (const Ref<Image>& image : package->img) {
            text += image->IsInAtlas() ? std::to_string(image->imageAtlasId_) + (image->atlasRegion_->Hint ? "*" : "")
                                       : "-";
        }
        return text;
    }

    Ref<ResourceManager> package;
};

TEST_F(AtlasHints, AreReplayedWhileThePicturesStayTheSame) {
    Launch();
    std::vector<std::pair<String, int>> pictures = {{"small", 20}, {"big", 200}, {"large", 150},
                                                    {"huge", 256}, {"twin", 5},  {"twin", 5}};
    const Bytes hints = Start(pictures, nullptr);
    // Small and large share atlas 1 and big has atlas 0; huge, and the twins with their one name,
    // stay outside.
    EXPECT_EQ(Placement(), "101---");
    Start(pictures, hints);
    EXPECT_EQ(Placement(), "1*0*1*---");
    // Hints cut to 100 bytes place nothing: the result is that of a start without hints, with no
    // stars.
    Start(pictures, hints.Slice(0, 100));
    EXPECT_EQ(Placement(), "101---");
}

}  // namespace
}  // namespace brix::test
