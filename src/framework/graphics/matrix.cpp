/*
 * Builds up an affine transform in place and maps points through it. Rotation and scaling about a
 * pivot move the pivot to the origin, act there and move it back, with the translations in
 * opposite order for the Post and Pre forms. These steps check their arguments before the first
 * write, so a rejected NaN cannot leave a half-done transform.
 */
#include "framework/graphics/matrix.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "framework/base/exceptions.h"

namespace brix {
namespace {

void RejectNaN(std::initializer_list<float> values) {
    if (std::ranges::any_of(values, [](float value) { return std::isnan(value); })) {
        throw ArgumentException("A matrix cannot take NaN");
    }
}

Matrix Rotation(float angle) {
    const double radians = angle * std::numbers::pi / 180;
    const auto sin = static_cast<float>(std::sin(radians));
    const auto cos = static_cast<float>(std::cos(radians));
    // Turned by 90 degrees, (1, 0) lands at about (0, 1), which is clockwise where y runs down.
    return Matrix::Values{cos, sin, 0, -sin, cos, 0, 0, 0, 1};
}

}  // namespace

Matrix& Matrix::SetValues(std::span<const float> values) {
    std::copy_n(values.begin(), std::min(values.size(), mtx_.size()), mtx_.begin());
    return *this;
}

void Matrix::GetValues(std::span<float> values) const {
    std::copy_n(mtx_.begin(), std::min(values.size(), mtx_.size()), values.begin());
}

Matrix& Matrix::SetConcat(const Matrix& first, const Matrix& second) {
    // The product is built apart because either operand may be this matrix, as in PostConcat and
    // PreConcat.
    Values product{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            for (int k = 0; k < 3; ++k)
                product[row * 3 + column] += first.mtx_[row * 3 + k] * second.mtx_[k * 3 + column];
        }
    }
    mtx_ = product;
    return *this;
}

Matrix& Matrix::PostRotate(float angle, float px, float py) {
    RejectNaN({angle, px, py});
    return PostTranslate(-px, -py).PostConcat(Rotation(angle)).PostTranslate(px, py);
}

Matrix& Matrix::PreRotate(float angle, float px, float py) {
    RejectNaN({angle, px, py});
    return PreTranslate(px, py).PreConcat(Rotation(angle)).PreTranslate(-px, -py);
}

Matrix& Matrix::PostScale(float x, float y, float px, float py) {
    RejectNaN({x, y, px, py});
    // Scaling the identity by 2 about (10, 10) takes the x translation from -10 to -20 and back to
    // -10, so x = 10 stays put.
    PostTranslate(-px, -py);
    for (int row = 0; row < 9; row += 3) {
        mtx_[row] *= x;
        mtx_[row + 1] *= y;
    }
    return PostTranslate(px, py);
}

Matrix& Matrix::PreScale(float x, float y, float px, float py) {
    RejectNaN({x, y, px, py});
    PreTranslate(px, py);
    for (int column = 0; column < 3; ++column) {
        mtx_[column] *= x;
        mtx_[3 + column] *= y;
    }
    return PreTranslate(-px, -py);
}

Matrix& Matrix::PostTranslate(float x, float y) {
    RejectNaN({x, y});
    for (int row = 0; row < 9; row += 3) {
        mtx_[row] += x * mtx_[row + 2];
        mtx_[row + 1] += y * mtx_[row + 2];
    }
    return *this;
}

Matrix& Matrix::PreTranslate(float x, float y) {
    RejectNaN({x, y});
    // The offset runs through the existing transform: after a scale of 2, a Pre step of 5 moves
    // points by 10, a Post step by 5.
    for (int column = 0; column < 3; ++column) mtx_[6 + column] += mtx_[column] * x + mtx_[3 + column] * y;
    return *this;
}

void Matrix::MapPoints(float& x, float& y) const {
    // Held back because the line for y still needs the old x.
    const float mappedX = mtx_[6] + (x * mtx_[0] + y * mtx_[3]);
    y = mtx_[7] + (x * mtx_[1] + y * mtx_[4]);
    x = mappedX;
}

void Matrix::MapPoints(std::span<const float> src, std::span<float> dst) const {
    if (dst.size() < src.size()) throw ArgumentException("No room for the mapped points");
    // An odd element at the end is neither mapped nor copied.
    for (std::size_t i = 0; i + 1 < src.size(); i += 2) {
        dst[i] = src[i];
        dst[i + 1] = src[i + 1];
        MapPoints(dst[i], dst[i + 1]);
    }
}

}  // namespace brix
