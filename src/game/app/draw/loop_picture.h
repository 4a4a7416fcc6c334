// Animations that loop on a frame counter of their own rather than on the timing of an animation file.
#pragma once

namespace brix::game {

// The picture that a loop of `pictures` pictures, each held for `framesEach` frames, shows at frame `count`.
constexpr int LoopPicture(int count, int pictures, int framesEach) {
    return count % (pictures * framesEach) / framesEach;
}

}  // namespace brix::game
