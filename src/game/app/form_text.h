// The text shorthands of the screens and windows, which the bars and the drawing toolkit share: translation, the
// language, numbers and money in the player's currency, and one saved font size. MyFormBase has them as its own.
#pragma once

#include <cstdint>

#include "framework/base/string.h"
#include "framework/media/text_format.h"

namespace brix {
class Graphics;
}

namespace brix::game {

struct FormText {
    // Placeholders "<0>", "<1>"... are filled from the tab-separated `arg`.
    static String LT(const String& text);
    static String LT(const String& text, const String& arg);
    static String LT(const String& text, std::int64_t arg);
    static String Replace(const String& text, const String& arg);
    static String Replace(const String& text, const String& oldStr, const String& newStr);
    static TextFormat LF(const String& format);
    // Padded on the left to `len` bytes.
    static String Format(const String& str, int len, char16_t padding = u' ');
    static String Format(std::int64_t v, int len, char16_t padding = u' ');

    static bool Jp();
    static bool En();
    static bool Korea();
    static bool Zh();
    static bool Zh_CN();

    // One size is saved, not a stack of them.
    static void PushFontSize(Graphics& g, int size);
    static void BackFontSize(Graphics& g);

    // --- Numbers and money. `cs` and `comma` group the digits. ---

    static String Unit(std::int64_t value, bool cs);
    static String Comma(std::int64_t value) { return Unit(value, true); }
    static String Yen(std::int64_t value, bool cs = true);
    static String Manyen(std::int64_t value, bool /*omit*/ = false) { return Yen(value); }
    static String Manyen(std::int64_t value, bool omit, bool cs);
    // An amount in the unit `text`, shown in the currency of the settings.
    static String YEN(const String& text, std::int64_t value, bool comma = true);
    static String GetStrMoney(std::int64_t money);
    // A count whose unit only Japanese spells out.
    static String UNI(const String& text, std::int64_t value, bool comma = true);
};

}  // namespace brix::game
