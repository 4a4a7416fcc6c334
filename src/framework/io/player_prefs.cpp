#include "framework/io/player_prefs.h"

#include "engine/charset.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "framework/app/config.h"
#include "framework/io/file_failure.h"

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

void Save() {
    // Written in the data folder, which the write makes anew where it was removed while the game runs: it is claimed
    // again first, as a save claims it. Where a copy started meanwhile has taken it, its preferences are left alone and
    // ours stay unsaved, to be written once it has closed, or told of as the game ends; play goes on.
    if (!engine::Engine::Exists()) {
        engine::Preferences::Get().Save();
        return;
    }
    // So too where the disk refuses the write, say where the folder has become a file or is only to be read: the
    // reason is told, and the settings wait for the next write, or the one as the game ends, which fails the run.
    try {
        engine::Engine::Get().HoldDataFolder();
        engine::Preferences::Get().Save();
    } catch (const engine::DataFolderError& error) {
        if (error.GetCause() != engine::DataFolderError::Cause::Taken) throw;
        const std::string folder = engine::ShowableText(error.Folder());
        engine::console::Warning(
            "another copy of Brixolade is using " + folder + ": the settings are kept until it closes",
            "別のブリクソレードが " + folder + " を使っているので、設定はそれが終わるまでセーブしません");
    } catch (const engine::FileError& error) {
        const std::string reason = FileFailure::DescribeForPlayer(error).Replace("<br>", " ").ToUtf8();
        engine::console::Warning("the settings could not be saved and are kept until the next try: " + reason,
                                 "設定をセーブできなかったので、次のセーブまで覚えておきます: " + reason);
    }
}

SetAside TakeSetAside() {
    const auto [path, whole] = engine::Preferences::Get().TakeSetAside();
    return {path.empty() ? String() : String(path.substr(path.rfind('/') + 1)), whole};
}

}  // namespace brix::PlayerPrefs
