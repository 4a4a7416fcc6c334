#include "game/pictures/screen_effects_drawing.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "framework/graphics/graphics.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/sim/camera.h"
#include "game/sim/floor_labels.h"
#include "game/sim/game_machine.h"
#include "ids/common.h"
#include "ids/effect.h"
#include "ids/plazmora.h"
#include "ids/tournament.h"

namespace brix::game {
namespace {

// A hit's spark comes in three kinds, by the attack that landed.
struct HitSpark {
    int sheet;
    int image;
};

HitSpark HitSparkOf(const Effect& effect) {
    switch (effect.value) {
        case 1: return {RESTM_SEB_EFF_HIT01, RESTM_IMG_EFF_HIT01};
        case 2: return {RESTM_SEB_EFF_HIT02, RESTM_IMG_EFF_HIT02};
        default: return {RESTM_SEB_EFF_HIT, RESTM_IMG_EFF_HIT};
    }
}

// By step, and by frame.
constexpr Table<Point, 4> EFF_RECOVER01_POS = {{{0, -7}, {0, -4}, {0, -4}, {0, 0}}};
constexpr Table<Point, 4> EFF_RECOVER02_POS = {{{0, -15}, {0, -2}, {0, -1}, {0, -2}}};

// What an effect may cover around its point.
constexpr Rect kWideBounds(-20, -30, 40, 40);
constexpr Rect kFigureBounds(-11, -28, 22, 28);
constexpr Rect kHeartBounds(-10, -10, 20, 20);
// The doors' opening flourish about the point where it stands.
constexpr Rect kOpenSign(-28, -26, 56, 30);

bool InView(Point at, const Rect& bounds) {
    return GameUtil::ChRectHitRect(at.X + bounds.X, at.Y + bounds.Y, bounds.Width, bounds.Height, 0, 0,
                                   GameScreen::VIEW_W, GameScreen::VIEW_H, false);
}

class EffectPainter {
public:
    EffectPainter(Graphics& g, Effect& effect) : g_(g), effect_(effect), count_(effect.count) {}

    void Paint() const {
        if (effect_.id <= EFID_GETMONEY06) return Money();
        switch (effect_.id) {
            case EFID_GETMEDAL_NEW: return MedalChange();
            case EFID_GETMEDAL: return Medals();
            case EFID_SMOKE00: return Smoke();
            case EFID_COIN: return Coin(Rising());
            case EFID_COIN_AROUND: return Coin(Scattered());
            case EFID_GET_TECH: return Genre(effect_.value2);
            case EFID_GET_GENRE: return Genre(1);
            case EFID_GETVALUE_ICON: return IconGain();
            case EFID_GET_STOREPOPULAR: return PopularityGain();
            case EFID_RECOVER02: return Recover02();
            case EFID_RECOVER01: return Recover01();
            case EFID_KIRAKIRA: return Twinkle();
            case EFID_TM_HIT: return Hit();
            case EFID_TM_JUMPSMOKE: return JumpSmoke();
            case EFID_TM_DAMAGE: return Damage();
            case EFID_GET_HEART: return Heart();
            case EFFID_OPEN: return Opening();
            case EFFID_CONTINUECOIN: return ContinueCoin();
            case EFFID_BUILD: return BuildDust();
            default: return;
        }
    }

private:
    // The effect's point in the view, by which of its coordinates are in hundredths.
    Point Standing() const { return Camera::ConvertScreenToCamera(effect_.x, effect_.y); }
    Point Rising() const { return Camera::ConvertScreenToCamera(effect_.x, effect_.y / Effect::kSubpixels); }
    Point Scattered() const { return Camera::ConvertScreenToCamera(Point(effect_.x, effect_.y) / Effect::kSubpixels); }

    int LoopFrame(int frames) const { return count_ / 2 % frames; }
    int SparkFrame() const { return std::min(count_ / 2, 2); }

    void Sprite(const Ref<ResourceManager>& package, int seb, int image, Point at, int frame) const {
        DrawSeb(g_, at.X, at.Y, package, seb, image, frame);
    }

