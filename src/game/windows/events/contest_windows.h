// The seasonal high-score contests: their list, one contest with the choice to enter it, and its result.
// The first two take the season that may be entered in `value1_`, and only show while `value2_` is 1.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/events/standings.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class HighScoreRankingData;

inline constexpr int HIGHSCORE_CHALLENGE_PRIZE_1_POPULAR = 10;
inline constexpr int HIGHSCORE_CHALLENGE_PRIZE_2_HEART = 5;

class ContestListWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    Vector<Ref<HighScoreRankingData>> contests_;
};

class ContestDetailWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
};

class ContestResultWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    void Settle() const;

    Ref<HighScoreRankingData> contest_;
    Vector<Standing> standings_;
};

}  // namespace brix::game
