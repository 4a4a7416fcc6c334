// The application's creation and start.
#include "framework/app/application.h"

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "framework/app/action_replay.h"
#include "framework/app/application_manager.h"
#include "framework/app/common_control.h"
#include "framework/app/config.h"
#include "framework/app/handler.h"
#include "framework/app/routine.h"
#include "framework/app/save_folder.h"
#include "framework/app/splash_screen.h"
#include "framework/base/base_hooks.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_random.h"
#include "framework/base/j_thread.h"
#include "framework/forms/form_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/io/file_failure.h"
#include "framework/io/stream_util.h"
#include "framework/media/resource_manager.h"
#include "framework/media/veltolib.h"
#include "framework/platform/display_metrics.h"
#include "framework/platform/editor_dialog.h"
#include "framework/platform/log.h"
#include "framework/platform/velto_plugin.h"
#include "framework/platform/xbox_manager.h"
#include "framework/reflection/interface_base.h"
#include "framework/services/service_hooks.h"

namespace brix {
namespace {

// Gives the lower layers functions to call back into the framework. HandleCreate installs them
// before Configure has run, which works because the functions read Config at each call and not
// here.
void InstallBaseHooks() {
    Log::Install();
    engine::console::SetReasonTeller(FileFailure::ReasonOnALine);
    BaseHooks::onWriteText = [](const String& text) {
        if (Config::SAVEDATA_LOCALIZE) StreamUtil::WriteTranslate(text);
    };
    BaseHooks::onReadText = [](const String& text) {
        return Config::SAVEDATA_LOCALIZE ? StreamUtil::ReadTranslate(text) : text;
    };
    BaseHooks::deviceName = [] { return String(engine::DEVICE_MODEL); };
    BaseHooks::onPluginPlatform = [] {
        return Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::ENGINE_EDITOR;
    };
}

void EnableMultiTouch() {
    engine::Input& input = engine::Input::Get();
    // Logged only when the setting really changes, so a second start in the same process stays
    // quiet if it is still on.
    if (!input.IsMultiTouchEnabled()) Log::Info("multiTouchEnabled:True (False -> True)");
    input.SetMultiTouchEnabled(true);
}

void LeaveFullscreenUnlessFixed() {
    if (!Config::FULLSCREEN) VeltoPlugin::Fullscreen(false);
}

// For the developer: a quality above the plainest may slow old devices down.
void WarnOfHighQuality() {
    const engine::Engine& engine = engine::Engine::Get();
    if (!Config::DEBUG || engine.GetQualityLevel() <= 0) return;
    const auto name = [](std::size_t level) { return String(engine::Engine::QUALITY_NAMES[level]); };
    VeltoPlugin::ShowToast("Quality Settings が " + name(engine.GetQualityLevel()) +
                               " の為、古い端末で速度低下の恐れがあります。" + name(0) + ", " + name(1) +
                               " を推奨します。",
                           0);
}

// A game that is booted a second time begins as it did the first.
void ResetStaticFields() {
    const ApplicationManager::Assembly* game = ApplicationManager::Current();
    // The first boot finds no backup and makes one; each later boot writes those values back.
    if (ApplicationManager::CheckBackupedStaticFields(game)) {
        ApplicationManager::RestoreStaticFields(game);
    } else {
        ApplicationManager::BackupStaticFields(game);
    }
}

bool WantsSplash() {
    return Config::APPLI_TYPE == Config::APPLITYPE_STEAM && (Config::SPLASH == -1 || Config::SPLASH == 1);
}

}  // namespace

// Both objects exist from construction on, so GetHandler may be used before HandleCreate has run.
IApplication::IApplication() : handler_(std::make_unique<Handler>()), commonControl_(MakeRef<CommonControl>()) {}

IApplication::~IApplication() {
    // An application that another has replaced through Init must not unregister its successor when
    // it is destroyed.
    if (instance_ != this) return;
    instance_ = nullptr;
    SetApplicationExists(false);
    ReleaseUiThread();
}

// Null is accepted and leaves no application registered, after which GetInstance throws.
void IApplication::Init(IApplication* app) {
    instance_ = app;
    SetApplicationExists(app != nullptr);
}

IApplication& IApplication::GetInstance() {
    if (!instance_) throw InvalidOperationException("There is no application.");
    return *instance_;
}

FormManagerBase* IApplication::GetFormManager() {
    return FormManagerBase::GetInstance();
}

// Keeps the address of the holder, not a copy, so the holder must stay where it is until
// LoadResourcePackages has written to it.
void IApplication::AddResourcePackage(const String& name, Ref<ResourceManager>& holder) {
    resourcePackages_.emplace_back(name, &holder);
}

// The order matters: Configure settles the settings that the later steps read, and the platform is
// up before the game's OnCreate. A standard exception from any step goes to BootError, and
// HandleStart then does nothing.
void IApplication::HandleCreate() {
    try {
        // Every worker of an application that ran before has ended; this one's workers must not inherit its end.
        JThread::abort_ = false;
        RecordUiThread();
        InstallBaseHooks();
        EnableMultiTouch();
        Configure();
        OnAwake();
        InterfaceComponent::CreateAll();
        StartPlatform();
        // Has to follow Configure, whose Restore would undo the swap of the record store at once,
        // and to precede OnCreate, so that the game meets the recorded saves from the start.
        ActionReplay::Init();
        // Before OnCreate, so that the game creates itself from the values of its first boot.
        if (Config::MULTIPLE_PACKAGE) ResetStaticFields();
        OnCreate();
        LoadResourcePackages();
        Language::SetTranslateEnable(Config::TRANSLATE && Config::LANG_EN_ENABLE);
        if (WantsSplash()) splash_ = SplashScreen::Start();
    } catch (const std::exception& e) {
        BootError(e);
    }
}

// Runs before the rest of the framework starts. ActionReplay::Create comes ahead of OnConfigure,
// so Config::inputReplayActive_ is already set when the game hands in its settings.
void IApplication::Configure() {
    XboxManager::Create();
    ActionReplay::Create();
    OnConfigure();
    dataPath_ = String::FromPath(
        SaveFolder::Choose({engine::PLATFORM, engine::DataFolder(), engine::CacheFolder(), engine::AssetFolder()}));
    MarkCreated();
    ActionReplay::Restore();  // In case the last run was killed in the middle of a replay.
    // Set for recording and playing alike, so that both runs treat random numbers the same way.
    if (Config::ENGINE_EDITOR && ActionReplay::Mode() != ActionReplay::Modes::None) JRandom::fix_ = true;
}

void IApplication::StartPlatform() {
    VeltoPlugin::Init(Language::Get(), Config::PRINT);
    // Set only after Init has returned, so it stays false if Init throws.
    pluginStarted_ = true;
    ListenToPermissionAnswers();
    VeltoPlugin::CancelNotifications(true, false);
    VeltoPlugin::SetNotificationBackground(false);
    ServiceHooks::GetInstance().SetupAnalytics();
    LeaveFullscreenUnlessFixed();
    DisplayMetrics::Update();
    Canvas::GetInstance().SetDisplayCurrent(this);
    RecordDefaultOrientation();
}

void IApplication::LoadResourcePackages() {
    // Names are lower-cased before loading, so "Main" loads "main". A package that fails to load
    // ends the boot, since HandleCreate catches the error.
    for (const auto& [name, holder] : resourcePackages_) {
        const auto resources = MakeRef<ResourceManager>();
        // Assigned after Load, so a holder never receives a package whose loading threw.
        resources->Load(name.ToLower());
        *holder = resources;
    }
    // Unlike a game package, this library is optional: its failure is reported and the start goes
    // on.
    try {
        Veltolib::Load();
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
}

void IApplication::HandleStart() {
    // The engine may still call this after a failed creation or a request to end; the game's
    // OnStart must not run then.
    if (HasBootError() || termination_) return;
    try {
        Language::Init();
        LeaveFullscreenUnlessFixed();
        if (Config::ENGINE_EDITOR) util::Dialog::EndStrayProcesses();
        WarnOfHighQuality();
        OnStart();
        ApplyResolutionScaleMax();
        engine::screen::SetKeepAwake(true);
        HandleFocus(true);
        if (Config::USE_ADVERTISING_ID) {
            updateAdvertisingId_ = true;
            VeltoPlugin::StartAdvertisingId();
        }
        // Comes last because Focus() needs it: the application does not count as focused until
        // OnStart and the steps after it have gone through, and an exception in any of them skips
        // this line.
        visible_ = true;
    } catch (const std::exception& e) {
        BootError(e);
    }
}

void IApplication::CopyDirectory(const String& src, const String& dst) {
    SaveFolder::Copy(src.ToPath(), dst.ToPath());
}

String IApplication::GetSourceURL() {
    return Config::URL_PACKAGE;
}

// Replaces the control that the constructor made. A null is stored as it is, and GetCommonControl
// then returns null.
void IApplication::SetCommonControl(const Ref<CommonControl>& control) {
    commonControl_ = control;
}

}  // namespace brix
