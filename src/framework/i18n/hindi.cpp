// The Hindi font has no shaping: every conjunct and half form is a glyph at a code of its own, in visual order.

#include <algorithm>
#include <span>

#include "framework/app/application.h"
#include "framework/i18n/hindi_tables.h"
#include "framework/i18n/language_state.h"

namespace brix::Language {
namespace {

using namespace hindi;
using Text = std::u16string;

constexpr char16_t kShortI = 0x093F;
constexpr char16_t kVirama = 0x094D;
constexpr char16_t kShortIGlyph = 0x00E7;
constexpr char16_t kRephGlyph = 0x00FC;
constexpr std::u16string_view kReph = u"\u0930\u094D";
constexpr std::u16string_view kSigns = u"ािीुूृेैोौं:ँॅ";
constexpr int kFramesKept = 21;

struct ChanakyaCache {
    String Text;
    int Frame;
};

constinit bool unicodeToChanakyaEnable = true;
constinit int chanakyaCacheCheckFrame_ = 0;

void ReplaceAll(Text& text, std::u16string_view from, std::u16string_view to) {
    // Goes on after the inserted text, so a replacement that contains `from` is not matched again.
    for (std::size_t at = 0; (at = text.find(from, at)) != Text::npos; at += to.size())
        text.replace(at, from.size(), to);
}

void ReplaceAll(Text& text, std::span<const Replacement> table) {
    for (const auto& [from, to] : table) ReplaceAll(text, from, to);
}

// The font keeps the glyphs of the letter codes further up, so that Latin text stays readable.
Text conv(std::u16string_view target) {
    Text moved(target);
    for (char16_t& unit : moved) {
        // Moves 0x40 to 0x100 and 0x7D to 0x13D; units outside the range stay.
        if (unit >= 0x40 && unit <= 0x7D) unit += 0xC0;
    }
    return moved;
}

// The sign is written before the whole conjunct that it follows.
void MoveShortI(Text& text) {
    // For U+0915 U+094D U+0937 U+093F the sign is at 3 and the start goes from 2 back to 0, so the
    // glyph lands before U+0915. A sign at 0 has nothing to precede it and stays.
    for (std::size_t sign = 1; (sign = text.find(kShortI, sign)) != Text::npos;) {
        std::size_t start = sign - 1;
        while (start >= 2 && text[start - 1] == kVirama) start -= 2;
        text.erase(sign, 1).insert(start, 1, kShortIGlyph);
    }
}

void UseHalfForms(Text& text) {
    constexpr char16_t kKa = 0x0915;
    constexpr std::u16string_view kJoinedToKa = u"\u0930\u0935\u0937";
    for (const auto& [from, to] : kHalfForms) {
        for (std::size_t at = 0; (at = text.find(from, at)) != Text::npos && at + from.size() < text.size(); ++at) {
            const char16_t next = text[at + from.size()];
            const bool consonant = (next >= kKa && next <= 0x0939) || (next >= 0x0958 && next <= 0x095F);
            // A half form is used just before another consonant. U+0915 keeps its written form
            // before U+0930, U+0935 and U+0937.
            if (consonant && (from[0] != kKa || kJoinedToKa.find(next) == Text::npos))
                text.replace(at, from.size(), to);
        }
    }
}

// The reph is written after the cluster that it precedes. False if a cluster runs off the end of the text.
bool MoveRephs(Text& text) {
    for (std::size_t reph; (reph = text.find(kReph)) != Text::npos && reph > 0;) {
        const std::size_t start = reph + kReph.size();
        // In U+0927 U+0930 U+094D U+092E the cluster is U+092E, and the result is U+0927 U+092E
        // U+00FC. Each virama after a consonant draws the next consonant into the cluster.
        std::size_t end = std::min(text.find_first_not_of(kSigns, start), text.size());
        while (end + 1 < text.size() && text[end + 1] == kVirama) end += 2;
        if (end + 1 >= text.size()) return false;
        const Text cluster = text.substr(start, end + 1 - start);
        ReplaceAll(text, Text(kReph) + cluster, cluster + kRephGlyph);
    }
    return true;
}

void ReplaceGlyphs(Text& text) {
    const std::u16string_view lacking(std::begin(hindi_empty), std::end(hindi_empty));
    for (const auto& [from, to] : kGlyphs) {
        // An entry whose target needs a glyph that the font lacks is skipped. The others repeat
        // until `from` is gone, so a table entry must not bring its own `from` back once
        // converted.
        if (to.find_first_of(lacking) != Text::npos) continue;
        while (text.find(from) != Text::npos) ReplaceAll(text, from, conv(to));
    }
}

// False if the text could be converted only in part.
bool Convert(Text& text) {
    constexpr std::u16string_view kLookAheadRoom = u"  ";
    // The order of the steps matters. MoveShortI finds a conjunct by its viramas, so it runs
    // before the tables that may replace these, and whole conjuncts are tried before half forms.
    ReplaceAll(text, kNuktaLetters);
    ReplaceAll(text, kShortIConjuncts);
    MoveShortI(text);
    ReplaceAll(text, kConjuncts);
    UseHalfForms(text);
    // MoveRephs looks one unit past a cluster. The two spaces supply that unit at the end of the
    // text and are cut off afterwards.
    text += kLookAheadRoom;
    ReplaceAll(text, kRaConjuncts);
    if (!MoveRephs(text)) return false;
    text.resize(text.size() - kLookAheadRoom.size());
    ReplaceGlyphs(text);
    ReplaceAll(text, kGlyphOrder);
    return true;
}

bool IsVisibleAscii(char16_t unit) {
    return unit >= u'!' && unit <= u'~';
}

}  // namespace

bool CheckHindi() {
    const String code = CurrentState()->langPackCode_;
    // The code must be exactly "hi"; one with a region does not count, nor does a null code.
    return code.ViewOrEmpty() == u"hi" && unicodeToChanakyaEnable;
}

String UnicodeToChanakya(const String& text) {
    if (!CheckHindi() || text.IsNullOrEmpty()) return text;
    static std::unordered_map<String, ChanakyaCache> chanakyaCacheTable_;
    const int now = IApplication::TotalFrames();
    if (const auto hit = chanakyaCacheTable_.find(text); hit != chanakyaCacheTable_.end()) {
        hit->second.Frame = now;
        return hit->second.Text;
    }
    // Clears out at most once per frame, and on a miss alone. In frame 100 an entry last used in
    // frame 79 goes and one from frame 80 stays.
    if (std::exchange(chanakyaCacheCheckFrame_, now) != now) {
        std::erase_if(chanakyaCacheTable_, [=](const auto& entry) { return now - entry.second.Frame >= kFramesKept; });
    }
    Text converted(text.View());
    // A text converted in part is returned but not kept, so the next call tries it again.
    if (Convert(converted)) chanakyaCacheTable_[text] = {converted, now};
    return converted;
}

bool UnicodeToChanakyaEnable() {
    return unicodeToChanakyaEnable;
}

void SetUnicodeToChanakyaEnable(bool enable) {
    unicodeToChanakyaEnable = enable;
}

// Spaces go too: "AB 12" gives "AB12". Without a visible ASCII character the result is null, not
// an empty text, and IsAlphabetInHindi relies on that.
String ExtractAlphabet(const String& text) {
    Text visible(text.ViewOrEmpty());
    std::erase_if(visible, std::not_fn(IsVisibleAscii));
    return visible.empty() ? nullptr : String(visible);
}

// True for an empty text as well.
bool IsAlphabetOnly(const String& text) {
    return std::ranges::all_of(text, [](char16_t unit) { return unit == u' ' || IsVisibleAscii(unit); });
}

bool IsAlphabetInHindi(const String& text) {
    return CheckHindi() && !ExtractAlphabet(text).IsNull();
}

}  // namespace brix::Language
