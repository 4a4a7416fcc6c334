// One frame: the update, the step after it, and the GUI pass with the paint.
#include <algorithm>
#include <mutex>

#include "engine/engine.h"
#include "engine/keys.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/draw_logs.h"
#include "framework/app/k_input.h"
#include "framework/app/splash_screen.h"
#include "framework/base/arithmetic.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/fep_panel.h"
#include "framework/forms/form_hooks.h"
#include "framework/forms/form_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "framework/i18n/language.h"
#include "framework/media/balloon.h"
#include "framework/media/image.h"
#include "framework/media/seb.h"
#include "framework/media/sound_player.h"
#include "framework/platform/display_metrics.h"
#include "framework/platform/steam_input_manager.h"
#include "framework/platform/trophy.h"
#include "framework/platform/velto_plugin.h"
#include "framework/platform/xbox_manager.h"

namespace brix {
namespace {

using JSystem::CurrentTimeMillis;

constexpr std::int64_t BOOT_ERROR_SHOWN_MS = 3000;
constexpr std::int64_t METRICS_INTERVAL_MS = 1000;
// Put off so that the first frames stay short.
constexpr int BALLOON_TEMPLATE_FRAME = 5;

struct UpdatedEvent {
    std::mutex mutex;
    std::vector<IApplication::UpdatedHandler> handlers;
};

UpdatedEvent& GetUpdatedEvent() {
    static UpdatedEvent event;
    return event;
}

void RaiseUpdated() {
    UpdatedEvent& event = GetUpdatedEvent();
    std::unique_lock lock(event.mutex);
    const std::vector<IApplication::UpdatedHandler> handlers = event.handlers;
    lock.unlock();
    for (const IApplication::UpdatedHandler handler : handlers) handler();
}

void ToggleTranslationOnDebugKey() {
    if (Config::DEBUG && Config::Platform() == Platforms::Android && KInput::GetKeyDown('q')) {
        Language::SetTranslateEnable(!Language::TranslateEnable());
    }
}

}  // namespace

void IApplication::AddUpdatedEvent(UpdatedHandler handler) {
    UpdatedEvent& event = GetUpdatedEvent();
    const std::scoped_lock lock(event.mutex);
    if (std::ranges::find(event.handlers, handler) == event.handlers.end()) event.handlers.push_back(handler);
}

void IApplication::RemoveUpdatedEvent(UpdatedHandler handler) {
    UpdatedEvent& event = GetUpdatedEvent();
    const std::scoped_lock lock(event.mutex);
    std::erase(event.handlers, handler);
}

int IApplication::TotalFrames() {
    return instance_ ? instance_->GetTotalFrames() : 0;
}

bool IApplication::IsRendering() const {
    return rendering_ || Offscreen::IsRendering();
}

void IApplication::HandleUpdate() {
    if (HasBootError()) return EndAfterBootError();
    if (FormHooks::profiler) FormHooks::profiler->FrameUpdate();
    const ProfilerSample sample("Update");
    TrackPortraitSize();
    XboxManager::Update();
    Canvas::GetInstance().Update();
    KInput::Update();
    Trophy::Update();
    if (!splash_ && shortcuts_.Update()) return;
    measureCPUTime_ = CurrentTimeMillis();
    TrackScreenHeight(totalFrames_);
    CollectAdvertisingId();
    if (CountDownToQuit() || TerminateCheck()) return;
    ToggleTranslationOnDebugKey();
    if (Config::ENGINE_EDITOR && isPause_) return;
    UpdateFrame();
    TerminateCheck();
}

void IApplication::EndAfterBootError() {
    if (!bootErrorBeginTime_) bootErrorBeginTime_ = CurrentTimeMillis();
    if (JSystem::MillisSince(*bootErrorBeginTime_) > BOOT_ERROR_SHOWN_MS && !CountDownToQuit()) TerminateCheck(true);
}

void IApplication::CollectAdvertisingId() {
    if (!updateAdvertisingId_ || splash_) return;
    const int state = VeltoPlugin::CheckAdvertisingId();
    if (state != 0 && state != 1) return;
    advertisingId_ = VeltoPlugin::GetAdvertisingId();
    updateAdvertisingId_ = false;
}

bool IApplication::CountDownToQuit() {
    if (delayQuitFrames_ == 0) return false;
    if (delayQuitFrames_ == 1) {
        engine::Engine::Get().RequestQuit();
    } else {
        --delayQuitFrames_;
    }
    return true;
}

void IApplication::UpdateFrame() {
    Image::asyncImageTime_ = 0;
    UpdateResolution();
    ++totalFrames_;
    commonFramesUpdate_ = true;
    const std::int64_t start = CurrentTimeMillis();
    {
        SetUpdating(true);
        const ScopeExit end([] { SetUpdating(false); });
        if (start - lastUpdateDisplayMetrics_ > METRICS_INTERVAL_MS && !FepPanel::Current()) {
            DisplayMetrics::Update();
            lastUpdateDisplayMetrics_ = start;
        }
        RunFrameWork();
    }
    if (Config::USE_STEAM) SteamInputManager::Update();
    updateTime_ = CurrentTimeMillis() - start;
}

// The game's part of an update. What fails here is shown to the player, and ends the application.
void IApplication::RunFrameWork() {
    try {
        if (!splash_) {
            if (totalFrames_ >= BALLOON_TEMPLATE_FRAME && !Balloon::HasTemplate()) Balloon::MakeTemplate();
            SoundPlayer::GetInstance().UpdateJingle();
            StepRoutines();
            ExecuteUIMethods();
            ExecuteUpdateMethods();
            OnUpdate();
        }
        RaiseUpdated();
    } catch (const std::exception& e) {
        if (!termination_) return Error(e);
        // Its dialog has been shown. Only the update takes the forms off the stack, and while it fails before
        // that every frame, the application would never end.
        ReportIgnored(e);
        TerminateCheck(true);
    }
}

void IApplication::HandleLateUpdate() {
    if (HasBootError() || TerminateCheck()) return;
    UpdateResolution();
    if (!splash_) ExecuteUIMethods();
    if (TerminateCheck()) return;
    FormManagerBase* forms = GetFormManager();
    if (Config::ENGINE_EDITOR && forms && forms->IsPause() && KInput::GetKeyDown(engine::key::KEYPAD_PLUS)) {
        forms->FrameAdvance();
    }
}

void IApplication::HandlePreRender() {
    renderBeginTime_ = CurrentTimeMillis();
}

void IApplication::HandleResize() {
    if (HasBootError()) return;
    AdoptScreenSize();
    if (FormManagerBase* forms = GetFormManager()) forms->SurfaceChanged();
}

void IApplication::HandleGui(engine::GuiEvent event) {
    if (HasBootError()) return DrawBootError(bootError_, GetScaleRatio(false));
    if (TerminateCheck()) return;
    UpdateResolution();
    if (SkipPassForResolution()) return;
    {
        const ScopedValue rendering(rendering_, true);
        if (!splash_) ExecuteUIMethods();
        // While the built-in GUI is open, every event of the pass paints.
        if (IsEndGUI()) {
            Canvas::GetInstance().EndTouchCancel();
            if (event != engine::GuiEvent::Repaint) Canvas::GetInstance().OnInputUpdate();
            if (event != engine::GuiEvent::Repaint || termination_) return;
        }
        Paint();
    }
    if (Config::GUI_INPUTPANEL) DrawGUI();
    renderTime_ = CurrentTimeMillis() - renderBeginTime_;
    WriteDrawLogs();
    // The picture is whole, and the player need not wait for the idle rest of the frame to see it.
    if (event == engine::GuiEvent::Repaint) engine::Engine::Get().ShowFrame();
    if (Config::FAST_LOADER) ServeWorkers();
}

void IApplication::Paint() {
    const ProfilerSample sample("OnDraw");
    const ScopeExit endGroup(&Graphics::EndGUIGroup);
    try {
        if (commonFramesUpdate_) Seb::ThisFrameRenderAnimation();
        Seb::ResetThisFrameRender();
        Graphics::InitGUIGroup();
        splash_ ? PaintSplash() : OnDraw();
    } catch (const std::exception& e) {
        // An open paint would refuse every later one, that of the error's own dialog included.
        if (Canvas::GetInstance().GetGraphicsInstance()) Canvas::GetInstance().EndPaint();
        if (termination_) return ReportIgnored(e);
        Error(e);
        if (FormManagerBase* forms = GetFormManager()) forms->RemoveAllForms();
    }
}

void IApplication::PaintSplash() {
    try {
        splash_->Draw();
        if (splash_->IsDisposed) splash_.reset();
    } catch (const std::exception& e) {
        ReportIgnored(e);
        splash_.reset();
    }
}

// Spends the idle rest of the frame on workers that wait for the main thread, until they have left it alone for
// half a frame.
void IApplication::ServeWorkers() {
    const FormManagerBase* forms = GetFormManager();
    const std::int64_t frame = forms ? Div(1000, forms->GetTargetFps()) : 0;
    std::int64_t lastWork = CurrentTimeMillis();
    const auto within = [](std::int64_t start, std::int64_t span) {
        const std::int64_t passed = CurrentTimeMillis() - start;
        return passed >= 0 && passed < span;
    };
    while (within(measureCPUTime_, frame) && within(lastWork, frame / 2)) {
        JThread::Sleep(1);
        if (ExecuteUIMethods() > 0) lastWork = CurrentTimeMillis();
    }
}

}  // namespace brix
