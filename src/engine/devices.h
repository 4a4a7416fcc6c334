// Everything that a running engine owns. Private to the engine.
#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/gpu.h"
#include "engine/input.h"
#include "engine/native_plugin.h"
#include "engine/preferences.h"
#include "engine/prompts.h"
#include "engine/screen.h"
#include "engine/text.h"
#include "engine/window.h"

namespace brix::engine {

class Mixer;

struct Engine::Devices {
    static Devices& Get() { return Engine::Get().GetDevices(); }

    explicit Devices(EngineOptions engineOptions);

    // The window that the player sees; null when headless.
    Window* VisibleWindow() { return options.headless ? nullptr : &*window_; }
    Gpu& GetGpu();
    const std::shared_ptr<Mixer>& GetMixer();

    // Takes the window's events and follows its size.
    void Poll();
    // Shows the screen in the window.
    void Show();
    // Shows it and ends the frame.
    void Present();

    // Claims again the data folder, and each folder in it that it claimed, where one has been removed and made anew
    // or put back since, so that a copy started meanwhile cannot write there too. From any thread.
    void HoldClaims();

    const EngineOptions options;

private:
    // Taken before anything else is read or written in the data folder.
    std::mutex claiming_;
    std::unique_ptr<files::FolderLock> dataFolderLock_;
    // One for each of the options' claimed folders, in their order; null where the folder could not be claimed.
    std::vector<std::unique_ptr<files::FolderLock>> claimedFolderLocks_;

public:
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> quitRequested = false;
    std::atomic<bool> closeRequested = false;
    // The player asked to close the window, and the listener has not answered yet.
    std::atomic<bool> closeAsked = false;
    // While the listener decides whether a close may end the game, as by asking the player: a click on the close
    // button then is the same close, and leaves the question to its answer.
    bool closeBeingDecided = false;
    int vSyncCount = 1;
    int qualityLevel = 0;

    std::atomic<PixelSize> screenSize;
    std::optional<PixelSize> nextScreenSize;
    std::atomic<PixelSize> windowSize;
    PixelSize headlessWindowSize;
    bool fullscreen = false;
    Orientation requestedOrientation = Orientation::AutoRotation;
    std::string headlessClipboard;
    std::vector<std::string> openedUrls;

    Preferences preferences;
    Input input;
    std::vector<std::shared_ptr<Camera::Turn>> cameras;
    GlyphAtlas glyphAtlas;
    Prompts prompts;
    std::unique_ptr<NativePlugin> plugin;

private:
    std::optional<Window> window_;
    std::optional<Gpu> gpu_;
    // A window's sound card opens on a thread of its own while the game starts, for the title's first tune.
    std::future<std::shared_ptr<Mixer>> mixerOpening_;
    std::shared_ptr<Mixer> mixer_;
};

}  // namespace brix::engine
