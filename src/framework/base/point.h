// Points on the plane with a height, and cells of a map.
#pragma once

#include "framework/base/fast_math.h"
#include "framework/base/geometric_value.h"
#include "framework/base/vector3d.h"

namespace brix {

// Lengths and products use X and Y only.
template <class T>
struct BasicPoint : ArithmeticValue<BasicPoint<T>, T> {
    using Base = ArithmeticValue<BasicPoint, T>;
    // Zero coordinates with the empty flag set: IsEmpty() tells it from the real point (0, 0), the
    // coordinates do not.
    static const BasicPoint Null;

    T X = 0;
    T Y = 0;
    T H = 0;

    constexpr BasicPoint() = default;
    constexpr BasicPoint(T x, T y, T h = 0, bool empty = false) : Base(empty), X(x), Y(y), H(h) {}
    // Going to a float point is implicit, going to an integer one must be spelled out because
    // fractions can be lost. The empty flag travels along.
    template <class U>
    constexpr explicit(std::is_integral_v<T>) BasicPoint(const BasicPoint<U>& p)
        : BasicPoint(geometry::Convert<T>(p.X), geometry::Convert<T>(p.Y), geometry::Convert<T>(p.H), p.IsEmpty()) {}
    // The vector's ground plane is x and z.
    constexpr explicit BasicPoint(const Vector3D& v) requires std::is_floating_point_v<T>
        : BasicPoint(v.x_, v.z_, v.y_) {}

    // Keeps the empty flag, so giving coordinates to an empty point does not make it a real one.
    constexpr void Set(T x, T y, T h) { *this = {x, y, h, this->IsEmpty()}; }

    float Length() const { return FastMath::Sqrt(Length2()); }
    // The products are summed in T before the cast, so an integer point needs X * X + Y * Y to fit
    // in T.
    constexpr float Length2() const { return static_cast<float>(Dot(*this)); }
    void SetLength(float length) requires std::is_floating_point_v<T> { *this = Normalize() * length; }
    constexpr T Dot(const BasicPoint& v) const { return X * v.X + Y * v.Y; }
    // Zero for parallel vectors; the sign tells the side on which v lies: (1, 0) with (0, 1) gives
    // 1 * 1 - 0 * 0 = 1, and the reverse order gives -1.
    constexpr T Cross(const BasicPoint& v) const { return X * v.Y - Y * v.X; }
    // Divides X and Y by their length and leaves H as it is: (3, 4) with H 7 has length 5 and
    // becomes (0.6, 0.8) with H 7. A zero length returns the point itself, which avoids a division
    // by zero.
    BasicPoint<float> Normalize() const {
        const float length = Length();
        return length > 0 ? BasicPoint<float>(X / length, Y / length, H) : BasicPoint<float>(*this);
    }

    String ToString() const { return this->Labelled({{"X", X}, {"Y", Y}, {"H", H}}); }
    static constexpr auto Fields(auto& p) { return std::array{&p.X, &p.Y, &p.H}; }
};

// Defined out here because the type is still incomplete inside its own body.
template <class T>
constexpr BasicPoint<T> BasicPoint<T>::Null{0, 0, 0, true};

using Point = BasicPoint<int>;
using PointF = BasicPoint<float>;

struct Location : ArithmeticValue<Location, int> {
    static const Location Null;

    int Xi = 0;
    int Yi = 0;
    int Hi = 0;

    constexpr Location() = default;
    constexpr Location(int xi, int yi, int hi = 0, bool empty = false)
        : ArithmeticValue(empty), Xi(xi), Yi(yi), Hi(hi) {}
    // Implicit both ways, so cells and integer points mix freely; height and empty flag survive
    // the round trip.
    constexpr Location(const Point& p) : Location(p.X, p.Y, p.H, p.IsEmpty()) {}
    constexpr operator Point() const { return {Xi, Yi, Hi, IsEmpty()}; }

    constexpr void Set(int xi, int yi, int hi) { *this = {xi, yi, hi, IsEmpty()}; }

    // (2, 3, 4) gives 2003004. Values are distinct while Yi and Hi stay within 0 to 999; beyond
    // that cells can share one, as (0, 1000, 0) and (1, 0, 0) do, so equality must still decide.
    // Xi up to 2146 then fits in an int.
    constexpr int GetHashCode() const { return Xi * 1'000'000 + Yi * 1000 + Hi; }
    String ToString() const { return Labelled({{"Xi", Xi}, {"Yi", Yi}, {"Hi", Hi}}); }
    static constexpr auto Fields(auto& l) { return std::array{&l.Xi, &l.Yi, &l.Hi}; }
};

// Needs `inline`, unlike the template's constant above: an ordinary variable defined in a header
// would otherwise be defined separately wherever it is included.
inline constexpr Location Location::Null{0, 0, 0, true};

}  // namespace brix
