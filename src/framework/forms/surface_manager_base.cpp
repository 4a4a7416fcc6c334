/*
 * Runs a set of surfaces as one screen: it lays them out, passes touches, keys and gamepad buttons
 * to them and draws them. In a frame of input every surface first takes in its pointer state, then
 * the areas of all surfaces are merged into one priority order and asked in turn until one
 * consumes the touch, and last each surface hands its events to the handlers. Drawing goes through
 * the list forwards, so later surfaces lie on top, while most other passes go backwards and reach
 * the topmost first. The batching flags, the surface being drawn and the cached safe area are
 * static, hence shared by all managers.
 */
#include "framework/forms/surface_manager_base.h"

#include <algorithm>
#include <utility>

#include "engine/screen.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/joystick.h"
#include "framework/base/arithmetic.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/editor_overlay.h"
#include "framework/forms/form_hooks.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/veltolib.h"
#include "framework/platform/velto_plugin.h"

namespace brix {

namespace {

constexpr int AREA_TINT = 32;

// The size is read once, before the first call, so an action must not take surfaces out of the
// list that are still to come.
template <class Action>
void ForEachLastFirst(const Vector<Ref<SurfaceBase>>& surfaces, Action action) {
    for (int i = surfaces.Size() - 1; i >= 0; --i) action(*surfaces.ElementAt(i));
}

// Clicks an area whose gamepad button was just pressed, once for each time that it is registered.
bool ClickByButton(const Ref<TouchComponent>& component) {
    const Ref<TouchOption> option = component->option;
    if (!option || !option->button || !option->onTouchEvent ||
        !Joystick::CheckKeyPulse(static_cast<Joystick::Buttons>(option->button->button))) {
        return false;
    }
    // The handler leaves the option before it runs, so a button pulse cannot call it again through
    // another area with the same option, and it may set a new one.
    std::exchange(option->onTouchEvent, nullptr)(TouchEvent(TouchEvent::TYPE_CLICK, component));
    return true;
}

void DrawSafeAreaBand(Graphics& g, int height) {
    const Ref<Image> band = Veltolib::img()[Veltolib::SAFEAREA_BG];
    g.DrawScaledImage(band, 0, engine::screen::Height() - height, engine::screen::Width(), height, 0, 0,
                      band->GetWidth(), band->GetHeight());
}

}  // namespace

// Set only while DrawSurface runs a surface's OnDraw, and null otherwise.
SurfaceBase* SurfaceManagerBase::currentSurface_ = nullptr;
bool SurfaceManagerBase::autoGLRender_ = false;
bool SurfaceManagerBase::autoGLRenderClipEnable_ = false;
Array<int> SurfaceManagerBase::safeArea_;

SurfaceManagerBase::SurfaceManagerBase() : editorOverlay_(std::make_unique<EditorOverlay>()) {}

SurfaceManagerBase::~SurfaceManagerBase() = default;

Rect SurfaceManagerBase::GetBoundingRect() const {
    // Without surfaces the starting values below would remain, and right - left would overflow.
    if (surfaceList_.IsEmpty()) return Rect(0, 0, 0, 0);
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const Ref<SurfaceBase>& surface : surfaceList_) {
        left = std::min(left, surface->x_);
        top = std::min(top, surface->y_);
        right = std::max(right, surface->x_ + surface->width_);
        bottom = std::max(bottom, surface->y_ + surface->height_);
    }
    return Rect(left, top, right - left, bottom - top);
}

// The shift is added to the positions that AdjustSurfaceLayout leaves, so it would pile up over
// repeated calls if those were not set anew each time. A screen 1920 wide and an application 1280
// wide give 960 - 640 = 320.
void SurfaceManagerBase::DoAdjustSurfaceLayout() {
    AdjustSurfaceLayout();
    if (Config::APPLI_TYPE != Config::APPLITYPE_STEAM) return;
    for (const Ref<SurfaceBase>& surface : surfaceList_) {
        surface->x_ += engine::screen::Width() / 2 - IApplication::GetWidth() / 2;
        surface->y_ += engine::screen::Height() / 2 - IApplication::GetHeight() / 2;
    }
}

