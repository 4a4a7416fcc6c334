/*
 * The tests write records and files through the stores and then look at the real files in a
 * temporary data folder, or put altered files there and read them back. A record passes through a
 * checksum and the current key on its way to disk, and both are undone and checked on the way
 * back. The key, the preference mode and the Config flags are global state, so the order in which
 * a test sets them and calls the store decides the result. Later tests cover the storage layer
 * beneath the records, its names, links, permissions and the claim on the data folder, and the
 * settings that share that folder.
 */
#include "framework/io/record_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/console.h"
#include "engine/desktop_plugin.h"
#include "engine/preferences.h"
#include "engine/prompts.h"
#include "framework/app/endpoints.h"
#include "framework/app/joystick.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_random.h"
#include "framework/base/scope_exit.h"
#include "framework/io/encrypter.h"
#include "framework/io/io_fixture.h"
#include "framework/io/player_prefs.h"
#include "framework/io/property.h"
#include "framework/io/storage.h"
#include "framework/io/x_game_save_manager.h"
#include "framework/platform/log.h"
#include "framework/platform/steam_manager.h"

namespace brix::test {
namespace {

using testing::ElementsAre;
namespace files = engine::files;

class Records : public IoTest {
protected:
    // The base class has started the engine by now, so the stores are set up over an empty data
    // folder.
    Records() { RecordStore::Setup(); }

