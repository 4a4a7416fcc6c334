// A machine's record in the game save.
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/sim/sim_records.h"

namespace brix::game {
namespace {

using namespace SaveBlock;

// A 16-bit index into a table of that length.
int ReadIndex(InputStream& in, int length) {
    // Values that later serve as subscripts are read through here, so that they are checked before
    // use.
    return CheckIndex(ReadShort(in), length);
}

Array<int> ReadIntRow(InputStream& in, int length) {
    // Comes before the allocation, so a damaged length cannot ask for more room than the rest of
    // the stream could fill.
    RequireSound(length >= 0 && length <= in.Available(), "a machine's array has an impossible length");
    Array<int> row(length);
    ReadInts(in, row.Span());
    return row;
}

void WriteIntRows(OutputStream& out, const Array<Array<int>>& rows) {
    WriteInt(out, rows.Length());
    // One length stands for all rows, so they must be equally long. With no rows there is no
    // length to take, and -1 is written.
    WriteInt(out, rows.Length() > 0 ? rows[0].Length() : -1);
    for (const Array<int>& row : rows) WriteInts(out, row.Span());
}

Array<Array<int>> ReadIntRows(InputStream& in) {
    // Count and length come in the order WriteIntRows puts them. A length of -1 or 0 keeps the
    // loop from starting and gives an empty result.
    const int count = ReadInt(in);
    const int length = ReadInt(in);
    // The rows are added one by one instead of reserving `count` at once, so an impossible count
    // meets the length check in ReadIntRow.
    Vector<Array<int>> rows;
    while (length > 0 && rows.Size() < count) rows.AddElement(ReadIntRow(in, length));
    return rows.ToArray();
}

void WritePerson(OutputStream& out, const Ref<Human>& person) {
    // The uid is enough, since DeserializeFinal finds the person again by it.
    WriteInt(out, person->uid_);
}

void WriteTile(OutputStream& out, const Ref<Mapchip>& tile) {
    // Tiles are likewise saved by address and looked up on the map afterwards.
    WriteAddress(out, tile->address_);
}

void WriteBalloon(OutputStream& out, const GameMachine::Fukidashi& balloon) {
    WriteShorts(out, Table{balloon.type, balloon.count, balloon.value});
}

GameMachine::Fukidashi ReadBalloon(InputStream& in) {
    GameMachine::Fukidashi balloon;
    // The type is checked against the table of end times, as it has to be a valid place in it.
    balloon.type = ReadIndex(in, GameMachine::TF_END_TIME.Length());
    balloon.count = ReadShort(in);
    balloon.value = ReadShort(in);
    return balloon;
}

void WritePartner(OutputStream& out, const GameMachine::Partner& partner) {
    // ReadPartner must take the four values in this same order.
    WriteInts(out, Table{partner.cooperateId, partner.uid, partner.address.X, partner.address.Y});
}

GameMachine::Partner ReadPartner(InputStream& in) {
    GameMachine::Partner partner;
    // A braced list is walked from left to right, so the order here is the order in the stream.
    for (int* field : {&partner.cooperateId, &partner.uid, &partner.address.X, &partner.address.Y})
        *field = ReadInt(in);
    return partner;
}

void WriteReservation(OutputStream& out, const GameMachine::Reservation& reservation) {
    // Written with a count, unlike a partner, and so read back with ReadCountedInts.
    WriteCountedInts(out, Table{reservation.uid, reservation.guestDataId});
}

GameMachine::Reservation ReadReservation(InputStream& in) {
    Table<int, 2> fields{};
    ReadCountedInts(in, fields);
    // Is_existClerk uses the second field directly as a subscript of guestData_, hence the check
    // on loading.
    return {fields[0], CheckIndex(fields[1], AppData::GetInstance().guestData_.Length())};
}

// Those who have left the floor are dropped.
Vector<Ref<Human>> FindPeople(const Vector<int>& uids, auto logMissing) {
    // Those found keep their saved order, which matters for a queue. The index handed to the log
    // is the place in the saved list, not in the result.
    Vector<Ref<Human>> people;
    for (int i = 0; i < uids.Size(); ++i) {
        if (const Ref<Human> person = Human::Get_humanFromUid(uids[i])) {
            people.AddElement(person);
        } else {
            logMissing(i, uids[i]);
        }
    }
    return people;
}

}  // namespace

// The order of these writes is the format: no names or tags go out, so each change here needs the
// same change in Deserialize. Fixed tables such as data_ and param_ are written without a count,
// so resizing one shifts everything behind it.
void GameMachine::Serialize(OutputStream& out) const {
    WriteInts(out, Table{uid_, gameMachineUId_});
    WriteShorts(out, Table{mapchipFrame_, gameDataId_, state_});
    WriteInts(out, Table{stateCnt_, flag_});
    WriteEach(out, orderHumanList_, WritePerson);
    WriteEach(out, playList_, WritePerson);
    WriteEach(out, gameMachineFukidashi, WriteBalloon);
    WriteShort(out, inversion_);
    WriteAddress(out, baseAddress_);
    for (const MonthRecord& month : records_) WriteInts(out, Table{month.income, month.expense});
    WriteInt(out, recordsTotal_);
    WriteShort(out, buildTime_);
    WriteInts(out, data_);
    WriteInts(out, param_);
    WriteInts(out, paramUp_);
    // game_ varies in length, so its length goes ahead of the values.
    WriteInt(out, game_.Length());
    WriteInts(out, game_.Span());
    WriteIntRows(out, gameStage_);
    WriteIntRows(out, meterEvent_);
    WriteInts(out, popular_);
    WriteInt(out, gameLoseNum_);
    WriteInts(out, videoP_);
    WriteInts(out, playData_);
    WriteEach(out, mapchips_, WriteTile);
    WriteInts(out, spCornerFlag_);
    WriteShorts(out, goSelectEva_);
    WriteShorts(out, Table{difficultSetting_, ufoItem_, playUfoItem_});
    WriteInts(out, Table{yearMedal_, yearMedalTotal_});
    WriteShort(out, yearPrize_);
    WriteInts(out, calP_);
    // The animation's block lies in the middle of the record, and Deserialize has to read it at
    // the same point.
    gameAnime_->Serialize(out);
    WriteCountedInts(out, paramI_);
    WriteEach(out, cooperateList_, WritePartner);
    WriteEach(out, reserveList_, WriteReservation);
}

// First of two passes. Plain values are final after it, but people and tiles are kept only as uids
// and addresses until DeserializeFinal turns them into handles.
void GameMachine::Deserialize(InputStream& in) {
    const AppData& app = AppData::GetInstance();
    for (int* field : {&uid_, &gameMachineUId_}) *field = ReadInt(in);
    // Checked against the table of passable directions, so a frame outside it is not accepted as
    // it stands.
    mapchipFrame_ = ReadIndex(in, Mapchip::PASSABLE_DIRECT_DATA.Length());
    gameDataId_ = ReadIndex(in, app.gameData_.Length());
    state_ = ReadShort(in);
    for (int* field : {&stateCnt_, &flag_}) *field = ReadInt(in);
    // The uids wait here because the lists themselves hold handles to people.
    deserialize_orderHumanUidAry_ = ReadIntList(in);
    deserialize_playHumanUidAry_ = ReadIntList(in);
    gameMachineFukidashi = ReadEach(in, ReadBalloon);
    inversion_ = ReadShort(in);
    baseAddress_ = ReadAddress(in);
    for (MonthRecord& month : records_) {
        for (int* field : {&month.income, &month.expense}) *field = ReadInt(in);
    }
    recordsTotal_ = ReadInt(in);
    buildTime_ = ReadShort(in);
    ReadInts(in, data_);
    ReadInts(in, param_);
    ReadInts(in, paramUp_);
    // The argument is read before ReadIntRow begins, so the length comes off the stream ahead of
    // the values.
    game_ = ReadIntRow(in, ReadInt(in));
    gameStage_ = ReadIntRows(in);
    meterEvent_ = ReadIntRows(in);
    ReadInts(in, popular_);
    gameLoseNum_ = ReadInt(in);
    ReadInts(in, videoP_);
    ReadInts(in, playData_);
    // Addresses only; the tiles behind them are fetched in the second pass.
    deserialize_mapchips_ = ReadEach(in, ReadAddress);
    ReadInts(in, spCornerFlag_);
    ReadShorts(in, goSelectEva_);
    difficultSetting_ = ReadIndex(in, kDifficultySettings);
    // Both are subscripts of itemData_, which ParamsWith and IsCreanGameLackPrize use without a
    // further test.
    for (int* item : {&ufoItem_, &playUfoItem_}) *item = ReadIndex(in, app.itemData_.Length());
    for (int* field : {&yearMedal_, &yearMedalTotal_}) *field = ReadInt(in);
    yearPrize_ = ReadShort(in);
    ReadInts(in, calP_);
    gameAnime_->Deserialize(in);
    ReadCountedInts(in, paramI_);
    cooperateList_ = ReadEach(in, ReadPartner);
    reserveList_ = ReadEach(in, ReadReservation);
}

// Second pass, to be run once people and map are in place, since it looks both up. A person who
// cannot be found is logged and left out, whereas a missing tile makes the record unsound.
void GameMachine::DeserializeFinal() {
    orderHumanList_ = FindPeople(deserialize_orderHumanUidAry_, [](int index, int /*uid*/) {
        Log::Info(String("■GameMachine deserializeFinal() 行列登録のエラー i = ") + index + ", id = -1");
    });
    playList_ = FindPeople(deserialize_playHumanUidAry_, [](int index, int uid) {
        Log::Info(String("■GameMachine DeserializeFinal() 利用者登録のエラー i = ") + index + ", uid = " + uid);
    });
    // Tested before the tiles are built: the base must lie on the map and at least one tile must
    // have been saved.
    RequireSound(Map::InMap(baseAddress_) && !deserialize_mapchips_.IsEmpty(), "a machine stands on no tile");
    mapchips_ = Array<Ref<Mapchip>>(deserialize_mapchips_.Size());
    for (int i = 0; i < mapchips_.Length(); ++i) {
        mapchips_[i] = Map::Get_mapchip(deserialize_mapchips_[i]);
        // Checked at once, so that no null handle is left among the machine's tiles.
        RequireSound(mapchips_[i] != nullptr, "a machine reaches off the map");
    }
    gameAnime_->DeserializeFinal();
}

}  // namespace brix::game
