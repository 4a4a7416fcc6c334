#include "framework/base/java_plugin.h"

#include <malloc.h>

#include <string_view>

#include "engine/system_info.h"
#include "engine/time_zone.h"
#include "framework/base/base_hooks.h"

namespace brix::JavaPlugin {
namespace {

struct FixedZone {
    std::string_view id;
    int minutesEast;
};

// clang-format off
constexpr FixedZone kFixedZones[] = {
    // Java's own ids, which the tz database does not have.
    {"MIT", 780}, {"NST", 720}, {"SST", 660}, {"AET", 600}, {"ACT", 570}, {"JST", 540}, {"CTT", 480}, {"VST", 420},
    {"BST", 360}, {"IST", 330}, {"PLT", 300}, {"NET", 240}, {"EAT", 180}, {"ART", 120}, {"CAT", 120}, {"ECT", 60},
    {"AGT", -180}, {"BET", -180}, {"CNT", -210}, {"PRT", -240}, {"IET", -300}, {"CST", -360}, {"PNT", -420},
    {"PST", -480}, {"AST", -540},
    {"SystemV/AST4", -240}, {"SystemV/AST4ADT", -240}, {"SystemV/EST5", -300}, {"SystemV/EST5EDT", -300},
    {"SystemV/CST6", -360}, {"SystemV/CST6CDT", -360}, {"SystemV/MST7", -420}, {"SystemV/MST7MDT", -420},
    {"SystemV/PST8", -480}, {"SystemV/PST8PDT", -480}, {"SystemV/YST9", -540}, {"SystemV/YST9YDT", -540},
    {"SystemV/HST10", -600},
    {"Asia/Riyadh87", 187}, {"Asia/Riyadh88", 187}, {"Asia/Riyadh89", 187},
    {"Mideast/Riyadh87", 187}, {"Mideast/Riyadh88", 187}, {"Mideast/Riyadh89", 187},
    // Zones that the framework keeps at their offsets of 2015.
    {"America/Caracas", -270}, {"America/Santiago", -180}, {"Asia/Chita", 480}, {"Asia/Magadan", 600},
    {"Pacific/Norfolk", 690},
    // The database counts Irish summer time as the standard.
    {"Europe/Dublin", 0}, {"Eire", 0},
};
// clang-format on

}  // namespace

// Off the plug-in's platform the device is not asked: the game takes itself to be in Japan.
Array<String> GetDefaultLocale() {
    if (!BaseHooks::onPluginPlatform()) return {String("ja"), String("JP")};
    const engine::SystemLocale locale = engine::GetSystemLocale();
    return {locale.language, locale.country};
}

String GetDefaultTimeZone() {
    if (!BaseHooks::onPluginPlatform()) return "Asia/Tokyo";
    return engine::LocalTimeZoneId();
}

int GetUtcOffset(const String& zoneId) {
    const std::string id = zoneId.ToUtf8();
    for (const FixedZone& zone : kFixedZones) {
        if (zone.id == id) return zone.minutesEast * 60'000;
    }
    return engine::StandardUtcOffsetSeconds(id).value_or(0) * 1000;
}

// Off the plug-in's platform the engine's managed heap stands in, and it reports 0 for both figures.
std::int64_t FreeMemory() {
    if (!BaseHooks::onPluginPlatform()) return 0;
    return static_cast<std::int64_t>(mallinfo2().fordblks);
}

std::int64_t TotalMemory() {
    if (!BaseHooks::onPluginPlatform()) return 0;
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.arena + heap.hblkhd);
}

}  // namespace brix::JavaPlugin
