/*
 * Builds and combines affine 4x4 matrices held by rows, with the translation in the last column.
 */
#include "engine/geometry.h"

namespace brix::engine {

Matrix4 Matrix4::Translation(float x, float y, float z) {
    return {{{{1, 0, 0, x}, {0, 1, 0, y}, {0, 0, 1, z}, {0, 0, 0, 1}}}};
}

Matrix4 Matrix4::Scale(float x, float y, float z) {
    return {{{{x, 0, 0, 0}, {0, y, 0, 0}, {0, 0, z, 0}, {0, 0, 0, 1}}}};
}

// Takes the point's fourth coordinate as 1 and leaves the last row out, which only an affine
// matrix allows: Translation(5, 0, 0) takes (1, 2, 3) to (6, 2, 3).
Vec3 Matrix4::Apply(Vec3 point) const {
    const auto dot = [&](const std::array<float, 4>& row) {
        return row[0] * point.x + row[1] * point.y + row[2] * point.z + row[3];
    };
    return {dot(rows[0]), dot(rows[1]), dot(rows[2])};
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    Matrix4 product;
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            float sum = 0;
            for (std::size_t i = 0; i < 4; ++i) sum += rows[row][i] * other.rows[i][column];
            product.rows[row][column] = sum;
        }
    }
    return product;
}

}  // namespace brix::engine
