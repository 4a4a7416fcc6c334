// Insets from the four edges of a rectangle.
#pragma once

#include "framework/base/size.h"

namespace brix {

enum class Alignment { None = 0, Left = 1, Top = 2, Right = 3, Bottom = 4 };

template <class T>
struct BasicPadding : GeometricValue<BasicPadding<T>, T> {
    using Base = GeometricValue<BasicPadding, T>;
    static const BasicPadding Null;

    T Left = 0;
    T Top = 0;
    T Right = 0;
    T Bottom = 0;

    constexpr BasicPadding() = default;
    constexpr explicit BasicPadding(T all) : BasicPadding(all, all, all, all) {}
    constexpr BasicPadding(T left, T top, T right, T bottom, bool empty = false)
        : Base(empty), Left(left), Top(top), Right(right), Bottom(bottom) {}
    // Implicit only towards a floating type; going to an integral one must be written out, since
    // fractions may be lost. The empty flag is carried over.
    template <class U>
    constexpr explicit(std::is_integral_v<T>) BasicPadding(const BasicPadding<U>& p)
        : BasicPadding(geometry::Convert<T>(p.Left), geometry::Convert<T>(p.Top), geometry::Convert<T>(p.Right),
                       geometry::Convert<T>(p.Bottom), p.IsEmpty()) {}

    constexpr void Set(T all) { Set(all, all, all, all); }
    // The empty flag survives: a copy of Null stays empty whatever is set.
    constexpr void Set(T left, T top, T right, T bottom) { *this = {left, top, right, bottom, this->IsEmpty()}; }

    // The room that the insets take up together: {1, 2, 3, 4} gives 4 wide and 6 high.
    constexpr BasicSize<T> Size() const { return {Left + Right, Top + Bottom}; }

    String ToString() const {
        return this->Labelled({{"Left", Left}, {"Top", Top}, {"Right", Right}, {"Bottom", Bottom}});
    }
    static constexpr auto Fields(auto& p) { return std::array{&p.Left, &p.Top, &p.Right, &p.Bottom}; }
};

// Defined out here because the class is incomplete inside its own body. The flag is what sets it
// apart from BasicPadding(0).
template <class T>
constexpr BasicPadding<T> BasicPadding<T>::Null{0, 0, 0, 0, true};

using Padding = BasicPadding<int>;
using PaddingF = BasicPadding<float>;

}  // namespace brix
