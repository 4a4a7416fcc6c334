// The base of every screen: the unit of the form stack, with a life cycle, soft-key labels, an
// optional frame rate of its own and retained UI components.
#pragma once

#include <array>
#include <climits>
#include <cstdint>

#include "framework/base/object.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/forms/component_container.h"
#include "framework/forms/touch_value.h"

namespace brix {

struct AppEvent;
class FormManagerBase;
class Graphics;

// Where a form is in its life cycle.
enum ProcessMode {
    MODE_INIT,       // pushed; Init has not succeeded yet
    MODE_PREUPDATE,  // waits for the touch dispatch of the next frame
    MODE_UPDATE,
    MODE_DRAW,    // updated in this frame
    MODE_FINISH,  // popped; Finish has not succeeded yet
};

class FormBase : public Object, public TouchValueAccessor, public IComponentContainer {
public:
    static constexpr int FORMID_CONTROLLER = 200;
    static constexpr int FORMID_LANGUAGESELECT = 201;
    static constexpr int FORMID_GAMEOVER = 202;
    static constexpr int FORMID_DIALOG = 203;
    static constexpr int FORMID_SPLASH = 204;
    static constexpr int FORMID_TROPHY = 205;
    static constexpr int FORMID_SOCIAL = 206;
    static constexpr int FORMID_TROPHY_MANAGER = 207;
    static constexpr int FORMID_GRAPHICS_FONT = 208;
    static constexpr int FORMID_ACCOUNT_DELETE = 209;
    static constexpr int FORMID_REVIEW = 210;

    static constexpr int JOYIDX_A = 0;
    static constexpr int JOYIDX_B = 1;
    static constexpr int JOYIDX_X = 2;
    static constexpr int JOYIDX_Y = 3;
    static constexpr int JOYIDX_END = 4;

    explicit FormBase(int id);

    // --- Life cycle. False means "not done": Update is called again at once, the others later. ---

    virtual bool Init() { return true; }
    virtual bool Update() { return true; }
    virtual void Draw(Graphics& /*g*/) {}
    virtual bool Resume() { return true; }
    virtual void Suspend() {}
    virtual bool Finish() { return true; }

    int GetTouchValue(int /*type*/, int /*index*/) override { return 0; }
    void SetTouchValue(int /*type*/, int /*value*/) override {}
    virtual int DoGetTouchValue(int type, int index) { return GetTouchValue(type, index); }
    virtual void DoSetTouchValue(int type, int value) { SetTouchValue(type, value); }

    // Both return whether the form consumed it.
    virtual bool ProcessEvent(const AppEvent& /*event*/) { return false; }
    virtual bool ProcessBackKey() { return !CheckMainWindow(); }
    // Answers the keys of the frame as this form would have while it was the one on top: a form that came up over
    // it by itself, and that the player cannot have seen yet, takes none of them.
    virtual void AnswerKeysMeantForIt() {}
    // Whether the key would have done anything here: one that goes down just as this form closes, before what it
    // leaves can have been seen, is kept for it only if so. Every form has a use for each key unless it says not.
    virtual bool HasUseForKey(int /*code*/) const { return true; }

    virtual bool CheckMainWindow() const;
    virtual bool IsFilledScreen() const { return CheckMainWindow(); }
    virtual bool IsShowLowerForm() const { return false; }

    // --- The stack ---

    // Pushes a form directly above this one.
    bool Push(const Ref<FormBase>& form);
    bool Pop();
    int GetId() const { return id_; }
    ProcessMode GetProcessMode() const { return formProcMode_; }
    void SetProcessMode(ProcessMode mode) { formProcMode_ = mode; }
    bool IsAlive() const { return formProcMode_ != MODE_INIT && formProcMode_ != MODE_FINISH; }
    bool CheckUsable() const { return formManager_ != nullptr && formProcMode_ != MODE_FINISH; }
    // Whether this is a window of the form editor.
    bool IsSubFormEx() const;

    // An update rate of -1 follows the frame rate. `frameSkip` catches up after a slow frame.
    void SetFrameRate(int frameRate, int updateFrameRate, bool frameSkip);
    void SetFrameRate(bool frameSkip) { frameSkip_ = frameSkip; }

    // --- Soft keys ---

