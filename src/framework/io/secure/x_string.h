// The text of the X family. It has the operations of a plain string, and the plain text's hash.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>

#include "framework/base/exceptions.h"
#include "framework/io/secure/masked_text.h"
#include "framework/io/secure/x_number.h"

namespace brix {

enum class StringComparison { Ordinal, IgnoreCase };
enum class StringSplitOptions { None, RemoveEmptyEntries };
enum class NormalizationForm { FormC, FormD, FormKC, FormKD };

class XString : public MaskedText<XString, XConfig> {
public:
    // As a count: as far as the text goes.
    static constexpr int ALL = std::numeric_limits<int>::max();

    using MaskedText::CompareTo;
    using MaskedText::EndsWith;
    using MaskedText::Equals;
    using MaskedText::IndexOf;
    using MaskedText::LastIndexOf;
    using MaskedText::MaskedText;
    using MaskedText::Replace;
    using MaskedText::StartsWith;
    using MaskedText::ToCharArray;
    using MaskedText::Trim;
    using MaskedText::ValueOf;

    XString() = default;
    XString(char16_t unit, int count) : MaskedText(String(unit, count)) {}

    // Compared as an object, another XString is not a plain string, and null lies below every text.
    int CompareTo(const XString& /*other*/) const {
        throw ArgumentException("An XString is compared only with a plain string");
    }
    int CompareTo(std::nullptr_t) const { return 1; }

    // UTF-8; a byte-order mark stays in the text.
    static XString ValueOf(const Bytes& bytes) { return bytes.IsNull() ? String() : String(AsChars(bytes.Span())); }
    template <class Element>
    static auto ToArray(const Array<Element>& array) {
        return masked::Convert<XString>(array);
    }

    // The same text under a mask of its own.
    XString Clone() const { return Get(); }
    int GetHashCode() const { return static_cast<int>(std::hash<String>()(Get())); }

    bool Equals(const String& other, StringComparison comparison) const;
    bool EqualsIgnoreCase(const String& other) const { return Equals(other, StringComparison::IgnoreCase); }
    bool Contains(const String& text) const { return Get().Contains(text); }
    bool StartsWith(const String& prefix, StringComparison comparison) const;
    bool EndsWith(const String& suffix, StringComparison comparison) const;

    // These search `count` units: forwards from `start`, or backwards from it (by default from the end).
    int IndexOf(char16_t unit, int start, int count) const { return IndexOf(String(unit, 1), start, count); }
    int IndexOf(const String& text, int start, int count, StringComparison comparison = {}) const;
    int IndexOfAny(const String& units, int start = 0, int count = ALL) const;
    int LastIndexOf(char16_t unit, int start, int count) const { return LastIndexOf(String(unit, 1), start, count); }
    int LastIndexOf(const String& text, int start = ALL, int count = ALL, StringComparison comparison = {}) const;
    int LastIndexOfAny(const String& units, int start = ALL, int count = ALL) const;

    void CopyTo(int sourceIndex, const Array<char16_t>& destination, int destinationIndex, int count) const;
    Array<char16_t> ToCharArray(int start, int length) const { return Substring(start, length).ToCharArray(); }
    // The characters, for a range-based loop.
    String GetEnumerator() const { return Get(); }

    XString Insert(int index, const String& text) const { return Get().Insert(index, text); }
    XString Remove(int start) const { return Substring(0, start); }
    XString Remove(int start, int length) const { return Get().Remove(start, length); }
    XString Replace(const String& oldText, const String& newText) const { return Get().Replace(oldText, newText); }
    XString PadLeft(int length, char16_t padding = u' ') const { return Get().PadLeft(length, padding); }
    XString PadRight(int length, char16_t padding = u' ') const { return Get().PadRight(length, padding); }
    XString ToLower() const { return ToLowerCase(); }
    XString ToUpper() const { return ToUpperCase(); }
    XString ToLowerInvariant() const { return ToLowerCase(); }
    XString ToUpperInvariant() const { return ToUpperCase(); }
    // These strip any of `units`; without any, white space.
    XString Trim(const String& units) const { return TrimStart(units).TrimEnd(units); }
    XString TrimStart(const String& units = nullptr) const;
    XString TrimEnd(const String& units = nullptr) const;

    XString Normalize(NormalizationForm form = {}) const;
    bool IsNormalized(NormalizationForm form = {}) const { return Normalize(form).Equals(Get()); }

    // At most `count` pieces; the last holds the rest.
    Array<XString> Split(const Array<String>& separators, int count = ALL, StringSplitOptions options = {}) const;
    Array<XString> Split(char16_t separator, int count = ALL, StringSplitOptions options = {}) const {
        return Split(Array<String>{String(separator, 1)}, count, options);
    }
};

}  // namespace brix
