// Focus, pause and quit, and the ways in which the application ends.
#include <atomic>

#include "engine/charset.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "framework/app/action_replay.h"
#include "framework/app/app_event.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/app/routine.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/gameover_form.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/io/file_failure.h"
#include "framework/io/jar_inflater.h"
#include "framework/media/sound_player.h"
#include "framework/platform/clock_time.h"
#include "framework/platform/editor_dialog.h"
#include "framework/platform/velto_plugin.h"
#include "framework/platform/xbox_manager.h"
#include "framework/services/service_hooks.h"

namespace brix {
namespace {

using CallMethodType = FormManagerBase::CallMethodType;

// Time for the browser to come up before the program goes.
constexpr int QUIT_DELAY_AFTER_BROWSER = 3;

void CallEveryForm(FormManagerBase* forms, CallMethodType method) {
    for (int i = forms ? forms->GetFormsNum() - 1 : -1; i >= 0; --i) {
        try {
            forms->DoMethod(forms->GetForm(i), method);
        } catch (const std::exception& e) {
            ReportIgnored(e);
        }
    }
}

void EnterBackground() {
    ServiceHooks::GetInstance().DoNotify();
    VeltoPlugin::SetNotificationBackground(true);
}

void ReportFatal(const std::exception& e) {
    engine::console::Error(e, Describe(e).ToUtf8());
    engine::Engine::Get().SetExitStatus(1);
}

// A failure to keep the game or its settings: in the player's words, null when it came from no file, and in the
// system's.
struct Unsaved {
    String reason;
    String detail;
};

Unsaved DescribeUnsaved(const std::exception& e) {
    const auto* file = FindCause<engine::FileError>(e);
    return {FileFailure::CauseForPlayer(e), file ? String(file->what()) : MessageOf(e)};
}

Unsaved DescribeUnsaved(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return DescribeUnsaved(e);
    }
}

String WithReason(const String& headline, const Unsaved& unsaved) {
    return unsaved.reason.IsNull() ? headline : headline + "<br>" + unsaved.reason;
}

// The game's box for a failure that play goes on after.
void ShowFailure(const String& told) {
    ui::Dialog dialog(ui::Dialog::DIALOG_ERROR, "ｴﾗｰ");
    dialog.SetTextWithoutLink(told);
    dialog.Show([](int /*answer*/) {});
}

// Once the process is told to end, or its window is gone, nobody can be asked: the reason goes to standard error,
// the headline and the reason in the player's words, as every other line there is. The system's own, which is English,
// is for the log that --verbose prints, on its one line.
void TellOnStandardError(const String& headline, const std::exception& e) {
    engine::console::Error((headline + "<br>" + FileFailure::ReasonForPlayer(e)).Replace("<br>", "\n").ToUtf8());
    engine::console::Info(engine::ShowableText(DescribeUnsaved(e).detail.ToUtf8()));
}

void TellEndedUnsaved(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        TellOnStandardError(Language::LT("ゲームをセーブできないまま終了しました。"), e);
    }
    engine::Engine::Get().SetExitStatus(1);
}

}  // namespace

void IApplication::HandleFocus(bool focused) {
    if (HasBootError()) return;
    if (Config::ENGINE_EDITOR) {
        if (openBrowsing_) HandlePause(!focused);
        if (!focused) return;
    }
    isFocus_ = focused;
    if (focused) {
        OnRestart();
        visible_ = true;
    } else {
        visible_ = false;
        Deactivate();
        OnStop();
        SoundPlayer::GetInstance().Suspend();
    }
}

void IApplication::HandlePause(bool paused) {
    if (HasBootError()) return;
    isPause_ = paused;
    if (paused) {
        Suspend();
    } else {
        Resume();
    }
}

void IApplication::Suspend() {
    EnterBackground();
    FormManagerBase::ProcessEvent(AppEventType::Hidden);
    CallEveryForm(GetFormManager(), CallMethodType::Suspend);
    Deactivate();
    OnSuspend();
}

void IApplication::Resume() {
    ServiceHooks& service = ServiceHooks::GetInstance();
    service.DoCancel();
    VeltoPlugin::SetNotificationBackground(false);
    FormManagerBase::ProcessEvent(AppEventType::Resume);
    service.DispatchPageView();
    CallEveryForm(GetFormManager(), CallMethodType::Resume);
    service.ResumeAccount();
    OnResume();
    StartAsyncConnectThread();
    ClockTime::UpdateServerTime();
}

