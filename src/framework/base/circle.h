// A circle on the plane, and the upright cylinder standing on one. Only the outermost empty flag counts.
#pragma once

#include "framework/base/point.h"

namespace brix {

template <class T>
struct BasicCircle : GeometricValue<BasicCircle<T>, T> {
    using Base = GeometricValue<BasicCircle, T>;
    static const BasicCircle Null;

    BasicPoint<T> Position;
    T Radius = 0;

    constexpr BasicCircle() = default;
    constexpr BasicCircle(T x, T y, T h, T radius, bool empty = false)
        : Base(empty), Position(x, y, h), Radius(radius) {}
    constexpr BasicCircle(const BasicPoint<T>& position, T radius) : Position(position), Radius(radius) {}
    template <class U>
    constexpr explicit(std::is_integral_v<T>) BasicCircle(const BasicCircle<U>& c)
        : BasicCircle(geometry::Convert<T>(c.X()), geometry::Convert<T>(c.Y()), geometry::Convert<T>(c.H()),
                      geometry::Convert<T>(c.Radius), c.IsEmpty()) {}

    constexpr void Set(T x, T y, T h, T radius) { Set({x, y, h}, radius); }
    constexpr void Set(const BasicPoint<T>& position, T radius) {
        Position = position;
        Radius = radius;
    }

    constexpr T X() const { return Position.X; }
    constexpr T Y() const { return Position.Y; }
    constexpr T H() const { return Position.H; }
    constexpr void SetX(T x) { Position.X = x; }
    constexpr void SetY(T y) { Position.Y = y; }
    constexpr void SetH(T h) { Position.H = h; }

    String ToString() const { return this->Labelled({{"X", X()}, {"Y", Y()}, {"H", H()}, {"Radius", Radius}}); }
    static constexpr auto Fields(auto& c) { return std::array{&c.Position.X, &c.Position.Y, &c.Position.H, &c.Radius}; }
};

template <class T>
constexpr BasicCircle<T> BasicCircle<T>::Null{0, 0, 0, 0, true};

template <class T>
struct BasicCylinder : GeometricValue<BasicCylinder<T>, T> {
    using Base = GeometricValue<BasicCylinder, T>;
    static const BasicCylinder Null;

    BasicCircle<T> Circle;
    T Height = 0;

    constexpr BasicCylinder() = default;
    constexpr BasicCylinder(T x, T y, T h, T radius, T height, bool empty = false)
        : Base(empty), Circle(x, y, h, radius), Height(height) {}
    constexpr BasicCylinder(const BasicCircle<T>& circle, T height) : Circle(circle), Height(height) {}
    template <class U>
    constexpr explicit(std::is_integral_v<T>) BasicCylinder(const BasicCylinder<U>& c)
        : BasicCylinder(geometry::Convert<T>(c.X()), geometry::Convert<T>(c.Y()), geometry::Convert<T>(c.H()),
                        geometry::Convert<T>(c.Radius()), geometry::Convert<T>(c.Height), c.IsEmpty()) {}

    constexpr void Set(T x, T y, T h, T radius, T height) { Set({x, y, h, radius}, height); }
    constexpr void Set(const BasicCircle<T>& circle, T height) {
        Circle = circle;
        Height = height;
    }

    constexpr T X() const { return Circle.X(); }
    constexpr T Y() const { return Circle.Y(); }
    constexpr T H() const { return Circle.H(); }
    constexpr T Radius() const { return Circle.Radius; }
    constexpr void SetX(T x) { Circle.SetX(x); }
    constexpr void SetY(T y) { Circle.SetY(y); }
    constexpr void SetH(T h) { Circle.SetH(h); }
    constexpr void SetRadius(T radius) { Circle.Radius = radius; }

    String ToString() const {
        return this->Labelled({{"X", X()}, {"Y", Y()}, {"H", H()}, {"Height", Height}, {"Radius", Radius()}});
    }
    static constexpr auto Fields(auto& c) {
        const auto [x, y, h, radius] = BasicCircle<T>::Fields(c.Circle);
        return std::array{x, y, h, radius, &c.Height};
    }
};

template <class T>
constexpr BasicCylinder<T> BasicCylinder<T>::Null{0, 0, 0, 0, 0, true};

using Circle = BasicCircle<int>;
using CircleF = BasicCircle<float>;
using Cylinder = BasicCylinder<int>;
using CylinderF = BasicCylinder<float>;

}  // namespace brix
