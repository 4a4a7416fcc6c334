// The engine: owns the window, the devices and the frame loop. There is one at a time, made on the main thread;
// the Get() of each device answers this engine's. Headless, it runs the same renderer without a display or a
// sound card, and opens each device only when it is first used.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/error.h"
#include "engine/files.h"
#include "engine/frame_listener.h"

namespace brix::engine {

struct EngineOptions {
    std::string title = "Brixolade";
    int width = 1280;
    int height = 720;
    bool headless = false;
    std::string dataFolder{};   // Empty: the user's.
    std::string assetFolder{};  // Empty: beside the executable.
    // Folders of the data folder that the application writes in, each claimed as the data folder is, but where it
    // really is: one may be a link to another copy's.
    std::vector<std::string> claimedFolders{};
    std::vector<std::string> launchArguments{};
};

// The data folder cannot be written, its path is too long for the files that the game writes in it, or another process
// holds it.
class DataFolderError : public Error {
public:
    // Unnamed: none was given, and the environment names none.
    enum class Cause { NotWritable, PathTooLong, Taken, Unnamed };

    DataFolderError(Cause cause, std::string folder, const std::string& detail)
        : Error(detail), cause_(cause), folder_(std::move(folder)) {}
    // What the system said of the folder, with why in terms that the player can mend.
    DataFolderError(Cause cause, std::string folder, const FileError& failure)
        : Error(failure.what()), cause_(cause), folder_(std::move(folder)), why_(files::FindObstacle(failure).kind) {}

    Cause GetCause() const { return cause_; }
    const std::string& Folder() const { return folder_; }
    files::Obstacle::Kind Why() const { return why_; }

private:
    Cause cause_;
    std::string folder_;
    files::Obstacle::Kind why_ = files::Obstacle::Kind::Other;
};

// The game's window, or the OpenGL ES 3 context that draws in it, cannot be had; the text adds the system's reason.
class WindowError : public Error {
public:
    // NoDisplay: no display is named, or none answers.
    enum class Cause { NoDisplay, NoWindow, NoOpenGL };

    WindowError(Cause cause, const std::string& what) : Error(what), cause_(cause) {}

    Cause GetCause() const { return cause_; }

private:
    Cause cause_;
};

// A message in a window of the system's own, for a failure that leaves the game no window to show it in, closed by
// one button that reads `button`. Waits until the player closes it; does nothing without a display.
void ShowFailureBox(const std::string& title, const std::string& message, const std::string& button);

// The signals that ask a process to end, or tell it that its terminal or its time is gone. While an engine runs, each
// is a request to quit, after which the game may still save; a second SIGTERM, SIGINT or SIGQUIT ends the process at
// once, while a hangup or a spent time limit, which come more than once by themselves, only ask again. This makes the
// first one end it at once too, for a game that has already failed.
void EndAtOnceOnQuitSignals();

// A write to a pipe that nobody reads, or past the limit on the size of a file (ulimit -f), fails as any other write
// from here on: the writer is told, and the game goes on, as it must to show why a start failed once its line on
// standard error went nowhere. An engine does this as it is made.
void SurviveRefusedWrites();

class Engine {
public:
    // Throws Error when there is none.
    static Engine& Get();
    static bool Exists();
    // Whether an engine runs a listener, from its Start to its Stop. From any thread.
    static bool IsPlaying();

    // Throws DataFolderError when the data folder cannot be written, or its path leaves no room for the game's files,
    // or it is taken; Error when the window cannot be opened.
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Start, frames until a quit is requested, Stop.
    void Run(FrameListener& listener);

    // The same in steps, for drivers. RunFrame ends by waiting for the next frame's time, which on an injected
    // clock only moves the clock there.
    void Start(FrameListener& listener);
    void RunFrame();
    // Only the input and the updates: the cameras and the paint, which cost far more, are left out.
    void RunBlindFrame();
    void Stop();

    // From the repaint: puts the frame's picture in the window now, for a listener that has drawn all of it and
    // still has idle work to do. Once a frame; a frame that does not call it is shown when its GUI pass ends.
    void ShowFrame();
    // For measurements: told once a frame's picture is in the window (headless: where it would have been).
    std::function<void()> onFrameShown;

    // From any thread. A quit signal requests it too, and so does the listener's yes to a close.
    void RequestQuit();
    bool IsQuitRequested() const;
    // As the window's close button does, from any thread: at the start of the next frame the listener is asked whether
    // the game may end.
    void AskToClose();
    // As a quit signal or a destroyed window does, where nobody can be asked: the end comes at once. Drivers stand in
    // for the window with it.
    void RequestClose();
    // Whether the end was asked for from outside: the window was closed, or the process told to end.
    bool IsCloseRequested() const;
    // The display has gone away: the listener may tell the player so (FrameListener::HandleDisplayLost).
    bool TellDisplayLost();

    int GetTargetFrameRate() const;
    void SetTargetFrameRate(int framesPerSecond);
    // Vertical blanks to wait for at each presented frame; 0 turns vertical sync off.
    int GetVSyncCount() const;
    void SetVSyncCount(int count);

    // Named quality levels, from the plainest up. The renderer draws alike at each, so the level is only remembered;
    // it starts at 0.
    static constexpr std::array<std::string_view, 2> QUALITY_NAMES = {"Plain", "Fine"};
    int GetQualityLevel() const;
    // Kept within the levels that exist.
    void SetQualityLevel(int level);

    std::int64_t FrameCount() const;
    // How many exceptions have escaped the listener and the cameras.
    int UncaughtErrors() const;
    // A non-zero status for the process, for an application that ends on a failure.
    void SetExitStatus(int status);
    int GetExitStatus() const;

    // Before a write in the data folder, from any thread: a data folder or a folder of it that has been removed since
    // the start, or put back, is claimed again, for the write would make it anew unclaimed. Throws DataFolderError
    // where another copy has claimed it meanwhile, and FileError where it cannot be made.
    void HoldDataFolder();
    // A write of the preferences during play, from any thread, with the data folder claimed again first. Where the
    // disk refuses it, or another copy has taken the folder meanwhile, the player is told why and play goes on: the
    // preferences stay unsaved in memory for the next write, or the one as the game ends, which fails the run. True
    // once they are on the disk.
    bool SavePreferences();
    // Why the disk refused the last write of the preferences, from any thread; null once one has gone through, and
    // while none was refused. The listener, told of a refusal, still finds the one before here.
    std::exception_ptr PreferencesRefusal() const;

    bool IsMainThread() const;
    bool IsHeadless() const;
    // With both folders filled in.
    const EngineOptions& Options() const;

    // Private to src/engine.
    struct Devices;
    Devices& GetDevices() { return *devices_; }

private:
    class Loop;

    std::unique_ptr<Devices> devices_;
    std::unique_ptr<Loop> loop_;
};

// Engine::SavePreferences where an engine runs; otherwise Preferences::Save, which throws where it cannot write.
bool SavePreferences();

}  // namespace brix::engine
