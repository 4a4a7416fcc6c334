/*
 * Moves a row between its states, decides when it counts as new, and writes and reads both for the
 * derived rows' save blocks.
 */
#include "game/data/base_data.h"

#include "game/data/save_block.h"

namespace brix::game {

void BaseData::ResetState() {
    state_ = STATE_UNFINDED;
    new_ = false;
}

void BaseData::StartState() {
    ResetState();
    if (Check(FLAG_INIT)) EnterState(STATE_FINDED);
}

void BaseData::EnterState(int state) {
    state_ = state;
    stateCnt_ = 0;
}

void BaseData::Reveal(int state) {
    // Must be tested before EnterState overwrites the old state.
    if (state_ == STATE_UNFINDED) new_ = true;
    EnterState(state);
}

// Sets only the mark; the caller changes the state afterwards.
void BaseData::MarkNewIfFound(int nextState) {
    if (state_ == STATE_UNFINDED && nextState == STATE_FINDED) new_ = true;
}

void BaseData::WriteState(OutputStream& os, Counter counter) const {
    SaveBlock::WriteShort(os, state_);
    if (counter == Counter::Saved) SaveBlock::WriteInt(os, stateCnt_);
    SaveBlock::WriteBoolean(os, new_);
}

// The counter argument must match the one given to WriteState, or the fields that follow are read
// from the wrong place.
void BaseData::ReadState(InputStream& stream, Counter counter) {
    state_ = SaveBlock::ReadShort(stream);
    if (counter == Counter::Saved) stateCnt_ = SaveBlock::ReadInt(stream);
    new_ = SaveBlock::ReadBoolean(stream);
}

}  // namespace brix::game
