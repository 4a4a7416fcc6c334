/*
 * Draws the scene of a reward window: the framed object in the middle, the people beside it and
 * their balloons. Draw lays the layers in order, with DrawStage putting down window, frame and
 * reward before the people and the message go over them. The window's type_ picks who stands there
 * and getObjType_ what is framed, while getObjValue_ serves as an amount, a table index or an icon
 * index to suit that kind. The hosts' motion and the balloons wait until kAnnouncement finds the
 * text complete at window.frame_. Nothing is granted here; that is left to Update.
 */
#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/game_util.h"
#include "game/app/geometry.h"
#include "game/app/reward_kind.h"
#include "game/app/translate.h"
#include "game/data/activity_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/icon_ref.h"
#include "game/data/item_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/rival_data.h"
#include "game/pictures/portraits.h"
#include "game/windows/rewards/reward_window.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/announcement.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/event.h"

namespace brix::game {
namespace {

constexpr int kMiddle = 120;
// The line on which the hosts, the giver and the companions stand; a hop is subtracted from it,
// since y grows downwards.
constexpr int kFloorY = 141;
constexpr Point kIconPlace{112, 98};

// Settles the layout as well as the frame: DrawHandOver moves the people closer together when this
// is false. An ITEM has the large frame only from TYPE_GET_OBJ_FROM_AWARD_MANY, and an ITEM_MULTI
// keeps the small one.
bool HasLargeFrame(const SubForm& window) {
    switch (window.getObjType_) {
        case ITEMGETTYPE_MONEY:
        case ITEMGETTYPE_CLERK:
        case ITEMGETTYPE_GAMEMACHINE:
        case ITEMGETTYPE_GAMEDEVELKIT:
        case ITEMGETTYPE_GAMEMACHINEMOVE: return true;
        default: return window.getObjType_ == ITEMGETTYPE_ITEM && window.type_ == TYPE_GET_OBJ_FROM_AWARD_MANY;
    }
}

void DrawBalloon(const SubForm& window, Graphics& g, const char* text, int x, int y) {
    if (kAnnouncement.IsDone(window.frame_)) Draw_fukidashi(g, LT(text), x, y);
}

// A machine without a map chip keeps the default place, 120 by 106. With one it is set at 111, and
// the layout pattern shifts it sideways: 113 for NORMAL, 121 for BIG, and 120 for the rest.
void DrawMachine(Graphics& g, const GameData& game) {
    Point place(kMiddle, 106);
    if (const Ref<MapchipData> chip = game.GetMapchipData()) {
        place.Y = 111;
        if (chip->buildLayoutPattern_ == MapchipData::BUILDLAYOUTPATTERN_NORMAL) place.X = 113;
        if (chip->buildLayoutPattern_ == MapchipData::BUILDLAYOUTPATTERN_BIG) place.X = 121;
    }
    // A picture taller than the frame is shrunk into it rather than cut.
    constexpr Rect kFrame(80, 74, 80, 64);
    const ClipScope clip(g, kFrame.X, kFrame.Y, kFrame.Width, kFrame.Height);
    MapchipData::DrawMapchipWithin(g, kFrame, place.X - STEP_X, place.Y, game.mapchipDataId_, 0);
}

// An item with a count is centred as a pair, icon at the left end and count at the right. Half the
// pair's width is 14 and 4 more for each digit: a count of 5 gives 18, so the pair runs from 102
// to 138, and a count of 12 gives 22, from 98 to 142.
void DrawItem(const SubForm& window, Graphics& g) {
    const ItemData& item = *AppData::GetInstance().itemData_[window.getObjValue_];
    if (!RewardWindow::IsSeveralItems(window)) return item.Draw_icon(g, kIconPlace.X, kIconPlace.Y);
    const int count = window.getObjValue2_;
    const int half = 4 * GetFig(count) + 14;
    item.Draw_icon(g, kMiddle - half, kIconPlace.Y);
    Draw_multiValue(g, kMiddle + half, 101, count, RESCOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT, 0, DIGIT_TIMES);
}

// The icon starts at the left end of the pair and the amount ends at the right, so a longer amount
// pushes both outwards and the pair stays centred. The icon widths passed in are part of that sum
// and must suit the icon drawn.
void DrawIconAndAmount(Graphics& g, IconRef icon, int iconWidth, int amount) {
    const int half = (kFixedDigitWidth * GetFig(amount) + iconWidth) / 2;
    Draw_icon(g, kMiddle - half, kIconPlace.Y, icon.sheet, icon.index);
    DrawNumImage(g, RESCOM_SEB_NUMBER_COST, amount, kMiddle + half, 101, 0, Graphics::ANCHOR_RIGHT);
}

void DrawCentredImage(Graphics& g, int image, int y) {
    DrawCommonImage(g, kMiddle - AppData::GetInstance().resCom_->GetImage(image)->GetWidth() / 2, y, image);
}

void DrawReward(const SubForm& window, Graphics& g) {
    const AppData& app = AppData::GetInstance();
    const int value = window.getObjValue_;
    switch (window.getObjType_) {
        case ITEMGETTYPE_MONEY:
            Draw_icon(g, kIconPlace.X, kIconPlace.Y, kMoneyIcon.sheet, kMoneyIcon.index);
            // Centred under the icon as the layout has it, a pixel right of the middle. Each comma has a column of
            // its own: laid in the gap between two outlined figures it read as nothing, and "18,000G" as "18000G".
            Draw_money(g, kMiddle + 1 + MoneyWidth(value, kCommaColumn) / 2, 118, value, RESCOM_SEB_NUMBER05,
                       Graphics::ANCHOR_RIGHT, 0, kCommaColumn);
            break;
        case ITEMGETTYPE_CLERK:
            DrawPerson(g, kMiddle, 131, app.guestData_[value], FACING_RIGHT, Pose::Walk, window.frame_);
            if (window.type_ == TYPE_GET_OBJ) DrawBalloon(window, g, "よろしく!", kMiddle, 81);
            break;
        case ITEMGETTYPE_GAMEMACHINE:
            // A set gameData_ wins over the table, here and in the message, whereas the grant goes
            // by getObjValue_.
            DrawMachine(g, window.gameData_ ? *window.gameData_ : *app.gameData_[value]);
            break;
        case ITEMGETTYPE_ITEM:
        case ITEMGETTYPE_ITEM_MULTI:
        case ITEMGETTYPE_UNIFORM: DrawItem(window, g); break;
        case ITEMGETTYPE_GAMEDEVELKIT: DrawCentredImage(g, RESCOM_IMG_GETOBJ_DEVELKIT, 79); break;
        case ITEMGETTYPE_GAMEMACHINEMOVE: DrawCentredImage(g, RESCOM_IMG_GETOBJ_MOVE, 83); break;
        case ITEMGETTYPE_HEART: DrawIconAndAmount(g, kHeartIcon, 18, value); break;
        case ITEMGETTYPE_TICKET: DrawIconAndAmount(g, kTicketIcon, 17, value); break;
        case ITEMGETTYPE_DEVEL:
            Draw_icon(g, kIconPlace.X, 95, kDevelIcon.sheet, kDevelIcon.index);
            DrawNumImage(g, RESCOM_SEB_NUMBER_DEVEL, value, kMiddle, 113, 0, Graphics::ANCHOR_CENTER);
            break;
        case ITEMGETTYPE_ACTIVITY: app.activityData_[value]->Draw_icon(g, kIconPlace.X, kIconPlace.Y); break;
        case ITEMGETTYPE_SPCORNER: Draw_icon(g, kIconPlace.X, kIconPlace.Y, ICON_SECRET, 0); break;
        // The value is the icon's index here, though the message looks the same value up in
        // actCharaData_.
        case ITEMGETTYPE_ACTCHARA: Draw_icon(g, kMiddle, 120, ICON_TM_PLAYER_1P_ALL, value, window.frame2_); break;
        default: break;
    }
}

// Still until the text is complete.
void DrawHost(const SubForm& window, Graphics& g, int x, int id, int motion, int direct = FACING_RIGHT) {
    // The frame passed on stays 0 until then. Afterwards it is the window's own count, so the
    // motion joins at whatever frame the text ended on and does not start from 0.
    const bool moving = kAnnouncement.IsDone(window.frame_);
    Draw_eventChara(g, x, kFloorY, id, moving ? motion : EVENTCHARA_SEB_MOVE, direct, moving ? window.frame_ : 0);
}

void DrawHandOver(const SubForm& window, Graphics& g) {
    const bool fromPerson = window.type_ == TYPE_GET_OBJ_FROM_CHARA;
    // Only a person's gift in the small frame draws everybody in: hosts at 55 and 76, giver at
    // 175. With the large frame the hosts step back to 46 and 63 and a person to 188; the other
    // givers stand at 185 with either frame.
    const bool close = fromPerson && !HasLargeFrame(window);
    DrawHost(window, g, close ? 55 : 46, EVENTCHARA_ID_HISHO, EVENTCHARA_SEB_CHEER);
    DrawHost(window, g, close ? 76 : 63, EVENTCHARA_ID_PRESIDENT, EVENTCHARA_SEB_CHEER);

    const int giverX = close ? 175 : fromPerson ? 188 : 185;
    // The order decides who gives: a person by the window's type, then CHARA4, then the top guest
    // of a rival if one is set, and the award's character when none of these applies.
    if (fromPerson) {
        DrawPerson(g, giverX, kFloorY, window.guestData_, FACING_LEFT);
    } else if (window.type_ == TYPE_GET_OBJ_CHARA4) {
        Draw_eventChara(g, giverX, kFloorY, EVENTCHARA_ID_CHARA4, EVENTCHARA_SEB_MOVE, FACING_LEFT, 0);
    } else if (window.rivalData_) {
        DrawPerson(g, giverX, kFloorY, window.rivalData_->Get_topGuestData(), FACING_LEFT);
    } else {
        Draw_eventChara(g, giverX, kFloorY, EVENTCHARA_ID_AWARD, EVENTCHARA_SEB_MOVE, FACING_LEFT, 0);
    }
    DrawBalloon(window, g, "どうぞ", giverX, fromPerson ? 89 : 90);
}

void DrawCompanion(const SubForm& window, Graphics& g) {
    constexpr int kCycle = 28;
    constexpr int kTakeOff = 6;
    constexpr int kAirTime = 16;
    // Runs from -6 to 21 over a cycle of 28. The pair is in the air for times 0 to 15, which are
    // frames 6 to 21 of the cycle, and on the floor for the 6 frames before and the 6 after.
    const int time = window.frame_ % kCycle - kTakeOff;
    const bool hopping = kAnnouncement.IsDone(window.frame_) && time >= 0 && time < kAirTime;
    const int y = kFloorY - (hopping ? static_cast<int>(GameUtil::GetParabolaValue(5, kAirTime, time)) : 0);
    const int motion = hopping ? SPCHARA_SEB_GLAD : SPCHARA_SEB_TATI;
    Draw_spChara(g, 44, y, SPCHARA_ID_MINI_PRESIDENT, motion, FACING_RIGHT, window.frame_);
    Draw_spChara(g, 64, y, SPCHARA_ID_MINI_HISHO, motion, FACING_RIGHT, window.frame_);
    // For this type getObjValue2_ is the id of the guest who comes along, not a count as it is for
    // items.
    DrawPerson(g, 190, kFloorY, AppData::GetInstance().guestData_[window.getObjValue2_], FACING_LEFT);
    DrawBalloon(window, g, "一緒に来ます!", 190, 91);
}

void DrawPeople(const SubForm& window, Graphics& g) {
    // Asked first, so that this type never meets the comparison below. That one relies on the
    // order of the TYPE_ values: a type numbered from TYPE_GET_OBJ_FROM_CHARA upwards gets a
    // giver, and a lower one the two applauding hosts.
    if (window.type_ == TYPE_GET_OBJ_TOGATHER) {
        DrawCompanion(window, g);
    } else if (window.type_ >= TYPE_GET_OBJ_FROM_CHARA) {
        DrawHandOver(window, g);
    } else {
        DrawHost(window, g, 54, EVENTCHARA_ID_PRESIDENT, EVENTCHARA_SEB_APPLAUSE);
        DrawHost(window, g, 186, EVENTCHARA_ID_HISHO, EVENTCHARA_SEB_APPLAUSE, FACING_LEFT);
    }
}

}  // namespace

// The frame must come before the reward, which is drawn inside it and would be covered otherwise.
void RewardWindow::DrawStage(const SubForm& window, Graphics& g) {
    DrawAnnouncementWindow(g, RESEVENT_IMG_GAMEPARTY);
    if (HasLargeFrame(window)) {
        DrawEventImage(g, 77, 71, RESEVENT_IMG_OBJFRAME_LARGE);
    } else {
        DrawEventImage(g, 96, 81, RESEVENT_IMG_OBJFRAME_SMALL);
    }
    DrawReward(window, g);
}

void RewardWindow::Draw(SubForm& window, Graphics& g) {
    DrawStage(window, g);
    DrawPeople(window, g);
    DrawMessage(window, g);
    kAnnouncement.DrawNextMark(g, 212, 206, window.frame_);
    AddTapToSelect();
}

}  // namespace brix::game
