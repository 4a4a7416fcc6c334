/*
 * Writes nested lists of strings as one text and reads them back. Write and Read are mirror images
 * that recurse over the list type, taking one separator per level and ending at a String, where
 * Escape and Unescape take over. Split does the cutting for Read and relies on Escape having put a
 * backslash before each special character inside an element.
 */
#include "framework/platform/list_text.h"

#include <vector>

namespace brix::native::util::StringUtil {
namespace {

constexpr char16_t ESCAPE = u'\\';
// From the outermost level in.
constexpr std::u16string_view SEPARATORS = u",&@";

// Covers the separators of all levels, so an element is escaped alike however deep it lies.
bool IsSpecial(char16_t unit) {
    return unit == ESCAPE || SEPARATORS.find(unit) != std::u16string_view::npos;
}

// The level indexes SEPARATORS, so lists can nest three deep; a fourth level needs another
// separator there.
template <class T>
String Write(const T& value, std::size_t level = 0) {
    if constexpr (std::is_same_v<T, String>) {
        return Escape(value);
    } else {
        StringBuilder text;
        for (int i = 0; i < value.Length(); ++i) {
            if (i > 0) text.Append(SEPARATORS[level]);
            text.Append(Write(value[i], level + 1));
        }
        return std::move(text).ToString();
    }
}

template <class T>
T Read(const String& text, std::size_t level = 0) {
    if (text.IsNull()) return nullptr;
    if constexpr (std::is_same_v<T, String>) {
        return Unescape(text);
    } else {
        const Array<String> pieces = Split(text, SEPARATORS[level]);
        T list(pieces.Length());
        // The element type picks the next step: another list is split again, a String is
        // unescaped.
        for (int i = 0; i < pieces.Length(); ++i) list[i] = Read<typename T::value_type>(pieces[i], level + 1);
        return list;
    }
}

}  // namespace

String Escape(const String& element) {
    // Null becomes no text at all, while an empty string becomes two quotes, which keeps the two
    // apart.
    if (element.IsNull()) return String::Empty();
    std::u16string escaped = u"\"";
    for (const char16_t unit : element) {
        if (IsSpecial(unit)) escaped += ESCAPE;
        escaped += unit;
    }
    return escaped + u'"';
}

String Unescape(const String& piece) {
    if (piece.IsNullOrEmpty()) return nullptr;
    std::u16string element;
    // The first and last characters are taken to be the quotes and are skipped without a look.
    const int closingQuote = piece.Length() - 1;
    for (int i = 1; i < closingQuote; ++i) {
        // In text from Escape only a backslash is met here, as the separators come after one; the
        // character that follows it is taken literally.
        if (IsSpecial(piece[i])) ++i;
        if (i < closingQuote) element += piece[i];
    }
    return element;
}

Array<String> Split(const String& text, char16_t separator) {
    std::vector<String> pieces;
    int start = 0;
    for (int i = 0; i < text.Length(); ++i) {
        if (text[i] == ESCAPE) {
            // Steps over the escaped character, so b\,c stays in one piece. Quotes play no part: a
            // bare separator between them would cut.
            ++i;
        } else if (text[i] == separator) {
            pieces.push_back(text.Substring(start, i - start));
            start = i + 1;
        }
    }
    // The rest after the last separator, even if empty, so n cuts give n + 1 pieces.
    pieces.push_back(text.Substring(start));
    return Array<String>::From(pieces);
}

String GetString(const Array<String>& list) {
    return Write(list);
}

String GetString(const Array<Array<String>>& lists) {
    return Write(lists);
}

String GetString(const Array<Array<Array<String>>>& lists) {
    return Write(lists);
}

Array<String> GetStrArray(const String& text) {
    return Read<Array<String>>(text);
}

Array<Array<String>> GetStrArray2(const String& text) {
    return Read<Array<Array<String>>>(text);
}

Array<Array<Array<String>>> GetStrArray3(const String& text) {
    return Read<Array<Array<Array<String>>>>(text);
}

}  // namespace brix::native::util::StringUtil
