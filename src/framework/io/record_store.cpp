#include "framework/io/record_store.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <vector>

#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/io/compressor.h"
#include "framework/io/crc64.h"
#include "framework/io/encrypter.h"
#include "framework/io/file_name.h"
#include "framework/io/storage.h"
#include "framework/io/stream_util.h"
#include "framework/platform/velto_plugin.h"

namespace brix {
namespace {

constexpr int RECORD_DIGITS = 3;
constexpr const char* DAMAGED_PREFIX = "damaged-";
constexpr const char* BACKUP_SUFFIX = "_backup";

Ref<Storage> rootStorage;
bool usePreference = false;

// The plug-in's preferences as a medium, which is where the records are in preference mode.
class PreferenceStorage final : public Storage {
    Bytes OnRead(const String& name) const override { return VeltoPlugin::GetPreference(name); }
    void OnWrite(const String& name, const Bytes& data) override { VeltoPlugin::PutPreference(name, data); }
    bool OnExists(const String& name) const override { return !OnRead(name).IsNull(); }
    void OnDelete(const String& name) override { VeltoPlugin::RemovePreference(name); }
    // The plug-in lists its keys with the root folder that its other calls add themselves.
    Array<String> OnGetFiles() const override {
        Array<String> names = VeltoPlugin::GetPreferenceKeys();
        for (String& name : names) name = name.Substring(Config::ROOT_FOLDER.Length());
        return names;
    }
};

String RecordName(int rsId, int rcId) {
    return rsId + Concat(rcId).PadLeft(RECORD_DIGITS, u'0');
}

// A file that the stores made: a record, a record's backup or a damaged record set aside. Clearing the stores leaves
// every other file be, should their folder be shared or lead somewhere else.
bool IsStoresOwn(const String& path) {
    String name = path.Substring(path.LastIndexOf(u'/') + 1);
    if (name.StartsWith(DAMAGED_PREFIX)) {
        name = name.Substring(String(DAMAGED_PREFIX).Length());
        if (const int copy = name.LastIndexOf(u'-'); copy > 0) name = name.Substring(0, copy);
    }
    if (name.EndsWith(BACKUP_SUFFIX)) name = name.Substring(0, name.Length() - String(BACKUP_SUFFIX).Length());
    const auto isDigit = [](char16_t unit) { return unit >= u'0' && unit <= u'9'; };
    return name.Length() > RECORD_DIGITS && std::ranges::all_of(name.ToUtf8(), isDigit);
}

// A record that the target has already wins over the one being moved.
void MoveRecord(Storage& source, Storage& target, const String& name, int number) {
    const String targetName =
        RecordName(number / RecordStore::RECORDS_PER_STORE, number % RecordStore::RECORDS_PER_STORE);
    const Bytes stored = source.Read(name);
    if (!target.Exists(targetName) && !stored.IsNullOrEmpty()) target.Write(targetName, stored);
    source.Delete(name);
}

void MoveRecords(Storage& source, Storage& target) {
    for (const String& name : source.GetNames()) {
        const std::optional<int> number = JInteger::TryParse(name);
        if (name.Length() <= RECORD_DIGITS || number.value_or(-1) < 0) continue;
        try {
            MoveRecord(source, target, name, *number);
        } catch (const std::exception& e) {
            ReportIgnored(e);
        }
    }
}

bool CopyStored(const String& from, const String& to) {
    const Bytes stored = rootStorage->Read(from);
    if (stored.IsNullOrEmpty()) return false;
    rootStorage->Write(to, stored);
    return true;
}

// Lets a tester start from the records in the packaged "save.bin".
void OfferTestData(Storage& target) {
    constexpr std::string_view MARK = "TEST";
    const Bytes file = Storage::Read(Storage::MEDIA_RESOURCE, false, "save.bin");
    if (file.IsNull() || !AsChars(file.Span()).starts_with(MARK)) return;

    ui::Dialog dialog(ui::Dialog::DIALOG_YESNO, "確認");
    dialog.SetText("テストデータを使いますか？");
    dialog.SetFocus(ui::Dialog::BUTTON_NO);
    if (dialog.ShowSelection() != ui::Dialog::BUTTON_YES) return;

    ByteArrayInputStream stream(file);
    stream.Skip(MARK.size());
    for (int count = StreamUtil::ReadInt(stream); count > 0; --count) {
        const String name = StreamUtil::ReadString(stream);
        const Bytes stored = StreamUtil::Read(stream, true);
        if (!name.IsNullOrEmpty() && !name.EndsWith("/")) target.Write(name, stored);
    }
}

// Records of fewer bytes for each byte of the key tell too little of the key that scrambled them.
constexpr int kLeastBytesPerKeyByte = 8;

// The key of `period` bytes that most likely scrambled the stored bytes, or null when they are too few to tell. Most
// bytes of a record are zero, so at each place of the key the commonest stored byte is most likely that key's own.
Bytes GuessKey(const Bytes& stored, int period) {
    if (stored.Length() < RecordStore::CRC_SIZE + kLeastBytesPerKeyByte * period) return nullptr;
    Bytes guess(period);
    for (int place = 0; place < period; ++place) {
        std::array<int, 256> counts{};
        for (int i = place; i < stored.Length(); i += period) ++counts[stored[i]];
        guess[place] = static_cast<std::uint8_t>(std::ranges::max_element(counts) - counts.begin());
    }
    return guess;
}

// Whether the stored bytes, unscrambled with the key, are a whole record.
bool IsWholeUnder(const Bytes& stored, const Bytes& key) {
    const Bytes plain = stored.Clone();
    Encrypter::Decode(plain, key);
    return plain.Length() >= RecordStore::CRC_SIZE && !CRC64::Unframe(plain).IsNull();
}

// Whether the stored bytes, which the key cannot read, are a whole record that another key of the same length
// scrambled. The checksum decides, so that a damaged record is never taken for one.
bool GuessesAnotherKey(const Bytes& stored, const Bytes& key) {
    const Bytes guess = GuessKey(stored, key.Length());
    return !guess.IsNull() && IsWholeUnder(stored, guess);
}

struct ExportedRecord {
    int number;
    Bytes payload;
};

std::vector<ExportedRecord> ParseExport(const Bytes& data) {
    const bool compressed = data[0] == 1;
    Bytes body = data.Slice(1, data.Length() - 1);
    if (compressed) body = Compressor::Expand(body);
    if (body.IsNull()) throw IllegalFileException("the exported records cannot be expanded");

    std::vector<ExportedRecord> records;
    ByteArrayInputStream stream(body);
    while (stream.Available() > 0) {
        const int number = StreamUtil::ReadInt(stream);
        const Bytes payload = StreamUtil::Read(stream, true);
        if (number < 0 || number >= RecordStore::RECORDS_PER_STORE || payload.IsNull()) {
            throw IllegalFileException(Concat("exported record ", number, " is not valid"));
        }
        records.push_back({number, payload});
    }
    return records;
}

}  // namespace

Array<String> RecordStore::resourceFiles_;

RecordStore::RecordStore(int rsId, Ref<Storage> storage, Bytes encryptionKey)
    : rsId_(rsId), storage_(std::move(storage)), encryptionKey_(std::move(encryptionKey)) {}

bool RecordStore::Setup() {
    rootStorage = Storage::Open(Storage::MEDIA_RECORDSTORE, true);
    return true;
}

Ref<RecordStore> RecordStore::OpenRecordStore(int rsId, const String& assemblyName, const Bytes& encryptionKey) {
    static std::atomic<bool> testDataDialog = false;

    const Ref<Storage> files =
        assemblyName.IsNullOrEmpty() ? rootStorage : Storage::Open(Storage::MEDIA_RECORDSTORE, true, assemblyName);
    Ref<RecordStore> store = MakeRef<RecordStore>(rsId, files, encryptionKey);
    if (Config::DEBUG && !Config::ENGINE_EDITOR && rsId == SAVE_STORE && store->GetNumRecords() == 0 &&
        !testDataDialog.exchange(true)) {
        OfferTestData(store->Medium());
    }
    return store;
}

bool RecordStore::IsResourceStore() const {
    return rsId_ == RESOURCE_STORE && resourceFiles_;
}

Storage& RecordStore::Medium() const {
    static PreferenceStorage preferences;
    return usePreference ? preferences : *storage_;
}

void RecordStore::Scramble(const Bytes& data) const {
    Encrypter::Encode(data, Key());
}

Bytes RecordStore::Key() const {
    return encryptionKey_ ? encryptionKey_ : Encrypter::GetEncryptionKey();
}

int RecordStore::GetNumRecords() const {
    if (IsResourceStore()) return 0;
    // By name alone and at one level, so that nothing else in the folder, nor a link in it, costs a look.
    int count = 0;
    for (const String& name : Medium().GetNames()) {
        if (name.IsEmpty() || name[0] != u'0' + rsId_) continue;
        if (const std::optional<int> number = JInteger::TryParse(WithoutExtension(name))) {
            count = std::max(count, *number % RECORDS_PER_STORE + 1);
        }
    }
    return count;
}

bool RecordStore::ExistRecord(int rcId) const {
    return IsResourceStore() || Medium().Exists(GetFileName(rsId_, rcId));
}

int RecordStore::AddRecord(int /*size*/) {
    if (IsResourceStore()) return -1;
    const int rcId = GetNumRecords();
    Medium().Write(GetFileName(rsId_, rcId), Bytes(0));
    return rcId;
}

int RecordStore::AddRecord(const Bytes& data) {
    if (IsResourceStore()) return -1;
    const int rcId = GetNumRecords();
    WriteRecord(rcId, data);
    return rcId;
}

void RecordStore::WriteRecord(int rcId, const Bytes& data) {
    if (IsResourceStore()) return;
    // One that could not be read back would be lost; the old one stays.
    if (!data.IsNull() && data.Length() > CAPACITY)
        throw IOException(Concat("record ", rcId, " would be larger than a record can be"));
    const String name = GetFileName(rsId_, rcId);
    // Only the key that wrote a game can read it, and that key may come back.
    if (IsOfAnotherKey(rcId))
        throw OtherKeyException(Concat("record ", name, " was written with another key, and is kept as it is"));
    const Bytes stored = CRC64::Frame(data);
    Scramble(stored);
    Medium().Write(name, stored);
}

void RecordStore::WriteRecord(int rcId, const Array<Bytes>& blocks) {
    if (!IsResourceStore()) WriteRecord(rcId, std::exchange(blocks[0], nullptr));
}

void RecordStore::WriteRecord(int rsId, int rcId, const Bytes& data) {
    OpenRecordStore(rsId)->WriteRecord(rcId, data);
}

Bytes RecordStore::ReadRecord(int rcId) const {
    const String name = GetFileName(rsId_, rcId);
    if (IsResourceStore()) return Storage::Read(Storage::MEDIA_RESOURCE, false, name);

    // Whatever lies in the folder is read no further than a record can reach.
    const Bytes stored = Medium().Read(name, CAPACITY + CRC_SIZE);
    if (stored.IsNullOrEmpty()) return Bytes(0);
    const Bytes plain = stored.Clone();
    Scramble(plain);
    Bytes payload = plain.Length() < CRC_SIZE ? nullptr : CRC64::Unframe(plain);
    if (!payload.IsNull()) return payload;
    if (GuessesAnotherKey(stored, Key()))
        throw OtherKeyException(Concat("record ", name, " was written with another key"));
    throw IllegalFileException(Concat("record ", name, " does not match its checksum"));
}

// A record that this key reads is this key's, whatever another key would make of it. What cannot be read at all is
// no record of any key.
bool RecordStore::IsOfAnotherKey(int rcId) const {
    if (IsResourceStore()) return false;
    Bytes stored;
    try {
        stored = Medium().Read(GetFileName(rsId_, rcId), CAPACITY + CRC_SIZE);
    } catch (const std::exception& unreadable) {
        ReportIgnored(unreadable);
        return false;
    }
    if (stored.IsNull() || stored.Length() < CRC_SIZE) return false;
    // When the guess is this key, no other key can read the record, whatever it holds. That is what every save of
    // this key finds, and it then costs no unscrambling and no checksum.
    const Bytes key = Key();
    const Bytes guess = GuessKey(stored, key.Length());
    if (guess.IsNull() || guess.SameElements(key)) return false;
    return !IsWholeUnder(stored, key) && IsWholeUnder(stored, guess);
}

Bytes RecordStore::ReadRecord(int rsId, int rcId) {
    return OpenRecordStore(rsId)->ReadRecord(rcId);
}

// The name begins with a letter, so that no store counts it among its records.
String RecordStore::SetAside(int rcId) {
    const String name = GetFileName(rsId_, rcId);
    String aside = DAMAGED_PREFIX + name;
    for (int copy = 2; Medium().Exists(aside); ++copy) aside = Concat(DAMAGED_PREFIX, name, "-", copy);
    Medium().Rename(name, aside);
    return aside;
}

void RecordStore::RemoveLastRecord() {
    const int count = GetNumRecords();
    if (count > 0) Medium().Delete(GetFileName(rsId_, count - 1));
}

void RecordStore::RemoveAllRecord() {
    if (IsResourceStore()) return;
    for (const String& name : Medium().GetFiles()) {
        if (IsStoresOwn(name)) Medium().Delete(name);
    }
}

int RecordStore::GetRecordSize(int rcId) const {
    return IsResourceStore() ? 0 : Medium().GetSize(GetFileName(rsId_, rcId));
}

String RecordStore::GetFileName(int rsId, int rcId) {
    if (rsId != RESOURCE_STORE || resourceFiles_.IsNull()) return RecordName(rsId, rcId);
    const String& file = resourceFiles_[rcId];
    return file.EndsWith(".dat") ? file : file + ".dat";
}

String RecordStore::GetBackupFileName(int rsId, int rcId) {
    const String name = GetFileName(rsId, rcId);
    return WithoutExtension(name) + BACKUP_SUFFIX + ExtensionOf(name);
}

int RecordStore::CreateResource(const String& file) {
    const int id = resourceFiles_ ? resourceFiles_.Length() : 0;
    RegistResource(id, file);
    return id;
}

void RecordStore::RegistResource(int id, const String& file) {
    if (resourceFiles_.IsNull() || id >= resourceFiles_.Length()) {
        const Array<String> grown(id + 1);
        if (resourceFiles_) std::copy(resourceFiles_.begin(), resourceFiles_.end(), grown.begin());
        resourceFiles_ = grown;
    }
    resourceFiles_[id] = file;
}

String RecordStore::GetResourceFile(int id) {
    return resourceFiles_ && id < resourceFiles_.Length() ? resourceFiles_[id] : nullptr;
}

void RecordStore::SetPreferenceMode(bool use) {
    usePreference = use && Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::ENGINE_EDITOR;
}

void RecordStore::PreferencesToFile() {
    PreferenceStorage preferences;
    if (!usePreference) MoveRecords(preferences, *rootStorage);
}

void RecordStore::FileToPreferences() {
    PreferenceStorage preferences;
    if (usePreference) MoveRecords(*rootStorage, preferences);
}

bool RecordStore::IsSupportsBackup() {
    return !usePreference &&
           (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID || Config::APPLI_TYPE == Config::APPLITYPE_IPHONE);
}

bool RecordStore::Backup(int rsId, int rcId) {
    return IsSupportsBackup() && CopyStored(GetFileName(rsId, rcId), GetBackupFileName(rsId, rcId));
}

bool RecordStore::Restore(int rsId, int rcId) {
    if (!IsSupportsBackup() || !CopyStored(GetBackupFileName(rsId, rcId), GetFileName(rsId, rcId))) return false;
    rootStorage->Delete(GetBackupFileName(rsId, rcId));
    return true;
}

bool RecordStore::ExistBackup(int rsId, int rcId) {
    return IsSupportsBackup() && rootStorage->Exists(GetBackupFileName(rsId, rcId));
}

Bytes RecordStore::ReadAllRecords(const Array<int>& exclude, bool compress) {
    const Ref<RecordStore> store = OpenRecordStore(SAVE_STORE);
    ByteArrayOutputStream body;
    for (int rcId = 0; rcId < store->GetNumRecords(); ++rcId) {
        if (exclude && std::find(exclude.begin(), exclude.end(), rcId) != exclude.end()) continue;
        StreamUtil::WriteInt(body, rcId);
        StreamUtil::Write(body, store->ReadRecord(rcId), true);
    }
    ByteArrayOutputStream data;
    StreamUtil::WriteBoolean(data, compress);
    data.Write(compress ? Compressor::Compress(body.ToByteArray()) : body.ToByteArray());
    return data.ToByteArray();
}

void RecordStore::WriteAllRecords(const Bytes& data) {
    const std::vector<ExportedRecord> records = ParseExport(data);
    const Ref<RecordStore> store = OpenRecordStore(SAVE_STORE);
    for (const auto& [number, payload] : records) {
        for (int missing = store->GetNumRecords(); missing < number; ++missing) store->AddRecord(0);
        store->WriteRecord(number, payload);
    }
}

}  // namespace brix
