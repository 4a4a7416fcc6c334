// An immutable text whose units are held XORed with a random mask. Like String it may be null, and it converts to and
// from String. Operations that give a text give a masked one.
#pragma once

#include <concepts>
#include <cstddef>

#include "framework/base/array.h"
#include "framework/base/j_string.h"
#include "framework/base/string.h"
#include "framework/base/string_ex.h"

namespace brix {

template <class Self, class Family>
class MaskedText {
public:
    using Plain = String;

    MaskedText() = default;
    MaskedText(std::nullptr_t) {}
    MaskedText(const char* utf8) : MaskedText(String(utf8)) {}
    MaskedText(const String& text) : bitmask_(static_cast<char16_t>(Family::NextMask())), value_(Generate(text)) {}
    explicit MaskedText(const Array<char16_t>& units) : MaskedText(JString::ValueOf(units)) {}
    MaskedText(const Array<char16_t>& units, int offset, int count)
        : MaskedText(JString::ValueOf(units, offset, count)) {}

    static Self ValueOf(const String& text) { return text; }
    // The text of a number, a character, a run of characters or an object.
    template <class... Value>
    requires requires(const Value&... value) { JString::ValueOf(value...); }
    static Self ValueOf(const Value&... value) { return JString::ValueOf(value...); }

    bool IsNull() const { return value_.IsNull(); }
    String Get() const { return Generate(value_); }
    String ToString() const { return Get(); }
    operator String() const { return Get(); }

    // These unmask only what they are asked for.
    int Length() const { return value_.Length(); }
    char16_t CharAt(int index) const { return static_cast<char16_t>(value_[index] ^ bitmask_); }
    char16_t operator[](int index) const { return CharAt(index); }
    void GetChars(int srcBegin, int srcEnd, const Array<char16_t>& dst, int dstBegin) const {
        for (int i = srcBegin; i < srcEnd; ++i) dst[dstBegin + i - srcBegin] = CharAt(i);
    }

    bool Equals(const String& other) const { return Get() == other; }
    int CompareTo(const String& other) const {
        const auto order = Get() <=> other;
        return (order > 0) - (order < 0);
    }
    bool StartsWith(const String& prefix) const { return Get().StartsWith(prefix); }
    bool StartsWith(const String& prefix, int toffset) const { return StringEx::StartsWith(Get(), prefix, toffset); }
    bool EndsWith(const String& suffix) const { return Get().EndsWith(suffix); }
    int IndexOf(char16_t ch, int fromIndex = 0) const { return Get().IndexOf(ch, fromIndex); }
    int IndexOf(const String& str, int fromIndex = 0) const { return Get().IndexOf(str, fromIndex); }
    int LastIndexOf(char16_t ch) const { return Get().LastIndexOf(ch); }
    int LastIndexOf(char16_t ch, int fromIndex) const { return Get().LastIndexOf(ch, fromIndex); }

    Array<char16_t> ToCharArray() const { return Array<char16_t>::From(Get().View()); }
    Bytes GetBytes() const { return StringEx::GetBytes(Get()); }
    Bytes GetBytes(const String& enc) const { return StringEx::GetBytes(Get(), enc); }

    Self Substring(int beginIndex) const { return Get().Substring(beginIndex); }
    Self Substring(int beginIndex, int length) const { return Get().Substring(beginIndex, length); }
    Self SubstringJ(int beginIndex) const { return Substring(beginIndex); }
    Self SubstringJ(int beginIndex, int endIndex) const { return Substring(beginIndex, endIndex - beginIndex); }
    Self Replace(char16_t oldChar, char16_t newChar) const { return Get().Replace(oldChar, newChar); }
    Self ToLowerCase() const { return Get().ToLower(); }
    Self ToUpperCase() const { return Get().ToUpper(); }
    Self Trim() const { return Get().Trim(); }

    template <std::convertible_to<String> Text>
    bool operator==(const Text& other) const {
        return Equals(other);
    }
    // Between two texts of the same kind. As a member it would match its left side as the base class and its right as
    // Self, so that C++20, which tries each comparison both ways round, would find no best match.
    friend bool operator==(const Self& a, const Self& b) { return a.Equals(b.Get()); }

    // Null counts as the empty text.
    template <std::convertible_to<String> Text>
    friend Self operator+(const Self& a, const Text& b) {
        return a.Get() + String(b);
    }
    template <std::convertible_to<String> Text>
    requires(!std::is_same_v<Text, Self>) friend Self operator+(const Text& a, const Self& b) {
        return String(a) + b.Get();
    }

private:
    // Masks and unmasks alike.
    String Generate(const String& from) const {
        if (from.IsNull()) return nullptr;
        std::u16string to(from.View());
        for (char16_t& unit : to) unit ^= bitmask_;
        return to;
    }

    char16_t bitmask_ = 0;
    String value_;
};

}  // namespace brix
