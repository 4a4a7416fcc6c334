/*
 * Reads an attack's row and tells on which frames it can still hit.
 */
#include "game/data/attack_data.h"

#include "game/data/row_reader.h"

namespace brix::game {

void AttackData::Load(const String& line) {
    RowReader(line).Read(id_, name_, atk_start_, atk_continue_, atk_atkNum_, atk_damage_, atk_range_, atk_yarareGround_,
                         atk_yarareAir_, flag_);
}

bool AttackData::CanHit(int frameCount, int hitsLanded) const {
    if (hitsLanded >= atk_atkNum_ || frameCount < atk_start_) return false;
    // The last frame counts: start 10 and continue 3 allow frames 10 to 13.
    return atk_continue_ == CONTINUE_TO_END || frameCount <= atk_start_ + atk_continue_;
}

}  // namespace brix::game
