/*
 * Fills the view with source texts from the built-in translation table in two columns, a new page
 * for each frame number, and merely traces a message when the language is not Japanese.
 */
#include "framework/graphics/graphics.h"
#include "framework/i18n/builtin_tables.h"
#include "framework/i18n/language_state.h"

namespace brix::Language {

void DrawDisplay_BUILTIN_TRANSLATE_TABLE(Graphics& g, int viewW, int viewH, int frame) {
    constexpr int kLineHeight = 12;
    if (!Japanese()) return Trace("DrawDisplay_BUILTIN_TRANSLATE_TABLE    [not japanese]");

    g.SetColor(255, 255, 255);
    const int lines = viewH / kLineHeight;
    // At a height of 240 there are 20 lines, so frame 3 starts at row 120; the remainder below
    // wraps round the table.
    std::size_t row = static_cast<std::size_t>(frame) * lines * 2;
    for (int line = 0; line < lines; ++line) {
        for (const int x : {0, viewW / 2}) {
            g.DrawString(BUILTIN_TRANSLATE_TABLE[row++ % BUILTIN_TRANSLATE_TABLE.size()].source, x, line * kLineHeight);
        }
    }
}

}  // namespace brix::Language
