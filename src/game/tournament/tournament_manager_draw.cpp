// The picture of a fight: the arena and its fighters, and over them the bars, the timer and the banners.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "framework/base/arithmetic.h"
#include "framework/base/color.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "framework/media/balloon.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/game_util.h"
#include "game/data/act_chara_data.h"
#include "game/pictures/screen_effects_drawing.h"
#include "game/screens/game_view.h"
#include "game/tournament/fight_numbers.h"
#include "game/tournament/tournament_manager.h"
#include "game/tournament/tournament_player.h"
#include "ids/common.h"
#include "ids/tournament.h"

namespace brix::game {
namespace {

using Scene = TournamentManager;
using Fighter = TournamentPlayer;

constexpr int kStageSize = 240;
constexpr int kStageTop = 12;
// How much lower everything of a side's second fighter lies.
constexpr int CHARA2_HEIGHT = 6;
// The strip of the sides' name logos and meters, with the timer between them, reaches this far down from the big
// screen's top.
constexpr int kHudHeight = 29;

constexpr Color kBarFrame(246, 246, 246), kBarWell(39, 53, 74), kPower(245, 255, 89), kLostPower(255, 59, 112);
constexpr Color kGaugeWell(47, 47, 47), kGaugePower(51, 255, 255);

// Of the screen, not of the floor: the floor's zoom widens the floor's own view, and the fight stands on the screen.
int CentreX() {
    return GameView::GetInstance().GetGameWidth() / 2;
}

ResourceManager& Pictures() {
    return *AppData::GetInstance().resTM_;
}

ClipScope ClipToWindow(Graphics& g, int top) {
    return ClipScope(g, Scene::GetWindowLeft(), top + 1, Scene::kWindowWidth, Scene::kWindowHeight);
}

// Of a fighter's feet.
Point ScreenPosition(const Fighter& fighter, int top) {
    const int arenaX = ToInt(fighter.pos_.x_);
    const int stageX = Scene::bgMode_ == Scene::BGMODE_SCROLL ? Scene::ToStageX(arenaX) : arenaX;
    return {CentreX() - kStageSize / 2 + stageX, top + Scene::kFloorY - ToInt(fighter.pos_.y_)};
}

// The sparks that show: of the hits that the screen's effects draw, and of the guards that the fighters draw ahead of
// themselves.
std::vector<Rect> SparksShown(const Scene& scene, int top) {
    std::vector<Rect> sparks = HitSparksShown();
    for (const auto& fighter : scene.bp_) {
        const Point feet = ScreenPosition(*fighter, top);
        if (const std::optional<Rect> guard = fighter->GuardSparkReach(feet.X, feet.Y)) sparks.push_back(*guard);
    }
    return sparks;
}

// An aura is the fighter's own fire and moves with it: like the fighter's body it passes behind the counts and the
// timer, which are drawn over it, and in front of the names and bars.
void DrawAura(Graphics& g, const Scene& scene, const Fighter& fighter, Point feet) {
    if (fighter.Is_powerP_0()) return;
    const MediaDiagnostics::PassingScope passing;
    const int frame = LoopPicture(fighter.updateCnt_, 2, 3);
    const bool goGo = scene.IsGoGo(fighter.teamId_);
    if (fighter.IsAura()) {
        const bool big = (fighter.GetChara()->flag_ & ActCharaData::FLAG_BIG_AURA) != 0;
        const int aura = goGo ? RESTM_SEB_AURA_GOGO : big ? RESTM_SEB_AURA_BIG : RESTM_SEB_AURA_FIRE;
        Pictures().DrawSeb(g, feet.X, feet.Y + 2, aura, frame);
    } else if (goGo || (fighter.Is_userChara() && scene.Is_userChargeAura())) {
        Pictures().DrawSeb(g, feet.X, feet.Y, RESTM_SEB_AURA_CHARGE, frame);
    }
}

// The box of a screen rectangle in the pixels that the fight is drawn in, taking in every pixel that it touches.
Rectangle ToStagePixels(const Graphics& g, const RectangleF& box) {
    const RectangleF pixel = g.GetTransRect(0, 0, 1, 1);
    const auto across = [&](float x) { return (x - pixel.left) / pixel.Width(); };
    const auto down = [&](float y) { return (y - pixel.top) / pixel.Height(); };
    return Rectangle(static_cast<int>(std::floor(across(box.left))), static_cast<int>(std::floor(down(box.top))),
                     static_cast<int>(std::ceil(across(box.right))), static_cast<int>(std::ceil(down(box.bottom))));
}

void DrawDamage(Graphics& g, const Fighter& fighter, Point feet, int top, std::vector<Rectangle>& shown) {
    if (fighter.hit_[Fighter::HIT_STATE] != Fighter::HITSTATE_EFF) return;
    const MediaDiagnostics::PassingScope flying;
    const int riseFrames = Fighter::HITDATA[1];
    const float rise = GameUtil::GetParabolaValue(Fighter::HITDATA[0], 2 * riseFrames,
                                                  Min(fighter.hit_[Fighter::HIT_CNT], riseFrames));
    const int set = fighter.hit_[Fighter::HIT_SEB];
    const int value = fighter.hit_[Fighter::HIT_VALUE];
    const int width = GetFig(value) * GetDigitWidth(set);
    const int height = AppData::GetInstance().resCom_->GetSeb(set)->GetSprite(0, 0).H();
    const int left = feet.X - AnchorShift(width, Graphics::ANCHOR_CENTER), numberTop = feet.Y - 30 - ToInt(rise);
    Rectangle box(left, numberTop, left + width, numberTop + height);
    const Rectangle field(Scene::GetWindowLeft(), top + kHudHeight, Scene::GetWindowLeft() + Scene::kWindowWidth,
                          top + 1 + Scene::kWindowHeight);
    MoveClearOfNumbersShown(box, shown, field, GetDigitWidth(set));
    shown.push_back(box);
    DrawNumImage(g, set, value, box.left, box.top);
}

// The timer stands in the back, under the fighters, yet the fire aura of a fighter that jumps near the middle rose
// over its digits. The digits stand on a plate drawn over the auras; the fighters and their shouts still pass in
// front, as in the back's order.
void DrawTimer(Graphics& g, const Scene& scene, int top) {
    const Ref<Image> plate = Pictures().GetImage(RESTM_IMG_TIMER_PLATE);
    const int digitHeight = AppData::GetInstance().resCom_->GetSeb(RESCOM_SEB_NUMBER01)->GetSprite(0, 0).H();
    g.DrawImage(plate, CentreX() - plate->GetWidth() / 2, top + 4 + (digitHeight - plate->GetHeight()) / 2);
    DrawNumImage(g, RESCOM_SEB_NUMBER01, scene.GetDispCnt(), CentreX(), top + 4, 0, Graphics::ANCHOR_CENTER);
}

// The banners stand in the screen's middle, drawn after the fighters and their shouts, at the place and frames the
// fight sets for them: for the half second of "K.O.", a downed fighter's cry near the middle lies under it.
void DrawBanner(Graphics& g, const Scene& scene, int top) {
    const int count = scene.stateCnt_;
    const auto showBetween = [&](int from, int until, int banner, int frame) {
        if (count >= from && count < until) Pictures().DrawSeb(g, CentreX(), top + 34, banner, frame);
    };
    if (scene.state_ == Scene::STATE_START2) {
        showBetween(Scene::START2_ANIME[0], Scene::START2_ANIME[1], RESTM_SEB_BANNER_START, 0);
        showBetween(Scene::START2_ANIME[2], Scene::START2_ANIME[3], RESTM_SEB_BANNER_START, 1);
    } else if (scene.state_ == Scene::STATE_KO) {
        showBetween(Scene::KO_ANIME[0], Scene::KO_ANIME[1], RESTM_SEB_BANNER_KO,
                    TimingStep(Scene::KO_ANIME_MAIN, count - Scene::KO_ANIME[0]));
    } else if (scene.state_ == Scene::STATE_FINISH) {
        showBetween(Scene::FINISH_ANIME[0], Scene::FINISH_ANIME[1],
                    scene.Is_1PWin() ? RESTM_SEB_BANNER_WIN : RESTM_SEB_BANNER_LOSE, 0);
    }
}

void DrawFace(Graphics& g, const Fighter& fighter, int top) {
    const bool hurt = fighter.powerP_[Fighter::POWERP_EFFICON_CNT] > 0;
    const int outwards = 5 * fighter.teamIndex_;
    const int y = top + 15 + CHARA2_HEIGHT * fighter.teamIndex_;
    if (fighter.Is_enemyTeam()) {
        Draw_icon(g, CentreX() + 67 + outwards, y, hurt ? ICON_TM_PLAYERYARARE_2P : ICON_TM_PLAYER_2P,
                  fighter.charaId_);
    } else {
        Draw_icon(g, CentreX() - 83 - outwards, y, hurt ? ICON_TM_PLAYERYARARE_1P : ICON_TM_PLAYER_1P,
                  fighter.charaId_);
    }
}

void DrawPowerBar(Graphics& g, const Fighter& fighter, int top) {
    constexpr int kLength = 44;
    const bool enemy = fighter.Is_enemyTeam();
    const int middle = CentreX() + (enemy ? 39 : -39);
    const int y = top + 5 + CHARA2_HEIGHT * fighter.teamIndex_;
    g.DrawRect(middle - 24, y - 1, 47, 6, fighter.powerP_[Fighter::POWERP_EFFRED_CNT] > 0 ? kLostPower : kBarFrame);
    g.FillRect(middle - 23, y, 46, 5, kBarWell);

    const auto fill = [&](int slot, Color color) {
        const int width = GameUtil::RateConvert(fighter.powerP_[slot], 0, fighter.GetPowerMax(), 0, kLength);
        if (width > 0) g.FillRect(enemy ? middle + kLength / 2 - width : middle - kLength / 2, y + 1, width, 3, color);
    };
    fill(Fighter::POWERP_METER, kLostPower);
    fill(Fighter::POWERP_NOW, kPower);

    if (fighter.teamIndex_ != 0) return;
    // The logo names the fighter's character, whichever side it fights for, as the scene's rules set: a rival who
    // sends the same character as the player's shows the same name on both bars, over a body in the second side's
    // colours, which reads as another fighter. Kept.
    Pictures().DrawSeb(g, middle + (enemy ? 23 : -23), y + 12, enemy ? RESTM_SEB_NAME_LOGO_RIGHT : RESTM_SEB_NAME_LOGO,
                       fighter.GetChara()->nameLogoIndex_);
}

void DrawAssistGauge(Graphics& g, const Fighter& fighter, int top) {
    constexpr int kLength = 16;
    const int x = CentreX() - 87;
    const int y = top + 21;
    g.DrawRect(x - 2, y - 2, kLength + 3, 5, Graphics::WHITE);
    g.DrawRect(x - 1, y - 1, kLength + 1, 3, Graphics::BLACK);
    g.FillRect(x, y, kLength, 2, kGaugeWell);
    const int power = fighter.assist_[Fighter::ASSISTIDX_GAGE_POWER];
    const int width = GameUtil::RateConvert(power, 0, Fighter::ASSISTGAGE_POWERMAX, 0, kLength);
    if (width > 0) g.FillRect(x, y, width, 2, kGaugePower);
}

struct HitCount {
    int combo, x, y, digits;
    // From the top of its hop to the foot of its rest, as wide as its digits and label.
    Rectangle reach;
};

// Each fighter's run of hits shows its own count, on its own side, as the game sets: a side's second count, its other
// fighter's, stands a row under its first, so that the rivals' pair, each two hits into a run, show "2 HITS" twice.
std::vector<HitCount> PlaceHitCounts(const Scene& scene, int top) {
    constexpr int kHop = 6;
    const Ref<Image> label = Pictures().GetImage(RESTM_IMG_COMBO_LABEL);
    const int digitHeight = AppData::GetInstance().resCom_->GetSeb(RESCOM_SEB_NUMBER05)->GetSprite(0, 0).H();
    // Below the name logos, which end 28 pixels down, even at the top of its hop: where it rested there, it rose into
    // the logo above it. The game set a count 6 lower when one was drawn before it in the pass, and let the opponents'
    // first count forget that: counts shown at once lay over each other, the digits being taller than the step, and
    // the opponents' two at one height. A row is as tall as the digits and a whole hop, so that a count at the top of
    // its hop never meets the one above it at rest.
    const int height = Max(digitHeight, label->GetHeight());
    const int row = height + kHop;
    std::vector<HitCount> counts;
    Table<int, 2> shown{};
    for (const auto& fighter : scene.bp_) {
        const int combo = fighter->assist_[Fighter::ASSISTIDX_COMBO_NUM];
        if (combo < 2) continue;
        const bool enemy = fighter->Is_enemyTeam();
        const int digits = GetFig(combo) * GetDigitWidth(RESCOM_SEB_NUMBER05);
        const int hop = ToInt(GameUtil::GetParabolaValue(kHop, 8, fighter->assist_[Fighter::ASSISTIDX_COMBO_CNT]));
        const int x = enemy ? CentreX() + 88 - digits - label->GetWidth() : CentreX() - 87;
        const int rest = top + kHudHeight + kHop + row * shown[enemy ? 1 : 0]++;
        counts.push_back(
            {combo, x, rest - hop, digits, Rectangle(x, rest - kHop, x + digits + label->GetWidth(), rest + height)});
    }
    return counts;
}

void DrawCombos(Graphics& g, const Scene& scene, int top) {
    const Ref<Image> label = Pictures().GetImage(RESTM_IMG_COMBO_LABEL);
    for (const HitCount& count : PlaceHitCounts(scene, top)) {
        DrawNumImage(g, RESCOM_SEB_NUMBER05, count.combo, count.x, count.y);
        g.DrawImage(label, count.x + count.digits, count.y);
    }
}

}  // namespace

// Where the fighters stand close, the game set their numbers over each other or side by side, so that "20" and "19"
// read as "2019": a number that meets one drawn before it moves the least way sideways, to just beside one of them,
// where a gap parts it from them all and it stays whole inside the field. The gap is a digit wide: two numbers of one
// colour and size a couple of pixels apart still read as one ("28" and "30" as "2830"). Where the others fill its row
// from side to side, it takes the nearest free place in the field, up or down as well; with none, it stays in the
// field where it meets the fewest.
//
// A number rises from over its fighter as the fight sets it, and a fighter high in a jump took "388" up over the
// rival's bars and name: the field begins under the strip of bars, names, faces and timer, and the rise stops there.
// A number centred over a fighter at the window's side was cut by it ("27" read "2"): it moves in to stand whole.
void MoveClearOfNumbersShown(Rectangle& box, std::span<const Rectangle> shown, const Rectangle& field, int gap) {
    const int width = box.right - box.left, height = box.bottom - box.top;
    const auto moveTo = [&](int left, int top) { box = Rectangle(left, top, left + width, top + height); };
    // A number wider or taller than the field stands at the field's left or top and runs past its other side.
    const auto into = [](int at, int least, int most) { return std::max(least, std::min(at, most)); };
    moveTo(into(box.left, field.left, field.right - width), into(box.top, field.top, field.bottom - height));
    const auto clearAt = [&](int left, int top) {
        return std::ranges::none_of(shown, [&](const Rectangle& other) {
            return left < other.right + gap && other.left < left + width + gap && top < other.bottom &&
                   other.top < top + height;
        });
    };
    const auto fits = [&](int left, int top) {
        return left >= field.left && left + width <= field.right && top >= field.top && top + height <= field.bottom &&
               clearAt(left, top);
    };
    if (clearAt(box.left, box.top)) return;
    std::vector<int> lefts{box.left, field.left, field.right - width}, tops{box.top, field.top, field.bottom - height};
    for (const Rectangle& other : shown) {
        lefts.insert(lefts.end(), {other.right + gap, other.left - gap - width});
        tops.insert(tops.end(), {other.bottom, other.top - height});
    }
    std::optional<int> nearestLeft;
    for (const int left : lefts) {
        if (fits(left, box.top) && (!nearestLeft || std::abs(left - box.left) < std::abs(*nearestLeft - box.left))) {
            nearestLeft = left;
        }
    }
    if (nearestLeft) return moveTo(*nearestLeft, box.top);
    // The free places of the field are bounded by the edges of the field and of the others, so the nearest one has
    // each of its edges at one of those or where the number stood.
    std::optional<Point> nearest;
    const auto distance = [&](Point at) {
        const int across = at.X - box.left, down = at.Y - box.top;
        return across * across + down * down;
    };
    for (const int left : lefts) {
        for (const int top : tops) {
            if (fits(left, top) && (!nearest || distance({left, top}) < distance(*nearest))) nearest = Point{left, top};
        }
    }
    if (nearest) return moveTo(nearest->X, nearest->Y);
    // With no free place, above them all it would stand over the bars or beyond the window: it stays in the field,
    // where it meets the fewest of them, as near as that is.
    const auto meets = [&](Point at) {
        return std::ranges::count_if(shown, [&](const Rectangle& other) {
            return at.X < other.right && other.left < at.X + width && at.Y < other.bottom && other.top < at.Y + height;
        });
    };
    Point least(box.left, box.top);
    for (const int left : lefts) {
        for (const int top : tops) {
            const Point at(into(left, field.left, field.right - width), into(top, field.top, field.bottom - height));
            if (meets(at) < meets(least) || (meets(at) == meets(least) && distance(at) < distance(least))) least = at;
        }
    }
    moveTo(least.X, least.Y);
}

int TournamentManager::GetBaseDrawY() const {
    switch (fromStartForm_) {
        case STARTFORM_USERDATA: return 80;
        case STARTFORM_GAMEFORM: return 47;
        default: return 0;
    }
}

int TournamentManager::GetWindowLeft() {
    return CentreX() - kWindowWidth / 2;
}

Point TournamentManager::GetStageOrigin() {
    const GameView& view = GameView::GetInstance();
    return {(view.GetGameWidth() - kStageSize) / 2, (view.GetGameHeight() - kStageSize) / 2 + kStageTop};
}

void TournamentManager::Draw(Graphics& g, int top, bool debug) const {
    if (state_ == STATE_NONE) return;

    Draw_back(g, top, debug);
    const auto forEachFighter = [&](auto draw) {
        for (const auto& fighter : bp_) draw(*fighter, ScreenPosition(*fighter, top));
    };
    for (const auto& fighter : bp_) fighter->SetDrawParam();
    {
        const ClipScope clip = ClipToWindow(g, top);
        forEachFighter([&](const Fighter& fighter, Point at) { DrawAura(g, *this, fighter, at); });
    }
    DrawTimer(g, *this, top);
    // The counts belong to the back, as the game sets: a fighter and its shout pass in front of them, and one high in
    // a jump hides a letter or a digit for the frames that it stays there ("2 HITS" showed "2 ITS"). Kept. They were
    // drawn before the auras, whose flames' tips covered the bowl of a "3" so that "3 HITS" read "2 HITS": like the
    // timer's digits, they stand over the auras and under the fighters.
    DrawCombos(g, *this, top);
    {
        const ClipScope clip = ClipToWindow(g, top);
        const std::vector<RectangleF> shouts = DrawFighters(g, top);
        forEachFighter([&](const Fighter& fighter, Point at) { fighter.Draw_eff(g, at.X, at.Y); });
        // A number rising from a fighter near a side's hit count stood on its digits, so that "43" over "2 HITS"
        // read "43 HITS", and one rising beside the fighter that hit stood on the first letter of its shout: the
        // counts and the shouts are taken as numbers shown, which a damage number moves beside like any other.
        std::vector<Rectangle> numbers;
        for (const HitCount& count : PlaceHitCounts(*this, top)) numbers.push_back(count.reach);
        for (const RectangleF& shout : shouts) numbers.push_back(ToStagePixels(g, shout));
        // A shout stepped clear of a spark left a number rising beside it to stand wholly under the spark, which is
        // drawn last: a number keeps clear of the sparks too, of a hit's and of a guard's.
        for (const Rect& spark : SparksShown(*this, top)) {
            numbers.emplace_back(spark.X, spark.Y, spark.X + spark.Width, spark.Y + spark.Height);
        }
        forEachFighter([&](const Fighter& fighter, Point at) { DrawDamage(g, fighter, at, top, numbers); });
    }
    DrawBanner(g, *this, top);
    // The screen effects, a hit's spark among them, come last, over the numbers and the banner, as the fight's order
    // of drawing sets it.
    DrawEffect(g);
}

// Fighters that stand together shouted into one balloon ("Bull Rush!" over "Hai-yah!"), and a shout near the top
// stood over the names, meters and timer, its own side's as well as the other's ("Futile." over the rival's bars and
// face).
// Moved down out of the names, "Bull Rush!" came to stand on the rival's "2 HITS". A balloon slides the least way out
// from under those, the hit counts and the balloons drawn before it, inside the big screen; a fighter still passes
// in front of the shouts before it.
// A hit's spark is drawn last, over the shouts, as the fight's order sets, and one stood on the words of a shout
// ("Bamboo Fist!"): a shout steps clear of the sparks shown too, of the reach of each one's whole animation, so that
// it holds still while the spark plays. A guard's spark is drawn over the shouts as well, ahead of the fighter who
// guards, where the blow lands, and is stepped clear of alike.
std::vector<RectangleF> TournamentManager::DrawFighters(Graphics& g, int top) const {
    // The strip is one cover from side to side: with a cover for each side's names and meters, a shout slid out of
    // one into the gap between them and stood on the timer.
    const RectangleF strip = g.GetTransRect(static_cast<float>(CentreX() - kWindowWidth / 2), static_cast<float>(top),
                                            static_cast<float>(kWindowWidth), static_cast<float>(kHudHeight));
    // A balloon flush against a count's digits reads as part of it: it keeps a gap of a couple of pixels.
    constexpr int kCountGap = 2;
    // The hit counts and the sparks of hits.
    std::vector<RectangleF> countsAndSparks;
    for (const HitCount& count : PlaceHitCounts(*this, top)) {
        const Rectangle& reach = count.reach;
        countsAndSparks.push_back(g.GetTransRect(static_cast<float>(reach.left - kCountGap),
                                                 static_cast<float>(reach.top),
                                                 static_cast<float>(reach.right - reach.left + 2 * kCountGap),
                                                 static_cast<float>(reach.bottom - reach.top)));
    }
    for (const Rect& spark : SparksShown(*this, top)) {
        countsAndSparks.push_back(g.GetTransRect(static_cast<float>(spark.X), static_cast<float>(spark.Y),
                                                 static_cast<float>(spark.Width), static_cast<float>(spark.Height)));
    }
    std::vector<RectangleF> shouts;
    const ScopeExit uncovered([] { Balloon::SetCovers({}); });
    for (const auto& fighter : bp_) {
        std::vector<RectangleF> covers = shouts;
        covers.push_back(strip);
        covers.insert(covers.end(), countsAndSparks.begin(), countsAndSparks.end());
        Balloon::SetCovers(std::move(covers));
        const Point at = ScreenPosition(*fighter, top);
        const RectangleF shout = fighter->Draw(g, at.X, at.Y, top + kFloorY);
        if (shout.Width() > 0) shouts.push_back(shout);
    }
    return shouts;
}

// The faces, bars, names and gauge are the back of the screen, as the game sets, drawn before the fighters: one that
// jumps high passes in front of them, over the first letters of a name. Kept.
void TournamentManager::Draw_back(Graphics& g, int top, bool /*debug*/) const {
    DrawArena(g, top);
    // Backwards, so that the face on top is the one that the name logo belongs to.
    for (int i = bp_.Length() - 1; i >= 0; --i) DrawFace(g, *bp_[i], top);
    for (const auto& fighter : bp_) DrawPowerBar(g, *fighter, top);
    DrawAssistGauge(g, *Get_user_tournamentPlayer(), top);
    DrawBanner(g, *this, top);
}

// A match is fought at the home of the opponents' first fighter.
void TournamentManager::DrawArena(Graphics& g, int top) const {
    const Ref<Image> back = Pictures().GetImage(GetTeam(SIDE_ENEMY)[0]->GetChara()->backImg_);
    const ClipScope clip = ClipToWindow(g, top);
    if (bgMode_ == BGMODE_SCROLL) {
        g.DrawImage(back, CentreX() - BG_SCREEN_W / 2, top, bgCameraPos.left, 0, BG_SCREEN_W, kWindowHeight);
    } else {
        g.DrawImage(back, CentreX() - back->GetWidth() / 2, top, 0, back->GetHeight() - kWindowHeight, back->GetWidth(),
                    kWindowHeight);
    }
}

}  // namespace brix::game
