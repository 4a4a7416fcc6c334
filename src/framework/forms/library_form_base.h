// The base of the framework's own forms. It hooks into the game's view surface, so that their touch
// areas set a selection or click a key without the game's help.
#pragma once

#include <cstdint>

#include "framework/base/size.h"
#include "framework/forms/form_base.h"
#include "framework/forms/touch_event.h"
#include "framework/forms/touch_value.h"

namespace brix {

class SurfaceBase;

class LibraryFormBase : public FormBase {
public:
    // Touch-area ids.
    static constexpr int ID_DLGCMD = 2;
    static constexpr int ID_ARROW = 18;
    static constexpr int ID_SWITCH = 31;

    // Touch-value kinds.
    static constexpr int VALUE_KEY = 0x10000;
    static constexpr int VALUE_SELECT = 0x20000;
    static constexpr int VALUE_SELMENU = 0x30000;
    static constexpr int VALUE_BOOL = 0x50000;

    explicit LibraryFormBase(int id) : FormBase(id) {}

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    // True lets the event through to the view.
    virtual bool OnTouchEvent(const TouchEvent& e);

    static constexpr int Tv(int type, int value) { return MakeTouchValue(type, value); }
    // Like Tv, for a kind that may also be given as a small number.
    static int Join(int type, int v);

    // Only the top form registers areas.
    static void AddTouch(int id, int x, int y, int w, int h, int value = 0, const Ref<TouchOption>& option = nullptr);
    static void AddTouch(Graphics& g, int id, int x, int y, int w, int h, int value = 0,
                         const Ref<TouchOption>& option = nullptr);
    // An area over the whole screen.
    static void AddTouch(int id, const Ref<TouchOption>& option = nullptr);

    static String LT(const String& text);
    static String LT(const String& text, const String& arg);
    static String LT(const String& text, std::int64_t arg);
    static String Replace(const String& text, const String& arg);
    static String Replace(const String& text, const String& oldStr, const String& newStr);

protected:
    void OnTouchArrow(int type, int v, const TouchEvent& e);
    void OnTouchDlgCmd(int type, int v, const TouchEvent& e);
    void KeepChoiceOfSlide(int v, const TouchEvent& e);

    // The touch values of the top form.
    TouchValueAccessor& GetTouchValueAccessor() const;
    // `value` carries its kind in the upper half; the lower half is the value, signed.
    void Set(int value, const TouchComponent& c) const { Set(GetTouchValueAccessor(), value, c); }
    static void Set(TouchValueAccessor& va, int value, const TouchComponent& c);
    void Set(int type, int value, const TouchComponent& c) const { Set(GetTouchValueAccessor(), type, value, c); }
    static void Set(TouchValueAccessor& va, int type, int value, const TouchComponent& c);
    int Get(int type) const { return Get(GetTouchValueAccessor(), type); }
    static int Get(TouchValueAccessor& va, int type);

    // The application's size in logical pixels.
    static Size GetLogicalSize();

    // Whether `key`, or the soft key that shows this label, was pressed in this frame.
    static bool IsPushSoftLabel(const String& softlabel, int key = 0);
    // Moves a selection among `count` entries by `step` when `key` is pressed or repeats, wrapping around.
    static bool StepSelection(int& selection, int count, int key, int step);

    // Null in an application without a game view.
    Ref<SurfaceBase> view_;
    // A dialog command acts only at the release of a press that went down on it.
    PressOrigin press_;
    // The command chosen before the press under way.
    ChoiceBeforeSlide choiceBeforeSlide_;
    int update_ = 0;
    int draw_ = 0;
    int select_ = 0;
};

}  // namespace brix
