// The game's own masked counters.
#pragma once

#include <cstdint>

#include "framework/io/secure/secure_number.h"

namespace brix::game {

// Holds the value in a SecureLong whatever Plain is, so each read narrows it back to Plain. An
// ExByte at 127 given Add(1) sums to 128 as an int, and the cast stores -128.
template <class Plain>
class ExSecureNumber {
public:
    explicit ExSecureNumber(Plain value = 0) : value_(value) {}

    ExSecureNumber& Set(Plain value) {
        value_.Set(value);
        return *this;
    }
    // Reads the other counter's plain value and stores it through the overload above.
    ExSecureNumber& Set(const ExSecureNumber& other) { return Set(other.Get()); }
    Plain Get() const { return static_cast<Plain>(value_.Get()); }
    // Wraps at the plain type's width.
    void Add(Plain value) { Set(static_cast<Plain>(Get() + value)); }
    String ToString() const { return value_.ToString(); }

private:
    SecureLong value_;
};

using ExByte = ExSecureNumber<std::int8_t>;
using ExInt = ExSecureNumber<int>;
using ExLong = ExSecureNumber<std::int64_t>;

}  // namespace brix::game
