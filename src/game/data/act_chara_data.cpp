/*
 * Fills a fighter's row from a line of its table, and resets, saves and restores the part of it
 * that changes during a game.
 */
#include "game/data/act_chara_data.h"

#include "game/app/app_data.h"
#include "game/data/row_reader.h"
#include "game/data/save_block.h"

namespace brix::game {

void ActCharaData::Load(const String& line) {
    // The arguments stand in the order of the line's columns.
    RowReader(line).Read(id_, name_, attack_, deffence_, dispRank_, backImg_, nameLogoIndex_, height_, width_,
                         sweat_height_, sweat_width_, assistFukidashi_, costParsent_, shadowSize_, actRate_lenFar_,
                         actRate_lenNear_, flag_);
}

void ActCharaData::NewGame() {
    StartState();
    winNum_ = 0;
    isAchivePerfect_ = false;
}

void ActCharaData::Serialize(OutputStream& os) const {
    WriteState(os);
    SaveBlock::WriteInt(os, winNum_);
    SaveBlock::WriteBoolean(os, isAchivePerfect_);
}

void ActCharaData::Deserialize(InputStream& stream) {
    // Reads in the order that Serialize writes: the base state, the wins, then the flag.
    ReadState(stream);
    winNum_ = SaveBlock::ReadInt(stream);
    isAchivePerfect_ = SaveBlock::ReadBoolean(stream);
}

Ref<ActCharaData> ActCharaData::GetActChara(int charaId) {
    // The id serves directly as the index into the table.
    return AppData::GetInstance().actCharaData_[charaId];
}

}  // namespace brix::game