    // This gives the file as it lies on disk, still under its key, whereas Text goes through the
    // store's checks.
    static Bytes Stored(const std::string& name) { return Bytes::From(files::Read(Saved("rs/" + name))); }
    static std::string Text(int record) { return TextOf(RecordStore::ReadRecord(0, record)); }
    static int Count() { return RecordStore::OpenRecordStore(0)->GetNumRecords(); }
};

TEST_F(Records, AFileIsTheChecksumAndThePayloadUnderTheKey) {
    RecordStore::WriteRecord(0, 12, BytesOf("abc"));
    // Eight bytes of checksum come before the payload.
    EXPECT_EQ(ToHex(Stored("0012")), Hex("00000000359A67D0 616263"));

    const Ref<RecordStore> guest = RecordStore::OpenRecordStore(0, "guest", FromHex("01"));
    guest->WriteRecord(0, BytesOf("abc"));
    // The key is applied to the checksum as well as the payload, by XOR: with the key byte 01, the
    // bytes 61 62 63 become 60 63 62. The named store has a folder of its own.
    EXPECT_EQ(ToHex(Stored("guest/0000")), Hex("01010101349B66D1 606362"));
}

TEST_F(Records, APropertyTreeGoesThroughAFileAndBack) {
    const Bytes key = Encrypter::MakeKey(Config::endpoints.recordKey);
    ASSERT_EQ(TextOf(key), "Brixolade keeps a very tidy arcade ledger!!!");
    Encrypter::SetEncryptionKey(key);
    const Property tree({MakeRef<Property>()}, {1, -1}, {2}, {"ab"}, {nullptr, Bytes(0)});
    RecordStore::WriteRecord(0, 1, tree.ToByteArray());

    const Bytes file = Stored("0001");
    // The first four checksum bytes are zero here, so XOR leaves the first four letters of the key
    // in the file.
    EXPECT_EQ(TextOf(file.Slice(0, 4)), "Brix");
    // Decoding changes the array in place, so the raw bytes had to be looked at before this.
    Encrypter::Decode(file, key);
    // The empty nested record takes 0x2C, or 44, bytes: its section count and five sections of
    // eight bytes each.
    const std::string layout =
        Hex("00000005 00000000 00000001 0000002C"
            "  00000005 00000000 00000000 00000001 00000000 00000002 00000000 00000003 00000000 00000004 00000000"
            "00000001 00000002 00000001 FFFFFFFF"
            "00000002 00000001 0000000000000002"
            "00000003 00000001 00000002 6162"
            "00000004 00000002 FFFFFFFF 00000000");
    EXPECT_EQ(ToHex(file.Slice(8, file.Length() - 8)), layout);

    Property loaded;
    loaded.Load(RecordStore::ReadRecord(0, 1));
    EXPECT_EQ(ToHex(loaded.ToByteArray()), layout);
}

TEST_F(Records, EveryFlippedBitAndEveryCutIsNoticed) {
    RecordStore::WriteRecord(0, 0, BytesOf("abc"));
    const Bytes whole = Stored("0000");
    for (int i = 0; i < whole.Length(); ++i) {
        // Only the clone may be altered, as the sound bytes are needed again for the cut and for
        // the next round. The flipped bit moves with the index, so different bit positions are
        // tried.
        const Bytes flipped = whole.Clone();
        flipped[i] ^= 1 << (i % 8);
        files::Write(Saved("rs/0000"), flipped.Span());
        EXPECT_THROW(Text(0), IllegalFileException) << i;
        // A cut to no bytes at all is not tried.
        if (i == 0) continue;
        files::Write(Saved("rs/0000"), whole.Span(0, i));
        EXPECT_THROW(Text(0), IllegalFileException) << i;
    }
}

// Laid out as saves are: mostly small numbers, some texts, and blocks of them.
Bytes SaveLike() {
    Array<int> numbers(600);
    // Index 13 gives 100013 and index 14 gives 0, so small values prevail with a large one at
    // every thirteenth place.
    for (int i = 0; i < numbers.Length(); ++i) numbers[i] = i % 13 == 0 ? 100000 + i : i % 7;
    Bytes block(2000);
    for (int i = 0; i < block.Length(); i += 9) block[i] = static_cast<std::uint8_t>(i);
    return Property({MakeRef<Property>()}, numbers, {30000, 0, 20}, {"Hilltop Arcade", "記録がありません"}, {block})
        .ToByteArray();
}

// Each call changes a fresh copy of the default table, so the keys do not build on each other.
Bytes KeyOf(const std::function<void(Endpoints::KeyTable&)>& change) {
    Endpoints::KeyTable table = Endpoints{}.recordKey;
    change(table);
    return Encrypter::MakeKey(table);
}

// Only the key that wrote a game can read it, and that key may come back: under another key the game is told apart
// from a damaged one and nothing is written over it. A damaged record is never taken for one of another key.
TEST_F(Records, ARecordOfAnotherKeyIsToldFromADamagedOneAndKeptAsItIs) {
    const Bytes ours = KeyOf([](auto&) {});
    const Bytes payload = SaveLike();
    const std::vector<std::pair<const char*, Bytes>> others = {
        {"one integer changed", KeyOf([](auto& table) { table[6] ^= 0x00C0FFEE; })},
        {"the first integer kept", KeyOf([](auto& table) { std::ranges::fill(table.begin() + 1, table.end(), 77); })},
        {"every integer changed", KeyOf([](auto& table) {
             for (std::int32_t& value : table) value = value * 1103515245 + 12345;
         })},
    };
    for (const auto& [name, other] : others) {
        SCOPED_TRACE(name);
        // The record of the round before belongs to another key, and the write below would be
        // refused while it is there.
        std::filesystem::remove(Saved("rs/0003"));
        Encrypter::SetEncryptionKey(other);
        RecordStore::WriteRecord(0, 3, payload);
        const Bytes stored = Stored("0003");
        Encrypter::SetEncryptionKey(ours);
        EXPECT_THROW(Text(3), OtherKeyException);
        EXPECT_TRUE(RecordStore::OpenRecordStore(0)->IsOfAnotherKey(3));
        // Neither reading nor a refused write may touch the file, since its bytes must still open
        // once their own key is back.
        EXPECT_THROW(RecordStore::WriteRecord(0, 3, BytesOf("new game")), OtherKeyException);
        EXPECT_TRUE(Stored("0003").SameElements(stored));
        Encrypter::SetEncryptionKey(other);
        EXPECT_TRUE(RecordStore::ReadRecord(0, 3).SameElements(payload));
    }

    std::filesystem::remove(Saved("rs/0003"));
    Encrypter::SetEncryptionKey(others[2].second);
    RecordStore::WriteRecord(0, 3, payload);
    const Bytes foreign = Stored("0003");
    // This still happens under the other key, so it may replace the full record. An empty record
    // is only a checksum, too little to be taken for another key's.
    RecordStore::WriteRecord(0, 3, Bytes(0));
    const Bytes foreignEmpty = Stored("0003");
    Encrypter::SetEncryptionKey(ours);
    // Our key may write here only because the empty record lies there; over the full foreign
    // record this would throw.
    RecordStore::WriteRecord(0, 3, payload);
    const Bytes sound = Stored("0003");
    // A fixed seed gives the same noise in every run.
    JRandom random(7);
    const auto noise = [&](int length) {
        Bytes bytes(length);
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random.NextInt());
        return bytes;
    };
    const auto flipped = [](const Bytes& bytes, int at) {
        const Bytes copy = bytes.Clone();
        copy[at] ^= 0x10;
        return copy;
    };
    // To be taken for another key's, a record must be whole: one flipped bit or one missing byte
    // makes it damaged. The last case is the key itself, which decodes to nothing but zeros.
    // Offset 6 in the second case lies within the checksum.
    const std::vector<std::pair<const char*, Bytes>> damaged = {
        {"a bit flipped", flipped(sound, sound.Length() / 2)},
        {"a bit of the checksum flipped", flipped(sound, 6)},
        {"cut short", sound.Slice(0, sound.Length() / 2)},
        {"zeros", Bytes(sound.Length())},
        {"noise", noise(sound.Length())},
        {"one byte over and over", KeyOf([](auto& table) { std::ranges::fill(table, 0x41414141); })},
        {"another key's, a bit flipped", flipped(foreign, foreign.Length() / 3)},
        {"another key's, cut short", foreign.Slice(0, foreign.Length() - 1)},
        {"another key's empty record", foreignEmpty},
        {"the key itself", ours},
    };
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        files::Write(Saved("rs/0003"), bytes.Span());
        // Two handlers are needed to tell the exceptions apart, and the one for OtherKeyException
        // stands first so that a broader one cannot take it.
        try {
            Text(3);
            ADD_FAILURE() << "read";
        } catch (const OtherKeyException&) {
            ADD_FAILURE() << "taken for another key's";
        } catch (const IllegalFileException&) {
        }
        EXPECT_FALSE(RecordStore::OpenRecordStore(0)->IsOfAnotherKey(3));
        // A damaged record may be written over, unlike one of another key, so the player is not
        // left with a number that can never be used.
        RecordStore::WriteRecord(0, 3, BytesOf("new game"));
        EXPECT_EQ(Text(3), "new game");
    }
}

