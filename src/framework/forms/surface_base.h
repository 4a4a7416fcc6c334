// A rectangle of the screen with a scale of its own. Forms draw on it and register touch areas
// while they draw; once per update it turns the pointer input into events for those areas.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/object.h"
#include "framework/base/padding.h"
#include "framework/base/point.h"
#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "framework/forms/motion_event.h"
#include "framework/forms/pinch_tracker.h"
#include "framework/forms/touch_event.h"

namespace brix {

class FormBase;
class Graphics;
class KeyEvent;

// An area under the current touch, and where the touch entered it (in surface units).
struct TouchPoint {
    TouchPoint(const Ref<TouchComponent>& touched, TouchPosition at);

    std::int64_t key;
    int id;
    int value;
    float x;
    float y;
    // Where a grid drag counts its next cell from.
    float dragBaseX;
    float dragBaseY;
    Ref<TouchComponent> component;
};

using TouchList = std::vector<TouchPoint>;

class SurfaceBase : public Object {
public:
    // A form's view of the events before the surface gets them; true lets an event through.
    using OnTouchEventDelegate = std::function<bool(const TouchEvent&)>;

    static constexpr int ANY_TYPE = -1;
    // The platform gives safe-area insets in units of this many pixels.
    static constexpr int PIXELS_PER_INSET = 3;

    SurfaceBase();

    // --- What a concrete surface supplies ---

    virtual void Draw(Graphics& g) = 0;
    virtual void OnTouchEvent(const TouchEvent& event) = 0;
    virtual bool IsGameSurface() const = 0;
    virtual void RotateClear() = 0;

    virtual void OnKeyDown(int /*key*/) {}
    virtual void OnKeyDown(int /*keyCode*/, const KeyEvent& /*keyEvent*/) {}
    virtual void OnKeyUp(int /*keyCode*/, const KeyEvent& /*keyEvent*/) {}
    virtual bool CanRegistComponent() const { return true; }
    virtual bool CanRegistComponent(const Ref<FormBase>& /*form*/) const { return false; }
    virtual bool CanRegistTouch(const Ref<FormBase>& /*form*/) const { return true; }
    // Whether a form below the top one may register areas.
    virtual bool CanForceRegistTouch(const Ref<FormBase>& /*form*/) const { return false; }
    bool CanForceRegistTouch() const;
    // 0 leaves the choice to the canvas.
    virtual int GetMouseWheelMode() const { return 0; }
    virtual int GetMouseWheelOrientation() const { return 0; }

    // --- Geometry ---

