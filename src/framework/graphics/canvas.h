// The display and input hub, in the manner of a phone's canvas: it opens and closes each frame's paint,
// turns keys, fingers and the mouse into key words and motion events, and keeps the soft-key labels.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "framework/app/keypad.h"
#include "framework/app/keys.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/graphics/controller.h"
#include "framework/graphics/rectangle.h"

namespace brix {

class AdBanner;
class FingerInput;
class Font;
class FormBase;
class Graphics;
class IApplication;
class Image;
class KeyEvent;
class KeyMapper;
class MotionEvent;
class MouseInput;
class SurfaceBase;
class SurfaceManagerBase;
class TouchComponent;

class Canvas : public KeyConstants, public Controller {
public:
    static constexpr int ALL_MESHES = -1;
    static constexpr int WHEEL_MODE_SCROLL = 1;
    static constexpr int WHEEL_MODE_ZOOM = 2;

    static Canvas& GetInstance();
    // Null when there is none yet and `make` is false.
    static Canvas* GetInstance(bool make);
    ~Canvas();

    // --- The paint bracket (main thread) ---

    // Paints on `g`, or on the canvas's own context, which is refused with null while it is open.
    Graphics* BeginPaint(Graphics* g = nullptr, int meshId = ALL_MESHES);
    void EndPaint(Graphics* g = nullptr, int meshId = ALL_MESHES);
    // The same for drawing an offscreen target's static layer again without rebuilding its meshes.
    Graphics* BeginAlterStaticRender(Graphics* g, int meshId);
    void EndAlterStaticRender(Graphics* g, int meshId);
    Graphics* GetGraphicsInstance() const { return graphics_; }
    // The window frames that the canvas's own context marked since it last forgot them (Graphics::GetMarkedFrames),
    // kept between paints: what the forms laid over a screen covered at the last paint, for a picture that is rendered
    // before the next one. None before the first paint.
    std::vector<RectangleF> GetLastMarkedFrames() const;

    // --- The depth of render targets ---

    // Sets the depth bits of contexts and offscreen targets: 24, unless the device lacks them or a picture drawn
    // in rows over one another shows that its depth buffer cannot keep neighbouring draws apart. The canvas asks
    // once, at the first update after it is made.
    static void ProbeDepthBits();
    // Whether, down the middle column of the probe's picture, no row has the colour of the row above it.
    static bool ProbeRowsStayApart(const Image& probe);

    // --- The screen ---

    int GetWidth() const;
    int GetHeight() const;
    int GetWidth2() const { return GetWidth(); }
    int GetHeight2() const { return GetHeight(); }
    void SetAspectRatio(int width, int height);
    void SetAspectRatio() { aspectRatio_.reset(); }
    static int GetStatusBarHeight();
    static int GetStatusBarPosition();
    static bool IsGetStatusBarHeight() { return true; }
    static bool IsGetStatusBarPosition() { return false; }
    static bool IsFullscreen();
    static void Fullscreen(bool enable);
    static void SetLinearFilterEnable(bool /*enable*/) {}
    // The engine never anti-aliases.
    static bool IsLinearFilterEnable() { return false; }

    void SetBackground(int argb) { background_ = argb; }
    void SetBackColor(int argb) { background_ = argb; }
    int GetBackColor() const { return background_; }
    // The manager must outlive its place here.
    void SetSurfaceManager(SurfaceManagerBase* manager) { surfaceManager_ = manager; }
    SurfaceManagerBase* GetSurfaceManager() const { return surfaceManager_; }

    // The game view; null while there is no surface.
    Ref<SurfaceBase> GetFirstSurface() const;

    // The rest of the phone's interface, which has nothing to do here.
    void Update() {}
    void Paint() {}
    void LockAndUnlock() {}
    void SetDisplayCurrent(IApplication* /*app*/) {}
    void RemoveView() {}
    static int GetSyncMillSecound(int /*framerate*/) { return 0; }
    static void BackLight(bool /*on*/) {}