void SurfaceManagerBase::ClearTouchComponent() {
    ForEachLastFirst(surfaceList_, [](SurfaceBase& surface) { surface.ClearTouchComponent(); });
}

void SurfaceManagerBase::BeginTouchRegist(Graphics& g) {
    TouchOption::ReleasePool();
    ForEachLastFirst(surfaceList_, [&](SurfaceBase& surface) { surface.BeginTouchRegist(g); });
}

void SurfaceManagerBase::EndTouchRegist(Graphics& g) {
    ForEachLastFirst(surfaceList_, [&](SurfaceBase& surface) { surface.EndTouchRegist(g); });
}

// DoBegin must come first for all surfaces: it empties the event buffers that ProcessTouchDown and
// DoEvent fill, and sorts out which held areas still exist.
void SurfaceManagerBase::DoEvents() {
    for (const Ref<SurfaceBase>& surface : surfaceList_) surface->DoBegin();

    components_ = CollectByPriority();
    for (const Ref<SurfaceBase>& surface : surfaceList_) surface->ProcessTouchDown();
    for (auto next = components_.rbegin(); next != components_.rend(); ++next) {
        const Ref<TouchComponent> component = *next;
        // An area with FLAG_THROUGH lets the touch go on to the areas behind it. Buttons are asked
        // only where the touch was not consumed, so an area that takes the touch also ends the
        // search for a button this frame.
        if (component->surface_->DoEvent(component) || ClickByButton(component)) break;
    }

    // Runs for every surface even when the loop stopped early, because DoEnd reopens the input
    // that DoBegin locked.
    ForEachLastFirst(surfaceList_, [](SurfaceBase& surface) { surface.DoEnd(); });
    if (!surfaceList_.IsEmpty()) editorOverlay_->Update(*surfaceList_.FirstElement());
}

// Callers read the result from the back, where the area to be asked first stands.
std::vector<Ref<TouchComponent>> SurfaceManagerBase::CollectByPriority() const {
    std::vector<Ref<TouchComponent>> components;
    for (const Ref<SurfaceBase>& surface : surfaceList_) {
        components.insert(components.end(), surface->components_.begin(), surface->components_.end());
    }
    TouchComponent::SortByPriority(components);
    return components;
}

// Searches in the order of DoEvents but stops at the first area under the point, even one with
// FLAG_THROUGH. The result is empty if there is none.
Ref<TouchComponent> SurfaceManagerBase::FindComponentAt(int screenX, int screenY) const {
    const std::vector<Ref<TouchComponent>> components = CollectByPriority();
    const auto found = std::find_if(components.rbegin(), components.rend(), [&](const Ref<TouchComponent>& component) {
        return component->surface_->CheckTouchComponent(*component, screenX, screenY);
    });
    return found == components.rend() ? Ref<TouchComponent>{} : *found;
}

// An area counts even when another one covers it, since priority is not looked at.
bool SurfaceManagerBase::CheckTouchRightComponent(int screenX, int screenY) const {
    for (const Ref<SurfaceBase>& surface : surfaceList_) {
        for (const Ref<TouchComponent>& component : surface->components_) {
            if (component->Check(TouchOption::FLAG_RIGHT_CLICK) &&
                surface->CheckTouchComponent(*component, screenX, screenY)) {
                return true;
            }
        }
    }
    return false;
}

void SurfaceManagerBase::OnKeyDown(int key) {
    ForEachLastFirst(surfaceList_, [&](SurfaceBase& surface) { surface.OnKeyDown(key); });
}

