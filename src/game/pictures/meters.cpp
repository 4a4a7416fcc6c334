#include "game/app/draw/meters.h"

#include <algorithm>
#include <optional>

#include "framework/graphics/graphics.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/game_util.h"
#include "game/app/my_config.h"
#include "game/data/guest_data.h"
#include "game/sim/game_machine.h"
#include "ids/common.h"

namespace brix::game {
namespace {

using GameUtil::RateConvert;

constexpr int kFullPoints = 1000;
constexpr int kFullRate = 100;

void DrawStrengthBar(Graphics& g, int x, int y, int width, int value, int low, int high) {
    constexpr int kHeight = 10;
    constexpr int kRightEdgeX = 51;
    const Ref<Image> meter = AppData::GetInstance().resCom_->GetImage(RESCOM_IMG_GAMEPROCESS_METER);
    g.DrawImage(meter, x, y, 0, 0, width, kHeight);
    g.DrawImage(meter, x + 1, y + 1, 1, kHeight, RateConvert(value, low, high, 0, width - 2), kHeight - 2);
    g.DrawImage(meter, x + width - 1, y, kRightEdgeX, 0, 1, kHeight);
}

// Offsets from the widget's position.
struct SettingLayout {
    int labelX;
    int numberX;
    Point marks;
    bool smallMarks;
    int iconGap;
};

SettingLayout GetSettingLayout(DRAWPLACEID_SETTINGANDMETER place) {
    // On the strip the marks stand one column left of the layout's, where the fifth met the strip's right end: on the
    // narrowest view that is the screen's edge. The figure keeps its place, two columns clear of the label.
    if (place == DRAWPLACEID_SETTINGANDMETER::BTMBAR) return {0, En() ? 29 : 26, {8, 11}, true, 7};
    const int shift = En() ? -4 : 0;
    // In a machine's window the marks stand one column left of the layout's, where the fifth lay over the right outline
    // of the picture pane above and looked cut by it; the first still keeps a column clear of the icon.
    if (MyConfig::DEBUG_DIFFICULT_ICON) return {shift - 2, 23, {36, 2}, true, 5};
    return {shift, 26, {34, -1}, false, 5};
}

struct WorkLayout {
    bool name;
    bool icon;
    std::optional<Point> star;
    Point rank;
    Point meter;
    // 0 leaves out the rank and the meter.
    int meterWidth;
};

WorkLayout GetWorkLayout(DRAW_CLERKWORKINFO place) {
    using enum DRAW_CLERKWORKINFO;
    switch (place) {
        case CLERKINFO: return {true, true, Point(-19, -4), {-14, 13}, {-3, 14}, 70};
        case BTMBAR: return {true, false, Point(-12, 2), {51, 0}, {62, 1}, 30};
        case GAMEEVENT_TOP: return {true, true, Point(-12, 2), {51, 0}, {62, 1}, 30};
        case GAMEEVENT_GUEST_TOP: break;
        case GAMEEVENT_GUEST_BODY: return {false, false, Point(39, 2), {51, 0}, {62, 1}, 70};
    }
    return {true, true, std::nullopt, {}, {}, 0};
}

}  // namespace

int GetMeterW(int mode, int point, int wMax) {
    constexpr int kKnee = 255;
    constexpr int kSingleScale = 5;
    if (mode < METER_W_MODE_GAMEGENERATION || mode > METER_W_MODE_GAMEGENDER_ONE || point == 0) return 0;
    if (mode >= METER_W_MODE_GAMEGENERATION_ONE) point *= kSingleScale;
    const int kneeWidth = wMax * 7 / 10;
    return point <= kKnee ? RateConvert(point, 0, kKnee, 1, kneeWidth)
                          : RateConvert(point, kKnee, kFullPoints, kneeWidth, wMax);
}

void Draw_tmParamMeter(Graphics& g, int ox, int oy, int point, bool isOldVer, int BAR_W) {
    const int rank = GuestData::GetTmCharaRankIndex(point);
    const int low = isOldVer || rank == 0 ? 0 : GuestData::RANK_VALUE[rank - 1];
    DrawStrengthBar(g, ox, oy, BAR_W, point, low, isOldVer ? kFullPoints : GuestData::RANK_VALUE[rank]);
    // The figure stands in the meter, right-aligned where the layout sets it, short of its right end. The layout's
    // own place, 3 rows down in the damage digits, put ten rows of pink figure over the fill and three of them under
    // the meter's foot ("1360" in a rank A meter ran down over the row below). The small white digits, ringed in
    // navy, are the meter's own eight inner rows high: they stand inside its frame and read on the fill and on the
    // empty navy alike, and the fill still shows where it ends between their rings. A figure too long for the place
    // starts at the meter's left end instead, clear of the rank mark.
    constexpr int kInside = 1;
    constexpr int kDigits = RESCOM_SEB_NUMBER_SMALL_PLAIN;
    const MediaDiagnostics::FixedPlaceScope fixed;
    const int right = std::max(ox + BAR_W - (BAR_W + 1) / 6, ox + kInside + GetNumImageWidth(point, kDigits));
    DrawNumImage(g, kDigits, point, right, oy + kInside, 0, Graphics::ANCHOR_RIGHT);
}

void Draw_tmParamMeter2(Graphics& g, int ox, int oy, int meterRate, int BAR_W) {
    DrawStrengthBar(g, ox, oy, BAR_W, meterRate, 0, kFullRate);
}

void Draw_lvAndMeter(Graphics& g, int ox, int oy, int lv, int meterRate, DRAWPLACEID_LVANDMETER drawPlaceId) {
    DrawCommonImage(g, ox, oy, RESCOM_IMG_WND_LV);
    // The number is centred on ox + 21, where one digit stands five columns clear of the label's "v". Two digits
    // centred there came within two columns of it and read with it as one word ("Lv11"), so a number that wide starts
    // three columns clear of the label instead, the least that keeps them apart ("Lv 20"; a "1" first brings a blank
    // column of its own, so "Lv 12" stands four clear). The meter, which the layout sets at ox + 33, then stands at
    // least two clear columns after them. Kept so.
    constexpr int kCentre = 21, kLeastLeft = 15;
    const int left = std::max(ox + kCentre - GetNumImageWidth(lv, RESCOM_SEB_NUMBER16) / 2, ox + kLeastLeft);
    DrawNumImage(g, RESCOM_SEB_NUMBER16, lv, left, oy - 1, 0, Graphics::ANCHOR_LEFT);
    if (drawPlaceId == DRAWPLACEID_LVANDMETER::LV_ONLY) return;

    const int x = ox + (drawPlaceId == DRAWPLACEID_LVANDMETER::TENANT_INFO ? 45 : 33);
    const int y = oy - 6;
    const Ref<Image> plate = AppData::GetInstance().resCom_->GetImage(RESCOM_IMG_WND_EXP);
    g.DrawImage(plate, x, y, 0, 0, 31, 15);
    g.DrawImage(plate, x + 3, y + 9, 0, 15, RateConvert(meterRate, 0, kFullRate, 0, 25), 3);
}

void Draw_settingAndMeter(Graphics& g, int ox, int oy, int settingNum, DRAWPLACEID_SETTINGANDMETER drawPlaceId,
                          const Ref<GameMachine>& gameMachine) {
    const SettingLayout layout = GetSettingLayout(drawPlaceId);
    Draw_img_rtStr02(g, ox + layout.labelX, oy);
    DrawNumImage(g, RESCOM_SEB_NUMBER16, settingNum, ox + layout.numberX, oy + 1, 0, Graphics::ANCHOR_CENTER);
    const int seb = layout.smallMarks ? RESCOM_SEB_WND_GSET_DIFFICULT01 : RESCOM_SEB_WND_GSET_DIFFICULT;
    const int image = layout.smallMarks ? RESCOM_IMG_WND_GSET_DIFFICULT01 : RESCOM_IMG_WND_GSET_DIFFICULT;
    for (int i = 0; i < GameMachine::kDifficultySettings; ++i) {
        DrawCommonSeb(g, ox + layout.marks.X + i * 8, oy + layout.marks.Y, seb, image, i < settingNum ? 0 : 1);
    }
    if (MyConfig::DEBUG_DIFFICULT_ICON && gameMachine) {
        Draw_icon(g, ox + layout.numberX + layout.iconGap, oy + 1, ICON_DIFFICULT_SMALL,
                  gameMachine->Get_difficultIconIndex());
    }
}

void Draw_clerkWorkInfo(Graphics& g, int ox, int oy, int workParamId, bool dispStar, int rank, int meterRate,
                        DRAW_CLERKWORKINFO fromDrawId) {
    const WorkLayout layout = GetWorkLayout(fromDrawId);
    const int icon = workParamId == 1 || workParamId == 2 ? workParamId - 1 : 2;
    if (layout.icon) Draw_icon(g, ox - 15, oy, ICON_CLERKPARAM, icon);
    if (layout.name) DrawLabel(g, GuestData::CLERKDATA_NAME[workParamId], ox, oy);
    // In a clerk's window the star of the natural work stands on the top left corner of its work's icon, as a badge
    // on it: the layout's rule places it so, and it is kept.
    if (layout.star && dispStar) DrawCommonImage(g, ox + layout.star->X, oy + layout.star->Y, RESCOM_IMG_WND_GSET_STAR);
    if (layout.meterWidth > 0) {
        Draw_icon(g, ox + layout.rank.X, oy + layout.rank.Y, ICON_RANK, rank);
        Draw_tmParamMeter2(g, ox + layout.meter.X, oy + layout.meter.Y, meterRate, layout.meterWidth);
    }
}

}  // namespace brix::game