    // --- Key queries; the Check family and GetKeyPulse answer false under the input guard ---

    bool CheckKeyState(int key);
    // Consumes the press: a second call in the same frame answers false.
    bool CheckKeyPulse(int key);
    bool GetKeyPulse(int key);
    bool CheckKeyRepeat(int key) { return CheckKeyRepeat(key, defaultKeyRepeatInterval_); }
    bool CheckKeyRepeat(int key, int interval);
    bool CheckKeyDouble(int key) { return CheckKeyDouble(key, defaultKeyDoubleInterval_); }
    bool CheckKeyDouble(int key, int interval);
    int GetKeyState() { return CurrentKeypad().GetKeyState(); }
    int GetKeypadState() { return CurrentKeypad().GetKeypadState(); }
    bool CheckPhysicalKey() { return CurrentKeypad().physicalInput_; }
    // Whether the menu key went down in this frame while no soft key showed a menu label; a second call answers false.
    bool TakeUnlabelledMenuKey() { return std::exchange(unlabelledMenuKey_, false); }
    // Forgets the presses of this frame, once another form than the top one has answered them.
    void DropKeyPulses() {
        CurrentKeypad().DropPulses();
        unlabelledMenuKey_ = false;
        clearedPulses_ = 0;
    }
    void SetKeyRepeatInterval(int frames) { defaultKeyRepeatInterval_ = frames; }
    int GetKeyRepeatInterval() const { return defaultKeyRepeatInterval_; }
    void SetKeyDoubleInterval(int frames) { defaultKeyDoubleInterval_ = frames; }
    int GetKeyDoubleInterval() const { return defaultKeyDoubleInterval_; }

    // --- Keys pressed by the program, as for on-screen buttons; Keys::None is ignored ---

    void KeyDown(int key, bool pulse = true);
    void KeyUp(int key);
    // Held and pressed for the next frame only.
    void KeyClick(int key);
    // Pressed in this very frame.
    void KeyClickImmediate(int key);
    void BeginPhysicalInput() { beginPhysicalInput_ = true; }
    void EndPhysicalInput() { beginPhysicalInput_ = false; }
    // Bits that physical keys may neither set nor clear.
    void SetDisableKeyBits(int bits) { disableKeyBits_ = bits; }

    // --- The frame's key decision ---

    // Reads keyboard, controller and mouse, and latches the current keypad. From any thread.
    void DecideKeyState();
    // One edge of an engine key code; a null keypad means the canvas's own.
    bool OnKeyDown(int code, const KeyEvent& evt, Keypad* keypad = nullptr);
    bool OnKeyUp(int code, const KeyEvent& evt, Keypad* keypad = nullptr);
    // -1 for a code that is no logical key.
    static int GetKeyID(int code);
    // The keypad of the foremost modal component, or the canvas's own.
    Keypad& GetFocusKeypad();
    // The keypad that queries read. Setting null brings back the canvas's own.
    Keypad& CurrentKeypad() { return currentKeypad_ ? *currentKeypad_ : keypad_; }
    void SetCurrentKeypad(Keypad* keypad) { currentKeypad_ = keypad; }
    // Forgets every key and touch; fingers are ignored until all are lifted. From any thread.
    void ClearKeyBuffer();
    bool HasKeyboard() const;

    // --- Input guards ---

    void SetInputGuard(std::int64_t ms);
    // Until no key is held.
    void SetInputGuardKey() { inputGuardAnyKey_ = true; }
    // Whenever the form is on top.
    void SetInputGuard(const Ref<FormBase>& form, bool guard);
    bool CheckInputGuard();
    // Whenever the form is on top, for the select key of the keyboard and the controllers alone: a tap, which clicks
    // the same key, still reaches the form, and so does every other key.
    void SetConfirmGuard(const Ref<FormBase>& form, bool guard);
    // Whenever the form is on top, for the select key that a tap or a click clicks alone: the keys reach the form, and
    // so does a click that only moves the form's highlight.
    void SetClickConfirmGuard(const Ref<FormBase>& form, bool guard);
    // Whether that guard has turned a click's select key away since the last call.
    bool TakeRefusedClickConfirm() { return std::exchange(clickConfirmRefused_, false); }
    // Lifts every guard, for a run that follows another in the same process and whose clock may start earlier.
    void ForgetInputGuards();