    int GetX() const { return x_; }
    int GetY() const { return y_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    float GetScaleRatio() const { return scaleRatio_; }
    void SetX(int x) { x_ = x; }
    void SetY(int y) { y_ = y; }
    void SetWidth(int width) { width_ = width; }
    void SetHeight(int height) { height_ = height; }
    void SetScaleRatio(float scale) { scaleRatio_ = scale; }
    void SetLocation(int x, int y);
    void SetSize(int width, int height);
    // In surface units; while the surface draws, in the units of the graphics' scale.
    virtual int GetGameWidth() const;
    virtual int GetGameHeight() const;
    // What soft keys drawn over the view's bottom corners cover at either side, in surface units.
    virtual int GetSideSoftWidth() const { return 0; }

    // Shrinks the drawing, when it must, so that a view of a fixed size fits.
    void BeginWindow(Graphics& g);
    void BeginWindow(Graphics& g, int viewWidth, int viewHeight);
    void EndWindow();
    bool IsWindowMode() const { return !windowScales_.empty(); }

    // What is added to the y of a finger, in screen pixels.
    int GetTouchOffset() const;
    TouchPosition ScreenTouchToLocal(int x, int y) const;
    TouchPosition LocalTouchToScreen(int x, int y) const;
    bool CheckTouchComponent(const TouchComponent& component, int screenX, int screenY) const;
    static bool CheckHitPointRect(int x, int y, int rx, int ry, int rw, int rh);

    bool IsBezelless() const;
    Alignment GetSensorHousing() const;
    Padding GetBezellessSafeArea() const;

    Point GetMouseCursor() const;
    // The cursor in the coordinates of a zoomed view; empty while the primary button is held.
    Point GetMouseCursor(int viewX, int viewY, int cursorX, int cursorY, int camX, int camY, int zoom) const;

    // --- Registration ---

    void OnDraw(Graphics& g);
    virtual void BeginTouchRegist(Graphics& g);
    virtual void EndTouchRegist(Graphics& g);
    virtual void SetTouchRegistEnable(bool enable) { registTouch_ = enable; }
    // Whether areas are accepted now; they always are while drawing offscreen.
    bool registTouch() const;

    // Both return null while registration is closed.
    Ref<TouchComponent> AddTouchComponent(int id, int x, int y, int width, int height, int value = 0,
                                          Ref<TouchOption> option = nullptr);
    Ref<TouchComponent> AddTouchComponent(const Ref<TouchComponent>& component);
    bool ExistTouchComponent(const Ref<TouchComponent>& component) const;
    void ClearTouchComponent();

    int GetComponentLength() const { return components_.Size(); }
    Ref<TouchComponent> GetComponent(int index) const { return components_.ElementAt(index); }
    Ref<TouchComponent> GetComponent(int id, int value) const;
    Ref<TouchComponent> GetComponentAt(int id, int value, const TouchPoint& point) const;
    Ref<TouchComponent> GetComponentId(int id) const;

    // A press on the area `bgId` moves the scroll bar there and goes on as a drag of the bar.
    void SetScrollComponent(int bgId, const Array<int>& barIds);
    Ref<TouchComponent> GetScrollBarComponent() const;
    Ref<TouchComponent> GetScrollBgComponent() const;

    // --- Touch state ---

    bool IsTouch() const { return touch_; }
    // Whether a press is down now, whatever it went down on.
    bool IsPressDown() const { return press_.has_value(); }
    // Whether a press is down now or one has arrived since `seen` was taken, which moves on to the latest. Taken once
    // a frame, it misses no press, however short: a press and its release that both come between two frames count.
    bool HasPressedSince(int& seen) const;
    // A press that reaches nothing, such as the second click of a double click that changed the screen, still counts
    // for `HasPressedSince`: the windows that wait for quick presses to stop wait for it too.
    void NotePressReachingNothing() { ++pressesArrived_; }
    // Where the latest press went down, in surface units; what `HasPressedSince` counts.
    TouchPosition GetLatestPressAt();
    // When the frame's update last took in the touches that had come; 0 before the first. The mouse is read just after
    // the intake and a finger as the frame paints, so a press that a draw finds arrived went down after the intake of
    // the frame before, give or take the few milliseconds between the engine's reading of its input and the intake.
    std::int64_t GetInputTakenAt() const { return inputTakenAt_; }
    // A press that goes down within `reach` surface units of the screen's pixel, across and down, acts on nothing, nor
    // does its release, until the hold is let go. A press elsewhere is taken as ever.
    void HoldPressesAt(Point screenSpot, int reach) { heldSpot_ = HeldSpot{screenSpot, reach, reach}; }
    // The same over a box: `reachAcross` and `reachDown` surface units either side of the pixel.
    void HoldPressesAt(Point screenSpot, int reachAcross, int reachDown) {
        heldSpot_ = HeldSpot{screenSpot, reachAcross, reachDown};
    }
    void LetGoHeldPresses() { heldSpot_.reset(); }
    // Whether the latest press went down where presses were held.
    bool WasLatestPressHeld() const { return pressArrivedHeld_; }
    bool IsMultiTouchEnable() const { return multiTouchEnable_; }
    const MotionEventRecord& Last() const { return last_; }
    // Whether the area is held now.
    bool CheckTouch(int id, int value) const;
    bool CheckTouch(int id) const;
    // Whether the current touch began on the area.
    bool CheckFirstTouch(int id, int value) const;
    bool CheckFirstTouch(int id) const;
    static int SearchTouchKey(const TouchList& list, std::int64_t key);
    static bool CheckTouchKey(const TouchList& list, std::int64_t key) { return SearchTouchKey(list, key) != -1; }
    // Only finds areas of the UI component that is current.
    static int SearchTouchId(const TouchList& list, int id);
    static bool CheckTouchId(const TouchList& list, int id) { return SearchTouchId(list, id) != -1; }

    // The events of this frame that still wait for their turn.
    Vector<TouchEvent> GetTouchEventsId(int id, int type = ANY_TYPE) const;
    Vector<TouchEvent> GetTouchEventsKey(std::int64_t key, int type = ANY_TYPE) const;
    Vector<TouchEvent> GetTouchEventsFlag(int flag, int type = ANY_TYPE) const;
    std::optional<TouchEvent> GetTouchEventId(int id, int type = ANY_TYPE) const;
    std::optional<TouchEvent> GetTouchEventKey(std::int64_t key, int type = ANY_TYPE) const;
    std::optional<TouchEvent> GetTouchEventFlag(int flag, int type = ANY_TYPE) const;

    // A hook is asked only while its form is the top form, and goes when the form finishes.
    void RegistTouchEventHook(const Ref<FormBase>& form, OnTouchEventDelegate method);
    void UnregistTouchEventHook(const Ref<FormBase>& form);

    // --- Gestures ---

    // May be called from any thread.
    virtual void OnReceiveTouchEvent(const MotionEvent& event);
    void OnReceiveTrackballEvent(const MotionEvent& /*event*/) {}
    virtual void DoBegin();
    void ProcessTouchDown();
    // The hit test of one area; true when it consumes the touch.
    virtual bool DoEvent(const Ref<TouchComponent>& component);
    virtual void DoEnd();
    // A press is judged against what the player saw as it arrives: a surface that draws keys of its own notes what
    // they showed then, and tells whether a key still shows it, so that the key does now what the press was aimed at.
    // None does by default.
    virtual void NotePressArrival() {}
    virtual bool ShowsWhatThePressSaw(const TouchComponent& /*component*/) const { return false; }
    // Whether the press that has just arrived went down on a key that a form coming up by itself while it is held
    // leaves to what the player saw, as the pad's corners do. None does by default.
    virtual bool HoldsWhatComesUpForPressAt(const TouchPosition& /*at*/) const { return false; }
    // Lets go of everything held and ignores the pointer for two frames. The pad is exempt.
    void ClearTouchEvent();
    // Presses the first area with this id, as if the current touch had begun on it.
    void TouchDown(int componentId);
    void OnScrollBg(const TouchEvent& event);

    // The rectangle in screen pixels, and the pixels per 100 surface units.
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    float scaleRatio_ = 100;

    // The areas of this frame.
    Vector<Ref<TouchComponent>> components_;
    // The areas on which the current touch began, and those that are under it.
    TouchList startTouchList_;
    TouchList lastTouchList_;
    bool touch_ = false;
    // In surface units.
    int lastTouchX = 0;
    int lastTouchY = 0;
    // Drops events up to the next down, leave or cancel.
    bool touchCancelOnce = false;
    // At 320 dpi.
    int touchOffset_ = -18;

private:
    struct TouchEventHook {
        WeakRef<FormBase> form_;
        OnTouchEventDelegate method_;
    };

    struct WindowScale {
        Graphics* graphics;
        float backup;
    };

    // In screen pixels.
    double UnitSize() const { return scaleRatio_ / 100.0; }
    int ToGameSize(int pixels) const;
    TouchPosition ToLocal(double screenX, double screenY) const;
    TouchPosition ToLocal(const MotionEventRecord& record) const { return ToLocal(record.x, record.y); }

    Ref<TouchComponent> TakeComponent();
    void FitToScrollBar(TouchComponent& background) const;
    void StoreRecord(const MotionEventRecord& record);
    const MotionEventRecord& LatestRecord() const { return last_.IsEmpty() ? last2_ : last_; }
    void CancelVanishedPoints(TouchList& list);

    void Emit(const Ref<TouchComponent>& component, std::initializer_list<int> types);
    void BeginPress(const Ref<TouchComponent>& component, TouchPosition at);
    bool WentDownOn(const TouchComponent& component) const;
    void HitByPress(const Ref<TouchComponent>& component, TouchPosition at);
    void HitByMove(const Ref<TouchComponent>& component, TouchPosition at);
    void HitByRelease(const Ref<TouchComponent>& component, TouchPosition at);
    void HitByPinch(const Ref<TouchComponent>& component, std::size_t firstEvent);
    void JudgeArrivingPress();
    void NotePress();
    // The press is over: let go, or dropped with the frame's touches.
    void EndPress();
    bool IsPressCurrent() const;
    bool IsPressCurrentOn(const TouchComponent& component) const;
    bool IsHeldSpot(float screenX, float screenY) const;
    bool IsReleaseMeant(const TouchComponent& component) const;
    void NoteDrawn();
    bool IsSeen() const;

    void EmitLeaveEvents();
    void DropTouches();
    void FollowPointer();
    void QueueHeldEvents(std::size_t firstNew);
    void LocateEvents();
    OnTouchEventDelegate TakeHook();
    void Dispatch(const TouchEvent& event, const OnTouchEventDelegate& hook);
    void ReopenInput();
    void ExpireTouchDownId();

    Graphics* graphics_ = nullptr;
    std::vector<WindowScale> windowScales_;

    // What the player saw when the current touch went down. Until its release the touch acts on nothing else.
    struct Press {
        // It went down before the forms on top had been on the screen long enough to be seen.
        bool unseen = false;
        // It went down where presses are held.
        bool held = false;
        int formChanges = 0;
        std::vector<std::int64_t> keys;
    };
    std::optional<Press> press_;
    // The press holds the take-in of the forms that came up by themselves over the keys it went down on.
    bool holdsTakeIn_ = false;
    // The press holds a form that comes up by itself while it is down too (HoldsWhatComesUpForPressAt).
    bool holdsWhatComesUp_ = false;
    // A press has come since the last dispatch; under `inputMutex_`.
    bool pressArrived_ = false;
    // How many presses have arrived; input may come from any thread.
    std::atomic<int> pressesArrived_ = 0;
    std::int64_t inputTakenAt_ = 0;
    // The latest press went down before the forms on top had been seen, or where presses are held.
    bool pressArrivedUnseen_ = false;
    bool pressArrivedHeld_ = false;
    int pressArrivedChanges_ = 0;
    // Where the latest press went down, in screen pixels.
    float pressArrivedX_ = 0;
    float pressArrivedY_ = 0;
    struct HeldSpot {
        Point at;
        int reachAcross = 0;
        int reachDown = 0;
    };
    std::optional<HeldSpot> heldSpot_;
    // The changes of the forms that this surface last drew, and how often it has drawn them.
    std::atomic<int> formChangesDrawn_ = 0;
    std::atomic<int> paintsSinceChange_ = 0;

    bool registTouch_ = false;
    std::vector<Ref<TouchComponent>> componentBuffer_;
    Array<int> scrollBarComponents_;
    int scrollBgComponent_ = -1;

    // While `lock_` is set the records belong to the dispatch, and new input waits in `delay_`.
    std::mutex inputMutex_;
    bool lock_ = false;
    MotionEventRecord received_;
    std::vector<MotionEventRecord> delay_;
    // The first and the latest record since the last frame, and the latest of an earlier frame.
    MotionEventRecord start_;
    MotionEventRecord last_;
    MotionEventRecord last2_;
    bool multiTouchEnable_;
    PinchTracker pinch_;

    // What the hit tests produced, and what of it waits for dispatch.
    std::vector<TouchEvent> taskBuffer_;
    std::vector<TouchEvent> touchEvents_;
    std::vector<TouchEventHook> touchEventHooks_;
    int touchDownComponentId_ = -1;
    bool delayEraseTouchDownComponentId_ = false;
    Ref<TouchComponent> touchDownComponent_;
    int invalidTouchFrames_ = 0;
    bool clearTouchEvent_ = false;
};

// Keeps a surface from registering areas for the length of a scope. Null pauses nothing.
class TouchRegistPause {
public:
    explicit TouchRegistPause(SurfaceBase* surface);
    TouchRegistPause(const TouchRegistPause&) = delete;
    TouchRegistPause& operator=(const TouchRegistPause&) = delete;
    ~TouchRegistPause();

private:
    SurfaceBase* surface_;
    bool wasOpen_ = false;
};

}  // namespace brix
