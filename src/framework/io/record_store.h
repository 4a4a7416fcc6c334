// Numbered records in numbered stores. Store 0 holds the saves: each record is one file (or one plug-in preference)
// with a checksum in front, scrambled as a whole. Store 1 maps its numbers to the packaged resource archives.
#pragma once

#include <exception>

#include "framework/base/array.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {

class DataOutputStream;
class Storage;

class RecordStoreListener {
public:
    virtual ~RecordStoreListener() = default;
    virtual bool OnWriteRecordError(DataOutputStream& dos, const std::exception& err) = 0;
};

class RecordStore {
public:
    static constexpr int SAVE_STORE = 0;
    static constexpr int RESOURCE_STORE = 1;
    static constexpr int RSTORE_MAX = 5;
    static constexpr int RECORDS_PER_STORE = 1000;
    static constexpr int CRC_SIZE = 8;

    // The record layout of the phone API that this class is modelled on.
    static constexpr int RINFO_SIZE = 25;
    static constexpr int RSINFO_SIZE = 8;
    static constexpr int ADDR_EXIST_FLAG = -4;
    static constexpr int ADDR_NUM_RECORDS = -8;

    // The names of the resource store's archives, by record number.
    static Array<String> resourceFiles_;
    // Never called: a write error reaches the writer as an exception.
    static inline RecordStoreListener* listener_ = nullptr;

    RecordStore(int rsId, Ref<Storage> storage, Bytes encryptionKey);

    // Opens the root storage; needed again whenever Config::ROOT_FOLDER changes.
    static bool Setup();
    static void CreateRecordStore() { Setup(); }
    // With an assembly name the store is that game's; with a key it does not use the shared one.
    static Ref<RecordStore> OpenRecordStore(int rsId, const String& assemblyName = nullptr,
                                            const Bytes& encryptionKey = nullptr);
    void CloseRecordStore() {}
    void Dispose() {}

    // The highest record number plus one.
    int GetNumRecords() const;
    bool ExistRecord(int rcId) const;
    // Appends an empty record and returns its number; -1 in the resource store.
    int AddRecord(int size);
    int AddRecord(const Bytes& data);
    void WriteRecord(int rcId, const Bytes& data);
    // Takes the first block out of the list and writes it.
    void WriteRecord(int rcId, const Array<Bytes>& blocks);
    static void WriteRecord(int rsId, int rcId, const Bytes& data);
    // Empty for a record that is missing; throws IllegalFileException for a damaged one, and OtherKeyException for one
    // that is whole but was written with another key. Such a record is never written over.
    Bytes ReadRecord(int rcId) const;
    static Bytes ReadRecord(int rsId, int rcId);
    // Whether the record is whole but was written with another key than this store's.
    bool IsOfAnotherKey(int rcId) const;
    // Moves the record's file to a name that no store reads, kept for whoever wants to look into it, and returns that
    // name. The record is then missing.
    String SetAside(int rcId);
    void RemoveLastRecord();
    // Clears every store of the same storage, backups included.
    void RemoveAllRecord();
    // The stored size with the checksum, or -1.
    int GetRecordSize(int rcId) const;
    static String GetFileName(int rsId, int rcId);
    static String GetBackupFileName(int rsId, int rcId);

    static int GetSizeAvailable() { return CAPACITY; }
    static int GetCapacity() { return CAPACITY; }
    static int GetSize() { return 0; }
    static int GetRecordInfoSize() { return RINFO_SIZE + RSINFO_SIZE; }
    static int GetDataWriteSize(int size) { return size + CRC_SIZE + 1; }
    static void SetListener(RecordStoreListener* listener) { listener_ = listener; }

    static void SetResourceFiles(const Array<String>& files) { resourceFiles_ = files; }
    static int CreateResource(const String& file);
    static void RegistResource(int id, const String& file);
    static String GetResourceFile(int id);

    // Keeps the records in the plug-in's preferences instead of files. Only the Android type outside the editor can.
    static void SetPreferenceMode(bool use);
    static void PreferencesToFile();
    static void FileToPreferences();

    static bool IsSupportsBackup();
    static bool Backup(int rsId, int rcId);
    static bool Restore(int rsId, int rcId);
    static bool ExistBackup(int rsId, int rcId);

    // The save store as one block, without the records in `exclude` (which may be null).
    static Bytes ReadAllRecords(const Array<int>& exclude, bool compress);
    // Imports such a block. Nothing is written unless all of it is sound.
    static void WriteAllRecords(const Bytes& data);

private:
    static constexpr int CAPACITY = 0x100000;

    bool IsResourceStore() const;
    // The store's files, or the preferences in preference mode.
    Storage& Medium() const;
    void Scramble(const Bytes& data) const;
    Bytes Key() const;

    int rsId_;
    Ref<Storage> storage_;
    Bytes encryptionKey_;
};

}  // namespace brix
