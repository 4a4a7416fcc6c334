// What a machine shows beyond its chip: marks and balloons above it, its screen's step and the glow of a bonus.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "framework/base/scope_exit.h"
#include "framework/i18n/language.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/app/app_data.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/z_sort.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/app/my_config.h"
#include "game/data/game_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/hsc_data.h"
#include "game/data/item_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/store.h"
#include "game/sim/camera.h"
#include "game/sim/floor_labels.h"
#include "game/sim/game_machine.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "ids/common.h"
#include "ids/effect.h"
#include "ids/plazmora.h"

namespace brix::game {
namespace {

// Heights above the machine's centre.
constexpr int kBalloonRise = 60;
constexpr int kOpeningRise = 43;
constexpr int kSignRise = 42;
constexpr int kCornerRise = 36;
constexpr int kLvUpHopHeight = 4;
// The backs of the popularity and generation badges, and of the prize balloon, whose restock switch rises above it.
constexpr int kBadgeHeight = 21;
constexpr int kPrizeBalloonHeight = 24;
constexpr int kPrizeSwitchRise = 2;

// Timing tables: the count at which each step of a cycle ends.
constexpr Table EFFJUMP_ANIME = {8, 14, 22, 28, 108};
constexpr int ANIME_LP_JUMP_TIME = 10;
constexpr int ANIME_LP_JUMP_HEIGHT = 6;
constexpr Table ANIME_LACKPRIZE = {5, ANIME_LP_JUMP_TIME + 5, ANIME_LP_JUMP_TIME + 15, 2 * ANIME_LP_JUMP_TIME + 15,
                                   2 * ANIME_LP_JUMP_TIME + 55};
constexpr Table EFTIME_BREAKDOWN = {60, 63, 66, 69, 72};
constexpr Table BUILDAROUNDBONUS_EFFECT = {4, 8, 12, 16};
constexpr int kBonusGlowTime = BUILDAROUNDBONUS_EFFECT[3];

// The height of a mark that hops in every other step of its cycle, from `firstHop` on, and rests in the last.
template <int N>
int HopHeight(const Table<int, N>& ends, int firstHop, int height, int count) {
    const int time = count % ends[N - 1];
    const int step = TimingStep(ends, time);
    if (step == N - 1 || step % 2 != firstHop) return 0;
    const int start = step > 0 ? ends[step - 1] : 0;
    return ToInt(GameUtil::GetParabolaValue(height, ends[step] - start, time - start));
}

// The prize balloon's body, between its caps.
int PrizeBalloonWidth(const ItemData& prize) {
    constexpr int kDigitWidth = 8;
    // The counting word, which English leaves out.
    constexpr int kUnitWidth = 11;
    return 20 + (En() ? 0 : kUnitWidth) + kDigitWidth * GetFig(prize.haveNum_);
}

void DrawBreakdownSmoke(Graphics& g, int cx, int cy, int count) {
    const int step = TimingStep(EFTIME_BREAKDOWN, count % EFTIME_BREAKDOWN[4]);
    if (step == 0) return;
    DrawSeb(g, cx, cy, AppData::GetInstance().resEffect_, RESEFFECT_SEB_SATSMOKE03, RESEFFECT_IMG_SATSMOKE03, step - 1);
}

// The marks and balloons over a machine stand where the game sets them, and slide sideways into the view where the
// machine stands at its edge, and down into it where the machine stands near its top, so that they are seen whole;
// as the text balloons, they show only while the machine's middle stands in the view (IsInSight). From there they slide
// out from under what the screen lays over the floor, the room that they hop or bob in with them, so that a hop never
// takes them under it.
int BalloonIntoView(int x, int length) {
    return GameScreen::IntoView(x, HalfBalloonWidth(length));
}

// Where a balloon back of a body length stands, centred on x with its top at y, with the room that it hops in above
// and bobs in below.
Point PlaceBalloon(int x, int y, int length, int height, int hop, int bob) {
    const int centre = BalloonIntoView(x, length);
    const int half = HalfBalloonWidth(length);
    return Point(centre, y) + GameScreen::KeepClear(Rect(centre - half, y - hop, 2 * half, height + hop + bob));
}

int SpriteIntoView(const Ref<ResourceManager>& package, int seb, int frame, int x) {
    const Rect picture = package->GetSeb(seb)->GetPixelRect(frame);
    const int middle = x + picture.X + picture.Width / 2;
    return x + GameScreen::IntoView(middle, (picture.Width + 1) / 2) - middle;
}

Point PlaceSprite(const Ref<ResourceManager>& package, int seb, int frame, int x, int y, int hop, int bob) {
    const Rect picture = package->GetSeb(seb)->GetPixelRect(frame);
    const int across = SpriteIntoView(package, seb, frame, x);
    return Point(across, y) + GameScreen::KeepClear(Rect(across + picture.X, y + picture.Y - hop, picture.Width,
                                                         picture.Height + hop + bob));
}

// The level-up mark's room at its point, with its hop above, in camera coordinates.
Rect LvUpMarkRoom(Point at) {
    const Rect picture = AppData::GetInstance().resPlazMora_->GetSeb(RESPLAZMORA_SEB_TENANT_LVUP)->GetPixelRect(0);
    return Rect(at.X + picture.X, at.Y + picture.Y - kLvUpHopHeight, picture.Width, picture.Height + kLvUpHopHeight);
}

Point SlideLvUpMark(int x, int y) {
    return PlaceSprite(AppData::GetInstance().resPlazMora_, RESPLAZMORA_SEB_TENANT_LVUP, 0, x, y, kLvUpHopHeight, 0);
}

// Where the mark set at (x, y) stands slid into the view alone, as no cover moves it.
Point LvUpMarkInView(int x, int y) {
    return Point(SpriteIntoView(AppData::GetInstance().resPlazMora_, RESPLAZMORA_SEB_TENANT_LVUP, 0, x), y);
}

bool MeetsAny(const Rect& room, const Vector<Rect>& marks) {
    for (const Rect& mark : marks) {
        if (room.X < mark.X + mark.Width && mark.X < room.X + room.Width && room.Y < mark.Y + mark.Height &&
            mark.Y < room.Y + room.Height) {
            return true;
        }
    }
    return false;
}

// A mark slid to `slid` where it meets one of `others` stands beside the nearest of those that it meets, on the
// nearer side, where that spot is in the view and free of covers and of the others. Where both sides are taken, as
// on a crowded floor where a neighbour's clear mark lies on one side and another's mark on the other, it stands a
// clear pixel above or below one of them, the shorter way and up of two as short, by its own height at most, so that
// it stays by its machine. Where the way above that mark is shut, by the view's top or a cover, as under the bar, it
// may go as far down as just below it, however tall that is: else a level-up mark pushed down onto a game-over mark
// taller than itself would find no way off its letters. Else it stays, read at least. `roomAt` is the mark's room at
// a point.
template <typename RoomAt>
Point StandAside(Point slid, const Vector<Rect>& others, RoomAt roomAt) {
    const Rect room = roomAt(slid);
    if (!MeetsAny(room, others)) return slid;
    const auto isFree = [&](const Rect& moved) {
        return GameScreen::IsInsideTheSides(moved) && GameScreen::KeepClear(moved) == Point() &&
               !MeetsAny(moved, others);
    };
    std::optional<Point> beside;
    for (const Rect& mark : others) {
        for (const int shift : {mark.X - room.X - room.Width, mark.X + mark.Width - room.X}) {
            const Point at = slid + Point(shift, 0);
            if (beside && std::abs(shift) >= std::abs(beside->X - slid.X)) continue;
            if (isFree(roomAt(at))) beside = at;
        }
    }
    if (beside) return *beside;
    std::optional<Point> overOrUnder;
    for (const Rect& mark : others) {
        const int up = mark.Y - 1 - room.Y - room.Height;
        const Rect above = roomAt(slid + Point(0, up));
        const bool shutAbove = above.Y < 0 || GameScreen::KeepClear(above) != Point();
        for (const int shift : {up, mark.Y + mark.Height + 1 - room.Y}) {
            const int way = std::abs(shift);
            if (way > room.Height + 1 && !(shift > 0 && shutAbove && way <= room.Height + mark.Height + 1)) continue;
            if (overOrUnder) {
                const int best = overOrUnder->Y - slid.Y;
                if (way > std::abs(best) || (way == std::abs(best) && shift >= best)) continue;
            }
            const Point at = slid + Point(0, shift);
            const Rect moved = roomAt(at);
            if (moved.Y < 0 || moved.Y + moved.Height > GameScreen::GAME_VIEW_H) continue;
            if (isFree(moved)) overOrUnder = at;
        }
    }
    return overOrUnder.value_or(slid);
}

Point StandAside(Point slid, const Vector<Rect>& others) {
    return StandAside(slid, others, LvUpMarkRoom);
}

// What a machine lays over the floor is drawn while a box of 60 by 80 about its middle (camera coordinates) touches
// the view.
bool IsDrawnAt(Point centre) {
    constexpr int kHalfWidth = 30;
    constexpr int kHalfHeight = 40;
    return GameUtil::ChRectHitRect(centre.X - kHalfWidth, centre.Y - kHalfHeight, 2 * kHalfWidth, 2 * kHalfHeight, 0, 0,
                                   GameScreen::GAME_VIEW_W, GameScreen::GAME_VIEW_H, false);
}

// The clear and game-over marks stand at this offset from the machine's middle; their last frame is the whole mark,
// whose room the slide keeps clear.
constexpr Point kEndMarkOffset(-3, -34);
constexpr int kEndMarkWholeFrame = 5;
// The gap that parts two neighbours' end marks side by side: half a digit's cell, a space.
constexpr int kEndMarksApart = kFixedDigitWidth / 2;

// The clear or game-over mark of this sprite at a point, whole, and where the game sets it at (x, y), slid into the
// view and out from under the covers.
Rect EndMarkRoomAt(int seb, Point at) {
    const Rect picture = AppData::GetInstance().resCom_->GetSeb(seb)->GetPixelRect(kEndMarkWholeFrame);
    return Rect(at.X + picture.X, at.Y + picture.Y, picture.Width, picture.Height);
}

Point SlideEndMark(int seb, int x, int y) {
    return PlaceSprite(AppData::GetInstance().resCom_, seb, kEndMarkWholeFrame, x + kEndMarkOffset.X,
                       y + kEndMarkOffset.Y, 0, 0);
}

// What the placing of the clear and game-over marks depends on, that it is made once for all of them while none of
// it changes: of each machine in sight, its id, its middle, its mark's sprite or -1, the count on its prize balloon
// or -1, and whether its location test's sign shows.
struct EndMarkScene {
    Vector3D camera;
    int viewWidth = 0;
    int viewHeight = 0;
    // The prize balloon's length.
    bool isEnglish = false;
    std::vector<RectangleF> covers;
    std::vector<std::array<int, 6>> machines;
    bool operator==(const EndMarkScene&) const = default;
};

// A clear or game-over mark comes up at once where the game sets it, over a guest's plate, a neighbour's takings or a
// neighbour's level-up mark that may stand there already, one that found no spot beside it; the plate, drawn under
// it, would lose its figure to its letters, the takings, drawn over it, would hide them, and of the level-up mark and
// the end mark, the one drawn later would hide the other's. When it first comes up, the mark starts where it is clear
// of them instead, the shortest way within its machine's room: up or down by its own height at most, aside by half its
// width, inside the view and clear of the covers and of the other marks over the machines, a clear pixel off a plate
// or takings and a space aside from a mark, as two end marks keep. Where no such spot is free it comes up where it is
// set, over what stands there, which steps off it as a label steps off any mark that comes up: the game shows the
// play's result the moment it ends, for its whole show. Once up it keeps its spot until it ends, so that nothing
// jumps. Its own machine's takings rise under it where the game sets them.
struct EndMarkHold {
    int machine = 0;
    Point middle;  // the machine's middle on the map
    int seb = 0;
    Point placed;                // where it is set, on the floor, when it last looked for its spot
    std::int64_t paint = 0;      // the latest paint that asked for it
    int lastCount = 0;           // the play's count at the latest ask
    bool isSettled = false;      // whether it has been drawn where it shows
    std::optional<Point> shift;  // off where it is set; none until it has looked, or while it looks again
};

std::vector<EndMarkHold> endMarkHolds;
bool isChoosingAnEndMarksSpot = false;

// The shift that brings a mark's room clear of the plates and the marks standing where it comes up, the least way
// within its machine's room; none where it finds no room.
std::optional<Point> ClearOfWhatStands(const GameMachine& owner, const Rect& room) {
    Vector<Rect> standing;
    for (const Rect& label : GetStandingPeoplesLabels()) {
        standing.Add(Rect(label.X - 1, label.Y - 1, label.Width + 2, label.Height + 2));
    }
    for (const Rect& figure : GetStandingRisingFigures(owner.GetCenterSpos())) {
        standing.Add(Rect(figure.X - 1, figure.Y - 1, figure.Width + 2, figure.Height + 2));
    }
    // Its own machine's level-up mark stands where the game sets it by its mark, as its prize balloon does.
    for (const Ref<GameMachine>& machine : store::GameMachineList()) {
        if (machine.Get() == &owner) continue;
        for (const Rect& mark : machine->GetShownMarkRects()) {
            standing.Add(Rect(mark.X - kEndMarksApart, mark.Y - 1, mark.Width + 2 * kEndMarksApart, mark.Height + 2));
        }
    }
    if (!MeetsAny(room, standing)) return Point();
    const auto isFree = [&](Point shift) {
        const Rect moved(room.X + shift.X, room.Y + shift.Y, room.Width, room.Height);
        if (2 * std::abs(shift.X) > room.Width || std::abs(shift.Y) > room.Height) return false;
        if (!GameScreen::IsInsideTheSides(moved) || moved.Y < 0 || moved.Y + moved.Height > GameScreen::GAME_VIEW_H)
            return false;
        return GameScreen::KeepClear(moved) == Point() && !MeetsAny(moved, standing);
    };
    std::vector<int> across{0};
    std::vector<int> down{0};
    for (const Rect& other : standing) {
        across.push_back(other.X - (room.X + room.Width));
        across.push_back(other.X + other.Width - room.X);
        down.push_back(other.Y - (room.Y + room.Height));
        down.push_back(other.Y + other.Height - room.Y);
    }
    const auto length = [](Point shift) { return std::abs(shift.X) + std::abs(shift.Y); };
    std::optional<Point> best;
    for (const int x : across) {
        for (const int y : down) {
            const Point shift(x, y);
            if (best && (length(shift) > length(*best) || (length(shift) == length(*best) && shift.Y >= best->Y)))
                continue;
            if (isFree(shift)) best = shift;
        }
    }
    return best;
}

// The hold of the machine's mark that shows now at `placed`, looking for its spot while it has none. Where the view's
// edge or a cover moves the place where it is set, as the view scrolls, it looks again at once from there. The labels
// that ask before it is drawn see it clear of the plates of the paint before; as it is drawn (`isDrawn`) for the first
// time, after the plates of this paint, it looks once more.
const EndMarkHold& HoldEndMark(const GameMachine& machine, int seb, Point placed, bool isDrawn) {
    const std::int64_t paint = GetFloorPaintCount();
    const int count = machine.gameAnime_->game_[GameAnime::COMMON_STATECNT];
    const Point middle = machine.GetCenterSpos();
    const Point onTheFloor = placed - Camera::ConvertScreenToCamera(Point(0, 0));
    const auto mine = [&](const EndMarkHold& h) { return h.machine == machine.uid_; };
    auto hold = std::ranges::find_if(endMarkHolds, mine);
    // A mark not asked for through a paint has gone, or its machine left the view: it comes up anew.
    if (hold != endMarkHolds.end() &&
        (hold->seb != seb || hold->middle != middle || hold->paint + 1 < paint || count < hold->lastCount)) {
        endMarkHolds.erase(hold);
        hold = endMarkHolds.end();
    }
    if (hold == endMarkHolds.end()) {
        if (!isChoosingAnEndMarksSpot)
            std::erase_if(endMarkHolds, [&](const EndMarkHold& h) { return h.paint + 1 < paint; });
        endMarkHolds.push_back(
            {.machine = machine.uid_, .middle = middle, .seb = seb, .placed = onTheFloor, .paint = paint});
        hold = endMarkHolds.end() - 1;
    }
    hold->paint = paint;
    hold->lastCount = count;
    if (hold->placed != onTheFloor) hold->shift.reset();
    hold->placed = onTheFloor;
    const bool settles = isDrawn && !hold->isSettled;
    if (isChoosingAnEndMarksSpot || (!settles && hold->shift)) return *hold;
    // What it keeps clear of asks where the neighbours' marks stand, and theirs where this one does: it is set there
    // while it looks.
    isChoosingAnEndMarksSpot = true;
    const ScopeExit chosen([] { isChoosingAnEndMarksSpot = false; });
    const std::optional<Point> shift = ClearOfWhatStands(machine, EndMarkRoomAt(seb, placed));
    // The neighbours' asks may have moved it in the list.
    EndMarkHold& held = *std::ranges::find_if(endMarkHolds, mine);
    held.shift = shift.value_or(Point());
    if (settles) held.isSettled = true;
    return held;
}

// The location test's sign, which blinks between its two pictures, where it stands over the middle at (x, y).
constexpr int kSignBlinkTime = 10;

Rect LocationSignRoom(int x, int y, int frame) {
    const Ref<ResourceManager>& package = AppData::GetInstance().resCom_;
    const Rect picture = package->GetSeb(RESCOM_SEB_LOCATIONTEST_SIGNBOARD)->GetPixelRect(frame);
    const Point at = PlaceSprite(package, RESCOM_SEB_LOCATIONTEST_SIGNBOARD, frame, x, y - kSignRise, 0, 0);
    return Rect(at.X + picture.X, at.Y + picture.Y, picture.Width, picture.Height);
}

// A level-up mark in sight, where the game sets it and where it stands slid into the view and from under the covers.
struct LvUpMarkSlide {
    const GameMachine* machine;
    Point slid;
    bool isMoved;
};

// What the placing of the level-up marks depends on, that it is made once for all of them while none of it changes,
// as through one paint, where each label asks for the marks again.
struct LvUpMarkScene {
    Vector3D camera;
    int viewWidth = 0;
    int viewHeight = 0;
    // The prize balloon's length.
    bool isEnglish = false;
    std::vector<RectangleF> covers;
    // Of each machine in the list: its id, its middle, whether its mark shows, its end mark's sprite or -1, the count
    // on its prize balloon or -1, and whether its location test's sign shows, which a neighbour's end mark keeps off.
    std::vector<std::array<int, 7>> machines;
    bool operator==(const LvUpMarkScene&) const = default;
};

// At rest at (x, y), risen by `rise` now, within `hop` above and `bob` below.
void DrawCommonSebClear(Graphics& g, int x, int y, int seb, int image, int frame, int rise, int hop, int bob) {
    const Point at = PlaceSprite(AppData::GetInstance().resCom_, seb, frame, x, y, hop, bob);
    DrawCommonSeb(g, at.X, at.Y - rise, seb, image, frame);
}

constexpr int kBobHeight = 1;

// A front balloon drawn as a picture stands where the game sets it, slid as the marks are, and then clear of the
// front balloons that the machines before it have shown in this paint: two machines just built side by side would
// each show their sign half over the other's letters.
void DrawFrontSign(Graphics& g, int machine, int x, int y, int seb, int image, int rise, int hop, int bob) {
    const Ref<ResourceManager>& package = AppData::GetInstance().resCom_;
    const Point at = PlaceSprite(package, seb, 0, x, y, hop, bob);
    const Rect picture = package->GetSeb(seb)->GetPixelRect(0);
    const Point shift = PlaceMachineSign(
        Rect(at.X + picture.X, at.Y + picture.Y - hop, picture.Width, picture.Height + hop + bob), machine);
    DrawCommonSeb(g, at.X + shift.X, at.Y + shift.Y - rise, seb, image, 0);
}

void DrawOpeningSign(Graphics& g, int machine, int x, int y, int bob, bool isNewGame) {
    DrawFrontSign(g, machine, x, y, isNewGame ? RESCOM_SEB_FUKIDASHI02 : RESCOM_SEB_FUKIDASHI03,
                  isNewGame ? RESCOM_IMG_FUKIDASHI02 : RESCOM_IMG_FUKIDASHI03, -bob, 0, kBobHeight);
}

void DrawCornerSign(Graphics& g, int machine, int x, int y, int count) {
    constexpr int kHopTime = 20;
    constexpr int kHopHeight = 5;
    const int hop = count < kHopTime ? ToInt(GameUtil::GetParabolaPos(kHopHeight, kHopTime, count)) : 0;
    DrawFrontSign(g, machine, x, y, RESCOM_SEB_FUKIDASHI01, RESCOM_IMG_FUKIDASHI01, hop, kHopHeight, 0);
}

// Null for a balloon that is no plain text.
String TextOf(const GameMachine::Fukidashi& balloon) {
    const bool isVersus = balloon.value != GameMachine::COOPERATE_ID_NORMAL;
    switch (balloon.type) {
        case GameMachine::TF_TYPE_COOPERATE:
            return Language::LT(isVersus ? "<pic=pic_icon_cooperate1>対戦ﾌﾟﾚｲ台!"
                                         : "<pic=pic_icon_cooperate0>協力ﾌﾟﾚｲ台!");
        case GameMachine::TF_TYPE_COOPERATE_START:
            return Language::LT(isVersus ? "<pic=pic_icon_cooperate1>対戦ｽﾀｰﾄ!"
                                         : "<pic=pic_icon_cooperate0>協力ﾌﾟﾚｲｽﾀｰﾄ!");
        case GameMachine::TF_TYPE_COOPERATE_CONTINUEWIN: return Language::LT("<0>連勝!", balloon.value);
        case GameMachine::TF_TYPE_LVUP: return Language::LT("ﾚﾍﾞﾙｱｯﾌﾟ!");
        default: return nullptr;
    }
}

std::optional<GameDisplay> DisplayOf(const GameData& row, int mode, int count) {
    constexpr int kScreenStepTime = 6;
    constexpr int kSeatStepTime = 8;
    constexpr Table kSeatHeights = {0, 1, GameDisplay::SEAT_HIGHEST, 1};
    const int restValue = mode == DANIME_STOP ? 1 : 0;
    const bool moves = mode == DANIME_UPDATE;
    switch (row.GetMapchipData()->mapchipAnimeType_) {
        case MapchipData::MAPCHIPANIMETYPE_ANIME:
            return GameDisplay{GAMEDISPLAYTYPE_ANIME, mode, moves ? count / kScreenStepTime % 2 + 1 : restValue};
        case MapchipData::MAPCHIPANIMETYPE_BIG00:
            return GameDisplay{GAMEDISPLAYTYPE_UPDOWN, mode,
                               moves ? kSeatHeights[count / kSeatStepTime % kSeatHeights.Length()] : restValue};
        default: return std::nullopt;
    }
}

}  // namespace

Point GameMachine::GetCenterSpos() const {
    const Point tile = Map::GetScreenPos(baseAddress_);
    switch (Get_gameData()->mapchipPattern_) {
        case 0: return tile + Point(30, -15);
        case 1: return tile + Point(inversion_ != 0 ? 45 : 15, -22);
        case 2: return tile + Point(30, -30);
        default: return tile;
    }
}

void GameMachine::Draw_afterZSort(Graphics& g) const {
    Draw_screenAfterZSort(g);
    Draw_marksAfterZSort(g);
}

// A crane's play draws its claw and prizes and no mark; any other play draws only its clear or game-over mark.
void GameMachine::Draw_screenAfterZSort(Graphics& g) const {
    const Point centre = Camera::ConvertScreenToCamera(GetCenterSpos());
    if (IsDrawnAt(centre) && gameAnime_->Is_gameAnime_ufo()) Draw_gameAnime(g, false, centre.X, centre.Y);
}

void GameMachine::Draw_marksAfterZSort(Graphics& g) const {
    const Point centre = Camera::ConvertScreenToCamera(GetCenterSpos());
    if (!IsDrawnAt(centre)) return;
    if (!gameAnime_->Is_gameAnime_ufo()) Draw_gameAnime(g, false, centre.X, centre.Y);
    // The screen's own parts lay over the machine, but not over what it shows above it to be read.
    const MediaDiagnostics::AloftScope aloft;
    // Its text balloons ("故障中", "連勝!" and the rest) stand where the game sets them, above its middle, where a
    // neighbour's mark or sign may stand: they slide off it, as a guest's balloon does, rather than hide its words.
    const TextBalloonsOffMarks offMarks;
    if (!gameMachineFukidashi.IsEmpty()) return DrawFrontBalloon(g, centre.X, centre.Y);
    if (state_ == STATE_NORMAL) DrawStatus(g, centre.X, centre.Y);
    DrawInformation(g, centre.X, centre.Y);
}

std::optional<Rect> GameMachine::GetPrizeBurstRoom() const {
    const Point centre = Camera::ConvertScreenToCamera(GetCenterSpos());
    if (!MyConfig::DEBUG_WORK_GAMEMACHINE_ANIME || !IsDrawnAt(centre)) return std::nullopt;
    return gameAnime_->GetPrizeBurstRoom(centre.X, centre.Y);
}

void GameMachine::Draw_gameAnime(Graphics& g, bool isTournament, int ox, int oy) const {
    if (MyConfig::DEBUG_WORK_GAMEMACHINE_ANIME) gameAnime_->Draw_main(g, isTournament, ox, oy);
}

// A play's event shows its mark over the screen, swaying a step every two frames: a heart won jumps out as a guest's
// heart does, a development point stands at its height, and a capture rises into place. The marks read the machine's
// own record of the event, which no rule fills and the save keeps empty, and the play's event state is never entered,
// so nothing shows; nothing calls this either.
void GameMachine::Draw_commonGameAnime(Graphics& g, int ox, int oy) const {
    enum { kHeartMark, kDevelopmentMark, kCaptureMark };
    if (game_.Length() < GameAnime::COMMON_MAX) return;
    if (game_[GameAnime::COMMON_STATE] != GameAnime::COMMONSTATE_EVENT) return;
    const int kind = game_[GameAnime::COMMON_GAME_ME_ID];
    const int step = game_[GameAnime::COMMON_STATECNT] / 2;
    const auto& sway = GameAnime::GP_GAMEEFFPOS_MARK[step % GameAnime::GP_GAMEEFFPOS_MARK.Length()];
    const Point mark(ox + sway[0], oy + sway[1] + GameAnime::GP_GAMEEFFPOSY_MARK[kind]);
    switch (kind) {
        case kHeartMark: {
            const auto& jump = COMMON_GAME_HEARTGET_DATA[Min(step, COMMON_GAME_HEARTGET_DATA.Length() - 1)];
            return DrawCommonFrame(g, mark.X, mark.Y - jump[1], RESCOM_SEB_GP_GETHEART, jump[2]);
        }
        case kDevelopmentMark: return DrawCommonFrame(g, mark.X, mark.Y, RESCOM_SEB_GP_EVENTMARK, 0);
        case kCaptureMark: {
            const auto& rise = GameAnime::COMMON_GAME_CAPTUREGET_DATA;
            return DrawCommonFrame(g, mark.X, mark.Y + rise[0] - rise[Min(step, rise.Length() - 1)],
                                   RESCOM_SEB_GP_EVENTMARK, 0);
        }
        default: return;
    }
}

Rect GameMachine::GetLvUpMarkRect() const {
    const Rect mark = AppData::GetInstance().resPlazMora_->GetSeb(RESPLAZMORA_SEB_TENANT_LVUP)->GetPixelRect(0);
    const Point anchor = GetCenterSpos() + Point(0, kBalloonRise);
    return Rect(anchor.X + mark.X, anchor.Y - mark.Y + kLvUpHopHeight, mark.Width, mark.Height + kLvUpHopHeight);
}

// The level-up mark is no notice to be read once: it stands for as long as the machine's kind has the experience to
// level up, so a row left unlevelled keeps it, month after month, until the player levels it.
bool GameMachine::ShowsLvUpMark() const {
    return gameMachineFukidashi.IsEmpty() && state_ == STATE_NORMAL && !IsUnreachable() && !Is_breakDown() &&
           Get_gameData()->Is_lvUpAble();
}

bool GameMachine::ShowsPrizeBalloon() const {
    if (!gameMachineFukidashi.IsEmpty() || (Get_gameData()->IsLocationTestGameData() && state_ == STATE_NORMAL)) {
        return false;
    }
    return IsCreanGameLackPrize() || (IsPointedAt() && Get_gameData()->GetInfoType() == GameData::INFOTYPE_UFO);
}

bool GameMachine::IsPointedAt() const {
    const Camera& camera = Camera::GetInstance();
    return state_ == STATE_NORMAL && camera.IsCursorShown() && camera.subGameMachine_ &&
           camera.subGameMachine_->uid_ == uid_;
}

Vector<Rect> GameMachine::GetStandingMarkRects() const {
    Vector<Rect> marks;
    const Point centre = Camera::ConvertScreenToCamera(GetCenterSpos());
    if (!GameScreen::IsInSight(centre.X, centre.Y)) return marks;
    if (ShowsLvUpMark()) marks.Add(LvUpMarkRoom(PlaceLvUpMark(centre.X, centre.Y - kBalloonRise)));
    if (const std::optional<Rect> balloon = GetPrizeBalloonRoom()) marks.Add(*balloon);
    return marks;
}

std::optional<Rect> GameMachine::GetPrizeBalloonRoom() const {
    constexpr int kCapWidth = 6;
    const Point centre = Camera::ConvertScreenToCamera(GetCenterSpos());
    if (!GameScreen::IsInSight(centre.X, centre.Y) || !ShowsPrizeBalloon()) return std::nullopt;
    const int body = PrizeBalloonWidth(*AppData::GetInstance().itemData_[ufoItem_]);
    const int width = body + 2 * kCapWidth;
    const Point at = PlacePrizeBalloon(centre.X, centre.Y - kBalloonRise);
    return Rect(at.X - width / 2, at.Y - ANIME_LP_JUMP_HEIGHT - kPrizeSwitchRise, width,
                kPrizeBalloonHeight + ANIME_LP_JUMP_HEIGHT + kPrizeSwitchRise);
}

bool GameMachine::StandsNearerThan(const GameMachine& other) const {
    const int y = Camera::ConvertScreenToCamera(GetCenterSpos()).Y;
    const int otherY = Camera::ConvertScreenToCamera(other.GetCenterSpos()).Y;
    return y != otherY ? y > otherY : uid_ < other.uid_;
}

// The marks of machines one behind the other stand apart where the game sets them, but the slide out from under
// what covers the floor can bring the farther one's mark down onto the nearer one's, as under the top bar, where the
// nearer one's may have slid too. It stands beside that mark instead, on the nearer side, where that spot is in the
// view and free of covers and of the other machines' marks; else it stays on it, read at least. A mark that a cover
// has moved keeps clear of the marks that stand unmoved and of where the nearer moved ones stand, each placed by the
// same rule, nearest first.
// The game sets each mark at its own machine alone, so that on a crowded floor the marks of machines a cell or two
// apart come to lie one over the other's letters, and over a neighbour's clear or game-over mark or prize balloon: of
// two that would meet, the farther one stands just beside the nearer one by the same rule, or beside that mark or
// balloon, for as long as it shows. On an open floor, where no mark meets another, each stands where the game sets it.
Point GameMachine::PlaceLvUpMark(int x, int y) const {
    const Point mine = SlideLvUpMark(x, y);
    static LvUpMarkScene scene;
    static std::vector<std::pair<const GameMachine*, Point>> placed;
    LvUpMarkScene now{Camera::pos, GameScreen::GAME_VIEW_W, GameScreen::GAME_VIEW_H, En(), GameScreen::floorCovers, {}};
    for (const Ref<GameMachine>& machine : store::GameMachineList()) {
        const Point centre = Camera::ConvertScreenToCamera(machine->GetCenterSpos());
        const std::optional<int> end = machine->gameAnime_->GetEndMarkSeb();
        const int prizes =
            machine->ShowsPrizeBalloon() ? AppData::GetInstance().itemData_[machine->ufoItem_]->haveNum_ : -1;
        now.machines.push_back({machine->uid_, centre.X, centre.Y, machine->ShowsLvUpMark() ? 1 : 0, end.value_or(-1),
                                prizes, machine->GetLocationSignRooms().IsEmpty() ? 0 : 1});
    }
    if (!(now == scene)) {
        scene = std::move(now);
        placed.clear();
        Vector<Rect> taken;
        std::vector<std::pair<const GameMachine*, Rect>> ends;
        std::vector<LvUpMarkSlide> marks;
        for (const Ref<GameMachine>& machine : store::GameMachineList()) {
            // Beside a neighbour's end mark it keeps a space from it, as two end marks do: edge to edge, "CLEAR"
            // and "LV" read as one word.
            if (const std::optional<Rect> end = machine->GetEndMarkRoom()) {
                ends.emplace_back(machine.Get(),
                                  Rect(end->X - kEndMarksApart, end->Y, end->Width + 2 * kEndMarksApart, end->Height));
            }
            if (const std::optional<Rect> prizes = machine->GetPrizeBalloonRoom())
                ends.emplace_back(machine.Get(), *prizes);
            const Point centre = Camera::ConvertScreenToCamera(machine->GetCenterSpos());
            if (!GameScreen::IsInSight(centre.X, centre.Y) || !machine->ShowsLvUpMark()) continue;
            const Point set(centre.X, centre.Y - kBalloonRise);
            const Point slid = SlideLvUpMark(set.X, set.Y);
            marks.push_back({machine.Get(), slid, slid != LvUpMarkInView(set.X, set.Y)});
        }
        std::ranges::stable_sort(marks,
                                 [](const auto& a, const auto& b) { return a.machine->StandsNearerThan(*b.machine); });
        for (const bool moved : {false, true}) {
            for (const LvUpMarkSlide& mark : marks) {
                if (mark.isMoved != moved) continue;
                // A machine's own end mark and prize balloon stand where the game sets them by its level-up mark:
                // the game draws the mark after its screen, a little over the top of its own CLEAR, GAME OVER or
                // GET!, for the moment that that shows, and the mark keeps its place over its machine.
                Vector<Rect> others = taken;
                for (const auto& [machine, end] : ends) {
                    if (machine != mark.machine) others.Add(end);
                }
                const Point at = StandAside(mark.slid, others);
                placed.emplace_back(mark.machine, at);
                taken.Add(LvUpMarkRoom(at));
            }
        }
    }
    for (const auto& [machine, at] : placed) {
        if (machine == this) return at;
    }
    return mine;
}

// The game sets each clear or game-over mark over its own machine alone, and the plays of two neighbours may end
// together: the two marks would stand one over the other's letters for the moment that they show. Of two that would
// meet, or stand edge to edge, the farther one stands a space beside the nearer one, by the level-up marks' rule,
// nearest first. So it does by a neighbouring crane's prize balloon, or a neighbour's location test's sign, that it
// would stand over: the balloon hops and the sign blinks where the game sets them, and the mark, which shows for a
// moment, makes way. On an open floor each stands where the game sets it.
Point GameMachine::PlaceEndMark(int x, int y, bool isDrawn) const {
    const std::optional<int> seb = gameAnime_->GetEndMarkSeb();
    if (!seb || !GameScreen::IsInSight(x, y)) return Point(x, y) + kEndMarkOffset;
    const Point slid = SlideEndMark(*seb, x, y);
    static EndMarkScene scene;
    static std::vector<std::pair<int, Point>> shifts;
    EndMarkScene now{Camera::pos, GameScreen::GAME_VIEW_W, GameScreen::GAME_VIEW_H, En(), GameScreen::floorCovers, {}};
    std::vector<const GameMachine*> shown;
    // What the neighbours show above them that a mark stands aside from, as a level-up mark does, and whose.
    std::vector<std::pair<const GameMachine*, Rect>> standing;
    for (const Ref<GameMachine>& machine : store::GameMachineList()) {
        const std::optional<int> end = machine->gameAnime_->GetEndMarkSeb();
        const Point centre = Camera::ConvertScreenToCamera(machine->GetCenterSpos());
        if (!GameScreen::IsInSight(centre.X, centre.Y)) continue;
        const std::optional<Rect> prizes = machine->GetPrizeBalloonRoom();
        const Vector<Rect> signs = machine->GetLocationSignRooms();
        if (prizes) standing.emplace_back(machine.Get(), *prizes);
        for (const Rect& sign : signs) standing.emplace_back(machine.Get(), sign);
        now.machines.push_back({machine->uid_, centre.X, centre.Y, end.value_or(-1),
                                prizes ? AppData::GetInstance().itemData_[machine->ufoItem_]->haveNum_ : -1,
                                signs.IsEmpty() ? 0 : 1});
        if (end) shown.push_back(machine.Get());
    }
    if (!(now == scene)) {
        scene = std::move(now);
        shifts.clear();
        std::ranges::stable_sort(shown, [](const auto* a, const auto* b) { return a->StandsNearerThan(*b); });
        Vector<Rect> taken;
        for (const GameMachine* machine : shown) {
            const int mark = *machine->gameAnime_->GetEndMarkSeb();
            const Point centre = Camera::ConvertScreenToCamera(machine->GetCenterSpos());
            const Point alone = SlideEndMark(mark, centre.X, centre.Y);
            // A machine's own prize balloon and sign stand where the game sets them by its mark.
            Vector<Rect> others = taken;
            for (const auto& [owner, room] : standing) {
                if (owner != machine) others.Add(room);
            }
            const Point at = StandAside(alone, others, [&](Point p) { return EndMarkRoomAt(mark, p); });
            shifts.emplace_back(machine->uid_, at - alone);
            // Two marks edge to edge read as one word ("クリアクリア"): a later one keeps a space's width from
            // either side of it, and a clear pixel above and below.
            const Rect room = EndMarkRoomAt(mark, at);
            taken.Add(Rect(room.X - kEndMarksApart, room.Y - 1, room.Width + 2 * kEndMarksApart, room.Height + 2));
        }
    }
    Point placed = slid;
    for (const auto& [machine, shift] : shifts) {
        if (machine == uid_) placed = slid + shift;
    }
    return placed + HoldEndMark(*this, *seb, placed, isDrawn).shift.value_or(Point());
}

std::optional<Rect> GameMachine::GetEndMarkRoom() const {
    const std::optional<int> seb = gameAnime_->GetEndMarkSeb();
    const Point centre = Camera::ConvertScreenToCamera(GetCenterSpos());
    if (!MyConfig::DEBUG_WORK_GAMEMACHINE_ANIME || !seb || !IsDrawnAt(centre) ||
        !GameScreen::IsInSight(centre.X, centre.Y))
        return std::nullopt;
    return EndMarkRoomAt(*seb, PlaceEndMark(centre.X, centre.Y));
}

Vector<Rect> GameMachine::GetShownMarkRects() const {
    Vector<Rect> marks = GetStandingMarkRects();
    const Point centre = Camera::ConvertScreenToCamera(GetCenterSpos());
    if (!GameScreen::IsInSight(centre.X, centre.Y)) return marks;
    if (const std::optional<Rect> end = GetEndMarkRoom()) marks.Add(*end);
    if (const std::optional<Rect> burst = GetPrizeBurstRoom()) marks.Add(*burst);
    if (!GetLocationSignRooms().IsEmpty())
        marks.Add(LocationSignRoom(centre.X, centre.Y, stateCnt_ / kSignBlinkTime % 2));
    return marks;
}

Vector<Rect> GameMachine::GetLocationSignRooms() const {
    Vector<Rect> rooms;
    const Point centre = Camera::ConvertScreenToCamera(GetCenterSpos());
    if (!GameScreen::IsInSight(centre.X, centre.Y) || !gameMachineFukidashi.IsEmpty() || state_ != STATE_NORMAL ||
        !Get_gameData()->IsLocationTestGameData()) {
        return rooms;
    }
    for (const int frame : {0, 1}) rooms.Add(LocationSignRoom(centre.X, centre.Y, frame));
    return rooms;
}

// The restock switch stands above the balloon's top, and the balloon of a crane out of prizes hops.
Point GameMachine::PlacePrizeBalloon(int x, int y) const {
    const int body = PrizeBalloonWidth(*AppData::GetInstance().itemData_[ufoItem_]);
    return PlaceBalloon(x, y, body, kPrizeBalloonHeight, ANIME_LP_JUMP_HEIGHT + kPrizeSwitchRise, 0);
}

void GameMachine::DrawStatus(Graphics& g, int cx, int cy) const {
    const int y = cy - kBalloonRise;
    if (IsUnreachable() || Is_breakDown()) {
        if (GameScreen::IsInSight(cx, cy))
            DrawWarningBalloon(g, Language::LT(IsUnreachable() ? "利用できない" : "故障中"), cx, y);
    } else if (Get_gameData()->Is_lvUpAble() && GameScreen::IsInSight(cx, cy)) {
        const Point at = PlaceLvUpMark(cx, y);
        DrawSeb(g, at.X, at.Y - HopHeight(EFFJUMP_ANIME, 0, kLvUpHopHeight, stateCnt_),
                AppData::GetInstance().resPlazMora_, RESPLAZMORA_SEB_TENANT_LVUP, RESPLAZMORA_IMG_TENANT_LVUP, 0);
    }
    if (Is_breakDown()) DrawBreakdownSmoke(g, cx, cy, stateCnt_);
}

void GameMachine::DrawInformation(Graphics& g, int cx, int cy) const {
    const Ref<GameData> row = Get_gameData();
    const bool isPointedAt = IsPointedAt();
    const int y = cy - kBalloonRise;
    if (!GameScreen::IsInSight(cx, cy)) return;
    if (row->IsLocationTestGameData() && state_ == STATE_NORMAL) {
        DrawCommonSebClear(g, cx, cy - kSignRise, RESCOM_SEB_LOCATIONTEST_SIGNBOARD, RESCOM_IMG_LOCATIONTEST_SIGNBOARD,
                           stateCnt_ / kSignBlinkTime % 2, 0, 0, 0);
    } else if (IsCreanGameLackPrize()) {
        const Point at = PlacePrizeBalloon(cx, y);
        Draw_creanPrizeInfo(g, at.X, at.Y - HopHeight(ANIME_LACKPRIZE, 1, ANIME_LP_JUMP_HEIGHT, stateCnt_));
    } else if (isPointedAt && row->GetInfoType() == GameData::INFOTYPE_UFO) {
        const Point at = PlacePrizeBalloon(cx, y);
        Draw_creanPrizeInfo(g, at.X, at.Y);
    } else if (isPointedAt && row->Is_highScoreChallengeData()) {
        Draw_highScoreInfo(g, cx, y);
    }
}

void GameMachine::DrawFrontBalloon(Graphics& g, int cx, int cy) const {
    const Fukidashi& balloon = gameMachineFukidashi[0];
    if (balloon.count < 0 || !GameScreen::IsInSight(cx, cy)) return;
    constexpr int kBobTime = 4;
    const int bob = balloon.count / kBobTime % 2;
    const int y = cy - kBalloonRise + bob;
    // A badge, as the signs, stands clear of the front balloons shown before it (DrawFrontSign).
    const auto badgeAt = [&](int length) {
        const Point at = PlaceBalloon(cx, cy - kBalloonRise, length, kBadgeHeight, 0, 1);
        const int half = HalfBalloonWidth(length);
        return at + PlaceMachineSign(Rect(at.X - half, at.Y, 2 * half, kBadgeHeight + 1), uid_);
    };
    switch (balloon.type) {
        case TF_TYPE_OPEN:
            return DrawOpeningSign(g, uid_, cx, cy - kOpeningRise, bob, Get_gameData()->Is_playInfo_gameMachine());
        case TF_TYPE_OPEN_MOVEFINISH: return DrawOpeningSign(g, uid_, cx, cy - kOpeningRise, bob, false);
        case TF_TYPE_GENEUP: {
            const Point at = badgeAt(GenerationBalloonLength(balloon.value));
            return Draw_fukidashiGeneration(g, at.X, at.Y + bob, balloon.value, 0);
        }
        case TF_TYPE_SPCORNER: return DrawCornerSign(g, uid_, cx, cy - kCornerRise, balloon.count);
        case TF_TYPE_UP_POPULAR: {
            const Point at = badgeAt(PopularityBalloonLength(balloon.value));
            return Draw_fukidashiAddPopular(g, at.X, at.Y + bob, balloon.value);
        }
        case TF_TYPE_COOPERATE_START: return game::Draw_fukidashi(g, TextOf(balloon), cx, y);
        default:
            if (const String text = TextOf(balloon); !text.IsNull()) game::Draw_fukidashi(g, text, cx, y + bob);
    }
}

void GameMachine::Draw_fukidashi(Graphics& g, const String& text, int x, int y, int color) {
    game::Draw_fukidashi(g, text, x, y, color);
}

void GameMachine::Draw_creanPrizeInfo(Graphics& g, int ox, int oy) const {
    const ItemData& prize = *AppData::GetInstance().itemData_[ufoItem_];
    const int width = PrizeBalloonWidth(prize);
    ox = BalloonIntoView(ox, width);
    const int left = ox - width / 2;
    Draw_fukidashiBack(g, ox, oy, width, true);
    prize.Draw_icon(g, left, oy + 2);
    // The restock switch is pinned at the prize icon's top left, where the game sets it, across the balloon's top
    // outline.
    if (prize.IsAutoStockChangeAble()) {
        DrawCommonSeb(g, left - 1, oy - 2, RESCOM_SEB_WND_ITEMAUTOSTOCK, RESCOM_IMG_WND_ITEMAUTOSTOCK,
                      prize.isAutoStock_ ? 0 : 1);
    }
    const int digits = prize.haveNum_ > 0 ? RESCOM_SEB_NUMBER05 : RESCOM_SEB_NUMBER12;
    if (En()) {
        DrawNumImage(g, digits, prize.haveNum_, ox + width / 2, oy + 5, 0, GraphicsConstants::ANCHOR_RIGHT);
    } else {
        Draw_count_objNum(g, ox + width / 2, oy + 5, prize.haveNum_, digits, GraphicsConstants::ANCHOR_RIGHT);
    }
}

void GameMachine::Draw_highScoreInfo(Graphics& g, int ox, int oy) const {
    const Ref<HighScoreRankingData> challenge = HighScoreRankingData::Get_challenge_highScoreRankingData();
    if (!challenge) return;
    const String icon = String("<pic=pic_icon_genre") + challenge->Get_gameData()->icon_ + ">";
    Draw_fukidashi(g, icon + HscData::HSC_NAME() + "!", ox, oy, COLOR_FUKIDASHI1);
}

std::optional<GameDisplay> GameMachine::GetGameDisplayMode() const {
    const auto& play = gameAnime_->game_;
    const int state = gameAnime_->GetCommonState();
    std::optional<GameDisplay> display =
        DisplayOf(*Get_gameData(), DISPLAYANIME_DATA[state], play[GameAnime::COMMON_STATECNT]);
    // A screen stays on between two turns; a seat comes to rest.
    const bool isBetweenTurns = state == GameAnime::COMMONSTATE_INCOMEWAIT && play[GameAnime::COMMON_GAME_ROOP] > 0;
    if (isBetweenTurns && display && display->typeFlags == GAMEDISPLAYTYPE_ANIME) {
        return DisplayOf(*Get_gameData(), DANIME_UPDATE, play[GameAnime::COMMON_STATECNT]);
    }
    return display;
}

GameDisplay GameMachine::GetGameDisplayModeUpdate(const Ref<GameData>& gameData, int frame) {
    return gameData ? DisplayOf(*gameData, DANIME_UPDATE, frame).value_or(GameDisplay()) : GameDisplay();
}

void GameMachine::Start_buildAroundBonusEff() {
    if (paramI_[PARAMI_BUILDBONUSAROUND_CNT] < 1) paramI_[PARAMI_BUILDBONUSAROUND_CNT] = kBonusGlowTime;
}

void GameMachine::Draw_insert_buildAroundBonusEff() const {
    const int timeLeft = paramI_[PARAMI_BUILDBONUSAROUND_CNT];
    if (timeLeft < 1) return;
    // The two far edges glow behind the machine, the two near ones in front.
    constexpr Table kEdgeDepth = {-50, 30, 30, -50};
    const int step = TimingStep(BUILDAROUNDBONUS_EFFECT, kBonusGlowTime - timeLeft);
    for (const Ref<Mapchip>& tile : mapchips_) {
        const Point screen = Map::GetScreenPos(tile->address_);
        const Point at = Camera::ConvertScreenToCamera(screen);
        const int depth = Camera::ConvertScreenToCamera_staticRender(screen).Y + Map::kRaisedDepth;
        for (int edge = 0; edge < GameUtil::DIRECT.Length(); ++edge) {
            if (Map::GetMachineAt(tile->address_ + GameUtil::DIRECT[edge]) == this) continue;
            InsertDrawObject(GOBJTYPE_PLAZMORA, 0, depth + kEdgeDepth[edge], RESPLAZMORA_IMG_EFFECT04,
                             RESPLAZMORA_SEB_EFFECT04, step + BUILDAROUNDBONUS_EFFECT.Length() * edge, at.X, at.Y,
                             false, 0);
        }
    }
}

}  // namespace brix::game
