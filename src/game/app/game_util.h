// The game's shared mathematics: range mapping, the one random generator of the rules, weighted picks, the sort and
// the shuffle whose ties the rules depend on, hit tests and motion curves.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <type_traits>
#include <utility>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/ref.h"
#include "framework/base/table.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "game/app/clamp.h"
#include "game/app/geometry.h"

namespace brix {
class Graphics;
class Image;
}  // namespace brix

namespace brix::game::GameUtil {

using game::Clamp;
using game::ClampMax;
using game::ClampMin;
using game::DIRECT_DOWN;
using game::DIRECT_LEFT;
using game::DIRECT_RIGHT;
using game::DIRECT_UP;

// --- Steps on the map's address grid, whose y grows upwards ---

inline constexpr Table<Point, 4> DIRECT = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
inline constexpr Table<Point, 5> DRAW_DIRECT = {{{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {0, 0}}};
inline constexpr Table<Point, 4> BLOCK_4 = {{{0, 0}, {1, 0}, {1, -1}, {0, -1}}};
inline constexpr Table<Point, 5> DIRECT_5 = {{{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}}};

// The first `N` cells within `radius` that `keep` accepts, top row first.
template <int N>
constexpr Table<Point, N> MakeBlock(int radius, auto keep) {
    Table<Point, N> block{};
    int count = 0;
    for (int dy = radius; dy >= -radius; --dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (keep(Max(dx, -dx) + Max(dy, -dy))) block[count++] = Point(dx, dy);
        }
    }
    return block;
}

inline constexpr auto DIRECT_RECT = MakeBlock<9>(1, [](int) { return true; });
inline constexpr auto DIRECT_RECT_NONCENTER = MakeBlock<8>(1, [](int steps) { return steps > 0; });
inline constexpr auto DIRECT_RECT2 = MakeBlock<25>(2, [](int) { return true; });
inline constexpr auto DIRECT_PYRAMID = MakeBlock<13>(2, [](int steps) { return steps <= 2; });

// --- Range mapping. Both ranges may run either way; without `ch_limit` the mapping extrapolates ---

int MapRange(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit);
std::int64_t MapRange(std::int64_t x, std::int64_t c1min, std::int64_t c1max, std::int64_t c2min, std::int64_t c2max,
                      bool ch_limit);
float MapRange(float x, float c1min, float c1max, float c2min, float c2max, bool ch_limit);

// Computes in the widest type among its arguments: int, std::int64_t or float.
template <class X, class A, class B, class C, class D>
auto RateConvert(X x, A c1min, B c1max, C c2min, D c2max, bool ch_limit = true) {
    using T = std::common_type_t<int, X, A, B, C, D>;
    return MapRange(T(x), T(c1min), T(c1max), T(c2min), T(c2max), ch_limit);
}

// Gives every target value, `c2max` too, an equal share of the source range.
int RateConvertArea(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit = true);
// Counts from one step after `c2min` up to `c2max`, spending at most three source units on a step.
int RateConvert_countAnime(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit = true);

// --- Chance ---

// 0 to n - 1; an `n` of 0 gives any non-negative number.
int Random(int n);
int AddRand(int value, int rand_min, int rand_max, int ret_min, int ret_max);

// An index drawn by the weights; 0 when they are none or sum to 0.
int GetAryRateIndex2(std::span<const int> ary);
inline int GetAryRateIndex2(const Vector<int>& ary) {
    return GetAryRateIndex2(std::span(ary.List()));
}
inline int GetAryRateIndex2(std::initializer_list<int> ary) {
    return GetAryRateIndex2(std::span(ary.begin(), ary.size()));
}
// The same over running totals.
int GetAryRateIndex(std::span<const int> ary);

// One element of a list, all equally likely.
template <class List>
auto RandomElement(const List& list) {
    return list[Random(static_cast<int>(std::size(list)))];
}

// Swaps each position in turn with one drawn from the whole list.
template <class List>
void Shuffle(List& list) {
    const int size = static_cast<int>(std::size(list));
    for (int i = 0; i < size; ++i) {
        const int j = Random(size);
        if (j != i) std::swap(list[i], list[j]);
    }
}

// Compares each position with the later ones, from the last backwards, and swaps when `before(later, earlier)`.
// The sort is not stable, and rankings depend on how it leaves ties.
template <class List, class Before>
void ExchangeSort(List& list, Before before) {
    const int size = static_cast<int>(std::size(list));
    for (int i = 0; i < size - 1; ++i) {
        for (int j = size - 1; j > i; --j) {
            if (before(list[j], list[i])) std::swap(list[i], list[j]);
        }
    }
}

template <class List, class Key>
void SortAscending(List& list, Key key) {
    ExchangeSort(list, [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

template <class List, class Key>
void SortDescending(List& list, Key key) {
    ExchangeSort(list, [&](const auto& a, const auto& b) { return key(a) > key(b); });
}

// --- Spread positions: each pick makes its neighbourhood less likely ---

inline constexpr int RANDPOS_BLOCKW = 14;
inline constexpr int RANDPOS_BLOCKH = 4;

void InitRandPos();
// A place among the tournament's spectators.
Point GetRandPos();
// `setNum` cells, each as row * divNumW + column, away from the existing addresses and from each other.
Vector<int> Get_notOverLapPosList(const Vector<Point>& existAddressList, int divNumW, int divNumH, int setNum,
                                  int effLen, int initValue, float rate);

// --- Numbers ---

// The two shares of `X` split in the ratio a2 : b2.
float RateChA(float a2, float b2, float X);
float RateChB(float a2, float b2, float X);
// A raw evaluation as 0 to 1000; the first quarter of the raw range is worth 700.
int ConvertGameEva(int param);
int Pow(int x, int y);
float Sin(int angle);
float Cos(int angle);
// Up, down, left, right and select are 0 to 4; any other key is -1.
int ConvertKeyToGameKey(int input_key);

// --- Hit tests; boxes that share an edge hit. With `directUp` a box spans y - h to y ---

template <class... T>
requires(sizeof...(T) == 4) constexpr bool SpansOverlap(T... values) {
    using Common = std::common_type_t<T...>;
    const Table<Common, 4> v = {Common(values)...};
    return v[0] + v[1] >= v[2] && v[2] + v[3] >= v[0];
}

constexpr bool ChRectHitRect(auto x1, auto y1, auto w1, auto h1, auto x2, auto y2, auto w2, auto h2, bool directUp) {
    return SpansOverlap(x1, w1, x2, w2) && (directUp ? SpansOverlap(-y1, h1, -y2, h2) : SpansOverlap(y1, h1, y2, h2));
}

// Against any of a list of {x, y, w, h}.
bool ChRectHitRect(int x1, int y1, int w1, int h1, std::span<const Table<int, 4>> rects, bool directUp);
// Whether the box from p1 to p2 lies inside the one that hangs down from its top-left corner.
bool ChRectHitParallel(int leftTopX, int leftTopY, int w, int h, int p1X, int p1Y, int p2X, int p2Y);
// Whether the target is on the line through p1 and p2, `h` thick; for points, on the part between them.
bool ChOnLine(const Vector3D& p1, const Vector3D& p2, float h, const Vector3D& target_pos);
bool ChOnLine(const Point& p1, const Point& p2, int h, const Point& target_pos);

// --- The ground plane (x and z) ---

// The squared distance.
float Abs(const Vector3D& a, const Vector3D& b);
float Dot(const Vector3D& a, const Vector3D& b);
float Cross(const Vector3D& a, const Vector3D& b);

// --- Fixed point ---

inline constexpr int FX32_ONE = 4096;

// The quadratic curve at `t`, 0 to FX32_ONE.
Point Bezier(int x1, int y1, int x2, int y2, int x3, int y3, int t);

// {a, b, tx, c, d, ty}
inline Table<int, 6> mtx = {FX32_ONE, 0, 0, 0, FX32_ONE, 0};
void InitMtx();
void ScaleMtx(int x, int y);
void TransMtx(int x, int y);
// Only sets up `mtx` for the image.
void MyDrawImage(Graphics& g, const Ref<Image>& img, int x, int y, int scaleX, int scaleY);

// --- Motion. Every frame adds the acceleration (A) to the speed (V), then the speed to the value ---

// Slows evenly to rest at `dis` in `t` frames.
float SetVStop(float dis, int t);
float SetAStop(float dis, int t);
float SetVReturn(float dis, int t);
float SetAReturn(float dis, int t);
float SetVVelocity(float dis, int t);
float SetAVelocity(float dis, int t);
float SetAMSet(float dis, int t1, int t2);
// Ends at `decre_rate` times the starting speed.
float SetVdecreV(float decre_rate, float DIS, int TIME);
float SetAdecreV(float decre_rate, float DIS, int TIME);
float SetV(float a, float DIS, int TIME);
float GetA_fixV0DIS(float v0, float DIS, int TIME);

// A hop that peaks at `DIS` halfway through `TIME`; the second never goes below the ground.
float GetParabolaPos(float DIS, int TIME, int cnt);
float GetParabolaValue(float DIS, int TIME, int nowCnt);
// Out to `DIS` and back again.
float Convert_return(float time, int TIME, float DIS);

// The position after each frame of a move that slows to rest; without `older`, last frame first.
Array<float> SetMoveData1(float DIS, int TIME);
Array<PointF> SetMoveData2(float DISX, float DISY, int TIME, bool older = true);

}  // namespace brix::game::GameUtil
