// What only the device knows: its locale, its time zone and its memory. Usable on any thread.
#pragma once

#include <cstdint>

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix::JavaPlugin {

// {language, country}
Array<String> GetDefaultLocale();
String GetDefaultTimeZone();
// A zone's standard offset in milliseconds east of UTC; 0 for an unknown id.
int GetUtcOffset(const String& zoneId);

// The heap's unused and whole size, in bytes.
std::int64_t FreeMemory();
std::int64_t TotalMemory();

}  // namespace brix::JavaPlugin
