/*
 * Translates first and fills the placeholders afterwards, so the lookup sees the text with its
 * placeholders still in it.
 */
#include "game/app/translate.h"

#include "framework/base/string_util.h"
#include "framework/i18n/language.h"

namespace brix::game {

String LT(const String& text) {
    return Language::TranslateText(text, true);
}

String LT(const String& text, const String& arg) {
    return StringUtil::Replace(LT(text), arg);
}

String LT(const String& text, std::int64_t arg) {
    // Fills the first placeholder only.
    return StringUtil::Replace(LT(text), "<0>", Concat(arg));
}

}  // namespace brix::game
