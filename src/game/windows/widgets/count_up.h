// A small table of values that shows each one's gain and then counts it up to its new level. The select key hurries it.
#pragma once

#include <initializer_list>

#include "framework/base/table.h"
#include "framework/base/vector.h"
#include "game/windows/widgets/staged_animation.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class GameData;

class CountUp {
public:
    struct Row {
        int start = 0;
        int goal = 0;
        // Shown after its sign. A capped goal lies nearer than this.
        int add = 0;
        int shown = start;
    };

    enum Stage { BEGIN, STAND, SHOW_GAINS, PAUSE, COUNT, REST, DONE };

    void Init_effValue(std::initializer_list<Row> rows);
    // True from the sixth step of the last stage on.
    bool Update_effValue(bool tapped);
    // For a game event, the kind's experience and repute. For an item, a machine's price, quality and difficulty.
    void Draw_effValue(Graphics& g, int type, const GameData& game) const;

    bool IsDone() const { return effData_.stage == DONE; }
    int GetStageFrame() const { return effData_.count; }

    Vector<Row> effValue_;

private:
    bool IsStageOver(bool tapped);
    bool Count(bool tapped);
    void DrawGain(Graphics& g, int x, int y, int index) const;

    StagedAnimation effData_;
};

}  // namespace brix::game