    void Gain(int right, int y, int value, int set) const {
        Draw_plusValue(g_, right, y, value, set, Graphics::ANCHOR_RIGHT);
    }

    // A gain keeps the room of its whole rise, whose top is `top` above its point, clear of the labels that other
    // machines and people show on the floor, and answers its point raised by the lift that this asks, or none while
    // it waits for room. The gains added together at one point are one play's run of payments, which stands as
    // one stack, as below; a later payment there, as a second guest's while the first's still rises, clears them too.
    // Drawn after every machine's marks, it would hide the letters of a level-up mark, a prize balloon or a clear or
    // game-over mark in its way: it starts clear of them where a tile's height of lift does it, and else rises where
    // the game starts it, the one read for the second that it stands, for raised over all of them a gain among
    // several marks would stand far above the machine that earned it. At the view's edge it slides in whole, as the
    // labels do. The label reaches `left` to the left of its point and `width` in all. Its rise, run in hundredths,
    // ends a fraction past the distance set, which the turn into whole pixels makes a pixel more where the map's y is
    // below zero: it stops where it rests, the run's highest at the top of its room, where the neighbours' labels start
    // just above it.
    std::optional<Point> ClearOfLabels(int top, int left, int width, int height) const {
        const int foot = FootOf(effect_.id);
        const int rise = RestOf(effect_.id);
        const Point start = Camera::ConvertScreenToCamera(effect_.x, effect_.startY);
        // A run of payments stands one over the other, each higher than the one before, and moves among the floor's
        // labels as one: each of them keeps the room of the whole run, from its point to where the highest rests (the
        // rows that it has left below it free for a plate that walks in), at the view's top it slides in by the slide
        // that room asks, and a later payment takes up the lift that the run's first has chosen. Slid or lifted each
        // by its own, they would end at the view's top, or a mark's or a label's edge, one over the other.
        const int runRise = RunsHighestRise();
        Rect room(start.X - left, start.Y - top - runRise, width, runRise + height);
        const std::optional<Point> slide = GetSlideIntoView(room, start);
        if (!slide) return std::nullopt;
        room = Rect(room.X + slide->X, room.Y + slide->Y, room.Width, room.Height);
        // A medal game pays out each of its turns at the machine's middle, eight frames apart, every payment rising
        // to the same spot as the game sets it and standing there while the next rises over it: the later ones would
        // come to rest on the ones before. Each medal payment is its own label, which starts clear of the figures
        // still standing there as a neighbour's does. Other figures added together stay one owner's: a repair's
        // second figure shows as its first ends, at the same spot, and would otherwise start over the place that the
        // first held in the paint before.
        const bool isMedalPayment = effect_.id == EFID_GETMEDAL_NEW || effect_.id == EFID_GETMEDAL;
        const LabelOwner owner{.kind = LabelOwner::kMachine,
                               .id = effect_.x,
                               .place = effect_.startY,
                               .run = isMedalPayment ? effect_.shows : effect_.added};
        if (effect_.lift.chosen == LabelLift::kUnchosen && PaymentInRun(effect_.id) > 0) {
            for (const Effect& other : GetEffects()) {
                if (&other != &effect_ && IsOfRun(other) && other.lift.chosen != LabelLift::kUnchosen) {
                    effect_.lift = other.lift;
                    break;
                }
            }
        }
        const Point rising(Rising().X, std::max(start.Y - foot - Climbed(), start.Y - rise));
        const std::optional<int> lift =
            PlaceFloorLabel(effect_.lift, room, owner, OverMarks::kClearsWithinReach, start.Y - rising.Y);
        if (!lift) return std::nullopt;
        return Point(rising.X + slide->X + effect_.lift.aside, rising.Y + slide->Y - *lift);
    }

