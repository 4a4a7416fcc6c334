// A fighter's picture: shadow, body, sweat, the user's marks, balloons and the spark of a blocked hit.
#include <algorithm>

#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/app/app_data.h"
#include "game/app/clamp.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/fighter_sheets.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/translate.h"
#include "game/data/act_chara_data.h"
#include "game/data/act_data.h"
#include "game/tournament/tournament_manager.h"
#include "game/tournament/tournament_player.h"
#include "ids/common.h"
#include "ids/tournament.h"

namespace brix::game {
namespace {

using Scene = TournamentManager;
using Fighter = TournamentPlayer;

// Added once per team number to the image id of a sheet's second layer, so team 1 with image 12
// draws image 312.
constexpr int kSecondLayerColourOffset = 300;
// With a moveAnimeTime_ of 20, the crouch shows at counts 0 to 2 and from 18 on.
constexpr int kCrouchFrames = 3;
// Sweat and guard sparks have three pictures facing right, then three facing left.
constexpr int kEffectPictures = 3;
// Indexed first by facing, 0 for right and 1 for left, then by picture.
constexpr Table<Table<Point, kEffectPictures>, 2> EF_SWEAT_OFF = {
    {{{{-1, -10}, {-4, -8}, {-8, -7}}}, {{{-4, -10}, {-2, -8}, {0, -7}}}}};
// Before the match the user's fighter hops and is pointed out, from this frame on.
constexpr int kIntroductionStart = 5;
// Both spans start at kIntroductionStart: the marks show at state counts 5 to 31 and the hop runs
// from 5 to 36, so the marks go out five frames before the hop ends.
constexpr int kHopFrames = 32, kMarkFrames = 27;

bool IsBeingIntroduced(const Fighter& fighter, int frames) {
    const Scene& scene = Scene::GetInstance();
    const int count = scene.stateCnt_ - kIntroductionStart;
    return scene.state_ == Scene::STATE_START2 && count >= 0 && count < frames && fighter.Is_userChara();
}

// Shows the same marks as the introduction, for as many counts, when the user's fighter is the one
// at team index 1.
bool HasJustTakenOver(const Fighter& fighter) {
    return fighter.teamIndex_ == 1 && fighter.Is_userChara() &&
           Scene::GetInstance().paramI_[Scene::PARAMI_COUNT_ONLYONE] < kMarkFrames;
}

// The picture must be 0 to 2, since 3 and up belong to the other direction; both callers check
// this first.
void DrawEffectPicture(Graphics& g, const Fighter& fighter, int x, int y, int sheet, int picture) {
    AppData::GetInstance().resTM_->DrawSeb(g, x, y, sheet, picture + (fighter.IsFacingLeft() ? kEffectPictures : 0));
}

// A guard's spark stands ahead of the fighter standing at (x, y), at its chest.
Point GuardSparkAt(const Fighter& fighter, int x, int y) {
    const Ref<ActCharaData> chara = fighter.GetChara();
    // Whole-number percentages: a width of 40 puts the spark 12 pixels ahead, and a height of 50
    // puts it 30 above y.
    const int ahead = chara->width_ * 30 / 100;
    return {fighter.IsFacingLeft() ? x - ahead : x + ahead, y - chara->height_ * 60 / 100};
}

void DrawBody(Graphics& g, const Fighter& fighter, int x, int y) {
    const bool tinted = fighter.paramI_[Fighter::PARAMI_ARMORCNT] > 0;
    if (tinted) g.PushBlendMode(Graphics::BLEND_COLOR, 255, 0, 0, 204);
    // The function can return before the second layer, so the blend mode is popped by scope; left
    // pushed, the red would spill onto whatever is drawn next.
    const ScopeExit untint([&] {
        if (tinted) g.PopBlendMode();
    });

    const Ref<ResourceManager> pack = AppData::GetInstance().resVelto_;
    const Ref<Seb> sheet = pack->GetSeb(fighter.draw_param[Fighter::DRAW_BODY_SEB]);
    const int frame = fighter.draw_param[Fighter::DRAW_BODY_F];
    DrawSebLine(g, x, y, sheet, pack->GetImage(fighter.draw_param[Fighter::DRAW_BODY_IMG]), frame, 0);
    if (sheet->GetLayersNum() < 2) return;
    // A sheet may have two layers and still no second sprite in this frame, or one with a negative
    // image id; both are skipped.
    if (const Sprite overlay = sheet->GetSprite(frame, 1); overlay && overlay.TexId() >= 0) {
        DrawSebLine(g, x, y, sheet, pack->GetImage(overlay.TexId() + kSecondLayerColourOffset * fighter.teamId_), frame,
                    1);
    }
}

void DrawSweat(Graphics& g, const Fighter& fighter, int x, int y) {
    const int picture = LoopPicture(fighter.updateCnt_, 6, 3);
    // Numbers past the last picture draw nothing, which also keeps the index inside EF_SWEAT_OFF.
    if (picture >= kEffectPictures) return;
    const Ref<ActCharaData> chara = fighter.GetChara();
    const bool left = fighter.IsFacingLeft();
    const Point offset = EF_SWEAT_OFF[left][picture];
    // The sweat goes half its width behind the fighter. With a width of 20 and picture 0, it lands
    // at x - 11 when facing right and at x + 6 when facing left.
    DrawEffectPicture(g, fighter, x + offset.X - chara->sweat_width_ / 2 + (left ? chara->sweat_width_ : 0),
                      y + offset.Y - chara->sweat_height_, RESTM_SEB_EFF_SWEAT, picture);
}

RectangleF DrawBalloon(Graphics& g, const Fighter& fighter, int x, int y, int floorY) {
    const int id = fighter.assist_[Fighter::ASSISTIDX_FUKIDASHIID];
    const Ref<ActCharaData> chara = fighter.GetChara();
    const int top = y - chara->height_ - 24;
    // The balloon stands over the fighter's head, as set; near a side or the top of the big screen, which cuts what
    // lies past them, it slides in just far enough to be read whole.
    const int left = TournamentManager::GetWindowLeft();
    // Worked out from the floor, so the limit moves along with the screen when floorY changes.
    const int screenTop = floorY - TournamentManager::kFloorY + 1;
    const auto draw = [&](const String& line) {
        return Draw_fukidashiWithin(g, line, x, top, left, left + TournamentManager::kWindowWidth, screenTop);
    };
    // Tested before the other ids because its text comes from another table, and because this line
    // is shown even when the fighter has no power left.
    if (id == Fighter::ASSIST_STRID_DOWN) {
        return draw(LT(Fighter::ASSIST_FUKIDASHI_DOWN[fighter.assist_[Fighter::ASSISTIDX_FUKIDASHIINDEX]]));
    }
    // kNone has to be ruled out before the id is used as an index. With no line to show, the
    // caller gets an empty rectangle.
    if (id != Fighter::kNone && !fighter.Is_powerP_0()) return draw(chara->assistFukidashi_[id]);
    return {};
}

}  // namespace

// Chooses sheet and frame from the current action and stores them for Draw, so it has to run again
// after the action, count or facing changes.
void TournamentPlayer::SetDrawParam() {
    const Ref<ActData> act = GetAct();
    const bool shared = (act->flag_ & ActData::FLAG_YARARE) != 0;
    // Shared actions have one block of BASEACT_SEB_NUM sheets per character; other actions name
    // their own sheet.
    int sheet = shared ? ACT_BASE_SEB[actId_] + BASEACT_SEB_NUM * charaId_ : act->seb_;
    int anime = animeState_;
    const bool crouches = actCnt_ < kCrouchFrames || actCnt_ > act->moveAnimeTime_ - kCrouchFrames;
    // The first and last frames of a jump borrow the sheet and animation of ACT_TATI, while actId_
    // stays that of the jump.
    if (act->actType_ == ACT_TYPE_MOVE_JAMP && crouches) {
        sheet = GetAct(ACT_TATI)->seb_;
        anime = ANIMESEB_TATI;
    }

    int count = animeStateCnt_;
    if (anime == ANIMESEB_YARARE_AIR || anime == ANIMESEB_YARARE_BLOWN) {
        // Holds the animation at its end if the fighter stays in this state longer: with a last
        // entry of 12, a count of 30 becomes 11.
        count = Min(count, act->animeTime_[act->animeTime_.Length() - 1] - 1);
    }
    // The sheet facing left directly follows the one facing right.
    SetDrawParam2(IsFacingLeft() ? sheet + 1 : sheet, GetAnimeIndex(anime, count, charaId_), actId_);
}

void TournamentPlayer::SetDrawParam2(int sheet, int frame, int actId) {
    actId_ = actId;
    // The values must keep the order of the DRAW_BODY_ indexes by which DrawBody and Draw read
    // them.
    draw_param = {0, 0, sheet, Get_drawImgId(sheet, frame), frame};
}

int TournamentPlayer::GetAnimeIndex(int animeState, int count, int charaId) {
    return ActData::GetActDataFromAnime(charaId, animeState)->GetSebFrame(count);
}

// The colour offset here is for the first layer; DrawBody adds a different one for the second.
int TournamentPlayer::Get_drawImgId(int sheet, int frame) const {
    return AppData::GetInstance().resVelto_->GetSeb(sheet)->RequireSprite(frame, 0).TexId() +
           IMGIDOFF_2PCOLOR * teamId_;
}

// Paints from back to front and returns the rectangle from DrawBalloon. Shadow and floor mark use
// floorY, the rest y, so a fighter in the air leaves them on the ground.
RectangleF TournamentPlayer::Draw(Graphics& g, int x, int y, int floorY) const {
    const Ref<ActCharaData> chara = GetChara();
    const bool marked = IsBeingIntroduced(*this, kMarkFrames) || HasJustTakenOver(*this);
    // Shadows come in pairs by size, ground then air: size 2 in the air is picture 5.
    AppData::GetInstance().resTM_->DrawSeb(g, x, floorY, RESTM_SEB_SHADOW,
                                           2 * chara->shadowSize_ + (IsInAir() ? 1 : 0));
    if (marked) DrawCommonImage(g, x - 8, floorY - 4, RESCOM_IMG_MAIN_PLAYERCURSOR01);

    if (IsBeingIntroduced(*this, kHopFrames)) {
        // Changing y itself lifts body, sweat, upper mark and balloon together.
        y += Get_jumpAnimeAy(JUMPANIME::BATTLESTART, Scene::GetInstance().stateCnt_ - kIntroductionStart);
    }
    {
        // The fighters are drawn one after another, each with its shout: one that jumps or dashes passes in front of
        // what those before it showed, as a figure on the floor passes in front of a sign.
        const MediaDiagnostics::PassingScope inFront;
        DrawBody(g, *this, x + draw_param[DRAW_BODY_OX], y + draw_param[DRAW_BODY_OY]);
    }
    if (!Is_powerP_0() && IsAssistStateGage0()) DrawSweat(g, *this, x, y);
    if (marked) {
        // Two pixels lower for three frames, then back up for three.
        const int bob = updateCnt_ % 6 < 3 ? 2 : 0;
        DrawCommonImage(g, x - 5, y - chara->sweat_height_ - 14 + bob, RESCOM_IMG_MAIN_PLAYERCURSOR02);
    }
    return DrawBalloon(g, *this, x, y, floorY);
}

void TournamentPlayer::Draw_eff(Graphics& g, int x, int y) const {
    // Each picture lasts two counts, so counts 0 to 5 show pictures 0, 0, 1, 1, 2, 2 and count 6
    // shows none.
    const int picture = assist_[ASSISTIDX_GUARD_STATECNT] / 2;
    if (assist_[ASSISTIDX_GUARD_STATE] != ASSISTGUARD_STATE_GUARD || picture >= kEffectPictures) return;
    const Point at = GuardSparkAt(*this, x, y);
    DrawEffectPicture(g, *this, at.X, at.Y, RESTM_SEB_EFF_GUARD, picture);
}

// Of the whole animation, so that what steps clear of it holds still while it plays.
std::optional<Rect> TournamentPlayer::GuardSparkReach(int x, int y) const {
    // The same test as in Draw_eff; the two must change together, or room is kept for a spark that
    // isn't drawn.
    if (assist_[ASSISTIDX_GUARD_STATE] != ASSISTGUARD_STATE_GUARD ||
        assist_[ASSISTIDX_GUARD_STATECNT] / 2 >= kEffectPictures) {
        return std::nullopt;
    }
    const Ref<Seb> sheet = AppData::GetInstance().resTM_->GetSeb(RESTM_SEB_EFF_GUARD);
    const int first = IsFacingLeft() ? kEffectPictures : 0;
    Rect reach = sheet->GetBRect(first);
    for (int picture = first + 1; picture < first + kEffectPictures; ++picture) {
        const Rect more = sheet->GetBRect(picture);
        const int left = std::min(reach.Left(), more.Left()), top = std::min(reach.Top(), more.Top());
        // Grows the box to hold both: spans from -5 to 5 and from -2 to 10 give a left of -5 and a
        // width of 15.
        reach = Rect(left, top, std::max(reach.Right(), more.Right()) - left,
                     std::max(reach.Bottom(), more.Bottom()) - top);
    }
    const Point at = GuardSparkAt(*this, x, y);
    // The sheet's boxes are relative to the drawing point, so they are moved to the point Draw_eff
    // uses.
    return Rect(at.X + reach.X, at.Y + reach.Y, reach.Width, reach.Height);
}

}  // namespace brix::game
