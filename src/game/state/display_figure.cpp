/*
 * Dresses, poses and draws one shared figure, so whatever a caller sets stays until another
 * overwrites it. A caller sets it with SetDispPlayerData and then draws it; both ways of drawing
 * first hand the stored images and pose to SetDrawParam. DrawDispPlayer draws at once, while
 * DrawDispPlayerZSort queues an entry that holds a place and a depth but no pose. The walk mode
 * turns the arrow keys into the figure's position and facing, and draws through the same two
 * steps.
 */
#include "game/state/display_figure.h"

#include "framework/base/table.h"
#include "framework/graphics/canvas.h"
#include "game/app/draw/z_sort.h"
#include "game/app/game_util.h"
#include "game/data/guest_data.h"
#include "game/data/uniforms.h"
#include "game/sim/camera.h"
#include "game/sim/human.h"
#include "game/state/user_data.h"

namespace brix::game {
namespace {

// x and z of a box's corner, then its width and height.
constexpr Table<Table<int, 4>, COLLISIONID_MAX> COLLISION_DATA = {{{-3, 3, 6, 6}, {-3, 3, 6, 6}}};
// Where each box stands; nothing moves them from the origin.
Table<Vector3D, COLLISIONID_MAX> COLLISION_GPOS{};
Table<HitBox, 10> temp_collisionData{};

// A raw body image tells who it is by its number.
constexpr int kFirstWomanBody = 100;
constexpr int kFirstClerkBody = 150;

Human& Pose(int seb, int animeIndex, int direct, int updateCnt) {
    Human& figure = *UserData::dispHuman_;
    figure.seb_ = seb;
    figure.animeIndex_ = animeIndex;
    figure.direct_ = direct;
    figure.sebCnt_ = updateCnt;
    return figure;
}

Human& PrepareFigure() {
    Human& figure = *UserData::dispHuman_;
    figure.SetDrawParam(figure.faceImg_, figure.faceIndex_, figure.bodyImg_, figure.seb_, figure.animeIndex_);
    return figure;
}

int GetClerkSequence(int seb) {
    if (seb == Human::SEB_H_WALK) return Human::SEB_H_CLERK_WALK;
    return seb == Human::SEB_H_CHEER ? Human::SEB_H_CLERK_CHEER : seb;
}

// 1, -1 or 0; the first key wins.
int ReadAxis(int plusKey, int minusKey) {
    if (Canvas::GetInstance().CheckKeyState(plusKey)) return 1;
    return Canvas::GetInstance().CheckKeyState(minusKey) ? -1 : 0;
}

}  // namespace

// Dresses the figure by image numbers alone: a body of 150 or more walks as a clerk and one of 100
// or more counts as a woman, so 160 is both. The face index, character type and data id keep their
// former values.
void SetDispPlayerData(int seb, int faceImg, int bodyImg, int animeIndex, int direct, int updateCnt) {
    const bool clerkWalks = bodyImg >= kFirstClerkBody && seb == Human::SEB_H_WALK;
    Human& figure = Pose(clerkWalks ? Human::SEB_H_CLERK_WALK : seb, animeIndex, direct, updateCnt);
    figure.faceImg_ = faceImg;
    figure.bodyImg_ = bodyImg;
    figure.gender_ = bodyImg >= kFirstWomanBody ? GuestData::GENDER_WOMAN : GuestData::GENDER_MALE;
}

void SetDispPlayerData(int seb, const Ref<GuestData>& guest, int animeIndex, int direct, int updateCnt) {
    const bool clerk = guest->Is_charaType_clerk();
    Human& figure = Pose(clerk ? GetClerkSequence(seb) : seb, animeIndex, direct, updateCnt);
    figure.charaType_ = guest->charaType_;
    figure.charaDataId_ = guest->id_;
    figure.faceImg_ = guest->faceImg_;
    figure.faceIndex_ = guest->faceIndex_;
    figure.bodyImg_ = guest->bodyImg_ + (clerk ? UNIFORM_IMGOFF[guest->uniform_] : 0);
    figure.gender_ = guest->gender_;
}

void DrawDispPlayer(Graphics& g, int x, int y) {
    Human& figure = PrepareFigure();
    figure.Draw_human(g, x, y, 0, true);
    // The overload that takes image numbers leaves the type alone, so without this reset a clerk
    // drawn here would still be marked as one when the next figure is set that way.
    figure.charaType_ = Human::CHARATYPE_GUEST;
}

void DrawDispPlayerZSort(Graphics& /*g*/, int x, int y, int depth) {
    PrepareFigure();
    InsertDrawObject(ZLIST_TMP, {.type = GOBJTYPE_PLAYER_USERMODE, .depth = depth, .x = x, .y = y});
}

HitBox GetCollisionData(int retIndex, int collisionId) {
    const Vector3D& at = COLLISION_GPOS[collisionId];
    const auto& size = COLLISION_DATA[collisionId];
    return temp_collisionData[retIndex] = {.x = at.x_, .z = at.z_, .w = size[2], .h = size[3]};
}

HitBox GetCollisionDataWeapon(int retIndex, int collisionId, const Human& human) {
    HitBox& box = temp_collisionData[retIndex];
    // This call fills the same row that `box` refers to, so the shift below lands in the shared
    // row as well as in the answer. A facing X of 1 moves a box 6 wide by 3.
    box = GetCollisionData(retIndex, collisionId);
    const Point facing = GameUtil::DIRECT[human.direct_];
    box.x += static_cast<float>(facing.X * box.w / 2);
    box.z += static_cast<float>(facing.Y * box.h / 2);
    return box;
}

void Set_userPlayerMode() {
    UserData::dispHuman_->pos_ = Camera::ConvertScreenToGlobal(Camera::Truncate(Camera::pos));
}

void Update_userPlayerMode() {
    constexpr float kStraightStep = 12;
    // About 12 divided by the square root of 2, so that a diagonal step covers the same distance
    // as a straight one.
    constexpr float kDiagonalStep = 8.486563f;
    const int up = ReadAxis(Canvas::KEY_UP, Canvas::KEY_DOWN);
    const int left = ReadAxis(Canvas::KEY_LEFT, Canvas::KEY_RIGHT);
    const float step = up != 0 && left != 0 ? kDiagonalStep : kStraightStep;

    Human& figure = *UserData::dispHuman_;
    figure.v_ = {-left * step, 0, up * step};
    figure.pos_.Add(figure.v_);
    // The vertical keys decide the facing on a diagonal; with no key down the speed is zero and
    // the facing stays.
    if (up != 0) {
        figure.ChangeDirect(up > 0 ? Human::FACING_PLUS_Z : Human::FACING_MINUS_Z);
    } else if (left != 0) {
        figure.ChangeDirect(left > 0 ? Human::FACING_MINUS_X : Human::FACING_PLUS_X);
    }
}

void Draw_userPlayerMode(Graphics& g, int frame) {
    const Human& figure = *UserData::dispHuman_;
    const Vector3D shadow(figure.pos_.x_, 0, figure.pos_.z_);
    const Point at = Camera::ConvertGlobalToCamera(shadow);
    // The frame is wrapped to the walk cycle first and only then divided into pictures.
    const int animeIndex = frame % Human::kWalkCycle.Last() / Human::SEB_H_WALK_ASPEED;
    SetDispPlayerData(Human::SEB_H_WALK, figure.faceImg_, figure.bodyImg_, animeIndex, figure.direct_, frame);
    DrawDispPlayerZSort(g, at.X, at.Y, Camera::ConvertGlobalToCamera_staticRender(shadow).Y + DEPTH_NORMAL + 1);
}

}  // namespace brix::game
