// The library's texts: tags, blocked words, times and dates.
#include <algorithm>

#include "framework/app/config.h"
#include "framework/base/j_calendar.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/i18n/language.h"
#include "game/app/app_data.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/lib.h"

namespace brix::game::Lib {
namespace {

// A longer word comes before any word that it contains.
constexpr const char* BLOCKED_WORDS[] = {"ばかやろう", "バカヤロウ", "ﾊﾞｶﾔﾛｳ", "馬鹿野郎", "くたばれ",
                                         "クタバレ",   "ｸﾀﾊﾞﾚ",      "死ね",   "殺す",     "ころす",
                                         "コロス",     "ｺﾛｽ",        "馬鹿",   "阿呆"};

// Hands over each character outside the tags, and each closed tag with its brackets.
template <class OnCharacter, class OnTag>
void Scan(const String& text, OnCharacter onCharacter, OnTag onTag) {
    // A "<" that is never closed ends the scan, and the rest of the text is dropped: "a<b" hands
    // over only "a". A stray ">" is skipped. Measuring and drawing both rely on this scan, so
    // their widths agree.
    for (int i = 0; i < text.Length(); ++i) {
        if (text[i] == u'<') {
            const int end = text.IndexOf(u'>', i);
            if (end < 0) return;
            onTag(text.Substring(i, end - i + 1));
            i = end;
        } else if (text[i] != u'>') {
            onCharacter(text[i]);
        }
    }
}

String TwoDigits(int value) {
    return StringUtil::FormatString(value, 2, u'0');
}

}  // namespace

String CommaMoney(std::int64_t value) {
    return CommaSeparate(value) + "G";
}

String GetYesNoStr(int flag) {
    // YES is 0 in this library, so a flag of 0 gives "YES" and any other value "NO".
    return flag == YES ? "YES" : "NO";
}

void SetFontSize(Graphics& g, int size) {
    Font font = g.GetFont();
    SetFontSize(g, font, size);
}

void SetFontSize(Graphics& g, Font& font, int size) {
    // A negative size leaves both the font and the graphics as they are.
    if (size < 0) return;
    font.SetSize(size);
    g.SetFont(font);
}

String GetEraseTagStr(const String& value, const String& args) {
    StringBuilder plain;
    Scan(
        args.IsNullOrEmpty() ? value : StringUtil::Replace(value, args), [&](char16_t unit) { plain.Append(unit); },
        [](const String&) {});
    return plain.ToString();
}

int TagStringWidth(Graphics& g, const String& value, const String& args) {
    return TagStringWidth(g.GetFont(), value, args);
}

int TagStringWidth(const Font& font, const String& value, const String& args) {
    return font.StringWidth(GetEraseTagStr(value, args));
}

int DrawTagString(Graphics& g, const String& s, int x, int y, int color, int anchor) {
    // The anchor is compared as a whole, not bit by bit: any value but these two draws rightwards
    // from x.
    if (anchor == Graphics::ANCHOR_RIGHT) x -= TagStringWidth(g, s);
    if (anchor == Graphics::ANCHOR_CENTER) x -= TagStringWidth(g, s) / 2;
    // Characters are drawn singly because the colour may change between any two; x moves on by the
    // width of each.
    const auto draw = [&](char16_t unit) {
        const String character(unit, 1);
        g.DrawString(character, x, y);
        x += g.GetFont().StringWidth(character);
    };
    const auto recolor = [&](const String& tag) {
        constexpr int OPAQUE = Graphics::GetColorOfRGB(0, 0, 0);
        // Reads the six hexadecimal digits right after "<co=", so "<co=FF0000>" gives 0xFF0000.
        if (tag.StartsWith("<co=")) g.SetColor(OPAQUE | JInteger::ParseInt(tag.Substring(4, 6), 16));
        if (tag == "</co>") g.SetColor(color);
    };
    // Text before the first tag appears in the colour that `g` already has, since `color` is
    // applied only at a closing tag.
    Scan(s, draw, recolor);
    return color;
}

String ConvBlockWord(const String& text) {
    if (text.IsNull()) return "";
    if (Config::LANGUAGE != Language::JAPANESE) return text;
    String masked = text;
    // Each word gives way to as many asterisks as it has characters, so the length stays the same.
    // If "馬鹿" were replaced first, "馬鹿野郎" would end up as "**野郎" and no longer match.
    for (const String word : BLOCKED_WORDS) masked = masked.Replace(word, String(u'*', word.Length()));
    return masked;
}

TimeSplit GetTimeSplit(int time) {
    time = std::max(time, 0);
    // A time of 3725 gives 1 hour, 62 % 60 = 2 minutes and 5 seconds. Negative times have become 0
    // by now.
    return {time / 3600, time / 60 % 60, time % 60};
}

String GetTimeStr(int time) {
    const auto [hours, minutes, seconds] = GetTimeSplit(time);
    StringBuilder text;
    if (hours > 0) text.Append(hours).Append("時間");
    // Minutes appear even at zero once there are hours: 3600 gives "1時間00分00秒", while 65 gives
    // "01分05秒" and 5 just "05秒".
    if (hours > 0 || minutes > 0) text.Append(TwoDigits(minutes)).Append("分");
    return text.Append(TwoDigits(seconds)).Append("秒").ToString();
}

String GetRealTimeStr(std::int64_t time) {
    // The calendar is given milliseconds; the product is 64-bit because `time` is.
    return AppData::GetInstance().GetCalendar(time * 1000).GetString("[YYYY]年[M]月[D]日[H]時[m]分[s]秒");
}

String FormatDateString(std::int64_t millis) {
    JCalendar calendar;
    calendar.SetTimeInMillis(millis);
    return calendar.GetString("[YYYY]-[MM]-[DD] [HH]:[mm]:[ss]");
}

void setCalendar(JCalendar& cal, int year, int month, int day, int hour, int min, int sec) {
    cal.Set(year, month, day, hour, min, sec);
}

}  // namespace brix::game::Lib
