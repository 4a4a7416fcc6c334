#include "framework/io/secure/masked_number.h"

#include <cstdio>
#include <mutex>

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_random.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/io/secure/secure_number.h"
#include "framework/io/secure/x_number.h"

namespace brix {
namespace {

auto Hold(std::atomic_flag& lock) {
    while (lock.test_and_set(std::memory_order_acquire)) lock.wait(true, std::memory_order_relaxed);
    return ScopeExit([&lock] {
        lock.clear(std::memory_order_release);
        lock.notify_one();
    });
}

// One generator for each family, made at its first use and kept for the process. The masks only hide the values in
// memory, so their generators take no seed from the series that a run given a seed repeats: drawn there, they would
// shift the seed of every generator made after them in the first run of a process and in no later one.
template <class Family>
int Draw() {
    static std::mutex mutex;
    static JRandom random(JSystem::CurrentTimeMillis());
    const std::lock_guard lock(mutex);
    return random.NextInt();
}

int PrecisionOf(const String& format, int fallback) {
    return format.Length() > 1 ? CheckSize(JByte::ParseByte(format.Substring(1))) : fallback;
}

template <class Value>
String Printed(const char* pattern, int precision, Value value) {
    std::string text(std::snprintf(nullptr, 0, pattern, precision, value), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, precision, value);
    return text;
}

String FormatFixed(long double value, const String& format) {
    constexpr int DEFAULT_DECIMALS = 2;
    constexpr int GROUP_DIGITS = 3;
    const char16_t kind = format.ToUpper()[0];
    if (kind != u'F' && kind != u'N') throw FormatException("unknown number format " + format);

    String text = Printed("%.*Lf", PrecisionOf(format, DEFAULT_DECIMALS), value);
    if (kind == u'N') {
        const int firstDigit = text.StartsWith("-") ? 1 : 0;
        const int point = text.Contains(u'.') ? text.IndexOf(u'.') : text.Length();
        for (int i = point - GROUP_DIGITS; i > firstDigit; i -= GROUP_DIGITS) text = text.Insert(i, ",");
    }
    return text;
}

}  // namespace

void MaskedWord::SetLong(std::int64_t value, std::int64_t mask) {
    const auto held = Hold(lock_);
    bitmask_ = mask;
    value_ = value ^ mask;
}

std::int64_t MaskedWord::GetLong() const {
    const auto held = Hold(lock_);
    return value_ ^ bitmask_;
}

std::int64_t SecureNumber::NextMask() {
    return Draw<SecureNumber>() | MASK_FORCED_BITS;
}

int XConfig::NextInt() {
    return Draw<XConfig>();
}

String FormatPlainNumber(std::int64_t value, int byteWidth, const String& format) {
    const unsigned long long pattern = static_cast<unsigned long long>(value) & (~0ULL >> (64 - 8 * byteWidth));
    switch (format[0]) {
        case u'D':
        case u'd': return Printed("%.*lld", PrecisionOf(format, 1), static_cast<long long>(value));
        case u'X': return Printed("%.*llX", PrecisionOf(format, 1), pattern);
        case u'x': return Printed("%.*llx", PrecisionOf(format, 1), pattern);
        default: return FormatFixed(value, format);
    }
}

String FormatPlainNumber(double value, const String& format) {
    return FormatFixed(value, format);
}

}  // namespace brix
