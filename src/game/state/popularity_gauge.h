// The states of the popularity gauge: after a rise it waits, shows the rise, counts up and rests.
#pragma once

#include "framework/base/table.h"

namespace brix {
class Graphics;
}

namespace brix::game {

inline constexpr int POPULARALL_ANIME_00_NONE = 0;
inline constexpr int POPULARALL_ANIME_01_WAIT = 1;
inline constexpr int POPULARALL_ANIME_02_SHOW = 2;
inline constexpr int POPULARALL_ANIME_03_ADD = 3;
inline constexpr int POPULARALL_ANIME_04_WAIT = 4;

// The steps that each state lasts.
inline constexpr int kGaugeForever = -2;
inline constexpr int kGaugeUntilCaughtUp = -1;
inline constexpr Table POPULARALL_ANIME = {kGaugeForever, 5, 20, kGaugeUntilCaughtUp, 20};

// The gauge's frame stands this many rows above the line it is drawn on, and this many columns left of its end.
inline constexpr int kPopularityGaugeHeight = 41;
inline constexpr int kPopularityGaugeWidth = 64;

// The gauge's end: the view's right edge, or just left of the soft keys where they stand at the view's side.
constexpr int GetPopularityGaugeRight(int viewWidth, int sideSoftKeys) {
    return viewWidth - (sideSoftKeys > 0 ? sideSoftKeys + 2 : 0);
}

// Two pieces of the gauge, which the month's report also shows. The bar runs from one hundred to the next.
void DrawPopularityLabel(Graphics& g, int x, int y);
void DrawPopularityBar(Graphics& g, int x, int y, int popular, bool locked);
// The store's popularity after its label at labelX, right-aligned at `layoutRight` where a short one stands. The
// layouts that place it reckon with digits a pixel narrower than ours, so a figure too long for that starts a column
// clear of the label, and from five digits on its digits share their outlines' columns to keep it short. Answers the
// x just after the figure.
int DrawPopularityFigure(Graphics& g, int labelX, int layoutRight, int y, int popular);
// From the label's left to the least end that DrawPopularityFigure gives the figure.
int GetPopularityFigureReach(int popular);

}  // namespace brix::game
