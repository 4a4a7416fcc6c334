#include "game/sim/human_overlays.h"

#include <algorithm>
#include <optional>

#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "framework/i18n/language.h"
#include "framework/media/balloon.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/colors.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/window_colors.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/data/guest_data.h"
#include "game/sim/balloon_lines.h"
#include "game/sim/floor_labels.h"
#include "game/sim/human.h"
#include "ids/common.h"

namespace brix::game {
namespace {

void DrawRegion(Graphics& g, int image, int x, int y, int u, int v, int width, int height) {
    if (width > 0) g.DrawImage(AppData::GetInstance().resCom_->GetImage(image), x, y, u, v, width, height);
}

void DrawMedalPlate(Graphics& g, int centre, int y, int width) {
    constexpr int kCap = 3;
    constexpr int kMiddle = 39;
    constexpr int kHeight = 17;
    // The plate's middle is 39 pixels wide, with a little to spare for the narrowest plates.
    constexpr int kOnePiece = 45;
    const int left = centre - width / 2;
    if (width < kOnePiece) DrawRegion(g, RESCOM_IMG_MEDAL_PLATE, left, y, kCap, 0, width, kHeight);
    for (int done = 0; done < width && width >= kOnePiece; done += kMiddle) {
        DrawRegion(g, RESCOM_IMG_MEDAL_PLATE, left + done, y, kCap, 0, Min(width - done, kMiddle), kHeight);
    }
    DrawRegion(g, RESCOM_IMG_MEDAL_PLATE, left - kCap, y, 0, 0, kCap, kHeight);
    DrawRegion(g, RESCOM_IMG_MEDAL_PLATE, centre + width / 2, y, kCap + kMiddle, 0, kCap, kHeight);
}

void DrawMedalChange(Graphics& g, int x, int y, const MedalDisplay& medal) {
    constexpr int kTop = -14;
    if (medal.phase < MedalDisplay::kRising || medal.phase > MedalDisplay::kCounting) return;
    const bool isRising = medal.phase == MedalDisplay::kRising && medal.change > 0;
    y +=
        3 + (isRising ? GameUtil::RateConvert(medal.count, 0, GuestData::ADDMEDAL_ANIME[medal.phase], -6, kTop) : kTop);
    if (medal.change < 0) {
        Draw_minusValue(g, x, y, -medal.change, RESCOM_SEB_NUMBER12, Graphics::ANCHOR_CENTER);
    } else {
        Draw_plusValue(g, x, y, medal.change, RESCOM_SEB_NUMBER05, Graphics::ANCHOR_CENTER);
    }
}

void DrawGaugeFrame(Graphics& g, int ox, int oy) {
    DrawRegion(g, RESCOM_IMG_FIRE_GAUGE, ox, oy, 0, 0, 36, 16);
}

void DrawGaugeBar(Graphics& g, int ox, int oy, int width) {
    DrawRegion(g, RESCOM_IMG_FIRE_GAUGE, ox + 14, oy + 8, 0, 16, width, 5);
}

int GetGaugeWidth(int fire) {
    return Min(fire / 10 * 2, 20);
}

// The one balloon that every person's text is drawn in.
Balloon& PeoplesBalloon() {
    static const auto balloon = [] {
        auto made = MakeRef<Balloon>("", COLOR_BLACK);
        made->KeepsOffMarks = true;
        return made;
    }();
    return *balloon;
}

Balloon& PrepareBalloon(int kind, int index, int value) {
    Balloon& balloon = PeoplesBalloon();
    balloon.SetText(Language::LT(CF_DATA[kind].str_fukidashi[index], value).Trim());
    const bool isUnhappy =
        kind == Human::CF_ID_NOTRETURN || kind == Human::CF_ID_GAMEPLAY_FINISH_LOSE || kind == Human::CF_ID_RETURN_SAD;
    balloon.TextColor = isUnhappy ? Balloon::COLOR_RED : static_cast<int>(COLOR_FUKIDASHI1);
    if (!isUnhappy) balloon.SetShadow(true, COLOR_FUKIDASHI2);
    return balloon;
}

// A guest's balloon stands where the game sets it, above the guest's head, and is drawn with the floor's picture over
// all that the picture shows, a machine's "CLEAR" or level-up mark too. It moves out from under what the screen lays
// over the floor, where it could not be read at all, and off a machine's mark or sign, whose words it would hide: the
// shortest way to a spot where it hides nothing, as from under a bar (`Balloon::KeepsOffMarks`); where none is open
// it stays where it is set.
// Another person's plate under it is kept off as a mark is; its own person's plates, over whose head it stands with
// them, are not. A guest hidden under the menu's buttons shows no balloon, as he shows no labels: slid out from under
// the buttons it would speak for whoever stands beside them.
void DrawBalloon(Graphics& g, int ox, int oy, const HumanEffect& balloon, const Human& owner) {
    if (!IsOwnerInSight(Point(ox, oy))) return;
    const int bob = balloon.value == Human::CF_ID_ROGER_ADVERTISE && balloon.count % 6 >= 3 ? 2 : 0;
    // Draw_charaFukidasi_cpos sets the balloon's text and colour as it draws it, once a frame.
    Balloon& shared = PeoplesBalloon();
    shared.MarksOwner = owner.uid_;
    const ScopeExit anyones([&shared] { shared.MarksOwner = -1; });
    Draw_charaFukidasi_cpos(g, ox, oy + bob - 51, balloon.value, balloon.value2, balloon.value3);
}

LabelOwner OwnerOf(const Human& human) {
    return {.kind = LabelOwner::kPerson, .id = human.uid_};
}

// The heart rises where the game sets it, 24 pixels over its person's foot and up; on a crowded floor it keeps the
// room of its whole rise clear of the labels that others show, as its person's value icons do, rather than stand
// over the letters of another guest's plate.
void DrawHeart(Graphics& g, int ox, int oy, HumanEffect& heart, const LabelOwner& owner) {
    constexpr int kFoot = 24;
    int rise = 0;
    for (int count = 0; count < EFFECT_DATA[EFID_HEART].end; ++count) rise = std::max(rise, GetHeartRise(count));
    const Rect picture = AppData::GetInstance().resCom_->GetSeb(RESCOM_SEB_HEART01)->GetPixelRect(heart.value);
    const Rect room(ox + picture.X, oy - kFoot - rise + picture.Y, picture.Width, picture.Height + rise);
    const std::optional<int> lift = PlaceFloorLabel(heart.lift, room, owner);
    if (!lift) return;
    DrawCommonSeb(g, ox + heart.lift.aside, oy - kFoot - GetHeartRise(heart.count) - *lift, RESCOM_SEB_HEART01,
                  RESCOM_IMG_HEART01, heart.value);
}

// The room that a value icon takes over its whole rise, from where it starts to where it comes to rest.
Rect ValueIconRoom(int ox, int oy, const HumanEffect& effect) {
    const int rise = EFFECT_DATA[effect.id].distance;
    const int amount = effect.value3;
    if (effect.value == ICON_STOREPOPULAR) return Rect(ox - 16, oy - rise - 41, 32, rise + 24);
    const int half = amount == 1 ? 8 : GetFig(amount) * 4 + 14;
    return Rect(ox - half, oy - rise - 38, 2 * half, rise + 16);
}

// Moves the point under a label by its slide into the view; false where the label is not drawn.
bool SlideIntoView(int& ox, int& oy, const Rect& room) {
    const std::optional<Point> slide = GetSlideIntoView(room, Point(ox, oy));
    if (!slide) return false;
    ox += slide->X;
    oy += slide->Y;
    return true;
}

void DrawValueIcon(Graphics& g, int ox, int oy, HumanEffect& effect, const LabelOwner& owner) {
    if (!SlideIntoView(ox, oy, ValueIconRoom(ox, oy, effect))) return;
    const std::optional<int> lift = PlaceFloorLabel(effect.lift, ValueIconRoom(ox, oy, effect), owner);
    if (!lift) return;
    ox += effect.lift.aside;
    const int y = oy - effect.y / Effect::kSubpixels - *lift;
    const int amount = effect.value3;
    if (effect.value == ICON_STOREPOPULAR) {
        Draw_icon(g, ox - 16, y - 41, effect.value, effect.value2);
        Draw_plusValue(g, ox, y - 29, amount, effect.value4, Graphics::ANCHOR_CENTER);
    } else if (amount == 1) {
        Draw_icon(g, ox - 8, y - 38, effect.value, effect.value2);
    } else {
        const int half = GetFig(amount) * 4 + 14;
        Draw_icon(g, ox - half, y - 38, effect.value, effect.value2);
        Draw_plusValue(g, ox + half, y - 35, amount, effect.value4, Graphics::ANCHOR_RIGHT);
    }
}

// The gauge that shows a guest's fire going up is read as the other labels are: at the view's edge, or under what
// the screen lays over the floor, it slides in whole. It stands where the game sets it over its guest's head, by his
// own plates, and is one of his labels among the floor's: the takings of the machine that he plays, which rise from
// its middle beside him, and the other guests' plates start clear of it, as of his plates, rather than stand across
// its bar; it starts clear of theirs in turn.
void DrawFireBarRise(Graphics& g, int ox, int oy, HumanEffect& effect, const LabelOwner& owner) {
    const auto room = [&] { return Rect(ox - 19, oy - 48, 36, 16); };
    if (!SlideIntoView(ox, oy, room())) return;
    const std::optional<int> lift = PlaceFloorLabel(effect.lift, room(), owner);
    if (!lift) return;
    Draw_fireBar_addAnime(g, ox - 19 + effect.lift.aside, oy - 48 - *lift, effect.value, effect.value2, effect.count);
}

// The plate's pieces: the plate itself, the plain piece beside it, whose middle column lengthens the plate, and
// the end that then closes it.
constexpr int kExpPlateWidth = 31;
constexpr int kExpPlateBody = 29;
constexpr int kExpPlateStretch = 35;
constexpr int kExpPlateEnd = 37;
constexpr int kExpPlateEndWidth = 4;
constexpr int kExpCountColumn = 18;

void DrawExpPlate(Graphics& g, int x, int y, int width) {
    constexpr int kHeight = 15;
    if (width <= kExpPlateWidth) {
        DrawRegion(g, RESCOM_IMG_WND_EXP, x, y, 0, 0, kExpPlateWidth, kHeight);
        return;
    }
    DrawRegion(g, RESCOM_IMG_WND_EXP, x, y, 0, 0, kExpPlateBody, kHeight);
    const int end = x + width - kExpPlateEndWidth;
    for (int column = x + kExpPlateBody; column < end; ++column)
        DrawRegion(g, RESCOM_IMG_WND_EXP, column, y, kExpPlateStretch, 0, 1, kHeight);
    DrawRegion(g, RESCOM_IMG_WND_EXP, end, y, kExpPlateEnd, 0, kExpPlateEndWidth, kHeight);
}

// How long the plate is drawn while `stock` is still to count.
int GetExpPlateWidth(int stock) {
    // The count, a column of the plate's blue after it, then the outline and the clear column of the plate's end.
    const int needed = kExpCountColumn + GetPlusValueWidth(stock, RESCOM_SEB_NUMBER05) + 3;
    return std::max(kExpPlateWidth, needed);
}

}  // namespace

void Draw_exp(Graphics& g, int ox, int oy, Human& human) {
    constexpr int kBarWidth = 25;
    ExpDisplay& exp = human.exp_;
    if (exp.state < ExpDisplay::kOpening) return;
    const int level = human.Get_guestData()->gameLv_;
    const int bar = level >= GuestData::GAMELV_MAX
                        ? kBarWidth
                        : GameUtil::RateConvert(exp.points, 0, GuestData::GetNextLvUpExp(level), 0, kBarWidth);
    // The plate and the count stand where the game sets them, the count from the person's foot, 18 columns into the
    // plate and a row above its top, so that the digits' top row stands over the plate's top outline; on a full
    // stage, whose places the show's layout sets, up to the next person's plate. Under a machine's standing mark, or
    // where another's label stands, the whole plate starts above it; across a play's clear or game-over mark, a clear
    // pixel above or below it, the shorter way; held down by the view's top or a bar over another's plate, a few pixels
    // aside, as takings step aside. The plate is drawn with its person's body, at his depth, and the
    // machines' screens and marks after all the figures, as the floor's drawing order sets: a guest walking nearer the
    // front passes over the plate, and a neighbour's screen, which stands where its machine does, lies over a plate
    // that stands across it; off a clear or game-over mark that comes up while it stands, the plate steps, a few
    // pixels a paint.
    constexpr int kPlateHeight = 15;
    // The plate's own length holds "EXP" and a plus; a count lengthens it, so that its digits stay on it.
    const int width = GetExpPlateWidth(exp.stock);
    // While the "LV UP" mark shows over the plate, which rises above the plate's top, the room takes it in, so that
    // at the view's top the mark slides in with the plate rather than be cut.
    const auto room = [&] {
        const Rect plate(ox - 18, oy - 43, width, 1 + kPlateHeight);
        if (!exp.levelUpShown) return plate;
        const Rect mark = AppData::GetInstance().resCom_->GetSeb(RESCOM_SEB_LVUP_MARK)->GetPixelRect();
        const int left = std::min(plate.X, ox - 5 + mark.X);
        const int top = std::min(plate.Y, oy - 39 + mark.Y);
        const int right = std::max(plate.X + plate.Width, ox - 5 + mark.X + mark.Width);
        return Rect(left, top, right - left, plate.Y + plate.Height - top);
    };
    if (!SlideIntoView(ox, oy, room())) return;
    const std::optional<int> lift = PlaceFloorLabel(exp.lift, room(), OwnerOf(human));
    if (!lift) return;
    ox += exp.lift.aside;
    oy -= *lift;
    DrawExpPlate(g, ox - 18, oy - 42, width);
    // The count is what is still to go into the bar, as the game sets: it runs down to "+0", and a level reached on
    // the last points shows its mark over a plate that reads "+0" while the bar starts the new level. No plate comes
    // up for a gain of nothing; the "+0" is the end of a count, held for the plate's last moment, and held as long as
    // the floor stands still, through placing a machine too (README).
    Draw_plusValue(g, ox, oy - 43, exp.stock, RESCOM_SEB_NUMBER05);
    DrawRegion(g, RESCOM_IMG_WND_EXP, ox - 15, oy - 33, 0, 15, bar, 3);
    if (exp.levelUpShown)
        DrawCommonFrame(g, ox - 5, oy - 39, RESCOM_SEB_LVUP_MARK, LoopPicture(exp.levelUpCount, 2, 6));
}

// The medals box is drawn with its person's body, at his depth among the floor's figures, as the plate is: a guest
// or machine standing nearer the front is drawn over it, and a machine's screen, drawn after every figure, over the
// part of it that lies across the screen. The floor's drawing order sets this; the box only keeps clear of the labels
// and marks that float over the floor.
void Draw_medal(Graphics& g, int ox, int oy, Human& human) {
    MedalDisplay& medal = human.medal_;
    if (medal.phase < MedalDisplay::kOpening) return;
    // The floor's box is laid out by its count's figures, a step for each and none for a comma: the count is written
    // ungrouped there, as the box's layout sets, unlike the profile's and the list's.
    const int width = GetFig(medal.held) * kFixedDigitWidth + 33;
    const auto room = [&] { return Rect(ox - width / 2 - 3, oy - 64, width + 6, 31); };
    if (!SlideIntoView(ox, oy, room())) return;
    const std::optional<int> lift = PlaceFloorLabel(medal.lift, room(), OwnerOf(human));
    if (!lift) return;
    ox += medal.lift.aside;
    const int y = oy - 50 - *lift;
    const int right = ox + width / 2;
    DrawMedalPlate(g, ox, y, width);
    DrawCommonImage(g, ox - width / 2, y + 4, RESCOM_IMG_MEDAL);
    // The word stands where the box's layout sets it, ten pixels before the right cap: its art, 枚 or "pc", leaves one
    // column of the plate before the cap's rim. Kept so.
    DrawCommonSeb(g, right - 10, y + 4, RESCOM_SEB_MEDAL_STR, RESCOM_IMG_MEDAL_STR, 1);
    DrawNumImage(g, RESCOM_SEB_NUMBER08, medal.held, right - 13, y + 4, 0, Graphics::ANCHOR_RIGHT);
    DrawMedalChange(g, ox, y, medal);
}

void DrawEffect(Graphics& g, int ox, int oy, Human& human) {
    const bool showsBalloons =
        GameScreen::Get().GetState() == GameScreen::STATE_MAIN && !human.Check_effStop(Human::EFFSTOP_FUKIDASHI);
    for (HumanEffect& effect : human.effect_) {
        if (effect.count < 0) continue;
        switch (effect.id) {
            case EFID_H_FUKIDASHI:
                if (showsBalloons) DrawBalloon(g, ox, oy, effect, human);
                break;
            case EFID_HEART: DrawHeart(g, ox, oy, effect, OwnerOf(human)); break;
            case EFID_GETVALUE_ICON_HUMAN: DrawValueIcon(g, ox, oy, effect, OwnerOf(human)); break;
            case EFID_DISP_FIREBAR: DrawFireBarRise(g, ox, oy, effect, OwnerOf(human)); break;
            default: break;
        }
    }
}

void Draw_charaFukidasi_cpos(Graphics& g, int x, int y, int fukidashiId, int fukidashiIndex, int value1) {
    Balloon& balloon = PrepareBalloon(fukidashiId, fukidashiIndex, value1);
    balloon.SetSpace(0, 0, 0, 0);
    balloon.Draw(g, x, y + 20);
}

void Draw_charaFukidasi_cpos_debug(Graphics& g, int x, int y, int fukidashiId, int fukidashiIndex) {
    PrepareBalloon(fukidashiId, fukidashiIndex, 0).Draw(g, x, y);
}

void Draw_fukidashiGenre(Graphics& g, int x, int y, int genre, int cnt) {
    constexpr int kWidth = 62;
    constexpr int kHeight = 21;
    x = GameScreen::IntoView(x, HalfBalloonWidth(kWidth));
    const int half = HalfBalloonWidth(kWidth);
    const Point clear = GameScreen::KeepClear(Rect(x - half, y, 2 * half, kHeight));
    x += clear.X;
    y += clear.Y;
    const MediaDiagnostics::AloftScope aloft;
    const int left = x - kWidth / 2;
    Draw_fukidashiBack(g, x, y, kWidth, false);
    g.SetColor(SC_WINDOW_BLACK);
    g.DrawString(Language::LT("ｼﾞｬﾝﾙ"), left, y + 3);
    Draw_icon(g, left + 33, y + 1, ICON_GENRE, genre);
    g.SetColor(SC_WINDOW_BLUE);
    g.DrawString("↑", left + 50, y + 3 - LoopPicture(cnt, 2, 3));
}

void Draw_fireBar(Graphics& g, int ox, int oy, const Human& human) {
    DrawGaugeFrame(g, ox, oy);
    DrawGaugeBar(g, ox, oy, GetGaugeWidth(human.GetParam(GuestData::PARAM_FIRE)));
}

void Draw_fireBar_addAnime(Graphics& g, int ox, int oy, int priValue, int nextValue, int cnt) {
    constexpr float kHopHeight = 4;
    const auto [hopStart, hopEnd, end] = Human::FIREBAR_ANIME.elements;
    const int before = GetGaugeWidth(priValue);
    const int after = GetGaugeWidth(nextValue);
    DrawGaugeFrame(g, ox, oy);
    if (cnt >= end) return;
    DrawGaugeBar(g, ox, oy, cnt < hopEnd ? before : after);
    if (cnt < hopStart || cnt >= hopEnd) return;
    const int hop = ToInt(GameUtil::GetParabolaValue(kHopHeight, hopEnd - hopStart, cnt - hopStart));
    DrawGaugeBar(g, ox + before, oy - hop, after - before);
}

}  // namespace brix::game
