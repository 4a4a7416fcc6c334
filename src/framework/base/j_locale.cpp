/*
 * Finds the default locale on first use, with an emulated one taking precedence over the device's,
 * and caches it under a mutex.
 */
#include "framework/base/j_locale.h"

#include <mutex>
#include <optional>

#include "framework/base/base_hooks.h"
#include "framework/base/java_plugin.h"

namespace brix {

namespace {

std::mutex defaultLock;
std::optional<JLocale> defaultLocale;

}  // namespace

// The reference points into the cache, so it must not be used after ForgetDefault.
const JLocale& JLocale::GetDefault() {
    const std::scoped_lock lock(defaultLock);
    if (!defaultLocale) {
        const String emulated = BaseHooks::emulatedLocale();
        const Array<String> codes = emulated.IsNullOrEmpty() ? JavaPlugin::GetDefaultLocale() : emulated.Split(u'-');
        defaultLocale.emplace(codes[0], codes[1]);
    }
    return *defaultLocale;
}

void JLocale::ForgetDefault() {
    const std::scoped_lock lock(defaultLock);
    defaultLocale.reset();
}

}  // namespace brix