    void SetSoftLabel(const String& left, const String& right, const String& soft3 = nullptr,
                      const String& soft4 = nullptr);
    // Called when a change of the current form brings this one back to the top.
    virtual void RefreshSoftLabel() {}
    const String& GetLeftSoftLabel() const { return leftSoftLabel_; }
    const String& GetRightSoftLabel() const { return rightSoftLabel_; }
    const String& GetSoftLabel3() const { return softLabel3_; }
    const String& GetSoftLabel4() const { return softLabel4_; }
    // The soft key labels that answer for this form while the keys are passed on to it from a form that came up over
    // it by itself: those it set, unless it changed them after it was last seen.
    virtual String GetSeenSoftLabel(int position) const;

    // --- Joystick buttons, as engine key codes ---

    int GetJoystickKeycode(int index) const;
    // Assigning a key to a button on this form also keeps the automatic cancel off it.
    void SetJoystickKeycode(int index, int keycode);
    int JoystickAKeycode() const { return GetJoystickKeycode(JOYIDX_A); }
    int JoystickBKeycode() const { return GetJoystickKeycode(JOYIDX_B); }
    int JoystickXKeycode() const { return GetJoystickKeycode(JOYIDX_X); }
    int JoystickYKeycode() const { return GetJoystickKeycode(JOYIDX_Y); }
    void JoystickAKeycode(int keycode) { SetJoystickKeycode(JOYIDX_A, keycode); }
    void JoystickBKeycode(int keycode) { SetJoystickKeycode(JOYIDX_B, keycode); }
    void JoystickXKeycode(int keycode) { SetJoystickKeycode(JOYIDX_X, keycode); }
    void JoystickYKeycode(int keycode) { SetJoystickKeycode(JOYIDX_Y, keycode); }
    // Maps a button to no key for a few frames, unless the form assigned it itself.
    void SetAutoCancelJoystick(int button);

    // --- Components ---

    void UpdateComponents();
    void DrawComponents(Graphics& g) { DrawComponents(g, INT_MIN, INT_MAX); }
    void DrawComponents(Graphics& g, int layer) { DrawComponents(g, layer, layer); }
    void DrawComponents(Graphics& g, int beginLayer, int lastLayer);

    // Consecutive updates as the top form.
    int continuousUpdate_ = 0;
    // Update has been called since the form was last put on the stack. A form kept for reuse, such as the floor that
    // each new game opens again, starts afresh each time.
    bool updated_ = false;

    // How long a form that came up by itself is to have been seen before the keys are its own; by default, none.
    void SetTakeInMillis(std::int64_t millis) { takeInMillis_ = millis; }
    // Whether the form came up by itself, with no input of the player's in the frame it was pushed or the one before.
    bool CameByItself() const { return cameByItself_; }

protected:
    // The next value of a counter that starts again at 0 rather than turn negative.
    static int NextCount(int count) { return (count + 1) % INT_MAX; }
    // The form editor's windows answer true.
    virtual bool IsEditorWindow() const { return false; }

    FormManagerBase* formManager_ = nullptr;

private:
    friend class FormManagerBase;

    // The count of the forms' changes once this form had come up; none while it has not.
    int cameAt_ = INT_MAX;
    // No input of the player's came in the frame in which the form was pushed, nor in the one before.
    bool cameByItself_ = false;
    // When the form was first found seen; 0 until then.
    std::int64_t seenAtMillis_ = 0;
    std::int64_t takeInMillis_ = 0;
    // A press went down on the keys that the player saw while this form was still not taken in, and has not yet been
    // answered: until then the keys stay those of the form under it.
    bool takeInHeldByPress_ = false;
    // The last press, let go, held this form so, and a new press has gone down before the last's key was answered:
    // the mark holds for that key alone, and the new press is judged without it.
    bool takeInHeldForAnswer_ = false;

    struct JoystickButton {
        int keycode;
        int cancelFrame = 0;
        bool assigned = false;
    };

    void Attach(const Ref<UIComponent>& component, DisplayModes mode, int layer) override;
    Vector<Ref<UIComponent>> ReachableComponents() const override;
    void ShowSoftLabels() const;

    int id_;
    ProcessMode formProcMode_ = MODE_INIT;
    String leftSoftLabel_ = "";
    String rightSoftLabel_ = "";
    String softLabel3_ = nullptr;
    String softLabel4_ = nullptr;
    int frameRate_ = -1;
    int updateFrameRate_ = -1;
    bool frameSkip_ = false;
    std::array<JoystickButton, JOYIDX_END> joystick_;
};

}  // namespace brix
