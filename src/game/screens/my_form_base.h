// The base of every screen and window of the game: translated text and money (FormText), dialogs, the settings' touch
// values, centred windows, and buttons that register their own touch area.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "framework/base/rect.h"
#include "framework/base/table.h"
#include "framework/forms/form_base.h"
#include "framework/forms/touch_value.h"
#include "framework/graphics/graphics_constants.h"
#include "framework/media/text_format.h"
#include "game/app/form_text.h"
#include "game/app/touch_ids.h"

namespace brix {
class Canvas;
class IApplication;
struct TouchEvent;
}  // namespace brix

namespace brix::game {

class AppData;
class FormManager;
class GamePad;
class GameView;
class ScrollList;
class SubForm;

// What a touch area does. `kind` is ID_DLGSEL, ID_KEYCLICK, ID_KEYPRESS or ID_SLIST; any other registers nothing.
struct TouchCommand {
    static constexpr int NO_EXTEND_VALUE = -1;

    int kind = ID_KEYCLICK;
    int value = 0;  // a key id, or a touch value for the game view
    bool mark = false;
    bool margin = false;
    bool maxPriority = false;
    bool through = false;
    int extendValue = NO_EXTEND_VALUE;
};

// What a button shows; each button's delegates read the fields that its `kind` needs.
struct ButtonArgs {
    int kind = 0;
    int value = 0;
    String label = nullptr;
    int width = 0;
    int image = 0;
};

class MyFormBase : public FormBase, public FormText {
public:
    static constexpr int WNDFLAG_LEFT_ARW = 1;
    static constexpr int WNDFLAG_RIGHT_ARW = 2;
    static constexpr int WNDFLAG_BOX = 4;

    // The slots of a WindowRect. Those for widths and heights are reserved and stay 0.
    enum WindowRectSlot {
        WNDRET_TOP,
        WNDRET_RIGHT,
        WNDRET_BOTTOM,
        WNDRET_LEFT,
        WNDRET_WIDTH,
        WNDRET_HEIGHT,
        WNDRET_BOX_TOP,
        WNDRET_BOX_RIGHT,
        WNDRET_BOX_BOTTOM,
        WNDRET_BOX_LEFT,
        WNDRET_BOX_WIDTH,
        WNDRET_BOX_HEIGHT,
        WNDRET_BOX_END,
    };
    using WindowRect = Table<int, WNDRET_BOX_END>;

    struct ButtonState {
        bool active = true;  // else it is dimmed and takes no touch
        bool light = true;   // it lights up while pressed
    };
    using ActiveDelegate = std::function<ButtonState(const ButtonArgs&)>;
    // Relative to the place where the button is drawn.
    using AreaDelegate = std::function<std::optional<Rect>(const ButtonArgs&)>;
    using RenderDelegate = std::function<void(Graphics& g, float x, float y, const ButtonArgs&)>;

    class Button {
    public:
        explicit Button(MyFormBase& form, const Ref<Object>& obj = nullptr) : object_(obj), parent_(&form) {}

        void SetActive(ActiveDelegate active) { active_ = std::move(active); }
        void SetArea(AreaDelegate area) { area_ = std::move(area); }
        void SetRender(RenderDelegate render) { render_ = std::move(render); }
        void SetAction(std::function<void()> action) { action_ = std::move(action); }

        std::optional<Rect> Draw(Graphics& g, float x, float y, const std::optional<TouchCommand>& command,
                                 const ButtonArgs& args) const;
        // Registers no touch: a scroll list does that for its rows.
        std::optional<Rect> DrawScrollList(Graphics& g, float x, float y, const std::optional<TouchCommand>& command,
                                           const ButtonArgs& args) const;
        void PushAction() const { action_(); }

        Ref<Object> object_;

    private:
        ActiveDelegate active_;
        AreaDelegate area_;
        RenderDelegate render_;
        std::function<void()> action_;
        MyFormBase* parent_;
    };

    explicit MyFormBase(int id) : FormBase(id) {}

    bool Init() override;
    void Draw(Graphics& g) override;
    bool Update() override;
    bool Finish() override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    // False keeps the event from the game view.
    virtual bool OnTouchEvent(const TouchEvent& /*e*/) { return true; }

    // --- Forms ---

    using FormBase::Pop;
    using FormBase::Push;
    // A message that nobody waits for.
    bool Push(const String& text);
    // A question with tab-separated answers; it is kept in `dialog_`.
    bool Push(const String& text, const String& cmds, int defaultSelect = 0);
    bool Pop(int result);
    // On top, in an application that has the focus.
    bool Active() const;
    // By indexes of `softLabels_`.
    void SetSoftLabels(int left, int right);

