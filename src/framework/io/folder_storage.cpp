#include "framework/io/folder_storage.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/engine.h"
#include "engine/files.h"
#include "framework/app/config.h"
#include "framework/base/exceptions.h"

namespace brix {
namespace {

namespace files = engine::files;

bool NamesFolder(const String& name) {
    return name.EndsWith("/");
}

Array<String> AsNames(const std::vector<std::string>& names) {
    Array<String> found(static_cast<int>(names.size()));
    std::ranges::transform(names, found.begin(), [](const std::string& name) { return String::FromPath(name); });
    return found;
}

void CollectFiles(const std::string& root, const std::string& prefix, std::vector<std::string>& found) {
    for (const std::string& file : files::ListFiles(root + prefix)) found.push_back(prefix + file);
    for (const std::string& folder : files::ListFolders(root + prefix))
        CollectFiles(root, prefix + folder + "/", found);
}

// A data folder removed while the game runs is made anew by the write: it is claimed again first.
void HoldTheDataFolder() {
    if (engine::Engine::Exists()) engine::Engine::Get().HoldDataFolder();
}

}  // namespace

bool FolderStorage::StaysInside(const String& path) {
    return !path.StartsWith("/") && !path.Contains(u'\0') && !("/" + path + "/").Contains("/../");
}

std::string FolderStorage::PathOf(const String& name) const {
    if (folder_.IsNull()) throw IOException("the storage is closed");
    if (!StaysInside(name)) throw ArgumentException("the name leaves the storage folder: " + name);
    return (folder_ + name).ToPath();
}

Bytes FolderStorage::OnRead(const String& name) const {
    return OnReadAtMost(name, INT_MAX);
}

Bytes FolderStorage::OnReadAtMost(const String& name, int limit) const {
    // Only a file that is really absent may read as null: one that cannot be reached would be taken for "no save".
    // A pipe or a device in its place, or a file longer than it may be, is a damaged file.
    try {
        return NamesFolder(name) ? nullptr : Bytes::From(files::Read(PathOf(name), limit));
    } catch (const engine::FileError& e) {
        using Reason = engine::FileError::Reason;
        if (e.GetReason() == Reason::NotAFile || e.GetReason() == Reason::TooLarge)
            throw IllegalFileException(e.what(), std::current_exception());
        if (e.GetReason() != Reason::NotFound) throw;
        return nullptr;
    }
}

void FolderStorage::OnWrite(const String& name, const Bytes& data) {
    if (Config::inputReplayActive_) return;
    HoldTheDataFolder();
    if (NamesFolder(name)) {
        files::MakeFolders(PathOf(name));
    } else {
        files::Write(PathOf(name), data.IsNull() ? std::span<std::uint8_t>() : data.Span());
    }
}

bool FolderStorage::OnExists(const String& name) const {
    return NamesFolder(name) ? files::IsFolder(PathOf(name)) : files::IsFile(PathOf(name));
}

void FolderStorage::OnDelete(const String& name) {
    if (OnExists(name)) files::Remove(PathOf(name));
}

void FolderStorage::OnRename(const String& from, const String& to) {
    if (Config::inputReplayActive_) return;
    HoldTheDataFolder();
    files::Rename(PathOf(from), PathOf(to));
}

int FolderStorage::OnGetSize(const String& name) const {
    const std::string path = PathOf(name);
    return files::IsFile(path) ? static_cast<int>(std::min<std::int64_t>(files::Size(path), INT_MAX)) : -1;
}

Array<String> FolderStorage::OnGetFiles() const {
    std::vector<std::string> found;
    CollectFiles(PathOf(""), "", found);
    return AsNames(found);
}

Array<String> FolderStorage::OnGetNames() const {
    return AsNames(files::ListNames(PathOf("")));
}

}  // namespace brix
