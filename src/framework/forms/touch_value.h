// Touch values: how a touch area tells its form what to change. One int carries a kind in its
// upper half and a signed 16-bit value in its lower half.
#pragma once

#include <cstdint>

#include "framework/base/arithmetic.h"
#include "framework/base/string.h"

namespace brix {

// The kind of a touch value, left in the upper half.
constexpr int TouchValueKind(int touchValue) {
    return touchValue & ~0xFFFF;
}
constexpr int TouchValueLow(int touchValue) {
    return static_cast<std::int16_t>(touchValue);
}
// The lower half read as an index, 0 to 65535.
constexpr int TouchValueIndex(int touchValue) {
    return touchValue & 0xFFFF;
}
// A kind, in the upper half, with the lower half of `value`.
constexpr int MakeTouchValue(int kind, int value) {
    return kind | TouchValueIndex(value);
}

// The answer to a query for a touch value, which may be "not mine".
struct TouchValue {
    constexpr TouchValue() = default;
    constexpr TouchValue(int value) : Value(value), Active(true) {}
    // Implicit too, so that `return false` is no answer rather than an answer of 0.
    constexpr TouchValue(bool active) : Active(active) {}
    template <class F>
    TouchValue(F) requires(LosesFraction<F, int>) = delete;

    constexpr explicit operator bool() const { return Active; }
    constexpr explicit operator int() const { return Value; }
    // The value in decimal, answer or not.
    String ToString() const { return Concat(Value); }

    static const TouchValue Empty;

    int Value = 0;
    bool Active = false;
};

inline constexpr TouchValue TouchValue::Empty{};

// Something whose state touch areas read and write.
class TouchValueAccessor {
public:
    virtual int GetTouchValue(int type, int index) = 0;
    virtual void SetTouchValue(int type, int value) = 0;

protected:
    ~TouchValueAccessor() = default;
};

}  // namespace brix