bool IApplication::HandleCloseRequest() {
    if (!pluginStarted_ || termination_ || HasBootError()) return true;
    const bool focused = isFocus_;
    const bool paused = isPause_;
    const std::exception_ptr failure = LeaveAsWhenClosed();
    const std::exception_ptr settings = failure ? nullptr : SettingsLeftUnwritten();
    closeDealtWith_ = !failure && !settings;
    if (failure) AskToQuitUnsaved(Language::LT("ゲームをセーブできませんでした。"), failure);
    if (settings) AskToQuitUnsaved(Language::LT("設定をセーブできませんでした。"), settings);
    if (closeDealtWith_) return true;
    // Back as the player left it.
    if (!paused) HandlePause(false);
    if (focused) HandleFocus(true);
    return false;
}

bool IApplication::HandleDisplayLost() {
    if (!pluginStarted_) return false;
    engine::console::Error(Language::LT("ディスプレイとの接続が切れたので、ゲームを終了します").ToUtf8());
    return true;
}

bool IApplication::HandlePreferencesUnkept(const std::exception& error) {
    if (!pluginStarted_) return false;
    TellOnStandardError(Language::LT("設定をセーブできないまま終了しました。"), error);
    return true;
}

bool IApplication::HandlePreferencesRefused(const std::exception& error) {
    if (!pluginStarted_) return false;
    const std::string reason = FileFailure::DescribeForPlayer(error).Replace("<br>", " ").ToUtf8();
    engine::console::Warning("the settings could not be saved and are kept until the next write: " + reason,
                             "設定をセーブできなかったので、次に書くときまで覚えておきます: " + reason);
    // A player who started the game from the desktop reads no standard error. He is shown the first refusal, and the
    // first after a write that went through, not one for each write that the disk goes on refusing; the engine has
    // not yet recorded this refusal, and answers the one before.
    if (!engine::Engine::Get().PreferencesRefusal()) toldSettingsRefused_ = false;
    if (closing_ || std::exchange(toldSettingsRefused_, true)) return true;
    AddUpdatedEvent(&ShowSettingsRefused);
    return true;
}

// After the update, not inside the write: a language is chosen before it is written, and the box speaks the one the
// player chose. Settings written meanwhile are not told of.
void IApplication::ShowSettingsRefused() {
    RemoveUpdatedEvent(&ShowSettingsRefused);
    const IApplication* app = GetCurrentApp();
    const std::exception_ptr refusal = engine::Engine::Get().PreferencesRefusal();
    if (!app || app->termination_ || app->HasBootError() || !refusal) return;
    ShowFailure(WithReason(Language::LT("設定をセーブできませんでした。"), DescribeUnsaved(refusal)));
}

void IApplication::HandleQuit() {
    const ScopeExit stopWorkers(&JThread::StopAll);
    RemoveUpdatedEvent(&ShowSettingsRefused);
    if (!pluginStarted_) return;
    if (engine::Engine::Get().IsCloseRequested() && !termination_ && !HasBootError() && !closeDealtWith_) {
        if (const std::exception_ptr failure = LeaveAsWhenClosed()) TellEndedUnsaved(failure);
    }
    EnterBackground();
    FormManagerBase::ProcessEvent(AppEventType::Exit);
    // No worker may still be at work on what is taken down next.
    JThread::StopAll();
    routines_.clear();
    XboxManager::Finish();
    OnDestroy();
    VeltoPlugin::Finish();
    if (Config::ENGINE_EDITOR) util::Dialog::EndStrayProcesses();
    ActionReplay::Quit();
}

// A closed window takes the way of a phone's app that is sent away and then stopped, and may still save.
std::exception_ptr IApplication::LeaveAsWhenClosed() {
    if (isFocus_) HandleFocus(false);
    if (!isPause_) HandlePause(true);
    try {
        OnClose();
        return nullptr;
    } catch (const std::exception&) {
        return std::current_exception();
    }
}

// Settings that the disk refused during play, or that it refuses now, are tried once more: a disk mended since takes
// them, and the player is asked only where it does not. The question tells him, in place of a box of play.
std::exception_ptr IApplication::SettingsLeftUnwritten() {
    engine::Engine& engine = engine::Engine::Get();
    closing_ = true;
    const ScopeExit asked([this] { closing_ = false; });
    try {
        engine.SavePreferences();
    } catch (const std::exception&) {
        return std::current_exception();
    }
    const std::exception_ptr refusal = engine.PreferencesRefusal();
    if (refusal) toldSettingsRefused_ = true;
    return refusal;
}

