#include "framework/base/j_character.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

namespace brix {
namespace {

// The zero of each run of ten decimal digits in the basic plane.
constexpr char16_t kZeros[] = {0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
                               0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0,
                               0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
                               0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

// Unicode's own classes, whatever the player's locale is.
locale_t Unicode() {
    static const locale_t locale = [] {
        const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return utf8 ? utf8 : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

}  // namespace

bool JCharacter::IsDigit(char16_t unit) {
    return std::ranges::any_of(kZeros, [=](char16_t zero) { return unit >= zero && unit < zero + 10; });
}

bool JCharacter::IsLetter(char16_t unit) {
    return iswalpha_l(unit, Unicode()) && !IsDigit(unit);
}

bool JCharacter::IsLowerCase(char16_t unit) {
    return iswlower_l(unit, Unicode());
}

bool JCharacter::IsUpperCase(char16_t unit) {
    return iswupper_l(unit, Unicode());
}

bool JCharacter::IsWhiteSpace(char16_t unit) {
    const bool noBreakSpace = unit == 0x00A0 || unit == 0x2007 || unit == 0x202F;
    return noBreakSpace || iswspace_l(unit, Unicode());
}

// Names of files and keys are mostly ASCII, whose cases the locale's tables give no differently.
char16_t JCharacter::ToLowerCase(char16_t unit) {
    if (unit < 0x80) return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit;
    return static_cast<char16_t>(towlower_l(unit, Unicode()));
}

char16_t JCharacter::ToUpperCase(char16_t unit) {
    if (unit < 0x80) return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - (u'a' - u'A')) : unit;
    return static_cast<char16_t>(towupper_l(unit, Unicode()));
}

}  // namespace brix
