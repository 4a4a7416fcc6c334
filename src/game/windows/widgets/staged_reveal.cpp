/*
 * Turns a window's frame counter into slide positions, skips and the closing mark, with the stage
 * ends as its only state. The caller owns the counter, and Confirm moves it forward when a press
 * skips.
 */
#include "game/windows/widgets/staged_reveal.h"

#include "game/app/draw/marks.h"
#include "game/app/game_util.h"
#include "game/windows/widgets/window_input.h"

namespace brix::game {

int StagedReveal::Tween(int stage, int frame, int from, int to) const {
    return IsPast(stage, frame) ? to : GameUtil::RateConvert(frame, Begin(stage), End(stage), from, to);
}

bool StagedReveal::Confirm(int& frame, Skip skip) const {
    return Confirm(IsSelectPressed(), frame, skip);
}

bool StagedReveal::Confirm(bool pressed, int& frame, Skip skip) const {
    if (!pressed) return false;
    if (IsDone(frame)) return true;
    if (skip == Skip::ToEnd) frame = End();
    // With ends 10, 17 and 42, a press at frame 12 jumps to 17.
    if (skip == Skip::ToNextStage) frame = End(StageAt(frame));
    return false;
}

void StagedReveal::DrawNextMark(Graphics& g, int x, int y, int frame) const {
    if (IsDone(frame)) Draw_btmCursor(g, x, y, frame - End());
}

}  // namespace brix::game
