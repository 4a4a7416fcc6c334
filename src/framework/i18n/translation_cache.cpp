// Most texts are drawn every frame, so translations are kept for as long as they are being asked for.

#include <mutex>
#include <unordered_map>

#include "framework/app/application.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/i18n/language_config.h"

namespace brix::Language {
namespace {

// Counted from the last request: an entry last asked for in frame 100 is kept in frame 119 (19
// frames) and dropped by a sweep in frame 120 (20).
constexpr int kFramesKept = 20;

// The device is part of the key because a gamepad has texts of its own.
struct CacheKey {
    String source_;
    String args_;
    int device_;

    bool operator==(const CacheKey&) const = default;
};

struct HashKey {
    std::size_t operator()(const CacheKey& key) const {
        // The device is left out of the hash. Equal keys still hash alike, and the comparison
        // tells apart the entries of two devices for the same text.
        return std::hash<String>()(key.source_) * 31 + std::hash<String>()(key.args_);
    }
};

struct TranslateCache {
    String result_;
    int frame_;
};

struct Cache {
    std::mutex lock_;
    std::unordered_map<CacheKey, TranslateCache, HashKey> translateCacheTable_;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

CacheKey KeyOf(const String& source, const String& args) {
    const Canvas* canvas = Canvas::GetInstance(false);
    // Without a canvas the device counts as 0.
    return {source, args, canvas ? static_cast<int>(canvas->GetCurrentInputDevice()) : 0};
}

}  // namespace

String GetTranslateCache(const String& source, const String& args) {
    const CacheKey key = KeyOf(source, args);
    Cache& cache = TheCache();
    const std::scoped_lock lock(cache.lock_);
    const auto found = cache.translateCacheTable_.find(key);
    if (found == cache.translateCacheTable_.end()) return nullptr;
    // Each hit renews the entry, which is what keeps a text that is still being drawn. A null
    // result means that there is no entry.
    found->second.frame_ = IApplication::TotalFrames();
    return found->second.result_;
}

void SetTranslateCache(const String& source, const String& args, const String& result) {
    const CacheKey key = KeyOf(source, args);
    Cache& cache = TheCache();
    const std::scoped_lock lock(cache.lock_);
    // An entry that is already there stays, with its result and its frame, for instance when two
    // threads translated the same text at once. A new result under an old key needs ClearCache
    // first.
    cache.translateCacheTable_.try_emplace(key, TranslateCache{result, IApplication::TotalFrames()});
}

void RemoveExpiredTranslateCache() {
    Cache& cache = TheCache();
    const std::scoped_lock lock(cache.lock_);
    // The current frame is read once, so that all entries are measured against the same one.
    std::erase_if(cache.translateCacheTable_, [now = IApplication::TotalFrames()](const auto& entry) {
        return now - entry.second.frame_ >= kFramesKept;
    });
}

void ClearCache() {
    // The settings cache is emptied before the lock is taken, so the lock covers nothing but the
    // table of translations.
    LanguageConfig::ClearSettingCache();
    Cache& cache = TheCache();
    const std::scoped_lock lock(cache.lock_);
    cache.translateCacheTable_.clear();
}

}  // namespace brix::Language
