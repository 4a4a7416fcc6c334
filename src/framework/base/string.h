// Immutable, shared text in UTF-16 units. Null is distinct from empty: using a null string throws, except in
// comparisons and in concatenation, where it counts as nothing. Plain literals are UTF-8.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/base/array.h"

namespace brix {

class String {
public:
    constexpr String() = default;
    constexpr String(std::nullptr_t) {}
    String(const char* utf8);
    String(const std::string& utf8) : String(std::string_view(utf8)) {}
    String(std::string_view utf8);
    String(const char16_t* units) : String(std::u16string(units)) {}
    String(std::u16string_view units) : String(std::u16string(units)) {}
    String(std::u16string units);
    String(char16_t unit, int count);
    // Keeps a literal 0 from passing for a null string.
    String(int) = delete;

    static const String& Empty();

    bool IsNull() const { return units_ == nullptr; }
    bool IsNullOrEmpty() const { return IsNull() || units_->empty(); }
    bool IsEmpty() const { return View().empty(); }
    int Length() const { return static_cast<int>(View().size()); }
    char16_t operator[](int index) const { return View()[CheckIndex(index, Length())]; }

    std::u16string_view View() const {
        if (IsNull()) [[unlikely]]
            ThrowNullReference();
        return *units_;
    }
    std::u16string_view ViewOrEmpty() const { return IsNull() ? std::u16string_view() : View(); }
    // Null gives the empty text.
    std::string ToUtf8() const;

    // A path of the system, whose bytes need not be UTF-8: ToPath gives back the very bytes, also after joining and
    // cutting. Those that are not UTF-8 are kept as units that no text has, which ToShownPath writes as "%NN".
    static String FromPath(std::string_view bytes);
    std::string ToPath() const;
    String ToShownPath() const;

    // By start and length; StringEx::SubstringJ goes by start and end.
    String Substring(int start) const;
    String Substring(int start, int length) const;

    // Ordinal searches; -1 when absent. LastIndexOf searches backwards from `from`, inclusive.
    int IndexOf(char16_t unit, int from = 0) const;
    int IndexOf(const String& text, int from = 0) const;
    int LastIndexOf(char16_t unit) const;
    int LastIndexOf(char16_t unit, int from) const;
    int LastIndexOf(const String& text) const;
    bool Contains(char16_t unit) const { return IndexOf(unit) >= 0; }
    bool Contains(const String& text) const { return IndexOf(text) >= 0; }
    bool StartsWith(const String& prefix) const;
    bool EndsWith(const String& suffix) const;

    String Replace(const String& oldText, const String& newText) const;
    String Replace(char16_t oldUnit, char16_t newUnit) const;
    String Insert(int index, const String& text) const;
    String Remove(int start, int length) const;
    // Strips Unicode white space, the ideographic space included.
    String Trim() const { return TrimStart().TrimEnd(); }
    String TrimStart() const;
    String TrimEnd() const;
    String PadLeft(int length, char16_t padding = u' ') const;
    String PadRight(int length, char16_t padding = u' ') const;
    String ToLower() const;
    String ToUpper() const;
    // Every piece, empty ones included, untrimmed. StringUtil::Split is the splitter with options.
    Array<String> Split(char16_t separator) const;
    Array<String> Split(const String& separator) const;

    // Whether both are the very same text in memory (or both null): a cheap test for caches.
    bool IsSameInstance(const String& other) const { return units_ == other.units_; }

    friend bool operator==(const String& a, const String& b);
    friend std::strong_ordering operator<=>(const String& a, const String& b);
    bool operator==(std::nullptr_t) const { return IsNull(); }

    template <class T>
    String& operator+=(const T& value);

    const char16_t* begin() const { return View().data(); }
    const char16_t* end() const { return begin() + Length(); }

private:
    std::shared_ptr<const std::u16string> units_;
};

std::ostream& operator<<(std::ostream& out, const String& text);

// Builds a String from texts, characters, numbers and booleans ("True", "False").
class StringBuilder {
public:
    StringBuilder& Append(const String& text);
    StringBuilder& Append(const char* utf8);
    StringBuilder& Append(const std::string& utf8) { return Append(String(utf8)); }
    StringBuilder& Append(const char16_t* units) { return Append(std::u16string_view(units)); }
    StringBuilder& Append(const std::u16string& units) { return Append(std::u16string_view(units)); }
    StringBuilder& Append(std::u16string_view units);

    template <class T>
    requires std::is_arithmetic_v<T> StringBuilder& Append(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            return Append(value ? "True" : "False");
        } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, char16_t>) {
            units_ += static_cast<char16_t>(value);
            return *this;
        } else if constexpr (std::is_floating_point_v<T>) {
            return AppendReal(value);
        } else {
            return Append(std::to_string(value).c_str());
        }
    }

    int Length() const { return static_cast<int>(units_.size()); }
    void Clear() { units_.clear(); }
    std::u16string_view View() const { return units_; }
    String ToString() const& { return units_; }
    String ToString() && { return std::move(units_); }

private:
    StringBuilder& AppendReal(float value);
    StringBuilder& AppendReal(double value);

    std::u16string units_;
};

// Concat("Lv", level, '/', max). Unlike `+`, it needs no String among its first two operands.
template <class... Parts>
String Concat(const Parts&... parts) {
    StringBuilder builder;
    (builder.Append(parts), ...);
    return std::move(builder).ToString();
}

String operator+(const String& a, const String& b);

template <class Text, class Number>
requires std::is_same_v<Text, String> && std::is_arithmetic_v<Number> String operator+(const Text& text,
                                                                                       Number number) {
    return Concat(text, number);
}

template <class Number, class Text>
requires std::is_arithmetic_v<Number> && std::is_same_v<Text, String> String operator+(Number number,
                                                                                       const Text& text) {
    return Concat(number, text);
}

template <class T>
String& String::operator+=(const T& value) {
    return *this = Concat(*this, value);
}

}  // namespace brix

template <>
struct std::hash<brix::String> {
    std::size_t operator()(const brix::String& text) const {
        return std::hash<std::u16string_view>()(text.ViewOrEmpty());
    }
};
