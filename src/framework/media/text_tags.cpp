/*
 * Turns inline markup into values that the layout can use, and strips or normalises markup in
 * plain strings. TextTag::Parse recognises one tag and keeps its raw parameter, which Number,
 * Color and Parameters interpret on demand. A pictograph's parameters go on to
 * PictographUse::Resolve, which merges them with the registered defaults and establishes the
 * limits that Advance and FrameAt rely on. The removal functions do not use Parse: they share one
 * scanner and differ in the test they give it.
 */
#include "framework/media/text_tags.h"

#include <algorithm>

#include "framework/base/arithmetic.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "framework/graphics/graphics_constants.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/pictograph.h"
#include "framework/media/seb.h"
#include "framework/media/text_layout.h"

namespace brix {
namespace {

using View = std::u16string_view;

// In the order of TextTag::Kind.
constexpr View TAG[] = {u"<co=>", u"</co>", u"<si=>",  u"</si>",   u"<st=>",  u"</st>",  u"<bl=>",
                        u"</bl>", u"<po=>", u"<pic=>", u"<bo=>",   u"</bo>",  u"<btn=>", u"<ff>",
                        u"<kr=>", u"<em>",  u"</em>",  u"<ruby=>", u"</ruby>"};

struct Particle {
    View afterConsonant;
    View afterVowel;
};
// Topic, subject, object, direction, "and".
constexpr Particle PARTICLES[] = {{u"은", u"는"}, {u"이", u"가"}, {u"을", u"를"}, {u"으로", u"로"}, {u"과", u"와"}};

// Hangul syllables are laid out in runs of 28, one for each possible final, and the first of a run
// has none. So 가 at offset 0 ends in a vowel, and 강 at offset 21 in a consonant. Outside that
// range only the digits 2, 4, 5 and 9, whose Korean names end in a vowel, count as vowels; any
// other character counts as a consonant.
bool EndsInConsonant(char16_t c) {
    constexpr char16_t FIRST_SYLLABLE = 0xAC00;
    constexpr char16_t LAST_SYLLABLE = 0xD7A3;
    constexpr int FINALS = 28;
    if (c >= FIRST_SYLLABLE && c <= LAST_SYLLABLE) return (c - FIRST_SYLLABLE) % FINALS != 0;
    return View(u"2459").find(c) == View::npos;
}

int NumberOr(const std::vector<String>& parameters, std::size_t index, int fallback) {
    return index < parameters.size() ? JInteger::TryParse(parameters[index]).value_or(fallback) : fallback;
}

// Whether `value` is one or more letters, digits and characters of `extra`.
bool IsPlainValue(View value, View extra) {
    return !value.empty() && std::ranges::all_of(value, [&](char16_t c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
               extra.find(c) != View::npos;
    });
}

// Removes every "<...>" whose inside satisfies `matches`.
template <typename Matches>
String RemoveTags(const String& text, Matches matches) {
    if (text.IsNull() || !text.Contains(u'<')) return text;
    const View source = text.View();
    std::u16string result;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // A '<' that is unclosed or whose inside does not match is copied as text, and the scan
        // goes on with the very next character. In "<a<co=1>" the first bracket fails, but the tag
        // after it is still found, leaving "<a".
        const std::size_t end = source[i] == u'<' ? source.find(u'>', i) : View::npos;
        if (end != View::npos && matches(source.substr(i + 1, end - i - 1))) {
            i = end;
        } else {
            result += source[i];
        }
    }
    return result;
}

}  // namespace

std::optional<TextTag> TextTag::Parse(std::u16string_view tag) {
    // The position in TAG is the Kind, so a new tag must be inserted at the same place in both
    // lists.
    for (int number = 0; const View entry : TAG) {
        const Kind kind = static_cast<Kind>(number++);
        const View opening = entry.substr(0, entry.size() - 1);
        if (opening.ends_with(u'=') ? tag.starts_with(opening) : tag == entry) {
            // The entry's size counts both brackets, the name and '=', so what remains is the
            // parameter: "<co=FF0000>" has 11 characters, less 5, which gives the 6 of "FF0000". A
            // tag without '=' gets an empty one.
            return TextTag{kind, tag.substr(opening.size(), tag.size() - entry.size())};
        }
    }
    return std::nullopt;
}

int TextTag::Number() const {
    return JInteger::TryParse(parameter).value_or(0);
}

int TextTag::Color() const {
    // Without a comma the value is read as hexadecimal, and an unreadable one gives BLACK itself.
    // In the comma form a missing part counts as 0, so "255,128" has no blue.
    if (!parameter.Contains(u',')) return JInteger::TryParse(parameter, 16).value_or(0) | GraphicsConstants::BLACK;
    const std::vector<String> rgb = Parameters();
    return GraphicsConstants::GetColorOfRGB(NumberOr(rgb, 0, 0), NumberOr(rgb, 1, 0), NumberOr(rgb, 2, 0));
}

std::vector<String> TextTag::Parameters() const {
    const Array<String> pieces = StringUtil::Split(parameter, ",");
    return {pieces.begin(), pieces.end()};
}

