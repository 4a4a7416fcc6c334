// The one object that the engine drives. It starts the framework, runs every frame and ends the
// program; the game derives from it and fills in the hooks.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/frame_listener.h"
#include "framework/app/application_gui.h"
#include "framework/app/application_permissions.h"
#include "framework/app/application_screen.h"
#include "framework/app/held_button_shortcuts.h"
#include "framework/app/main_thread.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {

class CommonControl;
class FormManagerBase;
class Handler;
class Routine;
class SplashScreen;

class IApplication : public engine::FrameListener,
                     public MainThread,
                     public ApplicationScreen,
                     public ApplicationGui,
                     public ApplicationPermissions {
public:
    using UpdatedHandler = void (*)();

    static constexpr float TIMEOUT_SEC = 10;

    IApplication();
    ~IApplication() override;

    // The game's constructor calls this with itself.
    static void Init(IApplication* app);
    // Null before Init, as in tools and most unit tests.
    static IApplication* GetCurrentApp() { return instance_; }
    // Throws when there is none.
    static IApplication& GetInstance();

    // Null while there is none.
    virtual FormManagerBase* GetFormManager();

    // --- The engine's entries ---

    void HandleCreate() final;
    void HandleStart() final;
    void HandleUpdate() final;
    void HandleLateUpdate() final;
    void HandlePreRender() final;
    void HandleGui(engine::GuiEvent event) final;
    void HandleResize() final;
    void HandleFocus(bool focused) final;
    void HandlePause(bool paused) final;
    // Keeps the game as OnClose does, then the settings; where either fails, asks the player whether to quit all the
    // same.
    bool HandleCloseRequest() final;
    // Says so in the game's language, once the game has its words.
    bool HandleDisplayLost() final;
    void HandleQuit() final;
    // Tells why on standard error in the game's language, as a save that fails at the end is told.
    bool HandlePreferencesUnkept(const std::exception& error) final;
    // Warns on standard error in the game's language, with why, as play goes on, and shows the player why in a box:
    // once, until a write goes through again.
    bool HandlePreferencesRefused(const std::exception& error) final;

    // --- Frames ---

    // 0 while there is no application.
    static int TotalFrames();
    int GetTotalFrames() const { return totalFrames_; }
    bool IsRendering() const;
    std::int64_t GetRenderTime() const { return renderTime_; }
    std::int64_t GetUpdateTime() const { return updateTime_; }
    // From any thread. The handler runs after every update, once however often it was added.
    static void AddUpdatedEvent(UpdatedHandler handler);
    static void RemoveUpdatedEvent(UpdatedHandler handler);

    // --- Focus and ending ---

    bool Visibe() const { return visible_; }
    bool Focus() const { return visible_ && isFocus_; }
    bool HasWindowFocus() const { return isFocus_; }
    bool IsTermination() const { return termination_; }
    // Ends the application when no form is left, or when forced; true when it did.
    bool TerminateCheck(bool force = false);
    void Terminate();
    // Tells the player, then terminates.
    void Error(const std::exception& e);
    void BootError(const std::exception& e);
    // What the player is shown of an error: a damaged file of the installation named in their language.
    static String DescribeForPlayer(const std::exception& e);
    // Where the error is a damaged file of the installation that the game survives, tells the player so, naming the
    // file, and answers true. Only the first is told in a run: the advice is the same for all, and one damaged
    // archive may hold hundreds.
    static bool TellDamagedInstallation(const std::exception& e);
    // Forgets that it has told, for a run that follows another in the same process.
    static void ForgetToldDamage();
    void Gameover();
    // Makes the next frame start its update accounting afresh. Nothing without an application.
    static void Deactivate();
    void StartAsyncConnectThread();

    // --- Work spread over time ---

    Handler& GetHandler() { return *handler_; }
    // Runs the routine up to its first wait now, and then one step every frame.
    void StartRoutine(Routine routine);
    // Posts the keys as the form fields "keyword1", "keyword2", ...
    Routine DoProcOnSrv(String url, std::vector<String> keys);
    // The reply to the last DoProcOnSrv; empty when that failed.
    static String GetRetOfSrvProc();

    // --- Files and shared objects ---

    String GetDataPath() const { return dataPath_; }
    static void CopyDirectory(const String& src, const String& dst);
    static String GetSourceURL();
    String GetAdvertisingId() const { return advertisingId_; }
    Ref<CommonControl> GetCommonControl() const { return commonControl_; }
    void SetCommonControl(const Ref<CommonControl>& control);

    static inline bool TerminateCheckEnable = true;
    // Sprite animations and text layouts advance only while this is set; every update sets it.
    static inline bool commonFramesUpdate_ = true;

    bool openBrowsing_ = false;  // In the editor: the program has opened a browser.

protected:
    // For the game's constructor; the packages are loaded after OnCreate.
    void AddResourcePackage(const String& name, Ref<ResourceManager>& holder);

    // Where the game hands its settings to Config::Create; the first hook that creation calls.
    virtual void OnConfigure() {}

    virtual void OnAwake() {}
    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnRestart() {}
    virtual void OnStop() {}
    virtual void OnResume() {}
    virtual void OnSuspend() {}
    virtual void OnUpdate() = 0;
    virtual void OnDraw() = 0;
    virtual void OnRender() {}
    // The window was closed or the process told to end, and the game did not end itself: after the pause. Throws when
    // what had to be kept could not be, and the player is then told why.
    virtual void OnClose() {}
    virtual void OnDestroy() {}

private:
    void Configure();
    void StartPlatform();
    void LoadResourcePackages();
    bool HasBootError() const { return !bootError_.IsNull(); }
    void EndAfterBootError();

    void CollectAdvertisingId();
    bool CountDownToQuit();
    void UpdateFrame();
    void RunFrameWork();
    void StepRoutines();
    void Paint();
    void PaintSplash();
    void ServeWorkers();

    void Suspend();
    void Resume();
    // The failure of OnClose; null when nothing was lost.
    std::exception_ptr LeaveAsWhenClosed();
    // Why the settings cannot be written as the window closes; null once they are on the disk.
    std::exception_ptr SettingsLeftUnwritten();
    static void ShowSettingsRefused();
    void AskToQuitUnsaved(const String& headline, const std::exception_ptr& failure);

    static inline IApplication* instance_ = nullptr;

    std::vector<std::pair<String, Ref<ResourceManager>*>> resourcePackages_;
    std::unique_ptr<SplashScreen> splash_;  // While it runs, the game neither updates nor draws.
    bool pluginStarted_ = false;
    String bootError_;  // While set, frames only show it.
    std::optional<std::int64_t> bootErrorBeginTime_;

    std::atomic<bool> termination_ = false;
    std::atomic<bool> visible_ = false;
    std::atomic<bool> isFocus_ = false;
    bool isPause_ = false;
    int delayQuitFrames_ = 0;
    bool closeDealtWith_ = false;       // Kept by OnClose, or given up by the player.
    bool toldSettingsRefused_ = false;  // Since the last write of the settings that went through.
    bool closing_ = false;              // While the settings are written as the window closes.
    std::atomic<bool> asyncConnectRunning_ = false;

    bool rendering_ = false;
    std::atomic<int> totalFrames_ = 0;
    std::int64_t renderTime_ = 0;
    std::int64_t updateTime_ = 0;
    std::int64_t renderBeginTime_ = 0;
    std::int64_t measureCPUTime_ = 0;  // Where the frame's time budget starts.
    std::int64_t lastUpdateDisplayMetrics_ = 0;
    HeldButtonShortcuts shortcuts_;
    std::vector<Routine> routines_;
    String ret_ = "";

    String dataPath_;
    String advertisingId_ = "";
    bool updateAdvertisingId_ = false;
    std::unique_ptr<Handler> handler_;
    Ref<CommonControl> commonControl_;
};

}  // namespace brix