// Going on loses nothing, so it is the answer of Enter and of Escape. A further click on the window's close button, as
// the second of a double click, leaves the question up.
void IApplication::AskToQuitUnsaved(const String& headline, const std::exception_ptr& failure) {
    const String told = WithReason(headline, DescribeUnsaved(failure));
    ui::Dialog question(ui::Dialog::DIALOG_YESNO, "ｴﾗｰ");
    question.SetTextWithoutLink(told + "<br><br>" + Language::LT("セーブせずに終了しますか？"));
    question.SetButtons({Language::LT("セーブせずに終了"), Language::LT("ゲームを続ける")});
    question.SetFocus(ui::Dialog::BUTTON_NO);
    // Quitting unsaved, once told, is the player's choice and ends the game as a quit does, with a sound status; a
    // signal that ends it unsaved fails the run (TellEndedUnsaved).
    question.Show([this](int answer) {
        if (answer != ui::Dialog::BUTTON_YES) return;
        closeDealtWith_ = true;
        // As a form the question answers after the close was refused.
        engine::Engine::Get().RequestClose();
    });
}

bool IApplication::TerminateCheck(bool force) {
    const FormManagerBase* forms = GetFormManager();
    if (!TerminateCheckEnable || delayQuitFrames_ > 0) return false;
    if (!force && forms && forms->GetFormsNum() > 0) return false;
    Terminate();
    if (totalFrames_ == Canvas::lastOpenBrowserFrame_) {
        delayQuitFrames_ = QUIT_DELAY_AFTER_BROWSER;
    } else {
        engine::Engine::Get().RequestQuit();
    }
    return true;
}

void IApplication::Terminate() {
    if (termination_.exchange(true)) return;
    JThread::AbortAll();
    if (FormManagerBase* forms = GetFormManager()) forms->RemoveAllForms();
    FormManagerBase::ProcessEvent(AppEventType::Exit);
    ServiceHooks::GetInstance().Finish();
    ClockTime::Destroy();
}

// A damaged installation is for the player to mend, in their own language. Of any other error the player reads what
// the game can say of it in their words, on standard error too (ReportFatal); its own text, with its class, is English
// and for the support, who find it there under --verbose, where the error dialog and the boot-error screen once
// showed it.
String IApplication::DescribeForPlayer(const std::exception& e) {
    const DamagedFileException* damaged = DamagedFileException::Find(e);
    return damaged ? Language::LT("ゲームのファイルが壊れています。<br><0><br>ゲームをインストールし直してください。",
                                  damaged->File())
                   : FileFailure::ReasonForPlayer(e);
}

namespace {

// Whether the player has been told of a damaged file.
std::atomic<bool>& ToldDamage() {
    static std::atomic<bool> told = false;
    return told;
}

}  // namespace

bool IApplication::TellDamagedInstallation(const std::exception& e) {
    if (!DamagedFileException::Find(e)) return false;
    if (ToldDamage().exchange(true)) return true;
    ShowFailure(DescribeForPlayer(e));
    return true;
}

void IApplication::ForgetToldDamage() {
    ToldDamage() = false;
}

void IApplication::Error(const std::exception& e) {
    ReportFatal(e);
    ui::Dialog dialog(ui::Dialog::DIALOG_ERROR, "ｴﾗｰ");
    dialog.SetTextWithoutLink(DescribeForPlayer(e));
    if (Config::GUI_DIALOG) return dialog.Show([this](int /*answer*/) { Terminate(); });
    try {
        dialog.ShowSelection();
    } catch (const std::exception& failure) {
        ReportIgnored(failure);
    }
    Terminate();
}

void IApplication::BootError(const std::exception& e) {
    // The platform's dialog needs the plug-in; the boot-error screen needs nothing.
    if (pluginStarted_ && !Config::GUI_DIALOG) return Error(e);
    ReportFatal(e);
    bootError_ = dynamic_cast<const SignInException*>(&e) ? MessageOf(e) : DescribeForPlayer(e).Replace("<br>", "\n");
}

void IApplication::Gameover() {
    const bool onGameConsole = Config::Platform() == Platforms::NSwitch || Config::IsPS4();
    if (!onGameConsole) return Terminate();
    if (FormManagerBase* forms = GetFormManager()) forms->Push(MakeRef<GameoverForm>());
}

void IApplication::Deactivate() {
    if (FormManagerBase* forms = instance_ ? instance_->GetFormManager() : nullptr) forms->Deactivate();
}

void IApplication::StartAsyncConnectThread() {
    ServiceHooks& service = ServiceHooks::GetInstance();
    if (!service.IsLoggedIn() || service.GetAsyncConnectNum() <= 0 || asyncConnectRunning_.exchange(true)) return;
    JThread::Run([this, &service] {
        try {
            const ScopeExit done([this] { asyncConnectRunning_ = false; });
            service.ExecuteAsyncConnects();
        } catch (const std::exception& e) {
            ReportIgnored(e);
        }
        RunOnUiThread([&service] { service.Save(); });
    });
}

}  // namespace brix
