// An array with a slot for each value of an enumeration. The enumeration lists its members in a function beside it:
//
//   constexpr auto EnumValues(Fruit) { return std::array{Fruit::Apple, Fruit::Pear}; }
#pragma once

#include <algorithm>
#include <span>
#include <type_traits>

#include "framework/base/array.h"

namespace brix {

template <class E>
concept IntEnum = std::is_enum_v<E> && sizeof(E) == sizeof(int);

template <IntEnum E, class T>
class EnumArray {
public:
    struct Adopt {};

    // One more than the largest member: gaps get slots too.
    static constexpr int GetLength() {
        int length = 0;
        for (const E member : EnumValues(E{})) length = std::max(length, GetIndex(member) + 1);
        return length;
    }

    EnumArray() : ary_(GetLength()) {}
    // Copies as many values as there are slots.
    explicit EnumArray(const Array<T>& values) : EnumArray() {
        std::copy_n(values.begin(), std::min(values.Length(), Length()), ary_.begin());
    }
    // Shares the caller's array, whatever its length.
    EnumArray(Adopt, Array<T> values) : ary_(std::move(values)) {}

    T& operator[](int index) const { return ary_[index]; }
    T& operator[](E key) const { return ary_[GetIndex(key)]; }
    int Length() const { return ary_.Length(); }
    int Count() const { return Length(); }

    // Like an Array this is a handle: only a clone has slots of its own.
    EnumArray Clone() const {
        EnumArray clone;
        CopyTo(clone.ary_, 0);
        return clone;
    }
    void CopyTo(const Array<T>& target, int index) const {
        std::ranges::copy(ary_, target.Span(index, Length()).begin());
    }
    void Clear() { Init(T()); }
    void Init(const T& value) { ary_.Fill(value); }

    T* begin() const { return ary_.begin(); }
    T* end() const { return ary_.end(); }

protected:
    Array<T> ary_;

private:
    static constexpr int GetIndex(E key) { return static_cast<int>(key); }
};

}  // namespace brix
