// Renders a score to mono samples at a loudness that all sounds share.
#pragma once

#include <vector>

#include "content/sound/score.h"

namespace brix::content {

inline constexpr int SAMPLE_RATE = 32000;

// No sample exceeds this, which leaves the lossy encoder room to overshoot.
inline constexpr float PEAK_LIMIT = 0.75F;

// A loop is exactly as long as its longest voice, and what rings past its end is mixed into its start.
// Any other sound runs on until it has died away.
std::vector<float> Synthesise(const Score& score);

}  // namespace brix::content
