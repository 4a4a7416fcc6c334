// The 3 x 3 affine matrix of the drawing context. A point is the row vector (x, y, 1), so a "Post" step acts after
// what the matrix already does and a "Pre" step before it. Angles are degrees, clockwise on the screen.
#pragma once

#include <array>
#include <span>

namespace brix {

class Matrix {
public:
    using Values = std::array<float, 9>;  // Row by row; the translation is in elements 6 and 7.

    Matrix() = default;
    Matrix(const Values& values) : mtx_(values) {}

    // Every step that takes an angle, a factor or an offset throws on NaN and leaves the matrix as it was.
    static Matrix Rotate(float angle, float px = 0, float py = 0) { return Matrix().PostRotate(angle, px, py); }
    static Matrix Scale(float x, float y, float px = 0, float py = 0) { return Matrix().PostScale(x, y, px, py); }
    static Matrix Translate(float x, float y) { return Matrix().PostTranslate(x, y); }
    // One-off transforms for Graphics::PushMatrix.
    static Matrix RotateTemporary(float angle, float px = 0, float py = 0) { return Rotate(angle, px, py); }
    static Matrix ScaleTemporary(float x, float y, float px = 0, float py = 0) { return Scale(x, y, px, py); }
    static Matrix TranslateTemporary(float x, float y) { return Translate(x, y); }

    Matrix& Reset() { return *this = Matrix(); }
    Matrix& Set(const Matrix& transform) { return *this = transform; }
    // These two copy as many leading elements as `values` holds.
    Matrix& SetValues(std::span<const float> values);
    void GetValues(std::span<float> values) const;
    bool IsIdentity() const { return *this == Matrix(); }

    Matrix& PostConcat(const Matrix& transform) { return SetConcat(*this, transform); }
    Matrix& PreConcat(const Matrix& transform) { return SetConcat(transform, *this); }
    Matrix& SetConcat(const Matrix& first, const Matrix& second);

    Matrix& PostRotate(float angle, float px = 0, float py = 0);
    Matrix& PreRotate(float angle, float px = 0, float py = 0);
    Matrix& SetRotate(float angle, float px = 0, float py = 0) { return *this = Rotate(angle, px, py); }

    Matrix& PostScale(float x, float y, float px = 0, float py = 0);
    Matrix& PreScale(float x, float y, float px = 0, float py = 0);
    Matrix& SetScale(float x, float y, float px = 0, float py = 0) { return *this = Scale(x, y, px, py); }

    Matrix& PostTranslate(float x, float y);
    Matrix& PreTranslate(float x, float y);
    Matrix& SetTranslate(float x, float y) { return *this = Translate(x, y); }

    void MapPoints(float& x, float& y) const;
    // The array forms take x, y pairs; `dst` may be `src` itself.
    void MapPoints(std::span<float> points) const { MapPoints(points, points); }
    void MapPoints(std::span<const float> src, std::span<float> dst) const;

    bool operator==(const Matrix&) const = default;

private:
    Values mtx_{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

}  // namespace brix
