/*
 * Stores preferences through the plug-in and reads, writes and copies files, with the plug-in on
 * Android and engine::files elsewhere. Preference keys get the root folder in front through
 * StoredKey, and IsOwnKey uses the same prefix to pick this program's keys out of the full list.
 * Saved pictures and captures get their names from StampName, and the editor writes them below its
 * data path.
 */
#include "engine/files.h"
#include "engine/system_info.h"
#include "framework/app/application.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_calendar.h"
#include "framework/i18n/language.h"
#include "framework/platform/log.h"
#include "framework/platform/plugin_call.h"
#include "framework/platform/velto_plugin.h"

namespace brix::VeltoPlugin {
namespace {

namespace files = engine::files;

// The root folder goes directly in front of the key with no separator added: "app/" and "save"
// give "app/save".
std::string StoredKey(const String& key) {
    return (Config::ROOT_FOLDER + key).ToUtf8();
}

// Without a root folder, a slash marks a key as stored under some folder and so not one of these.
bool IsOwnKey(const String& storedKey) {
    return Config::ROOT_FOLDER.IsNullOrEmpty() ? !storedKey.Contains(u'/') : storedKey.StartsWith(Config::ROOT_FOLDER);
}

// A name without a dot is taken as a bare extension. With the stamp S, "png" becomes "S.png" and
// "shot-{date}.png" becomes "shot-S.png".
String StampName(const String& file) {
    const String stamp = JCalendar::GetInstance().GetString("[YYYY][MM][DD]-[HH][mm][ss]");
    return (file.Contains(u'.') ? file : stamp + "." + file).Replace("{date}", stamp);
}

String EditorSdFolder() {
    const String folder = IApplication::GetInstance().GetDataPath() + "/sd";
    return Language::Japanese() ? folder : folder + "/" + Language::GetLanguageCode();
}

String EditorCaptureFolder() {
    return IApplication::GetInstance().GetDataPath() + "/tmp/capture";
}

void WriteAndLog(const String& path, const Bytes& data) {
    files::Write(path.ToPath(), data.Span());
    Log::Info(path.ToShownPath());
}

// The folder is made first, so empty folders are copied too. The recursion ends only if dst lies
// outside src, which CopyDirectory checks beforehand.
void CopyTree(const std::string& src, const std::string& dst) {
    files::MakeFolders(dst);
    for (const std::string& name : files::ListFiles(src)) {
        files::Write(files::Join(dst, name), files::Read(files::Join(src, name)));
    }
    for (const std::string& name : files::ListFolders(src)) CopyTree(files::Join(src, name), files::Join(dst, name));
}

}  // namespace

void PutPreference(const String& key, const Bytes& data) {
    Tell([&](Plugin& plugin) { plugin.PutPreference(StoredKey(key), data.Span()); });
}

Bytes GetPreference(const String& key) {
    const auto read = [stored = StoredKey(key)](Plugin& plugin) {
        // Asking first keeps a missing entry, which gives null, apart from one that is stored but
        // empty.
        return plugin.ExistPreference(stored) ? Bytes::From(plugin.GetPreference(stored)) : nullptr;
    };
    return Ask(read, Bytes());
}

void RemovePreference(const String& key) {
    Tell([&](Plugin& plugin) { plugin.RemovePreference(StoredKey(key)); });
}

Array<String> GetPreferenceKeys() {
    std::vector<std::string> keys = Ask(&Plugin::GetPreferenceKeys, std::vector<std::string>());
    // The keys that remain are in their stored form, root folder included.
    std::erase_if(keys, [](const std::string& key) { return !IsOwnKey(key); });
    return Array<String>::From(keys);
}

bool FileExists(const String& path) {
    return MainThread::RunOnUiThread(
        [&] { return OnAndroid() ? Plugin::Get().FileExists(path.ToPath()) : files::IsFile(path.ToPath()); });
}

Bytes ReadFile(const String& path) {
    return MainThread::RunOnUiThread([&]() -> Bytes {
        // Already on the main thread here, and FileExists asks for it again, so RunOnUiThread must
        // allow nested calls.
        if (!FileExists(path)) return nullptr;
        return Bytes::From(OnAndroid() ? Plugin::Get().ReadFile(path.ToPath()) : files::Read(path.ToPath()));
    });
}

bool SaveToSd(const String& file, const Bytes& data, String* savedName) {
    const String saved = MainThread::RunOnUiThread([&]() -> String {
        const String name = StampName(file);
        if (Config::ENGINE_EDITOR) WriteAndLog(EditorSdFolder() + "/" + name, data);
        // Only a save by the plug-in counts. The copy written for the editor does not make the
        // answer true or set savedName.
        return OnAndroid() && Plugin::Get().SaveToSd(name.ToUtf8(), data.Span()) ? name : nullptr;
    });
    if (savedName) *savedName = saved;
    return !saved.IsNull();
}

// Writes in the editor only, and reports false and a null name there as well.
bool SaveToTmpCaptureDirectory(const String& file, const Bytes& data, String* savedName) {
    MainThread::RunOnUiThread([&] {
        if (Config::ENGINE_EDITOR) WriteAndLog(EditorCaptureFolder() + "/" + StampName(file), data);
    });
    if (savedName) *savedName = nullptr;
    return false;
}

void DeleteTmpCaptureDirectory() {
    MainThread::RunOnUiThread([] {
        if (Config::ENGINE_EDITOR) files::Remove(EditorCaptureFolder().ToPath());
    });
}

bool ExistsSaveDirectory(const String& name) {
    return files::IsFolder(engine::DataFolder() + "/" + name.ToUtf8());
}

void CopyDirectory(const String& src, const String& dst) {
    const std::string from = src.ToPath();
    const std::string to = dst.ToPath();
    // Comes before the removal below, so a missing source leaves the destination as it was.
    if (!files::IsFolder(from)) return;
    // Both directions matter: a destination inside the source would be copied into itself, and a
    // source inside the destination would be removed before it was read.
    if (files::IsWithin(from, to) || files::IsWithin(to, from)) {
        throw IOException("Cannot copy " + src.ToShownPath() + " to " + dst.ToShownPath() +
                          ": one lies within the other.");
    }
    // Old files go first, so that the result holds nothing the source lacks.
    files::Remove(to);
    CopyTree(from, to);
}

}  // namespace brix::VeltoPlugin
