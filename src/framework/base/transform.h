// A 4 × 4 matrix in row-major order, for column vectors. Each operation multiplies on the right, so the one called
// last acts first on a point.
#pragma once

#include <span>

#include "framework/base/table.h"
#include "framework/base/vector3d.h"

namespace brix {

class Transform {
public:
    void SetIdentity() { mtx_ = identityMatrix_; }
    void Set(const Transform& other) { *this = other; }
    // Both copy as many leading elements as `matrix` holds.
    void Set(std::span<const float> matrix);
    void Get(std::span<float> matrix) const;
    void Set(int index, float value) { mtx_[index] = value; }
    float Get(int index) const { return mtx_[index]; }

    void Multiply(const Transform& other) { Multiply(other.mtx_); }
    // Infinite arguments throw.
    void Translate(float x, float y, float z);
    void Translate(const Vector3D& v) { Translate(v.x_, v.y_, v.z_); }
    void Scale(float x, float y, float z);
    void Scale(const Vector3D& v) { Scale(v.x_, v.y_, v.z_); }
    // Counter-clockwise, in degrees, looking down the axis towards the origin.
    void Rotate(float x, float y, float z, float angle) { Rotate({x, y, z}, angle); }
    void Rotate(Vector3D axis, float angle);
    // Normalises `up` in place.
    void LookAt(const Vector3D& position, const Vector3D& look, Vector3D& up);
    void Transpose();

    // The kit has no inversion and no quaternions: these leave the matrix as it is.
    void Invert() {}
    void RotateQuat(float /*x*/, float /*y*/, float /*z*/, float /*w*/) {}
    void RotateQuat(const Vector3D& /*v*/, float /*w*/) {}

    // The fourth row is not used: there is no division by w.
    void TransVector(float& x, float& y, float& z) const;
    void TransVector(const Vector3D& v, Vector3D& result) const;
    void TransVectorXY(float& x, float& y) const;
    void TransVectorXZ(float& x, float& z) const;

private:
    using Elements = Table<float, 16>;
    static constexpr Elements identityMatrix_ = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    void Multiply(const Elements& right);

    Elements mtx_ = identityMatrix_;
};

}  // namespace brix
