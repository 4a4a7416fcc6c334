/*
 * Paints windows from one shared sprite: a frame with a title bar, bars for entries, and centred
 * text. A button is a bar with text over it, and one flag switches the look of both. Darkening the
 * screen depends on the logical size worked out from the render area and the application's scale.
 */
#include "framework/forms/library_window.h"

#include "framework/app/application.h"
#include "framework/base/arithmetic.h"
#include "framework/media/text_layout.h"
#include "framework/media/veltolib.h"

namespace brix::LibraryWindow {

namespace {

constexpr int FRAME_WIDTH = 8;
constexpr int TITLE_LAYER = 9;
constexpr int TITLE_TEXT_Y = 5;
constexpr int BUTTON_TEXT_H = 16;
constexpr int LINE_SPACE = 6;

}  // namespace

Size GetScreenSize(const Graphics& g) {
    const RectF pixels = g.GetRenderRect();
    // The scale is a percentage: at 150, a render width of 1001 pixels gives 667 logical ones.
    const float scale = IApplication::GetInstance().GetScaleRatio();
    const auto logical = [&](float length) { return ToInt(static_cast<float>(ToInt(length)) / scale * 100); };
    return Size(logical(pixels.Width), logical(pixels.Height));
}

// A null g_ records that the look is off, so that the destructor pops nothing.
PressedLook::PressedLook(Graphics& g, bool on, float pivotX, float pivotY) : g_(on ? &g : nullptr) {
    constexpr float SCALE = 1.1F;
    if (!on) return;
    g.PushBlendMode(Graphics::BLEND_COLOR, 255, 255, 255, 128);
    g.PushMatrix(Matrix::Scale(SCALE, SCALE, pivotX, pivotY));
}

PressedLook::~PressedLook() {
    if (g_ == nullptr) return;
    // Popped in the reverse order of the constructor; whatever was pushed in between must be gone
    // by now.
    g_->PopMatrix();
    g_->PopBlendMode();
}

void DarkenScreen(Graphics& g, int alpha) {
    // The size is rounded down, so one pixel more reaches the edges.
    const Size screen = GetScreenSize(g);
    g.FillRect(0, 0, screen.Width + 1, screen.Height + 1, Graphics::GetColorOfRGB(0, 0, 0, alpha));
}

void Draw(Graphics& g, int x, int y, int width, int height, const String& title) {
    const Seb& sprite = *Veltolib::Window();
    // Callers pass the inner area: with x 20 and width 100, the frame runs from 12 to 128.
    sprite.DrawRectLayer(g, x - FRAME_WIDTH, y - FRAME_WIDTH, width + 2 * FRAME_WIDTH, height + 2 * FRAME_WIDTH, 0, 0);
    sprite.DrawHorizontalLayer(g, x, y, width, 0, TITLE_LAYER);
    g.DrawString(title, x + width / 2, y + TITLE_TEXT_Y, Graphics::ANCHOR_CENTER, TITLE_COLOR);
}

void DrawBar(Graphics& g, int x, int y, int width, Bar kind) {
    Veltolib::Window()->DrawHorizontalLayer(g, x, y, width, static_cast<int>(kind), 0);
}

void DrawCenteredText(Graphics& g, const String& text, int x, int y, int width, int height, bool highlighted) {
    TextLayout::Draw(g, text, x, y, width, height, highlighted ? HIGHLIGHT_COLOR : TEXT_COLOR, LINE_SPACE,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

void DrawButton(Graphics& g, const String& label, int x, int y, int width, bool highlighted) {
    DrawBar(g, x, y, width, highlighted ? Bar::Highlighted : Bar::Normal);
    DrawCenteredText(g, label, x, y, width, BUTTON_TEXT_H, highlighted);
}

}  // namespace brix::LibraryWindow
