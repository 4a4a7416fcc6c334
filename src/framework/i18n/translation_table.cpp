/*
 * Turns rows of source and translation into lookup tables and brings texts into the forms their
 * keys have. RowsOf makes rows from built-in arrays or from the lines of a file, the Make
 * functions turn them into tables, and Find reads those. Keys have their leading position tag
 * removed and hexadecimal colors in lower case, so a lookup misses unless the caller has put its
 * text into the same form. Nothing is kept between calls, but MakeTextTable depends on the current
 * language.
 */
#include "framework/i18n/translation_table.h"

#include <algorithm>

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "framework/base/vector.h"

namespace brix::Language {
namespace {

constexpr std::u16string_view kColorTag = u"<co=";
constexpr std::u16string_view kPositionTag = u"<po=";
constexpr int kChannels = 3;
constexpr int kHexadecimal = 16;

// False for an empty text, so a tag without a value is not taken for a color.
bool ConsistsOf(const String& text, std::u16string_view alphabet) {
    return !text.IsEmpty() && text.View().find_first_not_of(alphabet) == alphabet.npos;
}

// Replaces each "<opener...>" by what `rewrite` makes of its value; null removes the whole tag.
template <class Rewrite>
String RewriteTags(const String& text, std::u16string_view opener, Rewrite rewrite) {
    std::u16string_view rest = text.View();
    if (rest.find(opener) == rest.npos) return text;
    StringBuilder result;
    // Stops at the first opener without a ">" and keeps the remainder as it is. In "A<co=FF>B" the
    // tag starts at 1 and ends at 7, so the value is the 2 units from 5, "FF".
    for (std::size_t start, end;
         (start = rest.find(opener)) != rest.npos && (end = rest.find(u'>', start)) != rest.npos;
         rest.remove_prefix(end + 1)) {
        const String value = rewrite(String(rest.substr(start + opener.size(), end - start - opener.size())));
        result.Append(rest.substr(0, start));
        if (!value.IsNull()) result.Append(opener).Append(value).Append('>');
    }
    return result.Append(rest).ToString();
}

// Brings colors to lower-case hexadecimal: "255,0,0" becomes "ff0000", each channel padded to two
// digits, and "FF0000" becomes "ff0000". Other values stay as they are.
String WithHexColors(const String& text) {
    return RewriteTags(text, kColorTag, [](const String& value) {
        if (ConsistsOf(value, u"0123456789ABCDEF")) return value.ToLower();
        const Array<String> channels = value.Split(u',');
        const auto isDecimal = [](const String& channel) { return ConsistsOf(channel, u"0123456789 \t"); };
        if (channels.Length() != kChannels || !std::ranges::all_of(channels, isDecimal)) return value;
        String hex;
        for (const String& channel : channels)
            hex += JInteger::ToHexString(JInteger::ParseInt(channel)).PadLeft(2, u'0');
        return hex;
    });
}

// The way back for lower-case hexadecimal values, two digits to a channel: "ff8000" becomes
// "255,128,0".
String WithDecimalColors(const String& text) {
    return RewriteTags(text, kColorTag, [](const String& value) {
        if (!ConsistsOf(value, u"0123456789abcdef")) return value;
        const auto channel = [&](int index) { return JInteger::ParseInt(value.Substring(2 * index, 2), kHexadecimal); };
        return Concat(channel(0), ',', channel(1), ',', channel(2));
    });
}

// One short row makes the whole text table fail, whereas MakeSoftLabelTable skips such rows.
void RequireTwoColumns(const Array<String>& row) {
    if (row.Length() >= 2) return;
    throw FormatException(Concat("A translation row has no translation: \"", StringUtil::Join("", row), '"'));
}

}  // namespace

// Appends the closing tags that a text leaves out, in the order in which their openers came.
// "<co=1>A<st=2>B</st>" gets "</co>" at its end.
String AdjustMacroScope(const String& src) {
    constexpr std::pair<std::u16string_view, std::u16string_view> kScopes[] = {
        {u"<co=", u"</co>"}, {u"<si=", u"</si>"}, {u"<st=", u"</st>"}};
    Vector<std::u16string_view> closers;
    for (int at = src.IndexOf(u'<'); at >= 0; at = src.IndexOf(u'<', at + 1)) {
        const std::u16string_view rest = src.View().substr(at);
        for (const auto& [opener, closer] : kScopes) {
            if (rest.starts_with(opener)) closers.Add(closer);
            // A closer cancels the latest opener of its kind that is still open; one without an
            // opener is ignored.
            if (rest.starts_with(closer) && closers.Contains(closer))
                closers.RemoveElementAt(closers.LastIndexOf(closer));
        }
    }
    return closers.IsEmpty() ? src : src + StringUtil::Join("", closers);
}

TranslationTable MakeTextTable(const TextRows& rows) {
    // Japanese keeps its backslashes; for other languages they become yen signs in keys and
    // translations alike.
    const auto shown = [japanese = Japanese()](const String& text) { return japanese ? text : WithYenSigns(text); };
    TranslationTable table;
    for (const Array<String>& row : rows) {
        RequireTwoColumns(row);
        const String key = shown(WithoutLeadingPositionTag(WithHexColors(row[0])));
        const String closedKey = WithDecimalColors(AdjustMacroScope(key));
        const String translation = shown(AdjustMacroScope(WithoutLeadingPositionTag(row[1])));
        // Each row is entered under up to three keys. "<co=FF0000>A" gives "<co=ff0000>A" and
        // "<co=255,0,0>A</co>", and a key with a fullwidth tilde is repeated with a wave dash.
        // Since emplace keeps what is there, the first row wins for a key that occurs twice.
        table.emplace(key, translation);
        table.emplace(closedKey, translation);
        table.emplace(closedKey.Replace(u'\uFF5E', u'\u301C'), translation);
    }
    return table;
}

TranslationTable MakeSoftLabelTable(const TextRows& rows) {
    TranslationTable table;
    for (const Array<String>& row : rows) {
        // A row without a label of its own, such as the empty line after the file's last line break, gives none.
        if (row.Length() >= 2) table.emplace(WithYenSigns(row[0]), WithYenSigns(row[1]));
    }
    return table;
}

TextRows RowsOf(std::span<const BuiltInRow> table) {
    Vector<Array<String>> rows;
    for (const BuiltInRow& row : table) rows.Add({row.source, row.translation});
    return rows.ToArray();
}

TextRows RowsOf(const Array<String>& lines, bool lineBreaks) {
    Vector<Array<String>> rows;
    // With lineBreaks, a backslash and "n" written in the line become a real line break. This
    // comes before the yen signs, which would swallow the backslash.
    for (const String& line : lines) rows.Add((lineBreaks ? line.Replace("\\n", "\n") : line).Split(u'\t'));
    return rows.ToArray();
}

TranslationTable MakeBuiltInTextTable(const TextRows& rows) {
    TranslationTable table;
    for (const TextRows& part : {rows, RowsOf(STOCK_SCREEN_TABLE)}) {
        for (const Array<String>& row : part) {
            for (String& cell : row) cell = WithYenSigns(WithBreakTags(cell));
        }
        // merge keeps the entries already in the table, so the given rows win over the stock
        // screen texts.
        table.merge(MakeTextTable(part));
    }
    return table;
}

// Accepts a null table. Null means no entry, while an empty text is a translation like any other,
// so callers must test for null.
String Find(const TranslationTable* table, const String& source) {
    if (!table) return nullptr;
    const auto found = table->find(source);
    return found == table->end() ? nullptr : found->second;
}

String WithYenSigns(const String& text) {
    return text.Contains(u'\\') ? text.Replace(u'\\', u'¥') : text;
}

String WithBreakTags(const String& text) {
    // "\r\n" has to go first, or its return would be left in front of the tag.
    return text.Contains(u'\n') ? text.Replace("\r\n", "<br>").Replace("\n", "<br>") : text;
}

String WithLowerCaseColors(const String& text) {
    return RewriteTags(text, kColorTag, [](const String& value) {
        // Takes all capital letters, not just the hexadecimal ones, so "RED" becomes "red". A
        // value in mixed case, such as "Red", stays.
        return ConsistsOf(value, u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ") ? value.ToLower() : value;
    });
}

String LeadingPositionTag(const String& text) {
    // Without a ">" IndexOf gives -1, the length is 0 and the result is empty.
    return text.View().starts_with(kPositionTag) ? text.Substring(0, text.IndexOf(u'>') + 1) : String::Empty();
}

String WithoutLeadingPositionTag(const String& text) {
    return text.Substring(LeadingPositionTag(text).Length());
}

// Drops the tags whose value is a lower-case word, such as "<po=left>", and keeps others, such as
// "<po=12>". The closing tags all go.
String WithoutPositionTags(const String& text) {
    const auto dropNamed = [](const String& value) {
        return ConsistsOf(value, u"abcdefghijklmnopqrstuvwxyz") ? nullptr : value;
    };
    return RewriteTags(text, kPositionTag, dropNamed).Replace("</po>", "");
}

}  // namespace brix::Language
