// A person's record in the game save.
#include "framework/io/stream_util.h"
#include "game/app/app_data.h"
#include "game/app/my_config.h"
#include "game/sim/group.h"
#include "game/sim/human.h"
#include "game/sim/mapchip.h"

namespace brix::game {
namespace {

// Saving and loading share one list of fields, Transfer, which is run with a RecordWriter or a
// RecordReader that answer the same calls, so both directions keep the same order and widths.
// Links to other objects cannot be restored at once: the group is stored as an index, kept in
// deserialize_group_ while loading, and turned into a reference by DeserializeFinal. That second
// pass must wait until the groups and the map are in place.
constexpr int kNoGroup = -1;

struct RecordWriter {
    OutputStream& out;

    // The comma fold handles the values strictly from left to right, so the order of the arguments
    // is the order in the save.
    void Shorts(auto... values) { (StreamUtil::WriteShort(out, values), ...); }
    void Ints(auto... values) { (StreamUtil::WriteInt(out, values), ...); }
    void Float(float value) { StreamUtil::WriteFloat(out, value); }
    void Vectors(const auto&... vectors) { (vectors.Serialize(out), ...); }
    // The length of a list of numbers that follows.
    int Count(int count) {
        Shorts(count);
        return count;
    }
    // Nothing to do when writing, as the list already has its length; it exists so that the shared
    // functions fit both records.
    void Resize(const auto& /*list*/, int /*count*/) {}
};

struct RecordReader {
    InputStream& in;

    void Shorts(auto&... values) { ((values = StreamUtil::ReadShort(in)), ...); }
    void Ints(auto&... values) { ((values = StreamUtil::ReadInt(in)), ...); }
    void Float(float& value) { value = StreamUtil::ReadFloat(in); }
    void Vectors(auto&... vectors) { (vectors.Deserialize(in), ...); }
    // The caller's count is ignored and the saved one returned, so loops that follow run to the
    // length in the save.
    int Count(int /*count*/) { return StreamUtil::ReadShort(in); }
    void Resize(Human::Command& command, int count) { command = Human::Command(count); }
    // A negative length from the save becomes an empty list.
    void Resize(auto& list, int count) { list.SetSize(count < 0 ? 0 : count); }
};

void TransferScript(auto& record, auto& script) {
    record.Resize(script, record.Count(script.Size()));
    for (auto& command : script) {
        // A null command is written with length 0, so no numbers follow it.
        record.Resize(command, record.Count(command ? command.Length() : 0));
        for (int& value : command) record.Ints(value);
    }
}

void TransferRoute(auto& record, auto& route) {
    record.Resize(route, record.Count(route.Size()));
    for (auto& point : route) {
        // The setting changes the layout, so a save must be read with the same value it was
        // written with.
        if (MyConfig::DEBUG_ROUTESEARCH) record.Shorts(point.passIndex_);
        record.Shorts(point.address_.X, point.address_.Y);
    }
}

// The one description of the record, for writing and for reading.
void Transfer(auto record, auto& h, auto& groupIndex) {
    // Reordering fields or moving one between Shorts and Ints shifts everything after it, and
    // existing saves no longer load correctly. The fixed arrays carry no length, so their sizes
    // are part of the layout as well.
    record.Shorts(h.charaDataId_);
    record.Ints(h.uid_);
    record.Shorts(h.charaType_, h.faceImg_, h.faceIndex_, h.bodyImg_, h.animeIndex_, h.direct_);
    record.Ints(h.directCnt_);
    record.Shorts(h.seb_);
    record.Ints(h.sebCnt_);
    TransferScript(record, h.script_);
    record.Vectors(h.pos_, h.shadowPos_, h.goalPos_, h.goalPos2_, h.v_);
    record.Float(h.ay_);
    for (auto* point : {&h.address_, &h.address2_, &h.screen_pos_, &h.old_screen_pos_}) {
        record.Shorts(point->X, point->Y);
    }
    record.Ints(h.flag_);
    record.Shorts(h.state_);
    record.Ints(h.stateCnt_);
    record.Shorts(h.stateStep_);
    record.Ints(h.stateStepCnt_);
    record.Shorts(h.moveState_);
    TransferRoute(record, h.routeData_);
    record.Shorts(h.routeIndex_);
    for (auto& count : h.cntUsePlace_) record.Shorts(count);
    record.Ints(h.lastUseTenantUID_);
    record.Shorts(h.cntUseTenant_);
    for (auto& value : h.useTenant_) record.Shorts(value);
    record.Shorts(h.gender_, h.lineNo_, h.tenantInDirect_, groupIndex, h.groupOlder_, h.continueCoinNum_);
    for (auto& value : h.gamePlay_) record.Ints(value);
    for (auto& value : h.benchParam_) record.Ints(value);
    for (auto& value : h.clerkParam_) record.Ints(value);
    record.Shorts(h.haveObj_, h.handMotion_);
    record.Ints(h.handMotionCnt_);
    record.Shorts(h.passerGuestDataId_);
    for (auto& value : h.videoP_) record.Ints(value);
    record.Ints(h.exp_.state, h.exp_.count, h.exp_.points, h.exp_.pointsBefore, h.exp_.stock, h.exp_.stockTotal,
                h.exp_.levelUpShown, h.exp_.levelUpCount);
    for (auto& value : h.param_) record.Shorts(value);
    record.Ints(h.medal_.held, h.medal_.phase, h.medal_.count, h.medal_.change, h.medal_.target, h.medal_.reserved,
                h.medal_.stock, h.medal_.wonThisPlay);
    const int values = record.Count(Human::PARAMI_MAX);
    // A record with fewer numbers leaves the later entries of paramI_ as they were.
    for (int i = 0; i < values; ++i) record.Ints(h.paramI_[i]);
}

}  // namespace

void Human::Serialize(OutputStream& os) const {
    const int groupIndex = group_ ? AppData::GetInstance().groups_.IndexOf(group_) : kNoGroup;
    Transfer(RecordWriter{os}, *this, groupIndex);
}

void Human::Deserialize(InputStream& stream) {
    Transfer(RecordReader{stream}, *this, deserialize_group_);
    const int rows = AppData::GetInstance().guestData_.Length();
    CheckIndex(charaDataId_, rows);
    CheckIndex(passerGuestDataId_, rows);
    CheckIndex(direct_, FACING_COUNT);
    CheckIndex(seb_, SEB_H_MAX);
    // Each command needs at least one number, because the interpreter reads command[0] to choose
    // what to do.
    for (const Command& command : script_) CheckIndex(0, command.Length());
    if (MyConfig::DEBUG_ROUTESEARCH) return;
    // The pass point was not saved in this case, so each point of the route gets the centre.
    for (PassPoint& point : routeData_) point.passIndex_ = Mapchip::kCentrePassPoint;
}

void Human::DeserializeFinal() {
    const AppData& app = AppData::GetInstance();
    group_ = deserialize_group_ == kNoGroup ? nullptr : app.groups_[deserialize_group_];
    for (const PassPoint& point : routeData_) {
        // The map is indexed by row first: Y picks the row, and X is checked against that row's
        // length.
        CheckIndex(point.address_.X, app.mapchip_[point.address_.Y].Length());
        CheckIndex(point.passIndex_, Mapchip::kPassPoints);
    }
}

}  // namespace brix::game
