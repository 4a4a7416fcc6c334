// Rectangles by their top left corner and size.
#pragma once

#include "framework/base/point.h"

namespace brix {

// Only the corner and the size are stored; the right and bottom edges are computed from them.
// Nothing here forbids a negative size, and with one Contains answers false for every point.
template <class T>
struct BasicRect : GeometricValue<BasicRect<T>, T> {
    using Base = GeometricValue<BasicRect, T>;
    // Zero corner and size with the empty flag set. A rectangle that merely has no area is not
    // empty in this sense.
    static const BasicRect Null;

    T X = 0;
    T Y = 0;
    T Width = 0;
    T Height = 0;

    constexpr BasicRect() = default;
    constexpr BasicRect(T x, T y, T width, T height, bool empty = false)
        : Base(empty), X(x), Y(y), Width(width), Height(height) {}
    // Implicit towards float, explicit towards integers, where fractions can be lost; the empty
    // flag is carried over.
    template <class U>
    constexpr explicit(std::is_integral_v<T>) BasicRect(const BasicRect<U>& r)
        : BasicRect(geometry::Convert<T>(r.X), geometry::Convert<T>(r.Y), geometry::Convert<T>(r.Width),
                    geometry::Convert<T>(r.Height), r.IsEmpty()) {}

    // Replaces the four fields but keeps the empty flag.
    constexpr void Set(T x, T y, T width, T height) { *this = {x, y, width, height, this->IsEmpty()}; }

    constexpr T Left() const { return X; }
    constexpr T Top() const { return Y; }
    // One past the last column for integers: X 10 and Width 5 give 15, while the last column
    // inside is 14.
    constexpr T Right() const { return X + Width; }
    constexpr T Bottom() const { return Y + Height; }
    // Setting the left or top moves the rectangle; setting the right or bottom resizes it.
    constexpr void SetLeft(T left) { X = left; }
    constexpr void SetTop(T top) { Y = top; }
    // To place both edges, set the left one first, as moving it shifts the right one too: from X
    // 10 and Width 5, SetLeft(12) puts the right edge at 17, and SetRight(15) then makes the width
    // 3.
    constexpr void SetRight(T right) { Width = right - X; }
    constexpr void SetBottom(T bottom) { Height = bottom - Y; }
    // Integer halves are cut off: X 10 and Width 5 give 12.
    constexpr BasicPoint<T> Center() const { return {X + Width / 2, Y + Height / 2}; }

    // The left and top edges are inside, the right and bottom edges outside.
    constexpr bool Contains(T x, T y) const {
        // The empty flag decides first, whatever the fields hold.
        return !this->IsEmpty() && X <= x && x < Right() && Y <= y && y < Bottom();
    }

    // A float factor makes a float rectangle.
    template <class U, class R = std::common_type_t<T, U>>
    constexpr BasicRect<R> operator*(U factor) const {
        // Corner and size are both scaled, so the rectangle also moves relative to the origin:
        // (10, 20, 30, 40) times 2 is (20, 40, 60, 80).
        return BasicRect<R>(X * factor, Y * factor, Width * factor, Height * factor);
    }
    template <class U, class R = std::common_type_t<T, U>>
    constexpr BasicRect<R> operator/(U divisor) const {
        // The divisor is converted to the result type first, so an integer rectangle over a float
        // divides in float.
        const auto part = [=](R field) { return geometry::Quotient(field, static_cast<R>(divisor)); };
        return {part(X), part(Y), part(Width), part(Height)};
    }

    String ToString() const { return this->Labelled({{"X", X}, {"Y", Y}, {"Width", Width}, {"Height", Height}}); }
    static constexpr auto Fields(auto& r) { return std::array{&r.X, &r.Y, &r.Width, &r.Height}; }
};

template <class T>
constexpr BasicRect<T> BasicRect<T>::Null{0, 0, 0, 0, true};

using Rect = BasicRect<int>;
using RectF = BasicRect<float>;

}  // namespace brix
