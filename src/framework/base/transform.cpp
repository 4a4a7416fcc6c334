/*
 * Builds and applies 4 × 4 matrices. Translate, Scale and Rotate each form an elementary matrix
 * and hand it to the private Multiply, while LookAt overwrites the matrix first and then
 * translates. The TransVector family only reads the matrix; element kOrder * row + column is the
 * layout they all rely on, with the translation in elements 3, 7 and 11.
 */
#include "framework/base/transform.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "framework/base/exceptions.h"
#include "framework/base/fast_math.h"

namespace brix {
namespace {

constexpr int kOrder = 4;

void RejectInfinite(std::initializer_list<float> values) {
    if (std::ranges::any_of(values, [](float value) { return std::isinf(value); })) throw ArgumentException();
}

}  // namespace

void Transform::Set(std::span<const float> matrix) {
    // More than 16 elements are refused; with fewer, the remaining ones keep their values.
    CheckRange(0, static_cast<int>(matrix.size()), mtx_.Length());
    std::ranges::copy(matrix, mtx_.begin());
}

void Transform::Get(std::span<float> matrix) const {
    CheckRange(0, static_cast<int>(matrix.size()), mtx_.Length());
    std::copy_n(mtx_.begin(), matrix.size(), matrix.begin());
}

void Transform::Multiply(const Elements& right) {
    // The result needs a table of its own: the old elements are read until the last sum, and
    // `right` may be this matrix itself.
    Elements product{};
    for (int row = 0; row < kOrder; ++row) {
        for (int column = 0; column < kOrder; ++column) {
            for (int k = 0; k < kOrder; ++k) {
                product[kOrder * row + column] += mtx_[kOrder * row + k] * right[kOrder * k + column];
            }
        }
    }
    mtx_ = product;
}

void Transform::Translate(float x, float y, float z) {
    RejectInfinite({x, y, z});
    Multiply(Elements{1, 0, 0, x,  //
                      0, 1, 0, y,  //
                      0, 0, 1, z,  //
                      0, 0, 0, 1});
}

void Transform::Scale(float x, float y, float z) {
    RejectInfinite({x, y, z});
    Multiply(Elements{x, 0, 0, 0,  //
                      0, y, 0, 0,  //
                      0, 0, z, 0,  //
                      0, 0, 0, 1});
}

void Transform::Rotate(Vector3D axis, float angle) {
    RejectInfinite({axis.x_, axis.y_, axis.z_, angle});
    // A zero axis gives no direction to turn about, so it is accepted only with a zero angle.
    if (axis == Vector3D() && angle != 0) throw ArgumentException();
    axis.Normalize();
    const auto [x, y, z] = axis;
    const float s = FastMath::Sin(angle);
    const float c = FastMath::Cos(angle);
    const float t = 1 - c;
    // The rotation about a unit axis, hence the normalising above. For the axis (0, 0, 1) and 90
    // degrees, s = 1, c = 0 and t = 1, so the first two rows start 0, -1 and 1, 0, and the point
    // (1, 0, 0) goes to (0, 1, 0).
    Multiply(Elements{c + x * x * t, x * y * t - s * z, s * y + x * z * t, 0,  //
                      s * z + x * y * t, c + y * y * t, y * z * t - s * x, 0,  //
                      x * z * t - s * y, s * x + y * z * t, c + z * z * t, 0,  //
                      0, 0, 0, 1});
}

// Replaces the matrix with a view from `position`: the point looked at ends up on the positive z
// axis, and what lies towards `up` gets a negative y.
void Transform::LookAt(const Vector3D& position, const Vector3D& look, Vector3D& up) {
    Vector3D forward = look - position;
    forward.Normalize();
    up.Normalize();
    Vector3D side;
    side.Cross(forward, up);
    Vector3D top;
    top.Cross(side, forward);
    mtx_ = {side.x_,    side.y_,    side.z_,    0,  //
            -top.x_,    -top.y_,    -top.z_,    0,  //
            forward.x_, forward.y_, forward.z_, 0,  //
            0,          0,          0,          1};
    // Multiplied on the right, so it acts before the turn and brings the viewing position to the
    // origin.
    Translate(position * -1);
}

void Transform::Transpose() {
    for (int row = 0; row < kOrder; ++row) {
        // Stays below the diagonal so that each pair is swapped once; a second swap would undo the
        // first.
        for (int column = 0; column < row; ++column)
            std::swap(mtx_[kOrder * row + column], mtx_[kOrder * column + row]);
    }
}

void Transform::TransVector(float& x, float& y, float& z) const {
    // `point` is a copy of the input, so writing x does not disturb the rows computed for y and z.
    const auto applyRow = [this, point = Vector3D(x, y, z)](int row) {
        const int first = kOrder * row;
        return mtx_[first + 3] + point.Dot({mtx_[first], mtx_[first + 1], mtx_[first + 2]});
    };
    x = applyRow(0);
    y = applyRow(1);
    z = applyRow(2);
}

void Transform::TransVector(const Vector3D& v, Vector3D& result) const {
    result = v;
    TransVector(result.x_, result.y_, result.z_);
}

// Takes z as 0 and leaves out the third row. `inX` keeps the old x, which the second row needs
// after x is overwritten.
void Transform::TransVectorXY(float& x, float& y) const {
    const float inX = x;
    x = mtx_[3] + (inX * mtx_[0] + y * mtx_[1]);
    y = mtx_[7] + (inX * mtx_[4] + y * mtx_[5]);
}

// The same with y as 0, using the first and third rows.
void Transform::TransVectorXZ(float& x, float& z) const {
    const float inX = x;
    x = mtx_[3] + (inX * mtx_[0] + z * mtx_[2]);
    z = mtx_[11] + (inX * mtx_[8] + z * mtx_[10]);
}

}  // namespace brix