// A pipe would hold the reader for good, and a link to an endless device would fill the memory.
TEST_F(Records, OnlyARegularFileWithinTheCapacityIsRead) {
    // The pipe and the link are made by system calls that do not create the folder.
    files::MakeFolders(Saved("rs"));
    ASSERT_EQ(mkfifo(Saved("rs/0001").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", Saved("rs/0002").c_str()), 0);
    files::MakeFolders(Saved("rs/0003"));
    // One byte more than the largest payload with its checksum. The four records are a pipe, a
    // link to a device, a folder and this file.
    files::Write(Saved("rs/0004"), std::vector<std::uint8_t>(RecordStore::GetCapacity() + RecordStore::CRC_SIZE + 1));
    for (int record = 1; record <= 4; ++record) EXPECT_THROW(Text(record), IllegalFileException) << record;

    // Sparse files whose sizes do not fit an int: one that would wrap to a negative size, one to a tiny one.
    for (const std::int64_t size : {std::int64_t{3} << 30, (std::int64_t{1} << 32) + 1}) {
        // The pipe of the first part has to go before a regular file can take its name.
        std::filesystem::remove(Saved("rs/0001"));
        files::Write(Saved("rs/0001"), std::vector<std::uint8_t>());
        // The size grows without data being written. As a 32-bit int the first size, 3221225472,
        // would be -1073741824 and the second would be 1.
        std::filesystem::resize_file(Saved("rs/0001"), size);
        EXPECT_GT(RecordStore::OpenRecordStore(0)->GetRecordSize(1), RecordStore::GetCapacity()) << size;
        try {
            Text(1);
            ADD_FAILURE() << size;
        } catch (const IllegalFileException& e) {
            // The message is checked too, because a bad checksum would throw the same type after
            // the file had been read.
            EXPECT_THAT(e.what(), testing::HasSubstr("larger than")) << size;
        }
    }

    RecordStore::WriteRecord(0, 5, BytesOf("old"));
    // A payload over the limit is refused before the old record is touched; one of exactly the
    // limit is accepted and can be read back.
    EXPECT_THROW(RecordStore::WriteRecord(0, 5, Bytes(RecordStore::GetCapacity() + 1)), IOException);
    RecordStore::WriteRecord(0, 6, Bytes(RecordStore::GetCapacity()));
    EXPECT_EQ(Text(5), "old");
    EXPECT_EQ(RecordStore::ReadRecord(0, 6).Length(), RecordStore::GetCapacity());
}

TEST_F(Records, TheCountIsTheHighestNumberAndBackupsAreApart) {
    // A record that was never written reads as empty text and is no error, but there is nothing to
    // back up.
    EXPECT_EQ(Text(3), "");
    EXPECT_FALSE(RecordStore::Backup(0, 3));
    RecordStore::WriteRecord(0, 3, BytesOf("old"));
    RecordStore::WriteRecord(2, 9, BytesOf("another store"));
    EXPECT_TRUE(RecordStore::Backup(0, 3));
    // The highest number in this store is 3, so the new record is 4. Neither record 9 of the other
    // store nor the backup of record 3 counts.
    EXPECT_EQ(RecordStore::OpenRecordStore(0)->AddRecord(0), 4);

    RecordStore::WriteRecord(0, 3, BytesOf("new"));
    EXPECT_TRUE(RecordStore::Restore(0, 3));
    EXPECT_EQ(Text(3), "old");
    // Restoring uses the backup up.
    EXPECT_FALSE(RecordStore::ExistBackup(0, 3));
    RecordStore::OpenRecordStore(0)->RemoveLastRecord();
    // Record 4 is gone, and the count is the highest number left plus one.
    EXPECT_EQ(Count(), 4);
}

// A loop of links would hold the start for good, a link to a large tree for a minute, and clearing the store would
// delete what the link leads to.
TEST_F(Records, NoLinkLeadsTheStoreOutOfItsFolder) {
    RecordStore::WriteRecord(0, 0, BytesOf("system"));
    RecordStore::WriteRecord(0, 1, BytesOf("game"));
    files::WriteText(Saved("rs/sub/0002"), "the store's own subfolder");
    files::WriteText(Saved("elsewhere/0009"), "not the game's");
    // Three links are laid: one back to the store's own folder, one to a folder outside it and
    // one, named like a record, to itself.
    ASSERT_EQ(symlink(".", Saved("rs/loop").c_str()), 0);
    ASSERT_EQ(symlink(Saved("elsewhere").c_str(), Saved("rs/out").c_str()), 0);
    ASSERT_EQ(symlink("0005", Saved("rs/0005").c_str()), 0);

    const Ref<Storage> folder = Storage::Open(Storage::MEDIA_RECORDSTORE, true);
    // The walk through files enters real subfolders and no links. The list of names has the links
    // too, but does not look behind them.
    EXPECT_THAT(ElementsOf(folder->GetFiles()), ElementsAre("0000", "0001", "sub/0002"));
    EXPECT_THAT(ElementsOf(folder->GetNames()), ElementsAre("0000", "0001", "0005", "loop", "out", "sub"));
    // Counted by its name, the looping record is one that cannot be read, not a free number.
    EXPECT_EQ(Count(), 6);
    EXPECT_THROW(Text(5), std::exception);

    RecordStore::OpenRecordStore(0)->RemoveAllRecord();
    // Clearing may remove the link but not what lies behind it.
    EXPECT_EQ(files::ReadText(Saved("elsewhere/0009")), "not the game's");
    EXPECT_FALSE(files::IsFile(Saved("rs/0001")));
}

// The folder may be a link to one that holds more than the game's files: clearing the stores takes only their own.
TEST_F(Records, ClearingTheStoresLeavesOtherFilesInTheirFolder) {
    files::WriteText(Saved("shared/notes.txt"), "the player's");
    files::WriteText(Saved("shared/photos/2024.png"), "the player's");
    files::WriteText(Saved("shared/v2"), "the player's");
    // Here the store's folder is itself a link, and it is followed, since the player may keep the
    // data elsewhere.
    ASSERT_EQ(symlink(Saved("shared").c_str(), Saved("rs").c_str()), 0);
    RecordStore::WriteRecord(0, 1, BytesOf("game"));
    RecordStore::WriteRecord(1, 7, BytesOf("pack"));
    RecordStore::OpenRecordStore(0, "guest", nullptr)->WriteRecord(0, BytesOf("guest"));
    // Backups and records set aside as damaged have names of their own, and clearing must know
    // these as well.
    for (const char* own : {"0001_backup", "damaged-0000", "damaged-0000-2"}) {
        files::WriteText(Saved("shared/") + own, "the game's");
    }

    // The call on store 0 clears the named store's folder too. What stays is told by its name:
    // notes.txt, v2 and the photo do not look like the game's.
    RecordStore::OpenRecordStore(0)->RemoveAllRecord();
    const Ref<Storage> folder = Storage::Open(Storage::MEDIA_RECORDSTORE, true);
    EXPECT_THAT(ElementsOf(folder->GetFiles()), ElementsAre("notes.txt", "v2", "photos/2024.png"));
}

TEST_F(Records, TheResourceStoreReadsPackagedArchives) {
    Package("map.dat", BytesOf("tiles"));
    // The name is registered without its folder and ending, and leads to Data/map.dat.
    RecordStore::RegistResource(5, "map");
    // A write to this store raises no error and has no effect, so the packaged data is read below.
    RecordStore::WriteRecord(1, 5, BytesOf("ignored"));
    EXPECT_EQ(TextOf(RecordStore::ReadRecord(1, 5)), "tiles");
    // A number that was not registered is an error here, while a missing record of store 0 reads
    // as empty.
    EXPECT_THROW(RecordStore::ReadRecord(1, 6), IndexOutOfRangeException);
}

TEST_F(Records, ADebugBuildOffersItsTestDataOnce) {
    // After eight leading bytes come the length 4 with the name 0002, and the length 0B with
    // eleven bytes. Those are a whole record file, checksum included, holding abc.
    Package("save.bin", FromHex("54455354 00000001 00000004 30303032 0000000B 00000000359A67D0 616263"));
    engine::Prompts::Get().GetScript().dialogAnswers = {engine::DialogAnswer::Yes, engine::DialogAnswer::Yes};
    // Without the debug flag nothing is offered, although answers are waiting.
    EXPECT_EQ(Count(), 0);

    Config::DEBUG = true;
    EXPECT_EQ(Text(2), "abc");
    RecordStore::OpenRecordStore(0)->RemoveAllRecord();
    // A second Yes is still waiting, so a repeated offer would have brought the record back and
    // the count would be 3.
    EXPECT_EQ(Count(), 0);
}

TEST_F(Records, AnExportIsImportedWhollyOrNotAtAll) {
    for (const char* text : {"a", "b", "c"}) RecordStore::OpenRecordStore(0)->AddRecord(BytesOf(text));
    // Record 1 is left out by request. After one leading byte each record has its number, its
    // length and its bytes.
    EXPECT_EQ(ToHex(RecordStore::ReadAllRecords({1}, false)), Hex("00 00000000 00000001 61 00000002 00000001 63"));
    const Bytes exported = RecordStore::ReadAllRecords({1}, true);
    RecordStore::OpenRecordStore(0)->RemoveAllRecord();

    // Each tail follows a sound record 0. The four are the number 1000, the number -1, a length of
    // 5 with one byte behind it, and a length of -1.
    for (const char* tail : {"000003E8 00000000", "FFFFFFFF 00000000", "00000001 00000005 61", "00000001 FFFFFFFF"}) {
        EXPECT_THROW(RecordStore::WriteAllRecords(FromHex(std::string("00 00000000 00000001 78") + tail)), IOException)
            << tail;
    }
    EXPECT_THROW(RecordStore::WriteAllRecords(exported.Slice(0, exported.Length() - 1)), IllegalFileException);
    // Not even the sound first record was written, so an import is checked to its end before the
    // store changes.
    EXPECT_EQ(Count(), 0);

    RecordStore::WriteAllRecords(exported);
    EXPECT_EQ(Text(0) + "|" + Text(1) + "|" + Text(2), "a||c");
    // The record left out lies below the highest number: it counts as existing and reads as empty.
    EXPECT_TRUE(RecordStore::OpenRecordStore(0)->ExistRecord(1));
}

TEST_F(Records, ASingleRecordMovesToThePreferencesAndBack) {
    RecordStore::WriteRecord(0, 2, BytesOf("save"));
    // The mode decides where records are looked for, and the move carries the existing record
    // over. Both are needed in each direction, or the record would stay where the store no longer
    // looks.
    RecordStore::SetPreferenceMode(true);
    RecordStore::FileToPreferences();
    EXPECT_FALSE(files::IsFile(Saved("rs/0002")));
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Text(2), "save");

    RecordStore::SetPreferenceMode(false);
    RecordStore::PreferencesToFile();
    EXPECT_EQ(Text(2), "save");
}

using Storages = IoTest;

TEST_F(Storages, FolderAndHeapKeepWholeFiles) {
    for (const int media : {Storage::MEDIA_DATAFOLDER, Storage::MEDIA_HEAP}) {
        const Ref<Storage> storage = Storage::Open(media, false);
        storage->Write("c:a.gif", BytesOf("picture"));
        storage->Write("sub/0001", BytesOf("x"));
        // A name ending in .gif is stored as .png, and deleting by the old ending reaches the same
        // file. A caller that lists the files sees only the new name.
        EXPECT_THAT(ElementsOf(storage->GetFiles()), ElementsAre("c:a.png", "sub/0001"));
        EXPECT_EQ(TextOf(Storage::Read(media, false, "c:a.png")), "picture");
        storage->Delete("c:a.gif");
        EXPECT_TRUE(storage->Read("c:a.png").IsNull());
        // A missing file has the size -1, which tells it from an empty one.
        EXPECT_EQ(storage->GetSize("c:a.png"), -1);
    }
    // Without the slash the name means a file, so the folder stays; with the slash the folder goes
    // with all it holds.
    Storage::Delete(Storage::MEDIA_DATAFOLDER, "sub");
    EXPECT_TRUE(files::IsFile(Saved("files/sub/0001")));
    Storage::Delete(Storage::MEDIA_DATAFOLDER, "sub/");
    EXPECT_FALSE(files::IsFolder(Saved("files/sub")));
}

TEST_F(Storages, OnlyTheKnownMediaOpen) {
    // An unknown medium gives a null reference, while the heap, when switched off, throws. Callers
    // have to expect both.
    for (const int media : {Storage::MEDIA_MEMORY, 5, -1}) EXPECT_FALSE(Storage::Open(media, false)) << media;
    EXPECT_TRUE(Storage::Open(Storage::MEDIA_RESOURCE, false)->GetFiles().IsNull());
    Config::USE_HEAP_STORAGE = false;
    EXPECT_THAT([] { Storage::Open(Storage::MEDIA_HEAP, false); },
                testing::ThrowsMessage<IOException>(testing::HasSubstr("media not found")));
    // The flag is global, so it is put back.
    Config::USE_HEAP_STORAGE = true;
}

TEST_F(Storages, TheShortNameTestCountsBothParts) {
    // At most eight characters may stand before the dot and three after it, and the first part may
    // not be empty.
    const std::pair<const char*, bool> cases[] = {{"ABCDEFGH.TXT", true}, {"A", true},     {"ABCDEFGHI", false},
                                                  {"A.TEXT", false},      {".TXT", false}, {"", false}};
    for (const auto& [name, accepted] : cases) EXPECT_EQ(Storage::_filenameCheck(name), accepted) << name;
}

TEST_F(Storages, NoNameLeavesTheFolder) {
    files::WriteText(Saved("rs/0000"), "save");
    const Ref<Storage> storage = Storage::Open(Storage::MEDIA_DATAFOLDER, false);
    // The names climb out directly, climb out after entering a folder, name the parent or give a
    // full path. The first ends in a slash, so deleting it would otherwise take the whole record
    // folder.
    for (const String& name : Array<String>{"../rs/", "a/../../rs/0000", "..", Saved("rs/0000")}) {
        EXPECT_THROW(storage->Delete(name), ArgumentException) << name;
        EXPECT_THROW(storage->Write(name, nullptr), ArgumentException) << name;
    }
    EXPECT_THROW(Storage::Open(Storage::MEDIA_RECORDSTORE, true, ".."), ArgumentException);
    EXPECT_EQ(files::ReadText(Saved("rs/0000")), "save");
}

TEST_F(Storages, ARefusedWriteIsReportedAndLeavesTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "nothing is refused to root";
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, "note", BytesOf("old"));
    // The folder loses its write bit while the file keeps its own, so what is refused is making or
    // replacing a file in the folder. The old text therefore survives.
    chmod(Saved("files").c_str(), 0500);
    EXPECT_THAT([] { Storage::Write(Storage::MEDIA_DATAFOLDER, false, "note", BytesOf("new")); },
                testing::ThrowsMessage<NotPermitException>(testing::HasSubstr("/Write:note")));
    // The bit is given back so that the temporary folder can be cleaned up.
    chmod(Saved("files").c_str(), 0700);
    EXPECT_EQ(files::ReadText(Saved("files/note")), "old");
}

