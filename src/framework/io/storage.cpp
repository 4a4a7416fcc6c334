/*
 * Opens handles on the storage media and runs their file operations. A public call on a handle
 * goes through Access, which converts the name and translates a refused access, and then to the
 * medium's own On method. The static shorthands open a new handle for each call. Heap files are
 * shared by all handles, and on Android the place of the record store hangs on a stored probe
 * result.
 */
#include "framework/io/storage.h"

#include <algorithm>
#include <vector>

#include "engine/files.h"
#include "engine/system_info.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/string_ex.h"
#include "framework/io/asset_reader.h"
#include "framework/io/folder_storage.h"
#include "framework/io/player_prefs.h"
#include "framework/platform/velto_plugin.h"

namespace brix {
namespace {

constexpr bool ON_ANDROID = engine::PLATFORM == engine::Platform::Android;

// The files live in a static list, so they outlast the handle that wrote them and end with the
// process.
class HeapStorage final : public Storage {
    struct File {
        String name;
        Bytes data;
    };

    // The iterator holds only until the list next changes, so callers search again rather than
    // keep it.
    static std::vector<File>::iterator Find(const String& name) {
        return std::find_if(heap_.begin(), heap_.end(), [&](const File& file) { return file.name == name; });
    }

    Bytes OnRead(const String& name) const override { return OnExists(name) ? Find(name)->data : nullptr; }
    void OnWrite(const String& name, const Bytes& data) override {
        // The new entry is added without data and then looked up, so that new and existing files
        // are filled by the same line.
        if (!OnExists(name)) heap_.push_back({name, nullptr});
        Find(name)->data = data;
    }
    bool OnExists(const String& name) const override { return Find(name) != heap_.end(); }
    void OnDelete(const String& name) override {
        if (OnExists(name)) heap_.erase(Find(name));
    }
    Array<String> OnGetFiles() const override {
        Array<String> names(static_cast<int>(heap_.size()));
        std::transform(heap_.begin(), heap_.end(), names.begin(), [](const File& file) { return file.name; });
        return names;
    }

