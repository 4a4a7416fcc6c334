/*
 * Parses the settings text of the language archive and answers lookups by locale code. Load goes
 * through the lines and passes each key to the reader of its section. GetLanguageSettings then
 * merges the matching language section with the global flags and the defaults of the build. The
 * results go into one cache that every LanguageConfig object shares and that is keyed by code
 * alone, so Load has to come before the first lookup: it does not refresh records that are already
 * cached.
 */
#include "framework/i18n/language_config.h"

#include <mutex>
#include <regex>
#include <set>

#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "framework/i18n/language_state.h"

namespace brix {
namespace {

// Leaves room for the file-order bonus that Load adds: three sections of priority 1 end as 103,
// 102 and 101, still below a section of priority 2.
constexpr int kPriorityStep = 100;
constexpr int kFirstPriority = 200;
constexpr int kSecondPriority = 100;

struct SettingCache {
    std::mutex mutex;
    std::unordered_map<String, Ref<LanguageConfig::Settings>> settingCache_;
};

SettingCache& TheCache() {
    static SettingCache cache;
    return cache;
}

const char* BuildWord() {
    return Config::LANGUAGE == Language::JAPANESE ? "ja" : Config::LANGUAGE == Language::ENGLISH ? "en" : "mu";
}

}  // namespace

void LanguageConfig::Load(const Bytes& src) {
    if (!src) return;
    settings_.Clear();
    flag_ = Empty;

    const std::regex configHead(R"(\[\s*config\s*\])", std::regex::icase);
    const std::regex settingsHead(R"(\[\s*(global|language)\s*settings\s*.?(ja|en|mu)?\s*\])", std::regex::icase);
    const std::regex keyLine(R"(([a-zA-Z0-9]+)\s*=\s*(.*))");
    Section section = Section::Skipped;
    std::set<Section> applied;
    int number = 0;
    for (const String& piece : StringUtil::Split(StringUtil::GetString(src), "\n", false, true, false)) {
        ++number;
        const std::string line = piece.Trim().ToUtf8();
        if (line.empty() || line.starts_with(';')) continue;

        std::smatch match;
        const auto group = [&](int index) { return String(match.str(index)); };
        if (std::regex_search(line, configHead)) {
            section = Section::Config;
        } else if (std::regex_search(line, match, settingsHead)) {
            // A section for this build always applies; a general one only as the first of its kind.
            const Section kind = group(1).ToLower() == "global" ? Section::Global : Section::Language;
            // In an English build a general section after an "en" one is skipped, while an "en"
            // section after a general one adds to it.
            const bool applies = match[2].matched ? group(2).ToLower() == BuildWord() : !applied.contains(kind);
            section = applies ? *applied.insert(kind).first : Section::Skipped;
        } else if (section != Section::Skipped) {
            // Lines of a skipped section are not checked at all. In an applied one, a line without
            // "key = value" or with an unreadable value ends the loading.
            if (std::regex_search(line, match, keyLine) && ReadSetting(section, group(1).ToLower(), group(2))) continue;
            throw Exception(
                Concat("Failed to load language setting.\r\n", number, ':', String(line).Replace(u'\t', u' ')));
        }
    }
    // Keeps the file's order among equal priorities.
    for (int i = 0; i < settings_.Size(); ++i) settings_[i].priority_ += settings_.Size() - i;
}

// Unknown keys are accepted and ignored; only a bad value of a known key fails.
bool LanguageConfig::ReadSetting(Section section, const String& key, const String& value) {
    if (section == Section::Config) return key != "version" || TryReadInt(value, version_);
    if (section == Section::Global) return key != "flag" || TryReadFlag(value, flag_);
    return ReadLanguageSetting(key, value);
}

bool LanguageConfig::ReadLanguageSetting(const String& key, const String& value) {
    if (key == "code") {
        // Each code opens a new record, to which the priority and flag lines after it belong.
        // "!KO" gives the code "ko" with Disable set.
        settings_.Add({value.Replace("!", "").Trim().ToLower(), kNoPriority, value.Contains(u'!') ? Disable : Empty});
        return true;
    }
    if (key != "priority" && key != "flag") return true;
    // A priority or flag before the first code has no record to go to.
    if (settings_.IsEmpty()) return false;

    Settings& current = settings_[settings_.Size() - 1];
    int number = 0;
    if (key == "priority") {
        if (!TryReadInt(value, number)) return false;
        current.priority_ = number * kPriorityStep;
        return true;
    }
    const bool valid = TryReadFlag(value, number);
    // Empty has to be replaced, since 255 | 1 would stay 255. Other flags are joined: Disable from
    // a "!" and "switch" give 4 | 1 = 5.
    current.flag_ = current.flag_ == Empty ? number : current.flag_ | number;
    return valid;
}

bool LanguageConfig::TryReadInt(const String& value, int& result) {
    const auto number = JInteger::TryParse(value);
    result = number.value_or(-1);
    return number || value.Trim().IsEmpty();
}

bool LanguageConfig::TryReadFlag(const String& value, int& result) {
    result = value.IsEmpty() ? Empty : 0;
    for (const String& word : StringUtil::Split(value.ToLower(), "|", true)) {
        const int bit = word == "switch" ? Switch : word == "create" ? Create : word == "disable" ? Disable : 0;
        if (bit == 0) return false;
        result |= bit;
    }
    return true;
}

// Runs while GetLanguageSettings holds the cache's mutex, which is not recursive, so nothing
// called here may look up settings.
LanguageConfig::Settings LanguageConfig::BuiltInDefault(const String& language) const {
    const bool followsDevice = Config::LANGUAGE == Language::UNDECIDED;
    if (Config::LANGUAGE == Language::JAPANESE || (followsDevice && !Config::LANG_EN_ENABLE)) {
        if (language != "ja") return {language, 0, Disable};
        return {language, enable_ ? kFirstPriority : 0, 0};
    }
    if (!followsDevice && Config::LANGUAGE != Language::ENGLISH) return {language};

    const bool isBase = language == (followsDevice && Language::Japanese() ? "ja" : "en");
    if (!enable_) return {language, isBase && followsDevice ? kFirstPriority : 0, isBase ? 0 : Disable};
    const bool isBuiltIn = language == "ja" || language == "en";
    // In an undecided build on a Japanese device, "ja" gets 200, "en" 100 and "fr" 0.
    return {language, isBase ? kFirstPriority : isBuiltIn ? kSecondPriority : 0, Switch | Create};
}

Ref<LanguageConfig::Settings> LanguageConfig::GetLanguageSettings(const String& code) const {
    const std::scoped_lock lock(TheCache().mutex);
    Ref<Settings>& cached = TheCache().settingCache_[code];
    if (cached) return cached;

    const String normalised = code.ToLower().Trim();
    const String language = Language::LanguagePart(normalised);
    Settings result{normalised};
    // The full code is tried last so that it overrides the bare language: a section "pt-br" beats
    // "pt".
    for (const String& wanted : {language, normalised}) {
        for (const Settings& settings : settings_) {
            if (settings.code_ == wanted) result = settings;
        }
    }
    const Settings fallback = BuiltInDefault(language);
    // The first source that gives flags wins: the section, the global flags, then the default. The
    // closing 0 keeps Empty from surviving, as its bits would pass every Check.
    for (const int flag : {flag_, fallback.flag_, 0}) {
        if (result.flag_ == Empty) result.flag_ = flag;
    }
    if (result.priority_ == kNoPriority) result.priority_ = std::max(fallback.priority_, 0);
    return cached = MakeRef<Settings>(result);
}

// Later lookups build new records, without any flags that callers added to the old ones.
void LanguageConfig::ClearSettingCache() {
    const std::scoped_lock lock(TheCache().mutex);
    TheCache().settingCache_.clear();
}

}  // namespace brix