// Removed while the game runs, the data folder comes back with the next save or the next preferences; a copy started
// after that must find it taken, and one that took it first keeps it untouched, while this game's save is refused with
// why (its preferences wait, and play goes on), and both are written once it has gone.
TEST_F(Storages, ADataFolderRemovedWhileTheGameRunsIsClaimedAgainBeforeItIsWritten) {
    const std::string data = engine::DataFolder();
    const struct {
        const char* write;
        std::string file;
        // A save that finds the folder taken throws and tells the player why; preferences stay in
        // memory and wait without an exception.
        bool refused;
        std::function<void()> call;
    } writes[] = {
        {"a save", "files/note", true,
         [] { Storage::Write(Storage::MEDIA_DATAFOLDER, false, "note", BytesOf("mine")); }},
        {"the preferences", "preferences", false,
         [] {
             // Preferences are written only once they have changed.
             PlayerPrefs::SetInt("note", PlayerPrefs::GetInt("note", 0) + 1);
             PlayerPrefs::Save();
         }},
    };
    for (const auto& [write, file, refused, save] : writes) {
        SCOPED_TRACE(write);
        files::Remove(data);
        save();
        // The write has brought the folder back and claimed it again, so a second lock fails.
        EXPECT_THROW(files::FolderLock{data}, engine::Error) << "a second copy started after the write";
        files::Remove(data);
        // The folder is made again by hand so that the other copy can claim it before the game
        // writes.
        files::MakeFolders(data);
        {
            // The lock lasts to the end of this block. Only after that may the game's next write
            // claim the folder.
            const files::FolderLock otherCopy(data);
            if (refused) {
                EXPECT_THAT(save, testing::Throws<engine::DataFolderError>(testing::Property(
                                      &engine::DataFolderError::GetCause, engine::DataFolderError::Cause::Taken)));
            } else {
                EXPECT_NO_THROW(save());
            }
            EXPECT_FALSE(files::IsFile(Saved(file))) << "written into the other copy's folder";
        }
        // For the preferences this also brings out the change that waited while the folder was
        // taken.
        save();
        EXPECT_TRUE(files::IsFile(Saved(file)));
        EXPECT_THROW(files::FolderLock{data}, engine::Error);
    }
}

