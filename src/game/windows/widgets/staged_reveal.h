// A window that shows its content step by step as its frame counter runs, and that the player can hurry.
//
//     constexpr StagedReveal kReveal{10, 17, 42};       // the frames at which the stages end
//     if (kReveal.Confirm(window.frame_)) window.Pop();  // in Update
//     if (kReveal.IsPast(1, window.frame_)) ...          // in Draw
#pragma once

#include <initializer_list>

#include "framework/base/table.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class StagedReveal {
public:
    enum class Skip { ToEnd, ToNextStage, Never };

    constexpr StagedReveal(std::initializer_list<int> ends) {
        for (const int end : ends) ends_[stages_++] = end;
    }
    template <int N>
    constexpr explicit StagedReveal(const Table<int, N>& ends) {
        for (const int end : ends) ends_[stages_++] = end;
    }
    template <int N>
    static constexpr StagedReveal FromLengths(Table<int, N> lengths) {
        for (int i = 1; i < N; ++i) lengths[i] += lengths[i - 1];
        return StagedReveal(lengths);
    }

    constexpr int Begin(int stage) const { return stage == 0 ? 0 : End(stage - 1); }
    constexpr int End(int stage) const { return ends_[CheckIndex(stage, stages_)]; }
    constexpr int End() const { return End(stages_ - 1); }
    constexpr bool IsPast(int stage, int frame) const { return frame >= End(stage); }
    constexpr bool IsDone(int frame) const { return frame >= End(); }
    // The number of stages once all are over.
    constexpr int StageAt(int frame) const {
        int stage = 0;
        while (stage < stages_ && IsPast(stage, frame)) ++stage;
        return stage;
    }

    // `from` until the stage begins, `to` once it is over, and evenly between: for slides and count-ups.
    int Tween(int stage, int frame, int from, int to) const;
    // Reads the select key. A press skips ahead while the reveal runs; only one after its end answers true. A click is
    // a select at its release, as in a talk: one that comes up after the end answers true, wherever it went down.
    bool Confirm(int& frame, Skip skip = Skip::ToEnd) const;
    // The same for a press that the caller has read.
    bool Confirm(bool pressed, int& frame, Skip skip = Skip::ToEnd) const;
    // The blinking next mark, from the end on.
    void DrawNextMark(Graphics& g, int x, int y, int frame) const;

private:
    static constexpr int kMaxStages = 16;

    Table<int, kMaxStages> ends_{};
    int stages_ = 0;
};

}  // namespace brix::game
