/*
 * Draws the people, machines and stage that the event windows share, and builds their picture tags
 * and yes-or-no questions. A figure is either one fixed picture of a motion or a pose animated by
 * the caller's frame, and clerks take a branch of their own in both. The painting order is the
 * order of the caller's calls, so whatever belongs behind a figure has to be drawn before it.
 */
#include "game/windows/events/event_widgets.h"

#include "framework/forms/touch_option.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/mapchip_data.h"
#include "game/pictures/portraits.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/state/display_figure.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/announcement.h"
#include "ids/clerk.h"
#include "ids/effect.h"
#include "ids/event.h"

namespace brix::game {

String SeasonIcon(int season) {
    return String("<pic=pic_icon_season") + season + ">";
}

String GenreIcon(const GameData& game) {
    return String("<pic=pic_icon_genre") + game.icon_ + ">";
}

void AskToConfirm(SubForm& window, const String& question, int firstChoice) {
    // The answer does not come back from this call. The window's own Update has to pick it up
    // later, as the plan window does with TakeAnswer.
    window.dialog_ = SubForm::MakeDialog(question, LT(BUTTONSTR_HAI_IIE), firstChoice);
    window.Push(window.dialog_);
}

void DrawChoice(const SubForm& window, Graphics& g, const String& text, int x, int y, int index, PairSide side) {
    const bool chosen = window.select_ == index;
    // The index is both compared with select_ and handed on for the touch, so it must be the
    // number that the window's Update acts on.
    Draw_btmMsg_touch(g, LT(text), x, y, chosen, chosen, index, SC_WINDOW_BLACK,
                      PairedButtonTouch(side, kLoneButtonReach, TouchOption::FLAG_TOUCH_F_RECT));
}

void DrawStageWindow(Graphics& g, const String& title, bool withBox) {
    DrawAnnouncementWindow(g, RESEVENT_IMG_GAMEPARTY, 66, title, withBox);
}

void DrawPlayingMachine(Graphics& g, int x, int y, const Ref<GameData>& game, int frame, bool mirrored) {
    MapchipData::Draw_mapchip(g, x, y, mirrored ? 1 : 0, game->GetMapchipData(), MapchipData::DISPMODE_NOW,
                              GameMachine::GetGameDisplayModeUpdate(game, frame));
}

void DrawFigure(Graphics& g, int x, int y, const Ref<GuestData>& person, int direct, int motion, int picture) {
    // DrawDispPlayer is told only the place, so the person and motion must be set directly before
    // it.
    SetDispPlayerData(motion, person, picture, direct, 0);
    DrawDispPlayer(g, x, y);
}

void DrawFigureInMidAir(Graphics& g, int x, int y, const Ref<GuestData>& person, int direct) {
    if (person->Is_charaType_clerk()) {
        DrawFigure(g, x, y, person, direct, Human::SEB_H_CLERK_CHEER, 1);
    } else {
        DrawFigure(g, x, y, person, direct, Human::SEB_H_GLAD);
    }
}

void DrawFigureCheering(Graphics& g, int x, int y, const Ref<GuestData>& person, int direct, int frame) {
    // The mark goes down first, so that the figure stands on top of it.
    if (person->Is_charaType_clerk()) DrawFloorMark(g, x, y);
    DrawPerson(g, x, y, person, direct, Pose::Cheer, frame);
}

void DrawFloorMark(Graphics& g, int x, int y) {
    DrawSeb(g, x, y, AppData::GetInstance().resClerk_, RESCLERK_SEB_CLERK_SHADOW, RESCLERK_IMG_CLERK_SHADOW, 0);
}

void DrawAura(Graphics& g, int x, int y, const GuestData& person, int frame) {
    if (!person.IsAura()) return;
    DrawSeb(g, x, y + 2, AppData::GetInstance().resEffect_, RESEFFECT_SEB_AURA, RESEFFECT_IMG_AURA,
            GetAuraFrame(frame));
}

}  // namespace brix::game
