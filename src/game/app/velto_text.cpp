/*
 * Asks the game's translation first and searches TRANSLATE_TABLE only when that gives the text
 * back unchanged.
 */
#include "game/app/velto_text.h"

#include "framework/base/string_util.h"
#include "framework/i18n/language.h"

namespace brix::game::VeltoText {
namespace {

String WithBreakTags(const String& text) {
    return text.Replace("\n", "<br>");
}

}  // namespace

String LT(const String& text) {
    String translated = Language::TranslateText(text, true);
    // An unchanged text counts as untranslated, except in Japanese, where it is returned as it is.
    if (translated != text || Language::Japanese()) return translated;
    for (const Array<String>& row : TRANSLATE_TABLE) {
        // Both sides are normalised, so a row matches whichever way its line breaks are written.
        if (row.Length() >= 2 && WithBreakTags(row[0]) == WithBreakTags(text)) return WithBreakTags(row[1]);
    }
    return text;
}

String LT(const String& text, const String& arg) {
    return StringUtil::Replace(LT(text), arg);
}

String LT(const String& text, std::int64_t number) {
    return LT(text, Concat(number));
}

}  // namespace brix::game::VeltoText
