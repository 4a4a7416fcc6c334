#include "game/app/thread_load_resource.h"

#include <bit>

#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/i18n/language.h"
#include "framework/io/record_store.h"
#include "framework/io/stream_util.h"
#include "framework/media/resource_manager.h"
#include "framework/platform/log.h"
#include "game/app/record_id.h"
#include "game/app/thread_pool.h"

namespace brix::game::ThreadLoadResource {
namespace {

constexpr int MIN_ATLAS_SIZE = 256;
constexpr int NO_PACKAGE = -1;

Vector<Entry> loadList_;
GetFunc getRes_;
SetFunc setRes_;
int rsSndId_ = NO_PACKAGE;
LoadSoundFunc loadSound_;
LoadImageFunc loadImg_;

Entry WithAdjustedAtlas(const Entry& entry) {
    if (entry.atlasSize < 0) return entry;
    if (entry.atlasSize < MIN_ATLAS_SIZE)
        throw ArgumentException(Log::Info("アトラスサイズは256以上に設定してください"));
    const int size = AdjustImgSize(entry.atlasSize);
    if (size != entry.atlasSize)
        Log::Info(Concat("rsId ", entry.id, " のアトラスサイズ調整 ", entry.atlasSize, " → ", size));
    return {entry.id, size};
}

void LoadResource(int id) {
    if (const Ref<ResourceManager> old = getRes_(id)) old->Dispose();
    const auto package = MakeRef<ResourceManager>();
    if (id == rsSndId_) {
        loadSound_(*package);
    } else if (loadImg_) {
        loadImg_(id, *package);
    } else {
        package->Load(RecordStore::ReadRecord(RS_RESOURCE, id));
    }
    setRes_(id, package);
}

// Counts work as it ends, and leaves the counter `count` above where it began.
void LoadWait(std::atomic<int>& counter, int count) {
    const int start = counter;
    for (int pending = ThreadPool::GetWorkCount(); ThreadPool::IsWork();) {
        JThread::WaitUntil([pending] { return ThreadPool::GetWorkCount() < pending; });
        const int left = ThreadPool::GetWorkCount();
        counter += std::exchange(pending, left) - left;
    }
    counter = start + count;
}

void LoadPackages(bool soundOnly, std::atomic<int>& counter) {
    if (!getRes_ || !setRes_) throw InvalidOperationException(Language::LT("必須情報が設定されていません"));
    ThreadPool::SetThreadMin();
    for (const Entry& entry : loadList_) {
        if (!soundOnly || entry.id == RSRES_SOUND) ThreadPool::QueueThread([id = entry.id] { LoadResource(id); });
    }
    LoadWait(counter, loadList_.Size());
}

// Every picture keeps a texture of its own, so the hints describe no atlas, only the list that they are for.
Bytes BuildAtlases(const Bytes& /*oldHints*/, std::atomic<int>& /*counter*/, std::atomic<int>& /*maximum*/) {
    ByteArrayOutputStream hints;
    StreamUtil::WriteInt(hints, 0);
    StreamUtil::WriteInt(hints, loadList_.Size());
    for (const Entry& entry : loadList_) {
        StreamUtil::WriteInt(hints, entry.id);
        StreamUtil::WriteInt(hints, entry.atlasSize);
    }
    return hints.ToByteArray();
}

}  // namespace

void Init(const Vector<Entry>& list, GetFunc get, SetFunc set) {
    Vector<Entry> checked;
    Vector<int> ids;
    for (const Entry& entry : list) {
        checked.Add(WithAdjustedAtlas(entry));
        if (ids.Contains(entry.id)) throw ArgumentException(Language::LT("リストの中に同じリソースIDがあります"));
        ids.Add(entry.id);
    }
    loadList_ = checked;
    RegistGetFunc(std::move(get));
    RegistSetFunc(std::move(set));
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

void RegistLoadImage(LoadImageFunc loader) {
    loadImg_ = std::move(loader);
}

Bytes Load(const Bytes& atlasDat, std::atomic<int>& counter, std::atomic<int>& maximum) {
    LoadPackages(false, counter);
    return BuildAtlases(atlasDat, counter, maximum);
}

Bytes Load_notImage(const Bytes& atlasDat, std::atomic<int>& counter, std::atomic<int>& maximum) {
    LoadPackages(true, counter);
    return BuildAtlases(atlasDat, counter, maximum);
}

int AdjustImgSize(int size) {
    return size < 1 ? 0 : static_cast<int>(std::bit_ceil(static_cast<unsigned>(size)));
}

}  // namespace brix::game::ThreadLoadResource
