// The states of the tournament's show and of its award ceremony.
#pragma once

namespace brix::game {

// The slots of UserData::tm_ that only the show uses.
inline constexpr int TM_TMINDEX = 3;
inline constexpr int TM_GAMEPLAY_STATE = 4;
inline constexpr int TM_GAMEPLAY_STATECNT = 5;
inline constexpr int TM_LEADERID = 6;
inline constexpr int TM_GAMEPLAY_PLAYNUM_1P = 7;
inline constexpr int TM_GAMEPLAY_PLAYNUM_2P = 8;

// UserData::tm_[TM_STATE]
enum ShowState : int {
    TMSTATE_NONE,
    TMSTATE_TM_START,
    TMSTATE_CURTAIN_OPEN1,
    TMSTATE_INTRODUCT,
    TMSTATE_INTRODUCT2,
    TMSTATE_APPEAR_ATEAM,
    TMSTATE_APPEAR_BTEAM,
    TMSTATE_GAME_START_PRIPARE,
    TMSTATE_GAME_LETS_START,
    TMSTATE_GAME_MAIN,
    TMSTATE_GAME_MAIN_FINISH,
    TMSTATE_GAME_MAIN_RESULT,
    TMSTATE_CURTAIN_CLOSE1,
    TMSTATE_CURTAIN_OPEN2,
    TMSTATE_INTRODUCT2_2,
    TMSTATE_APPEAR_ATEAM2,
    TMSTATE_APPEAR_BTEAM2,
    TMSTATE_GAME_START_PRIPARE2,
    TMSTATE_GAME_LETS_START2,
    TMSTATE_GAME_MAIN2,
    TMSTATE_GAME_MAIN_FINISH2,
    TMSTATE_GAME_MAIN_RESULT2,
    TMSTATE_CURTAIN_CLOSE2,
    TMSTATE_CURTAIN_OPEN3,
    TMSTATE_AWARD,
    TMSTATE_TM_END,
};

constexpr bool IsFinalState(int state) {
    return state >= TMSTATE_CURTAIN_OPEN2 && state <= TMSTATE_CURTAIN_CLOSE2;
}

// From the entrance to the closing curtain, the final repeats the first match: its states answer their twins.
constexpr int AsFirstMatchState(int state) {
    const bool repeats = state >= TMSTATE_APPEAR_ATEAM2 && state <= TMSTATE_CURTAIN_CLOSE2;
    return repeats ? state - (TMSTATE_APPEAR_ATEAM2 - TMSTATE_APPEAR_ATEAM) : state;
}

constexpr bool IsMatchState(int state) {
    return AsFirstMatchState(state) == TMSTATE_GAME_MAIN;
}

// UserData::animeData_[ANIME_STATE]
enum AwardState : int {
    ANIMESTATE_AWARD_0_WAIT,
    ANIMESTATE_AWARD_1_MOVERIGHT,
    ANIMESTATE_AWARD_2_WAIT,
    ANIMESTATE_AWARD_3_CONGRATULATION,
    ANIMESTATE_AWARD_34_HAND1,
    ANIMESTATE_AWARD_35_HAND2,
    ANIMESTATE_AWARD_4_WAIT,
    ANIMESTATE_AWARD_5_THANK,
    ANIMESTATE_AWARD_6_WAIT,
    ANIMESTATE_AWARD_7_THROW,
    ANIMESTATE_AWARD_8_WAIT,
    ANIMESTATE_AWARD_9_GLAD,
    ANIMESTATE_FINISH = 999,
};

}  // namespace brix::game
