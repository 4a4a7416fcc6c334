/*
 * Helpers that keep no state of their own: they build labels, pay out hearts, find screen
 * positions and draw pictures at the caller's coordinates. What they show comes from shared game
 * state, such as the machine in use or the display figure. The animated ones take their frame or
 * count as an argument, so the timing belongs to the caller.
 */
#include "game/windows/tournament/tournament_widgets.h"

#include "framework/media/draw_scopes.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/frames.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/meters.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/popup_ids.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/mapchip_data_rival.h"
#include "game/data/rival_data.h"
#include "game/screens/game_view.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/state/display_figure.h"
#include "game/state/icon_tag.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"
#include "ids/effect.h"

namespace brix::game {

String GetStoreLabel(const RivalData& store) {
    return IconTag("area", store.id_) + LT(store.Get_name());
}

String GetItemPopupArgs(const ItemData& item) {
    return Concat("<pic=pic_tresureIcon", item.icon_, ">\t", item.name_);
}

void GiveHearts(int hearts) {
    UserData::GetInstance().Add_researchPoint(RESEARCHPOINT_HEART, hearts);
    // The tab parts the popup's two values, the translated name and the amount.
    AddPopupMessage(PUPID_GET_HEART, LT(RESEARCHPOINT_NAME[RESEARCHPOINT_HEART]) + "\t" + hearts);
}

Point GetCentredBox() {
    const GameView& view = GameView::GetInstance();
    // A view 320 wide gives x = (320 - 240) / 2 = 40; one narrower than the box gives a negative
    // corner, so the box overhangs both sides alike.
    return {(view.GetGameWidth() - SubForm::BOX_SIZE) / 2, (view.GetGameHeight() - SubForm::BOX_SIZE) / 2};
}

void FillScreen(Graphics& g, Color color) {
    // The view's size is rounded down.
    const GameView& view = GameView::GetInstance();
    // Starting at minus the origin cancels the translation in force: with the origin at (40, 60)
    // the rectangle starts at (-40, -60), the screen's corner. The extra pixel each way covers
    // what the rounding loses.
    g.FillRect(-g.GetOriginX(), -g.GetOriginY(), view.GetGameWidth() + 1, view.GetGameHeight() + 1, color);
}

int GetBottomInset() {
    return GameView::GetInstance().GetBezellessSafeArea().Bottom;
}

void DrawPictureFrame(Graphics& g, int x, int y) {
    Draw_miniRectWindow(g, x, y - 1, kPictureFrameSize, kPictureFrameSize, MINIRECT_YELLOW);
}

void DrawStorePicture(Graphics& g, int x, int y, const RivalData& store) {
    constexpr int kRim = 3, kInside = kPictureFrameSize - 2 * kRim;
    constexpr int kTowerTop = -60;
    DrawPictureFrame(g, x, y);
    // Set once the frame is drawn: the sky and the building are cut to the inner 70 - 2 * 3 = 64
    // pixels a side, so neither paints over the rim.
    const ClipScope clip(g, x + kRim, y + kRim, kInside, kInside);
    Draw_gradationQuad(g, x, x + kPictureFrameSize, y, y + kPictureFrameSize, Color(96, 176, 250),
                       Color(206, 242, 240));

    Point at = Point(x + 35, y + 51) + MapchipDataRival::DRAWPATTERN_STARTOFF[store.drawPattern_];
    const bool isTower =
        store.drawPattern_ == MapchipDataRival::DRAWPATTERN_11 && store.outLine_[RivalData::OUTLINE_OY] < kTowerTop;
    // Moves down only a building of pattern 11 whose outline value is below -60; at exactly -60 it
    // stays.
    if (isTower) at.Y += 8;
    Map::Draw_rivalStore2(g, at.X, at.Y, store.id_);
}

void DrawHosts(Graphics& g, int leftX, int rightX, int y, int eventCharaSeb, int frame) {
    // Twenty rows show, from y - 30: for y = 50 these are 20 to 39, which hides the last 10 above
    // the feet.
    const ClipScope clip(g, 0, y - 30, SubForm::BOX_SIZE, 20);
    Draw_eventChara(g, leftX, y, EVENTCHARA_ID_PRESIDENT, eventCharaSeb, FACING_RIGHT, frame);
    Draw_eventChara(g, rightX, y, EVENTCHARA_ID_HISHO, eventCharaSeb, FACING_LEFT, frame);
}

void DrawStrength(Graphics& g, int x, int y, int strength, int meterWidth) {
    Draw_icon(g, x, y, ICON_RANK, GuestData::GetTmCharaRankIndex(strength));
    Draw_tmParamMeter(g, x + 13, y + 2, strength, false, meterWidth);
}

void DrawTournamentMachine(Graphics& g, int x, int y, int facing, int count) {
    if (!GameData::gameData_tmUse) return;
    const Ref<MapchipData>& chip = AppData::GetInstance().mapchipData_[GameData::gameData_tmUse->mapchipDataId_];
    MapchipData::Draw_mapchip(g, x, y, facing, chip, MapchipData::DISPMODE_NOW,
                              GameDisplay{GAMEDISPLAYTYPE_ANIME, DANIME_UPDATE, LoopPicture(count, 2, 6) + 1});
}

void DrawAura(Graphics& g, int x, int y, int frame) {
    DrawSeb(g, x, y, AppData::GetInstance().resEffect_, RESEFFECT_SEB_AURA, RESEFFECT_IMG_AURA, frame);
}

void DrawDispPlayerAtControls(Graphics& g, int x, int y, int handMotion) {
    Human& figure = *UserData::dispHuman_;
    figure.handMotion_ = handMotion;
    DrawDispPlayer(g, x, y);
    // The figure is shared, so the motion is put back to none for whoever draws it next; a motion
    // set before the call is not restored.
    figure.handMotion_ = Human::GAMEPLAY_HANDMOTION_NONE;
}

void DrawSparkle(Graphics& g, int x, int y, int count) {
    // A caller may pass a counter that has not started or has run out. Counts 0 to 11 give
    // pictures 0 to 3, three counts each: 7 / 3 = 2.
    if (count < 0 || count >= kSparkleFrames) return;
    DrawSeb(g, x, y, AppData::GetInstance().resEffect_, RESEFFECT_SEB_EF_KIRAKIRA, RESEFFECT_IMG_EF_KIRAKIRA,
            count / 3);
}

}  // namespace brix::game
