// What the canvas draws over a frame: touch ripples and the developer's panels.
#include <cstdio>

#include "engine/input.h"
#include "engine/screen.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/media/font.h"
#include "framework/media/veltolib.h"

namespace brix {
namespace {

constexpr int PANEL_MARGIN = 8;
constexpr int PANEL_TOP = 112;
constexpr int PANEL_LINE_GAP = 2;
constexpr int PANEL_BAND = Graphics::GetColorOfRGB(0, 0, 0, 128);
constexpr int INFO_FONT_SIZE = 36;
// Unlike INFO_FONT_SIZE, which is used as it stands, this is multiplied by the scale ratio in
// DrawDebugForm.
constexpr int FORM_LIST_FONT_SIZE = 12;

struct ControlName {
    const char* label;
    int index;
};

// A stick's Left or Up index stands for its whole axis, so one signed value covers both
// directions.
constexpr ControlName AXIS_NAMES[] = {{"L-Stick-LR", Canvas::JOYSTICK_INDEX_StickLLeft},
                                      {"L-Stick-UD", Canvas::JOYSTICK_INDEX_StickLUp},
                                      {"R-Stick-LR", Canvas::JOYSTICK_INDEX_StickRLeft},
                                      {"R-Stick-UD", Canvas::JOYSTICK_INDEX_StickRUp}};

constexpr ControlName BUTTON_NAMES[] = {
    {"Button A", Canvas::JOYSTICK_INDEX_A},        {"Button B", Canvas::JOYSTICK_INDEX_B},
    {"Button X", Canvas::JOYSTICK_INDEX_X},        {"Button Y", Canvas::JOYSTICK_INDEX_Y},
    {"Button L", Canvas::JOYSTICK_INDEX_L},        {"Button R", Canvas::JOYSTICK_INDEX_R},
    {"Button ZL", Canvas::JOYSTICK_INDEX_ZL},      {"Button ZR", Canvas::JOYSTICK_INDEX_ZR},
    {"Button +", Canvas::JOYSTICK_INDEX_Plus},     {"Button -", Canvas::JOYSTICK_INDEX_Minus},
    {"D-Pad Left", Canvas::JOYSTICK_INDEX_Left},   {"D-Pad Up", Canvas::JOYSTICK_INDEX_Up},
    {"D-Pad Right", Canvas::JOYSTICK_INDEX_Right}, {"D-Pad Down", Canvas::JOYSTICK_INDEX_Down}};

// These are raw readings that don't pass through AcceptsInput, so a held button shows here even
// while a guard keeps it from the game.
void AddControllerLines(std::vector<String>& lines) {
    for (const auto& [label, index] : AXIS_NAMES) {
        char value[16];
        // Longer text would be cut to fit the buffer, not written past its end.
        std::snprintf(value, sizeof value, "%.2f", static_cast<double>(Canvas::GetJoystickAxis(index)));
        lines.push_back(Concat(label, "[", value, "]"));
    }
    for (const auto& [label, index] : BUTTON_NAMES) {
        lines.push_back(Concat(label, "[", Canvas::GetJoystickButton(index) ? "o" : "x", "]"));
    }
}

// The anchor decides whether x is the left or the right edge of the lines, and y is the top of the
// first. At size 36 and starting at 112, the lines stand at 112, 150 and 188.
void DrawPanel(Graphics& g, const std::vector<String>& lines, int x, int y, int fontSize, int anchor) {
    g.PushFont(fontSize);
    // The font is popped on leaving the function, which keeps the font stack balanced for the next
    // drawing.
    const ScopeExit pop([&] { g.PopFont(); });
    for (const String& line : lines) {
        Canvas::DrawStringBG(g, line, x, y, fontSize, Graphics::WHITE, PANEL_BAND, anchor);
        y += fontSize + PANEL_LINE_GAP;
    }
}

}  // namespace

void Canvas::AddTouchEffect(float x, float y) {
    // Nothing is stored while the effect is off, since DrawTouchEffect then returns before it
    // removes old ripples.
    if (Config::TOUCH_EFFECT_FPS > 0) touchEffects_.push_back({ToInt(x), ToInt(y), 0});
}

void Canvas::DrawTouchEffect(Graphics& g) {
    if (Config::TOUCH_EFFECT_FPS < 1) return;
    // A setting of 30 gives a life of 15. The counter rises before drawing, so a ripple is drawn
    // with frames 1 to 14 and removed on the fifteenth call.
    const int life = Config::TOUCH_EFFECT_FPS / 2;
    // Newer ripples are drawn first, so older ones end up on top of them.
    for (auto ripple = touchEffects_.rbegin(); ripple != touchEffects_.rend(); ++ripple) {
        if (++ripple->frame < life) Veltolib::DrawTouchEffect(g, ripple->x, ripple->y, ripple->frame, life);
    }
    // Removal waits until the loop is over, because erasing inside it would invalidate its
    // iterators.
    std::erase_if(touchEffects_, [life](const Ripple& ripple) { return ripple.frame >= life; });
}

void Canvas::DrawStringBG(Graphics& g, const String& text, int x, int y, int fontSize, int textColor, int bgColor,
                          int anchor) {
    // The width comes from the font now set in g, so the caller must have pushed the right one;
    // fontSize only gives the band its height. For right-anchored text 200 wide at x 632, the band
    // starts at 432.
    const int width = g.GetFont().StringWidth(text);
    g.FillRect((anchor & Graphics::ANCHOR_RIGHT) != 0 ? x - width : x, y + 1, width, fontSize, bgColor);
    g.DrawString(text, x, y, anchor, textColor);
}

void Canvas::DrawDebugInfo(Graphics& g, int dx, int dy) {
    if (!Config::DEBUG) return;
    std::vector<String> lines = {Concat("Screen(", engine::screen::Width(), ",", engine::screen::Height(), ")"),
                                 Concat("Keyboard[", engine::Input::Get().GetTypedText(), "]"),
                                 Concat("hasJoystick_[", hasJoystick_, "]")};
    if (Config::JOYSTICK_ENABLE) AddControllerLines(lines);
    // A dx or dy of -1 asks for the default, each on its own. The x given is the right edge, so a
    // canvas 1280 wide puts it at 1272.
    DrawPanel(g, lines, dx == -1 ? GetWidth() - PANEL_MARGIN : dx, dy == -1 ? PANEL_TOP : dy, INFO_FONT_SIZE,
              Graphics::ANCHOR_RIGHT);
}

void Canvas::DrawDebugForm(Graphics& g) {
    const FormManagerBase* forms = FormManagerBase::GetInstance();
    if (!Config::DEBUG || !forms) return;
    std::vector<String> lines;
    for (int i = 0; i < forms->GetFormsNum(); ++i) {
        const Ref<FormBase> form = forms->GetForm(i);
        lines.push_back(
            Concat(form->ToString(), "    SoftKey(", form->GetLeftSoftLabel(), ",", form->GetRightSoftLabel(), ")"));
    }
    // The scale ratio is a percentage: 150 turns the size of 12 into 18.
    const int fontSize = ToInt(IApplication::GetInstance().GetScaleRatio() * FORM_LIST_FONT_SIZE / 100);
    DrawPanel(g, lines, PANEL_MARGIN, PANEL_TOP, fontSize, Graphics::ANCHOR_LEFT);
}

}  // namespace brix
