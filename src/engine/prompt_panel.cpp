/*
 * Turns input events into one answer for a modal box and draws that box over a veiled screen. The
 * constructors add the buttons in a meaningful order: the last one is what dismissal answers.
 * Layout places everything for the current screen size, and both Handle and Paint call it first,
 * so that hits are tested against the boxes that are drawn. Keys, pointer, touch and D-pad share
 * one focus, and the result waits in answer_.
 */
#include "engine/prompt_panel.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/charset.h"
#include "engine/gui.h"
#include "engine/input.h"
#include "engine/prompt_style.h"
#include "engine/system_info.h"

namespace brix::engine {
namespace {

using namespace prompt_style;

// In units.
constexpr float PANEL_WIDTH = 320;
constexpr float MARGIN = 14;
constexpr float CORNER = 8;
constexpr float TITLE_HEIGHT = 28;
constexpr float FIELD_HEIGHT = 30;
constexpr float BUTTON_WIDTH = 104;
constexpr float BUTTON_HEIGHT = 28;
constexpr float BUTTON_GAP = 12;
constexpr float BUTTON_DEPTH = 3;
constexpr int BODY_LETTERS = 14;
constexpr int SMALLEST_LETTERS = 9;

constexpr float LINE_SPACING = 1.4f;
constexpr int CONTROLLER_CONFIRM = key::JOYSTICK_BUTTON_0;
constexpr int CONTROLLER_BACK = key::JOYSTICK_BUTTON_0 + 1;

const char* UsualCaption(DialogAnswer answer) {
    const bool japanese = GetSystemLocale().language == "ja";
    switch (answer) {
        case DialogAnswer::Yes: return japanese ? "はい" : "Yes";
        case DialogAnswer::No: return japanese ? "いいえ" : "No";
        case DialogAnswer::Cancel: return japanese ? "キャンセル" : "Cancel";
        default: return "OK";
    }
}

// From left to right. With a lone OK the first and the last button are the same, so Escape answers
// Ok too.
std::vector<DialogAnswer> AnswersOf(DialogType type) {
    switch (type) {
        case DialogType::YesNo: return {DialogAnswer::Yes, DialogAnswer::No};
        case DialogType::YesNoCancel: return {DialogAnswer::Yes, DialogAnswer::No, DialogAnswer::Cancel};
        default: return {DialogAnswer::Ok};
    }
}

std::u16string TitleOr(const std::string& title) {
    return Utf8ToUtf16(title.empty() ? PRODUCT_NAME : title);
}

float LineHeight(const TextStyle& style) {
    return std::round(static_cast<float>(style.size) * LINE_SPACING);
}

Vec2 ScreenSize() {
    return {static_cast<float>(screen::Width()), static_cast<float>(screen::Height())};
}

}  // namespace

// The captions are split at commas, and a missing or empty one falls back to the usual word:
// "Save,,Back" for a YesNoCancel gives Save, the usual No, and Back. A focus that is not among the
// answers leaves the first button focused. The pointer's place is taken now, so that a click
// before any move lands where the pointer really is.
PromptPanel::PromptPanel(const DialogRequest& request)
    : accent_(request.type == DialogType::Error     ? RED
              : request.type == DialogType::Warning ? ORANGE
                                                    : BLUE),
      title_(TitleOr(request.title)),
      message_(Utf8ToUtf16(request.message)),
      pointer_(Input::Get().GetPointer()) {
    std::istringstream captions(request.buttons);
    for (const DialogAnswer answer : AnswersOf(request.type)) {
        std::string caption;
        std::getline(captions, caption, ',');
        AddButton(caption, answer);
        if (answer == request.focus) focus_ = buttons_.size() - 1;
    }
}

// Ok has to come first, for Handle puts the focus back on button 0 after typing.
PromptPanel::PromptPanel(const TextRequest& request)
    : accent_(BLUE),
      title_(TitleOr(request.title)),
      field_(std::in_place, request.text, request.maxLength, request.wideCountsTwo),
      pointer_(Input::Get().GetPointer()) {
    AddButton(request.positive, DialogAnswer::Ok);
    AddButton(request.negative, DialogAnswer::Cancel);
}

void PromptPanel::AddButton(const std::string& caption, DialogAnswer answer) {
    buttons_.push_back({Utf8ToUtf16(caption.empty() ? UsualCaption(answer) : caption), answer});
}

void PromptPanel::Layout() {
    const Vec2 screen = ScreenSize();
    // Stores the new size and compares the old one in a single step. Buttons and message must
    // therefore be complete before the first call: a later change would not be laid out until the
    // screen changed size.
    if (std::exchange(laidOutFor_, screen) == screen) return;

    const float margin = Pixels(MARGIN);
    const float width = Pixels(PANEL_WIDTH);
    // The three margins lie above the body, below it and under the buttons.
    const float chrome = Pixels(TITLE_HEIGHT) + Pixels(BUTTON_HEIGHT) + 3 * margin;
    // Needed for a text field as well: its empty message gives no lines, but the call sets the
    // bodyStyle_ that the field is painted with. The two margins taken off the height keep the box
    // clear of the screen's edges.
    FitMessage(width - 2 * margin, screen.y - chrome - 2 * margin);
    const float bodyHeight = field_ ? Pixels(FIELD_HEIGHT) : static_cast<float>(lines_.size()) * LineHeight(bodyStyle_);
    const float height = chrome + bodyHeight;
    frame_ = {std::round((screen.x - width) / 2), std::round((screen.y - height) / 2), width, height};
    body_ = {frame_.x + margin, frame_.y + Pixels(TITLE_HEIGHT) + margin, width - 2 * margin, bodyHeight};

    const auto count = static_cast<float>(buttons_.size());
    const float gap = Pixels(BUTTON_GAP);
    // From one button's left edge to the next. At one pixel a unit the body is 292 wide: two
    // buttons keep the full pitch of 116, while three get floor(304 / 3) = 101, so each is 89 wide
    // and the row is 291.
    const float pitch = std::min(Pixels(BUTTON_WIDTH) + gap, std::floor((body_.width + gap) / count));
    Box box{std::round((screen.x - count * pitch + gap) / 2), body_.y + body_.height + margin, pitch - gap,
            Pixels(BUTTON_HEIGHT)};
    for (Button& button : buttons_) button.box = std::exchange(box, box.Moved(pitch, 0));
}

// A long message gets smaller letters, and past the smallest it is cut short.
void PromptPanel::FitMessage(float width, float maxHeight) {
    // Never below 1, for the back() after the loop needs a line to stand on.
    std::size_t room = 1;
    for (int letters = BODY_LETTERS; letters >= SMALLEST_LETTERS; --letters) {
        bodyStyle_ = Lettering(static_cast<float>(letters));
        lines_ = BreakLines(message_, bodyStyle_, width);
        room = static_cast<std::size_t>(std::max(1.0f, maxHeight / LineHeight(bodyStyle_)));
        if (lines_.size() <= room) return;
    }
    // The last line that fits is replaced whole by the ellipsis: with room for 5 of 8 lines, four
    // are shown and then the mark.
    lines_.resize(room);
    lines_.back() = u"…";
}

void PromptPanel::Paint() {
    Layout();
    const float corner = Pixels(CORNER);
    gui::FillRect({0, 0, laidOutFor_.x, laidOutFor_.y}, VEIL);
    gui::FillRoundRect(frame_.Moved(Pixels(4), Pixels(6)), corner, SHADOW);
    PaintPlate(frame_, corner, PAPER);

    const Box bar{frame_.x, frame_.y, frame_.width, Pixels(TITLE_HEIGHT)};
    gui::FillRoundRect(bar, corner, accent_);
    // Squares off the bar's lower corners, so that only its top is rounded.
    gui::FillRect({bar.x, bar.y + bar.height - corner, bar.width, corner}, accent_);
    gui::FillRect({bar.x + corner, bar.y + Pixels(1.5f), bar.width - 2 * corner, Pixels(1)}, PAPER.WithAlpha(90));
    gui::FillRect({bar.x, bar.y + bar.height, bar.width, Pixels(2)}, GOLD);
    const Box titleBox{body_.x, bar.y, body_.width, bar.height};
    const TextStyle titleStyle = Lettering(BODY_LETTERS, FontStyle::Bold);
    PaintCentred(titleBox.Moved(0, Pixels(1)), title_, titleStyle, SHADOW);
    PaintCentred(titleBox, title_, titleStyle, WHITE);

    if (field_) field_->Paint(body_, bodyStyle_);
    float widest = 0;
    for (const std::u16string& line : lines_) widest = std::max(widest, MeasureWidth(line, bodyStyle_));
    // The lines share one left edge, and the block is centred by its widest line: 200 in a body of
    // 292 starts 46 in.
    Vec2 pen{body_.x + std::max(0.0f, body_.width - widest) / 2,
             body_.y + (LineHeight(bodyStyle_) - static_cast<float>(bodyStyle_.size)) / 2};
    for (const std::u16string& line : lines_) {
        gui::DrawLabel(pen, line, bodyStyle_, INK);
        pen.y += LineHeight(bodyStyle_);
    }
    const TextStyle captions = CaptionStyle();
    for (std::size_t index = 0; index < buttons_.size(); ++index) PaintButton(index, captions);
}

// The captions share one size, the largest at which each fits its face: side by side, a long one shrunk alone read as
// a lesser answer than a short one beside it.
TextStyle PromptPanel::CaptionStyle() const {
    const TextStyle whole = Lettering(BODY_LETTERS - 1, FontStyle::Bold);
    TextStyle style = whole;
    for (const Button& button : buttons_) {
        const float room = button.box.Inset(Pixels(4)).width;
        // The cast rounds down, so a shrunk caption errs on the small side: 13 letters measuring
        // 100 in a room of 80 give 10.
        if (const float width = MeasureWidth(button.caption, whole); width > room)
            style.size = std::min(style.size, static_cast<int>(static_cast<float>(whole.size) * room / width));
    }
    return style;
}

void PromptPanel::PaintButton(std::size_t index, const TextStyle& captions) const {
    const bool focused = index == focus_;
    const float depth = Pixels(BUTTON_DEPTH);
    // The face sinks only while the pointer is still on the button it pressed; sliding off raises
    // it, as a release there answers nothing.
    const float sunk = pressed_ == index && ButtonUnderPointer() == index ? depth : 0;
    const Box whole = buttons_[index].box;
    const Box face{whole.x, whole.y + sunk, whole.width, whole.height - depth};
    // The plate loses in height what the face sinks, so its lower edge stays put and the rim under
    // the face disappears.
    PaintPlate({whole.x, face.y, whole.width, whole.height - sunk}, Pixels(5), focused ? GOLD_SHADE : LILAC_SHADE);
    gui::FillRoundRect(face, Pixels(5), focused ? GOLD : LILAC);
    PaintCentred(face.Inset(Pixels(4)), buttons_[index].caption, captions, INK);
}

void PromptPanel::Handle(const InputEvent& event) {
    Layout();
    if (const auto* key = std::get_if<KeyInput>(&event)) {
        HandleKey(*key);
    } else if (const auto* move = std::get_if<MouseMoveInput>(&event)) {
        MovePointer(move->position);
    } else if (const auto* touch = std::get_if<TouchInput>(&event)) {
        // The position comes first, since PressPointer looks for the button under pointer_.
        MovePointer(touch->position);
        if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) {
            PressPointer(touch->phase == TouchPhase::Began);
        } else if (touch->phase == TouchPhase::Canceled) {
            // A touch taken away answers nothing, and leaves no button held for the pointer to choose with.
            pointerDown_ = false;
            pressed_.reset();
        }
    } else if (const auto* axis = std::get_if<AxisInput>(&event)) {
        // The cast drops fractions, so a centred D-pad, at 0, moves nothing.
        if (axis->axis == Axis::DpadX) MoveFocus(static_cast<int>(axis->value));
    } else if (const auto* text = std::get_if<TextInput>(&event); text && field_) {
        field_->Type(*text);
        // Enter after typing confirms, wherever the pointer was left.
        focus_ = 0;
    }
}

