// The developer's recordings of play: the frames of the mouse and the saves that came with them, loaded and played a
// few frames in a running application.
#include <filesystem>

#include "engine/files.h"
#include "engine/preferences.h"
#include "framework/app/action_replay.h"
#include "framework/io/storage.h"
#include "fuzz.h"
#include "support/test_application.h"

namespace brix::fuzz {
namespace {

struct Running {
    Running() {
        std::filesystem::current_path(folder.Path());
        engine::Preferences::Get().SetString(ActionReplay::PREF_RECORD, "on");
        constexpr int kFramesUntilFingersCount = 11;
        driver.Start<test::TestApplication>();
        driver.Step(kFramesUntilFingersCount);
    }

    test::TempFolder folder;
    lab::Driver driver{{.dataFolder = folder.Path()}};
};

// Never ended: the graphics driver forgets a few allocations when it is unloaded, which would read as leaks.
Running& Application() {
    static Running* const running = new Running;
    return *running;
}

}  // namespace

std::vector<Bytes> Seeds() {
    Running& running = Application();
    const std::string store = Storage::GetFolder(Storage::MEDIA_RECORDSTORE).ToUtf8();
    engine::files::WriteText(store + "/0001", "a save");
    running.driver.Click({330, 180});
    running.driver.Drag({10, 10}, {200, 100}, 3);
    return {ActionReplay::Save()};
}

}  // namespace brix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brix;
    fuzz::Application();
    return fuzz::Refusing([&] {
        ActionReplay::Load(fuzz::BytesOf(data, size));
        for (int frame = 0; frame < 3; ++frame) ActionReplay::Step(false);
    });
}
