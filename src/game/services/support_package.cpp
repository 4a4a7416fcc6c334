/*
 * Packs saves into one byte array and puts arriving ones back into the store. Collect and
 * ToByteArray serve the upload; Parse, Verify and Restore serve the download and must run in that
 * order, because Restore itself checks very little and writes record by record. The kind and the
 * device type together decide what the blocks mean: one game, all records of the store, or scratch
 * pads.
 */
#include "game/services/support_package.h"

#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/string_ex.h"
#include "framework/io/property.h"
#include "framework/io/record_store.h"
#include "framework/io/scratch_pad.h"
#include "framework/io/stream_util.h"
#include "framework/services/request_util.h"
#include "framework/services/velto_base.h"
#include "game/app/app_data.h"

namespace brix::game {
namespace {

constexpr std::string_view MAGIC = "save";
constexpr int FORMAT_MARK = '0';
// Four letters of MAGIC, then one byte each for the format mark, the device type and the kind.
constexpr int HEADER_LENGTH = 7;

Bytes ReadScratchPad(int pad) {
    return ScratchPad::ReadByteArray(pad, 0, ScratchPad::GetSPSize(pad));
}

Array<Bytes> ReadWholeStore() {
    const Ref<RecordStore> store = RecordStore::OpenRecordStore(RS_SYSTEM);
    Array<Bytes> records(store->GetNumRecords());
    for (int i = 0; i < records.Length(); ++i) records[i] = store->ReadRecord(i);
    return records;
}

SaveSlot SlotOfRecord(int record) {
    return record >= RSSYS_AUTO1 ? SaveSlot{record - RSSYS_AUTO1, true} : SaveSlot{record - RSSYS_SAVE1, false};
}

// An empty record empties the slot. Either way the slot's record is no longer the one the boot could not read.
void WriteGame(const SaveSlot& place, const Bytes& record) {
    AppData& app = AppData::GetInstance();
    Property& system = *app.sysSave_;
    // The record is stored before its summary changes, so a write that throws leaves the slot's
    // date and name as they were. The summary changes in memory only; Restore saves it afterwards.
    RecordStore::WriteRecord(RS_SYSTEM, place.Record(), record);
    app.unreadableGames_[place.Record()] = false;
    if (record.IsNullOrEmpty()) {
        system.ints[place.DateIndex()] = SaveSlot::EMPTY_DATE;
    } else {
        place.Summarize(*ParseGameRecord(record), system);
    }
}

}  // namespace

SupportPackage SupportPackage::Collect(int kind) {
    SupportPackage package{Config::APPLI_TYPE, kind, nullptr};
    // A slot gives one block, its record. KIND_SYSTEM gives every record of the store, or scratch
    // pad 0 on the device type that keeps its saves there.
    if (kind >= 0) {
        package.blocks = {RecordStore::ReadRecord(RS_SYSTEM, SlotOf(kind).Record())};
    } else if (kind == KIND_SCRATCH_PADS) {
        package.blocks = {ReadScratchPad(0), ReadScratchPad(1)};
    } else {
        package.blocks = package.IsWholeStore() ? ReadWholeStore() : Array<Bytes>{ReadScratchPad(0)};
    }
    return package;
}

SupportPackage SupportPackage::Parse(const Bytes& data) {
    // Bare data is taken for a game of this device type with kind 0; whether it really is one
    // shows only in Verify.
    if (data.Length() < HEADER_LENGTH || !AsChars(data.Span()).starts_with(MAGIC))
        return {Config::APPLI_TYPE, 0, {data}};
    ByteArrayInputStream in(data);
    in.Skip(MAGIC.size() + 1);
    // The braces guarantee evaluation from left to right, so the bytes are read in the order in
    // which ToByteArray wrote them: device type, kind, blocks.
    return {StreamUtil::ReadByte(in), StreamUtil::ReadByte(in), ReadBlocks(in)};
}

Bytes SupportPackage::ToByteArray() const {
    ByteArrayOutputStream out;
    out.Write(StringEx::GetBytes(MAGIC));
    for (const int byte : {FORMAT_MARK, appliType, kind}) StreamUtil::WriteByte(out, byte);
    for (const Bytes& block : blocks) StreamUtil::Write(out, block, true);
    return out.ToByteArray();
}

bool SupportPackage::IsWholeStore() const {
    return kind == KIND_SYSTEM && appliType != Config::APPLITYPE_DOCOMO;
}

void SupportPackage::Verify() const {
    // The device type matters only for KIND_SYSTEM; a single game is accepted from any type if its
    // record parses.
    const bool kindred = appliType == Config::APPLITYPE_ANDROID || appliType == Config::APPLITYPE_IPHONE ||
                         appliType == Config::APPLI_TYPE;
    if (kind < KIND_SCRATCH_PADS || (kind == KIND_SYSTEM && !kindred)) {
        throw IllegalFileException("The package comes from another kind of device.");
    }
    if (kind >= 0) ParseGameRecord(blocks[0]);
    if (!IsWholeStore()) return;

    // Fewer blocks than this store has records would leave old ones beside the new, and more would
    // go past the last automatic slot.
    if (blocks.Length() < RecordStore::OpenRecordStore(RS_SYSTEM)->GetNumRecords() ||
        blocks.Length() > RSSYS_AUTO2 + 1) {
        throw IllegalFileException("The package does not have the store's records.");
    }
    ParseSystemRecord(blocks[RSSYS_SYSSAVE]);
    for (int record = RSSYS_SAVE1; record < blocks.Length(); ++record) {
        // An empty block is valid and stands for an empty slot, which WriteGame clears.
        if (blocks[record].Length() > 0) ParseGameRecord(blocks[record]);
    }
}

void SupportPackage::Restore(bool withSystemRecord) const {
    if (kind >= 0) {
        WriteGame(SaveSlot{}, blocks[0]);
    } else if (IsWholeStore()) {
        for (int record = RSSYS_SAVE1; record < blocks.Length(); ++record)
            WriteGame(SlotOfRecord(record), blocks[record]);
    } else {
        for (int pad = 0; pad < blocks.Length(); ++pad) ScratchPad::WriteByteArray(pad, 0, blocks[pad]);
    }
    // Stores the summaries that WriteGame has changed. The package's system record comes after
    // this, so that it is the one that remains.
    AppData::GetInstance().SaveSystem();
    if (withSystemRecord) AdoptSystemRecord(blocks[RSSYS_SYSSAVE]);
}

// A record loads over the defaults, so each check looks for something that no default has.

Ref<Property> ParseGameRecord(const Bytes& record) {
    Ref<Property> game = MakeDefaultGameSave();
    game->Load(record);
    if (game->bins[SAVEB_USERDATA].IsNullOrEmpty()) throw IllegalFileException("The record holds no game.");
    return game;
}

Ref<Property> ParseSystemRecord(const Bytes& record) {
    Ref<Property> system = MakeDefaultSystemSave();
    // The default save has a version of its own, which would pass the check below even if the
    // record brought none.
    system->ints[SYSSAVEI_VER] = 0;
    system->Load(record);
    if (system->ints[SYSSAVEI_VER] < 1) throw IllegalFileException("The record holds no system save.");
    return system;
}

void AdoptSystemRecord(const Bytes& record) {
    // The record has to be in the store before LoadSystem takes the system save from there.
    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, record);
    VeltoBase::GetInstance().Reboot();
    AppData::GetInstance().LoadSystem();
}

}  // namespace brix::game