    // The highest rise among the payments of this effect's run, the takings that one play added together at its
    // machine, those still waiting to rise among them; its own rise for any other figure.
    int RunsHighestRise() const {
        int highest = RestOf(effect_.id);
        if (effect_.id > EFID_GETMONEY06) return highest;
        for (const Effect& other : GetEffects()) {
            if (IsOfRun(other)) highest = std::max(highest, RestOf(other.id));
        }
        return highest;
    }
    // Whether this is takings of the run that this effect's are of.
    bool IsOfRun(const Effect& other) const {
        return other.id <= EFID_GETMONEY06 && other.x == effect_.x && other.startY == effect_.startY &&
               other.added == effect_.added;
    }

    // The game sets the payments of one play to rise 5, 15, 25 ... pixels from the machine's middle, each six frames
    // after the one before and in the same seven frames: ten pixels apart, against money twelve rows tall, so that
    // each later one climbs through the one before it, which has just come to rest, and at rest they lie two rows
    // over one another, the middle one of three half hidden. That is mended here, and here alone, where they are
    // drawn: each payment after the first rises as the first does, five pixels at its pace and at the moment the game
    // sets, from a clear pixel above the place where the one before it rests, so that the run stacks by the money's
    // own height and that rise. The first payment, and every other figure, rises from its point as the game sets it.
    static int PaymentInRun(int id) { return id > EFID_GETMONEY00 && id <= EFID_GETMONEY06 ? id - EFID_GETMONEY00 : 0; }
    static int RunStep() {
        return EFFECT_DATA[EFID_GETMONEY00].distance + MoneyHeight(RESCOM_SEB_NUMBER05) + kRunApart;
    }
    // How far above its point a figure starts, and where it rests.
    static int FootOf(int id) { return PaymentInRun(id) * RunStep(); }
    static int RestOf(int id) {
        return PaymentInRun(id) > 0 ? FootOf(id) + EFFECT_DATA[EFID_GETMONEY00].distance : EFFECT_DATA[id].distance;
    }
    // How far the figure has climbed from its foot, in whole pixels: a later payment of a run climbs the first one's
    // five pixels in the share of its own rise that the game has run.
    int Climbed() const {
        const Point start = Camera::ConvertScreenToCamera(effect_.x, effect_.startY);
        if (PaymentInRun(effect_.id) == 0) return start.Y - Rising().Y;
        const int distance = EFFECT_DATA[effect_.id].distance * Effect::kSubpixels;
        const int run = std::clamp(effect_.y - effect_.startY * Effect::kSubpixels, 0, distance);
        // To the nearest pixel: the rise, run in whole hundredths, may end a hundredth short of its distance.
        return (run * EFFECT_DATA[EFID_GETMONEY00].distance + distance / 2) / distance;
    }
    static constexpr int kRunApart = 1;

    static int DigitHeight(int set) { return AppData::GetInstance().resCom_->GetSeb(set)->GetSprite(0, 0).H(); }
    // Money ends in its currency sign, which is drawn a row taller than the digits.
    static int MoneyHeight(int set) {
        return std::max(DigitHeight(set),
                        AppData::GetInstance().resCom_->GetSeb(set)->GetSprite(DIGIT_CURRENCY, 0).H());
    }

    // Each comma of the takings stands in a column of its own after the figure before it, as the top bar's do: laid in
    // the gap between two figures, as money is drawn elsewhere, it showed at the floor's size as a dot under their
    // outlines, or not at all, and "10,900" read as "10900".
    void Money() const {
        const MediaDiagnostics::AloftScope aloft;
        constexpr int kTop = 36;
        // The money is centred as if its currency sign were a digit, which is drawn wider and reaches further right.
        const int centred = MoneyWidth(effect_.value, kCommaColumn);
        const int width = centred - kFixedDigitWidth + GetCurrencyWidth(RESCOM_SEB_NUMBER05);
        const std::optional<Point> at = ClearOfLabels(kTop, centred / 2, width, MoneyHeight(RESCOM_SEB_NUMBER05));
        if (at) {
            DrawNumImageComma_mark(g_, RESCOM_SEB_NUMBER05, effect_.value, at->X, at->Y - kTop, 0, kCommaColumn,
                                   Graphics::ANCHOR_CENTER);
        }
    }

