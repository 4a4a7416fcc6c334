/*
 * Loads resource packages, frees them again and keeps a shared list of those in use. The Load
 * overloads differ mainly in how they open the archive. They meet in LoadReady, which clears the
 * package and reads its list files, and then in LoadStart, which registers the package and runs a
 * PackageLoader over it. Work on the items themselves goes through ForEachInSlices, which cuts it
 * into short turns on the UI thread. Dispose undoes both steps, and LoadReady calls it first
 * unless the package is already loaded.
 */
#include "framework/media/resource_manager.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/package_loader.h"
#include "framework/media/sound_ogg.h"

namespace brix {
namespace {

constexpr int TASK_SLICE_MS = 200;

std::mutex allMutex;
std::vector<Ref<ResourceManager>> allPackages;

// By record store and record.
std::map<std::pair<int, int>, JarInflater>& JarCache() {
    static std::map<std::pair<int, int>, JarInflater> cache;
    return cache;
}

// A name without a dot gets the extension, so "menu" becomes "menu.inf" while "menu.txt" stays. An
// empty name has to stay empty, because LoadReady skips a list by that test.
String ListFileName(const String& given, const char* standard) {
    if (given.IsNull()) return standard;
    return given.IsEmpty() || given.Contains(u'.') ? given : given + ".inf";
}

String BeforeLast(const String& text, char16_t mark) {
    const int at = text.LastIndexOf(mark);
    return at < 0 ? text : text.Substring(0, at);
}

}  // namespace

ResourceManager::ResourceManager(const String& imgList, const String& sebList, const String& sndList,
                                 const String& figList, const String& actList, const String& texList,
                                 const String& grpList)
    : listFile_{imgList, sebList, sndList, figList, actList, texList, grpList} {
    std::ranges::transform(listFile_, LIST_FILE, listFile_.begin(), ListFileName);
    Reset(false);
}

ResourceManager::~ResourceManager() = default;

Ref<ResourceManager> ResourceManager::SetRecordNameBits(int bits) {
    recordNameBits_ = bits;
    return RefOf(this);
}

void ResourceManager::SetLoadFileList(int kind, const std::vector<String>& lines) {
    std::vector<String>& list = list_[CheckIndex(kind, static_cast<int>(list_.size()))];
    // The total moves by the difference, so 5 lines in place of 3 add 2. The sizes are taken as
    // signed numbers so that a shorter list can lower it.
    loadNum_ += static_cast<int>(std::ssize(lines) - std::ssize(list));
    list = lines;
    for (String& line : list) line = line.Trim();
}

void ResourceManager::Load(const Bytes& archive) {
    JarInflater jar(archive);
    Load(jar);
}

void ResourceManager::Load(const Bytes& archive, const String& installedFile) {
    JarInflater jar(archive, installedFile);
    Load(jar);
}

void ResourceManager::Load(const String& folder) {
    JarInflater jar(BeforeLast(folder, u'.'));
    Load(jar);
}

void ResourceManager::Load(int rsId, int rcId) {
    JarInflater jar(RecordStore::ReadRecord(rsId, rcId), RecordStore::GetFileName(rsId, rcId));
    // Set after the record is read, so a read that throws leaves the old ids, and before Load, so
    // IsFromRecord already holds while the contents are loaded.
    rsId_ = rsId;
    rcId_ = rcId;
    Load(jar);
}

void ResourceManager::LoadEmbedded(const String& name) {
    JarInflater jar(std::span<const EmbeddedResource>(), name);
    Load(jar);
}

void ResourceManager::Load(JarInflater& jar) {
    LoadReady(jar);
    LoadStart(jar);
}

void ResourceManager::LoadReady(const Bytes& archive) {
    JarInflater jar(archive);
    LoadReady(jar);
}

void ResourceManager::LoadStart(const Bytes& archive) {
    JarInflater jar(archive);
    LoadStart(jar);
}

void ResourceManager::LoadReady(JarInflater& jar) {
    // A loaded package keeps its lists and contents, and Load still goes on to LoadStart.
    if (loaded_) return;
    // Drops what an unfinished load left behind. It also takes the package out of allPackages, and
    // LoadStart puts it back.
    Dispose();
    if (const String& folder = jar.GetDirectory(); !folder.IsNull()) {
        directory_ = "Data/" + Config::ROOT_FOLDER + folder;
        // A name given through SetFolderName wins. Otherwise "ui/title.dat" and "ui/title/" both
        // give "ui/title".
        if (folderName_.IsNull()) folderName_ = BeforeLast(folder, folder.Contains(u'.') ? u'.' : u'/');
    }
    // The counter also advances past an empty name, since the position in listFile_ is the RES_
    // number of the list.
    for (int kind = 0; const String& file : listFile_) {
        if (!file.IsEmpty()) SetLoadFileList(kind, ResourceList::Read(jar, file));
        ++kind;
    }
}

void ResourceManager::LoadStart(JarInflater& jar) {
    {
        // The lock ends before the loader runs; held any longer, it would block All and Dispose
        // for the whole load. The search keeps a package that is loaded twice from being listed
        // twice.
        const std::lock_guard lock(allMutex);
        if (std::ranges::find(allPackages, RefOf(this)) == allPackages.end()) allPackages.push_back(RefOf(this));
    }
    PackageLoader(*this, jar).Run();
}

std::vector<Ref<ResourceManager>> ResourceManager::All() {
    const std::lock_guard lock(allMutex);
    // Returns a copy, so the caller can walk it without the lock, and its Refs keep the packages
    // alive meanwhile.
    return allPackages;
}

int ResourceManager::GetProgLevel() const {
    // Read once, because another thread may reset the total between the test for zero and the
    // division. With 3 of 8 entries loaded the level is 37.
    const int total = loadNum_;
    return total == 0 ? 0 : loadCnt_ * 100 / total;
}

// Runs method for 0, 1, 2 and so on, in turns on the UI thread, until it returns false. The index
// lives outside the turn, so each turn resumes where the last one stopped. Time is checked after
// an item, so a turn does at least one and may overrun: with items of 90 ms and a yieldTime of
// 200, it ends after the third, at 270 ms.
void ResourceManager::StartAsyncTask(int yieldTime, const AsyncProcessMethod& method) {
    int index = 0;
    const auto runSlice = [&] {
        std::int64_t start = JSystem::CurrentTimeMillis();
        while (method(index)) {
            ++index;
            if (JSystem::MillisSince(start) >= yieldTime) return true;
        }
        return false;
    };
    while (MainThread::RunOnUiThread(runSlice)) continue;
}

template <typename T, typename Action>
void ResourceManager::ForEachInSlices(const Array<Ref<T>>& items, Action action) {
    if (items.IsNullOrEmpty()) return;
    StartAsyncTask(TASK_SLICE_MS, [&](int index) {
        if (index >= items.Length()) return false;
        // An empty position is skipped but still reports true, since false would end the whole
        // run. The invoke lets action be either a member function or a lambda.
        if (items[index]) std::invoke(action, *items[index]);
        return true;
    });
}

void ResourceManager::Dispose(bool keepFileList) {
    // Erasing the list entry may drop the last other reference. This one keeps the object alive
    // until the end, and as it is declared before the lock, the mutex is released before the
    // object can be destroyed.
    const Ref<ResourceManager> self = RefOf(this);
    ForEachInSlices(sound, &SoundBase::Dispose);
    ForEachInSlices(seb, &Seb::Dispose);
    ForEachInSlices(img, &Image::Dispose);
    Reset(keepFileList);
    const std::lock_guard lock(allMutex);
    std::erase(allPackages, self);
}

// The list file names, folder name and record ids stay, so the same object can be loaded again.
void ResourceManager::Reset(bool keepFileList) {
    img = ImageArray(0);
    seb = Array<Ref<Seb>>(0);
    sound = Array<Ref<SoundBase>>(0);
    if (!keepFileList) list_ = {};
    loaded_ = false;
    loadNum_ = loadCnt_ = 0;
    CustomImages.clear();
}

void ResourceManager::UseAllImages() {
    ForEachInSlices(img, &Image::Use);
}

void ResourceManager::UnuseAllImages() {
    ForEachInSlices(img, &Image::Unuse);
}

void ResourceManager::LoadJarImages() {
    ForEachInSlices(img, [this](Image& image) {
        // A picture of a record package that is marked useBin_ only gets its bytes read into
        // memory here; the others are put to use at once.
        if (image.useBin_ && IsFromRecord()) {
            image.src_ = image.ReadPictureBytes();
            image.optSrc_ = image.ReadOptionBytes();
        } else {
            image.Use();
            image.lockExpiration_ = true;
        }
    });
}

void ResourceManager::DisposeJarImages() {
    ForEachInSlices(img, [this](Image& image) {
        image.Unuse();
        // Frees the bytes that LoadJarImages read from the record. In other packages src_ and
        // optSrc_ are left alone.
        if (IsFromRecord()) image.src_ = image.optSrc_ = nullptr;
        image.lockExpiration_ = true;
    });
}

JarInflater& ResourceManager::OpenJarCache(int rsId, int rcId) {
    const std::pair key(rsId, rcId);
    const auto open = JarCache().find(key);
    if (open != JarCache().end()) return open->second;
    // The lookup above comes first because the arguments of try_emplace are evaluated even when
    // the key exists, which would read the record again each time. References into a std::map
    // survive later insertions, so the result stays valid until CloseJarCache.
    return JarCache().try_emplace(key, RecordStore::ReadRecord(rsId, rcId)).first->second;
}

void ResourceManager::CloseJarCache() {
    JarCache().clear();
}

Ref<Image> ResourceManager::GetImage(int texId) const {
    const auto custom = CustomImages.find(texId);
    // A custom picture that has been disposed counts as absent, and the package's own shows again.
    if (custom != CustomImages.end() && custom->second && !custom->second->IsDisposed()) return custom->second;
    return img[texId];
}

const Ref<Seb>& ResourceManager::GetSeb(int index) const {
    // The result refers into the seb array, so it must not be kept beyond a Dispose of the
    // package.
    if (index >= 0 && index < seb.Length() && seb[index]) return seb[index];
    const std::vector<String>& entries = list_[RES_SEB];
    const String entry = index >= 0 && index < std::ssize(entries) ? entries[index] : "";
    MediaDiagnostics::ThrowMissing(Concat("animation ", index, " \"", entry, "\" of package \"", folderName_, "\""));
}

Ref<Image> ResourceManager::LoadImage(const Bytes& data, int format, int filter) {
    return Image::Load(data, format, filter);
}

Ref<Image> ResourceManager::LoadImage(InputStream& stream, int format, int filter) {
    return Image::Load(stream, format, filter);
}

Ref<Seb> ResourceManager::LoadSeb(const Bytes& data) {
    return MakeRef<Seb>(data);
}

Ref<Seb> ResourceManager::LoadSeb(InputStream& stream) {
    return MakeRef<Seb>(stream);
}

Ref<SoundBase> ResourceManager::LoadSound(const String& file, int format) {
    // Only Ogg sounds are loaded; any other format gives null rather than an error.
    return format == SOUND_OGG ? SoundOGG::Load(Config::ConvertExtension(file)) : nullptr;
}

void ResourceManager::LoadSound(const Bytes& /*data*/, int /*format*/) {
    throw NotSupportedException("loadSound:バイナリからのロードは対応していません。");
}

void ResourceManager::LoadSound(InputStream& /*stream*/, int /*format*/) {
    throw NotSupportedException("loadSound:ストリームからのロードは対応していません。");
}

}  // namespace brix
