/*
 * Draws people and fighters, whole or clipped to a portrait, and picks pairs of people from the
 * guest table. A person is drawn in two steps: SetDispPlayerData sets up the display figure and
 * DrawDispPlayer paints it, so the two calls must stay together and in that order. TwoFaces keeps
 * the ids of a pair between the drawing of lots and the painting.
 */
#include "game/pictures/portraits.h"

#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "game/app/app_data.h"
#include "game/app/draw/fighter_figures.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/game_util.h"
#include "game/data/act_chara_data.h"
#include "game/data/guest_data.h"
#include "game/sim/human.h"
#include "game/state/display_figure.h"

namespace brix::game {

void Draw_actChara(Graphics& g, int ox, int oy, const Ref<ActCharaData>& actCharaData, int direct, bool is2P,
                   int updateCnt) {
    DrawStandingFighter(g, ox, oy, actCharaData->id_, direct == FACING_LEFT, is2P, updateCnt);
}

void DrawPerson(Graphics& g, int x, int y, const Ref<GuestData>& person, int direct, Pose pose, int frame) {
    int sequence = Human::SEB_H_WALK;
    // Guests and clerks share the walk, but each have their own sequence for cheering and for
    // sadness.
    if (pose == Pose::Cheer) sequence = person->Is_charaType_clerk() ? Human::SEB_H_CLERK_CHEER : Human::SEB_H_CHEER;
    if (pose == Pose::Sad) sequence = person->Is_charaType_clerk() ? Human::SEB_H_CLERK_SAD : Human::SEB_H_SAD;
    SetDispPlayerData(sequence, person, pose == Pose::Walk ? LoopPicture(frame, 4, 5) : LoopPicture(frame, 2, 6),
                      direct, 0);
    DrawDispPlayer(g, x, y);
}

void Draw_charaClip(Graphics& g, int dx, int dy, int faceId, int imgId, int direct, int clipW, int clipH) {
    const ClipScope clip(g, dx, dy, clipW, clipH);
    SetDispPlayerData(Human::SEB_H_WALK, faceId, imgId, 0, direct, 0);
    DrawDispPlayer(g, dx + 8, dy + kPortraitFeetY);
}

void TwoFaces::SetTwoFaceChara(int charaType) {
    // Cleared first, so that an empty list leaves both at 0 and not at an earlier pair.
    twoFaceChara1_ = twoFaceChara2_ = 0;
    Vector<Ref<GuestData>> people = GetRegisteredPeople(charaType);
    if (people.IsEmpty()) return;
    const Ref<GuestData> first = GameUtil::RandomElement(people);
    // Taken off the list so that the second lot falls on someone else; a person alone of the type
    // fills both places.
    people.RemoveElement(first);
    twoFaceChara1_ = first->id_;
    twoFaceChara2_ = people.IsEmpty() ? first->id_ : GameUtil::RandomElement(people)->id_;
}

void TwoFaces::Draw_twoFaceCharaIcon(Graphics& g, int dx1, int dx2, int dy, int charaType) const {
    const bool clerks = charaType == GuestData::CHARATYPE_CLERK;
    if (!clerks && charaType != GuestData::CHARATYPE_GUEST) return;
    const auto drawFace = [&](int dx, int id, int direct) {
        // For clerks dx is the middle of the clip, from dx - 9 to dx + 9; for guests the clip runs
        // from dx - 1 to dx + 13.
        const ClipScope clip(g, dx - (clerks ? 9 : 1), dy - 2, clerks ? 19 : 15, 15);
        DrawPerson(g, dx + (clerks ? 0 : 7), dy - 2 + kPortraitFeetY, AppData::GetInstance().guestData_[id], direct);
    };
    drawFace(dx1, twoFaceChara1_, FACING_RIGHT);
    drawFace(dx2, twoFaceChara2_, FACING_LEFT);
}

Vector<Ref<GuestData>> GetRegisteredPeople(int charaType) {
    // A list of its own, so callers may remove people from it without changing the table.
    Vector<Ref<GuestData>> people;
    for (const Ref<GuestData>& person : AppData::GetInstance().guestData_) {
        if (person->state_ == GuestData::STATE_FINDED && person->charaType_ == charaType) people.Add(person);
    }
    return people;
}

}  // namespace brix::game
