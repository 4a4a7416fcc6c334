/*
 * Checks which packages a load hands on, how it advances the caller's progress counter, and what
 * one failing package does to the rest. The loader is static, so each test first gives it a list
 * through the fixture's Init, whose callback notes the ids instead of using the resources.
 */
#include "game/app/thread_load_resource.h"

#include <gtest/gtest.h>

#include "framework/base/exceptions.h"
#include "framework/media/resource_manager.h"
#include "game/app/record_id.h"
#include "support/bytes.h"
#include "support/headless_engine.h"

namespace brix::game {
namespace {

class ThreadLoadResourceTest : public testing::Test {
protected:
    void Init(const Vector<ThreadLoadResource::Entry>& list) {
        ThreadLoadResource::Init(
            list, [](int) { return nullptr; }, [this](int id, const Ref<ResourceManager>&) { loaded.push_back(id); });
        ThreadLoadResource::RegistLoadSound(RSRES_SOUND, [](ResourceManager&) {});
    }

    test::HeadlessEngine engine;
    std::vector<int> loaded;
    // Starting above zero shows whether a load adds to the count or overwrites it.
    std::atomic<int> counter = 10;
    std::atomic<int> maximum = 42;
};

TEST_F(ThreadLoadResourceTest, RefusesABadList) {
    EXPECT_THROW(Init({{RSRES_COM, 100}}), ArgumentException);
    // The same id may not be listed twice.
    EXPECT_THROW(Init({{RSRES_COM}, {RSRES_COM}}), ArgumentException);
}

TEST_F(ThreadLoadResourceTest, CountsTheWholeListWhenOnlySoundIsLoaded) {
    Init({{RSRES_COM, 300}, {RSRES_SOUND}});
    const Bytes hints = ThreadLoadResource::Load_notImage(nullptr, counter, maximum);
    EXPECT_EQ(loaded, std::vector{RSRES_SOUND});
    // Both entries count, 10 + 2 = 12, although only the sound was loaded.
    EXPECT_EQ(counter, 12);
    EXPECT_EQ(test::ToHex(hints), test::Hex("00000000 00000002 00000001 00000200 00000009 FFFFFFFF"));
}

TEST_F(ThreadLoadResourceTest, AFailureSparesTheOtherPackagesAndTheNextLoad) {
    Init({{RSRES_COM}, {RSRES_EVENT}, {RSRES_SOUND}});
    // Registered after Init, and throws for the first package so that two others are still to
    // come.
    ThreadLoadResource::RegistLoadImage([](int id, ResourceManager&) {
        if (id == RSRES_COM) throw IOException("unreadable");
    });
    EXPECT_THROW(ThreadLoadResource::Load(nullptr, counter, maximum), IOException);
    // The error reaches the caller only after the remaining packages are loaded, and the failed
    // one is not reported as loaded.
    EXPECT_EQ(loaded, (std::vector{RSRES_EVENT, RSRES_SOUND}));
    // The earlier error must not be thrown again by a later load.
    EXPECT_NO_THROW(ThreadLoadResource::Load_notImage(nullptr, counter, maximum));
}

}  // namespace
}  // namespace brix::game