    // --- Devices, fingers and the mouse ---

    InputDevices GetCurrentInputDevice() const { return lastInputDevice_; }
    // Becomes current at the next key decision.
    void SetCurrentInputDevice(InputDevices device) { lastInputDeviceWork_ = device; }
    // Notes a press by `device`; one outside the game view is on the on-screen keys.
    void NotePointerAt(InputDevices device, float x, float y);
    bool IsPointingDevice() const;
    // Forgets that a keyboard or a controller has been seen, for a run that follows another in the same process.
    void ForgetSeenDevices() {
        hasKeyboard_ = false;
        hasJoystick_ = false;
    }

    // Sends the engine's touches to the surfaces.
    void OnInputUpdate();
    void EndTouchCancel();
    bool OnTouchEvent(const MotionEvent& evt);
    // A press that reaches nothing still counts as one that came (`SurfaceBase::NotePressReachingNothing`).
    void OnPressReachingNothing();
    bool OnTrackballEvent(const MotionEvent& evt);
    int GetMouseWheelMode() const;
    // The touch area that a press at the mouse pointer would reach, else null.
    Ref<TouchComponent> FindTouchUnderMouse() const;
    // Whether the mouse pointer lies in the rectangle, given in the units of the surface.
    bool IsMouseIn(const SurfaceBase& surface, int x, int y, int width, int height) const;
    bool CheckInGameView(float x, float y) const;
    bool IsFingerTouch() const;
    bool IsAnyInput() const;
    static bool IsGameSkip();
    static bool IsTimeSkip();
    static bool IsMessageSkip() { return false; }
    // Asks for a screen capture at the next key decision.
    void CaptureStart() { cpatureStart_ = true; }

    // --- Soft-key labels ---

    // Shown from the next UpdateSoftLabel on.
    void SetSoftLabel(const String& sk1, const String& sk2, const String& sk3 = nullptr, const String& sk4 = nullptr);
    // Shown at once.
    void SetSoftLabel(int type, const String& label);
    void UpdateSoftLabel() { showSoftLabel_ = softLabel_; }
    String GetSoftLabel(int id) const;
    String GetSoftLabelL() const { return GetSoftLabel(SOFT_KEY_1); }
    String GetSoftLabelR() const { return GetSoftLabel(SOFT_KEY_2); }
    // The back key and the menu key press whichever soft key shows a registered label.
    void RegistBackSoftLabel(const String& label);
    void RegistMenuSoftLabel(const String& label);
    void UnregistBackSoftLabel(const String& label);
    void UnregistMenuSoftLabel(const String& label);
    // KEY_SOFT1, KEY_SOFT2 or Keys::None.
    int GetShowBackSoftKey() const;
    int GetShowMenuSoftKey() const;

    // --- Links and device services ---

    // From any thread. Opens only http and https addresses; false when nothing was opened.
    static bool OpenBrowser(const String& url);
    static bool JumpReview();
    static bool JumpStore(std::int64_t /*id*/) { return false; }
    static bool JumpStore(const String& /*id*/) { return false; }
    static bool JumpStoreQuillbrae() { return false; }
    static void VersionUp(const String& /*url*/) {}
    static void Vibrator(bool on);
    static void Vibrator(int ms);
    static void Vibrator(std::span<const std::int64_t> pattern);
    static String ImeOnBlock(const String& text, int displayMode, int inputMode);

    // Brings the banner in line with the settings; true when a change was queued.
    bool UpdateAdMobView();
    Ref<AdBanner> GetAdMobView() const { return admobView_; }
    void RemoveAdMobView();

    // --- Overlays ---

