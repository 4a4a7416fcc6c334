/*
 * Fills placeholders, cuts text into pieces, pads it and decodes bytes whose encoding must be
 * guessed. Splitting ends in the five-argument Split, which the two-argument Replace also uses to
 * cut its tab-separated arguments, and LoadStringArray gathers a whole stream before splitting it.
 * The honorific helpers serve that same Replace, and remove something only while the shared
 * SanSanRemove flag is set.
 */
#include "framework/base/string_util.h"

#include <array>

#include "engine/charset.h"
#include "framework/base/base_hooks.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_string.h"
#include "framework/base/streams.h"
#include "framework/base/string_ex.h"
#include "framework/base/vector.h"

namespace brix {
namespace {

constexpr char16_t kBackslash = u'\\';
constexpr std::u16string_view kHonorific = u"さん";
constexpr std::u16string_view kClosedHonorific = u"さん</co>";

// The length of the first honorific, with its closing tag, if `text` begins with two of them; otherwise 0.
std::size_t DoubledHonorificAt(std::u16string_view text) {
    // The closed form has to be tried first, because the plain one is its prefix: "さん</co>さん"
    // would otherwise be read as "さん" followed by "<" and count as no pair. Here it gives 7.
    const std::u16string_view first = text.starts_with(kClosedHonorific) ? kClosedHonorific : kHonorific;
    return text.starts_with(first) && text.substr(first.size()).starts_with(kHonorific) ? first.size() : 0;
}

// Copies the first of a pair and skips the second, then goes on behind both. A run of three
// therefore leaves two: the first pair becomes one, and the third stands alone.
String WithoutDoubledHonorifics(const String& text) {
    StringBuilder result;
    for (std::u16string_view rest = text.View(); !rest.empty();) {
        const std::size_t first = DoubledHonorificAt(rest);
        result.Append(rest.substr(0, first > 0 ? first : 1));
        rest.remove_prefix(first > 0 ? first + kHonorific.size() : 1);
    }
    return result.ToString();
}

bool HasDoubledHonorific(const String& text) {
    return !text.IsNull() && WithoutDoubledHonorifics(text) != text;
}

// Counts the backslashes directly before `position`, never looking back beyond `start`. An odd
// count means that the last one is free to protect the separator; with two, they form an escaped
// backslash and the separator still splits.
bool IsEscaped(const String& text, int start, int position) {
    int backslashes = 0;
    while (position - backslashes > start && text[position - backslashes - 1] == kBackslash) ++backslashes;
    return backslashes % 2 == 1;
}

String TrimControls(const String& text) {
    int begin = 0;
    int end = text.Length();
    while (begin < end && text[begin] <= u' ') ++begin;
    while (begin < end && text[end - 1] <= u' ') --end;
    return text.Substring(begin, end - begin);
}

}  // namespace

String StringUtil::Replace(const String& value, const String& args) {
    if (value.IsNull()) return value;
    String result = value;
    int index = 0;
    // Empty pieces are kept so that a piece's place matches its number: "a\t\tb" fills <1> with
    // the empty piece, provided the translation leaves it empty. The arguments go in one after
    // another, so a "<1>" inside the first argument is filled by the second.
    for (const String& piece : Split(args, "\t", false, false, false)) {
        const String argument = BaseHooks::translateArgument(piece);
        // Must be worked out before the replacement. If neither side had a doubled honorific, one
        // found afterwards arose where they met; doubles that were already there are left alone.
        const bool dedupe = SanSanRemove && !HasDoubledHonorific(result) && !HasDoubledHonorific(argument);
        result = Replace(result, Concat('<', index++, '>'), argument);
        if (dedupe) result = WithoutDoubledHonorifics(result);
    }
    return result;
}

String StringUtil::Replace(const String& value, const String& oldText, const String& newText) {
    return value.IsNull() || oldText.IsNull() || newText.IsNull() ? value : value.Replace(oldText, newText);
}

Array<String> StringUtil::Split(const String& text, const String& separator, bool trim, bool excludeZeroLength,
                                bool escape) {
    if (text.IsNullOrEmpty()) return Array<String>(0);
    if (separator.IsEmpty()) throw ArgumentException("The separator is empty.");
    // Splitting into lines accepts both line endings, so no piece keeps the "\r" of a "\r\n".
    const String source = separator.View() == u"\n" ? text.Replace("\r\n", "\n") : text;

    Vector<String> pieces;
    StringBuilder pending;
    // The round in which nothing more is found still runs, to add the tail; a text that ends in a
    // separator thus yields an empty last piece. The step after the body also runs on `continue`,
    // which moves past a protected separator.
    for (int start = 0, hit = 0; hit >= 0; start = hit + separator.Length()) {
        hit = source.IndexOf(separator, start);
        if (escape && hit >= 0 && IsEscaped(source, start, hit)) {
            // Leaves out the protecting backslash and keeps the separator as text, so the piece
            // goes on growing in `pending`. With "," as separator, "a\,b,c" gives "a,b" and "c".
            pending.Append(source.View().substr(start, hit - 1 - start)).Append(separator);
            continue;
        }
        String piece =
            pending.Append(source.View().substr(start, (hit < 0 ? source.Length() : hit) - start)).ToString();
        pending.Clear();
        if (escape) piece = Escape(piece);
        // Trimming follows the escapes, so a tab or newline that came from an escape at either end
        // goes too, and the test for emptiness sees the final piece.
        if (trim) piece = TrimControls(piece);
        if (!excludeZeroLength || !piece.IsEmpty()) pieces.Add(piece);
    }
    return pieces.ToArray();
}

Array<int> StringUtil::SplitIntegers(const String& text, const String& separator) {
    Vector<int> numbers;
    // The `true` here is `zeroSkip`, not `trim`: this overload trims anyway, and empty pieces do
    // not reach ParseInt.
    for (const String& piece : Split(text, separator, true)) numbers.Add(JInteger::ParseInt(piece));
    return numbers.ToArray();
}

String StringUtil::Escape(const String& text) {
    if (!text.Contains(kBackslash)) return text;
    StringBuilder result;
    for (int i = 0; i < text.Length(); ++i) {
        if (text[i] != kBackslash) {
            // Steps onto the escaped character, so a second backslash is not taken for the start
            // of another escape. A lone backslash at the end is dropped.
            result.Append(text[i]);
        } else if (++i < text.Length()) {
            if (text[i] == u't') result.Append('\t');
            if (text[i] == u'n') result.Append('\n');
            if (text[i] == kBackslash) result.Append(kBackslash);
        }
    }
    return result.ToString();
}

String StringUtil::FormatString(const String& value, int length, char16_t padding, bool left) {
    const int missing = length - StringEx::GetBytes(value).Length();
    if (missing <= 0) return value;
    const int width = StringEx::GetBytes(String(padding, 1)).Length();
    // Rounds up, so wide padding can exceed `length`: with 5 bytes missing and a padding of 3
    // bytes, (5 + 2) / 3 = 2 units add 6 bytes.
    const String run(padding, (missing + width - 1) / width);
    return left ? value + run : run + value;
}

String StringUtil::ToWideString(const String& text) {
    // The distance from "!" (0x21) to its full-width form (0xFF01); it is the same for the whole
    // range up to "~".
    constexpr char16_t kToFullWidth = 0xFEE0;
    std::u16string wide(text.View());
    for (char16_t& unit : wide) {
        if (unit >= u'!' && unit <= u'~') unit += kToFullWidth;
    }
    return wide;
}

Array<String> StringUtil::LoadStringArray(InputStream& stream, bool zeroSkip) {
    ByteArrayOutputStream whole;
    std::array<std::uint8_t, 4096> chunk;
    for (int count; (count = stream.Read(std::span(chunk))) > 0;) whole.Write(std::span(chunk).first(count));
    // Decoding waits until all chunks are joined, since a character of several bytes may straddle
    // two of them.
    return Split(JString::New(whole.ToByteArray()), "\n", false, zeroSkip, false);
}

String StringUtil::GetCode(const Bytes& bytes) {
    // Plain ASCII is valid UTF-8 as well, so it is reported as such.
    if (engine::IsValidUtf8(AsChars(bytes.Span()))) return JString::kUtf8;
    // Shift_JIS reads any bytes but those that end in a lead byte, which throw here as they would when decoded.
    JString::GetSJIS(bytes, 0, bytes.Length());
    return JString::kShiftJis;
}

String StringUtil::GetString(const Bytes& bytes) {
    try {
        return JString::New(bytes, GetCode(bytes));
    } catch (const IndexOutOfRangeException& cutShort) {
        ReportIgnored(cutShort);
        return JString::New(bytes);
    }
}

}  // namespace brix
