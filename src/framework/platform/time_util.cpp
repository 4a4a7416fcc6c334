#include "framework/platform/time_util.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

#include "engine/clock.h"
#include "framework/i18n/language.h"
#include "framework/platform/clock_time.h"

namespace brix::TimeUtil {
namespace {

enum Unit { DAYS, HOURS, MINUTES, SECONDS, UNIT_COUNT };
using Units = std::array<std::int64_t, UNIT_COUNT>;

constexpr Units SECONDS_PER_UNIT = {86400, 3600, 60, 1};
constexpr std::array UNIT_TEXT = {"<0>日", "<0>時間", "<0>分", "<0>秒"};

constinit std::mutex zoneMutex;
constinit std::optional<JTimeZone> timezone_;

std::int64_t WholeSeconds(std::int64_t time) {
    return std::max<std::int64_t>(time, 0) / 1000;
}

Units Split(std::int64_t seconds, int largest = DAYS) {
    Units units{};
    for (int unit = largest; unit < UNIT_COUNT; ++unit) {
        units[unit] = seconds / SECONDS_PER_UNIT[unit];
        seconds %= SECONDS_PER_UNIT[unit];
    }
    return units;
}

// The seconds when all are 0.
int LeadingUnit(const Units& units) {
    int unit = DAYS;
    while (unit < SECONDS && units[unit] == 0) ++unit;
    return unit;
}

String TwoDigits(std::int64_t value, char16_t fill = u'0') {
    return Concat(value).PadLeft(2, fill);
}

String ClockText(const Units& units) {
    const String clock =
        Concat(TwoDigits(units[HOURS]), ":", TwoDigits(units[MINUTES]), ":", TwoDigits(units[SECONDS]));
    return units[DAYS] > 0 ? Concat(units[DAYS], "d ", clock) : clock;
}

Units SplitRoundingUp(std::int64_t seconds, int largest, int unitMax) {
    const int leading = LeadingUnit(Split(seconds, largest));
    if (unitMax < 1 || unitMax > SECONDS - leading) return Split(seconds, largest);
    const std::int64_t size = SECONDS_PER_UNIT[leading + unitMax - 1];
    return Split((seconds + size - 1) / size * size, largest);
}

// Translated once, whatever the language becomes later.
const String& UnitTemplate(int unit) {
    static const std::array<String, UNIT_COUNT> templates = [] {
        std::array<String, UNIT_COUNT> translated;
        std::ranges::transform(UNIT_TEXT, translated.begin(),
                               [](const char* text) { return Language::LT(text, "<0>"); });
        return translated;
    }();
    return templates[unit];
}

}  // namespace

JTimeZone GetTimeZone() {
    const std::scoped_lock lock(zoneMutex);
    if (!timezone_) timezone_ = JTimeZone::GetDefault();
    return *timezone_;
}

void SetTimeZone(const JTimeZone& zone) {
    const std::scoped_lock lock(zoneMutex);
    timezone_ = zone;
}

std::int64_t GetTimeMillis() {
    return ClockTime::GetTime() + TimeOffset;
}

float GetTimeMillisF() {
    static const std::int64_t start = engine::Clock::SteadyMicros();
    return static_cast<float>(engine::Clock::SteadyMicros() - start) / 1000;
}

String GetTimeText(std::int64_t time, bool digital) {
    const Units units = Split(WholeSeconds(time));
    if (digital) return ClockText(units);
    const int unit = LeadingUnit(units);
    String text = Language::LT(UNIT_TEXT[unit], units[unit]);
    if (unit == SECONDS || units[unit + 1] == 0) return text;
    return text + Language::LT(Concat("と", UNIT_TEXT[unit + 1]), units[unit + 1]);
}

String GetTimeDigital(std::int64_t time, bool hour, bool minute) {
    const Units units = Split(WholeSeconds(time));
    if (units[DAYS] > 0) return ClockText(units);
    const String seconds = TwoDigits(units[SECONDS]);
    if (units[HOURS] > 0 || hour) return Concat(units[HOURS], ":", TwoDigits(units[MINUTES]), ":", seconds);
    return units[MINUTES] > 0 || minute ? Concat(units[MINUTES], ":", seconds) : seconds;
}

String GetTimeTextUnit(std::int64_t time, bool useDay, int unitMax, bool fig, char16_t fill) {
    const Units units = SplitRoundingUp(WholeSeconds(time), useDay ? DAYS : HOURS, unitMax);
    const int leading = LeadingUnit(units);
    String text = UnitTemplate(leading).Replace("<0>", Concat(units[leading]));
    for (int unit = leading + 1, shown = 1; unit < UNIT_COUNT && shown < unitMax; ++unit) {
        if (units[unit] == 0 && !fig) continue;
        if (!Language::Japanese()) text += " ";
        text += UnitTemplate(unit).Replace("<0>", fig ? TwoDigits(units[unit], fill) : Concat(units[unit]));
        ++shown;
    }
    return text;
}

TimeElements GetTimeElements(std::int64_t time) {
    return TimeElements(std::max<std::int64_t>(time, 0));
}

Calendar GetCalendar(std::int64_t time) {
    JCalendar calendar(GetTimeZone());
    calendar.SetTimeInMillis(std::max<std::int64_t>(time, 0));
    return Calendar(calendar);
}

std::int64_t GetCalendarTime(int year, int month, int day, int hour, int minute, int second, int ms) {
    JCalendar calendar(GetTimeZone());
    // From the first of a month: from today's 31st, setting a shorter month would spill into the next.
    calendar.Clear();
    calendar.Set(year, month - 1, day, hour, minute, second);
    calendar.Set(JCalendar::MILLISECOND, ms);
    return calendar.GetTimeInMillis();
}

}  // namespace brix::TimeUtil
