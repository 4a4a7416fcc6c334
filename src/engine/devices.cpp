#include "engine/devices.h"

#include <cerrno>
#include <utility>

#include "engine/desktop_plugin.h"
#include "engine/files.h"
#include "engine/mixer.h"
#include "engine/system_info.h"
#include "engine/texture.h"

namespace brix::engine {
namespace {

// The longest path that the game gives a file below its data folder: a language pack on its way in
// ("files/_custom_lang_pack.pending"), or preferences set aside for the ten-thousandth time
// ("plugin_preferences.damaged-10000"). The saves' are shorter ("rs/0003_backup", "rs/damaged-0003_backup-2"). The
// pictures that the servers name are left out: one that cannot be kept is fetched again.
constexpr std::size_t LONGEST_NAME_INSIDE = 32;

DataFolderError Unusable(const std::string& folder, const FileError& error) {
    using Cause = DataFolderError::Cause;
    return {error.GetCode() == ENAMETOOLONG ? Cause::PathTooLong : Cause::NotWritable, folder, error};
}

// Finds out now, rather than at the first save, whether the data folder and its cache can be written. What stands in
// the cache's place is told as it is: the data folder itself is fine.
EngineOptions PrepareFolders(EngineOptions options) {
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    if (options.assetFolder.empty()) options.assetFolder = DefaultAssetFolder();
    try {
        files::MakeFolders(options.dataFolder);
        files::RequireWritable(options.dataFolder);
        options.dataFolder = files::Resolve(options.dataFolder);
        files::RequireRoomForNames(options.dataFolder, LONGEST_NAME_INSIDE);
    } catch (const FileError& error) {
        throw Unusable(options.dataFolder, error);
    }
    const std::string cache = CacheFolderIn(options.dataFolder);
    files::MakeFolders(cache);
    files::RequireWritable(cache);
    return options;
}

std::unique_ptr<files::FolderLock> LockFolder(const std::string& folder) {
    try {
        return std::make_unique<files::FolderLock>(folder);
    } catch (const FileError& error) {
        // A folder or a loop of links where the lock file belongs says nothing of whether the data folder can be
        // written.
        using Kind = files::Obstacle::Kind;
        const Kind kind = files::FindObstacle(error).kind;
        if (kind == Kind::NotAFile || kind == Kind::Loop || kind == Kind::LinkToNothing || kind == Kind::FileForFolder)
            throw;
        throw Unusable(folder, error);
    } catch (const Error& error) {
        throw DataFolderError(DataFolderError::Cause::Taken, folder, error.what());
    }
}

// One that is not there yet is made, so that a copy that starts later finds it claimed. One that cannot be made or
// opened is the application's to tell of when it uses it, and one on a file system that locks no folder is left
// unclaimed, as it was before.
std::unique_ptr<files::FolderLock> ClaimFolder(const std::string& dataFolder, const std::string& name) {
    std::string folder = files::Join(dataFolder, name);
    try {
        files::MakeFolders(folder);
        folder = files::Resolve(folder);
        return files::FolderLock::OnTheFolder(folder);
    } catch (const FileError&) {
        return nullptr;
    } catch (const Error& error) {
        throw DataFolderError(DataFolderError::Cause::Taken, folder, error.what());
    }
}

std::vector<std::unique_ptr<files::FolderLock>> ClaimFolders(const EngineOptions& options) {
    std::vector<std::unique_ptr<files::FolderLock>> locks;
    for (const std::string& name : options.claimedFolders) locks.push_back(ClaimFolder(options.dataFolder, name));
    return locks;
}

}  // namespace

Engine::Devices::Devices(EngineOptions engineOptions)
    : options(PrepareFolders(std::move(engineOptions))),
      dataFolderLock_(LockFolder(options.dataFolder)),
      claimedFolderLocks_(ClaimFolders(options)),
      screenSize({options.width, options.height}),
      windowSize(screenSize.load()),
      headlessWindowSize(screenSize),
      preferences(options.dataFolder + "/preferences"),
      plugin(std::make_unique<DesktopPlugin>(options.dataFolder,
                                             DesktopServices::Make(options.headless, options.dataFolder))) {
    if (options.headless) return;
    GetGpu();
    // Once the window stands, so that a game that cannot show one says only that.
    mixerOpening_ = std::async(std::launch::async, [] { return std::make_shared<Mixer>(false); });
    Poll();
}

// The game makes a folder that was removed anew as it saves there. The player's game is still whole in memory, so a
// copy that has claimed the new folder meanwhile is told of as a save that failed, and the save can be made again
// once that copy has closed.
void Engine::Devices::HoldClaims() {
    const std::scoped_lock lock(claiming_);
    if (!dataFolderLock_ || !dataFolderLock_->StillStands()) {
        dataFolderLock_.reset();
        files::MakeFolders(options.dataFolder);
        try {
            dataFolderLock_ = std::make_unique<files::FolderLock>(options.dataFolder);
        } catch (const FileError&) {
            throw;
        } catch (const Error& error) {
            throw DataFolderError(DataFolderError::Cause::Taken, options.dataFolder, error.what());
        }
    }
    for (std::size_t at = 0; at < claimedFolderLocks_.size(); ++at) {
        std::unique_ptr<files::FolderLock>& claim = claimedFolderLocks_[at];
        if (claim && claim->StillStands()) continue;
        // Let go first: a link put in its place may lead back to the folder that it held, whose second lock would be
        // refused as another copy's.
        claim.reset();
        claim = ClaimFolder(options.dataFolder, options.claimedFolders[at]);
    }
}

Gpu& Engine::Devices::GetGpu() {
    if (!gpu_) {
        const PixelSize size = screenSize;
        window_.emplace(options.title, size, options.headless);
        gpu_.emplace(size.width, size.height);
    }
    return *gpu_;
}

const std::shared_ptr<Mixer>& Engine::Devices::GetMixer() {
    if (!mixer_) mixer_ = mixerOpening_.valid() ? mixerOpening_.get() : std::make_shared<Mixer>(options.headless);
    return mixer_;
}

void Engine::Devices::Poll() {
    plugin->OnFrame();
    PixelSize drawable = headlessWindowSize;
    if (Window* window = VisibleWindow()) {
        window->PumpEvents(input, screenSize);
        if (window->TakeCloseRequest()) closeAsked = true;
        if (window->IsDestroyed()) closeRequested = quitRequested = true;
        drawable = window->DrawableSize();
    }
    if (windowSize.exchange(drawable) != drawable) nextScreenSize = drawable;

    const PixelSize size = std::exchange(nextScreenSize, std::nullopt).value_or(screenSize);
    if (size == screenSize.load()) return;
    if (gpu_) gpu_->Screen().Resize(size.width, size.height);
    screenSize = size;
}

void Engine::Devices::Show() {
    if (Window* window = VisibleWindow()) {
        GetGpu().CopyScreenToWindow(windowSize.load().width, windowSize.load().height);
        window->Swap();
    }
}

void Engine::Devices::Present() {
    Show();
    GetGpu().EndFrame();
}

Gpu& Gpu::Get() {
    return Engine::Devices::Get().GetGpu();
}

GlyphAtlas& GlyphAtlas::Get() {
    return Engine::Devices::Get().glyphAtlas;
}

Input& Input::Get() {
    return Engine::Devices::Get().input;
}

Preferences& Preferences::Get() {
    return Engine::Devices::Get().preferences;
}

Prompts& Prompts::Get() {
    return Engine::Devices::Get().prompts;
}

NativePlugin& NativePlugin::Get() {
    return *Engine::Devices::Get().plugin;
}

void NativePlugin::Install(std::unique_ptr<NativePlugin> plugin) {
    Engine::Devices::Get().plugin = std::move(plugin);
}

}  // namespace brix::engine
