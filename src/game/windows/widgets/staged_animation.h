// An animation that walks through stages, each lasting a number of frames or until something has happened.
#pragma once

#include <span>

#include "framework/base/table.h"

namespace brix::game {

class StagedAnimation {
public:
    // The length of a stage that ends on a condition.
    static constexpr int OPEN = -1;
    static constexpr int FINISHED = 999;

    bool IsFinished() const { return stage == FINISHED; }
    void Change(int newStage) {
        stage = newStage;
        count = 0;
    }

    // One frame. `endsNow` is asked in every frame of every stage, after the count, and can end it early.
    // True once the last stage is over.
    template <class Condition>
    bool Update(std::span<const int> lengths, Condition endsNow) {
        if (IsFinished()) return true;
        ++count;
        const int stages = static_cast<int>(lengths.size());
        const int length = lengths[CheckIndex(stage, stages)];
        if (endsNow(length == OPEN) || (length != OPEN && count >= length)) {
            Change(stage + 1 < stages ? stage + 1 : FINISHED);
        }
        return IsFinished();
    }
    bool Update(std::span<const int> lengths) {
        return Update(lengths, [](bool /*isOpen*/) { return false; });
    }

    int stage = 0;
    // Frames spent in the stage.
    int count = 0;
};

inline constexpr Table ANIME_GAMEDEVEL_ITEM = {10, StagedAnimation::OPEN, 10, StagedAnimation::OPEN, 10};
inline constexpr Table ANIME_ACTLVUP_GETGUEST = {10, 60, 5};
inline constexpr Table ANIME_GAMESTREN = {5, 22, 5};
inline constexpr Table ANIME_WORLDMAP_RIVALAPPEAR = {20, StagedAnimation::OPEN, 20, 16, 60};
inline constexpr Table ANIME_WORLDMAP_RIVALDAMAGE2 = {20, 1, 10, 40, 40};

}  // namespace brix::game
