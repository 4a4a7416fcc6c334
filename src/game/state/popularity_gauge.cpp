#include "game/state/popularity_gauge.h"

#include <algorithm>

#include "framework/base/graph.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/state/user_data.h"
#include "ids/common.h"
#include "ids/plazmora.h"

namespace brix::game {
namespace {

Ref<Image> GaugeParts() {
    return AppData::GetInstance().resPlazMora_->GetImage(RESPLAZMORA_IMG_BTMBAR_POPULAR01);
}

int GetPopularityDigitPadding(int popular) {
    return GetFig(popular) >= 5 ? -1 : 0;
}

}  // namespace

void DrawPopularityLabel(Graphics& g, int x, int y) {
    g.DrawImage(GaugeParts(), x, y, 0, 0, 25, 14);
}

int GetPopularityFigureReach(int popular) {
    constexpr int kLabelWidth = 25;
    return kLabelWidth + 1 + GetNumImageWidth(popular, RESCOM_SEB_NUMBER11, GetPopularityDigitPadding(popular));
}

int DrawPopularityFigure(Graphics& g, int labelX, int layoutRight, int y, int popular) {
    const int padding = GetPopularityDigitPadding(popular);
    const int right = std::max(layoutRight, labelX + GetPopularityFigureReach(popular));
    DrawNumImage(g, RESCOM_SEB_NUMBER11, popular, right, y, padding, Graphics::ANCHOR_RIGHT);
    return right;
}

void DrawPopularityBar(Graphics& g, int x, int y, int popular, bool locked) {
    constexpr int kFullWidth = 50;
    const int width = locked ? kFullWidth : GameUtil::RateConvert(popular % 100, 0, 100, 0, kFullWidth);
    g.DrawImage(GaugeParts(), x, y, 25, 5, kFullWidth + 2, 5);
    g.DrawImage(GaugeParts(), x + 1, y + 1, 26, locked ? 11 : 0, width, 3);
}

void UserData::Update_popularAllAnime() {
    constexpr int kStepsToCountUp = 30;
    int& state = paramI_[PARAMI_POPULARALL_ANIMESTATE];
    int& count = paramI_[PARAMI_POPULARALL_ANIMESTATECNT];
    int& shown = paramI_[PARAMI_POPULARALL_DISPVALUE];
    int& oldGoal = paramI_[PARAMI_POPULARALL_OLD_GOALVALUE];
    const int goal = paramI_[PARAMI_POPULARALL_GOALVALUE] = Get_storePopular();

    ++count;
    const int length = POPULARALL_ANIME[state];
    if (length == kGaugeUntilCaughtUp ? shown == goal : length != kGaugeForever && count >= length) {
        state = (state + 1) % POPULARALL_ANIME.Length();
        count = 0;
    }
    if (oldGoal < goal) {
        paramI_[PARAMI_POPULARALL_ADDSPEED] = ClampMin((goal - shown) / kStepsToCountUp + 1, 1);
        paramI_[PARAMI_POPULARALL_ADDVALUE] = goal - oldGoal;
        state = POPULARALL_ANIME_01_WAIT;
    }
    if (goal < shown) {
        shown = goal;
        state = POPULARALL_ANIME_00_NONE;
    } else if (state == POPULARALL_ANIME_03_ADD) {
        shown = ClampMax(shown + paramI_[PARAMI_POPULARALL_ADDSPEED], goal);
    }
    // A bonus brings its talks up by itself; while the player's press holds them back, it is given at a later step,
    // whose shown value has reached its mark as well.
    if (!GameScreen::Get().HoldsTalksForThePlayer()) Check_storePopularEvent(shown);
    oldGoal = goal;
}

void UserData::Draw_popularAll(Graphics& g, int ox, int oy) const {
    if (GameScreen::Get().GetState() == GameScreen::STATE_BUILD) return;
    // The layout would end the number, the rise and the bar on the strip's last column, where the frame's own outline
    // stands, so that upright, against the screen's edge, the number ran on as if the edge had cut the gauge. They
    // stand inside the frame's walls instead, four columns in from its outline on either side, as its picture leaves
    // room for them: the outline stands in the strip's fifth column and in its last.
    constexpr int kOutlineLeft = 4;
    constexpr int kInside = 4;
    const int x = ox - kPopularityGaugeWidth;
    const int left = x + kOutlineLeft + kInside;
    const int right = ox - 1 - kInside;
    const int shown = paramI_[PARAMI_POPULARALL_DISPVALUE];

    const ClipScope clip(g, x, 0, kPopularityGaugeWidth, GameScreen::VIEW_H);
    g.DrawImage(AppData::GetInstance().resPlazMora_->GetImage(RESPLAZMORA_IMG_BTMBAR_POPULAR00), x,
                oy - kPopularityGaugeHeight);
    DrawPopularityLabel(g, left, oy - 33);
    DrawNumImage(g, RESCOM_SEB_NUMBER11, shown, right, oy - 18, 0, Graphics::ANCHOR_RIGHT);
    DrawPopularityBar(g, left, oy - 8, shown, paramI_[PARAMI_POPULARALL_METERLOCK] == 1);

    // The rise stands right-aligned over the label's row, as the number does: one of three digits or more, as "+160",
    // reaches over the label's right end for the moment that it shows.
    const int state = paramI_[PARAMI_POPULARALL_ANIMESTATE];
    if (state != POPULARALL_ANIME_02_SHOW && state != POPULARALL_ANIME_03_ADD) return;
    const int count = paramI_[PARAMI_POPULARALL_ANIMESTATECNT];
    const int y = oy - 30 + (state == POPULARALL_ANIME_02_SHOW ? Graph::Easing(3, 0, 5, count, 80) : 0);
    // In its first steps the rise stands lower than it rests, as the gauge's rule eases it up, and lay over the top of
    // the number: it comes up out of the number's row instead, cut at the number's top until it stands clear.
    const ClipScope aboveTheNumber(g, x, 0, kPopularityGaugeWidth, oy - 18);
    if (const int rise = paramI_[PARAMI_POPULARALL_ADDVALUE]; rise >= 0) {
        Draw_plusValue(g, right, y, rise, RESCOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT);
    } else {
        Draw_minusValue(g, right, y, -rise, RESCOM_SEB_NUMBER12, Graphics::ANCHOR_RIGHT);
    }
}

}  // namespace brix::game
