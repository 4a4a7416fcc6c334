// Registration of touch areas, and the questions that forms ask about them.
#include "framework/forms/surface_base.h"

#include <algorithm>
#include <utility>

#include "engine/input.h"
#include "framework/base/arithmetic.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/ui_component.h"
#include "framework/graphics/graphics.h"

namespace brix {

namespace {

// Keeps the touch areas that forms register while drawing and answers which of them are held or
// have events waiting. BeginTouchRegist opens registration and decides which pooled objects may be
// reused; AddTouchComponent then takes one from the pool, fills it in and appends it to
// `components_`, the list that the lookups by id, value and point search. The held-area checks
// read the start and last touch lists together with `touchDownComponent_`, while the event getters
// filter `touchEvents_`. Scroll bars have to be registered before their background, because the
// background copies the bar's position.
template <class Matches>
Ref<TouchComponent> FindComponent(const Vector<Ref<TouchComponent>>& components, Matches matches) {
    const auto found = std::find_if(components.begin(), components.end(), [&](const auto& c) { return matches(*c); });
    return found != components.end() ? *found : nullptr;
}

// Gives the index of the first match, or -1 when there is none, which CheckTouchKey and
// CheckTouchId test for.
template <class Matches>
int FindPoint(const TouchList& list, Matches matches) {
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

// Copies the matches in queue order and leaves the queue as it was. ANY_TYPE turns off the type
// test, so only `matches` decides.
template <class Matches>
Vector<TouchEvent> FindEvents(const std::vector<TouchEvent>& events, int type, Matches matches) {
    Vector<TouchEvent> found;
    for (const TouchEvent& event : events) {
        if ((type == SurfaceBase::ANY_TYPE || event.type == type) && matches(*event.component)) {
            found.AddElement(event);
        }
    }
    return found;
}

std::optional<TouchEvent> First(const Vector<TouchEvent>& events) {
    return events.Size() > 0 ? std::optional(events.ElementAt(0)) : std::nullopt;
}

// A locked component is passed over by TakeComponent, so its fields stay as they are while
// something still refers to it.
void LockComponent(TouchComponent& component) {
    component.isLock = true;
    if (component.option) component.option->Lock = true;
}

// A scroll background's arguments are its number of columns and whether it is horizontal.
Ref<TouchOption> WithScrollBgArgs(Ref<TouchOption> option, bool horizontal) {
    if (!option) option = MakeRef<TouchOption>();
    // Only the first argument the caller gave survives: {3, 7} on a horizontal area becomes {3,
    // 1}, and an option without arguments becomes {1, 1}.
    return option->Arg({option->args.IsNullOrEmpty() ? 1 : option->args[0], horizontal ? 1 : 0});
}

}  // namespace

// `touched` must not be null. The drag base is read from `x` and `y`, which works because the
// struct declares them earlier; members are initialised in declaration order, not in the order of
// this list.
TouchPoint::TouchPoint(const Ref<TouchComponent>& touched, TouchPosition at)
    : key(touched->GetKey()),
      id(touched->id),
      value(touched->value),
      x(static_cast<float>(at.x)),
      y(static_cast<float>(at.y)),
      dragBaseX(x),
      dragBaseY(y),
      component(touched) {}

TouchRegistPause::TouchRegistPause(SurfaceBase* surface) : surface_(surface) {
    if (surface_ == nullptr) return;
    // The earlier state is read before closing, so that a pause nested in another puts back
    // "closed" and the outer one alone reopens registration.
    wasOpen_ = surface_->registTouch();
    surface_->SetTouchRegistEnable(false);
}

TouchRegistPause::~TouchRegistPause() {
    if (surface_ != nullptr) surface_->SetTouchRegistEnable(wasOpen_);
}

SurfaceBase::SurfaceBase() : multiTouchEnable_(engine::Input::Get().IsMultiTouchEnabled()) {}

bool SurfaceBase::CanForceRegistTouch() const {
    const FormManagerBase* forms = FormManagerBase::GetInstance();
    // Without a form manager the answer is no; otherwise the virtual overload decides for the
    // current form.
    return forms != nullptr && CanForceRegistTouch(forms->GetCurrentForm());
}

void SurfaceBase::OnDraw(Graphics& g) {
    graphics_ = &g;
    windowScales_.clear();
    // Runs however Draw ends, so neither the graphics pointer nor a window scale left open by a
    // form outlives the frame. NoteDrawn still runs before it, with `graphics_` set.
    const ScopeExit leave([this] {
        graphics_ = nullptr;
        windowScales_.clear();
    });
    Draw(g);
    NoteDrawn();
}

void SurfaceBase::BeginTouchRegist(Graphics& /*g*/) {
    // Unlocking has to come first: the loops below lock again whatever the last frame's list or
    // the current touch still uses. In the opposite order a held area would be handed out and
    // overwritten by a new one. Components with a `hasCount` of 1 or more keep the lock they have.
    for (const Ref<TouchComponent>& component : componentBuffer_) {
        if (component->hasCount < 1) component->isLock = false;
    }
    for (const Ref<TouchComponent>& component : components_) LockComponent(*component);
    for (const TouchPoint& point : startTouchList_) LockComponent(*point.component);
    for (const TouchPoint& point : lastTouchList_) LockComponent(*point.component);
    registTouch_ = true;
}

void SurfaceBase::EndTouchRegist(Graphics& /*g*/) {
    registTouch_ = false;
}

bool SurfaceBase::registTouch() const {
    const Graphics* drawing = Graphics::GetCurrent();
    return registTouch_ || (drawing != nullptr && !drawing->IsGUI());
}

Ref<TouchComponent> SurfaceBase::AddTouchComponent(int id, int x, int y, int width, int height, int value,
                                                   Ref<TouchOption> option) {
    const bool scrollBg = id == scrollBgComponent_;
    // Under a touch the background must not take the pointer from the bar that it handed it to.
    const bool unregistered = scrollBg && touch_;
    // A background under a touch gets past a closed registration too, so its caller receives an
    // object instead of null.
    if (!unregistered && !registTouch()) return nullptr;

    Ref<TouchComponent> component = unregistered ? MakeRef<TouchComponent>() : TakeComponent();
    component->surface_ = this;
    component->id = id;
    component->x = x;
    component->y = y;
    component->width = width;
    component->height = height;
    component->value = value;
    component->option = scrollBg ? WithScrollBgArgs(std::move(option), height < width) : std::move(option);
    // Locked at once, or the next call in the same frame would take this object from the pool
    // again.
    component->isLock = true;
    // SearchTouchId compares this with the UI component current at the time of the question, which
    // keeps equal ids in different components apart.
    component->component = UIComponent::Current();
    if (unregistered) return component;

    if (scrollBg) FitToScrollBar(*component);
    if (const Graphics::StretchArea* stretch = Graphics::GetStretchArea()) {
        // Stretching is horizontal only; y and height stay. With scale 0.5 and a stretch x of 20,
        // an area at x 100 of width 40 ends up at x 70 with width 20.
        component->x = ToInt(stretch->scale * static_cast<float>(component->x) + static_cast<float>(stretch->x));
        component->width = ToInt(stretch->scale * static_cast<float>(component->width));
    }
    return AddTouchComponent(component);
}

Ref<TouchComponent> SurfaceBase::AddTouchComponent(const Ref<TouchComponent>& component) {
    if (!registTouch()) return nullptr;
    // A surface that refuses the component still returns it, so a result that is not null does not
    // prove that the area is in the list.
    if (CanRegistComponent()) components_.AddElement(component);
    return component;
}

// Reuses the first unlocked component of the pool and adds a new one only when all are locked. The
// caller has to lock what it gets.
Ref<TouchComponent> SurfaceBase::TakeComponent() {
    for (const Ref<TouchComponent>& component : componentBuffer_) {
        if (!component->isLock) {
            component->Init();
            return component;
        }
    }
    return componentBuffer_.emplace_back(MakeRef<TouchComponent>());
}

void SurfaceBase::FitToScrollBar(TouchComponent& background) const {
    const Ref<TouchComponent> bar = GetScrollBarComponent();
    if (!bar) return;
    // The bar's position is taken across the scroll direction and the background's own length is
    // kept: a 20 by 200 background with a bar at x 300 of width 12 moves to x 300 and becomes 12
    // wide. With no bar registered yet it stays as given.
    if (background.width < background.height) {
        background.x = bar->x;
        background.width = bar->width;
    } else {
        background.y = bar->y;
        background.height = bar->height;
    }
}

// Compares id and value, not the object, so another component with the same pair counts as
// existing.
bool SurfaceBase::ExistTouchComponent(const Ref<TouchComponent>& component) const {
    return GetComponent(component->id, component->value) != nullptr;
}

void SurfaceBase::ClearTouchComponent() {
    // Empties the list only. The objects stay in `componentBuffer_`, locked until a later
    // BeginTouchRegist frees them.
    components_.RemoveAllElements();
}

Ref<TouchComponent> SurfaceBase::GetComponent(int id, int value) const {
    return FindComponent(components_, [&](const TouchComponent& c) { return c.id == id && c.value == value; });
}

// Of the rectangles registered with an id and a value, the one that the pointer at the point would reach first (the
// last of them that holds it, as the dispatch walks them), else the first of them.
Ref<TouchComponent> SurfaceBase::GetComponentAt(int id, int value, const TouchPoint& point) const {
    for (int index = components_.Size() - 1; index >= 0; --index) {
        const Ref<TouchComponent>& c = components_.ElementAt(index);
        if (c->id == id && c->value == value && c->Contains(static_cast<int>(point.x), static_cast<int>(point.y))) {
            return c;
        }
    }
    return GetComponent(id, value);
}

Ref<TouchComponent> SurfaceBase::GetComponentId(int id) const {
    return FindComponent(components_, [&](const TouchComponent& c) { return c.id == id; });
}

void SurfaceBase::SetScrollComponent(int bgId, const Array<int>& barIds) {
    scrollBgComponent_ = bgId;
    scrollBarComponents_ = barIds;
}

Ref<TouchComponent> SurfaceBase::GetScrollBarComponent() const {
    if (scrollBarComponents_.IsNull()) return nullptr;
    // The order of registration decides, not the order of the ids in `scrollBarComponents_`.
    return FindComponent(components_, [&](const TouchComponent& c) {
        return std::find(scrollBarComponents_.begin(), scrollBarComponents_.end(), c.id) != scrollBarComponents_.end();
    });
}

Ref<TouchComponent> SurfaceBase::GetScrollBgComponent() const {
    return GetComponentId(scrollBgComponent_);
}

bool SurfaceBase::CheckTouch(int id, int value) const {
    const std::int64_t key = TouchComponent::GetKey(id, value);
    // An area pressed through `touchDownComponent_` counts as held even when the touch list does
    // not contain it.
    return (touchDownComponent_ && touchDownComponent_->GetKey() == key) || CheckTouchKey(lastTouchList_, key);
}

bool SurfaceBase::CheckTouch(int id) const {
    return (touchDownComponent_ && touchDownComponent_->id == id) || CheckTouchId(lastTouchList_, id);
}

// Works as CheckTouch does but reads `startTouchList_`, so the answer depends on where the touch
// began and not on what is under it now.
bool SurfaceBase::CheckFirstTouch(int id, int value) const {
    const std::int64_t key = TouchComponent::GetKey(id, value);
    return (touchDownComponent_ && touchDownComponent_->GetKey() == key) || CheckTouchKey(startTouchList_, key);
}

bool SurfaceBase::CheckFirstTouch(int id) const {
    return (touchDownComponent_ && touchDownComponent_->id == id) || CheckTouchId(startTouchList_, id);
}

int SurfaceBase::SearchTouchKey(const TouchList& list, std::int64_t key) {
    return FindPoint(list, [&](const TouchPoint& point) { return point.key == key; });
}

int SurfaceBase::SearchTouchId(const TouchList& list, int id) {
    return FindPoint(list, [&](const TouchPoint& point) {
        return point.id == id && point.component->component == UIComponent::Current();
    });
}

Vector<TouchEvent> SurfaceBase::GetTouchEventsId(int id, int type) const {
    return FindEvents(touchEvents_, type, [&](const TouchComponent& c) { return c.id == id; });
}

Vector<TouchEvent> SurfaceBase::GetTouchEventsKey(std::int64_t key, int type) const {
    return FindEvents(touchEvents_, type, [&](const TouchComponent& c) { return c.GetKey() == key; });
}

Vector<TouchEvent> SurfaceBase::GetTouchEventsFlag(int flag, int type) const {
    return FindEvents(touchEvents_, type, [&](const TouchComponent& c) { return c.Check(flag); });
}

std::optional<TouchEvent> SurfaceBase::GetTouchEventId(int id, int type) const {
    // Builds the whole list of matches and takes the earliest; empty when nothing matches.
    return First(GetTouchEventsId(id, type));
}

std::optional<TouchEvent> SurfaceBase::GetTouchEventKey(std::int64_t key, int type) const {
    return First(GetTouchEventsKey(key, type));
}

std::optional<TouchEvent> SurfaceBase::GetTouchEventFlag(int flag, int type) const {
    return First(GetTouchEventsFlag(flag, type));
}

void SurfaceBase::RegistTouchEventHook(const Ref<FormBase>& form, OnTouchEventDelegate method) {
    // Nothing looks for an earlier entry, so registering a form twice stores two hooks. The entry
    // holds the form weakly and does not keep it alive.
    touchEventHooks_.push_back({form, std::move(method)});
}

void SurfaceBase::UnregistTouchEventHook(const Ref<FormBase>& form) {
    // Removes all the hooks of the form, however many it registered, and does nothing for a form
    // that has none.
    std::erase_if(touchEventHooks_, [&](const TouchEventHook& hook) { return hook.form_ == form; });
}

}  // namespace brix