// Every write of the settings during play goes one way where the disk refuses it, whether the data folder has become
// a file or a folder stands where the settings' file was: play goes on with a warning that says why, and the settings
// stay unsaved, to be written at the next write once the disk takes them.
TEST_F(Storages, SettingsRefusedByTheDiskDuringPlayWaitForTheNextWrite) {
    engine::DesktopPlugin plugin(engine::DataFolder());
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"the game's", [] { EXPECT_FALSE(PlayerPrefs::Save()); }},
        {"the log's", [] { Log::Write("a line"); }},
        {"the once buttons'", [] { Joystick::ResetOnceButtons(); }},
        {"the notifications'", [&] { plugin.SetNotificationFilter(2); }},
    };
    const std::string data = engine::DataFolder();
    const std::string preferences = Saved("preferences");
    std::vector<std::string> warnings;
    engine::console::SetObserver([&](engine::console::Level level, std::string_view line) {
        if (level == engine::console::Level::Warning) warnings.emplace_back(line);
    });
    // Declared after the list of warnings, this runs before the list is destroyed, and also when
    // the test leaves early.
    const ScopeExit unobserved([] { engine::console::SetObserver(nullptr); });
    int note = 0;
    for (const auto& [writer, write] : writers) {
        for (const bool fileForFolder : {true, false}) {
            // This is what stands in the way and is removed again: a file in place of the data
            // folder, or a folder in place of the settings file.
            const std::string mended = fileForFolder ? data : preferences;
            std::filesystem::remove_all(mended);
            // In the second case the folder has a file in it, so it cannot simply be replaced by
            // the settings.
            files::WriteText(fileForFolder ? data : preferences + "/in the way", "");
            // A new value gives the writer something to save, and its number shows at the end that
            // this very change reached the disk.
            engine::Preferences::Get().SetInt("note", ++note);
            // Cleared last, so that exactly one warning must come from the write itself.
            warnings.clear();
            EXPECT_NO_THROW(write()) << writer;
            EXPECT_THAT(warnings, testing::ElementsAre(testing::StartsWith(
                                      "the settings could not be saved and are kept until the next write: ")))
                << writer;
            std::filesystem::remove_all(mended);
            // Nothing is set again before this, so what is written is the value kept from the
            // refused write.
            EXPECT_TRUE(PlayerPrefs::Save()) << writer;
            EXPECT_THAT(files::ReadText(preferences), testing::HasSubstr("note " + std::to_string(note))) << writer;
        }
    }
}