    void AddTouchEffect(float x, float y);
    void InitTouchEffect() { touchEffects_.clear(); }
    void DrawTouchEffect(Graphics& g);
    void DrawDebugInfo(Graphics& g, int dx = -1, int dy = -1);
    static void DrawDebugForm(Graphics& g);
    static void DrawStringBG(Graphics& g, const String& text, int x, int y, int fontSize, int textColor, int bgColor,
                             int anchor);

    static inline int lastOpenBrowserFrame_ = -1;
    // In the editor: the right mouse button skips time instead of the game.
    static inline bool timeSkip_ = false;

private:
    friend class KeyMapper;

    struct Ripple {
        int x;
        int y;
        int frame;
    };

    Canvas();
    void Init();

    Graphics* OpenOwnContext();
    Graphics& GetOpenContext(Graphics* g) const;
    Graphics* PrepareContext(Graphics& g, int meshId);
    void CloseContext(Graphics& g);

    void DecideKeysOnMainThread();
    std::optional<bool> FilterKey(int code) const;
    int GetEnabledKeyBit(int code) const;
    void PressBack(bool mayEndGame);
    void PressSoftKey(int softKey);
    void AnnounceClick(int key);
    int FindSoftKey(const std::vector<String>& labels, int lastSoftKey) const;
    int FindShownSoftKey(const std::vector<String>& labels) const;
    void KeepPulsesOverClearing();
    bool AdmitQuery(int key);
    bool IsConfirmGuarded(int key);
    void TakeRequestedCapture();
    bool HasAdMobViewStaleLayout() const;
    void QueueAdMobChange(void (Canvas::*change)(), bool wait);
    void CreateAdMobView();

    Graphics* graphics_ = nullptr;  // Set while the canvas's own context is open.
    std::unique_ptr<Graphics> graphicsBuffer_;
    std::unique_ptr<Font> defaultFont_;
    int background_ = 0;
    SurfaceManagerBase* surfaceManager_ = nullptr;
    std::optional<float> aspectRatio_;  // Height as a percentage of width.

    Keypad keypad_;
    Keypad* currentKeypad_ = nullptr;
    std::unique_ptr<KeyMapper> keyMapper_;
    int defaultKeyRepeatInterval_ = 10;
    int defaultKeyDoubleInterval_ = 4;
    int disableKeyBits_ = 0;
    int checkUpDownKeyCount_ = 0;
    // Queries of left or right since the last key decision: a form that asked for them but not for up or down moves
    // sideways, and the wheel stays sideways for it.
    int checkSideKeyCount_ = 0;
    bool hasKeyboard_ = false;
    bool unlabelledMenuKey_ = false;
    // The frame of the last key decision. A form that starts decides the keys once more before the frame's updates.
    int lastDecisionFrame_ = -1;
    // The presses of this frame that a clearing of the keys took while they were meant for a form under the top.
    int clearedPulses_ = 0;
    bool keyStateSelectToAButton_ = false;
    bool beginPhysicalInput_ = false;

    std::int64_t inputGuardTime_ = 0;
    bool inputGuardAnyKey_ = false;
    std::vector<WeakRef<FormBase>> inputGuardForms_;
    std::vector<WeakRef<FormBase>> confirmGuardForms_;
    std::vector<WeakRef<FormBase>> clickConfirmGuardForms_;
    bool clickConfirmRefused_ = false;

    InputDevices lastInputDevice_ = InputDevices::Unknown;
    InputDevices lastInputDeviceWork_ = InputDevices::Unknown;
    std::unique_ptr<FingerInput> fingerInput_;
    std::unique_ptr<MouseInput> mouseInput_;
    std::vector<Ripple> touchEffects_;
    bool cpatureStart_ = false;

    std::array<String, 4> softLabel_ = {"", "", nullptr, nullptr};
    std::array<String, 4> showSoftLabel_ = softLabel_;
    std::vector<String> backSoftLabels_;
    std::vector<String> menuSoftLabels_;

    Ref<AdBanner> admobView_;
    std::atomic<bool> updateAdMobViewRun_ = false;
};

}  // namespace brix
