// A person's figure: which sprites show it, and the pieces that it files in the depth-sorted list.
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/z_sort.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/uniforms.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/sim/human_overlays.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "ids/clerk.h"
#include "ids/common.h"
#include "ids/effect.h"
#include "ids/human.h"
#include "ids/plazmora.h"

namespace brix::game {
namespace {

// Each sequence's animation for facing 0; those of the other facings follow it.
// clang-format off
constexpr Table<int, Human::SEB_H_MAX> HUMAN_ANIME_SEB2 = {
    RESHUMAN3_SEB_WALK_0, RESHUMAN3_SEB_WALK_0,
    RESHUMAN3_SEB_SIT_0, RESHUMAN3_SEB_SIT_0, RESHUMAN3_SEB_SIT_0, RESHUMAN3_SEB_SIT_0,
    RESHUMAN3_SEB_STAND_0, RESHUMAN3_SEB_STAND_0,
    RESHUMAN3_SEB_CHEER_0, RESHUMAN3_SEB_GLAD_0, RESHUMAN3_SEB_SAD_R, RESHUMAN3_SEB_HAND_0,
    RESCLERK_SEB_WALK_0, RESCLERK_SEB_WORK_0, RESCLERK_SEB_CHEER_0, RESCLERK_SEB_SAD_0,
    RESCLERK_SEB_SIT_0, RESCLERK_SEB_SIT_0, RESCLERK_SEB_SIT_0};

// From the feet, by facing and frame.
using Offsets = Table<Table<Point, 4>, Human::FACING_COUNT>;

constexpr Offsets RightAndLeft(const Table<Point, 4>& right, const Table<Point, 4>& left) {
    return {{right, right, left, left}};
}

constexpr Offsets face_off_walk =
    RightAndLeft({{{0, -13}, {0, -12}, {0, -13}, {0, -12}}}, {{{1, -13}, {1, -12}, {1, -13}, {1, -12}}});
constexpr Offsets face_off_cheer = RightAndLeft({{{0, -13}, {0, -14}}}, {{{1, -13}, {1, -14}}});
constexpr Offsets face_off_sad = RightAndLeft({{{0, -13}, {0, -13}}}, {{{1, -13}, {1, -13}}});
constexpr Offsets face_off_sit = RightAndLeft({{{-1, -12}, {0, -11}, {0, -11}}}, {{{2, -12}, {1, -11}, {1, -11}}});
constexpr Offsets face_off_work = {{
    {{{0, -9}, {0, -8}}}, {{{2, -9}, {2, -8}}}, {{{-1, -9}, {-1, -8}}}, {{{1, -9}, {1, -8}}}}};
constexpr Offsets HAVEOBJ_POS_MEDAL = {{
    {{{6, -11}, {6, -10}, {6, -11}, {6, -10}}}, {{{0, -11}, {0, -10}, {0, -11}, {0, -10}}},
    {{{-1, -11}, {-1, -10}, {-1, -11}, {-1, -10}}}, {{{-7, -11}, {-7, -10}, {-7, -11}, {-7, -10}}}}};
constexpr Offsets HAVEOBJ_POS_PRIZE = {{
    {{{5, -8}, {5, -7}, {5, -8}, {5, -7}}}, {{{-4, -8}, {-4, -7}, {-4, -8}, {-4, -7}}},
    {{{3, -8}, {3, -7}, {3, -8}, {5, -7}}}, {{{-5, -8}, {-5, -8}, {-5, -8}, {-4, -7}}}}};
// clang-format on
constexpr Table<Point, 2> EFF_POS_TALK = {{{-1, -6}, {1, -6}}};

// The frames of a clerk's face after the four facings.
constexpr int kCheeringFaces = 4;
constexpr int kSadFaces = 8;
// The frame in which a sad clerk's hands cover the face.
constexpr int kWeepingFrame = 1;

// Above the depth of the ground under the person.
enum Depth { kAuraDepth = 98, kChairDepth, kBehindBodyDepth, kBodyDepth, kFrontDepth };

// 0 for the facings that look to the right of the screen, 1 for the others.
int GetSide(const Human& human) {
    return human.direct_ >= Human::FACING_MINUS_Z ? 1 : 0;
}

bool ShowsFront(const Human& human) {
    return human.direct_ == Human::FACING_PLUS_X || human.direct_ == Human::FACING_MINUS_Z;
}

int GetBodyFrame(const Human& human, int seb, int slot) {
    const bool usesHands = seb == Human::SEB_H_SIT || seb == Human::SEB_H_TATI || seb == Human::SEB_H_CLERK_SIT;
    if (!usesHands) return Human::HUMAN_ANIME_SEB_F[seb][slot];
    if (human.handMotion_ == Human::GAMEPLAY_HANDMOTION_NONE) return 0;
    const int beat = human.handMotionCnt_ / Human::GAMEPLAY_HANDMOTION_FRAME[human.handMotion_] % 2;
    return seb != Human::SEB_H_TATI && human.handMotion_ == Human::GAMEPLAY_HANDMOTION_SLOW ? 2 * beat : 1 + beat;
}

Point GetFaceOffset(int seb, int direct, int frame) {
    switch (seb) {
        case Human::SEB_H_CLERK_WALK: return face_off_walk[direct][frame];
        case Human::SEB_H_CLERK_WORK: return face_off_work[direct][frame];
        case Human::SEB_H_CLERK_CHEER: return face_off_cheer[direct][frame];
        case Human::SEB_H_CLERK_SAD: return face_off_sad[direct][frame];
        case Human::SEB_H_CLERK_SIT:
        case Human::SEB_H_CLERK_SIT_CHEER:
        case Human::SEB_H_CLERK_SIT_HANDM: return face_off_sit[direct][frame];
        default: return {};
    }
}

int GetFaceFrame(const Human& human, int seb, int frame) {
    if (seb == Human::SEB_H_CLERK_SAD && frame == kWeepingFrame) return kSadFaces + GetSide(human);
    return human.direct_ + (seb == Human::SEB_H_CLERK_CHEER ? kCheeringFaces : 0);
}

bool IsInShade(const Human& human) {
    const bool isLate = GameScreen::Get().GetTimeDayDispHour() >= GameScreen::TIME_STORE_CLOSE;
    return !human.Is_inStore() || (human.Is_charaType_clerk() && isLate);
}

// How far a moving seat has raised its rider.
int GetLift(const Human& human) {
    const Ref<GameMachine> machine = human.GetUsingGameMachine();
    if (!machine || machine->GetTopHuman() != &human) return 0;
    if (!machine->Get_gameData()->GetMapchipData()->Check(MapchipData::FLAG_GM_UPDOWN)) return 0;
    const std::optional<GameDisplay> display = machine->GetGameDisplayMode();
    return display && (display->typeFlags & GAMEDISPLAYTYPE_UPDOWN) != 0 ? display->value : 0;
}

// Files the pieces of one figure.
struct Pieces {
    const Human& human;
    int groundDepth;
    bool dark;

