// The yearly score: counts it up row by row, sets it against the high score, and stores what a next game inherits.
#pragma once

#include <cstdint>
#include "game/data/store_accounts.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class PlayPointsWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    enum Stage { kIntroduction, kCounting, kConclusion };

    void Tick(SubForm& window);
    void CountRow();
    void CountTotal(SubForm& window);
    void Enter(Stage stage);
    bool AwaitsPlayer() const;
    void Conclude(SubForm& window) const;
    void DrawHead(const SubForm& window, Graphics& g) const;
    void DrawTable(Graphics& g) const;

    Stage stage_ = kIntroduction;
    int stageTicks_ = 0;
    // Being counted; CP_MAX for the total.
    int row_ = 0;
    int totalTicks_ = 0;
    Table<std::int64_t, CP_MAX> shown_{};
    std::int64_t total_ = 0;
    std::int64_t oldHighScore_ = 0;
};

}  // namespace brix::game
