/*
 * Holds the bonus records in memory and converts them to and from bytes for three uses: the saved
 * blocks, the item that arrives as a grant, and the report that goes out to the server. Load and
 * Write go through installSave_, whose blocks are unpacked into the fields and rebuilt from them.
 * The streams carry no field names, so order and width are the format, and each reader must mirror
 * its writer. WriteGrants and WriteGameStates serve both the save and the report, so a change to
 * either alters both.
 */
#include "game/services/install_manager.h"

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/io/masked_property.h"
#include "framework/io/stream_util.h"
#include "framework/platform/log.h"
#include "game/services/velto_service.h"

namespace brix::game {
namespace {

// The _END values are the array lengths that MakeDefaultSave allocates; the other two are
// positions in bins. A new block needs a position below INSTALLSAVEB_END, and moving an existing
// one would make stored saves unpack the wrong block.
constexpr int INSTALLSAVEP_END = 0;
constexpr int INSTALLSAVEI_END = 1;
constexpr int INSTALLSAVEL_END = 0;
constexpr int INSTALLSAVES_END = 1;
constexpr int INSTALLSAVEB_INSTALL_BONUS = 0;
constexpr int INSTALLSAVEB_GAME_APPLI_STATE_LIST = 1;
constexpr int INSTALLSAVEB_END = 4;

// Every block starts with zero length, which Load takes as nothing to unpack.
Ref<SecureProperty> MakeDefaultSave() {
    return MakeRef<SecureProperty>(Array<Ref<SecureProperty>>(INSTALLSAVEP_END), Array<int>(INSTALLSAVEI_END),
                                   Array<std::int64_t>(INSTALLSAVEL_END), Array<String>(INSTALLSAVES_END, ""),
                                   Array<Bytes>(INSTALLSAVEB_END, Bytes(0)));
}

// The list is its count followed by pairs, so two games read as 2, gid, flag, gid, flag. A count
// of zero or less gives an empty list.
Vector<InstallManager::GameAppliState> ReadStateList(InputStream& in) {
    Vector<InstallManager::GameAppliState> games;
    for (int left = StreamUtil::ReadInt(in); left > 0; --left) {
        const int gid = StreamUtil::ReadInt(in);
        games.Add({gid, StreamUtil::ReadInt(in)});
    }
    return games;
}

// The leading byte tells whether a table follows, and YES is 0 here while NO is 1. The table {{0,
// 100}, {100, 300}} goes out as 0, then 2 rows, then 2, 0, 100 and 2, 100, 300; a null table is
// the single byte 1.
void WriteRateTable(OutputStream& out, const Array<Array<int>>& table) {
    StreamUtil::WriteByte(out, table ? InstallManager::YES : InstallManager::NO);
    if (!table) return;
    StreamUtil::WriteInt(out, table.Length());
    for (const Array<int>& row : table) {
        StreamUtil::WriteInt(out, row.Length());
        for (const int value : row) StreamUtil::WriteInt(out, value);
    }
}

}  // namespace

// The fields must be read in the sender's order, with the counted game list last. Of the two ids,
// installDataGid_ is the one that grants are recorded and looked up by.
Ref<InstallManager::BonusItem> InstallManager::BonusItem::Read(const Bytes& data) {
    ByteArrayInputStream in(data);
    Ref<BonusItem> item = MakeRef<BonusItem>();
    item->gid_ = StreamUtil::ReadInt(in);
    item->bonusValue_ = StreamUtil::ReadInt(in);
    item->receivedTimeMillis_ = StreamUtil::ReadLong(in);
    item->state_ = StreamUtil::ReadInt(in);
    item->installDataGid_ = StreamUtil::ReadInt(in);
    item->gameAppliStateList_ = ReadStateList(in);
    return item;
}

InstallManager::InstallManager() : installSave_(MakeDefaultSave()) {
    // From here on GetInstance returns this object, so the game's own manager has to be
    // constructed before anyone asks for it.
    instance_ = this;
}

// Only the live fields are reset; the blocks in installSave_ stay until the next Load or Write
// replaces them.
void InstallManager::Init() {
    hasReceivedToday_ = NO;
    lastReceivedTimeMillis_ = 0;
    state_ = STATE_NONE;
    ibResult_.reset();
    ibBonus_ = nullptr;
    installList_.Clear();
    gameAppliStateList_.Clear();
}

// An empty block leaves its fields as they were, so loading doesn't clear old values by itself;
// that is the work of Init.
void InstallManager::Load(const Bytes& data) {
    installSave_ = MakeDefaultSave();
    installSave_->Load(data);
    const auto unpack = [this](int block, void (InstallManager::*read)(InputStream&)) {
        if (installSave_->bins[block].IsNullOrEmpty()) return;
        ByteArrayInputStream in(installSave_->bins[block]);
        (this->*read)(in);
    };
    unpack(INSTALLSAVEB_INSTALL_BONUS, &InstallManager::ReadBonusData);
    unpack(INSTALLSAVEB_GAME_APPLI_STATE_LIST, &InstallManager::ReadGameStates);
}

// Both blocks are rebuilt from the live fields on each call, so a change to a record needs no
// separate step before saving.
Bytes InstallManager::Write() {
    VeltoBase::GetInstance().On(VeltoService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA);
    const auto pack = [this](int block, void (InstallManager::*write)(OutputStream&) const) {
        ByteArrayOutputStream out;
        (this->*write)(out);
        installSave_->bins[block] = out.ToByteArray();
    };
    pack(INSTALLSAVEB_INSTALL_BONUS, &InstallManager::WriteBonusData);
    pack(INSTALLSAVEB_GAME_APPLI_STATE_LIST, &InstallManager::WriteGameStates);
    return installSave_->ToByteArray();
}

// The game's record carries no bytes of its own, and LoadGame accordingly ignores its input; the
// flag is set all the same.
Bytes InstallManager::WriteGame() {
    VeltoBase::GetInstance().On(VeltoService::FLAG_INSTALL_BONUS_GAME_SAVE_DATA);
    return Bytes(0);
}

// ReadBonusData reads the same sequence. A field added to one must be added to the other, and
// saves already on disk still have the former layout.
void InstallManager::WriteBonusData(OutputStream& out) const {
    StreamUtil::WriteByte(out, hasReceivedToday_);
    StreamUtil::WriteLong(out, lastReceivedTimeMillis_);
    StreamUtil::WriteInt(out, state_);
    WriteGrants(out);
}

void InstallManager::WriteGrants(OutputStream& out) const {
    // This count is a short, while WriteGameStates writes an int; ReadBonusData and ReadStateList
    // each match their own.
    StreamUtil::WriteShort(out, installList_.Size());
    for (const InstallDataInfo& grant : installList_) {
        StreamUtil::WriteInt(out, grant.gid_);
        StreamUtil::WriteLong(out, grant.gottenTime_);
    }
}

void InstallManager::ReadBonusData(InputStream& in) {
    hasReceivedToday_ = StreamUtil::ReadByte(in);
    lastReceivedTimeMillis_ = StreamUtil::ReadLong(in);
    state_ = StreamUtil::ReadInt(in);
    // Emptied first, because the loop appends and a second load would otherwise double the grants.
    installList_.Clear();
    for (int left = StreamUtil::ReadShort(in); left > 0; --left) {
        const int gid = StreamUtil::ReadInt(in);
        installList_.Add({gid, StreamUtil::ReadLong(in)});
    }
}

void InstallManager::WriteGameStates(OutputStream& out) const {
    StreamUtil::WriteInt(out, gameAppliStateList_.Size());
    for (const GameAppliState& game : gameAppliStateList_) {
        StreamUtil::WriteInt(out, game.gid_);
        StreamUtil::WriteInt(out, game.flag_);
    }
}

void InstallManager::ReadGameStates(InputStream& in) {
    gameAppliStateList_ = ReadStateList(in);
}

// Nothing is changed here, so the report can be built again for each request. The receiver reads
// by position, so fields can't be reordered or dropped on this side alone.
Bytes InstallManager::WriteSendData(const String& objId) const {
    ByteArrayOutputStream out;
    // A null id, which LaunchBonusFlow passes, goes out as one space, so the string field keeps
    // its place.
    StreamUtil::WriteString(out, objId.IsNull() ? " " : objId);
    StreamUtil::WriteInt(out, Config::PID);
    StreamUtil::WriteString(out, IApplication::GetPackageName());
    WriteRateTable(out, GetBonusItemRateTable());
    StreamUtil::WriteString(out, BONUS_NAME);
    StreamUtil::WriteByte(out, hasReceivedToday_);
    StreamUtil::WriteLong(out, lastReceivedTimeMillis_);
    StreamUtil::WriteInt(out, LAYOUT_ID);
    StreamUtil::WriteByte(out, 1);  // The server expects it.
    StreamUtil::WriteInt(out, state_);
    // The limit sent here is the same one to which ExecuteApplyBonus cuts an item's value.
    StreamUtil::WriteInt(out, BONUS_MAX);
    WriteGrants(out);
    WriteGameStates(out);
    Log::Print(Concat("InstallManager: [writeSendData] GameDataRecord.Data size is ", out.Size(), "bytes."));
    return out.ToByteArray();
}

}  // namespace brix::game
