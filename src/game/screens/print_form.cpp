/*
 * Paints a white band over the top of the screen and lays empty frames on it from left to right,
 * each one pushing the shared `x` onward, so a read-out that is switched off leaves no gap.
 */
#include "game/screens/print_form.h"

#include "framework/app/config.h"
#include "framework/base/color.h"
#include "framework/graphics/graphics.h"
#include "game/app/form_id.h"

namespace brix::game {

PrintForm::PrintForm() : MyFormBase(FORMID_PRINT) {}

void PrintForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    g.FillRect(0, 0, 240, 20, Graphics::WHITE);
    int x = 2;
    const auto frame = [&](int width, int color, bool hasDecimalPoint = false) {
        g.DrawRect(x - 1, 3, width, 13, color);
        if (hasDecimalPoint) g.FillRect(x + width - 16, 14, 1, 1, Graphics::BLACK);
        x += width + 4;
    };
    if (Config::SHOW_FPS) frame(22, Graphics::BLACK);
    if (Config::SHOW_MEM) frame(43, Graphics::BLACK);
    if (!Config::COUNT_ENABLE) return;
    // With both frames above shown, the last one starts at 187 and its width of 50 ends at 237,
    // just inside the band's 240.
    frame(29, Graphics::BLUE);
    frame(36, Color(0, 200, 0), true);
    frame(36, Color(0, 200, 0), true);
    frame(50, Graphics::RED, true);
}

}  // namespace brix::game
