// The game's compiled packages, loaded as the game loads them: on a worker, while the frames go on.
#include <atomic>

#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/graphics/graphics.h"
#include "framework/io/record_store.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "support/test_application.h"

namespace brix::test {
namespace {

using CompiledPackage = ApplicationTest;

// The package must load without decoding its sheets. The sheet is checked twice for this: it has
// no pixels after loading and has them after drawing.
TEST_F(CompiledPackage, LoadsOnAWorkerAndAnimatesFromPicturesReadWhenFirstDrawn) {
    constexpr int RESOURCE_STORE = 1;
    constexpr int WALK = 0;
    TestApplication& app = Launch();
    RecordStore::Setup();
    RecordStore::SetResourceFiles({"human"});

    const auto guests = MakeRef<ResourceManager>();
    // Written by the worker and read by the frame loop, hence atomic.
    std::atomic<bool> loaded = false;
    JThread::Run([&] {
        guests->Load(RESOURCE_STORE, 0);
        loaded = true;
    });
    ASSERT_TRUE(driver.StepUntil([&] { return loaded.load(); }));
    const Ref<Image> sheet = guests->GetImage(guests->GetSeb(WALK)->GetSprite(0, 0).TexId());
    EXPECT_FALSE(sheet->GetImage());

    Seb::AutoAnimation = true;
    app.form->onDraw = [&](Graphics& g) { guests->DrawSeb(g, 40, 60, WALK); };
    const auto nextPicture = [&] {
        driver.Step();
        return lab::Driver::Screenshot().pixels;
    };
    const auto first = nextPicture();
    EXPECT_TRUE(nextPicture() != first);
    // One step was taken after first and one more follows, so Length() - 2 here completes a full
    // round: with 8 frames, 1 + 6 + 1 = 8 steps lead back to the first picture.
    driver.Step(guests->GetSeb(WALK)->Length() - 2);
    EXPECT_TRUE(nextPicture() == first);
    // The handler refers to the local guests, so it must not stay on the form after the test
    // returns.
    app.form->onDraw = nullptr;

    EXPECT_TRUE(sheet->GetImage());
    EXPECT_EQ(MediaDiagnostics::Count(MediaDiagnostics::Fault::MissingResource), 0);
    EXPECT_EQ(IgnoredExceptionCount(), 0);
}

}  // namespace
}  // namespace brix::test
