/*
 * Solves for the starting speed and the acceleration that cover a distance in a given number of
 * frames, and evaluates such moves. The formulas assume that the acceleration is added before the
 * speed, so the first step is already V + A. A speed and an acceleration belong together only when
 * made from the same arguments.
 */
#include "game/app/game_util.h"

namespace brix::game::GameUtil {
namespace {

// Frame counts are multiplied as integers and only then converted.
constexpr float Frames(int count) {
    return static_cast<float>(count);
}

}  // namespace

// With SetAStop, 10 in 5 frames gives V = 5 and A = -1: steps of 4, 3, 2, 1 and 0. One frame gives
// no movement.
float SetVStop(float dis, int t) {
    return t == 1 ? 0 : 2 * dis / Frames(t - 1);
}

float SetAStop(float dis, int t) {
    return t == 0 || t == 1 ? 0 : -2 * dis / Frames(t * (t - 1));
}

float SetVReturn(float dis, int t) {
    return 2 * dis / Frames(t + 2);
}

float SetAReturn(float dis, int t) {
    return -4 * dis / Frames(t * (t + 2));
}

float SetVVelocity(float dis, int t) {
    return dis / Frames(t);
}

float SetAVelocity(float /*dis*/, int /*t*/) {
    return 0;
}

// Fits t1 frames of speeding up, t2 at full speed and t1 of slowing: 10 with t1 = 2 and t2 = 3
// gives 1, for steps of 1, 2, 2, 2, 2, 1, 0.
float SetAMSet(float dis, int t1, int t2) {
    const int divisor = t1 * (t1 + t2);
    return divisor == 0 ? 0 : dis / Frames(divisor);
}

// A rate of 0.5 over 12 in 3 frames gives V = 6 and A = -1, so steps of 5, 4 and 3.
float SetVdecreV(float decre_rate, float DIS, int TIME) {
    return 2 * DIS / ((decre_rate - 1) * Frames(TIME + 1) + Frames(2 * TIME));
}

float SetAdecreV(float decre_rate, float DIS, int TIME) {
    return (decre_rate - 1) * SetVdecreV(decre_rate, DIS, TIME) / Frames(TIME);
}

float SetV(float a, float DIS, int TIME) {
    return DIS / Frames(TIME) - Frames(TIME + 1) * a / 2;
}

float GetA_fixV0DIS(float v0, float DIS, int TIME) {
    return 2 * (DIS - Frames(TIME) * v0) / Frames(TIME * (TIME + 1));
}

float GetParabolaPos(float DIS, int TIME, int cnt) {
    const int half = TIME / 2;
    return SetVStop(DIS, half) * Frames(cnt) + SetAStop(DIS, half) * Frames(cnt * (cnt + 1)) / 2;
}

float GetParabolaValue(float DIS, int TIME, int nowCnt) {
    return ClampMin(GetParabolaPos(DIS, TIME, nowCnt), 0.0f);
}

// Works out to 4 * DIS * time * (TIME - time) / TIME^2: for 100 in 10 frames, time 2 gives 64 and
// time 5 gives 100.
float Convert_return(float time, int TIME, float DIS) {
    if (time <= 0 || time > Frames(TIME)) return 0;
    const float a = -8 * DIS / Frames(TIME * TIME);
    const float v = 2 * DIS / Frames(TIME) - a * Frames(TIME + 2) / 4;
    return v * time + a * time * (time + 1) / 2;
}

Array<float> SetMoveData1(float DIS, int TIME) {
    const float a = SetAStop(DIS, TIME);
    float v = SetVStop(DIS, TIME);
    float position = 0;
    Array<float> positions(TIME);
    for (float& entry : positions) {
        v += a;
        position += v;
        entry = position;
    }
    return positions;
}

Array<PointF> SetMoveData2(float DISX, float DISY, int TIME, bool older) {
    const Array<float> xs = SetMoveData1(DISX, TIME);
    const Array<float> ys = SetMoveData1(DISY, TIME);
    Array<PointF> positions(TIME);
    for (int i = 0; i < TIME; ++i) positions[older ? i : TIME - 1 - i] = {xs[i], ys[i]};
    return positions;
}

}  // namespace brix::game::GameUtil