void PromptPanel::HandleKey(const KeyInput& event) {
    if (event.code == key::MOUSE_LEFT) return PressPointer(event.down);
    // Noted before releases are dropped below, or Control would seem held for good. While the
    // field is composing, other keys do nothing here, so an Enter or Escape meant for the
    // composition does not close the prompt.
    if (event.code == key::LEFT_CONTROL || event.code == key::RIGHT_CONTROL) controlHeld_ = event.down;
    if (!event.down || (field_ && field_->IsComposing())) return;

    const bool confirms = event.code == key::RETURN || event.code == key::KEYPAD_ENTER ||
                          event.code == CONTROLLER_CONFIRM || (event.code == key::SPACE && !field_);
    // Backspace goes back from a question as it does everywhere else; in a text entry it erases.
    const bool dismisses =
        event.code == key::ESCAPE || event.code == CONTROLLER_BACK || (event.code == key::BACKSPACE && !field_);
    if (confirms || dismisses) {
        // A repeat comes from the key that opened this prompt, still held.
        if (!event.repeat) answer_ = (confirms ? buttons_[focus_] : buttons_.back()).answer;
    } else if (event.code == key::TAB) {
        // Tab wraps round, whereas MoveFocus stops at the ends. In a text entry the arrows go to
        // the field, and Tab still reaches the buttons.
        focus_ = (focus_ + 1) % buttons_.size();
    } else if (field_) {
        field_->PressKey(event.code, controlHeld_);
    } else if (event.code == key::LEFT || event.code == key::RIGHT) {
        MoveFocus(event.code == key::LEFT ? -1 : 1);
    }
}

