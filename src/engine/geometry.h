// The few shapes in the engine's interfaces. Each interface says which way its y axis points.
#pragma once

#include <array>

namespace brix::engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Box Inset(float by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    Box Moved(float dx, float dy) const { return {x + dx, y + dy, width, height}; }
};

// An affine transform of column vectors: in a * b, b applies first. The identity by default.
struct Matrix4 {
    std::array<std::array<float, 4>, 4> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    static Matrix4 Translation(float x, float y, float z);
    static Matrix4 Scale(float x, float y, float z);

    Vec3 Apply(Vec3 point) const;
    Matrix4 operator*(const Matrix4& other) const;
    bool operator==(const Matrix4&) const = default;
};

}  // namespace brix::engine
