// The vocabulary of the battle tables: what a fighter can do, and how each action is classed, shown and chosen.
#pragma once

namespace brix::game {

enum FightAct {
    ACT_TATI,  // standing
    ACT_STEP_FRONT,
    ACT_STEP_BACK,
    ACT_JAMP_UP,
    ACT_JAMP_FRONT,
    ACT_JAMP_BACK,
    ACT_ATTACK1,
    ACT_ATTACK2,
    ACT_ATTACK3,
    ACT_ATTACK_SPCIAL,
    ACT_JAMP_ATTACK,
    ACT_GUARD,
    ACT_YARARE,  // staggered; this and the next four are the reactions to a hit
    ACT_YARARE_AIR,
    ACT_YARARE_BLOWN,
    ACT_YARARE_BLOWN2,
    ACT_YARARE_BLOWN3,
    ACT_DOWN,
    ACT_MAX,
};

enum FightActType {
    ACT_TYPE_BASE,
    ACT_TYPE_ATTACK_GROUND1,
    ACT_TYPE_ATTACK_GROUND2,
    ACT_TYPE_ATTACK_GROUND3,
    ACT_TYPE_ATTACK_SPECIAL,
    ACT_TYPE_ATTACK_JAMP,
    ACT_TYPE_MOVE_GROUND,
    ACT_TYPE_MOVE_JAMP,
    ACT_TYPE_GUARD,
    ACT_TYPE_YARARE,
    ACT_TYPE_YARARE_AIR,
    ACT_TYPE_YARARE_BLOWN,
    ACT_TYPE_DOWN,
    ACT_TYPE_MAX,
};

enum FightAnime {
    ANIMESEB_TATI,
    ANIMESEB_ATTACK1,
    ANIMESEB_ATTACK2,
    ANIMESEB_ATTACK3,
    ANIMESEB_GUARD,
    ANIMESEB_SPECIAL,
    ANIMESEB_JAMPKICK,
    ANIMESEB_JAMP,
    ANIMESEB_STEP,
    ANIMESEB_YARARE,
    ANIMESEB_YARARE_AIR,
    ANIMESEB_YARARE_BLOWN,
    ANIMESEB_DOWN,
};

enum FightWay { ACTWAY_M_FRONT, ACTWAY_STOP, ACTWAY_M_BACK, ACTWAY_ATTACK, ACTWAY_GUARD, ACTWAY_ELSE };

// The duration of an action that never ends by itself.
inline constexpr int TIME_INFINITE = -1;

}  // namespace brix::game
