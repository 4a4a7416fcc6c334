/*
 * Strips and counts the tags in text, widens half-width kana and finds a font size that fits. Both
 * tag removers share one pass over the text and differ in the function that measures a tag;
 * whatever that function does not recognise is kept letter by letter. The language and font size
 * functions just pass their calls on.
 */
#include "game/app/draw/text_util.h"

#include <string_view>

#include "framework/graphics/graphics.h"
#include "framework/i18n/language.h"
#include "framework/media/draw_scopes.h"
#include "game/app/form_text.h"

namespace brix::game {
namespace {

// `tagLength` answers the length of the tag at the start of a text, or 0 when there is none.
String RemoveTags(const String& text, std::size_t (*tagLength)(std::u16string_view)) {
    std::u16string kept;
    for (std::u16string_view rest = text.View(); !rest.empty();) {
        const std::size_t length = tagLength(rest);
        if (length == 0) kept += rest.front();
        rest.remove_prefix(length == 0 ? 1 : length);
    }
    return kept;
}

std::size_t AnyTagLength(std::u16string_view text) {
    if (!text.starts_with(u'<')) return 0;
    // A tag must close on its own line, so an opening bracket with a line break before its closing
    // one stays as text.
    const std::size_t end = text.find_first_of(u">\n");
    return end != text.npos && text[end] == u'>' ? end + 1 : 0;
}

std::size_t ColorTagLength(std::u16string_view text) {
    constexpr std::size_t kLength = std::u16string_view(u"<co=RRGGBB>").size();
    // Only the place of the closing bracket is checked; the six letters before it may be anything.
    return text.starts_with(u"<co=") && text.size() >= kLength && text[kLength - 1] == u'>' ? kLength : 0;
}

// The full-width letters of U+FF61 to U+FF9F, in their order.
constexpr std::u16string_view kWideOfHalfWidth =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
    u"ハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
constexpr char16_t kFirstHalfWidth = u'\uFF61';
constexpr char16_t kHalfVoiced = u'\uFF9E', kHalfSemiVoiced = u'\uFF9F';
constexpr std::u16string_view kTakesVoiced = u"カキクケコサシスセソタチツテトハヒフヘホ";
constexpr std::u16string_view kTakesSemiVoiced = u"ハヒフヘホ";
// Kana and their voiced letters in pairs, where the voiced one does not follow its kana in the code table.
constexpr std::u16string_view kVoicedApart = u"ウヴワヷヲヺ";

}  // namespace

// A mark changes the letter already written: カ with a voiced mark becomes ガ, the next code, and ハ
// with a semi-voiced one becomes パ, two codes on. A mark that cannot join is written as a
// full-width mark of its own.
String WideKana(const String& text) {
    static_assert(kWideOfHalfWidth.size() == 0xFF9F - 0xFF61 + 1);
    std::u16string wide;
    for (const char16_t unit : text.View()) {
        const bool mark = unit == kHalfVoiced || unit == kHalfSemiVoiced;
        if (mark && !wide.empty()) {
            char16_t& before = wide.back();
            const std::size_t apart = unit == kHalfVoiced ? kVoicedApart.find(before) : kVoicedApart.npos;
            // Even places hold the plain kana, so ヴ, at 1, takes no second mark.
            if (apart != kVoicedApart.npos && apart % 2 == 0) {
                before = kVoicedApart[apart + 1];
                continue;
            }
            const std::u16string_view takers = unit == kHalfVoiced ? kTakesVoiced : kTakesSemiVoiced;
            if (takers.find(before) != takers.npos) {
                before = static_cast<char16_t>(before + (unit == kHalfVoiced ? 1 : 2));
                continue;
            }
        }
        const bool half = unit >= kFirstHalfWidth && unit <= kHalfSemiVoiced;
        wide += half ? kWideOfHalfWidth[unit - kFirstHalfWidth] : unit;
    }
    return wide;
}

bool En() {
    return Language::English();
}

bool Jp() {
    return Language::Japanese();
}

String Get_removeTagStr(const String& text) {
    return RemoveTags(text, AnyTagLength);
}

String Get_removeColorTagStr(const String& text) {
    // ColorTagLength knows only the opening tag, so the closing one is removed here.
    return RemoveTags(text, ColorTagLength).Replace("</co>", "");
}

int Get_picTagNum(const String& text) {
    const std::u16string_view all = text.View();
    int count = 0;
    for (std::size_t at = all.find(u"<pic="); at != all.npos; at = all.find(u"<pic=", at + 1)) {
        // The search also stops at the next opening bracket, so a tag left unclosed before another
        // one is not counted.
        const std::size_t end = all.find_first_of(u"<>", at + 1);
        if (end != all.npos && all[end] == u'>') ++count;
    }
    return count;
}

int GetLimitFontSize(Graphics& g, const String& text, int limitW, int initFontSize, int minFontSize) {
    int size = initFontSize;
    // The smallest size is returned unmeasured, so the text may still be too wide at it. A first
    // size at or below it comes back unchanged.
    for (; size > minFontSize; --size) {
        const FontScope font(g, size);
        if (g.StringWidth(text) < limitW) break;
    }
    return size;
}

void PushFontSize(Graphics& g, int size) {
    FormText::PushFontSize(g, size);
}

void BackFontSize(Graphics& g) {
    FormText::BackFontSize(g);
}

}  // namespace brix::game
