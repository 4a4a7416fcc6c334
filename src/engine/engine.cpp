#include "engine/engine.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/charset.h"
#include "engine/clock.h"
#include "engine/console.h"
#include "engine/devices.h"
#include "engine/error.h"
#include "engine/files.h"
#include "engine/library_lines.h"
#include "engine/memory_pool.h"
#include "engine/scene.h"

namespace brix::engine {
namespace {

constexpr std::int64_t MICROS_PER_SECOND = 1'000'000;
constexpr int DEFAULT_FRAME_RATE = 20;

constinit std::atomic<Engine*> running{nullptr};
constinit std::atomic<bool> quitSignalled{false};
constinit std::atomic<bool> playing{false};

// Those that programs use for their own ends (the alarms, the profilers' and the users' own) are left alone.
constexpr std::array QUIT_SIGNALS = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGXCPU};
// A closed terminal sends its hangup twice, from the shell and from the system, and a spent time limit comes again
// every second until the hard limit ends the process: a repeat of these asks for the same end.
constexpr std::array REPEATED_SIGNALS = {SIGHUP, SIGXCPU};

// A second signal of the others finds the default action again, so a stuck process can still be ended.
void QuitOnSignals() {
    static_assert(decltype(quitSignalled)::is_always_lock_free, "a signal handler may only set a lock-free flag");
    for (const int signal : QUIT_SIGNALS) {
        struct sigaction action {};
        action.sa_handler = [](int) { quitSignalled = true; };
        action.sa_flags = std::ranges::find(REPEATED_SIGNALS, signal) == REPEATED_SIGNALS.end() ? SA_RESETHAND : 0;
        action.sa_flags |= SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

std::optional<GuiEvent> PointerEventOf(const Input& input, bool mouseMoved) {
    const auto any = [&](bool (Input::*mouseTest)(int) const, TouchPhase phase) {
        return (mouseTest && ((input.*mouseTest)(key::MOUSE_LEFT) || (input.*mouseTest)(key::MOUSE_RIGHT))) ||
               std::ranges::count(input.GetTouches(), phase, &Touch::phase) > 0;
    };
    if (any(&Input::GetKeyDown, TouchPhase::Began)) return GuiEvent::PointerDown;
    if (any(&Input::GetKeyUp, TouchPhase::Ended) || any(nullptr, TouchPhase::Canceled)) return GuiEvent::PointerUp;
    if (any(mouseMoved ? &Input::GetKey : nullptr, TouchPhase::Moved)) return GuiEvent::PointerDrag;
    return std::nullopt;
}

}  // namespace

void EndAtOnceOnQuitSignals() {
    for (const int signal : QUIT_SIGNALS) std::signal(signal, SIG_DFL);
}

// The signals are caught by a handler that does nothing rather than ignored, for an ignored signal stays ignored in the
// programs that the game starts, and a caught one is theirs again; one that the player's own start ignores is left so.
void SurviveRefusedWrites() {
    for (const int signal : {SIGPIPE, SIGXFSZ}) {
        struct sigaction found {};
        sigaction(signal, nullptr, &found);
        if (found.sa_handler != SIG_DFL || (found.sa_flags & SA_SIGINFO) != 0) continue;
        struct sigaction action {};
        action.sa_handler = [](int) {};
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

class Engine::Loop {
public:
    Loop(Devices& devices, const std::function<void()>& onShown) : devices_(devices), onShown_(onShown) {}

    void Start(FrameListener& listener) {
        listener_ = &listener;
        playing = true;
        size_ = devices_.screenSize;
        Guarded([&] { listener.HandleCreate(); });
        Guarded([&] { listener.HandleStart(); });
        frameDue_ = lastFrameAt_ = Clock::SteadyMicros();
    }

    void RunFrame(bool paints) {
        if (!listener_) throw Error("the engine has not been started");
        devices_.Poll();
        ReportWindowChanges();
        AskWhetherToClose();
        const std::optional<GuiEvent> pointerEvent = ReadInput();

        Guarded([] { Scene::Get().StartNewComponents(); });
        Guarded([&] { listener_->HandleUpdate(); });
        Guarded([&] { listener_->HandleLateUpdate(); });
        if (paints) {
            RunCameras(&Camera::Turn::lateUpdate);
            RunCameras(&Camera::Turn::render);
            Paint(pointerEvent);
        }
        ++frameCount;
    }

    // Frames are due at fixed intervals, however long each took; one that is late starts the count afresh.
    void WaitForNextFrame() {
        const std::int64_t now = Clock::SteadyMicros();
        frameDue_ = std::max(frameDue_ + MICROS_PER_SECOND / frameRate, now);
        Clock::SleepMicros(frameDue_ - now);
    }

    // Once a frame, from its repaint on. The engine's own prompts go over the picture; what the listener draws
    // after this is not shown.
    void Show() {
        if (!std::exchange(showable_, false)) return;
        devices_.GetGpu().Bind(nullptr);
        devices_.prompts.Paint();
        devices_.Show();
        if (onShown_) onShown_();
    }

    bool TellDisplayLost() {
        bool told = false;
        if (listener_) Guarded([&] { told = listener_->HandleDisplayLost(); });
        return told;
    }

    void Stop() {
        FrameListener* listener = std::exchange(listener_, nullptr);
        if (listener) Guarded([&] { listener->HandleQuit(); });
        playing = false;
        // Preferences that cannot be kept fail the run: the error line alone would end it with a status of success.
        try {
            devices_.HoldClaims();
            devices_.preferences.Save();
        } catch (const std::exception& error) {
            ++uncaughtErrors;
            bool told = false;
            if (listener) Guarded([&] { told = listener->HandlePreferencesUnkept(error); });
            if (!told)
                console::Write(console::Level::Error, "The settings could not be saved.",
                               "設定をセーブできませんでした。", error);
            if (exitStatus == 0) exitStatus = 1;
        }
    }

    // The listener is called on the main thread alone, and the loop's counts are kept there: a write refused on another
    // thread is warned of here.
    void TellPreferencesRefused(const FileError& error) {
        bool told = false;
        const bool onMainThread = std::this_thread::get_id() == devices_.mainThread;
        if (onMainThread && listener_) Guarded([&] { told = listener_->HandlePreferencesRefused(error); });
        if (told) return;
        const std::string reason = ShowableText(error.what());
        console::Warning("the settings could not be saved and are kept until the next write: " + reason,
                         "設定をセーブできなかったので、次に書くときまで覚えておきます: " + reason);
    }

    void SetRefusal(std::exception_ptr refusal) {
        const std::scoped_lock lock(refusalMutex_);
        refusal_ = std::move(refusal);
    }

    std::exception_ptr Refusal() const {
        const std::scoped_lock lock(refusalMutex_);
        return refusal_;
    }

    std::atomic<int> frameRate = DEFAULT_FRAME_RATE;
    std::int64_t frameCount = 0;
    int uncaughtErrors = 0;
    int exitStatus = 0;

private:
    template <typename Call>
    void Guarded(const Call& call) {
        try {
            call();
        } catch (const std::exception& error) {
            ++uncaughtErrors;
            console::Error(error);
        }
    }

    void ReportWindowChanges() {
        if (std::exchange(size_, devices_.screenSize) != devices_.screenSize.load()) {
            Guarded([&] { listener_->HandleResize(); });
        }
        const Window* window = devices_.VisibleWindow();
        if (!window) return;
        if (std::exchange(focused_, window->IsFocused()) != window->IsFocused()) {
            Guarded([&] { listener_->HandleFocus(focused_); });
        }
        if (std::exchange(paused_, window->IsMinimised()) != window->IsMinimised()) {
            Guarded([&] { listener_->HandlePause(paused_); });
        }
    }

    // A close asked for again while the listener decided, as by a second click while it asks the player, is the same.
    void AskWhetherToClose() {
        if (!devices_.closeAsked.exchange(false)) return;
        bool ends = true;
        devices_.closeBeingDecided = true;
        Guarded([&] { ends = listener_->HandleCloseRequest(); });
        devices_.closeBeingDecided = false;
        devices_.closeAsked = false;
        if (ends) devices_.closeRequested = devices_.quitRequested = true;
    }

    std::optional<GuiEvent> ReadInput() {
        const std::int64_t now = Clock::SteadyMicros();
        const float seconds = static_cast<float>(now - std::exchange(lastFrameAt_, now)) / MICROS_PER_SECOND;
        Input& input = devices_.input;
        devices_.prompts.TakeInput();
        const Vec2 pointer = input.GetPointer();
        input.BeginFrame(size_.height, seconds);
        return PointerEventOf(input, input.GetPointer() != pointer);
    }

    void RunCameras(std::function<void()> Camera::Turn::*step) {
        std::erase_if(devices_.cameras, [](const auto& turn) { return !turn->active; });
        for (const auto& turn : std::vector(devices_.cameras)) {
            if (turn->active && *turn.*step) Guarded(*turn.*step);
        }
    }

    void Paint(std::optional<GuiEvent> pointerEvent) {
        Gpu& gpu = devices_.GetGpu();
        gpu.Bind(nullptr);
        gpu.Clear({.color = BLACK, .depth = true, .stencil = true});
        Guarded([&] { listener_->HandlePreRender(); });
        if (pointerEvent) Guarded([&] { listener_->HandleGui(*pointerEvent); });
        showable_ = true;
        Guarded([&] { listener_->HandleGui(GuiEvent::Repaint); });
        Show();
        gpu.EndFrame();
    }

    Devices& devices_;
    const std::function<void()>& onShown_;
    FrameListener* listener_ = nullptr;
    std::int64_t frameDue_ = 0;
    std::int64_t lastFrameAt_ = 0;
    // As last told to the listener.
    PixelSize size_;
    bool focused_ = true;
    bool paused_ = false;
    // From the repaint until the picture is shown.
    bool showable_ = false;
    mutable std::mutex refusalMutex_;
    // Of the last write of the preferences.
    std::exception_ptr refusal_;
};

Engine& Engine::Get() {
    if (Engine* engine = running) return *engine;
    throw Error("no engine is running");
}

bool Engine::Exists() {
    return running != nullptr;
}

bool Engine::IsPlaying() {
    return playing;
}

Engine::Engine(EngineOptions options) {
    if (Exists()) throw Error("an engine is already running");
    // First: the sound libraries' first device, opened as their lines are settled, asks for shared memory as a file,
    // which a limit on the size of files (ulimit -f) refuses with a signal that would end the game.
    SurviveRefusedWrites();
    TakeLibraryLines();
    ShareOneMemoryPool();
    KeepFreedMemoryForTheNextFrame();
    devices_ = std::make_unique<Devices>(std::move(options));
    loop_ = std::make_unique<Loop>(*devices_, onFrameShown);
    running = this;
}

Engine::~Engine() {
    running = nullptr;
    playing = false;
}

void Engine::Run(FrameListener& listener) {
    QuitOnSignals();
    Start(listener);
    while (!IsQuitRequested()) RunFrame();
    Stop();
}

void Engine::Start(FrameListener& listener) {
    loop_->Start(listener);
}

void Engine::RunFrame() {
    loop_->RunFrame(true);
    if (!IsQuitRequested()) loop_->WaitForNextFrame();
}

void Engine::RunBlindFrame() {
    loop_->RunFrame(false);
    loop_->WaitForNextFrame();
}

void Engine::ShowFrame() {
    loop_->Show();
}

void Engine::Stop() {
    loop_->Stop();
    quitSignalled = false;
}

void Engine::RequestQuit() {
    devices_->quitRequested = true;
}

bool Engine::IsQuitRequested() const {
    return devices_->quitRequested || quitSignalled;
}

void Engine::AskToClose() {
    devices_->closeAsked = true;
}

void Engine::RequestClose() {
    devices_->closeRequested = devices_->quitRequested = true;
}

bool Engine::TellDisplayLost() {
    return loop_->TellDisplayLost();
}

bool Engine::IsCloseRequested() const {
    return devices_->closeRequested || quitSignalled;
}

int Engine::GetTargetFrameRate() const {
    return loop_->frameRate;
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    loop_->frameRate = framesPerSecond > 0 ? framesPerSecond : DEFAULT_FRAME_RATE;
}

int Engine::GetQualityLevel() const {
    return devices_->qualityLevel;
}

void Engine::SetQualityLevel(int level) {
    devices_->qualityLevel = std::clamp(level, 0, static_cast<int>(QUALITY_NAMES.size()) - 1);
}

int Engine::GetVSyncCount() const {
    return devices_->vSyncCount;
}

void Engine::SetVSyncCount(int count) {
    const int wanted = std::max(count, 0);
    if (std::exchange(devices_->vSyncCount, wanted) == wanted) return;
    if (Window* window = devices_->VisibleWindow()) window->SetSwapInterval(wanted);
}

std::int64_t Engine::FrameCount() const {
    return loop_->frameCount;
}

int Engine::UncaughtErrors() const {
    return loop_->uncaughtErrors;
}

void Engine::SetExitStatus(int status) {
    loop_->exitStatus = status;
}

int Engine::GetExitStatus() const {
    return loop_->exitStatus;
}

bool Engine::IsMainThread() const {
    return std::this_thread::get_id() == devices_->mainThread;
}

void Engine::HoldDataFolder() {
    devices_->HoldClaims();
}

bool Engine::SavePreferences() {
    try {
        devices_->HoldClaims();
        devices_->preferences.Save();
        loop_->SetRefusal(nullptr);
        return true;
    } catch (const DataFolderError& error) {
        if (error.GetCause() != DataFolderError::Cause::Taken) throw;
        const std::string folder = ShowableText(error.Folder());
        console::Warning("another copy of Brixolade is using " + folder + ": the settings are kept until it closes",
                         "別のブリクソレードが " + folder + " を使っているので、設定はそれが終わるまでセーブしません");
    } catch (const FileError& error) {
        loop_->TellPreferencesRefused(error);
        loop_->SetRefusal(std::current_exception());
    }
    return false;
}

std::exception_ptr Engine::PreferencesRefusal() const {
    return loop_->Refusal();
}

bool SavePreferences() {
    if (Engine::Exists()) return Engine::Get().SavePreferences();
    Preferences::Get().Save();
    return true;
}

bool Engine::IsHeadless() const {
    return devices_->options.headless;
}

const EngineOptions& Engine::Options() const {
    return devices_->options;
}

}  // namespace brix::engine
