/*
 * Searches, trims, normalizes and splits a masked text by taking its plain form and wrapping what
 * comes out in new masked strings. To ignore case, both sides are upper-cased before they are
 * compared or searched. A search cuts the text down to a window, looks there, and shifts the
 * position it finds back to one in the whole text.
 */
#include "framework/io/secure/x_string.h"

#include <utf8proc.h>

#include <cstdlib>
#include <vector>

#include "framework/base/exceptions.h"
#include "framework/base/scope_exit.h"

namespace brix {
namespace {

// Null passes through unfolded, so that Equals can still be asked about it.
String Folded(const String& text, StringComparison comparison) {
    return comparison == StringComparison::IgnoreCase && !text.IsNull() ? text.ToUpper() : text;
}

// The run of a text that a search looks at.
struct Window {
    int start;
    String text;

    static Window Forwards(const String& whole, int start, int count) {
        // ALL has its own branch because it is the largest int, not a real length to cut by.
        return {start, count == XString::ALL ? whole.Substring(start) : whole.Substring(start, count)};
    }
    // The last index is itself part of the run: last 5 with count 3 gives end 6 and the units 3 to
    // 5.
    static Window Backwards(const String& whole, int last, int count) {
        const int end = last == XString::ALL ? whole.Length() : last + 1;
        return count == XString::ALL ? Forwards(whole, 0, end) : Forwards(whole, end - count, count);
    }

    // A hit at 1 in a window that starts at 3 is index 4 of the whole; a miss stays -1 without the
    // shift.
    int IndexInWhole(std::size_t found) const {
        return found == std::u16string_view::npos ? -1 : start + static_cast<int>(found);
    }
};

// The first match in array order wins, not the longest: of "a" and "ab", the text "abc" gives 1.
// Empty separators are passed over, since 0 means that none stands here.
int SeparatorLengthAt(const String& text, int index, const Array<String>& separators) {
    for (const String& separator : separators) {
        if (!separator.IsNullOrEmpty() && StringEx::StartsWith(text, separator, index)) return separator.Length();
    }
    return 0;
}

}  // namespace

bool XString::Equals(const String& other, StringComparison comparison) const {
    return Folded(Get(), comparison) == Folded(other, comparison);
}

bool XString::StartsWith(const String& prefix, StringComparison comparison) const {
    return Folded(Get(), comparison).StartsWith(Folded(prefix, comparison));
}

bool XString::EndsWith(const String& suffix, StringComparison comparison) const {
    return Folded(Get(), comparison).EndsWith(Folded(suffix, comparison));
}

int XString::IndexOf(const String& text, int start, int count, StringComparison comparison) const {
    const Window window = Window::Forwards(Folded(Get(), comparison), start, count);
    return window.IndexInWhole(window.text.View().find(Folded(text, comparison).View()));
}

int XString::IndexOfAny(const String& units, int start, int count) const {
    const Window window = Window::Forwards(Get(), start, count);
    return window.IndexInWhole(window.text.View().find_first_of(units.View()));
}

int XString::LastIndexOf(const String& text, int start, int count, StringComparison comparison) const {
    const Window window = Window::Backwards(Folded(Get(), comparison), start, count);
    return window.IndexInWhole(window.text.View().rfind(Folded(text, comparison).View()));
}

int XString::LastIndexOfAny(const String& units, int start, int count) const {
    const Window window = Window::Backwards(Get(), start, count);
    return window.IndexInWhole(window.text.View().find_last_of(units.View()));
}

void XString::CopyTo(int sourceIndex, const Array<char16_t>& destination, int destinationIndex, int count) const {
    // Both ranges are checked before a unit is copied. GetChars takes an end index where this
    // method takes a count.
    CheckRange(sourceIndex, count, Length());
    CheckRange(destinationIndex, count, destination.Length());
    GetChars(sourceIndex, sourceIndex + count, destination, destinationIndex);
}

XString XString::TrimStart(const String& units) const {
    if (units.IsNullOrEmpty()) return Get().TrimStart();
    int start = 0;
    while (start < Length() && units.Contains(CharAt(start))) ++start;
    // A text made up wholly of the given units leaves start at Length(), and so gives the empty
    // text.
    return Substring(start);
}

XString XString::TrimEnd(const String& units) const {
    if (units.IsNullOrEmpty()) return Get().TrimEnd();
    int end = Length();
    while (end > 0 && units.Contains(CharAt(end - 1))) --end;
    return Substring(0, end);
}

XString XString::Normalize(NormalizationForm form) const {
    const bool composed = form == NormalizationForm::FormC || form == NormalizationForm::FormKC;
    const bool compatible = form == NormalizationForm::FormKC || form == NormalizationForm::FormKD;
    const int options =
        UTF8PROC_STABLE | (composed ? UTF8PROC_COMPOSE : UTF8PROC_DECOMPOSE) | (compatible ? UTF8PROC_COMPAT : 0);

    const Bytes source = GetBytes();
    utf8proc_uint8_t* normalized = nullptr;
    // utf8proc_map allocates its result with malloc. The guard holds the pointer by reference and
    // is set up before the call, so the buffer is freed on the throw below as well.
    const ScopeExit release([&] { std::free(normalized); });
    const auto length =
        utf8proc_map(source.data(), source.Length(), &normalized, static_cast<utf8proc_option_t>(options));
    if (length < 0) throw ArgumentException(utf8proc_errmsg(length));
    return String(AsChars({normalized, static_cast<std::size_t>(length)}));
}

Array<XString> XString::Split(const Array<String>& separators, int count, StringSplitOptions options) const {
    if (CheckSize(count) == 0) return Array<XString>(0);
    const String text = Get();
    const bool keepEmpty = options == StringSplitOptions::None;
    std::vector<String> pieces;
    int start = 0;
    for (int i = 0; i < text.Length();) {
        const int separatorLength = SeparatorLengthAt(text, i, separators);
        if (separatorLength == 0) {
            ++i;
            continue;
        }
        if (keepEmpty || i > start) {
            // The last place is kept for the rest: "a,b,c" with count 2 gives "a" and "b,c".
            // Pieces dropped as empty do not count.
            if (static_cast<int>(pieces.size()) == count - 1) break;
            pieces.push_back(text.Substring(start, i - start));
        }
        // Both move past the separator even when its piece was dropped, so no unit belongs to two
        // separators.
        start = i += separatorLength;
    }
    // With None, "a," ends in an empty piece; with RemoveEmptyEntries it gives just "a".
    if (keepEmpty || start < text.Length()) pieces.push_back(text.Substring(start));
    return Array<XString>::From(pieces);
}

}  // namespace brix
