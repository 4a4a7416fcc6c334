/*
 * Implements text as a shared, unchanging buffer of UTF-16 units. Operations that alter text build
 * a new buffer, though Substring and the text form of Replace hand back the same one if nothing
 * changes. Searches and cuts read through View, which throws on null, while joining goes through
 * StringBuilder, where null adds nothing. UTF-8 and path bytes are converted by the engine on the
 * way in and out.
 */
#include "framework/base/string.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ostream>

#include "engine/charset.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_character.h"
#include "framework/base/vector.h"

namespace brix {
namespace {

// npos is the largest size_t, so absence is mapped to -1 explicitly.
int Found(std::size_t position) {
    return position == std::u16string_view::npos ? -1 : static_cast<int>(position);
}

// Maps unit by unit, so the length never changes and the two halves of a surrogate pair are mapped
// separately.
template <class Mapping>
String MapUnits(std::u16string_view units, Mapping mapping) {
    std::u16string mapped(units);
    for (char16_t& unit : mapped) unit = mapping(unit);
    return mapped;
}

template <class Real>
std::string RealText(Real value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const bool plain = value == 0 || (std::abs(value) >= 1e-4 && std::abs(value) < 1e15);
    std::array<char, 48> text;
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, format).ptr};
}

}  // namespace

String::String(const char* utf8) {
    // A null pointer leaves the string null rather than empty.
    if (utf8 != nullptr) *this = std::string_view(utf8);
}

String::String(std::string_view utf8) : String(engine::Utf8ToUtf16(utf8)) {}

String::String(std::u16string units) : units_(std::make_shared<const std::u16string>(std::move(units))) {}

String::String(char16_t unit, int count) : String(std::u16string(CheckSize(count), unit)) {}

const String& String::Empty() {
    // Built on the first call and shared by all later ones.
    static const String empty = "";
    return empty;
}

std::string String::ToUtf8() const {
    return engine::Utf16ToUtf8(ViewOrEmpty());
}

String String::FromPath(std::string_view bytes) {
    return engine::PathToUtf16(bytes);
}

std::string String::ToPath() const {
    return engine::Utf16ToPath(ViewOrEmpty());
}

String String::ToShownPath() const {
    // Null must be caught here, because ToPath turns it into empty bytes and the difference would
    // be lost.
    return IsNull() ? nullptr : String(engine::ShowableText(ToPath()));
}

String String::Substring(int start) const {
    // A start equal to the length gives the empty text; a larger one makes the length negative and
    // is left to CheckRange.
    return Substring(start, Length() - start);
}

String String::Substring(int start, int length) const {
    CheckRange(start, length, Length());
    // Asking for the full length returns this very buffer without copying, so IsSameInstance still
    // holds.
    return length == Length() ? *this : View().substr(start, length);
}

int String::IndexOf(char16_t unit, int from) const {
    // The bound is one more than the length so that a search may begin right behind the last unit.
    // Replace and Split do so when a hit ends the text.
    return Found(View().find(unit, CheckIndex(from, Length() + 1)));
}

int String::IndexOf(const String& text, int from) const {
    return Found(View().find(text.View(), CheckIndex(from, Length() + 1)));
}

int String::LastIndexOf(char16_t unit) const {
    return Found(View().rfind(unit));
}

int String::LastIndexOf(char16_t unit, int from) const {
    // Empty text has no index to start from, so it is answered before the check.
    return IsEmpty() ? -1 : Found(View().rfind(unit, CheckIndex(from, Length())));
}

int String::LastIndexOf(const String& text) const {
    return Found(View().rfind(text.View()));
}

bool String::StartsWith(const String& prefix) const {
    return View().starts_with(prefix.View());
}

bool String::EndsWith(const String& suffix) const {
    return View().ends_with(suffix.View());
}

