/*
 * Tests the arithmetic layer: random sequences, integer and fixed-point numbers, colours, small
 * geometric value types, hit tests, curves and transforms. Most cases pin a result at an edge,
 * such as a zero divisor, a NaN, an overflow, crossed bounds or a point lying exactly on a border.
 * The static assertions fix which implicit conversions compile, so a constructor that becomes too
 * generous breaks the build and not a test. The random test sets static members, which outlive the
 * generator built after them.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include "framework/base/color.h"
#include "framework/base/dir.h"
#include "framework/base/exceptions.h"
#include "framework/base/fast_math.h"
#include "framework/base/fixed_float.h"
#include "framework/base/graph.h"
#include "framework/base/j_character.h"
#include "framework/base/j_float.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_math.h"
#include "framework/base/j_random.h"
#include "framework/base/padding.h"
#include "framework/base/streams.h"
#include "framework/base/transform.h"
#include "framework/base/velto_math.h"

namespace brix {
namespace {

using testing::ElementsAre;

// Default gives for seed 0 the same numbers as .NET's System.Random. The third seed is 2^32 + 1,
// which needs more than 32 bits.
TEST(JRandom, GivesTheKnownSequences) {
    using enum JRandom::Logics;
    const struct {
        JRandom::Logics logic;
        std::int64_t seed;
        std::array<int, 3> values;
    } cases[] = {
        {Default, 0, {1'559'595'546, 1'755'192'844, 1'649'316'166}},
        {Default, -12345, {143'337'951, 150'666'398, 1'663'795'458}},
        {Random2018, 4'294'967'297, {787'814'235, 446'536'433, 2'047'446'447}},
        {Xorshift128, 12345, {80'308'827, -1'019'534'758, 1'299'867'163}},
    };
    for (const auto& [logic, seed, values] : cases) {
        // Logic is shared by all generators and has to be set before the generator is built.
        JRandom::Logic = logic;
        JRandom random(seed);
        for (const int value : values) EXPECT_EQ(random.NextInt(), value);
    }

    // The loop leaves Logic at Xorshift128, so that is the setting under which the fixed generator
    // is built.
    JRandom::fix_ = true;
    JRandom fixed;
    EXPECT_EQ(fixed.NextInt(0), 88'675'226);
    // The argument is no promise of a range from zero: the result may be negative.
    EXPECT_EQ(fixed.NextInt(10), -3);
}

TEST(JMath, KeepsJavasAnswersForNaNAndCrossedBounds) {
    // A comparison with NaN is false, and the second argument is then the answer, so swapping the
    // arguments changes the result.
    EXPECT_EQ(JMath::Max(std::nan(""), 1.0), 1.0);
    EXPECT_TRUE(std::isnan(JMath::Max(1.0, std::nan(""))));
    EXPECT_TRUE(std::signbit(JMath::Abs(-0.0)));
    // The lowest int has no positive counterpart and comes back unchanged.
    EXPECT_EQ(JMath::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
    // When the bounds are crossed, the lower one wins.
    EXPECT_EQ(JMath::Clamp(5, 10, 0), 10);
    EXPECT_EQ(JMath::Clamp(-1, 0, 9), 0);
}

TEST(Arithmetic, HasNoUndefinedOperands) {
    constexpr int kLowest = std::numeric_limits<int>::min();
    // Being volatile, the divisor is unknown to the compiler, so the division is really carried
    // out at run time; the unary plus reads it into a plain int.
    volatile int minusOne = -1;
    EXPECT_EQ(Div(7, 0), 0);
    EXPECT_EQ(Div(kLowest, +minusOne), kLowest);
    EXPECT_EQ(Mod(kLowest, +minusOne), 0);
    // Values beyond the range of int stop at its end, and NaN becomes 0.
    EXPECT_EQ(ToInt(-1e30), kLowest);
    EXPECT_EQ(ToInt(std::nan("")), 0);
}

TEST(FixedFloat, CountsHundredths) {
    // The nearest float to 0.53 lies slightly below it, so the positive value counts 52 hundredths
    // while the negative one below counts -53.
    EXPECT_EQ(FixedFloat(0.53f).Value(), 52);
    const FixedFloat implicit = -0.53f;
    EXPECT_EQ(implicit.Value(), -53);
    FixedFloat assigned;
    assigned = 2.9999998f;
    EXPECT_EQ(assigned.Value(), 300);
    EXPECT_NE(FixedFloat(0, 53), 0.53f);
    // The fraction follows the sign of the whole part: -2 and 50 hundredths make -2.5, not -1.5.
    const float asFloat = FixedFloat(-2, 50);
    EXPECT_EQ(asFloat, -2.5f);
    // A negative fraction makes the whole number negative: -305 * 150 / 100 is -457.5, cut to
    // -457, and adding 100 gives -357.
    EXPECT_EQ((FixedFloat(3, -5) * FixedFloat(1, 50) + 1).ToString(), "-3.57");
    EXPECT_EQ(7 / FixedFloat(0, 50), 14);
    EXPECT_EQ(7 / FixedFloat(), 0);
    EXPECT_EQ(FixedFloat::Parse("-0.01").Value(), -1);
    // The digits after the point are a count of hundredths, so "3.5" means 3 and 5 hundredths.
    EXPECT_EQ(FixedFloat::Parse("3.5").ToString(), "3.05");
    EXPECT_FALSE(FixedFloat::TryParse(".5"));
    EXPECT_EQ(FixedFloat(2).CompareTo(2.5f), -1);
    EXPECT_EQ(FixedFloat(2).CompareTo(nullptr), 0);
}

TEST(FixedFloat, EqualsOnlyTheTypesItMixesWith) {
    EXPECT_TRUE(FixedFloat(5).Equals(5));
    EXPECT_TRUE(FixedFloat(5).Equals(std::int64_t{5}));
    EXPECT_TRUE(FixedFloat(0, 50).Equals(0.5f));
    // A short isn't among the accepted types, so equal value doesn't help.
    EXPECT_FALSE(FixedFloat(5).Equals(short{5}));
    EXPECT_FALSE(FixedFloat(5).Equals(nullptr));
}

// No fraction passes silently through a constructor from an integer.
static_assert(!std::is_convertible_v<double, FixedFloat> && !std::is_constructible_v<FixedFloat, double>);
// A bool turns into a Hit by itself; a float must not, or a distance could pass for a result.
static_assert(!std::is_convertible_v<float, Hit> && std::is_convertible_v<bool, Hit>);
static_assert(!std::is_constructible_v<JInteger, float> && !std::is_constructible_v<JCharacter, double>);
static_assert(std::is_constructible_v<JFloat, float>);
// A fixed-point number is a float wherever one is wanted, but an integer or a truth value only by a cast.
static_assert(std::is_convertible_v<FixedFloat, float> && !std::is_convertible_v<FixedFloat, int>);
static_assert(!std::is_constructible_v<bool, FixedFloat> && std::is_constructible_v<int, FixedFloat>);

TEST(Color, ConvertsToAndFromTheRenderersColour) {
    const ColorF half{1, 0, 0, 128 / 255.f};
    Color translucentRed = half;
    EXPECT_EQ(translucentRed.GetArgb(), static_cast<int>(0x80FF0000));
    EXPECT_EQ(static_cast<ColorF>(translucentRed), half);
    // 0.5 * 255 is 127.5 and the fraction is cut off. Channels outside 0 to 1 are clamped, as the
    // next case shows.
    EXPECT_EQ(Color(ColorF{1, 0, 0, 0.5f}).A(), 127);
    EXPECT_EQ(Color(ColorF{2, -1, 0.2f, 1}).ToString(), "ARGB(255,255,0,51)");
    // The setter doesn't clamp as the constructors do: 256 wraps round to 0.
    translucentRed.SetA(256);
    EXPECT_EQ(translucentRed.GetColor().a, 0);
}

TEST(ValueTypes, KeepEmptyApartFromZero) {
    // The fourth argument marks a point as empty. Empty points are equal whatever their
    // coordinates, and none equals the origin.
    EXPECT_TRUE(Point::Null == Point(5, 5, 5, true));
    EXPECT_FALSE(Point::Null == Point());
    // Arithmetic takes an empty point as zeros, and the result is no longer empty.
    EXPECT_TRUE(Point::Null + 1 == Point(1, 1, 1));
    EXPECT_TRUE(Point(PointF::Null).IsEmpty());
    EXPECT_EQ(Point(PointF(1.9f, -1.9f)).ToString(), "( X:1 Y:-1 H:0 )");
    EXPECT_TRUE(Rect(5, 5, 5, 5) / 0 == Rect());
    EXPECT_TRUE(Rect(1, 1, 1, 1) / 2.0f == RectF(0.5, 0.5, 0.5, 0.5));
    // The right edge is outside: x runs from 0 to 9.
    EXPECT_FALSE(Rect(0, 0, 10, 5).Contains(10, 0));
    EXPECT_TRUE(Padding(2).Size() == Size(4, 4));
    EXPECT_EQ(Color(300, -5, 128).ToString(), "ARGB(255,255,0,128)");
    EXPECT_EQ(Dir::GetDirect(5, 5, 9, 5, false), Dir::RIGHT);
    EXPECT_EQ(Dir::GetDirect(5, 5, 9, 5, true), -1);

    ByteArrayOutputStream out;
    EXPECT_THROW(Cylinder::Null.Serialize(out), NullReferenceException);
    Cylinder(1, 2, 3, 4, 5).Serialize(out);
    ByteArrayInputStream in(out.ToByteArray());
    Cylinder read;
    read.Deserialize(in);
    // The constructor takes the radius before the height, but the text shows the height first.
    EXPECT_EQ(read.ToString(), "( X:1 Y:2 H:3 Height:5 Radius:4 )");
}

TEST(VeltoMath, HitTestsDecideTheirEdges) {
    using namespace VeltoMath;
    // A point on the right edge misses, yet two rectangles that merely touch do hit.
    EXPECT_FALSE(CheckHitPointRect(5, 5, 0, 0, 5, 10));
    EXPECT_TRUE(CheckHitRect(0, 0, 5, 5, 5, 0, 5, 5));
    EXPECT_TRUE(CheckHitLine(0, 0, 10, 0, 10, 0, 10, 10) == Point(10, 0));
    // Segments lying on one line have no single crossing point, so CheckHitLine reports none;
    // CheckHitLinePlane counts their overlap as a hit.
    EXPECT_FALSE(CheckHitLine(0, 0, 10, 0, 5, 0, 15, 0));
    EXPECT_TRUE(CheckHitLinePlane(0, 0, 10, 0, 5, 0, 15, 0));
    EXPECT_TRUE(CheckHitLineRect(PointF(-1, 1), PointF(9, 1), 0, 0, 4, 4));
    // The circle round x = 5 with radius 2 is entered at x = 3, which is 0.3 of the way. A segment
    // that starts inside gives no hit.
    EXPECT_FLOAT_EQ(CheckHitLineCircle({0, 0}, {10, 0}, CircleF(5, 0, 0, 2)).DeltaTime, 0.3f);
    EXPECT_FALSE(CheckHitLineCircle({5, 0}, {10, 0}, CircleF(5, 0, 0, 2)));
    // The lines cross at (1, 1); the second coordinate is returned in the third component.
    EXPECT_TRUE(GetCrossLine(0, 0, 4, 4, 0, 2, 2, 0) == Vector3D(1, 0, 1));

    const PointF square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    // Of the points on the outline, one on the right side counts as inside and one on the side y =
    // 0 as outside.
    EXPECT_TRUE(IsContainPoint(square, 4, 2));
    EXPECT_FALSE(IsContainPoint(square, 2, 0));
}

TEST(VeltoMath, OnlyATestMakesAHit) {
    const Hit zeroed;
    EXPECT_FALSE(zeroed.IsHit());
    EXPECT_EQ(zeroed.DeltaTime, 0);
    EXPECT_TRUE(zeroed.CrossPoint == PointF());
    const Hit hit(true);
    EXPECT_TRUE(hit.IsHit());
    // A hit made from a bare truth value has no known place, so its point is NaN and must not be
    // used as a position.
    EXPECT_TRUE(std::isnan(hit.CrossPoint.X));
    EXPECT_FALSE(Hit(false));
    EXPECT_TRUE(Hit(PointF(), std::numeric_limits<float>::infinity()));
}

TEST(VeltoMath, AnglesRootsAndShapes) {
    using namespace VeltoMath;
    // Angles are in degrees, with 0 along positive y and 90 along positive x.
    EXPECT_FLOAT_EQ(VecToAngle(-1, 1), 315);
    EXPECT_FLOAT_EQ(VecToAngle(2, 0, 0, -3), 270);
    // Roots are rounded to the nearest integer: 15 gives 3.87 and so 4. A negative argument
    // doesn't throw.
    for (const auto& [square, root] : {std::pair(15, 4), {16, 4}, {10, 3}, {999'999, 1000}, {-100, -23}}) {
        EXPECT_EQ(Sqrt(square), root);
    }
    EXPECT_EQ(Sqrt(24), 5);
    EXPECT_EQ(Pow(2, 0), 1);
    EXPECT_EQ(Pow(2, 31), std::numeric_limits<int>::min());
    // atan2 gives -180 for a negative zero before a negative number; the result must still be 180.
    EXPECT_FLOAT_EQ(VecToAngle(-0.0f, -1), 180);
    // The difference goes the shorter way round and has no sign.
    EXPECT_FLOAT_EQ(GetDifferenceAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(GetDifferenceAngle(10, 350), 20);
    EXPECT_FLOAT_EQ(Cbrt(8e18f), 2e6f);
    EXPECT_TRUE(std::isnan(Cbrt(std::nanf(""))));
    // In the 3-4-5 triangle the inscribed radius is (3 + 4 - 5) / 2 = 1, and the circumscribed
    // circle is centred on the middle of the longest side.
    EXPECT_TRUE(GetInscribedCircle(0, 0, 4, 0, 0, 3) == CircleF(1, 1, 0, 1));
    EXPECT_TRUE(GetCircumscribedCircle(0, 0, 4, 0, 0, 3) == CircleF(2, 1.5, 0, 2.5));
    // Index 1 picks the circle beyond the longest side: area 6 over half perimeter 6 less 5 gives
    // radius 6. Index 3 gives the inscribed circle.
    EXPECT_TRUE(GetEscribedCircle(0, 0, 4, 0, 0, 3, 1) == CircleF(6, 6, 0, 6));
    EXPECT_TRUE(GetEscribedCircle(0, 0, 4, 0, 0, 3, 3) == GetInscribedCircle(0, 0, 4, 0, 0, 3));
    bool isXInc = false;
    EXPECT_THAT(GetLine(0, 0, 3, 3, &isXInc), ElementsAre(Point(0, 0), Point(1, 1), Point(2, 2), Point(3, 3)));
    EXPECT_TRUE(isXInc);
    // Both ends are included. The line advances one unit at a time along its longer axis, and the
    // flag is true when that axis is x, or on a tie.
    EXPECT_THAT(GetLine(0, 0, 1, 3, &isXInc), ElementsAre(Point(0, 0), Point(0, 1), Point(1, 2), Point(1, 3)));
    EXPECT_FALSE(isXInc);
}

TEST(Graph, EasesWithinItsEnds) {
    EXPECT_EQ(Graph::Easing(0, 100, 10, 5, 100), 81);
    EXPECT_EQ(Graph::Easing(100, 0, 10, 5, 400), 0);
    EXPECT_EQ(Graph::Easing(0, 100, 0, 0, 0), 100);
    // The value falls by 40, 30 and 20, then holds at 10. EXPECT_EQ evaluates its arguments once,
    // so frame advances by one per value.
    for (int frame = 0; const int value : {100, 60, 30, 10, 10}) EXPECT_EQ(Graph::Lerp(100, 0, 4, frame++), value);
    // 2048 is the middle of the curve: y is 0.25 * 0 + 0.5 * 40 + 0.25 * 0 = 20.
    EXPECT_THAT(Graph::Bezier(0, 0, 10, 40, 20, 0, 2048), ElementsAre(10, 20));
}

TEST(Transform, AppliesTheLastOperationFirst) {
    Transform transform;
    transform.Rotate(0, 0, 2, 90);
    transform.Scale(2, 2, 2);
    transform.Translate(1, 0, 0);
    Vector3D moved;
    // The origin is first moved to (1, 0, 0), then scaled to (2, 0, 0), then turned to (0, 2, 0).
    // The axis of length 2 doesn't stretch it.
    transform.TransVector(Vector3D(), moved);
    EXPECT_NEAR(moved.x_, 0, 1e-6);
    EXPECT_NEAR(moved.y_, 2, 1e-6);
    EXPECT_THROW(transform.Rotate(0, 0, 0, 0), ArithmeticException);
    EXPECT_THROW(transform.Rotate(0, 0, 0, 10), ArgumentException);
}

TEST(FastMath, WorksInDegreesAndInnerSteps) {
    EXPECT_FLOAT_EQ(FastMath::Atan2(1, -1), 135);
    EXPECT_FLOAT_EQ(FastMath::Atan2(1, 1), 45);
    EXPECT_EQ(FastMath::Tan(std::numeric_limits<float>::infinity()), 0);
    EXPECT_THAT([] { FastMath::Asin(1.5f); },
                testing::ThrowsMessage<ArithmeticException>(testing::HasSubstr("asin OutOfRange:1.5 / [-1, 1]")));
    EXPECT_THROW(FastMath::Asin(std::nanf("")), ArgumentException);
    // One unit is 4096 inner steps, so 1.5 becomes 6144.
    EXPECT_EQ(FastMath::FloatToInnerInt(1.5f), 6144);
    EXPECT_EQ(FastMath::InnerIntToFloat(6144), 1.5f);
    // 524288 * 4096 is 2^31, one more than an int holds, and gives the highest int; values farther
    // out throw.
    EXPECT_EQ(FastMath::FloatToInnerInt(524288), std::numeric_limits<int>::max());
    EXPECT_EQ(FastMath::FloatToInnerInt(-524288), std::numeric_limits<int>::min());
    EXPECT_EQ(FastMath::FloatToInnerInt(std::nanf("")), 0);
    EXPECT_THROW(FastMath::FloatToInnerInt(600000), ArgumentException);
    EXPECT_THROW(FastMath::FloatToInnerInt(-std::numeric_limits<float>::infinity()), ArgumentException);
}

TEST(Transform, PlanarPointsIgnoreTheMissingAxis) {
    constexpr float kInfinite = std::numeric_limits<float>::infinity();
    Transform transform;
    transform.Translate(1, 2, 3);
    // Elements 2 and 6 belong to the axis that TransVectorXY leaves out. If they were multiplied,
    // even by zero, the infinity would turn the result into NaN.
    transform.Set(2, kInfinite);
    transform.Set(6, kInfinite);
    float x = 1;
    float y = 1;
    transform.TransVectorXY(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 3);

    transform.SetIdentity();
    transform.Set(1, kInfinite);
    transform.Set(9, kInfinite);
    float z = 5;
    transform.TransVectorXZ(x, z);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(z, 5);
}

}  // namespace
}  // namespace brix