    void Add(int type, int depth, int img, int seb, int frame, const Point& at, int id = 0) const {
        InsertDrawObject(type, id, groundDepth + depth, img, seb, frame, at.X, at.Y, dark, 0);
    }

    void AddTalkMark() const {
        const int left = human.paramI_[Human::PARAMI_EFF_TALKCNT];
        const int slot = (Human::kChatterTime - left) % Human::kChatterTime / Human::TALKEFF_ANIME[0];
        if (left <= 0 || slot == Human::TALKEFF_ANIME.Length() - 1) return;
        const int side = GetSide(human);
        Add(GOBJTYPE_PLAZMORA, kFrontDepth, RESPLAZMORA_IMG_TALK_MARK, RESPLAZMORA_SEB_TALK_MARK, slot % 2 + 2 * side,
            human.camera_pos + EFF_POS_TALK[side]);
    }

    void AddHeldObject() const {
        if (human.seb_ != Human::SEB_H_WALK || human.pos_.y_ != 0) return;
        const int step = human.draw_param[Human::DRAW_BODY_F];
        const int frame = 1 - GetSide(human);
        if (human.haveObj_ == Human::HAVEOBJ_MEDAL) {
            Add(GOBJTYPE_COM_SEB, ShowsFront(human) ? kFrontDepth : kBehindBodyDepth, RESCOM_IMG_HAVE_MEDALCUP,
                RESCOM_SEB_HAVE_MEDALCUP, frame, human.camera_pos + HAVEOBJ_POS_MEDAL[human.direct_][step]);
        } else if (human.haveObj_ == Human::HAVEOBJ_PRIZE) {
            Add(GOBJTYPE_COM_SEB, kFrontDepth, RESCOM_IMG_HAVE_PRIZE, RESCOM_SEB_HAVE_PRIZE, frame,
                human.camera_pos + HAVEOBJ_POS_PRIZE[human.direct_][step]);
        }
    }