    // In order of creation, shared by all handles.
    static inline std::vector<File> heap_;
};

// Writing and deleting do nothing and report nothing, as the packaged assets are only read.
class ResourceStorage final : public Storage {
    Bytes OnRead(const String& name) const override { return AssetReader::GetData(name); }
    void OnWrite(const String& /*name*/, const Bytes& /*data*/) override {}
    bool OnExists(const String& name) const override { return AssetReader::Exist(name); }
    void OnDelete(const String& /*name*/) override {}
    Array<String> OnGetFiles() const override { return nullptr; }
};

String WithSlash(const String& folder) {
    return folder.EndsWith("/") ? folder : folder + "/";
}

String DataPath() {
    const IApplication* app = IApplication::GetCurrentApp();
    return app != nullptr ? app->GetDataPath() : String::FromPath(engine::DataFolder());
}

// The application's private folder, found by the package name in its data path.
String AndroidPackageFolder(const String& dataPath) {
    const String parent = "data/";
    // SubstringJ takes an end index. In "/data/data/com.example/files" the last "data/" is at 6,
    // so the cut runs from 11 to 22 and gives "com.example".
    const String package =
        StringEx::SubstringJ(dataPath, dataPath.LastIndexOf(parent) + parent.Length(), dataPath.LastIndexOf("/files"));
    if (Config::MULTI_USER_ENABLE && !VeltoPlugin::IsOwner()) {
        return Concat("data/user/", VeltoPlugin::GetSerialNumberForUser(), "/", package);
    }
    return "data/data/" + package;
}

bool ProbeWritable(const String& folder) {
    // The folder must end in a slash, since the probe's name is joined directly to it.
    const std::string probe = (folder + "storage_test.bin").ToPath();
    try {
        engine::files::Write(probe, {});
        engine::files::Remove(probe);
        return true;
    } catch (const engine::FileError& e) {
        // Only a refused access answers the question. Another error passes on before the caller
        // can store a wrong answer for good.
        if (e.GetReason() != engine::FileError::Reason::AccessDenied) throw;
        return false;
    }
}

// Some devices refuse the private folder. The first answer is kept for good, so that the saves never move.
String WritableRecordFolder(const String& folder) {
    // The block runs once per process, with the folder of the first call; later calls reuse its
    // answer. If the probe throws, the static stays unset and the next call tries again.
    static const bool writable = [&] {
        const String key = "_storage_path";
        // An answer stored by an earlier run goes before a new probe, even if the folder's rights
        // have changed since.
        if (!PlayerPrefs::HasKey(key)) {
            PlayerPrefs::SetInt(key, ProbeWritable(folder) ? 1 : 0);
            PlayerPrefs::Save();
        }
        return PlayerPrefs::GetInt(key) != 0;
    }();
    // The fallback keeps the part from "/rs" on: "data/data/com.example/rs/game/" becomes the
    // engine's data folder followed by "/rs/game/".
    return writable ? folder : String::FromPath(engine::DataFolder()) + folder.Substring(folder.IndexOf("/rs"));
}

Ref<Storage> OpenFolder(int media, const String& assemblyName) {
    const String rootFolder = assemblyName.IsNullOrEmpty() ? Config::ROOT_FOLDER.Replace("/", "") : assemblyName;
    // Checked before the name becomes part of a path, as it can come from the caller.
    if (!FolderStorage::StaysInside(rootFolder)) throw ArgumentException("not a folder name: " + rootFolder);
    const String folder = WithSlash(WithSlash(Storage::GetFolder(media)) + rootFolder);
    return MakeRef<FolderStorage>(ON_ANDROID && media == Storage::MEDIA_RECORDSTORE ? WritableRecordFolder(folder)
                                                                                    : folder);
}

// Runs one operation on the name as the platform spells it, and turns a refused access into the framework's error.
template <class Operation>
auto Access(const char* label, const String& filename, Operation operation) {
    const String name = Config::ConvertExtension(filename);
    try {
        return operation(name);
    } catch (const engine::FileError& e) {
        // Other file errors go on unchanged, so callers must still expect engine::FileError.
        if (e.GetReason() != engine::FileError::Reason::AccessDenied) throw;
        // The original error travels along as the cause; std::current_exception has it only inside
        // this handler.
        throw NotPermitException(NotPermitException::PermissionType::Storage, Concat(e.what(), label, name),
                                 std::current_exception());
    }
}

}  // namespace

String Storage::root_;

void Storage::Setup(int access, int share, const String& root) {
    access_ = access;
    share_ = share;
    root_ = WithSlash(root);
}

// The security argument changes nothing here. MEDIA_MEMORY has no case of its own and gives null
// like an unknown medium.
Ref<Storage> Storage::Open(int media, bool /*security*/, const String& assemblyName) {
    switch (media) {
        case MEDIA_DATAFOLDER:
        case MEDIA_RECORDSTORE: return OpenFolder(media, assemblyName);
        case MEDIA_HEAP:
            if (!Config::USE_HEAP_STORAGE) throw IOException("media not found");
            return MakeRef<HeapStorage>();
        case MEDIA_RESOURCE: return MakeRef<ResourceStorage>();
        default: return nullptr;
    }
}

String Storage::GetFolder(int media) {
    if (media != MEDIA_DATAFOLDER && media != MEDIA_RECORDSTORE) return nullptr;
    const String base = ON_ANDROID ? AndroidPackageFolder(DataPath()) : DataPath();
    return WithSlash(base) + (media == MEDIA_RECORDSTORE ? RECORDSTORE_FOLDER : DATAFOLDER_FOLDER);
}

Bytes Storage::Read(const String& filename) const {
    return Access("/Read:", filename, [this](const String& name) { return OnRead(name); });
}

Bytes Storage::Read(const String& filename, int limit) const {
    return Access("/Read:", filename, [&](const String& name) { return OnReadAtMost(name, limit); });
}

Bytes Storage::OnReadAtMost(const String& name, int limit) const {
    Bytes data = OnRead(name);
    // A file of exactly the limit passes, and an absent one stays null. This default checks the
    // length after OnRead has returned the whole file.
    if (!data.IsNull() && data.Length() > limit) throw IllegalFileException(Concat(name, " is larger than it can be"));
    return data;
}

void Storage::Write(const String& filename, const Bytes& data) {
    Access("/Write:", filename, [&](const String& name) { OnWrite(name, data); });
}

bool Storage::Exists(const String& filename) const {
    return Access("/Exists:", filename, [this](const String& name) { return OnExists(name); });
}

void Storage::Delete(const String& filename) {
    Access("/Delete:", filename, [this](const String& name) { OnDelete(name); });
}

void Storage::Rename(const String& from, const String& to) {
    // Access converts only the name it is given, so the target is converted here. An error message
    // names the old file.
    const String target = Config::ConvertExtension(to);
    Access("/Rename:", from, [&](const String& name) { OnRename(name, target); });
}

// The new file is written before the old one is deleted, so a write that throws leaves the old one
// in place.
void Storage::OnRename(const String& from, const String& to) {
    OnWrite(to, OnRead(from));
    OnDelete(from);
}

int Storage::GetSize(const String& filename) const {
    return Access("/GetSize:", filename, [this](const String& name) { return OnGetSize(name); });
}

Array<String> Storage::GetFiles() const {
    // There is no file to name; the empty one only serves to get the same translation of errors.
    return Access("/GetFiles", "", [this](const String& /*name*/) { return OnGetFiles(); });
}

Array<String> Storage::GetNames() const {
    return Access("/GetNames", "", [this](const String& /*name*/) { return OnGetNames(); });
}

// This default reads the whole file to learn its size. An empty file gives 0, which keeps it apart
// from an absent one.
int Storage::OnGetSize(const String& name) const {
    const Bytes data = OnRead(name);
    return data.IsNull() ? -1 : data.Length();
}

// The medium must be one that Open supports, as the handle is used without a test for null; the
// same holds for the three shorthands below.
Bytes Storage::Read(int media, bool security, const String& filename) {
    return Open(media, security)->Read(filename);
}

void Storage::Write(int media, bool security, const String& filename, const Bytes& data) {
    Open(media, security)->Write(filename, data);
}

bool Storage::Exists(int media, const String& filename) {
    return Open(media, false)->Exists(filename);
}

void Storage::Delete(int media, const String& filename) {
    Open(media, false)->Delete(filename);
}

bool Storage::_filenameCheck(const String& filename) {
    constexpr int FILENAME_MAX_LENGTH = 8;
    constexpr int FILEEXT_MAX = 3;
    const int dot = filename.LastIndexOf(u'.');
    const int stemLength = dot < 0 ? filename.Length() : dot;
    // "save.dat" has a stem of 4 and an extension of 8 - 4 - 1 = 3, and fits; "name.json" fails
    // with 4, and ".dat" for its empty stem. Without a dot the extension comes to -1 and passes.
    return stemLength >= 1 && stemLength <= FILENAME_MAX_LENGTH && filename.Length() - stemLength - 1 <= FILEEXT_MAX;
}

}  // namespace brix