// A missing or unreadable parameter takes the registered pictograph's value. A pictograph without
// frames is refused, because the last-frame limit would become -1 and FrameAt would divide by
// zero.
std::optional<PictographUse> PictographUse::Resolve(const std::vector<String>& parameters) {
    enum { KEY, FRAME, WAIT, X, Y };

    const String key = parameters.empty() ? "" : parameters[KEY];
    const Ref<Pictograph> p = TextLayout::GetPictograph(key);
    if (!p || !p->Seb || p->Seb->maxFrame_ == 0) {
        MediaDiagnostics::ReportMissing("pictograph " + key);
        return std::nullopt;
    }
    const bool animated = parameters.size() > FRAME && parameters[FRAME] == u"∞";
    int frame = animated ? Pictograph::ANIMATED : NumberOr(parameters, FRAME, p->Frame);
    if (frame < Pictograph::ANIMATED) frame = std::max(p->Frame, Pictograph::ANIMATED);
    // The limit is tested on the result of GetRemoveFlipFrame, but the frame is kept as given
    // unless that result is too high.
    if (Seb::GetRemoveFlipFrame(frame) >= p->Seb->maxFrame_) frame = p->Seb->maxFrame_ - 1;
    // A wait of at least 1 keeps the division in FrameAt valid.
    return PictographUse{p, frame, std::max(NumberOr(parameters, WAIT, p->Wait), 1), NumberOr(parameters, X, p->X),
                         NumberOr(parameters, Y, p->Y)};
}

int PictographUse::Advance(int fontSize) const {
    const Seb& seb = *pictograph->Seb;
    // An animation reserves the box of the whole sprite, so the text after it does not shift from
    // frame to frame.
    const Rect box = frame == Pictograph::ANIMATED ? seb.GetBRect() : seb.GetBRect(std::min(frame, seb.maxFrame_ - 1));
    float right = box.Right();
    float bottom = box.Bottom();
    pictograph->Transform.MapPoints(right, bottom);
    const int authored = (pictograph->Margin + x + ToInt(right + 0.9f)) * pictograph->Scale / 100;
    return ToInt(fontSize / Pictograph::AUTHORED_FONT_SIZE * authored + 0.01f);
}

int PictographUse::FrameAt(int drawCount) const {
    // Each frame is held for `wait` draws and the sequence repeats: with a wait of 3 and four
    // frames, draw 7 shows frame 2 and draw 13 is back at frame 0.
    return frame == Pictograph::ANIMATED ? drawCount / wait % pictograph->Seb->maxFrame_ : frame;
}

// An unknown number gives an empty view. For example, particle 2 after the digit 5 gives 를.
std::u16string_view KoreanParticle(int particle, char16_t before) {
    if (particle < 0 || particle >= std::ssize(PARTICLES)) return {};
    return EndsInConsonant(before) ? PARTICLES[particle].afterConsonant : PARTICLES[particle].afterVowel;
}

String NormalizePageBreaks(const String& text) {
    const String unified = text.Replace("<FF>", "<ff>");
    if (!unified.Contains("<ff>")) return text;

    std::vector<String> pages;
    for (const String& page : unified.Split("<ff>")) {
        // Empty pages are dropped, so leading, trailing and doubled breaks disappear.
        if (!page.IsEmpty()) pages.push_back(page);
    }
    StringBuilder result;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const String lower = pages[i].ToLower();
        // A line break is added on a side only where there is none yet: "A<ff>B" becomes
        // "A<br><ff><br>B". The lower-case copy serves these tests alone; the page itself keeps
        // its case.
        if (i > 0) result.Append(lower.StartsWith("<br>") || lower.StartsWith("\n") ? "<ff>" : "<ff><br>");
        result.Append(pages[i]);
        if (i + 1 < pages.size() && !lower.EndsWith("<br>") && !lower.EndsWith("\n")) result.Append("<br>");
    }
    return result.ToString();
}

// Only the listed names are removed, opening or closing, and a value must be plain. Others, such
// as "<ff>" or "<ruby=...>", stay in the text.
String TextLayout::RemoveTag(const String& text) {
    return RemoveTags(text, [](View inside) {
        constexpr View NAMES[] = {u"co", u"si", u"st", u"bl", u"po", u"pic", u"bo", u"br"};
        if (inside.starts_with(u'/')) inside.remove_prefix(1);
        const std::size_t equals = inside.find(u'=');
        return std::ranges::find(NAMES, inside.substr(0, equals)) != std::end(NAMES) &&
               (equals == View::npos || IsPlainValue(inside.substr(equals + 1), u"-+,"));
    });
}

String TextLayout::RemovePositionTag(const String& text) {
    return RemoveTags(text, [](View inside) {
        return inside == u"/po" || (inside.starts_with(u"po=") && IsPlainValue(inside.substr(3), u""));
    });
}

String TextLayout::RemoveColorTag(const String& text) {
    return RemoveTags(text, [](View inside) {
        return inside == u"/co" || (inside.starts_with(u"co=") && IsPlainValue(inside.substr(3), u","));
    });
}

}  // namespace brix
