// Choosing the language of a test.
#pragma once

#include "engine/system_info.h"
#include "framework/app/config.h"
#include "framework/i18n/language.h"

namespace brix::test {

// Before the test's first use of any text.
inline void UseJapanese() {
    engine::OverrideSystemLanguage("ja");
    Config::LANGUAGE = Language::JAPANESE;
}

}  // namespace brix::test
