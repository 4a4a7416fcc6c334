/*
 * Maps numbers between ranges, makes weighted random picks, tests boxes and lines for hits and
 * keeps a fixed-point matrix. The range mappings share one helper that settles the ends and the
 * empty source range. Chance goes through Random, which advances the Simulation stream, so adding,
 * dropping or reordering a draw changes the results after it. Two pieces of state outlive a call:
 * the position weights, which InitRandPos must fill before GetRandPos can spread its picks, and
 * mtx.
 */
#include "game/app/game_util.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "framework/app/keys.h"
#include "framework/base/arithmetic.h"
#include "framework/base/fast_math.h"
#include "game/app/random_streams.h"

namespace brix::game::GameUtil {
namespace {

// The result of a mapping that needs no arithmetic: beyond an end of the source range, or of an empty one.
template <class T>
std::optional<T> MapEnds(T x, T c1min, T c1max, T c2min, T c2max, bool limit) {
    // An empty source range has no slope, so it gives c2min with or without the limit.
    if (c1min == c1max) return c2min;
    if (!limit) return std::nullopt;
    const bool rising = c1min < c1max;
    if (rising ? x < c1min : x > c1min) return c2min;
    if (rising ? x > c1max : x < c1max) return c2max;
    return std::nullopt;
}

// Multiplies before it divides, to keep the fraction: 128 in 0 to 256 onto 0 to 700 is 700 * 128 /
// 256 = 350. The product is formed in T and must fit it.
template <class T>
T MapIntegers(T x, T c1min, T c1max, T c2min, T c2max, bool limit) {
    return MapEnds(x, c1min, c1max, c2min, c2max, limit)
        .value_or(c2min + Div((c2max - c2min) * (x - c1min), c1max - c1min));
}

// The weights of a grid's cells, row by row.
class WeightGrid {
public:
    WeightGrid(int width, int height, int weight) : width_(width), height_(height), weights_(width * height, weight) {}

    bool Contains(const Point& cell) const { return cell.X >= 0 && cell.X < width_ && cell.Y >= 0 && cell.Y < height_; }
    bool IsExhausted() const { return std::accumulate(weights_.begin(), weights_.end(), 0) == 0; }
    int IndexOf(const Point& cell) const { return cell.Y * width_ + cell.X; }

    Point Pick() const {
        const int index = GetAryRateIndex2(weights_);
        return {Mod(index, width_), Div(index, width_)};
    }

    // Cells off the grid are passed over, so a neighbourhood may hang over the edge.
    void Lower(const Point& cell, float rate) {
        if (!Contains(cell)) return;
        int& weight = weights_[IndexOf(cell)];
        weight = ToInt(static_cast<float>(weight) * rate);
    }

    void LowerAround(const Point& centre, int reach, float rate) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) Lower({centre.X + dx, centre.Y + dy}, rate);
        }
    }

private:
    int width_;
    int height_;
    Array<int> weights_;
};

constexpr int RANDVALUE_INIT = 100;
constexpr Table<Point, 2> RANDPOS = {{{24, 138}, {216, 152}}};
// What a pick leaves of the weight of its diagonal neighbours, of its other neighbours and of itself.
constexpr float RVR1 = 0.8f;
constexpr float RVR2 = 0.2f;
constexpr float RVR3 = 0.05f;
// In the order of DIRECT_RECT, top row first with the centre fifth, because one index reads both
// tables.
constexpr Table RANDVALUE_RATE = {RVR1, RVR2, RVR1, RVR2, RVR3, RVR2, RVR1, RVR2, RVR1};

// Made on first use with weights of 0; a grid of zeros yields cell {0, 0} on each pick until
// InitRandPos fills it.
WeightGrid& RandPosWeights() {
    static WeightGrid randPos(RANDPOS_BLOCKW, RANDPOS_BLOCKH, 0);
    return randPos;
}

// Somewhere in the middle half of one of `cells` equal parts of a span.
int PlaceInCell(int cell, int cells, int from, int to) {
    // For 24 to 216 in 14 cells, cell 3 starts at 24 + 192 * 3 / 14 = 65, and the offset runs from
    // 192 / 56 = 3 to 13 * 3 / 4 = 9.
    const int length = to - from;
    return RateConvert(cell, 0, cells, from, to) +
           RateConvert(Random(100), 0, 99, length / (cells * 4), length / cells * 3 / 4);
}

bool IsNear(int value, int end1, int end2, int margin) {
    return value >= Min(end1, end2) - margin && value <= Max(end1, end2) + margin;
}

}  // namespace

int MapRange(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit) {
    return MapIntegers(x, c1min, c1max, c2min, c2max, ch_limit);
}

std::int64_t MapRange(std::int64_t x, std::int64_t c1min, std::int64_t c1max, std::int64_t c2min, std::int64_t c2max,
                      bool ch_limit) {
    return MapIntegers(x, c1min, c1max, c2min, c2max, ch_limit);
}

