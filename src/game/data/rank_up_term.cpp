/*
 * Loads a rank's conditions, rejecting a row unless both arrays hold TERM_NUM entries, and resets
 * its state for a new game, revealing rows flagged FLAG_INIT.
 */
#include "game/data/rank_up_term.h"

#include "framework/base/exceptions.h"
#include "game/data/row_reader.h"

namespace brix::game {

void RankUpTerm::Load(const String& line) {
    RowReader(line).Read(id_, name_, terms_, termValues_, flag_);
    if (terms_.Length() != TERM_NUM || termValues_.Length() != TERM_NUM) {
        throw FormatException("a rank needs exactly four conditions");
    }
}

void RankUpTerm::NewGame() {
    state_ = STATE_UNFINDED;
    if (Check(FLAG_INIT)) Reveal(STATE_FINDED);
}

}  // namespace brix::game