void SurfaceManagerBase::OnKeyDown(int keyCode, const KeyEvent& keyEvent) {
    ForEachLastFirst(surfaceList_, [&](SurfaceBase& surface) { surface.OnKeyDown(keyCode, keyEvent); });
}

void SurfaceManagerBase::OnKeyUp(int keyCode, const KeyEvent& keyEvent) {
    ForEachLastFirst(surfaceList_, [&](SurfaceBase& surface) { surface.OnKeyUp(keyCode, keyEvent); });
}

void SurfaceManagerBase::Draw(Graphics& g) {
    for (const Ref<SurfaceBase>& surface : surfaceList_) DrawSurface(*surface, g);

    const int bandHeight = GetAutoSafeArea(VeltoPlugin::SAFEAREA_BOTTOM);
    if (IsDrawAutoSafeArea() && bandHeight > 0) DrawSafeAreaBand(g, bandHeight);
    if (!surfaceList_.IsEmpty()) editorOverlay_->Draw(g, *surfaceList_.FirstElement());
}

void SurfaceManagerBase::DrawSurface(SurfaceBase& surface, Graphics& g) {
    const ProfilerSample sample(surface, "");
    // Copied, so that BeginGLRender and EndGLRender stay paired even if OnDraw calls
    // SetAutoGLRender.
    const bool batched = autoGLRender_;
    g.ResetRender();
    if (batched) g.BeginGLRender(autoGLRenderClipEnable_);
    currentSurface_ = &surface;
    const ScopeExit leave([&] {
        currentSurface_ = nullptr;
        if (batched) g.EndGLRender(false);
    });
    surface.OnDraw(g);
}

// Areas are kept in surface units and drawn here in screen pixels: at scaleRatio_ 150, an area 40
// wide covers 60.
void SurfaceManagerBase::DrawComponents(Graphics& g) {
    for (const Ref<SurfaceBase>& surface : surfaceList_) {
        const auto pixels = [&](int units) { return ToInt(static_cast<float>(units) * surface->scaleRatio_ / 100); };
        for (int i = surface->GetComponentLength() - 1; i >= 0; --i) {
            const TouchComponent& area = *surface->GetComponent(i);
            const int x = surface->x_ + pixels(area.x);
            const int y = surface->y_ + pixels(area.y);
            g.PushRenderMode(Graphics::OP_ADD, AREA_TINT, 255 - AREA_TINT);
            g.FillRect(x, y, pixels(area.width), pixels(area.height), Graphics::AQUA);
            g.PopRenderMode();
            g.DrawRect2(x, y, pixels(area.width), pixels(area.height), Graphics::RED);
        }
    }
}

void SurfaceManagerBase::SetAutoGLRender(bool use, bool clipEnable) {
    autoGLRender_ = use;
    autoGLRenderClipEnable_ = clipEnable;
}

// A square screen counts as portrait.
bool SurfaceManagerBase::IsDrawAutoSafeArea() {
    const bool portrait = engine::screen::Height() >= engine::screen::Width();
    switch (Config::SAFEAREA_TYPE_BOTTOM) {
        case Config::SAFEAREA_B_NONE: return false;
        case Config::SAFEAREA_B_PORTRAIT: return portrait;
        case Config::SAFEAREA_B_LANDSCAPE: return !portrait;
        default: return true;
    }
}

// The insets are kept until the next call, while Draw asks IsDrawAutoSafeArea again, so a screen
// turned in between does not get a band that its new orientation rules out.
void SurfaceManagerBase::UpdateAutoSafeArea() {
    safeArea_ = IsDrawAutoSafeArea() ? VeltoPlugin::GetSafeArea() : nullptr;
}

// In pixels, and 0 while no insets are kept. The index wraps, 5 reading side 1, but must not be
// negative.
int SurfaceManagerBase::GetAutoSafeArea(int index) {
    return safeArea_.IsNull() ? 0 : safeArea_[index % 4] * SurfaceBase::PIXELS_PER_INSET;
}

}  // namespace brix