float MapRange(float x, float c1min, float c1max, float c2min, float c2max, bool ch_limit) {
    if (const auto end = MapEnds(x, c1min, c1max, c2min, c2max, ch_limit)) return *end;
    return (x - c1min) * (c2max - c2min) / (c1max - c1min) + c2min;
}

int RateConvertArea(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit) {
    if (const auto end = MapEnds(x, c1min, c1max, c2min, c2max, ch_limit)) return *end;
    // Stretching the target by one gives its last value a full share: 0 to 100 onto 0 to 4 is
    // mapped onto 0 to 5, so 80 to 99 give 4 and the clamp brings the 5 at 100 back to 4. The
    // target range must rise for this.
    return ClampMax(MapRange(x, c1min, c1max, c2min, c2max + 1, false), c2max);
}

int RateConvert_countAnime(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit) {
    constexpr int kLongestStep = 3;
    if (const auto end = MapEnds(x, c1min, c1max, c2min, c2max, ch_limit)) return *end;
    const int start = c2min + (c2min < c2max) - (c2min > c2max);
    if (start == c2max) return c2min;
    // For 0 to 60 onto 0 to 5 the count starts at 1 and ends at 3 * 4 = 12, so x = 3 gives 2, and
    // from 12 on it stays at 5.
    const int end = c1max > c1min ? Clamp(c1min + kLongestStep * (c2max - start), c1min, c1max) : c1max;
    return end == c1min ? c2min : MapRange(x, c1min, end, start, c2max, true);
}

int Random(int n) {
    // The remainder comes first because it is smaller than n in size, while the absolute value of
    // the lowest int would not fit an int.
    return std::abs(Mod(StreamRandom(RandomStream::Simulation).NextInt(), n));
}

int AddRand(int value, int rand_min, int rand_max, int ret_min, int ret_max) {
    const int sum = value + rand_min + Random(rand_max - rand_min + 1);
    return sum < ret_min ? ret_min : ClampMax(sum, ret_max);
}

int GetAryRateIndex2(std::span<const int> ary) {
    const int sum = std::accumulate(ary.begin(), ary.end(), 0);
    // Returns before drawing, so a list without weight leaves the random stream where it was.
    if (sum == 0) return 0;
    int draw = Random(sum);
    // With weights {2, 0, 3}, draws 0 and 1 give index 0 and draws 2 to 4 give index 2.
    for (int index = 0; const int weight : ary) {
        if (draw < weight) return index;
        draw -= weight;
        ++index;
    }
    return 0;
}

int GetAryRateIndex(std::span<const int> ary) {
    const int size = static_cast<int>(ary.size());
    // The last total is the sum, so {2, 2, 5} picks like the weights {2, 0, 3}. A sum of 0 still
    // uses up a draw here.
    const int draw = Random(ary[CheckIndex(size - 1, size)]);
    const auto found = std::ranges::find_if(ary, [draw](int total) { return total > draw; });
    return found == ary.end() ? 0 : static_cast<int>(found - ary.begin());
}

void InitRandPos() {
    RandPosWeights() = WeightGrid(RANDPOS_BLOCKW, RANDPOS_BLOCKH, RANDVALUE_INIT);
}

Point GetRandPos() {
    WeightGrid& weights = RandPosWeights();
    const Point cell = weights.Pick();
    const int x = PlaceInCell(cell.X, RANDPOS_BLOCKW, RANDPOS[0].X, RANDPOS[1].X);
    const int y = PlaceInCell(cell.Y, RANDPOS_BLOCKH, RANDPOS[0].Y, RANDPOS[1].Y);
    // From a fresh 100 the picked cell drops to 5, its side neighbours to 20 and the diagonal ones
    // to 80.
    for (int k = 0; k < DIRECT_RECT.Length(); ++k) weights.Lower(cell + DIRECT_RECT[k], RANDVALUE_RATE[k]);
    return {x, y};
}

Vector<int> Get_notOverLapPosList(const Vector<Point>& existAddressList, int divNumW, int divNumH, int setNum,
                                  int effLen, int initValue, float rate) {
    WeightGrid weights(divNumW, divNumH, initValue);
    for (const Point& address : existAddressList) {
        if (weights.Contains(address)) weights.LowerAround(address, effLen, rate);
    }
    Vector<int> picks;
    while (picks.Size() < setNum) {
        // A refill forgets the existing addresses and the earlier picks, so cells may repeat from
        // here on.
        if (weights.IsExhausted()) weights = WeightGrid(divNumW, divNumH, initValue);
        const Point cell = weights.Pick();
        picks.AddElement(weights.IndexOf(cell));
        weights.LowerAround(cell, effLen, rate);
    }
    return picks;
}

float RateChA(float a2, float b2, float X) {
    return a2 + b2 == 0 ? 0 : a2 * X / (a2 + b2);
}

float RateChB(float a2, float b2, float X) {
    return RateChA(b2, a2, X);
}

