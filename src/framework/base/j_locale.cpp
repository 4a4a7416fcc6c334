#include "framework/base/j_locale.h"

#include "framework/base/base_hooks.h"
#include "framework/base/java_plugin.h"

namespace brix {

const JLocale& JLocale::GetDefault() {
    static const JLocale defaultLocale = [] {
        const String emulated = BaseHooks::emulatedLocale();
        const Array<String> codes = emulated.IsNullOrEmpty() ? JavaPlugin::GetDefaultLocale() : emulated.Split(u'-');
        return JLocale(codes[0], codes[1]);
    }();
    return defaultLocale;
}

}  // namespace brix
