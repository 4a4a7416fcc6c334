// The canvas's side of fingers and the mouse: handing their events to the surfaces, and questions about them.
#include <algorithm>
#include <array>

#include "engine/input.h"
#include "engine/screen.h"
#include "framework/app/action_replay.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/k_input.h"
#include "framework/base/arithmetic.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/surface_base.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/forms/touch_component.h"
#include "framework/forms/ui_component.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/finger_input.h"
#include "framework/graphics/mouse_input.h"
#include "framework/graphics/offscreen.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

namespace key = engine::key;

// The last surface in the list is the front one. The size is read once, before the first visit, so
// visit must not remove surfaces from the list.
template <class Visit>
void ForEachSurfaceFromFront(const SurfaceManagerBase* manager, Visit visit) {
    if (!manager) return;
    const auto& surfaces = manager->GetSurfaceList();
    for (int i = surfaces.Size() - 1; i >= 0; --i) visit(*surfaces.ElementAt(i));
}

// Whether the one form on the screen shows a world that can be zoomed.
bool ShowsZoomableWorld() {
    const FormManagerBase* forms = FormManagerBase::GetInstance();
    // A second form, such as one opened over the world, is enough to make the answer false.
    if (!forms || forms->GetFormsNum() != 1) return false;
    const Ref<FormBase> form = forms->GetTopForm();
    // The component is recognized by the text of its type name, so renaming that type means
    // changing this string too.
    return Offscreen::IsLaidOutBy(*form) ||
           std::any_of(form->Components.begin(), form->Components.end(),
                       [](const Ref<UIComponent>& component) { return component->GetTypeName() == "WorldComponent"; });
}

// The store pictures that a screen of one of these sizes makes; other sizes make the default ones.
struct CaptureSize {
    int width;
    int height;
    const char* table;
};
constexpr std::array<CaptureSize, 2> CAPTURE_SIZES = {
    {{1280, 720, "1280:720,_1280_720_switch"}, {1920, 1080, "1920:1080,_1920_1080_androidLand"}}};

// Width and height must both match exactly: a screen of 1280 by 800 gives null.
Array<String> GetCaptureTable() {
    for (const CaptureSize& size : CAPTURE_SIZES) {
        if (engine::screen::Width() == size.width && engine::screen::Height() == size.height) {
            return Array<String>{String(size.table)};
        }
    }
    return nullptr;
}

}  // namespace

void Canvas::OnInputUpdate() {
    fingerInput_->Update();
}

void Canvas::EndTouchCancel() {
    fingerInput_->EndCancelOnceReleased();
}

bool Canvas::OnTouchEvent(const MotionEvent& evt) {
    // Each surface receives the event, and none can keep it from those behind.
    ForEachSurfaceFromFront(surfaceManager_, [&](SurfaceBase& surface) { surface.OnReceiveTouchEvent(evt); });
    return true;
}

void Canvas::OnPressReachingNothing() {
    ForEachSurfaceFromFront(surfaceManager_, [](SurfaceBase& surface) { surface.NotePressReachingNothing(); });
}

bool Canvas::OnTrackballEvent(const MotionEvent& evt) {
    ForEachSurfaceFromFront(surfaceManager_, [&](SurfaceBase& surface) { surface.OnReceiveTrackballEvent(evt); });
    return true;
}

void Canvas::ClearKeyBuffer() {
    // The whole reset runs as one task on the UI thread.
    MainThread::RunOnUiThread([this] {
        // This has to come before the clearing, while the keypad still holds its state.
        KeepPulsesOverClearing();
        CurrentKeypad().ClearKeyBuffer();
        if (surfaceManager_) {
            for (const Ref<SurfaceBase>& surface : surfaceManager_->GetSurfaceList()) {
                surface->ClearTouchEvent();
                surface->touch_ = false;
            }
        }
        // Finger input is cleared even when there is no surface manager.
        fingerInput_->Clear();
    });
}

// The first surface is the one furthest back, as ForEachSurfaceFromFront orders them. Wheel mode,
// the game view test and captures all use it; it is null when there is no manager or the list is
// empty.
Ref<SurfaceBase> Canvas::GetFirstSurface() const {
    if (!surfaceManager_ || surfaceManager_->GetSurfaceList().Size() == 0) return nullptr;
    return surfaceManager_->GetSurfaceList().ElementAt(0);
}

