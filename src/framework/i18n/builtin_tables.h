// The framework's own texts, so that its dialogs and labels read in English whatever the game supplies. Keys match
// exactly, the first of two equal keys wins, and a backslash shows as the yen sign.
#pragma once

#include <array>
#include <span>

namespace brix {
class Graphics;
}

namespace brix::Language {

struct BuiltInRow {
    const char* source;
    const char* translation;
};

// One column for each of the first six Languages; those that a row lacks are null.
using MultiLangRow = std::array<const char*, 6>;

extern const std::span<const BuiltInRow> BUILTIN_TRANSLATE_TABLE;
extern const std::span<const BuiltInRow> BUILTIN_SOFTLABEL_TABLE;
// English for the stock screens' texts that have no record in a language pack.
extern const std::span<const BuiltInRow> STOCK_SCREEN_TABLE;
extern const std::span<const MultiLangRow> BUILTIN_MULTI_LANG_TABLE;
// Texts and their variants for players on a gamepad.
extern const std::span<const BuiltInRow> BUILTIN_CONSOLE_TABLE;

// A diagnostic page that cycles through the Japanese keys, two to a line.
void DrawDisplay_BUILTIN_TRANSLATE_TABLE(Graphics& g, int viewW, int viewH, int frame);

}  // namespace brix::Language