// The pointer chooses a button only with the button down, as the game's own lists and questions do: one merely resting
// where a button comes up must not choose it for an Enter pressed out of habit.
void PromptPanel::MovePointer(Vec2 position) {
    pointer_ = position;
    if (pointerDown_) focus_ = ButtonUnderPointer().value_or(focus_);
}

// A button answers when it is both pressed and released.
void PromptPanel::PressPointer(bool down) {
    pointerDown_ = down;
    const std::optional<std::size_t> button = ButtonUnderPointer();
    if (down && field_ && body_.Contains(pointer_)) field_->PlaceCaret(pointer_.x, body_, bodyStyle_);
    // Has to read pressed_ before the last line overwrites it.
    if (!down && button && button == pressed_) answer_ = buttons_[*button].answer;
    if (down && button) focus_ = *button;
    pressed_ = down ? button : std::nullopt;
}

void PromptPanel::MoveFocus(int by) {
    // Signed before adding, because an unsigned 0 minus 1 would wrap to a huge index.
    focus_ = std::clamp(static_cast<int>(focus_) + by, 0, static_cast<int>(buttons_.size()) - 1);
}

// Tests the whole box rather than the sunk face, so a button does not slip from under the pointer
// as it goes down. The gaps between buttons belong to none.
std::optional<std::size_t> PromptPanel::ButtonUnderPointer() const {
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        if (buttons_[index].box.Contains(pointer_)) return index;
    }
    return std::nullopt;
}

}  // namespace brix::engine
