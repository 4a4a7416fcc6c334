// A vector of three floats, held by value: the position type of the floor. Its ground plane is x and z.
#pragma once

namespace brix {

class InputStream;
class OutputStream;

struct Vector3D {
    float x_ = 0;
    float y_ = 0;
    float z_ = 0;

    constexpr Vector3D() = default;
    constexpr Vector3D(float x, float y, float z) : x_(x), y_(y), z_(z) {}

    constexpr float GetX() const { return x_; }
    constexpr float GetY() const { return y_; }
    constexpr float GetZ() const { return z_; }
    constexpr void SetX(float x) { x_ = x; }
    constexpr void SetY(float y) { y_ = y; }
    constexpr void SetZ(float z) { z_ = z; }
    constexpr void Set(float x, float y, float z) { *this = {x, y, z}; }
    constexpr void Set(const Vector3D& v) { *this = v; }

    constexpr void Add(float x, float y, float z) { Add({x, y, z}); }
    constexpr void Add(const Vector3D& v) { *this = *this + v; }
    // Becomes u × v.
    constexpr void Cross(const Vector3D& u, const Vector3D& v) {
        // All three components are computed before Set stores them, so u or v may be this same
        // vector, as in the one-argument Cross. With u = (1, 0, 0) and v = (0, 1, 0) the result is
        // (0, 0, 1); swapping the two flips its sign.
        Set(u.y_ * v.z_ - u.z_ * v.y_, u.z_ * v.x_ - u.x_ * v.z_, u.x_ * v.y_ - u.y_ * v.x_);
    }
    constexpr void Cross(const Vector3D& v) { Cross(*this, v); }
    constexpr float Dot(const Vector3D& v) const { return x_ * v.x_ + y_ * v.y_ + z_ * v.z_; }
    static constexpr float Dot(const Vector3D& u, const Vector3D& v) { return u.Dot(v); }
    // Throws for the zero vector.
    void Normalize();

    constexpr Vector3D operator+(const Vector3D& v) const { return {x_ + v.x_, y_ + v.y_, z_ + v.z_}; }
    constexpr Vector3D operator-(const Vector3D& v) const { return {x_ - v.x_, y_ - v.y_, z_ - v.z_}; }
    constexpr Vector3D operator*(float w) const { return {x_ * w, y_ * w, z_ * w}; }
    // The divisor is not checked: zero gives infinities or NaN under IEEE rules, which is why
    // Normalize tests the length first.
    constexpr Vector3D operator/(float w) const { return {x_ / w, y_ / w, z_ / w}; }
    // Compares the floats exactly, with no tolerance: -0 equals 0, and a vector holding NaN does
    // not equal even itself.
    constexpr bool operator==(const Vector3D&) const = default;

    void Serialize(OutputStream& out) const;
    void Deserialize(InputStream& in);
};

}  // namespace brix
