// The game's utility library: logging, numbers, random picks, text, time, links and box layout. Its functions on
// arrays are in lib_arrays.h.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/rect.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/table.h"

namespace brix {
class Font;
class FormBase;
class Graphics;
class JCalendar;
class Object;
class Seb;
class Sprite;
}  // namespace brix

namespace brix::game {

class SubForm;

namespace Lib {

inline constexpr std::int8_t ERR_NUM = -1;
// The other way round from the game's own YES and NO.
inline constexpr std::int8_t YES = 0;
inline constexpr std::int8_t NO = 1;

// --- Logging and debugging; silent unless Config::DEBUG is on ---

void Log(const String& text = "");
void Log(const Object& object);
void Log(std::int64_t value);
void StartCalTime();
// Ends the running lap under this tag and starts the next.
void CheckCalTime(const String& tag);
void ShowCalTime(Graphics& g, int x, int y);

void ShowDialog(const String& text);
void Gc();
inline void GC() {
    Gc();
}

// --- Hooks that this platform has no use for ---

inline void BeginSample(const String& /*tag*/) {}
inline void EndSample() {}
inline void LoadCount() {}
inline void LoadEnd() {}
inline void process() {}
inline int GetSoundCurrentPosition(int /*bgm*/) {
    return -1;
}
inline bool IsInstalledApplication(const String& /*appID*/) {
    return true;
}
inline String GetPlatform() {
    return "android";
}

// --- Numbers ---

// The signs of Comp; COMPARA_LIST has their symbols.
inline constexpr int COMPARA_OVER_UP = 0;
inline constexpr int COMPARA_OVER = 1;
inline constexpr int COMPARA_UNDER = 2;
inline constexpr int COMPARA_LESS = 3;
inline constexpr int COMPARA_EQUAL = 4;
inline constexpr int COMPARA_NOT_EQUAL = 5;
inline constexpr Table COMPARA_LIST = {"<", "<=", ">=", ">", "==", "!="};
bool Comp(std::int64_t num1, int sign, std::int64_t num2);

// The operations of Col.
inline constexpr int COL_RND = 0;
inline constexpr int COL_ADD = 1;
inline constexpr int COL_SUB = 2;
inline constexpr int COL_MUL = 3;
inline constexpr int COL_DIV = 4;
inline constexpr int COL_MOD = 5;
int Col(int ope, int original, int value);

int GetLvParam(int lv, int lvMax, int def, int max);
// The exponent comes first; a negative one counts as 1.
int Pow(int loop, int value);
// `t` runs from 0 to 4096.
std::int64_t Bezier(std::int64_t x1, std::int64_t x2, std::int64_t x3, int t);
int GetNumWidth(int num);
int GetPageMax(int size, int onePageMax);
int GetRatio(std::int64_t now, std::int64_t max, int range = 100);
// In whole degrees, to four decimals.
float Sin(int angle);
float Cos(int angle);
// From the +y direction towards +x.
double GetDegree(double x, double y, double x2, double y2);
// The far edges count as inside.
bool CheckHitPointRect2(int x, int y, int rcx, int rcy, int rcw, int rch);

// The squared distance.
template <class T>
constexpr T Length(T x1, T y1, T x2, T y2) {
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}
constexpr bool BitCheck(std::int64_t value, std::int64_t bit) {
    return (value & bit) != 0;
}
constexpr int BitON(int value, int bit) {
    return value | bit;
}
constexpr int BitOFF(int value, int bit) {
    return value & ~bit;
}

// --- Directions on the screen, where y grows downwards ---

inline constexpr std::int8_t DIR_UP = 0;
inline constexpr std::int8_t DIR_RIGHT = 1;
inline constexpr std::int8_t DIR_DOWN = 2;
inline constexpr std::int8_t DIR_LEFT = 3;
inline constexpr Table<Point, 4> DIR_LIST = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
inline constexpr Table DIR_BITS = {1, 2, 4, 8};
inline constexpr Table DIR_STR = {"UP", "RIGHT", "DOWN", "LEFT"};

inline constexpr std::int8_t DIR_EX_RIGHT_UP = 0;
inline constexpr std::int8_t DIR_EX_RIGHT_DOWN = 1;
inline constexpr std::int8_t DIR_EX_LEFT_DOWN = 2;
inline constexpr std::int8_t DIR_EX_LEFT_UP = 3;
inline constexpr Table<Point, 4> DIR_EX_LIST = {{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};

// ERR_NUM for a step that is none of the four.
int GetDir(int x, int y);
String GetDIRString(int dir);

// --- Random picks, from the library's own generator ---

// From 0 to range - 1; 0 for an empty range.
int Random(int range);
// Both bounds can come out, in whichever order they are given.
int GetRand(int range1, int range2);
int GetRand(const Array<int>& range);
// A random percentage of the value, which never turns it into 0.
int GetRatioValue(int value, int minRatio, int maxRatio);
// The integers from the smaller bound to below the larger one, shuffled.
Array<int> GetRandTable(int min, int max);
Array<int> GetRandTable(int max);

// --- Text ---

String CommaMoney(std::int64_t value);
String GetYesNoStr(int flag);
Ref<SubForm> CreateTutorial(const String& text);
void SetFontSize(Graphics& g, int size);
void SetFontSize(Graphics& g, Font& font, int size);
String GetEraseTagStr(const String& value, const String& args = "");
int TagStringWidth(Graphics& g, const String& value, const String& args = "");
int TagStringWidth(const Font& font, const String& value, const String& args = "");
// Knows only colour tags; a closing one goes back to `color`, which is also the result.
int DrawTagString(Graphics& g, const String& s, int x, int y, int color, int anchor);
// Masks the blocked words of a Japanese build.
String ConvBlockWord(const String& text);

// --- Time, in seconds unless named otherwise ---

struct TimeSplit {
    int hours;
    int minutes;
    int seconds;
};

TimeSplit GetTimeSplit(int time);
String GetTimeStr(int time);
String GetRealTimeStr(std::int64_t time);
String FormatDateString(std::int64_t millis);
// The month counts from 0.
void setCalendar(JCalendar& cal, int year, int month, int day, int hour, int min, int sec);

// --- Catching up on a slow device; CheckFpsBoost is called once for every drawn frame ---

void InitFpsBoost();
// Whether frames should be skipped.
bool CheckFpsBoost();
// The updates to run in this frame.
int GetFpsSkipNum();

// --- The maker's server and pages ---

// The host, with or without a scheme, is always spoken to over HTTPS.
void SetHost(const String& host);
// Throws ConnectionException before SetHost has named a host.
Bytes ConnectPHP(const String& cgi);
String GetNotesUrl();
// Tells the player of a failure in a dialog above `form`, if that is given.
void OpenNotesPage(const Ref<FormBase>& form);
// A package's store page, with the place that sent the player there.
String GetStoreUrl(const String& packageName, const String& referrerContent);
void OpenGooglePlayBrowser(const String& destPackageName, const String& srcPackageName, const String& referrerName);
void OpenAmazonStoreBrowser(const String& destPackageName);

// --- Layout ---

// Beside the anchors of Graphics, whose centre here means both directions.
inline constexpr int ANCHOR_WIDTH_CENTER = 256;
inline constexpr int ANCHOR_HEIGHT_CENTER = 512;

Point GetAnchorPos(int object_w, int object_h, int offSet_x, int offSet_y, int drawArea_w, int drawArea_h, int anchor);
void SetOffsetPos(Graphics& g, int x, int y);
// Moves the origin to a box a little above the middle of the game view, and gives that origin.
Point SetOffsetPosCenter(Graphics& g, int object_w, int object_h, int offSet_y = 0);
Point SetOffsetPosCenter(Graphics& g, int object_w, int object_h, int offSet_y, int drawArea_h);
void FillBox2(Graphics& g, int x, int y, int w, int h, int borderColor1, int bgColor);
void FillBox3(Graphics& g, int x, int y, int w, int h, int borderColor1, int borderColor2, int bgColor);
// The part of a rectangle inside a clip, or inside that of `g`; nothing when they do not meet.
std::optional<Rect> ClipArea(float clipX, float clipY, float clipW, float clipH, float x, float y, float w, float h);
std::optional<Rect> ClipArea(Graphics& g, float x, float y, float w, float h);
// By frame, then sprite.
Array<Array<Sprite>> GetCopySeb(const Seb& seb);

}  // namespace Lib
}  // namespace brix::game