int Canvas::GetMouseWheelMode() const {
    if (const Ref<SurfaceBase> surface = GetFirstSurface()) {
        const int mode = surface->GetMouseWheelMode();
        // The surface's own choice counts only if it is one of these two modes. Any other value
        // falls through to the guess from the form on screen, so callers get either scroll or
        // zoom.
        if (mode == WHEEL_MODE_SCROLL || mode == WHEEL_MODE_ZOOM) return mode;
    }
    return ShowsZoomableWorld() ? WHEEL_MODE_ZOOM : WHEEL_MODE_SCROLL;
}

Ref<TouchComponent> Canvas::FindTouchUnderMouse() const {
    if (!surfaceManager_) return {};
    const engine::Vec2 at = mouseInput_->GetPosition();
    return surfaceManager_->FindComponentAt(ToInt(at.x), ToInt(at.y));
}

bool Canvas::IsMouseIn(const SurfaceBase& surface, int x, int y, int width, int height) const {
    // A temporary component carries the rectangle so that the surface applies the same hit test as
    // it does to its real components.
    TouchComponent area;
    area.x = x;
    area.y = y;
    area.width = width;
    area.height = height;
    const engine::Vec2 at = mouseInput_->GetPosition();
    return surface.CheckTouchComponent(area, ToInt(at.x), ToInt(at.y));
}

bool Canvas::CheckInGameView(float x, float y) const {
    const Ref<SurfaceBase> view = GetFirstSurface();
    // Without a surface there is no view, so no point counts as inside.
    if (!view) return false;
    const engine::Box box{static_cast<float>(view->GetX()), static_cast<float>(view->GetY()),
                          static_cast<float>(view->GetWidth()), static_cast<float>(view->GetHeight())};
    return box.Contains({x, y});
}

// A point outside the game view leaves the previous device in place: after Mouse, a touch beside
// the view still leaves Mouse. Only Unknown is replaced there, by Keyboard, so the value is known
// after any call. It goes into lastInputDeviceWork_, not the lastInputDevice_ that
// IsPointingDevice reads.
void Canvas::NotePointerAt(InputDevices device, float x, float y) {
    if (CheckInGameView(x, y)) {
        lastInputDeviceWork_ = device;
    } else if (lastInputDeviceWork_ == InputDevices::Unknown) {
        lastInputDeviceWork_ = InputDevices::Keyboard;
    }
}

bool Canvas::IsPointingDevice() const {
    // A screen cursor counts as pointing whatever device was used last.
    return lastInputDevice_ == InputDevices::Touch || lastInputDevice_ == InputDevices::Mouse || IsScreenCursor();
}

// While a recording plays, only its own frames count as input.
bool Canvas::IsFingerTouch() const {
    if (ActionReplay::Mode() == ActionReplay::Modes::Play) return ActionReplay::IsReplayInput();
    return !engine::Input::Get().GetTouches().empty();
}

bool Canvas::IsAnyInput() const {
    if (ActionReplay::Mode() == ActionReplay::Modes::Play) return ActionReplay::IsReplayInput();
    // Outside playback, keys and the joystick count here as well as fingers, unlike in
    // IsFingerTouch.
    return KInput::anyKey || KInput::anyJoystick || !engine::Input::Get().GetTouches().empty();
}

bool Canvas::IsGameSkip() {
    if (!Config::ENGINE_EDITOR) return false;
    // The right mouse button has one meaning at a time: with timeSkip_ set it drives IsTimeSkip
    // and is ignored here. The control keys below work in either case, but need the meta keys
    // enabled.
    if (KInput::GetKey(key::MOUSE_RIGHT) && !timeSkip_) return true;
    return (KInput::GetKey(key::LEFT_CONTROL) || KInput::GetKey(key::RIGHT_CONTROL)) && IApplication::IsMetaKeyEnable();
}

bool Canvas::IsTimeSkip() {
    return Config::ENGINE_EDITOR && timeSkip_ && KInput::GetKey(key::MOUSE_RIGHT);
}

void Canvas::TakeRequestedCapture() {
    FormManagerBase* forms = FormManagerBase::GetInstance();
    bool requested = false;
    // The exchange stands first so that the request is used up even when there is no form manager.
    if (std::exchange(cpatureStart_, false) && forms) {
        // A request made during a running capture is dropped, but the pause is lifted all the
        // same.
        requested = !forms->IsCapturing();
        forms->SetPause(false);
    }
    // Step stands first in the condition so that it runs on each call, with or without a request.
    // Its answer, not the request itself, decides whether a picture is taken.
    if (!ActionReplay::Step(requested) || !GetFirstSurface()) return;

    Log::Info(Concat("Screen(", engine::screen::Width(), ",", engine::screen::Height(), ")"));
    forms->Capture(GetFirstSurface(), GetCaptureTable(), {}, false, true);
}

}  // namespace brix