    void Medals() const {
        const MediaDiagnostics::AloftScope aloft;
        constexpr int kTop = 32;
        constexpr int kCoinWidth = 10;
        const int width = kCoinWidth + GetFig(effect_.value) * kFixedDigitWidth;
        const std::optional<Point> at = ClearOfLabels(kTop, width / 2, width, DigitHeight(RESCOM_SEB_NUMBER11));
        if (at) DrawMedal(g_, at->X, at->Y - kTop, effect_.value, RESCOM_SEB_NUMBER11, Graphics::ANCHOR_CENTER);
    }

    void MedalChange() const {
        const MediaDiagnostics::AloftScope aloft;
        constexpr int kTop = 36;
        const int amount = std::abs(effect_.value);
        const int half = (GetFig(amount) * kFixedDigitWidth + 22) / 2;
        const std::optional<Point> rising = ClearOfLabels(kTop, half, 2 * half, DigitHeight(RESCOM_SEB_NUMBER05));
        if (!rising) return;
        const Point at = *rising - Point(0, kTop);
        DrawCommonImage(g_, at.X - half, at.Y, RESCOM_IMG_MEDAL);
        if (effect_.value >= 0) return Gain(at.X + half, at.Y, amount, RESCOM_SEB_NUMBER05);
        Draw_minusValue(g_, at.X + half, at.Y, amount, RESCOM_SEB_NUMBER12, Graphics::ANCHOR_RIGHT);
    }

    void Genre(int times) const {
        const Point at = Rising();
        Draw_icon(g_, at.X - (times < 2 ? 8 : 17), at.Y - 16, ICON_GENRE, effect_.value);
        if (times >= 2) Gain(at.X + 17, at.Y - 13, times, RESCOM_SEB_NUMBER08);
    }

    void IconGain() const {
        const MediaDiagnostics::AloftScope aloft;
        constexpr int kTop = 16;
        constexpr int kIconHeight = 16;
        if (!InView(Rising(), kWideBounds)) return;
        const int half = (GetFig(effect_.value3) * kFixedDigitWidth + 28) / 2;
        const std::optional<Point> at = ClearOfLabels(kTop, half, 2 * half, kIconHeight);
        if (!at) return;
        Draw_icon(g_, at->X - half, at->Y - 16, effect_.value, effect_.value2);
        Gain(at->X + half, at->Y - 13, effect_.value3, RESCOM_SEB_NUMBER08);
    }

    void PopularityGain() const {
        const EffectData& data = EFFECT_DATA[EFID_GET_STOREPOPULAR];
        const int hop = ToInt(GameUtil::GetParabolaValue(data.distance, data.time, count_));
        Gain(effect_.x, effect_.y - hop, effect_.value, RESCOM_SEB_NUMBER05);
    }

    void Smoke() const {
        Sprite(app_.resEffect_, RESEFFECT_SEB_SATSMOKE00, RESEFFECT_IMG_SATSMOKE00, Standing(),
               TimingStep(EFTIME_SMOKE, count_, 0));
    }

    void Coin(Point at) const { Sprite(app_.resCom_, RESCOM_SEB_EFF_COIN, RESCOM_IMG_EFF_COIN, at, LoopFrame(7)); }

    void Recover02() const {
        const int frame = EFF_RECOVER02_SEBF[TimingStep(EFF_RECOVER02_TIME, count_)];
        Sprite(app_.resEffect_, RESEFFECT_SEB_EFF03, RESEFFECT_IMG_EFF03, Standing() + EFF_RECOVER02_POS[frame], frame);
    }

    void Recover01() const {
        const Point at = Standing();
        if (!InView(at, kFigureBounds)) return;
        const int step = TimingStep(EFF_RECOVER01_TIME, count_);
        Sprite(app_.resEffect_, RESEFFECT_SEB_EFF02, RESEFFECT_IMG_EFF02, at + EFF_RECOVER01_POS[step], step);
    }

    void Twinkle() const {
        const Point at = Standing();
        if (!InView(at, kFigureBounds)) return;
        Sprite(app_.resEffect_, RESEFFECT_SEB_EF_KIRAKIRA, RESEFFECT_IMG_EF_KIRAKIRA, at, std::min(count_ / 4, 3));
    }

