/*
 * Picks the folder for the save data and, on the iPhone, first moves existing saves between a
 * folder under the persistent path and one derived from the cache path. Choose branches on the
 * platform; the iPhone branch builds both candidates and hands them to Migrate, whose answer is
 * the folder in use. Migrate relies on exceptions from Copy to drop a partial copy and stay with
 * the old folder.
 */
#include "framework/app/save_folder.h"

#include "engine/files.h"
#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/platform/log.h"

namespace brix::SaveFolder {
namespace {

namespace files = engine::files;

constexpr const char* MARKER_FILE = "/ppName.inf";
constexpr const char* ENGINE_OWN_FOLDER = "engine";

std::string GetProductFolder(const std::string& persistent) {
    return persistent + "/" + std::string(engine::PRODUCT_NAME);
}

// The name of the save folder among those that an earlier version may have left; empty when none stands out.
std::string SearchFolderName(const std::string& persistent) {
    std::vector<std::string> names = files::ListFolders(persistent);
    // Counted before the engine's own folder is dropped: "engine" and "abc" give a count of 2 and
    // the answer "abc".
    const std::size_t count = names.size();
    std::erase(names, ENGINE_OWN_FOLDER);
    std::string other = names.empty() ? "" : names.back();
    if (count == 2) return other;
    if (count != 1) return "";
    // A single folder is answered only if it ends with the configured old name; otherwise the
    // answer is "pz" and the PID, a folder that need not exist yet.
    const bool isOldSave = !Config::OLD_SAVENAME.IsNullOrEmpty() && String(other).EndsWith(Config::OLD_SAVENAME);
    return isOldSave ? other : "pz" + std::to_string(Config::PID);
}

// The product's name differs between languages, so the multi-language build notes the folder's name in a file.
std::string FindMarkedFolder(const std::string& persistent) {
    std::string folder = GetProductFolder(persistent);
    const std::string marker = persistent + MARKER_FILE;
    try {
        if (files::IsFile(marker)) folder = persistent + "/" + files::ReadText(marker);
    } catch (const std::exception& e) {
        Log::Info("保存セーブデータパスの適用に失敗しました。" + Describe(e));
    }
    if (files::IsFolder(folder)) return folder;
    try {
        if (const std::string name = SearchFolderName(persistent); !name.empty()) folder = persistent + "/" + name;
        // Only the last part is noted, so "/data/pz7" is stored as "pz7" and joined to the
        // persistent path when it is read back.
        files::WriteText(marker, folder.substr(folder.rfind('/') + 1));
    } catch (const std::exception& e) {
        Log::Info("新しいセーブデータパスの適用に失敗しました。" + Describe(e));
    }
    return folder;
}

// Answers the folder that holds the saves afterwards.
std::string Migrate(const std::string& from, const std::string& to) {
    // Only subfolders count here: the saves move when the source has some and the destination has
    // none, so existing saves at the destination are not mixed with others.
    if (files::ListFolders(from).empty() || !files::ListFolders(to).empty()) return to;
    try {
        Copy(from, to);
    } catch (const std::exception& e) {
        Log::Info("移行に失敗しました。" + Describe(e));
        files::Remove(to);
        return from;
    }
    // The copy is complete by now, so a failed removal still answers the new folder.
    try {
        files::Remove(from);
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
    return to;
}

std::string ChooseOnIPhone(const PlatformFolders& folders) {
    const std::string cloud =
        Config::LANGUAGE == -1 ? FindMarkedFolder(folders.persistent) : GetProductFolder(folders.persistent);
    const std::string local = String::FromPath(folders.cache).Replace("Caches", "Application Support").ToPath();
    // ICLOUD sets the direction of the move, so the same two folders serve both settings.
    std::string folder = Config::ICLOUD ? Migrate(local, cloud) : Migrate(cloud, local);
    Log::Info("[DataPath] " + folder);
    return folder;
}

}  // namespace

std::string Choose(const PlatformFolders& folders) {
    if (Config::ENGINE_EDITOR) return GetProductFolder(folders.persistent);
    if (folders.platform == engine::Platform::IPhone) return ChooseOnIPhone(folders);
    if (folders.platform != engine::Platform::WindowsDesktop) return folders.persistent;
    Log::Info("DataPath[Windows] " + folders.program);
    return folders.program;
}

void Copy(const std::string& source, const std::string& destination) {
    if (!files::IsFolder(source)) return;
    // A destination inside the source would meet its own output and recurse without end.
    if (files::IsWithin(destination, source)) throw IOException("Cannot copy a folder into itself: " + source);
    files::MakeFolders(destination);
    for (const std::string& name : files::ListFiles(source)) {
        const std::string target = files::Join(destination, name);
        if (files::IsFile(target)) throw IOException("The file already exists: " + target);
        files::Write(target, files::Read(files::Join(source, name)));
    }
    for (const std::string& name : files::ListFolders(source))
        Copy(files::Join(source, name), files::Join(destination, name));
}

}  // namespace brix::SaveFolder