int ConvertGameEva(int param) {
    constexpr int kKnee = 256;
    constexpr int kEvaAtKnee = 700;
    constexpr int kTop = 1000;
    // 128 gives 350, and 628 gives 700 + 300 * 372 / 744 = 850; the default limit keeps the result
    // within 0 to 1000.
    return param < kKnee ? RateConvert(param, 0, kKnee, 0, kEvaAtKnee)
                         : RateConvert(param, kKnee, kTop, kEvaAtKnee, kTop);
}

int Pow(int x, int y) {
    int product = 1;
    for (int i = 0; i < y; ++i) product *= x;
    return product;
}

float Sin(int angle) {
    return FastMath::Sin(static_cast<float>(angle));
}

float Cos(int angle) {
    return FastMath::Cos(static_cast<float>(angle));
}

int ConvertKeyToGameKey(int input_key) {
    constexpr Table kKeys = {KeyConstants::KEY_UP, KeyConstants::KEY_DOWN, KeyConstants::KEY_LEFT,
                             KeyConstants::KEY_RIGHT, KeyConstants::KEY_SELECT};
    const auto* found = std::ranges::find(kKeys, input_key);
    return found == kKeys.end() ? -1 : static_cast<int>(found - kKeys.begin());
}

bool ChRectHitRect(int x1, int y1, int w1, int h1, std::span<const Table<int, 4>> rects, bool directUp) {
    return std::ranges::any_of(
        rects, [&](const auto& r) { return ChRectHitRect(x1, y1, w1, h1, r[0], r[1], r[2], r[3], directUp); });
}

bool ChRectHitParallel(int leftTopX, int leftTopY, int w, int h, int p1X, int p1Y, int p2X, int p2Y) {
    // p1 must be the lower left corner and p2 the upper right one, since each is tested only
    // against its own two sides.
    return p1X >= leftTopX && p2X <= leftTopX + w && p2Y <= leftTopY && p1Y >= leftTopY - h;
}

bool ChOnLine(const Vector3D& p1, const Vector3D& p2, float h, const Vector3D& target_pos) {
    if (p1.x_ == p2.x_) return false;
    const float slope = (p2.z_ - p1.z_) / (p2.x_ - p1.x_);
    const float z = p1.z_ - p1.x_ * slope + slope * target_pos.x_;
    return target_pos.z_ >= z - h / 2 && target_pos.z_ <= z + h / 2;
}

bool ChOnLine(const Point& p1, const Point& p2, int h, const Point& target_pos) {
    const int half = h / 2;
    if (!IsNear(target_pos.X, p1.X, p2.X, half) || !IsNear(target_pos.Y, p1.Y, p2.Y, half)) return false;
    // A vertical line needs only the box test. This also catches p1 equal to p2, whose length of 0
    // could not divide the cross product below.
    if (p1.X == p2.X) return true;
    const Point line = p2 - p1;
    const auto distance = static_cast<float>((target_pos - p1).Cross(line) / std::sqrt(line.Dot(line)));
    return std::abs(distance) < static_cast<float>(half);
}

float Abs(const Vector3D& a, const Vector3D& b) {
    return Dot(a - b, a - b);
}

float Dot(const Vector3D& a, const Vector3D& b) {
    return a.x_ * b.x_ + a.z_ * b.z_;
}

float Cross(const Vector3D& a, const Vector3D& b) {
    return a.x_ * b.z_ - a.z_ * b.x_;
}

Point Bezier(int x1, int y1, int x2, int y2, int x3, int y3, int t) {
    // The weights alone reach 2^24, hence 64 bits. At t = 2048 they are 1/4, 1/2 and 1/4, so 0,
    // 100, 0 gives 50.
    const std::int64_t after = t;
    const std::int64_t before = FX32_ONE - t;
    const auto blend = [&](int p1, int p2, int p3) {
        return static_cast<int>((p1 * before * before + 2 * after * before * p2 + p3 * after * after) /
                                (FX32_ONE * FX32_ONE));
    };
    return {blend(x1, x2, x3), blend(y1, y2, y3)};
}

void InitMtx() {
    mtx = {FX32_ONE, 0, 0, 0, FX32_ONE, 0};
}

void ScaleMtx(int x, int y) {
    // The first three entries, tx among them, scale by x and the others by y, so a translation
    // already present is scaled too.
    for (int i = 0; i < mtx.Length(); ++i) mtx[i] = mtx[i] * (i < mtx.Length() / 2 ? x : y) / FX32_ONE;
}

void TransMtx(int x, int y) {
    constexpr int kTx = 2;
    constexpr int kTy = 5;
    mtx[kTx] += x;
    mtx[kTy] += y;
}

void MyDrawImage(Graphics& /*g*/, const Ref<Image>& img, int x, int y, int scaleX, int scaleY) {
    if (!img) return;
    // Scaling comes before moving so that the translation stays unscaled.
    InitMtx();
    ScaleMtx(scaleX, scaleY);
    TransMtx(x * FX32_ONE, y * FX32_ONE);
}

}  // namespace brix::game::GameUtil
