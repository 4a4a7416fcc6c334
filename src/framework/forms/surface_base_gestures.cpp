// From pointer input to touch events. A frame is DoBegin, then DoEvent for the areas in dispatch
// order until one consumes the touch, then DoEnd, which hands the events over.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/input.h"
#include "framework/app/main_thread.h"
#include "framework/base/arithmetic.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/surface_base.h"
#include "framework/forms/touch_drag.h"

namespace brix {

namespace {

// A release nearer than this to where the touch began is a click. In surface units.
constexpr float CLICK_RADIUS = 15;
constexpr int IGNORED_FRAMES_AFTER_CLEAR = 2;
// A press that comes before a surface has shown the forms on top this often was aimed at what it showed before:
// the second click of a double click whose first changed the screen, say.
constexpr int PAINTS_TO_BE_SEEN = 2;

TouchList::iterator FindPoint(TouchList& list, const TouchComponent& component) {
    const int index = SurfaceBase::SearchTouchKey(list, component.GetKey());
    return index != -1 ? list.begin() + index : list.end();
}

bool IsClick(const TouchPoint& start, TouchPosition at) {
    const float dx = static_cast<float>(at.x) - start.x;
    const float dy = static_cast<float>(at.y) - start.y;
    return dx * dx + dy * dy < CLICK_RADIUS * CLICK_RADIUS;
}

bool IsPositive(const TouchEvent& event) {
    return event.IsPositive();
}

bool IsPinch(const TouchEvent& event) {
    return event.type == TouchEvent::TYPE_PINCH_START || event.type == TouchEvent::TYPE_PINCH;
}

bool SurvivesPinch(const TouchEvent& event) {
    return IsPinch(event) || event.type == TouchEvent::TYPE_LEAVE || event.type == TouchEvent::TYPE_LOST ||
           event.type == TouchEvent::TYPE_CANCEL;
}

bool EndsTouch(int action) {
    return action == MotionEvent::ACTION_UP || action == MotionEvent::ACTION_CANCEL;
}

}  // namespace

void SurfaceBase::OnReceiveTouchEvent(const MotionEvent& event) {
    const int touchOffset = GetTouchOffset();
    const std::lock_guard guard(inputMutex_);
    received_.Copy(event, touchOffset);
    if (lock_) {
        delay_.push_back(received_);
    } else {
        StoreRecord(received_);
    }
}

void SurfaceBase::StoreRecord(const MotionEventRecord& record) {
    if (record.action == MotionEvent::ACTION_DOWN || record.action == MotionEvent::ACTION_UP) {
        FormManagerBase::NoteInput();
    }
    if (record.action == MotionEvent::ACTION_DOWN) {
        ++pressesArrived_;
        pressArrived_ = true;
        pressArrivedChanges_ = FormManagerBase::FindFormChanges();
        pressArrivedX_ = record.x;
        pressArrivedY_ = record.y;
        JudgeArrivingPress();
    }
    if (start_.IsEmpty()) start_ = record;
    last_ = record;
    if (multiTouchEnable_) pinch_.Track(record);
}

void SurfaceBase::ClearTouchEvent() {
    if (GetTypeName().Contains("Pad")) return;
    invalidTouchFrames_ = IGNORED_FRAMES_AFTER_CLEAR;
    clearTouchEvent_ = true;
}

bool SurfaceBase::HasPressedSince(int& seen) const {
    const int arrived = pressesArrived_;
    return std::exchange(seen, arrived) != arrived || IsPressDown();
}

TouchPosition SurfaceBase::GetLatestPressAt() {
    const std::lock_guard guard(inputMutex_);
    return ToLocal(pressArrivedX_, pressArrivedY_);
}

void SurfaceBase::TouchDown(int componentId) {
    if (const Ref<TouchComponent> component = GetComponentId(componentId)) {
        touchDownComponent_ = MakeRef<TouchComponent>(*component);
    }
}

void SurfaceBase::DoBegin() {
    bool pressed = false;
    {
        const std::lock_guard guard(inputMutex_);
        lock_ = true;
        pressed = std::exchange(pressArrived_, false);
    }
    inputTakenAt_ = JSystem::CurrentTimeMillis();
    touchEvents_.clear();
    taskBuffer_.clear();
    CancelVanishedPoints(startTouchList_);
    CancelVanishedPoints(lastTouchList_);
    TouchComponent::SortByPriority(components_.List());
    if (pressed) NotePress();
    if (!last_.IsEmpty()) {
        const TouchPosition at = ToLocal(last_);
        lastTouchX = at.x;
        lastTouchY = at.y;
    }
}

void SurfaceBase::CancelVanishedPoints(TouchList& list) {
    for (auto point = list.end(); point != list.begin();) {
        --point;
        if (!GetComponent(point->id, point->value)) {
            touchEvents_.emplace_back(TouchEvent::TYPE_CANCEL, point->component);
            point = list.erase(point);
        }
    }
}

void SurfaceBase::ProcessTouchDown() {
    if (!touchDownComponent_) return;
    const Ref<TouchComponent> component = std::exchange(touchDownComponent_, nullptr);
    Emit(component, {TouchEvent::TYPE_ENTER});
    BeginPress(component, LatestRecord().IsEmpty() ? TouchPosition{} : ToLocal(LatestRecord()));
}

bool SurfaceBase::DoEvent(const Ref<TouchComponent>& component) {
    if (last_.IsEmpty()) return false;
    const TouchPosition at = ToLocal(last_);
    if (!component->Contains(at.x, at.y)) return false;
    const bool wentDownElsewhere = touchDownComponentId_ != -1 && touchDownComponentId_ != component->id;
    if (last_.action != MotionEvent::ACTION_DOWN && wentDownElsewhere && component->Check(TouchOption::FLAG_SAME_ID)) {
        return false;
    }

    const std::size_t firstEvent = taskBuffer_.size();
    switch (last_.action) {
        case MotionEvent::ACTION_DOWN: HitByPress(component, at); break;
        case MotionEvent::ACTION_MOVE: HitByMove(component, at); break;
        case MotionEvent::ACTION_UP: HitByRelease(component, at); break;
        default: break;
    }
    HitByPinch(component, firstEvent);
    return !component->Check(TouchOption::FLAG_THROUGH);
}

void SurfaceBase::Emit(const Ref<TouchComponent>& component, std::initializer_list<int> types) {
    for (const int type : types) taskBuffer_.emplace_back(type, component);
}

void SurfaceBase::BeginPress(const Ref<TouchComponent>& component, TouchPosition at) {
    touchDownComponentId_ = component->id;
    Emit(component, {TouchEvent::TYPE_DOWN});
    startTouchList_.emplace_back(component, at);
}

// Whether the touch went down on the area within this very frame.
bool SurfaceBase::WentDownOn(const TouchComponent& component) const {
    const TouchPosition start = ToLocal(start_);
    return start_.action == MotionEvent::ACTION_DOWN && component.Contains(start.x, start.y);
}

void SurfaceBase::HitByPress(const Ref<TouchComponent>& component, TouchPosition at) {
    if (CheckTouchKey(lastTouchList_, component->GetKey()) || !IsPressCurrentOn(*component)) return;
    Emit(component, {TouchEvent::TYPE_ENTER});
    if (!CheckTouchKey(startTouchList_, component->GetKey())) BeginPress(component, at);
}

void SurfaceBase::HitByMove(const Ref<TouchComponent>& component, TouchPosition at) {
    const auto start = FindPoint(startTouchList_, *component);
    const bool began = start != startTouchList_.end();
    if (CheckTouchKey(lastTouchList_, component->GetKey())) {
        taskBuffer_.push_back(began ? MakeDragEvent(component, *start, at)
                                    : TouchEvent(TouchEvent::TYPE_MOVE, component));
        return;
    }

    if (!IsPressCurrentOn(*component)) return;
    Emit(component, {TouchEvent::TYPE_ENTER});
    if (!WentDownOn(*component)) return;
    if (began) startTouchList_.erase(start);
    BeginPress(component, at);
    const TouchPosition from = ToLocal(start_);
    TouchEvent& drag = taskBuffer_.emplace_back(TouchEvent::TYPE_DRAG, component);
    drag.dx = at.x - from.x;
    drag.dy = at.y - from.y;
}

// A press is judged against what the player saw as it arrives. A surface that is not the game's, the pad, goes on
// showing the keys of the form under a form that came up by itself until that form is seen, as the keys go on to it:
// a press there as such a form comes up, before the surface has shown it twice, was aimed at the keys that stood there
// and still stand, and is not lost as unseen.
// The pad's keys, Menu among them, follow the form that the player saw while one that came up by itself is not taken
// in, and a press on them keeps them so from its arrival until it is let go. A press arrives as the frame is painted,
// after the frame's update and before its picture, and is dispatched in the next frame's: held only from then on, a
// press on the Menu of the last picture that showed it met the window's blank corner that the next one, painted
// meanwhile, put there, while m pressed at the same moment, read by the update before that picture, opened the menu.
void SurfaceBase::JudgeArrivingPress() {
    pressArrivedUnseen_ = !IsSeen() && (IsGameSurface() || !FormManagerBase::HasOnlyUnseenChangesSinceSeen());
    pressArrivedHeld_ = IsHeldSpot(pressArrivedX_, pressArrivedY_);
    NotePressArrival();
    // The forms belong to the main thread, where the pointer's events come from; input from elsewhere is held as it
    // is dispatched.
    if (IsGameSurface() || pressArrivedUnseen_ || pressArrivedHeld_ || !MainThread::CheckUiThread()) return;
    holdsWhatComesUp_ = HoldsWhatComesUpForPressAt(ToLocal(pressArrivedX_, pressArrivedY_));
    FormManagerBase::HoldTakeInForPress(holdsWhatComesUp_);
    holdsTakeIn_ = true;
}

// The areas of the last frame drawn are those that the player pressed on. The forms are those up when the press
// arrived: a window that the frame's update opens after it, before the touches are dispatched, came too late.
void SurfaceBase::NotePress() {
    const bool judgedOnArrival = holdsTakeIn_;
    EndPress();
    press_ = Press{};
    press_->unseen = pressArrivedUnseen_;
    press_->formChanges = pressArrivedChanges_;
    press_->held = pressArrivedHeld_;
    for (const Ref<TouchComponent>& component : components_) press_->keys.push_back(component->GetKey());
    if (!IsGameSurface() && !press_->unseen && !press_->held) {
        holdsWhatComesUp_ = HoldsWhatComesUpForPressAt(ToLocal(pressArrivedX_, pressArrivedY_));
        FormManagerBase::HoldTakeInForPress(holdsWhatComesUp_, judgedOnArrival);
        holdsTakeIn_ = true;
    }
}

void SurfaceBase::EndPress() {
    press_.reset();
    if (std::exchange(holdsTakeIn_, false)) {
        FormManagerBase::EndTakeInHoldAfterRelease(std::exchange(holdsWhatComesUp_, false));
    }
}

// A press and its release belong to what the player saw when it went down. A window that opened or closed while
// the button was held, even one that has gone again, ends what the press may do: the touch slides onto nothing,
// and its release is no tap. A window that comes up by itself and has not been taken in yet changes nothing the player
// saw, coming or going, and the release is still the tap they aimed at what stood under it, as a key pressed then is. A
// press that went down where presses are held acts on nothing from the start.
bool SurfaceBase::IsPressCurrent() const {
    if (!press_) return true;
    if (press_->unseen || press_->held) return false;
    return press_->formChanges == FormManagerBase::FindFormChanges() ||
           FormManagerBase::HasOnlyUnseenChangesSince(press_->formChanges);
}

// A key that shows, once the forms have changed under the press, what it showed as the press went down does what the
// player aimed at, as Save does in its corner when Back has just closed the menu that showed the same Save there.
bool SurfaceBase::IsPressCurrentOn(const TouchComponent& component) const {
    return IsPressCurrent() || (press_ && !press_->held && ShowsWhatThePressSaw(component));
}

bool SurfaceBase::IsHeldSpot(float screenX, float screenY) const {
    if (!heldSpot_) return false;
    const TouchPosition spot = ToLocal(heldSpot_->at.X, heldSpot_->at.Y);
    const TouchPosition at = ToLocal(screenX, screenY);
    return std::abs(at.x - spot.x) <= heldSpot_->reachAcross && std::abs(at.y - spot.y) <= heldSpot_->reachDown;
}

// Nor is a release a tap on an area that appeared under the pointer since the press. A touch may slide onto one,
// as onto the rows that a list scrolls into view under it.
bool SurfaceBase::IsReleaseMeant(const TouchComponent& component) const {
    if (!IsPressCurrentOn(component)) return false;
    return !press_ || std::ranges::find(press_->keys, component.GetKey()) != press_->keys.end();
}

void SurfaceBase::NoteDrawn() {
    const int changes = FormManagerBase::FindFormChanges();
    if (formChangesDrawn_.exchange(changes) != changes) paintsSinceChange_ = 0;
    if (++paintsSinceChange_ == PAINTS_TO_BE_SEEN) FormManagerBase::NoteFormsSeen(changes);
}

bool SurfaceBase::IsSeen() const {
    return formChangesDrawn_ == FormManagerBase::FindFormChanges() && paintsSinceChange_ >= PAINTS_TO_BE_SEEN;
}

void SurfaceBase::HitByRelease(const Ref<TouchComponent>& component, TouchPosition at) {
    if (!IsReleaseMeant(*component)) return;
    if (CheckTouchKey(lastTouchList_, component->GetKey())) {
        if (const auto start = FindPoint(startTouchList_, *component); start != startTouchList_.end()) {
            taskBuffer_.push_back(IsClick(*start, at) ? TouchEvent(TouchEvent::TYPE_CLICK, component)
                                                      : MakeDragEvent(component, *start, at));
        }
        Emit(component, {TouchEvent::TYPE_UP});
    } else if (WentDownOn(*component)) {
        touchDownComponentId_ = component->id;
        Emit(component, {TouchEvent::TYPE_DOWN, TouchEvent::TYPE_CLICK, TouchEvent::TYPE_UP, TouchEvent::TYPE_LEAVE,
                         TouchEvent::TYPE_LOST});
    } else {
        Emit(component, {TouchEvent::TYPE_ENTER, TouchEvent::TYPE_UP, TouchEvent::TYPE_LEAVE});
    }
}

// The first area that holds both starting points takes this frame's change of distance, in whole units of
// the surface; what is less than a unit is dropped with it.
void SurfaceBase::HitByPinch(const Ref<TouchComponent>& component, std::size_t firstEvent) {
    const auto inside = [&](TouchPosition p) { return CheckTouchComponent(*component, p.x, p.y); };
    if (pinch_.pinchDistance_ / UnitSize() == 0 || !inside(pinch_.pinchStartPoint_[0]) ||
        !inside(pinch_.pinchStartPoint_[1])) {
        return;
    }
    const int change = ToInt(pinch_.pinchDistance_ / UnitSize());
    pinch_.pinchDistance_ = 0;

    TouchEvent event(TouchEvent::TYPE_PINCH_START, component);
    event.pinchPointBegin_ = pinch_.pinchStartPoint_;
    event.pinchPointNow_ = pinch_.pinchPointer_;
    auto place =
        std::find_if_not(taskBuffer_.begin() + static_cast<std::ptrdiff_t>(firstEvent), taskBuffer_.end(), IsPositive);
    if (pinch_.pinchStart_) place = taskBuffer_.insert(place, event) + 1;
    event.type = TouchEvent::TYPE_PINCH;
    event.pinch = change;
    taskBuffer_.insert(place, event);
}

void SurfaceBase::DoEnd() {
    const ScopeExit reopen([this] { ReopenInput(); });
    if (clearTouchEvent_) DropTouches();
    if (invalidTouchFrames_ > 0) {
        // A release dropped here acts on nothing, yet the press is over: kept, it would pass for a button held down
        // until the next click, and every hold renewed by presses would stand as long.
        if (EndsTouch(last_.action)) EndPress();
        last_.Clear();
        if (!clearTouchEvent_) touchEvents_.clear();
        --invalidTouchFrames_;
    }

    const std::size_t firstNew = touchEvents_.size();
    if (!last_.IsEmpty() && !clearTouchEvent_) FollowPointer();
    QueueHeldEvents(firstNew);
    LocateEvents();

    // Handlers look at the events that still wait, so each leaves the queue before it is handed over.
    const OnTouchEventDelegate hook = TakeHook();
    while (!touchEvents_.empty()) {
        const TouchEvent event = std::move(touchEvents_.front());
        touchEvents_.erase(touchEvents_.begin());
        Dispatch(event, hook);
    }
    // A cancelled touch ends as a release that acts on nothing: no area took it as a tap, yet the press is over.
    if (EndsTouch(last_.action)) EndPress();
    ExpireTouchDownId();
}

// Every held area that the pointer is no longer on gets its leave event after its own last one.
void SurfaceBase::EmitLeaveEvents() {
    for (auto point = lastTouchList_.rbegin(); point != lastTouchList_.rend(); ++point) {
        const auto latest = std::find_if(taskBuffer_.rbegin(), taskBuffer_.rend(),
                                         [&](const TouchEvent& e) { return e.component->GetKey() == point->key; });
        const bool found = latest != taskBuffer_.rend();
        const Ref<TouchComponent> component = GetComponent(point->id, point->value);
        if ((found && latest->IsPositive()) || !component) continue;

        const auto leave =
            taskBuffer_.emplace(found ? latest.base() : taskBuffer_.end(), TouchEvent::TYPE_LEAVE, component);
        if (CheckTouchKey(startTouchList_, point->key))
            taskBuffer_.emplace(leave + 1, TouchEvent::TYPE_LOST, component);
    }
}

void SurfaceBase::DropTouches() {
    EmitLeaveEvents();
    lastTouchList_.clear();
    startTouchList_.clear();
    touchEvents_ = taskBuffer_;
}

void SurfaceBase::FollowPointer() {
    EmitLeaveEvents();

    touch_ = last_.action == MotionEvent::ACTION_DOWN || last_.action == MotionEvent::ACTION_MOVE;
    lastTouchList_.clear();
    // A rectangle is held when an event of its own says so. Two rectangles may share an id and a value (a form's
    // arrows of two rows that step the same key); the one that the pointer is not on is not held by it. A press made
    // by the program comes on a copy of a rectangle, which holds the registered one of its id and value.
    const auto registered = [this](const Ref<TouchComponent>& c) {
        return std::find(components_.begin(), components_.end(), c) != components_.end();
    };
    for (const Ref<TouchComponent>& component : components_) {
        const auto holds = [&](const TouchEvent& e) {
            return e.IsPositive() && (e.component == component ||
                                      (e.component->GetKey() == component->GetKey() && !registered(e.component)));
        };
        if (touch_ && std::any_of(taskBuffer_.begin(), taskBuffer_.end(), holds)) {
            lastTouchList_.emplace_back(component, ToLocal(last_));
        }
    }
    std::erase_if(startTouchList_,
                  [this](const TouchPoint& point) { return !CheckTouchKey(lastTouchList_, point.key); });

    pinch_.pinchStart_ = false;
    const bool pinching = std::any_of(taskBuffer_.begin(), taskBuffer_.end(), IsPinch);
    for (const TouchEvent& event : taskBuffer_) {
        if (!pinching || SurvivesPinch(event)) touchEvents_.push_back(event);
    }
}

void SurfaceBase::QueueHeldEvents(std::size_t firstNew) {
    auto place =
        std::find_if(touchEvents_.begin() + static_cast<std::ptrdiff_t>(firstNew), touchEvents_.end(), IsPositive);
    if (place != touchEvents_.end()) ++place;
    for (const TouchPoint& point : lastTouchList_) {
        const Ref<TouchComponent> registered = GetComponentAt(point.id, point.value, point);
        place = touchEvents_.emplace(place, TouchEvent::TYPE_ON, registered ? registered : point.component);
    }
}

void SurfaceBase::LocateEvents() {
    const MotionEventRecord& record = LatestRecord();
    if (record.IsEmpty()) return;
    const TouchPosition at = ToLocal(record);
    const float time = record.GetDeltaTime();
    for (TouchEvent& event : touchEvents_) {
        if (event.type == TouchEvent::TYPE_CANCEL) continue;
        event.x = at.x;
        event.y = at.y;
        event.speedX = time > 0 ? record.GetDeltaX() / time : 0;
        event.speedY = time > 0 ? record.GetDeltaY() / time : 0;
    }
}

SurfaceBase::OnTouchEventDelegate SurfaceBase::TakeHook() {
    std::erase_if(touchEventHooks_, [](const TouchEventHook& hook) {
        const Ref<FormBase> form = hook.form_.Lock();
        return !form || form->GetProcessMode() == MODE_FINISH;
    });
    const FormManagerBase* forms = FormManagerBase::GetInstance();
    if (forms == nullptr) return nullptr;
    const auto hook = std::find_if(touchEventHooks_.rbegin(), touchEventHooks_.rend(),
                                   [&](const TouchEventHook& h) { return h.form_ == forms->GetTopForm(); });
    return hook != touchEventHooks_.rend() ? hook->method_ : nullptr;
}

void SurfaceBase::Dispatch(const TouchEvent& event, const OnTouchEventDelegate& hook) {
    const TouchComponent& component = *event.component;
    if (component.Check(TouchOption::FLAG_CANCEL_TOUCH)) return;
    if (component.option && component.option->onTouchEvent) {
        // A copy, since the callback may replace itself.
        const TouchOption::OnTouchEventDelegate callback = component.option->onTouchEvent;
        callback(event);
        return;
    }
    if (hook && !hook(event)) return;
    if (touchCancelOnce) {
        if (event.type != TouchEvent::TYPE_DOWN && event.type != TouchEvent::TYPE_LEAVE &&
            event.type != TouchEvent::TYPE_CANCEL) {
            return;
        }
        touchCancelOnce = false;
    }

    if (component.id == scrollBgComponent_) {
        OnScrollBg(event);
    } else {
        OnTouchEvent(event);
    }
}

void SurfaceBase::OnScrollBg(const TouchEvent& event) {
    if (event.type != TouchEvent::TYPE_DOWN) return;
    const Ref<TouchComponent> bar = GetScrollBarComponent();
    if (bar && JumpScrollBar(*bar, event)) TouchDown(bar->id);
}

void SurfaceBase::ReopenInput() {
    const std::lock_guard guard(inputMutex_);
    if (!last_.IsEmpty()) last2_ = last_;
    start_.Clear();
    last_.Clear();
    lock_ = false;
    clearTouchEvent_ = false;
    for (const MotionEventRecord& record : delay_) StoreRecord(record);
    delay_.clear();
}

// The id outlives the touch by a frame, because the release may reach the surface a frame late.
void SurfaceBase::ExpireTouchDownId() {
    const engine::Input& input = engine::Input::Get();
    if (delayEraseTouchDownComponentId_) {
        touchDownComponentId_ = -1;
        delayEraseTouchDownComponentId_ = false;
    } else if (touchDownComponentId_ != -1 && input.GetTouches().empty() && !input.GetKey(engine::key::MOUSE_LEFT)) {
        delayEraseTouchDownComponentId_ = true;
    }
}

}  // namespace brix
