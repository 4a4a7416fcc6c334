#include "game/tournament/battle_score.h"

#include "framework/base/graph.h"
#include "game/app/game_util.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/tournament_data.h"
#include "game/state/user_data.h"

namespace brix::game {
namespace {

// Levels, performances and weights are all rated up to this.
constexpr int kFull = 1000;
constexpr Table kComboBonus = {0, 0, 100, 300, 500};
constexpr Table kResultWeight = {400, 400, 500, 1000};

int DrawHearts(int performance, int level, int result) {
    const int hearts = GameUtil::RateConvert(BattleScore::GetWorth(performance, level, result), 0, kFull, 1, 40);
    return hearts > 5 ? hearts - 3 * hearts / 20 + GameUtil::Random(3 * hearts / 10) : hearts;
}

int DrawExperience(const TournamentData& tournament, int match, bool won) {
    constexpr int kEasing = 80, kLoserPercent = 60, kOutgrownPercent = 50;
    const int level = tournament.GetTMLv(match, false);
    const int extra = GameUtil::RateConvert(level - kFull, 0, kFull, 0, 15);
    const int least = Graph::Easing(10, 40, kFull, level, kEasing) + extra;
    const int most = Graph::Easing(15, 45, kFull, level, kEasing) + extra;
    int exp = least + GameUtil::Random(most - least + 1);
    if (!won) exp = exp * kLoserPercent / 100;

    const bool outgrown = GuestData::GetTmCharaRankIndex(tournament.GetTMLv(match, true)) <
                          GuestData::GetTmCharaRankIndex(UserData::GetInstance().GetTmCharaEva());
    if (outgrown && tournament.tm_[TournamentData::TM_VICTORYNUM] > 0) exp = exp * kOutgrownPercent / 100;
    return Max(exp, 1);
}

}  // namespace

// The mean of the three ratings. Summed the other way round, performance plus the sum of the other two, and divided
// by the three shares added in floats (0.90000004), a whole mean came out one short about one time in four: three
// perfect ratings of 1000 gave 999. Added in this order and divided by 0.9f, every whole mean of the game's range
// comes out whole.
int BattleScore::GetWorth(int performance, int level, int result) {
    constexpr float kShare = 0.3f;
    constexpr float kAllShares = 0.9f;
    const float sum = performance * kShare + level * kShare + kResultWeight[result] * kShare;
    return static_cast<int>(sum / kAllShares);
}

BattleScore BattleScore::Rate(int result, const TournamentData& tournament, const MatchFigures& figures) {
    BattleScore score;
    // The time left counts won or lost: a match lost by a knock-out early on scores its clock as one won so, and the
    // hearts of a lost match rest on it. A combo of one blow is no combo and scores nothing.
    score.bonus = {figures.averagePower / 10 * 10, figures.secondsLeft * 10,
                   kComboBonus[Clamp(figures.bestCombo, 0, kComboBonus.Length() - 1)]};
    const int points = score.bonus[STAMINA] + score.bonus[TIME] + score.bonus[COMBO];
    const int performance = GameUtil::RateConvert(points, 500, 2500, 0, kFull);

    const bool isFinal = result == TMBATTLERESULT_RESULT_LOSE2 || result == TMBATTLERESULT_RESULT_WIN2;
    const int match = isFinal && !tournament.IsOneMatch() ? 1 : 0;
    const int level = tournament.GetTMLv(match, false);
    score.hearts = DrawHearts(performance, level, result);
    score.exp = DrawExperience(tournament, match, IsWonResult(result));

    if (result == TMBATTLERESULT_RESULT_WIN2) score.item = ItemData::itemData_trophy_;
    if (result == TMBATTLERESULT_RESULT_WIN1) {
        score.item = ItemData::Get_rankItem(static_cast<int>(performance * 0.1f + level * 0.9f));
    }
    return score;
}

}  // namespace brix::game
