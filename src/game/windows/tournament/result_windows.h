// What a tournament brings: the score of each match, the bonuses, and the repute that changes hands.
// Each of these windows pays when it is closed.
#pragma once

#include "framework/base/vector.h"
#include "game/tournament/battle_score.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class TournamentBonusData;

// Counts up the score of a match whose BattleResult is `value1_`, a stage on each `page_`.
class BattleScoreWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
    // Hands over the experience and the prize that the window tells of, and books the match with the rival.
    void Grant(bool won) const;

private:
    // True when the stage is over.
    bool StepStage(SubForm& window);
    void DrawScores(Graphics& g) const;
    void DrawExperience(const SubForm& window, Graphics& g) const;
    void DrawPrize(const SubForm& window, Graphics& g) const;

    BattleScore score_;
    int bestCombo_ = 0;
    bool unhurt_ = false;
    Table<int, BattleScore::BONUS_MAX> uncounted_{};
    int total_ = 0;
    int shownExp_ = 0;
    int uncountedExp_ = 0;
};

// The player's store against `rivalData_`; `value1_` is 1 when the player has won.
class TournamentResultWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
    // Moves the reputations that the window tells of, and sets the beaten rival back.
    void Settle(const SubForm& window) const;

private:
    void PlayFrame(int frame);
    int GetLoserClass() const;
    // Positive for the winner.
    int GetGain(int side) const;
    void DrawFlyingRepute(Graphics& g, int count) const;
    void DrawBalloon(Graphics& g, int side, int frame) const;

    // By side: the player's store, then the rival.
    Table<int, 2> startRepute_{};
    int winner_ = 0;
    int shake_ = 0;
};

class BonusListWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    Vector<Ref<TournamentBonusData>> bonuses_;
};

// Announces `tmBonusData_` in that list.
class BonusAchievedWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    Vector<Ref<TournamentBonusData>> bonuses_;
};

// The save holds no windows, and a bonus is paid only as its window closes, which then shows the next one due: for the
// save made as the game ends, the bonus on the screen and every one due after it are paid, and the window closed.
void Pay_shownTournamentBonusesForTheLastSave();
// Likewise the cup's result on the screen, which the save counts as booked, moves the reputations into that save, and
// the window is closed: should the save fail and the game go on, nothing is moved twice. The first-time words after a
// won result, which give nothing, come at the next one.
void Settle_shownTournamentResultForTheLastSave();
// A cup whose last match has been played is decided, though its score, or the award after a won final, is still on
// the screen and its booking waits for them: for the save made as the game ends, the score on the screen is granted
// and the cup booked as its show would have booked it, and both windows closed; what the booking opens is then handed
// over by the calls above, which must come after this one. Should the save fail and the game go on, it goes on from
// the booking's talks, with nothing granted twice. A show not yet decided is left to
// `Withdraw_showEntryForTheLastSave`.
void Book_decidedShowForTheLastSave();

}  // namespace brix::game
