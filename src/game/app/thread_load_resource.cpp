/*
 * Loads the listed packages as tasks of the thread pool, then packs their pictures into atlases on
 * the calling thread. Init checks and keeps the list and the callbacks in file-level state, which
 * both loads and their tasks read. LoadPackages has to finish before BuildAtlases, which fetches
 * the finished packages through the registered getter. The atlases are either replayed from the
 * hints of an earlier run or packed afresh, and both ways end by saving hints for the caller.
 */
#include "game/app/thread_load_resource.h"

#include <algorithm>
#include <bit>
#include <map>

#include "framework/app/thread_pool.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/i18n/language.h"
#include "framework/io/record_store.h"
#include "framework/media/image.h"
#include "framework/media/image_atlas_manager.h"
#include "framework/media/resource_manager.h"
#include "framework/platform/log.h"
#include "game/app/image_atlas_util.h"
#include "game/app/lib_arrays.h"
#include "game/app/record_id.h"

namespace brix::game::ThreadLoadResource {
namespace {

constexpr int MIN_ATLAS_SIZE = 256;
constexpr int NO_PACKAGE = -1;

// The worker tasks read this state without a lock, so it is set before a load starts and stays
// unchanged until the load returns.
Vector<Entry> loadList_;
GetFunc getRes_;
SetFunc setRes_;
int rsSndId_ = NO_PACKAGE;
LoadSoundFunc loadSound_;
LoadImageFunc loadImg_;

Entry WithAdjustedAtlas(const Entry& entry) {
    // Any negative size, not just NO_ATLAS, means that the package gets no atlas.
    if (entry.atlasSize < 0) return entry;
    // The check comes before the rounding, so 200 is refused although it would round up to 256.
    if (entry.atlasSize < MIN_ATLAS_SIZE)
        throw ArgumentException(Log::Info("アトラスサイズは256以上に設定してください"));
    const int size = AdjustImgSize(entry.atlasSize);
    if (size != entry.atlasSize)
        Log::Info(Concat("rsId ", entry.id, " のアトラスサイズ調整 ", entry.atlasSize, " → ", size));
    return {entry.id, size};
}

void LoadResource(int id) {
    // The old package is disposed before the new one is read, so the two are never filled at the
    // same time.
    if (const Ref<ResourceManager> old = getRes_(id)) old->Dispose();
    const auto package = MakeRef<ResourceManager>();
    // The sound package is tested first, so it goes to its own loader even when an image loader is
    // set. With neither, the package is read from the record store.
    if (id == rsSndId_) {
        loadSound_(*package);
    } else if (loadImg_) {
        loadImg_(id, *package);
    } else {
        package->Load(RecordStore::ReadRecord(RS_RESOURCE, id), RecordStore::GetFileName(RS_RESOURCE, id));
    }
    // Handing over comes last, so the setter gets the package only after its loader has returned.
    setRes_(id, package);
}

// Counts work as it ends, and leaves the counter `count` above where it began.
void LoadWait(std::atomic<int>& counter, int count) {
    const int start = counter;
    // Tasks may have ended before this first look. With 10 queued and 3 already done, the loop
    // adds only 7, and the last line of the function makes up the rest.
    for (int pending = ThreadPool::GetWorkCount(); ThreadPool::IsWork();) {
        JThread::WaitUntil([pending] { return ThreadPool::GetWorkCount() < pending; });
        // The count is read again because it may have fallen further since the wait ended; a fall
        // from 7 to 4 adds 3 at once.
        const int left = ThreadPool::GetWorkCount();
        counter += std::exchange(pending, left) - left;
    }
    counter = start + count;
}

void LoadPackages(bool soundOnly, std::atomic<int>& counter) {
    if (!getRes_ || !setRes_) throw InvalidOperationException(Language::LT("必須情報が設定されていません"));
    ThreadPool::SetThreadMin();
    for (const Entry& entry : loadList_) {
        // The id is copied into the task, which may run after the loop has moved on.
        if (!soundOnly || entry.id == RSRES_SOUND) ThreadPool::QueueThread([id = entry.id] { LoadResource(id); });
    }
    // Entries that were skipped count as well: a sound-only load of a list of 12 still advances
    // the counter by 12.
    LoadWait(counter, loadList_.Size());
}

// The pictures of a package that asks for atlases.
struct AtlasWork {
    int size;
    Vector<Ref<Image>> images;
};

// Hints know pictures by name, so those that share one stay outside.
std::vector<AtlasWork> CollectAtlasWork() {
    std::vector<AtlasWork> work;
    // Counts each name across all packages with an atlas, so a name shared by two packages keeps
    // both pictures out.
    std::map<String, int> uses;
    for (const Entry& entry : loadList_) {
        const Ref<ResourceManager> package = entry.atlasSize < 0 ? nullptr : getRes_(entry.id);
        if (!package || !package->img) continue;
        work.push_back({entry.atlasSize, {}});
        for (const Ref<Image>& image : package->img) {
            if (!image) continue;
            // Logs one line for each earlier picture of the name: none for the first, one for the
            // second, two for the third.
            for (int earlier = uses[image->name_]++; earlier > 0; --earlier) {
                Log::Info(
                    Concat("rsId : ", entry.id, " ", image->name_, " は画像名が重複してるためアトラス化しません"));
            }
            work.back().images.Add(image);
        }
    }
    // This needs a second pass, since the first picture of a repeated name still looked unique
    // when it was counted.
    for (AtlasWork& package : work) {
        // Runs from the end so that a removal does not shift the pictures still to be visited.
        for (int i = package.images.Size() - 1; i >= 0; --i) {
            const Ref<Image>& image = package.images[i];
            image->CheckUse();
            // A picture as wide or as high as the atlas stays out too, so 512 does not go into
            // 512. PackAfresh relies on this, as it opens new atlases until a picture fits.
            if (uses[image->name_] > 1 || image->width_ >= package.size || image->height_ >= package.size) {
                package.images.RemoveElementAt(i);
            }
        }
    }
    return work;
}

void ReplayHints(const AtlasWork& package, std::atomic<int>& counter) {
    ThreadPool::SetThreadMax();
    const auto placements = ImageAtlasUtil::GetImgList(package.images.List());
    for (const auto& placement : placements) {
        ThreadPool::QueueThread([placement] { placement.first->SetImageAtlasId(placement.second); });
    }
    LoadWait(counter, static_cast<int>(placements.size()));
}

// Fills atlases from `id` on, and returns the first id that it has left free.
int PackAfresh(AtlasWork package, int id, std::atomic<int>& counter) {
    // Captures `id` by reference, so each call creates the atlas of the current number.
    const auto create = [&] {
        ImageAtlasManager::GetInstance().CreateImageAtlas(id, package.size, package.size, Image::Format::ARGB32,
                                                          Image::Filter::Default);
    };
    Lib::Sort(true, package.images, [](const Ref<Image>& image) { return image->width_ * image->height_; });
    // Runs even for a package without pictures, so each package takes at least one id.
    create();
    for (const Ref<Image>& image : package.images) {
        // A full atlas is left for good: later pictures try only the newest one.
        while (image->SetImageAtlasId(id) == Image::Result::Over) {
            ++id;
            create();
        }
        ++counter;
    }
    return id + 1;
}

Bytes BuildAtlases(const Bytes& oldHints, std::atomic<int>& counter, std::atomic<int>& maximum) {
    const std::vector<AtlasWork> work = CollectAtlasWork();
    const auto isHinted = [](const AtlasWork& package) {
        return ImageAtlasUtil::Check(package.size, package.images.List());
    };
    // Hints are used for all packages or for none; one package that fails the check has everything
    // packed afresh. The check runs only once Load has accepted the hints.
    const bool hintMode = ImageAtlasUtil::Load(oldHints, loadList_) && std::ranges::all_of(work, isHinted);
    if (hintMode) {
        Log::Info("[ use hint mode ]");
        ImageAtlasUtil::SetHint();
    }

    // Meanwhile the caller's progress display follows the packing.
    const ScopeExit restore([&, oldCounter = counter.load(), oldMaximum = maximum.load()] {
        // Runs on an exception too. With 12 packages and 300 pictures, a counter that began at 0
        // goes to 12, then from 0 up to 300, and back to 12.
        counter = oldCounter;
        maximum = oldMaximum;
    });
    int pictures = 0;
    for (const AtlasWork& package : work) pictures += package.images.Size();
    // Without pictures the progress stays as it is, rather than showing a maximum of 0.
    if (pictures > 0) {
        counter = 0;
        maximum = pictures;
    }

    // Runs on across the packages, so that no two of them share an atlas id.
    int nextAtlas = 0;
    for (const AtlasWork& package : work) {
        if (hintMode) {
            ReplayHints(package, counter);
        } else {
            nextAtlas = PackAfresh(package, nextAtlas, counter);
        }
    }
    return ImageAtlasUtil::Save();
}

}  // namespace

void Init(const Vector<Entry>& list, GetFunc get, SetFunc set) {
    Vector<Entry> checked;
    // All checks work on local copies, so a list that throws leaves the earlier setup untouched.
    for (const Entry& entry : list) checked.Add(WithAdjustedAtlas(entry));
    Vector<int> ids;
    for (const Entry& entry : list) {
        // Two entries of one id would have two tasks disposing and replacing the same package at
        // once.
        if (ids.Contains(entry.id)) throw ArgumentException(Language::LT("リストの中に同じリソースIDがあります"));
        ids.Add(entry.id);
    }
    loadList_ = checked;
    RegistGetFunc(std::move(get));
    RegistSetFunc(std::move(set));
    // Both loaders are cleared here, so they have to be registered after Init.
    RegistLoadSound(NO_PACKAGE, nullptr);
    RegistLoadImage(nullptr);
}

void RegistGetFunc(GetFunc get) {
    getRes_ = std::move(get);
}

void RegistSetFunc(SetFunc set) {
    setRes_ = std::move(set);
}

void RegistLoadSound(int id, LoadSoundFunc loader) {
    rsSndId_ = id;
    loadSound_ = std::move(loader);
}

// An empty function sends the packages back to the record store.
void RegistLoadImage(LoadImageFunc loader) {
    loadImg_ = std::move(loader);
}

Bytes Load(const Bytes& atlasDat, std::atomic<int>& counter, std::atomic<int>& maximum) {
    LoadPackages(false, counter);
    return BuildAtlases(atlasDat, counter, maximum);
}

Bytes Load_notImage(const Bytes& atlasDat, std::atomic<int>& counter, std::atomic<int>& maximum) {
    LoadPackages(true, counter);
    // Still goes through the whole list, so pictures of packages that the getter already holds are
    // packed again.
    return BuildAtlases(atlasDat, counter, maximum);
}

int AdjustImgSize(int size) {
    // 300 becomes 512 and 256 stays. The size may be at most 2 to the 30th, or the result no
    // longer fits an int.
    return size < 1 ? 0 : static_cast<int>(std::bit_ceil(static_cast<unsigned>(size)));
}

}  // namespace brix::game::ThreadLoadResource
