#include "framework/io/player_prefs.h"

#include "engine/charset.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "framework/app/config.h"

namespace brix::PlayerPrefs {
namespace {

std::string StoredKey(const String& key) {
    return GetKey(key).ToUtf8();
}

}  // namespace

String GetKey(const String& key) {
    if (!Config::ROOT_FOLDER.IsNullOrEmpty()) return Config::ROOT_FOLDER.Replace(u'/', u'_') + key;
    return Config::MULTIPLE_PACKAGE ? "root_" + key : key;
}

bool HasKey(const String& key) {
    return engine::Preferences::Get().HasKey(StoredKey(key));
}

int GetInt(const String& key, int defaultValue) {
    return engine::Preferences::Get().GetInt(StoredKey(key), defaultValue);
}

void SetInt(const String& key, int value) {
    engine::Preferences::Get().SetInt(StoredKey(key), value);
}

String GetString(const String& key, const String& defaultValue) {
    if (!HasKey(key)) return defaultValue;
    return engine::Preferences::Get().GetString(StoredKey(key), defaultValue.ToUtf8());
}

void SetString(const String& key, const String& value) {
    engine::Preferences::Get().SetString(StoredKey(key), value.ToUtf8());
}

void DeleteKey(const String& key) {
    engine::Preferences::Get().DeleteKey(StoredKey(key));
}

// Written in the data folder, which the write makes anew where it was removed while the game runs: it is claimed
// again first, as a save claims it. Where the disk refuses the write, or a copy started meanwhile has taken the folder,
// the player is told why and play goes on with the settings unsaved, to be written at the next write or told of as the
// game ends.
bool Save() {
    return engine::SavePreferences();
}

SetAside TakeSetAside() {
    const auto [path, whole] = engine::Preferences::Get().TakeSetAside();
    return {path.empty() ? String() : String(path.substr(path.rfind('/') + 1)), whole};
}

}  // namespace brix::PlayerPrefs
