// What one match of a tournament is worth: its score bonuses, the battle experience and the prize.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/table.h"

namespace brix::game {

class ItemData;
class TournamentData;

enum BattleResult : int {
    TMBATTLERESULT_RESULT_LOSE1,  // the first or only match
    TMBATTLERESULT_RESULT_LOSE2,  // the final
    TMBATTLERESULT_RESULT_WIN1,
    TMBATTLERESULT_RESULT_WIN2,
};

constexpr int GetBattleResult(bool won, bool isFinal) {
    return (won ? TMBATTLERESULT_RESULT_WIN1 : TMBATTLERESULT_RESULT_LOSE1) + (isFinal ? 1 : 0);
}

constexpr bool IsWonResult(int result) {
    return result >= TMBATTLERESULT_RESULT_WIN1;
}

// How the player's side came out of a match.
struct MatchFigures {
    int averagePower = 0;
    int secondsLeft = 0;
    int bestCombo = 0;
};

struct BattleScore {
    enum Bonus { STAMINA, TIME, COMBO, BONUS_MAX };

    // Draws lots for the hearts, the experience and the item.
    static BattleScore Rate(int result, const TournamentData& tournament, const MatchFigures& figures);
    // The mean of the performance, the level and the result's weight, all rated up to 1000, on which the hearts rest.
    static int GetWorth(int performance, int level, int result);

    Table<int, BONUS_MAX> bonus{};
    int exp = 0;
    // The prize of a won match; without one the hearts are paid.
    Ref<ItemData> item;
    int hearts = 0;
};

}  // namespace brix::game
