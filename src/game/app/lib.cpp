// The library's debugging aids, numbers, directions and random picks.
#include "game/app/lib.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/base/arithmetic.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_random.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/graphics/graphics.h"
#include "framework/i18n/language.h"
#include "framework/platform/log.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/lib_arrays.h"
#include "game/app/random_streams.h"
#include "ids/common.h"

namespace brix::game::Lib {
namespace {

struct Lap {
    String tag;
    std::int64_t millis;
};

// Filled only while Config::DEBUG is on. StartCalTime empties it, and each mark after that adds
// one lap.
Vector<Lap> calTime_;
std::int64_t lapStart_ = 0;

// Every random pick in this file comes through here, so adding or dropping a draw shifts the
// results of the picks that follow.
JRandom& Generator() {
    return StreamRandom(RandomStream::Library);
}

}  // namespace

void Log(const String& text) {
    if (Config::DEBUG) brix::Log::DebugLog(text);
}

void Log(const Object& object) {
    Log(object.ToString());
}

void Log(std::int64_t value) {
    Log(Concat(value));
}

void StartCalTime() {
    if (!Config::DEBUG) return;
    calTime_.Clear();
    lapStart_ = JSystem::CurrentTimeMillis();
}

void CheckCalTime(const String& tag) {
    if (!Config::DEBUG) return;
    const std::int64_t now = JSystem::CurrentTimeMillis();
    // The clock is read once and serves both as the end of this lap and the start of the next, so
    // no time falls between two laps.
    calTime_.Add({tag, now - std::exchange(lapStart_, now)});
}

void ShowCalTime(Graphics& g, int x, int y) {
    constexpr int LINE_HEIGHT = 12;
    if (!Config::DEBUG) return;
    // The time since the last mark becomes a lap with an empty tag, so showing the list also
    // starts a new lap.
    CheckCalTime("");
    g.SetColor(255, 0, 0);
    for (const Lap& lap : calTime_) {
        g.DrawString(lap.tag, x, y);
        DrawNumImage(g, RESCOM_SEB_NUMBER12, lap.millis, x + g.GetFont().StringWidth(lap.tag) + 4, y + 2);
        y += LINE_HEIGHT;
    }
}

void ShowDialog(const String& text) {
    ui::Dialog dialog(ui::Dialog::DIALOG_INFO, Language::LT("ｴﾗｰ"));
    dialog.SetTextWithoutLink(text);
    dialog.Show();
}

void Gc() {
    constexpr int PAUSE_MILLIS = 100;
    JSystem::Gc();
    JThread::Yield();
    try {
        // An interrupt only cuts the pause short: the exception is reported here and does not
        // reach the caller.
        JThread::Sleep(PAUSE_MILLIS);
    } catch (const ThreadInterruptedException& e) {
        ReportIgnored(e);
    }
}

// The names describe num2 as seen from num1: COMPARA_OVER_UP holds when num2 is the greater, so 3
// against 5 is true. An unknown sign is false.
bool Comp(std::int64_t num1, int sign, std::int64_t num2) {
    switch (sign) {
        case COMPARA_OVER_UP: return num1 < num2;
        case COMPARA_OVER: return num1 <= num2;
        case COMPARA_UNDER: return num1 >= num2;
        case COMPARA_LESS: return num1 > num2;
        case COMPARA_EQUAL: return num1 == num2;
        case COMPARA_NOT_EQUAL: return num1 != num2;
        default: return false;
    }
}

int Col(int ope, int original, int value) {
    // A zero divisor is caught before the switch and gives 0 with a log line. COL_RND needs no
    // such check, since Random itself answers 0 for a range of 0.
    if (value == 0 && (ope == COL_DIV || ope == COL_MOD)) {
        Log(ope == COL_DIV ? "----- Warning : Lib.col() COL_DIV -----" : "----- Warning Lib.col() COL_MOD -----");
        return 0;
    }
    switch (ope) {
        case COL_RND: return Random(value);
        case COL_ADD: return original + value;
        case COL_SUB: return original - value;
        case COL_MUL: return original * value;
        case COL_DIV: return Div(original, value);
        case COL_MOD: return Mod(original, value);
        default: return original;
    }
}

// Below level 2 the result is `def`; each further level adds one lvMax-th of the span. With def
// 10, max 110 and lvMax 10, level 5 gives 10 + 100 * 4 / 10 = 50.
int GetLvParam(int lv, int lvMax, int def, int max) {
    return lv < 2 ? def : def + Div((max - def) * (lv - 1), lvMax);
}

int Pow(int loop, int value) {
    int result = loop == 0 ? 1 : value;
    for (int i = 1; i < loop; ++i) result *= value;
    return result;
}

std::int64_t Bezier(std::int64_t x1, std::int64_t x2, std::int64_t x3, int t) {
    constexpr int ONE = 4096;
    t = std::clamp(t, 0, ONE);
    const int d = ONE - t;
    // The weights are fixed-point with 4096 as one, and the only division comes last, so no
    // precision is lost on the way. Each product starts from a 64-bit value. For 0, 100, 0 and t =
    // 2048 the result is 50.
    return (x1 * d * d + 2 * x2 * t * d + x3 * t * t) / (ONE * ONE);
}

int GetNumWidth(int num) {
    // Starts at 1 so that 0 has one digit. A minus sign is not counted: -120 gives 3.
    int digits = 1;
    while ((num /= 10) != 0) ++digits;
    return digits;
}

int GetPageMax(int size, int onePageMax) {
    // Rounds up: with 10 to a page, 20 entries need 19 / 10 + 1 = 2 pages and 21 need 3. An empty
    // list still has one page.
    return size < 1 || onePageMax < 1 ? 1 : (size - 1) / onePageMax + 1;
}

int GetRatio(std::int64_t now, std::int64_t max, int range) {
    if (now < 1 || max < 1 || range < 1) return 0;
    const std::int64_t ratio = now * range / max;
    // Whatever passes the range's last whole hundred counts as full.
    return ratio > range / 100 * 100 ? range : static_cast<int>(std::max<std::int64_t>(ratio, 0));
}

float Sin(int angle) {
    constexpr float SCALE = 10000;
    // Rounding removes the tiny residue of floating point, so Sin(180) is exactly 0.
    return static_cast<float>(std::round(SCALE * std::sin(angle % 360 * std::numbers::pi / 180))) / SCALE;
}

float Cos(int angle) {
    // The angle is reduced before 90 is added, so that a very large one cannot overflow.
    return Sin(angle % 360 + 90);
}

double GetDegree(double x, double y, double x2, double y2) {
    return std::atan2(x2 - x, y2 - y) * 180 / std::numbers::pi;
}

bool CheckHitPointRect2(int x, int y, int rcx, int rcy, int rcw, int rch) {
    return x >= rcx && x <= rcx + rcw && y >= rcy && y <= rcy + rch;
}

int GetDir(int x, int y) {
    // The position in DIR_LIST is the direction's number: (1, 0) is found at 1, which is
    // DIR_RIGHT. The two must stay in the same order.
    const Point* step = std::ranges::find(DIR_LIST, Point(x, y));
    return step == DIR_LIST.end() ? ERR_NUM : static_cast<int>(step - DIR_LIST.begin());
}

String GetDIRString(int dir) {
    return DIR_STR[dir];
}

int Random(int range) {
    return range == 0 ? 0 : std::abs(Mod(Generator().NextInt(), range));
}

int GetRand(int range1, int range2) {
    const auto [low, high] = std::minmax(range1, range2);
    // Equal bounds return without drawing, so the generator does not advance.
    return low == high ? low : low + Mod(Generator().NextInt(), high - low + 1);
}

int GetRand(const Array<int>& range) {
    return GetRand(range[0], range[1]);
}

int GetRatioValue(int value, int minRatio, int maxRatio) {
    // The division drops small results to 0, which the next line turns into 1 with the value's
    // sign: 10 percent of 3 gives 1, of -3 gives -1. A value of 0 stays 0.
    const int scaled = value * GetRand(minRatio, maxRatio) / 100;
    return scaled != 0 ? scaled : (value > 0) - (value < 0);
}

Array<int> GetRandTable(int min, int max) {
    // Equal bounds give a table of one number instead of an empty one. Otherwise the larger bound
    // is left out: 2 and 5 give 2, 3 and 4 in random order.
    if (min == max) return {min};
    Array<int> table(std::abs(max - min));
    std::iota(table.begin(), table.end(), std::min(min, max));
    Shuffle(table);
    return table;
}

Array<int> GetRandTable(int max) {
    return GetRandTable(0, max);
}

}  // namespace brix::game::Lib
