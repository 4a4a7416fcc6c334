#include "framework/services/lineup_manager.h"

#include <algorithm>
#include <numeric>

#include "engine/files.h"
#include "engine/system_info.h"
#include "framework/app/config.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_random.h"
#include "framework/base/j_string.h"
#include "framework/base/j_system.h"
#include "framework/base/string_util.h"
#include "framework/i18n/language.h"
#include "framework/io/compressor.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/storage.h"
#include "framework/io/stream_util.h"
#include "framework/media/image.h"
#include "framework/platform/log.h"
#include "framework/services/analytics_tracker.h"
#include "framework/services/feature_requests.h"
#include "framework/services/request_util.h"

namespace brix {
namespace {

constexpr const char* CACHE_FOLDER = "lineup/";
constexpr const char* LIST_FILE = "list.bin";
constexpr const char* STAMP_FILE = "update.txt";

// The record counts the games in 16 bits and each one's showings in 8.
constexpr int MAX_GAME_ID = INT16_MAX - 1;
constexpr int MAX_SHOW_COUNT = INT8_MAX;
constexpr int NEVER_SHOWN_BONUS = 10'000'000;

// Every step of a refresh may fail, and the next goes on with what there is.
template <class Step>
auto Attempt(const Step& step) -> decltype(step()) {
    try {
        return step();
    } catch (const std::exception& e) {
        ReportIgnored(e);
        return decltype(step())();
    }
}

Bytes ReadNewest(const JarInflater& archive, const char* file) {
    const Bytes cached = Attempt([&] { return LineupManager::GetPreferences(file); });
    return cached.IsNullOrEmpty() ? Attempt([&] { return archive.GetData(file); }) : cached;
}

Array<String> ExpandLines(const Bytes& list) {
    return StringUtil::Split(JString::New(Compressor::Expand(list)), "\n", false, true, false);
}

// --- In the editor, whatever the server sends is also kept in the project, to become the next built-in archive. ---

std::string DevelopmentPath(const String& file) {
    return engine::AssetFolder() + "/../../../Resource/903res/lineup/" + file.ToUtf8();
}

bool KeepsDevelopmentCopy() {
    return Config::ENGINE_EDITOR && engine::files::IsFolder(DevelopmentPath(""));
}

void CopyToDevelopment(const String& file, const Bytes& data) {
    const std::string path = DevelopmentPath(file);
    if (engine::files::IsFile(path) && std::ranges::equal(engine::files::Read(path), data)) return;
    engine::files::Write(path, data.Span());
    Log::Info("<color=#00FFFF>[COPY] " + path + "</color>");
}

void CopyImageToDevelopment(const String& file) {
    if (!IsPlainFileName(file) || engine::files::IsFile(DevelopmentPath(file))) return;
    const Array<Bytes> parts = Attempt([&] { return FeatureRequests::ConnectLineupImage(file); });
    if (!parts.IsNullOrEmpty()) return CopyToDevelopment(file, parts[0]);
    Log::Info("<color=#FF0000>ラインナップの画像【" + file + "】が開発サーバーに上がっていません。</color>");
}

void CopyImagesToDevelopment(const Bytes& list) {
    for (const String& line : ExpandLines(list)) {
        const Array<String> cells = line.Split(u'\t');
        for (int i = 1; i < cells.Length(); ++i) {
            LineupData entry;
            entry.Load(JInteger::ParseInt(cells[0]), cells[i]);
            CopyImageToDevelopment(entry.GetFileName());
        }
    }
}

void RefreshCache(const JarInflater& archive) {
    const Bytes stamp = ReadNewest(archive, STAMP_FILE);
    const Array<Bytes> parts = FeatureRequests::ConnectLineupList(stamp ? JString::New(stamp) : "");
    if (!parts) return;
    for (const auto& [file, data] : {std::pair{LIST_FILE, parts[0]}, {STAMP_FILE, parts[1]}}) {
        LineupManager::PutPreferences(file, data);
        if (KeepsDevelopmentCopy()) CopyToDevelopment(file, data);
    }
}

}  // namespace

String MakeStoreLink(const String& packageName, const String& referrerContent) {
    return Concat("market://details?id=", packageName,
                  "&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D", referrerContent,
                  "%26utm_campaign%3Dbanner");
}

void LineupManager::Load(const Bytes& block) {
    ByteArrayInputStream in(block);
    showCount_ = Array<int>(StreamUtil::ReadShort(in));
    // Only the low byte of each count is kept, and it comes back signed.
    // NOLINTNEXTLINE(bugprone-signed-char-misuse)
    for (int& count : showCount_) count = static_cast<int>(StreamUtil::ReadByte(in));
}

Bytes LineupManager::Write() const {
    ByteArrayOutputStream out;
    StreamUtil::WriteShort(out, showCount_.Length());
    for (const int count : showCount_) StreamUtil::WriteByte(out, count);
    return out.ToByteArray();
}

void LineupManager::Start(int num) {
    const Ref<JarInflater> archive = Attempt(OpenArchive);
    if (!archive) return;
    Attempt([&] { RefreshCache(*archive); });
    const Bytes list = ReadNewest(*archive, LIST_FILE);
    if (!list) return;
    LoadLineupList(list);
    if (KeepsDevelopmentCopy()) Attempt([&] { CopyImagesToDevelopment(list); });

    GrowShowCounts();
    const Vector<Ref<LineupData>> picked = Pick(num, *archive);
    if (picked.Size() < num) return UnloadImage();
    showLineups_ = picked.ToArray();
    for (const Ref<LineupData>& entry : picked) {
        int& count = showCount_[entry->gameId_];
        count = std::min(count + 1, MAX_SHOW_COUNT);
    }
}

void LineupManager::GrowShowCounts() {
    int length = std::max(showCount_.Length(), 1);
    for (const Ref<LineupData>& entry : lineupList_) length = std::max(length, entry->gameId_ + 1);
    const Array<int> grown(length);
    std::ranges::copy(showCount_, grown.begin());
    showCount_ = grown;
}

std::int64_t LineupManager::WeightOf(const LineupData& entry) const {
    const bool preferred = showCount_[entry.gameId_] == 0 && entry.priority_ >= 1;
    return std::int64_t{entry.GetRatio()} + (preferred ? NEVER_SHOWN_BONUS : 0);
}

// An entry is tried once at most, and passed over when its picture cannot be had.
Vector<Ref<LineupData>> LineupManager::Pick(int num, const JarInflater& archive) const {
    std::vector<std::int64_t> weights;
    for (const Ref<LineupData>& entry : lineupList_) weights.push_back(WeightOf(*entry));
    JRandom random(JSystem::CurrentTimeMillis());
    Vector<Ref<LineupData>> picked;
    while (picked.Size() < num) {
        const std::int64_t total = std::reduce(weights.begin(), weights.end());
        if (total < 1) break;
        int chosen = 0;
        for (std::int64_t left = std::abs(random.NextLong()) % total; left >= weights[chosen]; ++chosen) {
            left -= weights[chosen];
        }
        weights[chosen] = 0;
        const Ref<LineupData> entry = lineupList_[chosen];
        Attempt([&] { FetchImage(*entry, archive); });
        if (entry->image_) picked.Add(entry);
    }
    return picked;
}

// Only what decodes is cached, since a cached picture is never fetched again.
void LineupManager::FetchImage(LineupData& entry, const JarInflater& archive) {
    if (const Bytes local = entry.ReadLocalImage(archive)) {
        entry.image_ = Image::Load(local);
    } else if (const Array<Bytes> parts = FeatureRequests::ConnectLineupImage(entry.GetFileName());
               !parts.IsNullOrEmpty()) {
        entry.image_ = Image::Load(parts[0]);
        PutPreferences(entry.GetFileName(), parts[0]);
    }
}

LineupManager::Lineups LineupManager::GetLineups() {
    if (!lineupList_.IsNullOrEmpty()) return lineupList_;
    const Ref<JarInflater> archive = Attempt(OpenArchive);
    if (!archive) return lineupList_;
    const Bytes list = ReadNewest(*archive, LIST_FILE);
    if (!list) return nullptr;
    LoadLineupList(list);
    return lineupList_;
}

// A language without entries falls back on the one before it.
void LineupManager::LoadLineupList(const Bytes& data) {
    Attempt([&] {
        const Array<String> lines = ExpandLines(data);
        Vector<Ref<LineupData>> entries;
        for (int language = Language::Get(); language >= 0 && entries.IsEmpty(); --language) {
            entries = CollectColumn(lines, language);
        }
        lineupList_ = entries.ToArray();
    });
}

// Every cell is parsed, so that a malformed one fails the list in all languages alike.
Vector<Ref<LineupData>> LineupManager::CollectColumn(const Array<String>& lines, int language) {
    Vector<Ref<LineupData>> entries;
    for (const String& line : lines) {
        const Array<String> cells = line.Split(u'\t');
        const int gameId = JInteger::ParseInt(cells[0]);
        for (int i = 1; i < cells.Length(); ++i) {
            const Ref<LineupData> entry = MakeRef<LineupData>();
            entry->Load(gameId, cells[i]);
            const bool safe = gameId >= 0 && gameId <= MAX_GAME_ID && IsPlainFileName(entry->GetFileName());
            if (i - 1 != language || !safe || entry->GetRatio() < 1) continue;
            // A secure page is a page too: made into a store link it would name a package that does not exist.
            if (!entry->url_.Contains("http://") && !entry->url_.Contains("https://")) {
                entry->url_ = MakeStoreLink(entry->url_, AnalyticsTracker::GetApplicationName() + "_title");
            }
            entries.Add(entry);
        }
    }
    return entries;
}

void LineupManager::UnloadImage() {
    for (const Ref<LineupData>& entry : lineupList_) entry->UnloadImage();
}

Ref<JarInflater> LineupManager::OpenArchive() {
    const Bytes data = Storage::Read(Storage::MEDIA_RESOURCE, false, "lineup.dat");
    return data ? MakeRef<JarInflater>(data) : nullptr;
}

bool LineupManager::ExistPreferences(const String& key) {
    return Storage::Exists(Storage::MEDIA_DATAFOLDER, CACHE_FOLDER + key);
}

Bytes LineupManager::GetPreferences(const String& key) {
    return Storage::Read(Storage::MEDIA_DATAFOLDER, true, CACHE_FOLDER + key);
}

void LineupManager::PutPreferences(const String& key, const Bytes& data) {
    Storage::Write(Storage::MEDIA_DATAFOLDER, true, CACHE_FOLDER + key, data ? data : Bytes(0));
}

}  // namespace brix
