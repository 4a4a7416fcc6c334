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
    const std::size_t end = text.find_first_of(u">\n");
    return end != text.npos && text[end] == u'>' ? end + 1 : 0;
}

std::size_t ColorTagLength(std::u16string_view text) {
    constexpr std::size_t kLength = std::u16string_view(u"<co=RRGGBB>").size();
    return text.starts_with(u"<co=") && text.size() >= kLength && text[kLength - 1] == u'>' ? kLength : 0;
}

}  // namespace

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
    return RemoveTags(text, ColorTagLength).Replace("</co>", "");
}

int Get_picTagNum(const String& text) {
    const std::u16string_view all = text.View();
    int count = 0;
    for (std::size_t at = all.find(u"<pic="); at != all.npos; at = all.find(u"<pic=", at + 1)) {
        const std::size_t end = all.find_first_of(u"<>", at + 1);
        if (end != all.npos && all[end] == u'>') ++count;
    }
    return count;
}

int GetLimitFontSize(Graphics& g, const String& text, int limitW, int initFontSize, int minFontSize) {
    int size = initFontSize;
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
