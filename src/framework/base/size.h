// A width and a height.
#pragma once

#include "framework/base/geometric_value.h"

namespace brix {

// Holds just the two lengths, with no check on their sign.
template <class T>
struct BasicSize : GeometricValue<BasicSize<T>, T> {
    using Base = GeometricValue<BasicSize, T>;
    // Zero lengths with the empty flag set; a plain 0 by 0 size lacks the flag.
    static const BasicSize Null;

    T Width = 0;
    T Height = 0;

    constexpr BasicSize() = default;
    constexpr BasicSize(T width, T height, bool empty = false) : Base(empty), Width(width), Height(height) {}
    // Explicit only towards integers, where fractions can be lost.
    template <class U>
    constexpr explicit(std::is_integral_v<T>) BasicSize(const BasicSize<U>& s)
        : BasicSize(geometry::Convert<T>(s.Width), geometry::Convert<T>(s.Height), s.IsEmpty()) {}

    // The empty flag stays as it was.
    constexpr void Set(T width, T height) { *this = {width, height, this->IsEmpty()}; }

    String ToString() const { return this->Labelled({{"Width", Width}, {"Height", Height}}); }
    static constexpr auto Fields(auto& s) { return std::array{&s.Width, &s.Height}; }
};

// Stands outside the struct because the type must be complete first.
template <class T>
constexpr BasicSize<T> BasicSize<T>::Null{0, 0, true};

using Size = BasicSize<int>;
using SizeF = BasicSize<float>;

}  // namespace brix
