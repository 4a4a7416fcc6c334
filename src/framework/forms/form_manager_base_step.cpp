// The frame step. A frame is a series of passes: normally the first updates the top form, and the
// second finds nothing left to update and closes the frame.
#include <algorithm>

#include "framework/app/app_event.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/base/arithmetic.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/fep_panel.h"
#include "framework/forms/form_hooks.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/io/save_recorder.h"
#include "framework/media/sound_player.h"
#include "framework/platform/velto_plugin.h"
#include "framework/services/service_hooks.h"

namespace brix {

namespace {

constexpr int MILLIS_PER_SECOND = 1000;
constexpr int FORM_CHANGE_FPS = 120;
constexpr int HIDDEN_SLEEP_MILLIS = 100;
constexpr int SLOW_MOTION_PASSES = 20;
constexpr int MAX_CATCH_UP_FRAMES = 2;
// Engines from this version on pace the frames themselves.
constexpr int SELF_PACING_ENGINE_VERSION = 540;

// Ending keeps the saves as they were, so whatever was played since is lost: Enter alone does not end the game. This is
// the framework's own question, for a back key that no form takes: it is asked in the platform's dialog, or in the
// framework's dialog form where dialogs are drawn, and so looks unlike the game's message box, in which the title's
// and the menu's Quit ask the same thing. Each look is its asker's own.
ui::Dialog MakeTerminationDialog() {
    ui::Dialog dialog(ui::Dialog::DIALOG_YESNO, "確認");
    dialog.SetText("ゲームを終了します");
    dialog.SetFocus(ui::Dialog::BUTTON_NO);
    return dialog;
}

int Period(int fps) {
    return fps != 0 ? MILLIS_PER_SECOND / fps : 0;
}

}  // namespace

bool FormManagerBase::Execute() {
    const ScopeExit leave([this] {
        serviceUpdate_ = false;
        ReleaseRecorder(false);
    });
    try {
        Pass pass = Pass::Again;
        while (pass == Pass::Again) pass = ExecutePass();
        ReleaseRecorder(true);
        if (pass == Pass::Done) EndUpdate();
    } catch (const std::exception&) {
        ServiceHooks::GetInstance().SetReserveSaveEnable(true);
        throw;
    }

    endUpdateTime_ = JSystem::CurrentTimeMillis();
    const Ref<FormBase> top = GetTopForm();
    const bool slowDebug = Config::DEBUG_SLOW && Canvas::GetInstance().CheckKeyState(Canvas::KEY_ASTERISK);
    endUpdateForm_ = top && top->IsAlive() && !slowDebug ? top : nullptr;
    return true;
}

FormManagerBase::Pass FormManagerBase::ExecutePass() {
    if (!PreparePass()) return Pass::Abandoned;
    NoteSeenTimes();
    DeliverResume();
    ExecuteInitAndFinish();
    if (EmptyStackIfTerminating() || AskTermination()) return Pass::Abandoned;
    ExecuteInitAndFinish();
    if (IdleIfHeld()) return Pass::Done;
    if (UpdateService()) return Pass::Again;

    const Pass pass = AdvanceForms();
    if (pass == Pass::Done && std::exchange(frameAdvance_, false)) SetPause(true);
    return pass;
}

// False when there is nothing to run.
bool FormManagerBase::PreparePass() {
    if (formStack_.IsEmpty() && !(Config::GUI_DIALOG && ui::Dialog::Current())) return false;
    if (EmptyStackIfTerminating()) return false;
    // Out of focus (on the desktop, a window that is not the active one) the game stands still, and its last picture
    // stays with no mark over it, as a phone's game put away is not seen at all.
    if (const IApplication* app = IApplication::GetCurrentApp(); app != nullptr && !app->Visibe()) {
        endUpdateForm_ = nullptr;
        SoundPlayer::GetInstance().Suspend();
        IApplication::Sleep(HIDDEN_SLEEP_MILLIS);
        return false;
    }

    SoundPlayer::GetInstance().Resume();
    if (SurfaceManagerBase* surfaces = Surfaces(); surfaces != nullptr && !surfaceInitialized_) {
        surfaces->DoAdjustSurfaceLayout();
        surfaceInitialized_ = true;
    }
    ServiceHooks::GetInstance().UpdateNotifyValues();

    gate_.WaitUntilUnlocked();
    updateStartTime_ = std::max(JSystem::CurrentTimeMillis(), updateStartTime_ + 1);
    if (SaveRecorderBase* recorder = SaveRecorderBase::GetInstance(); recorder != nullptr && !recorderLocked_) {
        recorder->Lock();
        recorderLocked_ = true;
    }
    return true;
}

// After a failure the state may be half updated, so the saves that were put off do not run then.
void FormManagerBase::ReleaseRecorder(bool runDeferredSaves) {
    if (std::exchange(recorderLocked_, false)) SaveRecorderBase::GetInstance()->Unlock(runDeferredSaves);
}

void FormManagerBase::DeliverResume() {
    const Ref<FormBase> form = GetTopForm();
    if (!resume_ || !form || asyncRunning_) return;
    currentForm_ = form;
    const ScopeExit leave([this] { currentForm_ = nullptr; });
    if (form->IsAlive() && DoMethod(form, CallMethodType::Resume)) {
        resume_ = false;
    } else {
        WarnFalseResult(*form, "Resume");
    }
}

std::optional<RectangleF> FormManagerBase::GetTerminationQuestionFrame() const {
    if (!showTerminationDialog_) return std::nullopt;
    return MakeTerminationDialog().GetFrameOverPicture();
}

void FormManagerBase::ShowTerminationDialog() {
    showTerminationDialog_ = true;
    endUpdateForm_ = nullptr;
}

bool FormManagerBase::DoTerminationDialog() {
    return MakeTerminationDialog().ShowSelection() == ui::Dialog::BUTTON_YES;
}

// True when the question ends the frame.
bool FormManagerBase::AskTermination() {
    if (!showTerminationDialog_) return false;
    // The question stands over the picture last shown, and no frame runs under it. The forms paint once more first,
    // with the question asked for: what they were sliding in or out when it came waits under it rather than stand
    // frozen part way. This pass runs no form.
    if (!terminationPainted_) return true;
    showTerminationDialog_ = terminationPainted_ = false;
    if (Config::GUI_DIALOG) {
        MakeTerminationDialog().Show([this](int answer) {
            if (answer == ui::Dialog::BUTTON_YES) Terminate();
        });
        return true;
    }
    if (!DoTerminationDialog()) return false;
    Terminate();
    return true;
}

void FormManagerBase::Terminate() {
    ProcessEvent(AppEvent(AppEventType::Exit));
    termination_ = true;
    RemoveAllForms();
}

// While the forms stand still, keys and touches go on being read.
bool FormManagerBase::IdleIfHeld() {
    if (slow_ && ++slowCount_ % SLOW_MOTION_PASSES != 0) {
        Canvas::GetInstance().DecideKeyState();
    } else if (pause_ || asyncRunning_) {
        PreUpdate();
    } else {
        return false;
    }
    DispatchTouches();
    return true;
}

void FormManagerBase::PreUpdate() {
    Canvas::GetInstance().DecideKeyState();
}

void FormManagerBase::DoTouchEvents() {
    const Ref<FormBase> top = GetTopForm();
    if (!top || top->GetProcessMode() == MODE_PREUPDATE) DispatchTouches();
}

void FormManagerBase::DispatchTouches() {
    SurfaceManagerBase* surfaces = Surfaces();
    if (surfaces == nullptr) return;
    surfaces->DoEvents();
    if (CheckInitOrFinish()) ExecuteInitAndFinish();
}

// True when the service changed the top form.
bool FormManagerBase::UpdateService() {
    if (std::exchange(serviceUpdate_, true)) return false;
    const Ref<FormBase> top = GetTopForm();
    ServiceHooks::GetInstance().Update();
    return top != GetTopForm();
}

FormManagerBase::Pass FormManagerBase::AdvanceForms() {
    for (int i = 0; i < formStack_.Size() - 1; ++i) formStack_.ElementAt(i)->continuousUpdate_ = 0;
    if (UpdateTextEntry()) return Pass::Done;
    if (!formStack_.IsEmpty()) ProcWait();
    return UpdateTopForm();
}

// True when the text entry takes the place of the form update.
bool FormManagerBase::UpdateTextEntry() {
    const Ref<FepPanel> panel = FepPanel::Current();
    if (!panel) return false;
    if (panel->Update()) ExecuteInitAndFinish();
    if (Config::GUI_INPUTPANEL) PreUpdate();
    return Config::GUI_INPUTPANEL;
}

FormManagerBase::Pass FormManagerBase::UpdateTopForm() {
    while (CanUpdate()) {
        const Ref<FormBase> form = GetTopForm();
        if (form->GetProcessMode() == MODE_PREUPDATE) {
            DispatchTouches();
            if (!CanUpdate() || form != GetTopForm() || !form->IsAlive()) continue;
            PreUpdate();
            if (form->IsAlive()) form->SetProcessMode(MODE_UPDATE);
        }
        if (form->GetProcessMode() != MODE_UPDATE) break;

        RunUpdates(form, CountUpdates(form));
        if (form->GetProcessMode() != MODE_FINISH) {
            ++form->continuousUpdate_;
            return Pass::Again;
        }
        ExecuteInitAndFinish();
    }
    return Pass::Done;
}

bool FormManagerBase::CanUpdate() const {
    return !formStack_.IsEmpty() && !IsWait() && !asyncRunning_;
}

int FormManagerBase::CountUpdates(const Ref<FormBase>& form) {
    const bool continuing = form == endUpdateForm_;
    if (!continuing) frameRateBuf_ = 0;
    const int fps = GetTargetFps();
    const int rate = form->updateFrameRate_ != -1 ? form->updateFrameRate_ : fps;
    const int updatePeriod = Period(rate);
    const int count = form->updateFrameRate_ != -1 ? CountOwnRateUpdates(fps, rate) : 1;
    if (updatePeriod <= 0) return count;

    const std::int64_t elapsed = JSystem::CurrentTimeMillis() - endUpdateTime_;
    if (!continuing || !form->frameSkip_ || elapsed >= MILLIS_PER_SECOND) return count;
    const auto owed = std::min<std::int64_t>(elapsed, Div(MAX_CATCH_UP_FRAMES * MILLIS_PER_SECOND, fps));
    return std::max(count, ToInt(static_cast<float>(owed) / static_cast<float>(updatePeriod) + 0.1f));
}

// A form that updates faster than the frames get several updates a frame, and the remainder carries over.
int FormManagerBase::CountOwnRateUpdates(int fps, int rate) {
    const int updatePeriod = Period(rate);
    const int accumulator = frameRateBuf_ + Period(fps) - updatePeriod;
    const int extra = Div(accumulator, updatePeriod);
    frameRateBuf_ = accumulator - extra * updatePeriod;
    return std::max(1, Div(rate, fps)) + extra;
}

void FormManagerBase::RunUpdates(const Ref<FormBase>& form, int count) {
    if (const Ref<FormBase> meantFor = FindFormKeysAreMeantFor(); meantFor && meantFor != form) {
        meantFor->AnswerKeysMeantForIt();
        Canvas::GetInstance().DropKeyPulses();
    }
    currentForm_ = form;
    const ScopeExit leave([this] {
        frameSkipped_ = false;
        currentForm_ = nullptr;
    });
    for (int i = 0; i < count; ++i) {
        frameSkipped_ = i > 0;
        form->SetProcessMode(MODE_UPDATE);
        const bool done = FepPanel::Current() || DoMethod(form, CallMethodType::Update);
        if (done && form->GetProcessMode() == MODE_UPDATE) form->SetProcessMode(MODE_DRAW);
        if (form != GetTopForm() || !form->IsAlive()) break;
    }
}

void FormManagerBase::EndUpdate() {
    gate_.SignalLateUpdate();
    OnUpdated();
    gate_.ParkWhileRequested();
    EmptyStackIfTerminating();
}

void FormManagerBase::OnUpdated() {
    if (std::exchange(softlabel_, true)) Canvas::GetInstance().UpdateSoftLabel();
    Canvas::BackLight(true);

    if (JSystem::MillisSince(profilerTime_) >= MILLIS_PER_SECOND) {
        if (FormHooks::profiler != nullptr) FormHooks::profiler->SecondUpdate();
        profilerTime_ = JSystem::CurrentTimeMillis();
    }
    if (tagFps_ > 0) {
        meter_.EndFrame(Period(tagFps_),
                        manualFpsControl_ || VeltoPlugin::GetEngineVersion() < SELF_PACING_ENGINE_VERSION);
    }
    Updated();
}

void FormManagerBase::SetPause(bool pause) {
    pause_ = pause;
    if (pause) endUpdateForm_ = nullptr;
}

void FormManagerBase::FrameAdvance() {
    if (pause_.exchange(false)) frameAdvance_ = true;
}

void FormManagerBase::SetSlow(bool slow) {
    if (slow && !Config::DEBUG) return;
    slow_ = slow;
    slowCount_ = 0;
}

void FormManagerBase::SetWait(int frames) {
    wait_ = frames;
    waitForm_ = GetCurrentForm();
}

void FormManagerBase::ProcWait() {
    if (wait_ <= 0 || --wait_ > 0) return;
    waitForm_ = nullptr;
    OnWaitFinished();
    ExecuteInitAndFinish();
}

Ref<FormBase> FormManagerBase::GetWaitForm() const {
    return IsWait() ? waitForm_ : nullptr;
}

int FormManagerBase::GetTargetFps() const {
    if (IsFormChanging()) return FORM_CHANGE_FPS;
    const Ref<FormBase> top = GetTopForm();
    return top && top->frameRate_ != -1 ? top->frameRate_ : tagFps_;
}

}  // namespace brix
