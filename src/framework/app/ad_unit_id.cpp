/*
 * Splits a setting at its '@' signs, reads each piece as a language and an id, and picks the id
 * for the current language.
 */
#include "framework/app/ad_unit_id.h"

#include <sstream>

#include "framework/base/array.h"
#include "framework/i18n/language.h"

namespace brix {

String PickAdUnitId(const String& setting) {
    if (!setting.Contains(u'@')) return setting;
    for (const String& entry : setting.Split(u'@')) {
        std::string language;
        std::string id;
        // A piece without words leaves both strings empty and so matches no language.
        std::istringstream(entry.ToUtf8()) >> language >> id;
        if (language == (Language::Japanese() ? "ja" : "en")) return id;
    }
    return "";
}

}  // namespace brix
