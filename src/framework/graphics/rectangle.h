// Rectangles held by their four edges. Nothing normalises them: a width or height may be negative.
#pragma once

#include "framework/base/rect.h"

namespace brix {

template <typename T>
struct BasicRectangle {
    T left = 0, top = 0, right = 0, bottom = 0;

    constexpr BasicRectangle() = default;
    constexpr BasicRectangle(T l, T t, T r, T b) : left(l), top(t), right(r), bottom(b) {}
    // Explicit because it can lose something: from float to int each edge is cut towards zero, so
    // 2.7 becomes 2 and -2.7 becomes -2.
    template <typename U>
    explicit constexpr BasicRectangle(const BasicRectangle<U>& other)
        : BasicRectangle(other.left, other.top, other.right, other.bottom) {}

    constexpr void Set(T l, T t, T r, T b) { *this = {l, t, r, b}; }
    template <typename U>
    constexpr void Set(const BasicRectangle<U>& other) {
        *this = BasicRectangle(other);
    }

    // Edges 10 and 4 give -6, and ToRect passes such a negative size on.
    constexpr T Width() const { return right - left; }
    constexpr T Height() const { return bottom - top; }
    RectF ToRect() const { return RectF(left, top, Width(), Height()); }

    // Compares edge by edge, so a flipped rectangle differs from its upright twin.
    bool operator==(const BasicRectangle&) const = default;
};

using Rectangle = BasicRectangle<int>;
using RectangleF = BasicRectangle<float>;

}  // namespace brix