    static constexpr bool Check(int flag, int bit) { return (flag & bit) != 0; }
    static constexpr int Tv(int type, int value) { return MakeTouchValue(type, value); }

    // --- Windows, centred on the 240-wide screen ---

    WindowRect DrawWindow(Graphics& g, int width, int height, const String& title, int sideSpace, int topSpace,
                          int bottomSpace, int flag);
    // `ay` moves the drawing, but not the rectangle that is answered.
    WindowRect DrawWindow2(Graphics& g, int width, int height, const String& title, int sideSpace, int topSpace,
                           int bottomSpace, int flag, int ay);
    static constexpr int GetBoxHeaderY(int boxTop) { return boxTop - 16; }
    static constexpr int GetBoxFooterY(int boxBottom) { return boxBottom + 4; }

    // --- Buttons and touch areas ---

    static constexpr TouchCommand GetTouchCommand_click(int keyId, bool margin = false, bool mark = false,
                                                        bool maxPriority = false, bool through = false,
                                                        int extendValue = TouchCommand::NO_EXTEND_VALUE) {
        return {ID_KEYCLICK, keyId, mark, margin, maxPriority, through, extendValue};
    }
    static constexpr TouchCommand GetTouchCommand_keyPress(int keyId, bool margin = false, bool mark = false,
                                                           bool maxPriority = false, bool through = false,
                                                           int extendValue = TouchCommand::NO_EXTEND_VALUE) {
        return {ID_KEYPRESS, keyId, mark, margin, maxPriority, through, extendValue};
    }
    static constexpr TouchCommand GetTouchCommand_select(int value, bool touchFRect = false, bool margin = false,
                                                         bool maxPriority = false, bool through = false,
                                                         int extendValue = TouchCommand::NO_EXTEND_VALUE) {
        return {ID_DLGSEL, value, touchFRect, margin, maxPriority, through, extendValue};
    }
    static constexpr TouchCommand GetTouchCommand_select_keyClick(int value, bool touchFRect = false,
                                                                  bool margin = false, bool maxPriority = false,
                                                                  bool through = false,
                                                                  int extendValue = TouchCommand::NO_EXTEND_VALUE) {
        return {ID_KEYCLICK, value, touchFRect, margin, maxPriority, through, extendValue};
    }

    static Rect AddTouch(Graphics& g, int x, int y, int w, int h, const std::optional<TouchCommand>& command);
    static Rect AddTouch(Graphics& g, const Rect& area, const std::optional<TouchCommand>& command);
    // Draws a button, shrunk and lit while it is pressed, and answers its area. `activeCheck` may be empty.
    std::optional<Rect> DrawButton(Graphics& g, const std::optional<TouchCommand>& command, float x, float y,
                                   const RenderDelegate& render, const AreaDelegate& buttonArea,
                                   const ActiveDelegate& activeCheck, const ButtonArgs& args, bool touchRegist);

    // The highlight of a pressed button: a blend, or else a render mode. Developers may tune it.
    static inline int DRAWBUTTON_BLENDMODE = GraphicsConstants::BLEND_COLOR;
    static inline int DRAWBUTTON_BLENDCOLOR = GraphicsConstants::GetColorOfRGB(255, 255, 255, 125);
    static inline bool DRAWBUTTON_RENDERMODE_USE = false;
    static inline int DRAWBUTTON_RENDERMODE_OP = GraphicsConstants::OP_REPL;
    static inline int DRAWBUTTON_RENDERMODE_SRC = 125;
    static inline int DRAWBUTTON_RENDERMODE_DST = 125;
    static constexpr Table BLENDMODE_NAME = {"BLEND_NONE", "BLEND_COLOR", "BLEND_LIGHT", "BLEND_GRAYSCALE"};
    static constexpr Table RENDERMODE_NAME = {"OP_REPL", "OP_ADD", "OP_SUB"};

    // Bound by Init.
    static inline AppData* apdat_ = nullptr;
    IApplication* app_ = nullptr;
    Canvas* canvas_ = nullptr;
    FormManager* formMan_ = nullptr;
    GameView* view_ = nullptr;
    GamePad* pad_ = nullptr;

    int update_ = 0;
    int draw_ = 0;
    int arwFrame_ = 0;
    // The window whose answer this form waits for; whoever reads the answer clears it.
    Ref<SubForm> dialog_;
    int result_ = -1;
    Ref<ScrollList> scrollList_;

protected:
    // Gives a sound channel the level, 0 to 5, that the system save holds for it.
    static void ApplySoundLevel(int channel);
};

}  // namespace brix::game
