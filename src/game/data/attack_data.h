// A row of "attackData.txt": when and where an attack hits, and what it does to its target.
#pragma once

#include "game/data/base_data.h"

namespace brix::game {

class AttackData final : public BaseData {
public:
    static constexpr int FLAG_ARMOR_CHARGE = 2, FLAG_ARMOR_CHARGE_STAMINA0 = 4;
    static constexpr int RANGE_OX = 0, RANGE_OY = 1, RANGE_W = 2, RANGE_H = 3;
    static constexpr int CONTINUE_TO_END = -1;

    AttackData() = default;
    explicit AttackData(const String& line) { Load(line); }

    void Load(const String& line);
    bool CanHit(int frameCount, int hitsLanded) const;

    String name_;
    int atk_start_ = 0;
    int atk_continue_ = 0;
    int atk_atkNum_ = 0;
    int atk_damage_ = 0;
    Table<int, 4> atk_range_{};  // for an attacker who faces right
    // The actions that the target is thrown into.
    int atk_yarareGround_ = 0;
    int atk_yarareAir_ = 0;
};

}  // namespace brix::game