    void Hit() const {
        const HitSpark spark = HitSparkOf(effect_);
        Sprite(app_.resTM_, spark.sheet, spark.image, {effect_.x, effect_.y}, SparkFrame());
    }

    void JumpSmoke() const {
        constexpr int kSecondKindFrom = 3;
        const int frame = SparkFrame() + (effect_.value == 1 ? kSecondKindFrom : 0);
        app_.resTM_->GetSeb(RESTM_SEB_EFF_JUMPSMOKE)->DrawFrame(g_, effect_.x, effect_.y, app_.resTM_->img, frame);
    }

    void Damage() const {
        DrawNumImage(g_, RESCOM_SEB_NUMBER11, effect_.value, effect_.x, effect_.y / Effect::kSubpixels - 20, 0,
                     Graphics::ANCHOR_CENTER);
    }

    void Heart() const {
        const auto& jump = GameMachine::COMMON_GAME_HEARTGET_DATA;
        const auto [icon, rise, frame] = jump[std::min(count_ / 2, jump.Length() - 1)].elements;
        const Point at = Camera::ConvertScreenToCamera(effect_.x, effect_.y - rise + 39);
        if (InView(at, kHeartBounds)) Sprite(app_.resCom_, RESCOM_SEB_GP_GETHEART, RESCOM_IMG_GP_GETHEART, at, frame);
    }

    // The sign over a door near the view's side or the menu's column slides in whole, as the floor's labels do; over
    // a door out of sight, beyond the side or under the menu's buttons, it is not drawn. Its box is the flourish's
    // picture, glints and all.
    void Opening() const {
        const Point at = Standing();
        const std::optional<Point> slide =
            GetSlideIntoView(Rect(at.X + kOpenSign.X, at.Y + kOpenSign.Y, kOpenSign.Width, kOpenSign.Height), at);
        if (!slide) return;
        Sprite(app_.resPlazMora_, RESPLAZMORA_SEB_EFF_OPEN, RESPLAZMORA_IMG_EFF_OPEN, at + *slide,
               TimingStep(EFTIME_OPEN, count_, 0));
    }

    void ContinueCoin() const {
        const int flight = CONTINUECOIN_ANIME_TIME[0];
        const Point at = Standing();
        if (!InView(at, kWideBounds)) return;
        if (count_ < flight) {
            const int height = ToInt(GameUtil::GetParabolaValue(CONTINUECOIN_ANIME_HEIGHT, flight, count_));
            Sprite(app_.resPlazMora_, RESPLAZMORA_SEB_COIN, RESPLAZMORA_IMG_COIN, at - Point(0, height), LoopFrame(4));
        } else {
            Sprite(app_.resPlazMora_, RESPLAZMORA_SEB_COINEFFECT, RESPLAZMORA_IMG_COINEFFECT, at,
                   (count_ - flight) / 2 % 5);
        }
    }

    void BuildDust() const {
        const Point at = Standing();
        if (!InView(at, kWideBounds)) return;
        Sprite(app_.resPlazMora_, RESPLAZMORA_SEB_EFFECT_BUILD, RESPLAZMORA_IMG_EFFECT_BUILD, at, LoopFrame(7));
    }

    Graphics& g_;
    Effect& effect_;
    int count_;
    const AppData& app_ = AppData::GetInstance();
};

}  // namespace

void DrawEffect(Graphics& g) {
    for (Effect& effect : GetEffectsToPaint()) {
        if (effect.count >= 0) EffectPainter(g, effect).Paint();
    }
}

std::vector<Rect> HitSparksShown() {
    std::vector<Rect> sparks;
    for (const Effect& effect : GetEffects()) {
        if (effect.id != EFID_TM_HIT || effect.count < 0) continue;
        const Rect reach = AppData::GetInstance().resTM_->GetSeb(HitSparkOf(effect).sheet)->GetBRect();
        sparks.emplace_back(effect.x + reach.X, effect.y + reach.Y, reach.Width, reach.Height);
    }
    return sparks;
}

}  // namespace brix::game
