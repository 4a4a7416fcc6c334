/*
 * Draws buttons and registers their touch areas with the game view. DrawButton asks the view
 * whether the button's command is being touched, draws the button through its delegates, then
 * passes the area to AddTouch, which builds the touch option that suits the command's kind.
 * Button::Draw and Button::DrawScrollList both go through DrawButton and differ only in whether
 * the area is registered.
 */
#include <cmath>

#include "framework/forms/touch_option.h"
#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "game/screens/game_view.h"
#include "game/screens/my_form_base.h"

namespace brix::game {
namespace {

// Without and with a command's margin flag.
constexpr Table<TouchMargin, 2> TOUCH_MARGIN = {{{0, 0, 0, 0}, {20, 20, 10, 10}}};

constexpr int kInactiveBrightness = 96;
constexpr float kPressedScale = 0.95f;
// A pressed button moves by these parts of its size, which keeps it centred and sinks it a little.
constexpr float kPressedShiftX = 0.025f;
constexpr float kPressedShiftY = 0.05f;

constexpr int FlagIf(bool condition, int flag) {
    return condition ? flag : 0;
}

Ref<TouchOption> WithMargin(const Ref<TouchOption>& option, bool wide) {
    // The flag itself is the index: false picks the row of zeros, true the wide one.
    const TouchMargin& margin = TOUCH_MARGIN[wide];
    return option->Margin(margin.left, margin.right, margin.top, margin.bottom);
}

Ref<TouchOption> WithExtendValue(const Ref<TouchOption>& option, int value) {
    return value == TouchCommand::NO_EXTEND_VALUE ? option : option->ExtendValues(value);
}

// With maxPriority set, `mark`, `through` and the command's own extendValue are not read.
Ref<TouchOption> SelectOption(const TouchCommand& command) {
    // A selection has no priority of its own; the flag is passed on as its extend value.
    if (command.maxPriority) return WithMargin(TouchOption::Create(), command.margin)->ExtendValues(1);
    const int flags =
        FlagIf(command.mark, TouchOption::FLAG_TOUCH_F_RECT) | FlagIf(command.through, TouchOption::FLAG_THROUGH);
    return WithExtendValue(WithMargin(TouchOption::Create(flags), command.margin), command.extendValue);
}

Ref<TouchOption> ClickOption(const TouchCommand& command) {
    const int flags = FlagIf(command.mark, TouchOption::FLAG_TOUCH_F_RECT) |
                      FlagIf(command.maxPriority, TouchOption::FLAG_MAX_PRIORITY) |
                      FlagIf(command.through, TouchOption::FLAG_THROUGH);
    // A click that lets touches through is built as a drag option; both forms carry the same
    // flags.
    const Ref<TouchOption> option = command.through ? TouchOption::Drag(1, 1, flags) : TouchOption::Create(flags);
    return WithExtendValue(command.margin ? WithMargin(option, true) : option, command.extendValue);
}

// Lights up what is drawn for the rest of a block.
class HighlightScope {
public:
    explicit HighlightScope(Graphics& g) : state_(g) {
        if (MyFormBase::DRAWBUTTON_RENDERMODE_USE) {
            g.PushRenderMode(MyFormBase::DRAWBUTTON_RENDERMODE_OP, MyFormBase::DRAWBUTTON_RENDERMODE_SRC,
                             MyFormBase::DRAWBUTTON_RENDERMODE_DST);
        } else {
            g.PushBlendMode(MyFormBase::DRAWBUTTON_BLENDMODE, MyFormBase::DRAWBUTTON_BLENDCOLOR);
        }
    }

private:
    // Constructed before the constructor's body pushes a mode, so that its destruction takes that
    // mode back.
    Graphics::StateScope state_;
};

void DrawPressed(Graphics& g, float x, float y, const std::optional<Rect>& area, bool light,
                 const MyFormBase::RenderDelegate& render, const ButtonArgs& args) {
    // An area of 200 by 40 moves by 5 and 2. Shrinking takes 10 off the width, 5 on each side, and
    // 2 off the height, all at the top, so the foot stays put. Without an area there is no size to
    // reckon from, and the place is kept.
    if (area) {
        x += static_cast<float>(std::lround(area->Width * kPressedShiftX));
        y += static_cast<float>(std::lround(area->Height * kPressedShiftY));
    }
    const MatrixScope shrink(g, Matrix::Scale(kPressedScale, kPressedScale));
    const LocalCoordinateScope local(g, x, y);
    // Declared last, so the highlight ends before the two coordinate scopes do.
    std::optional<HighlightScope> highlight;
    if (light) highlight.emplace(g);
    render(g, x, y, args);
}

}  // namespace

Rect MyFormBase::AddTouch(Graphics& g, int x, int y, int w, int h, const std::optional<TouchCommand>& command) {
    // Reads `command` unchecked, so it may be called only inside the test below.
    const auto add = [&](const Ref<TouchOption>& option) {
        GameView::GetInstance().AddTouch(g, command->kind, x, y, w, h, command->value, option);
    };
    if (command) {
        switch (command->kind) {
            case ID_DLGSEL: add(SelectOption(*command)); break;
            case ID_KEYCLICK: add(ClickOption(*command)); break;
            // For a key press `mark` sets FLAG_THROUGH, and the command's other options are not
            // read.
            case ID_KEYPRESS: add(TouchOption::Create(FlagIf(command->mark, TouchOption::FLAG_THROUGH))); break;
            case ID_SLIST: add(command->mark ? TouchOption::Create(TouchOption::FLAG_MARKER) : nullptr); break;
            default: break;
        }
    }
    return {x, y, w, h};
}

Rect MyFormBase::AddTouch(Graphics& g, const Rect& area, const std::optional<TouchCommand>& command) {
    return AddTouch(g, area.X, area.Y, area.Width, area.Height, command);
}

std::optional<Rect> MyFormBase::DrawButton(Graphics& g, const std::optional<TouchCommand>& command, float x, float y,
                                           const RenderDelegate& render, const AreaDelegate& buttonArea,
                                           const ActiveDelegate& activeCheck, const ButtonArgs& args,
                                           bool touchRegist) {
    // A button without a command is never drawn as pressed.
    const bool pressed = command && GameView::GetInstance().CheckTouch(command->kind, command->value);
    const ButtonState state = activeCheck ? activeCheck(args) : ButtonState();
    // Unlike `activeCheck`, `buttonArea` and `render` are called untested, and an empty
    // std::function throws.
    const std::optional<Rect> area = buttonArea(args);
    {
        // The block ends the dimming before the touch is registered.
        const Graphics::StateScope restore(g);
        if (!state.active) g.PushRenderMode(Graphics::OP_REPL, kInactiveBrightness, 0);
        if (pressed) {
            DrawPressed(g, x, y, area, state.light, render, args);
        } else {
            render(g, x, y, args);
        }
    }
    // The area is relative to the button, so its place is added, with fractions cut off: 10.7
    // counts as 10. The full area is registered even while the button is drawn shrunk, and the
    // caller still gets the relative one.
    if (area && state.active && touchRegist) {
        AddTouch(g, area->X + static_cast<int>(x), area->Y + static_cast<int>(y), area->Width, area->Height, command);
    }
    return area;
}

// The form is held by a plain pointer, so it must outlive the button.
std::optional<Rect> MyFormBase::Button::Draw(Graphics& g, float x, float y, const std::optional<TouchCommand>& command,
                                             const ButtonArgs& args) const {
    return parent_->DrawButton(g, command, x, y, render_, area_, active_, args, true);
}

// The command still matters here, since it decides whether the row is drawn pressed.
std::optional<Rect> MyFormBase::Button::DrawScrollList(Graphics& g, float x, float y,
                                                       const std::optional<TouchCommand>& command,
                                                       const ButtonArgs& args) const {
    return parent_->DrawButton(g, command, x, y, render_, area_, active_, args, false);
}

}  // namespace brix::game
