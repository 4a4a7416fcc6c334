// The yearly sales awards: the show in which the association names the winner, and the table that follows it.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/events/standings.h"
#include "game/windows/widgets/staged_animation.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class YearAwardsWindow final : public WindowBehaviour {
public:
    enum Stage {
        YEARAWARDS_ANIME_IDX_00_WAIT,
        YEARAWARDS_ANIME_IDX_01_STR1,
        YEARAWARDS_ANIME_IDX_02_WAIT,
        YEARAWARDS_ANIME_IDX_03_SHUFFLE,
        YEARAWARDS_ANIME_IDX_04_STR2,
        YEARAWARDS_ANIME_IDX_05_STR3,
        YEARAWARDS_ANIME_IDX_06_STR4,
    };

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    struct Candidate {
        Ref<RivalData> store;
        int x = 0;
    };

    // Of equals, the one further along the shuffled row.
    Candidate Get_yearAwards_topRivalData() const;
    void GiveResults(SubForm& window) const;
    void DrawNamePlate(Graphics& g, int stage) const;
    static void DrawPlateName(Graphics& g, const String& name, int salesLeft);
    // The winner's balloon keeps left of the presenter's, which begins at `presenterBalloonLeft`.
    void DrawCrowd(Graphics& g, const StagedAnimation& anime, int presenterBalloonLeft) const;
    void DrawWinner(Graphics& g, const StagedAnimation& anime, int presenterBalloonLeft) const;

    Vector<Candidate> candidates_;
    Candidate winner_;
    Ref<RivalData> rouletteStore_;
    int cheerFrame_ = 0;
};

// The window's `rivalData_`, if set, is the winner, who leads any tie.
class YearAwardsTableWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    Vector<Standing> standings_;
};

}  // namespace brix::game
