// One UTF-16 unit, and its Unicode classes and case mappings.
#pragma once

#include "framework/base/boxed.h"

namespace brix {

class JCharacter : public Boxed<char16_t> {
public:
    static constexpr char16_t MIN_VALUE = 0;
    static constexpr char16_t MAX_VALUE = 0xFFFF;

    using Boxed::Boxed;
    constexpr char16_t CharValue() const { return value_; }

    // A decimal digit of any script.
    static bool IsDigit(char16_t unit);
    static bool IsLetter(char16_t unit);
    static bool IsLowerCase(char16_t unit);
    static bool IsUpperCase(char16_t unit);
    static bool IsWhiteSpace(char16_t unit);
    static char16_t ToLowerCase(char16_t unit);
    static char16_t ToUpperCase(char16_t unit);
};

}  // namespace brix
