/*
 * Draws the panel from top to bottom: the popularity, three rows with an icon, a level and a
 * meter, and for the main menu the plans in preparation below it. All positions are offsets from
 * the panel's corner, except that the plans align with the view's right edge.
 */
#include "game/state/activity_panel.h"

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/frames.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/stretched_images.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/game_surface.h"
#include "game/app/game_util.h"
#include "game/app/window_kind.h"
#include "game/data/activity_data.h"
#include "game/state/user_data.h"
#include "ids/common.h"

namespace brix::game {
namespace {

void DrawPreparations(Graphics& g, int y) {
    constexpr int kRowWidth = 92;
    constexpr int kRowHeight = 22;
    const int right = GetGameSurface().GetGameWidth();
    for (const Ref<ActivityData>& plan : AppData::GetInstance().activityData_) {
        // Skipped before y advances, so the rows that are drawn follow each other without gaps.
        if (plan->paramI_[ActivityData::PARAMI_ACTSTATE] != ActivityData::ACTSTATE_PRIPARE) continue;
        Draw_btmBar03_back(g, right - kRowWidth, y, kRowWidth);
        plan->Draw_icon(g, right - 90, y + 3);
        const int size = GetLimitFontSize(g, plan->name_, 48, 10, 8);
        // A name set in a smaller size moves down by half the difference, which keeps its middle
        // on the line.
        DrawString_colorAndFontSize(g, plan->name_, right - 72, y + 5 + (kWindowFontSize - size) / 2, SC_WINDOW_BLACK,
                                    size, Graphics::ANCHOR_LEFT);
        Draw_parsent(g, right - 4, y + 10, plan->GetActivityProcessRate(), RESCOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT);
        y += kRowHeight;
    }
}

}  // namespace

void Draw_btmBarActivityInfo2(Graphics& g, int ox, int oy, int subFormType) {
    const int left = ox + 192;
    const int right = ox + 236;
    const auto frame = AppData::GetInstance().resCom_->GetImage(RESCOM_IMG_RT_BACK);
    // The picture's slices of 5, 53 and 5 rows are drawn over a height of 118.
    Draw_extendImg_tate(g, frame, ox + 188, oy, 52, 118, {0, 0, 52, 5}, {0, 5, 52, 53}, {0, 58, 52, 5});
    Draw_storePopularStr(g, left, oy + 4, Graphics::ANCHOR_LEFT);
    const int popular = UserData::GetInstance().Get_storePopular();
    DrawNumImage(g, RESCOM_SEB_NUMBER05, popular, right, oy + 16, 0, Graphics::ANCHOR_RIGHT);

    // The rows start 28, 57 and 86 down and the last ends at 115, inside the frame's 118; the
    // plans begin at 123.
    int y = oy + 28;
    for (const int icon : {1, 4, 0}) {
        Draw_icon(g, left, y, ICON_GAMEROOT, icon);
        DrawCommonImage(g, ox + 209, y + 6, RESCOM_IMG_WND_LV);
        DrawNumImage(g, RESCOM_SEB_NUMBER16, ACTMLV_MIN, right, y + 5, 0, Graphics::ANCHOR_RIGHT);
        Draw_activityBar(g, left + 1, y + 17, 0);
        y += 29;
    }
    if (subFormType == TYPE_MAIN_MENU) DrawPreparations(g, oy + 123);
}

void Draw_activityBar(Graphics& g, int ox, int oy, int point, int pointMin, int pointMax) {
    // An empty range has no width to scale by and gives an empty bar. Otherwise 30 between 20 and
    // 40 becomes a rate of 50. The point is not clamped here.
    Draw_activityBar(g, ox, oy, pointMin == pointMax ? 0 : GameUtil::RateConvert(point, pointMin, pointMax, 0, 100));
}

void Draw_activityBar(Graphics& g, int ox, int oy, int meterRate) {
    const auto image = AppData::GetInstance().resCom_->GetImage(RESCOM_IMG_RT_BAR);
    g.DrawImage(image, ox, oy, 0, 0, 42, 10);
    // The filling lies below the frame in the same picture, from row 10, and sits one pixel inside
    // it. A rate of 50 draws 20 of its 40 columns.
    g.DrawImage(image, ox + 1, oy + 1, 1, 10, GameUtil::RateConvert(meterRate, 0, 100, 0, 40), 8);
}

}  // namespace brix::game
