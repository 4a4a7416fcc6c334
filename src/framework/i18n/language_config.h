// The settings file of the language archive: which languages are offered, and in what order.
#pragma once

#include "framework/base/array.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"

namespace brix {

class LanguageConfig {
public:
    enum Flag { Switch = 1, Create = 2, Disable = 4, Empty = 255 };
    static constexpr int kNoPriority = -1;

    struct Settings {
        String code_;
        // Higher comes first.
        int priority_ = kNoPriority;
        int flag_ = Empty;

        bool Check(int flag) const { return (flag_ & flag) != 0; }
    };

    int version_ = 0;
    // Whether any offered language has Switch, and Create.
    bool switchable_ = false;
    bool creatable_ = false;
    // Whether the language archive exists.
    bool enable_ = false;

    // Throws at a malformed line, keeping what was read before it.
    void Load(const Bytes& src);
    // Callers that ask for the same code share one record, until the cache is cleared.
    Ref<Settings> GetLanguageSettings(const String& code) const;
    static void ClearSettingCache();

    // An empty value gives -1.
    static bool TryReadInt(const String& value, int& result);
    // Words joined by "|"; an empty value gives Empty.
    static bool TryReadFlag(const String& value, int& result);

private:
    enum class Section { Skipped, Config, Global, Language };

    bool ReadSetting(Section section, const String& key, const String& value);
    bool ReadLanguageSetting(const String& key, const String& value);
    Settings BuiltInDefault(const String& language) const;

    // The flags of every language that gives none.
    int flag_ = Empty;
    Vector<Settings> settings_;
};

}  // namespace brix
