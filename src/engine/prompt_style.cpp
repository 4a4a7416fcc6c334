#include "engine/prompt_style.h"

#include "engine/charset.h"
#include "engine/gui.h"

namespace brix::engine::prompt_style {
namespace {

constexpr char16_t FIRST_WIDE_CHARACTER = 0x2E80;
// As Japanese is set: no line opens with a closing mark, a small kana, the long vowel mark or a repeat mark, full or
// half width, and none ends on an opening bracket.
constexpr std::u16string_view NEVER_FIRST =
    u"、。，．・：；？！ー〜～）」』】〕〉》］｝’”ゝゞヽヾ々"
    u"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
    u"｡､｣･ｰﾞﾟｧｨｩｪｫｯｬｭｮ";
constexpr std::u16string_view NEVER_LAST = u"（「『【〔〈《［｛‘“｢";

bool MayBreakBefore(std::u16string_view text, std::size_t at) {
    if (text[at - 1] == u' ') return true;
    const auto among = [](std::u16string_view marks, char16_t c) { return marks.find(c) != std::u16string_view::npos; };
    return text[at] >= FIRST_WIDE_CHARACTER && !among(NEVER_FIRST, text[at]) && !among(NEVER_LAST, text[at - 1]);
}

// How much of a paragraph makes its first line: at least one character.
std::size_t FirstLineLength(std::u16string_view paragraph, const TextStyle& style, float width) {
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::u16string_view rest = paragraph; !rest.empty();) {
        const std::size_t at = paragraph.size() - rest.size();
        if (at > 0 && MayBreakBefore(paragraph, at)) lastBreak = at;
        const char32_t character = TakeCodePoint(rest);
        used += MeasureWidth(paragraph.substr(at, paragraph.size() - rest.size() - at), style);
        if (used > width && at > 0 && character != U' ') return lastBreak > 0 ? lastBreak : at;
    }
    return paragraph.size();
}

// A paragraph's last line narrower than a fifth of the box reads as a stray ("ん。", "game."). The line before gives it
// the words after its last comma or blank in its second half, or else as many characters as make it wide enough; a
// paragraph that cannot be so broken stays as it was.
std::size_t WithoutAStrayLastLine(std::u16string_view paragraph, std::size_t length, const TextStyle& style,
                                  float width) {
    constexpr float SHORTEST_SHARE = 0.2f;
    constexpr std::u16string_view BREAKS_AFTER = u"、，, ";
    const auto standsAlone = [&](std::size_t from) {
        return MeasureWidth(paragraph.substr(from), style) >= SHORTEST_SHARE * width;
    };
    if (length == paragraph.size() || standsAlone(length)) return length;
    std::size_t enough = 0;
    for (std::size_t at = length - 1; at > length / 2; --at) {
        const bool insidePair = paragraph[at] >= 0xDC00 && paragraph[at] <= 0xDFFF;
        if (insidePair || !MayBreakBefore(paragraph, at)) continue;
        if (MeasureWidth(paragraph.substr(at), style) > width) break;
        if (BREAKS_AFTER.find(paragraph[at - 1]) != std::u16string_view::npos) return at;
        if (enough == 0 && standsAlone(at)) enough = at;
    }
    return enough > 0 ? enough : length;
}

}  // namespace

std::vector<std::u16string> BreakLines(std::u16string_view text, const TextStyle& style, float width) {
    std::vector<std::u16string> lines;
    while (!text.empty()) {
        const std::u16string_view paragraph = text.substr(0, text.find(u'\n'));
        const std::size_t length =
            WithoutAStrayLastLine(paragraph, FirstLineLength(paragraph, style, width), style, width);
        lines.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
        if (text.starts_with(u'\n')) text.remove_prefix(1);
    }
    return lines;
}

void PaintPlate(Box box, float radius, Color fill) {
    const float outline = Pixels(1.5f);
    gui::FillRoundRect(box.Inset(-outline), radius + outline, INK);
    gui::FillRoundRect(box, radius, fill);
}

void PaintCentred(Box box, std::u16string_view text, TextStyle style, Color color) {
    if (const float width = MeasureWidth(text, style); width > box.width) {
        style.size = static_cast<int>(static_cast<float>(style.size) * box.width / width);
    }
    gui::DrawLabel(
        {box.x + (box.width - MeasureWidth(text, style)) / 2, box.y + (box.height - MeasureHeight(text, style)) / 2},
        text, style, color);
}

}  // namespace brix::engine::prompt_style