TEST_F(Storages, AContainedGameHasItsOwnFilesAndPreferences) {
    PlayerPrefs::SetInt("lang", 1);
    Config::ROOT_FOLDER = "game2/";
    // The root folder becomes a prefix of the key, its slash turned into an underscore, so the
    // value set before is not found under it.
    EXPECT_EQ(PlayerPrefs::GetKey("lang"), "game2_lang");
    EXPECT_EQ(PlayerPrefs::GetInt("lang", -1), -1);
    // Null data still makes a file, and the root folder comes beneath the store's folder, not
    // above it.
    Storage::Write(Storage::MEDIA_RECORDSTORE, true, "0000", nullptr);
    EXPECT_TRUE(files::IsFile(Saved("rs/game2/0000")));
}

// A console's save containers and the desktop store's client are not here: what is written to them is dropped.
TEST_F(Storages, NeitherConsoleContainersNorTheDesktopStoreHoldAnything) {
    XGameSaveManager::Initialize();
    // The write raises no error, so success cannot be read from its silence. The answers below are
    // those for a container that does not exist.
    XGameSaveManager::Write("slot1", BytesOf("game"));
    EXPECT_FALSE(XGameSaveManager::Exists("slot1"));
    EXPECT_TRUE(XGameSaveManager::Read("slot1").IsNull());
    EXPECT_EQ(XGameSaveManager::GetSize("slot1"), -1);
    EXPECT_TRUE(XGameSaveManager::GetFiles().IsNull());
    EXPECT_EQ(XGameSaveManager::initializeResult, 0);
    EXPECT_FALSE(SteamManager::Initialized());
}

}  // namespace
}  // namespace brix::test
