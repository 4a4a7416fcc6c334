// The built-in GUI's look, and its clicks and typing. It draws straight through the engine, so it needs neither the
// canvas's paint nor any resource.
#include <algorithm>

#include "engine/gui.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/text.h"
#include "framework/app/application_gui.h"
#include "framework/app/application_screen.h"
#include "framework/base/arithmetic.h"

namespace brix {
namespace {

namespace gui = engine::gui;
using engine::Box;
using engine::Color;

// In units that the scale turns into pixels.
constexpr float BOX_W = 240;
constexpr float BOX_H = 127;
constexpr float OFFSET_FRAME = 4;
constexpr float MESSAGE_BOX_W = BOX_W + OFFSET_FRAME;
constexpr float MESSAGE_BOX_H = 160;
constexpr float LABEL_H = 45;
constexpr float BUTTON_W = 80;
constexpr float BUTTON_MAX_W = 120;
constexpr float BUTTON_H = 32;
constexpr float INPUTFIELD_W = 200;
constexpr float INPUTFIELD_H = 26;
constexpr float OFFSET = 12;
constexpr int MESSAGE_FONT_SIZE = 12;

constexpr int BOOT_ERROR_FONT_SIZE = 9;
constexpr engine::Vec2 BOOT_ERROR_CORNER = {5, 80};

constexpr Color SHADE = Color::FromFloats(0, 0, 0, 0.5F);
constexpr Color PANEL = Color::FromFloats(0.1F, 0.1F, 0.12F, 1);
constexpr Color CONTROL = Color::FromFloats(0.22F, 0.22F, 0.26F, 1);
constexpr Color BUTTON_TEXT = Color::FromFloats(0.7F, 0.7F, 0.7F, 1);

GUIStyle Style(int size, Color color = engine::WHITE, GUIStyle::Alignment alignment = GUIStyle::Alignment::UpperLeft) {
    GUIStyle style;
    style.fontSize = size;
    style.textColor = color;
    style.alignment = alignment;
    return style;
}

Box WholeScreen() {
    return {0, 0, static_cast<float>(engine::screen::Width()), static_cast<float>(engine::screen::Height())};
}

// Dims the game and frames a panel in the middle of it, which the caller fills.
Box DrawFrame(float width, float height, float scale) {
    gui::FillRect(WholeScreen(), SHADE);
    const Box panel = {static_cast<float>(engine::screen::Width() / 2 - ToInt(width * scale) / 2),
                       static_cast<float>(engine::screen::Height() / 2 - ToInt(height * scale) / 2), width * scale,
                       height * scale};
    gui::FillRect(panel.Inset(-scale), SHADE);
    return panel;
}

// The whole text, all its lines, in the middle of the box.
void DrawCentred(const Box& box, const String& text, const GUIStyle& style, Color color) {
    const std::u16string_view units = text.ViewOrEmpty();
    const engine::Vec2 size = style.CalcSize(units);
    gui::DrawLabel({box.x + (box.width - size.x) / 2, box.y + (box.height - size.y) / 2}, units, style.TextStyle(),
                   color, box);
}

void DrawWrapped(const Box& box, const String& text, const GUIStyle& style) {
    std::u16string lines;
    std::size_t lineStart = 0;
    for (const char16_t c : text.ViewOrEmpty()) {
        lines += c;
        if (c == u'\n') lineStart = lines.size();
        if (style.CalcSize(std::u16string_view(lines).substr(lineStart)).x <= box.width) continue;
        const std::size_t space = lines.rfind(u' ');
        const std::size_t cut = space != std::u16string::npos && space >= lineStart ? space + 1 : lines.size() - 1;
        lines.insert(cut, 1, u'\n');
        lineStart = cut + 1;
    }
    style.DrawLabel(box, lines, box);
}

bool IsClicked(const Box& box) {
    const engine::Input& input = engine::Input::Get();
    const auto inside = [&box](engine::Vec2 p) { return box.Contains({p.x, WholeScreen().height - p.y}); };
    return (input.GetKeyUp(engine::key::MOUSE_LEFT) && inside(input.GetMousePosition())) ||
           std::ranges::any_of(input.GetTouches(), [&](const engine::Touch& touch) {
               return touch.phase == engine::TouchPhase::Ended && inside(touch.position);
           });
}

void DrawControl(const Box& box, bool focused, float scale) {
    if (focused) gui::FillRect(box.Inset(-scale), engine::WHITE);
    gui::FillRect(box, CONTROL);
}

// Draws a centred row of buttons along the bottom of the panel, and answers the one that was clicked.
std::optional<int> DrawButtons(const Box& panel, const std::vector<String>& texts, float wantedWidth, int focus,
                               const GUIStyle& style, float scale) {
    const float gap = OFFSET_FRAME * scale;
    const auto count = static_cast<float>(texts.size());
    const float width = std::min(wantedWidth, (panel.width - gap) / count - gap);
    Box box = {panel.x + (panel.width - count * (width + gap) + gap) / 2,
               panel.y + panel.height - gap - BUTTON_H * scale, width, BUTTON_H * scale};
    std::optional<int> clicked;
    for (int i = 0; i < std::ssize(texts); ++i, box.x += width + gap) {
        DrawControl(box, i == focus, scale);
        DrawCentred(box, texts[i], style, i == focus ? engine::WHITE : style.textColor);
        if (IsClicked(box)) clicked = i;
    }
    return clicked;
}

String WithoutLastCharacter(const String& text) {
    constexpr char16_t LOW_SURROGATE = 0xDC00;
    constexpr char16_t SURROGATE_KIND = 0xFC00;
    const int length = text.Length();
    const bool endsInPair = length > 1 && (text[length - 1] & SURROGATE_KIND) == LOW_SURROGATE;
    return text.Substring(0, std::max(length - (endsInPair ? 2 : 1), 0));
}

}  // namespace

void ApplicationGui::InitGUI(float scale) {
    const int size = ToInt(scale * FONT_SIZE);
    guiStyles_ = {.input = Style(size),
                  .button = Style(size, BUTTON_TEXT),
                  .label = Style(ToInt(scale * static_cast<float>(guiFontSizeLabel_)), engine::WHITE,
                                 GUIStyle::Alignment::MiddleCenter),
                  .message = Style(ToInt(scale * MESSAGE_FONT_SIZE))};
}

void ApplicationGui::DrawGUI() {
    if (IsEndGUI()) return;
    const int shorter = std::min(ApplicationScreen::GetWidth(), ApplicationScreen::GetHeight());
    const auto scale = static_cast<float>(std::max(shorter / ApplicationScreen::DESIGN_SIZE, 1));
    InitGUI(scale);
    if (guiMode_ == GUI_MODE_INPUT) {
        DrawGUI_InputField(scale);
    } else {
        DrawGUI_Dialog(scale);
    }
}

void ApplicationGui::DrawGUI_Dialog(float scale) {
    // The title and the body are two boxes, and the frame shows through the line between them.
    const Box panel = DrawFrame(MESSAGE_BOX_W, MESSAGE_BOX_H, scale);
    const float bodyTop = (LABEL_H + 1) * scale;
    gui::FillRect({panel.x, panel.y, panel.width, LABEL_H * scale}, PANEL);
    gui::FillRect({panel.x, panel.y + bodyTop, panel.width, panel.height - bodyTop}, PANEL);
    DrawCentred({panel.x, panel.y + OFFSET_FRAME * scale, panel.width, LABEL_H * scale}, inputTitle_, guiStyles_.label,
                engine::WHITE);

    constexpr float MESSAGE_TOP = OFFSET_FRAME + LABEL_H + 1;
    DrawWrapped({panel.x + (MESSAGE_BOX_W - INPUTFIELD_W) / 2 * scale, panel.y + MESSAGE_TOP * scale,
                 INPUTFIELD_W * scale, (MESSAGE_BOX_H - MESSAGE_TOP - BUTTON_H - 2 * OFFSET_FRAME) * scale},
                inputText_, guiStyles_.message);

    std::vector<String> texts;
    float width = BUTTON_W * scale;
    for (const Button& button : inputButtons_) {
        texts.push_back(button.text);
        width = std::max(width, guiStyles_.button.CalcSize(button.text.ViewOrEmpty()).x);
    }
    width = std::min(width, BUTTON_MAX_W * scale);
    if (const std::optional<int> clicked = DrawButtons(panel, texts, width, guiSelect_, guiStyles_.button, scale)) {
        guiSelect_ = *clicked;
        EndGUI_DialogButton(inputButtons_.at(guiSelect_).result);
    }
}

void ApplicationGui::DrawGUI_InputField(float scale) {
    const Box panel = DrawFrame(BOX_W, BOX_H, scale);
    gui::FillRect(panel, PANEL);
    DrawCentred({panel.x, panel.y + (OFFSET_FRAME + 1) * scale, panel.width, LABEL_H * scale}, inputTitle_,
                guiStyles_.label, engine::WHITE);

    const Box field = {panel.x + (BOX_W - INPUTFIELD_W) / 2 * scale, panel.y + (LABEL_H + OFFSET) * scale,
                       INPUTFIELD_W * scale, INPUTFIELD_H * scale};
    engine::screen::StartTextInput(field);
    if (IsClicked(field)) guiSelect_ = SELECT_FIELD;
    if (guiSelect_ == SELECT_FIELD) EditInputText();
    DrawControl(field, guiSelect_ == SELECT_FIELD, scale);

    // A text too long for the field shows its end.
    const String shown =
        Concat(inputText_, engine::Input::Get().GetComposition(), guiSelect_ == SELECT_FIELD ? "|" : "");
    const Box line = field.Inset((INPUTFIELD_H - FONT_SIZE) / 2 * scale);
    const float overflow = std::max(guiStyles_.input.CalcSize(shown.View()).x - line.width, 0.0F);
    guiStyles_.input.DrawLabel({line.x - overflow, line.y, line.width, line.height}, shown.View(), field);

    const std::optional<int> clicked = DrawButtons(panel, {inputNegative_, inputPositive_}, BUTTON_MAX_W * scale,
                                                   guiSelect_ - SELECT_NEGATIVE, guiStyles_.button, scale);
    if (clicked) Close(*clicked == 0 ? GUI_RESULT_CANCEL : GUI_RESULT_OK);
}

void ApplicationGui::EditInputText() {
    const engine::Input& input = engine::Input::Get();
    if (input.GetKeyDown(engine::key::BACKSPACE) && !ApplicationScreen::ImeComposition) {
        inputText_ = WithoutLastCharacter(inputText_);
    }
    inputText_ += input.GetTypedText();
    ApplicationScreen::ImeComposition = !input.GetComposition().empty();
}

void ApplicationGui::DrawBootError(const String& text, float scaleRatio) {
    const Box screen = WholeScreen();
    gui::FillRect(screen, engine::BLACK);
    const int size = ToInt(scaleRatio * BOOT_ERROR_FONT_SIZE / 100);
    const auto [x, y] = BOOT_ERROR_CORNER;
    DrawWrapped({x, y, screen.width - 2 * x, screen.height - y}, text, Style(size));
}

}  // namespace brix