    void AddChairBack() const {
        const int seb = human.seb_;
        const bool isSeated = seb == Human::SEB_H_SIT || seb == Human::SEB_H_SIT_CHEER || seb == Human::SEB_H_SIT_HANDM;
        if (!isSeated || !ShowsFront(human)) return;
        const Ref<Mapchip> tile = Map::Get_mapchip(human.address_);
        if (!tile || !tile->GetMapchipData()->Check(MapchipData::FLAG_SET_CHAIR)) return;
        const Point at = human.camera_pos + Point(GetSide(human) == 0 ? -1 : 1, 3);
        InsertDrawObject(GOBJTYPE_COM_SEB, 0, groundDepth + kChairDepth, RESCOM_IMG_GAME_MEDAL_CHAIR,
                         RESCOM_SEB_GAME_MEDAL_CHAIR, 0, at.X, at.Y, false, 0);
    }
};

void DrawClerk(Graphics& g, int x, int y, const Table<int, Human::DRAW_MAX>& param) {
    const Ref<ResourceManager> package = AppData::GetInstance().resClerk_;
    const int body = param[Human::DRAW_BODY_SEB];
    const auto drawFace = [&] {
        DrawSeb(g, x + param[Human::DRAW_FACE_OX], y + param[Human::DRAW_FACE_OY], package, param[Human::DRAW_FACE_SEB],
                param[Human::DRAW_FACE_IMG], param[Human::DRAW_FACE_F]);
    };
    const bool hidesFace =
        body >= RESCLERK_SEB_SAD_0 && body <= RESCLERK_SEB_SAD_3 && param[Human::DRAW_BODY_F] == kWeepingFrame;
    if (hidesFace) drawFace();
    DrawSeb(g, x, y, package, body, param[Human::DRAW_BODY_IMG], param[Human::DRAW_BODY_F]);
    if (!hidesFace) drawFace();
}

}  // namespace

// A row that ends in 0 never repeats; one that ends in -1 holds its first slot.
int Human::GetAnimeIndex(int anime, int frame) {
    const ShortRow& ends = HUMAN_ANIME[anime];
    const int cycle = ends.Last();
    const int time = cycle == 0 ? frame : cycle == -1 ? 0 : frame % cycle;
    for (int slot = 0; slot < ends.Length(); ++slot) {
        if (time < ends[slot]) return slot;
    }
    return 0;
}

void Human::SetDrawParam() {
    const int slot = GetAnimeIndex(seb_, CheckFlag(FLAG_ANIME) ? sebCnt_ : 0);
    handMotion_ = gamePlay_[GAMEPLAY_HANDMOTION];
    handMotionCnt_ = gamePlay_[GAMEPLAY_HANDMOTION_CNT];
    const Ref<GuestData> look =
        AppData::GetInstance().guestData_[Is_charaType_passer() ? passerGuestDataId_ : charaDataId_];
    gender_ = look->gender_;
    if (!Is_charaType_clerk()) return SetDrawParam(0, 0, look->bodyImg_, seb_, slot);
    const int seb = seb_ == SEB_H_WALK ? SEB_H_CLERK_WALK : seb_ == SEB_H_CHEER ? SEB_H_CLERK_CHEER : seb_;
    SetDrawParam(look->faceImg_, look->faceIndex_, look->bodyImg_ + UNIFORM_IMGOFF[look->uniform_], seb, slot);
}

void Human::SetDrawParam(int faceImg, int faceIndex, int bodyImg, int seb, int animeIndex) {
    const int frame = GetBodyFrame(*this, seb, animeIndex);
    draw_param.Fill(0);
    draw_param[DRAW_BODY_SEB] = HUMAN_ANIME_SEB2[seb] + (seb == SEB_H_SAD ? GetSide(*this) : direct_);
    draw_param[DRAW_BODY_IMG] = bodyImg;
    draw_param[DRAW_BODY_F] = frame;
    draw_param[DRAW_FACE_IMG] = faceImg;
    draw_param[DRAW_FACE_F] = GetFaceFrame(*this, seb, frame);
    if (!Is_charaType_clerk()) return;
    const Point offset = GetFaceOffset(seb, direct_, frame);
    const bool isMan = Get_guestData()->gender_ == GuestData::GENDER_MALE;
    draw_param[DRAW_FACE_OX] = offset.X;
    draw_param[DRAW_FACE_OY] = offset.Y;
    draw_param[DRAW_FACE_SEB] = (isMan ? RESCLERK_SEB_FACE_MAN_0 : RESCLERK_SEB_FACE_WOMAN_0) + faceIndex;
}

void Human::Draw(Graphics& /*g*/, int index) {
    if (CheckFlag(FLAG_NOTDISP)) return;
    camera_pos = Camera::ConvertGlobalToCamera(pos_);
    if (!GameUtil::ChRectHitRect(camera_pos.X - IMG_W / 2, camera_pos.Y - IMG_H, IMG_W, IMG_H, 0, 0,
                                 GameScreen::GAME_VIEW_W, GameScreen::GAME_VIEW_H, false)) {
        return;
    }
    shadowPos_.Set(pos_.x_, 0, pos_.z_);
    camera_pos.Y -= GetLift(*this);
    SetDrawParam();

    const Pieces pieces{*this, Camera::ConvertGlobalToCamera_staticRender(shadowPos_).Y, IsInShade(*this)};
    if (Is_charaType_guest() && IsAura()) {
        pieces.Add(GOBJTYPE_EFFECT_SEB, kAuraDepth, RESEFFECT_IMG_AURA, RESEFFECT_SEB_AURA, GetAuraFrame(animeIndex_),
                   camera_pos + Point(0, 2));
    }
    pieces.Add(GOBJTYPE_SHADOW, kBehindBodyDepth, RESCLERK_IMG_CLERK_SHADOW, RESCLERK_SEB_CLERK_SHADOW, 0,
               Camera::ConvertGlobalToCamera(shadowPos_));
    pieces.Add(GOBJTYPE_PLAYER, kBodyDepth, 0, 0, 0, camera_pos, index);
    pieces.AddTalkMark();
    pieces.AddHeldObject();
    pieces.AddChairBack();
}

int Human::GetBodyDepth() const {
    // The shadow's place: the person's screen place less the height of a jump or a seat.
    const Point shadow = screen_pos_ - Point(0, static_cast<int>(pos_.y_));
    return Camera::ConvertScreenToCamera_staticRender(shadow).Y + kBodyDepth;
}

void Human::Draw_human(Graphics& g, int x, int y, int /*layer*/, bool isSubForm) {
    const Ref<Human>& followed = Camera::GetInstance().subPlayer_;
    if (!isSubForm && followed && followed->uid_ == uid_) {
        DrawCommonImage(g, x - 5, y - 36, RESCOM_IMG_MAIN_PLAYERCURSOR02);
        DrawCommonImage(g, x - 8, y - 4, RESCOM_IMG_MAIN_PLAYERCURSOR01);
    }
    if (Is_charaType_clerk()) {
        DrawClerk(g, x, y, draw_param);
    } else {
        const AppData& app = AppData::GetInstance();
        const Ref<ResourceManager>& sheets = gender_ == GuestData::GENDER_MALE ? app.resHuman_ : app.resHumanWoman_;
        DrawSeb(g, x, y, app.resHuman_->GetSeb(draw_param[DRAW_BODY_SEB]), sheets->GetImage(draw_param[DRAW_BODY_IMG]),
                draw_param[DRAW_BODY_F]);
    }
    // Each person's plates and balloons are drawn with its body, in the floor's order from back to front, as the
    // game's rule has it: in a crowd, the balloon of a guest in front may cover the level-up mark of one behind,
    // and a tall piece of the floor in front, such as a door's sign, covers the plate of a guest walking behind it.
    // So the entrance's arch and its sign hide the plate of a guest who stands behind them, and a guest in front of
    // the other door's arch shows his plate over its sign: the depth of the arch against the guest's, not the door,
    // decides which. The plates are not lifted over the floor, which would lay them over every figure in front too.
    // What the machines draw over the whole floor once it is laid, a crane's box with its claw and prizes among them,
    // covers the plates and a guest's level-up mark where it stands over them, as over anything on the floor.
    if (!isSubForm) {
        // They float over the floor to be read: nothing that the screen lays over the floor may hide them.
        const MediaDiagnostics::AloftScope aloft;
        Draw_exp(g, x, y, *this);
        Draw_medal(g, x, y, *this);
        DrawEffect(g, x, y, *this);
    }
    effect_pos = {x, y};
}

}  // namespace brix::game