String String::Replace(const String& oldText, const String& newText) const {
    // An empty oldText would be found at every start without moving on, and the loop below would
    // not end.
    if (oldText.IsEmpty() || !Contains(oldText)) return *this;
    StringBuilder result;
    int start = 0;
    // Hits are sought in the old text only, past the previous hit, so inserted text is not
    // replaced again: "a" to "aa" in "aba" gives "aabaa".
    for (int hit; (hit = IndexOf(oldText, start)) >= 0; start = hit + oldText.Length()) {
        result.Append(View().substr(start, hit - start)).Append(newText);
    }
    return result.Append(View().substr(start)).ToString();
}

String String::Replace(char16_t oldUnit, char16_t newUnit) const {
    return MapUnits(View(), [=](char16_t unit) { return unit == oldUnit ? newUnit : unit; });
}

String String::Insert(int index, const String& text) const {
    // An index equal to the length appends, and a null text inserts nothing.
    return Concat(Substring(0, index), text, Substring(index));
}

String String::Remove(int start, int length) const {
    CheckRange(start, length, Length());
    return Substring(0, start) + Substring(start + length);
}

String String::TrimStart() const {
    // If all is white space, the search stops at the end and the result is empty.
    return Substring(static_cast<int>(std::find_if_not(begin(), end(), JCharacter::IsWhiteSpace) - begin()));
}

String String::TrimEnd() const {
    // The length test must come first, or text of white space alone would lead to index -1.
    int length = Length();
    while (length > 0 && JCharacter::IsWhiteSpace((*this)[length - 1])) --length;
    return Substring(0, length);
}

String String::PadLeft(int length, char16_t padding) const {
    // The length is the total wanted, not the number of units to add: "7" padded to 3 with '0'
    // gives "007".
    return length <= Length() ? *this : String(padding, length - Length()) + *this;
}

String String::PadRight(int length, char16_t padding) const {
    return length <= Length() ? *this : *this + String(padding, length - Length());
}

String String::ToLower() const {
    return MapUnits(View(), JCharacter::ToLowerCase);
}

String String::ToUpper() const {
    return MapUnits(View(), JCharacter::ToUpperCase);
}

Array<String> String::Split(char16_t separator) const {
    return Split(String(separator, 1));
}

Array<String> String::Split(const String& separator) const {
    // An empty separator would match without advancing and keep the loop below running.
    if (separator.IsEmpty()) throw ArgumentException("The separator is empty.");
    Vector<String> pieces;
    int start = 0;
    for (int hit; (hit = IndexOf(separator, start)) >= 0; start = hit + separator.Length()) {
        pieces.Add(Substring(start, hit - start));
    }
    // The rest after the last hit is always added, so n hits give n + 1 pieces: "a,,b" gives "a",
    // "" and "b", and "a," ends with an empty piece.
    pieces.Add(Substring(start));
    return pieces.ToArray();
}

bool operator==(const String& a, const String& b) {
    // Two nulls share the same null pointer and are equal by the first test; a single null is then
    // ruled out before View could throw.
    return a.IsSameInstance(b) || (!a.IsNull() && !b.IsNull() && a.View() == b.View());
}

std::strong_ordering operator<=>(const String& a, const String& b) {
    // The operands are swapped so that null sorts first: with only a null this compares false with
    // true, which is less. Two nulls are equal.
    if (a.IsNull() || b.IsNull()) return b.IsNull() <=> a.IsNull();
    return a.View() <=> b.View();
}

String operator+(const String& a, const String& b) {
    return Concat(a, b);
}

std::ostream& operator<<(std::ostream& out, const String& text) {
    return out << (text.IsNull() ? "(null)" : text.ToUtf8());
}

StringBuilder& StringBuilder::Append(const String& text) {
    return Append(text.ViewOrEmpty());
}

StringBuilder& StringBuilder::Append(const char* utf8) {
    return utf8 == nullptr ? *this : Append(engine::Utf8ToUtf16(utf8));
}

StringBuilder& StringBuilder::Append(std::u16string_view units) {
    units_ += units;
    return *this;
}

// Has its own overload because widening would show the float's rounding: 0.1f gives "0.1" here,
// but "0.10000000149011612" as a double.
StringBuilder& StringBuilder::AppendReal(float value) {
    return Append(RealText(value));
}

StringBuilder& StringBuilder::AppendReal(double value) {
    return Append(RealText(value));
}

}  // namespace brix
