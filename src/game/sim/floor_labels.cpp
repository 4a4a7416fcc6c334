#include "game/sim/floor_labels.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "framework/base/point.h"
#include "framework/graphics/rectangle.h"
#include "framework/media/balloon.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/game_screen.h"
#include "game/data/store.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"

namespace brix::game {
namespace {

// A label's room, kept where it stands on the floor, so that it stays put while the view scrolls.
struct Claim {
    Rect room;
    LabelOwner owner;
    std::int64_t born = 0;
    // What a rising figure still takes of its room: the rows from its top down to the figure's foot where it stands
    // now; the rows that it has risen past lie empty. The whole room for any other label.
    Rect ahead;
    // How far its room, as the game sets it, has moved down the floor since the paint before: its owner's walk.
    int heading = 0;
};

// How many labels have chosen their lift.
std::int64_t births_ = 0;
std::int64_t paints_ = 0;

std::vector<Claim> painted_;
std::vector<Claim> painting_;
// The signs that machines show over them, in camera coordinates, in this paint, by the machine's id: a machine's
// own sign of a paint before, where nothing began this one, is the one that it takes the place of.
struct Sign {
    int machine = 0;
    Rect room;
    // Its room kept where it stands on the floor, as a label's is.
    Rect onTheFloor;
};
std::vector<Sign> signs_;
// The signs of the paint before. The people's plates are painted with the floor, before the machines show their signs
// over it, so a plate keeps clear of the signs where they stood a paint ago; a sign stands where its machine sets it,
// a bob or a hop within its room, so that this is where it stands now, on the floor: with the view scrolled since,
// it shows where its machine has moved to in the view.
std::vector<Sign> signsBefore_;

bool Meets(const Rect& a, const Rect& b) {
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

Rect Raised(const Rect& room, int lift) {
    return Rect(room.X, room.Y - lift, room.Width, room.Height);
}

Rect OnTheFloor(const Rect& room) {
    const Point origin = Camera::ConvertScreenToCamera(Point(0, 0));
    return Rect(room.X - origin.X, room.Y - origin.Y, room.Width, room.Height);
}

// Where a room kept on the floor stands in the view now.
Rect InTheView(const Rect& claimed) {
    const Point origin = Camera::ConvertScreenToCamera(Point(0, 0));
    return Rect(claimed.X + origin.X, claimed.Y + origin.Y, claimed.Width, claimed.Height);
}

// Two labels of other owners that touch read as one, as the plates of a group's guests walking side by side, the one
// risen just onto the other: a label keeps a clear pixel from the others' above and below. Side by side a pixel is
// less than the gap between two digits of one figure, and two takings at one height read as one sum ("110 360" as
// 110360): there a label keeps half a digit's cell from the others', the gap of a space.
constexpr int kClearPixel = 1;
constexpr int kClearAcross = kFixedDigitWidth / 2;
// How far a rising figure may start above where the game starts it to stand clear of the machines' marks: a tile's
// height on the floor, so that it still reads as its own machine's.
constexpr int kTileReach = 30;

bool MeetsOrTouches(const Rect& label, const Rect& other) {
    return Meets(label, Rect(other.X - kClearAcross, other.Y - kClearPixel, other.Width + 2 * kClearAcross,
                             other.Height + 2 * kClearPixel));
}

// A play's clear or game-over mark shows for a moment only: a label that starts while it shows starts clear of it, a
// clear pixel above or below, as of another's label, for a label flush against its letters reads as part of it; one
// already standing where it comes up steps off it (`StepOffMarks`). A crane's "GET!" burst is its play's end mark.
std::vector<Rect> EndMarks() {
    std::vector<Rect> marks;
    for (const Ref<GameMachine>& machine : store::GameMachineList()) {
        if (const std::optional<Rect> end = machine->GetEndMarkRoom()) marks.push_back(*end);
        if (const std::optional<Rect> burst = machine->GetPrizeBurstRoom()) marks.push_back(*burst);
    }
    return marks;
}

bool MeetsAnEndMark(const Rect& label) {
    return std::ranges::any_of(EndMarks(), [&](const Rect& mark) {
        return Meets(label, Rect(mark.X - kClearPixel, mark.Y - kClearPixel, mark.Width + 2 * kClearPixel,
                                 mark.Height + 2 * kClearPixel));
    });
}

// The rooms that each machine in the store answers by `roomsOf`, then the signs and badges shown so far in this paint.
std::vector<Rect> MachineRoomsAndShownSigns(Vector<Rect> (GameMachine::*roomsOf)() const) {
    std::vector<Rect> rooms;
    for (const Ref<GameMachine>& machine : store::GameMachineList()) {
        for (const Rect& room : ((*machine).*roomsOf)()) rooms.push_back(room);
    }
    for (const Sign& sign : signs_) rooms.push_back(sign.room);
    return rooms;
}

// The signs over the machines in sight, which a rising figure starts clear of as of the marks: a location test's
// sign, in both the pictures that it blinks between, and the signs and badges shown so far in this paint, which the
// machines paint before the figures rise.
std::vector<Rect> Signs() {
    return MachineRoomsAndShownSigns(&GameMachine::GetLocationSignRooms);
}

bool MeetsASign(const Rect& label) {
    return std::ranges::any_of(Signs(), [&](const Rect& sign) { return Meets(label, sign); });
}

// Whether a label would stand over a mark where it starts, for the choice of its lift.
bool StartsOverAMark(const Rect& label, OverMarks marks) {
    if (marks == OverMarks::kKeepsToItsPlace) return false;
    if (GetLiftOverMarks(label) > 0 || MeetsAnEndMark(label)) return true;
    return marks == OverMarks::kClearsWithinReach && MeetsASign(label);
}

// Takings show for 25 frames: a label that finds no room waits a third of that at most (`PlaceFloorLabel`).
constexpr int kMostPaintsWaiting = 8;

// Which of the other owners' labels a label keeps clear of: all of them, or the figures that rise from the machines
// alone, where a person's plate, which glides up off a machine's figure a few pixels a paint (`Glide`), is left to make
// way: one that has to rise a few rows to clear it, which it does in fewer paints than a label waits its turn at most,
// a third of the takings' show. One that would have to rise further, as one whose top the figure covers, which would
// rise through its digits, would stay under them for most of the show.
enum class Among { kEveryLabel, kTheFiguresAlone };
constexpr int kRowsAPlateGlidesOff = kMostPaintsWaiting;

// Where a plate may glide to as it makes way (`Glide`): whole inside the view and clear of what the screen lays over
// the floor.
bool MayGlideTo(const Rect& raised) {
    return raised.Y >= 0 && raised.Y + raised.Height <= GameScreen::GAME_VIEW_H &&
           GameScreen::KeepClear(raised) == Point();
}

// A plate whose way up is shut, under the view's top or what the screen lays over the floor, sinks instead (`Glide`),
// down through the figure: it makes no way, and the figure keeps clear of it as of any label.
bool MeetsAnotherLabel(const Rect& standing, const LabelOwner& owner, Among among = Among::kEveryLabel) {
    const auto glidesOff = [&](const Rect& plate) {
        const int rows = plate.Y + plate.Height + kClearPixel - standing.Y;
        return rows <= kRowsAPlateGlidesOff && MayGlideTo(Raised(InTheView(plate), rows));
    };
    for (const std::vector<Claim>* claims : {&painted_, &painting_}) {
        for (const Claim& claim : *claims) {
            if (claim.owner == owner || !MeetsOrTouches(standing, claim.room)) continue;
            if (among == Among::kEveryLabel || claim.owner.kind != LabelOwner::kPerson || !glidesOff(claim.room))
                return true;
        }
    }
    return false;
}

// The tops of what the room may have to start just above: the other owners' labels, in floor coordinates, each as
// the lift that sets the room's bottom a clear pixel above it, and the marks, in camera coordinates, each as the lift
// that sets the room's bottom on it.
std::vector<int> LiftsToTry(const Rect& room, const Rect& standing, const LabelOwner& owner, OverMarks marks) {
    std::vector<int> lifts{0};
    for (const std::vector<Claim>* claims : {&painted_, &painting_}) {
        for (const Claim& claim : *claims) {
            if (claim.owner != owner) lifts.push_back(standing.Y + standing.Height + kClearPixel - claim.room.Y);
        }
    }
    if (marks == OverMarks::kKeepsToItsPlace) return lifts;
    const auto below = [&](const Rect& mark) { return room.Y - (mark.Y + mark.Height + kClearPixel); };
    for (const Ref<GameMachine>& machine : store::GameMachineList()) {
        for (const Rect& mark : machine->GetStandingMarkRects()) {
            lifts.push_back(room.Y + room.Height - mark.Y);
            if (marks == OverMarks::kClearsWithinReach) lifts.push_back(below(mark));
        }
    }
    for (const Rect& mark : EndMarks()) {
        lifts.push_back(room.Y + room.Height + kClearPixel - mark.Y);
        lifts.push_back(below(mark));
    }
    if (marks == OverMarks::kClearsWithinReach) {
        for (const Rect& sign : Signs()) {
            lifts.push_back(room.Y + room.Height - sign.Y);
            lifts.push_back(below(sign));
        }
    }
    return lifts;
}

// Whether a lift may carry a room that stands clear of the view's top and of the screen's bars up under them: there it
// is pulled back down where it is painted (`LiftClearOfCovers`), onto what it rose to clear, and stands below what it
// meets where that is free.
enum class Sight { kStaysInSight, kMayRiseUnderCovers };

// The least lift that `within` allows at which the room meets no other owner's label and no mark. Labels rise out of
// one another's way, but one whose lower part lies across a play's clear or game-over mark, or a rising figure whose
// rise ends across any mark, may stand lower instead, a clear pixel below the mark, by its own height at most, whole
// inside the view and clear of what the screen lays over the floor: of a rise and a drop, the shorter is taken, and
// of two of one length, the rise.
template <typename Within>
std::optional<int> LeastFreeLift(const Rect& room, const LabelOwner& owner, OverMarks marks, Within within,
                                 Sight sight = Sight::kMayRiseUnderCovers, Among among = Among::kEveryLabel) {
    const Rect standing = OnTheFloor(room);
    const int lowest = marks == OverMarks::kKeepsToItsPlace ? 0 : -room.Height;
    const auto shorter = [](int lift, int than) {
        return std::abs(lift) < std::abs(than) || (std::abs(lift) == std::abs(than) && lift > than);
    };
    const auto mayDrop = [&](const Rect& dropped) {
        return dropped.Y + dropped.Height <= GameScreen::GAME_VIEW_H && GameScreen::KeepClear(dropped) == Point();
    };
    const bool startsClear = GameScreen::KeepClear(room) == Point();
    const auto mayRise = [&](const Rect& raised) {
        return sight == Sight::kMayRiseUnderCovers || !startsClear || GameScreen::KeepClear(raised) == Point();
    };
    std::optional<int> best;
    for (const int lift : LiftsToTry(room, standing, owner, marks)) {
        if (lift < lowest || (best && !shorter(lift, *best)) || !within(Raised(room, lift))) continue;
        if (lift < 0 && !mayDrop(Raised(room, lift))) continue;
        if (lift > 0 && !mayRise(Raised(room, lift))) continue;
        if (!StartsOverAMark(Raised(room, lift), marks) && !MeetsAnotherLabel(Raised(standing, lift), owner, among))
            best = lift;
    }
    return best;
}

// A figure that rises from a machine whose own mark stands over it, its level-up mark or its prize balloon, reads as
// that machine's however high it stands over it: where neither a tile's height up nor down is free, as where a
// guest's plate takes the short way down, it may rise over the mark, twice a tile's height at most, inside the view
// and clear of what the screen lays over the floor, rather than through its letters. The machine is the one whose
// middle the figure rises from, its owner's point: over the mark of the machine in front, which may lie across its
// foot, it would stand far above a machine with nothing of its own under it. A figure that rises beside a machine, as
// a repair's "+3" from the clerk at work on it, whose own plate takes the way down, is that machine's: the one whose
// middle stands nearest its point, a tile's width from it at most.
// The clear or game-over mark of the machine right behind stands a tile's height above this machine's middle, across
// the way of its takings. A play's run of payments is too tall to clear it within a tile's height, so the run rises
// through the mark where the game sets it rather than over it (over it, the takings would stand far above a machine
// with no mark of its own), and the mark keeps the spot it came up at: for the moment that both show, the takings are
// drawn over it, as the floor's drawing order has them.
bool RisesFromUnderItsOwnMark(const Rect& room, const LabelOwner& owner) {
    constexpr int kTileWidth = 2 * kTileReach;
    const Point from(owner.id, owner.place);
    const auto distance = [&](const Ref<GameMachine>& machine) {
        const Point apart = machine->GetCenterSpos() - from;
        return std::abs(apart.X) + std::abs(apart.Y);
    };
    const GameMachine* nearest = nullptr;
    int nearestDistance = kTileWidth + 1;
    for (const Ref<GameMachine>& machine : store::GameMachineList()) {
        if (distance(machine) < nearestDistance) {
            nearest = machine.Get();
            nearestDistance = distance(machine);
        }
    }
    if (!nearest) return false;
    const int middle = room.X + room.Width / 2;
    for (const Rect& mark : nearest->GetStandingMarkRects()) {
        if (Meets(mark, room) && mark.X <= middle && middle < mark.X + mark.Width) return true;
    }
    return false;
}

Rect Aside(const Rect& room, int aside) {
    return Rect(room.X + aside, room.Y, room.Width, room.Height);
}

// The step aside that a label keeps as its owner walks or the view scrolls: no further than leaves it a clear pixel
// inside the view's sides and, where the game's own place for it is clear of what the screen lays over the floor, clear
// of that too, as where it chose the step. Carried across the edge by it, it would be cut there, where the game slides
// the label in whole.
int AsideInSight(const Rect& set, int aside) {
    const bool startsClear = GameScreen::KeepClear(set) == Point();
    const auto fits = [&](int step) {
        const Rect moved = Aside(set, step);
        return GameScreen::IsInsideTheSides(moved) && (!startsClear || GameScreen::KeepClear(moved) == Point());
    };
    while (aside != 0 && !fits(aside)) aside += aside > 0 ? -1 : 1;
    return aside;
}

// A figure that rises beside a neighbour's mark, the clear or game-over mark of the machine beside or in front of its
// own, a level-up mark or another's label, often meets it only at its end, a few pixels of the mark's corner under
// its last digits, where neither a tile's height up nor down is free. It stands aside instead, the least way that
// clears what it meets, a clear pixel off a mark and a space off a label, by a quarter of a tile's width at most, so
// that its middle still stands over its own machine: whole inside the view's sides and clear of what the screen lays
// over the floor, and there, where the labels about it ask, up or down a tile's height at most, as where it starts.
// The game sets the figure at its machine's middle, and this step is the one way that it leaves it across. The clear
// or game-over mark of the machine right behind lies across the middle of its way, far more than such a step: the
// takings rise through it where the game sets them, as below. The steps to try, the shortest first, to the left of two
// of one length.
std::vector<int> AsidesToTry(const Rect& room, const LabelOwner& owner) {
    std::vector<Rect> marks = EndMarks();
    for (const Ref<GameMachine>& machine : store::GameMachineList()) {
        for (const Rect& mark : machine->GetStandingMarkRects()) marks.push_back(mark);
    }
    for (const Rect& sign : Signs()) marks.push_back(sign);
    std::vector<int> asides;
    for (const Rect& mark : marks) {
        asides.push_back(mark.X - kClearPixel - (room.X + room.Width));
        asides.push_back(mark.X + mark.Width + kClearPixel - room.X);
    }
    const Rect standing = OnTheFloor(room);
    for (const std::vector<Claim>* claims : {&painted_, &painting_}) {
        for (const Claim& claim : *claims) {
            if (claim.owner == owner) continue;
            asides.push_back(claim.room.X - kClearAcross - (standing.X + standing.Width));
            asides.push_back(claim.room.X + claim.room.Width + kClearAcross - standing.X);
        }
    }
    // A quarter of a tile's width: a tile is twice as wide on the floor as it is high.
    constexpr int kMostAside = kTileReach / 2;
    std::erase_if(asides, [&](int aside) { return aside == 0 || std::abs(aside) > kMostAside; });
    std::ranges::sort(asides,
                      [](int a, int b) { return std::abs(a) < std::abs(b) || (std::abs(a) == std::abs(b) && a < b); });
    return asides;
}

// On a crowded floor the labels above a newcomer stand where the game starts them, a wall of plates: climbing through
// it would take the newcomer far from whoever it belongs to, so it rises twice its own height at most. Where that
// finds no room, the label stands over the marks that it meets where it starts, as a label always has, when no label
// is there; else it waits its turn. A label may take a step aside (`aside`, left as it is where it needs none).
std::optional<int> ChooseLift(const Rect& room, const LabelOwner& owner, OverMarks marks, int overMarks, int& aside) {
    const int most = 2 * (room.Height + kClearPixel);
    const auto within = [&](int reach) {
        return [&room, reach](const Rect& raised) { return std::abs(room.Y - raised.Y) <= reach; };
    };
    const bool startsClear = GameScreen::KeepClear(room) == Point();
    const auto asideTo = [&](int reach, Sight sight, Among among = Among::kEveryLabel) -> std::optional<int> {
        for (const int step : AsidesToTry(room, owner)) {
            const Rect moved = Aside(room, step);
            if (!GameScreen::IsInsideTheSides(moved) || (startsClear && GameScreen::KeepClear(moved) != Point()))
                continue;
            if (const std::optional<int> clear = LeastFreeLift(moved, owner, marks, within(reach), sight, among)) {
                aside = step;
                return clear;
            }
        }
        return std::nullopt;
    };
    // Held down by the view's top or a bar, where the way up that clears what it meets lies under them, a label
    // stands aside to a free spot in sight, as far as a rising figure steps aside, rather than be pulled back down
    // onto what it meets: two guests' plates slid in under the top bar side by side, or takings there over a plate.
    const auto inSightOrAside = [&](int reach) -> std::optional<int> {
        if (const std::optional<int> clear = LeastFreeLift(room, owner, marks, within(reach), Sight::kStaysInSight))
            return clear;
        if (!LeastFreeLift(room, owner, marks, within(reach))) return std::nullopt;
        return asideTo(reach, Sight::kStaysInSight);
    };
    if (marks == OverMarks::kClearsWithinReach) {
        if (const std::optional<int> clear = inSightOrAside(kTileReach)) return clear;
        if (const std::optional<int> clear = LeastFreeLift(room, owner, marks, within(kTileReach))) return clear;
        if (const std::optional<int> clear = asideTo(kTileReach, Sight::kMayRiseUnderCovers)) return clear;
        if (RisesFromUnderItsOwnMark(room, owner)) {
            const auto upOverIt = [&room](const Rect& raised) {
                return raised.Y <= room.Y && room.Y - raised.Y <= 2 * kTileReach && raised.Y >= 0 &&
                       GameScreen::KeepClear(raised) == Point();
            };
            if (const std::optional<int> over = LeastFreeLift(room, owner, marks, upOverIt)) return over;
        }
        // Boxed in where it would clear the marks, by the strip or a box below, the menu's column or the view's edge
        // beside, and plates above, the figure would stand on a neighbour's clear or game-over mark for the whole of
        // its rise and hide its letters, where the game sets it or where it rises over a plate, for nothing moves a
        // mark off a figure, and such a mark shows for about as long as the figure rises. Where people's plates alone
        // stand in the way of a spot clear of the marks within its reach, up, down or a step aside, each by a few rows
        // (`Among::kTheFiguresAlone`), it takes that spot, and the plates make way, gliding off it a few pixels a paint
        // as off any machine's figure that stood first. A level-up mark across its way it still rises through rather
        // than push a plate off: that mark stands for days, and reads again once the figure has gone.
        const auto pastPlates = [&]() -> std::optional<int> {
            const std::optional<int> kept = LeastFreeLift(room, owner, OverMarks::kKeepsToItsPlace, within(most));
            if (!MeetsAnEndMark(room) && !(kept && MeetsAnEndMark(Raised(room, *kept)))) return std::nullopt;
            if (const std::optional<int> clear = LeastFreeLift(room, owner, marks, within(kTileReach),
                                                               Sight::kStaysInSight, Among::kTheFiguresAlone))
                return clear;
            return asideTo(kTileReach, Sight::kStaysInSight, Among::kTheFiguresAlone);
        };
        if (const std::optional<int> clear = pastPlates()) return clear;
        marks = OverMarks::kKeepsToItsPlace;
    } else if (marks == OverMarks::kClears) {
        if (const std::optional<int> clear = inSightOrAside(most)) return clear;
    }
    const std::optional<int> best = LeastFreeLift(room, owner, marks, within(most));
    if (best) return best;
    if (!MeetsAnotherLabel(Raised(OnTheFloor(room), overMarks), owner)) return overMarks;
    return std::nullopt;
}

// A label that has waited its turn and still finds no room within twice its height climbs as far as the labels in its
// way go, over a wall of plates, rather than stand over them unread: whole inside the view and clear of what the
// screen lays over the floor. None where the wall reaches the view's top.
std::optional<int> ClimbOverEveryLabel(const Rect& room, const LabelOwner& owner, OverMarks marks) {
    return LeastFreeLift(room, owner, marks,
                         [](const Rect& raised) { return raised.Y >= 0 && GameScreen::KeepClear(raised) == Point(); });
}

// Of the labels painted in the paint before, one of another owner that chose its lift before this one, or a
// machine's, which stands still where it rises, so that a plate walking into it came to cross it however new it is.
// Of two plates that started in one paint, the one painted first is the older: the later one chose its lift clear of
// it, and it is the one that makes way where the first one's room grows, as when a level-up mark comes up over it.
// A rising figure is crossed where it is yet to stand, not in the rows of its rise that it has left below it: a plate
// that walks in under takings that have risen passes under them as under any label, and one that walks into their
// digits clears them where it clears the digits.
bool CrossesAnOlderLabel(const Rect& standing, const LabelOwner& owner, std::int64_t born) {
    return std::ranges::any_of(painted_, [&](const Claim& claim) {
        const bool stoodThere = claim.born < born || claim.owner.kind == LabelOwner::kMachine;
        return claim.owner != owner && stoodThere && MeetsOrTouches(standing, claim.ahead);
    });
}

// How far a plate glides at most in a paint as it makes way (`Glide`).
constexpr int kGlidePerPaint = 3;

// Whether the plate closes down onto another person's label that stood there before it, as it walks down onto it or
// the other walks up into it, as fast as a plate glides or faster: rising against that, it would be carried back into
// the other as fast as it rose and stand over it for the whole crossing, where sinking, with its walk, it passes under
// it in as few paints as a plate that rises as it walks up. One that closes slower rises ahead of it, as any plate.
bool ClosesDownOntoAnOlderPlate(const Rect& standing, const LabelOwner& owner, std::int64_t born, int heading) {
    return std::ranges::any_of(painted_, [&](const Claim& claim) {
        return claim.owner != owner && claim.owner.kind == LabelOwner::kPerson && claim.born < born &&
               heading - claim.heading >= kGlidePerPaint && MeetsOrTouches(standing, claim.ahead);
    });
}

// A person walks on with the labels over him, and his plate may come to cross one that stood there before it: it
// rises out of the other's way a few pixels a paint, twice its height at most, and settles back a pixel a paint as
// the way below clears, so that both can be read and neither jumps; one that closes down onto the other as fast as it
// glides sinks under it instead, as far at most (`ClosesDownOntoAnOlderPlate`). A pixel a paint up was too slow: two
// guests who walk into each other close at up to 4 px a paint, and a plate that rose 1 px a paint passed through the
// other's figure for most of their crossing; at a few pixels a paint, as a label steps off a mark, it stands clear in a
// third of the paints. Where the way up is shut where it stands, by the view's top or what the screen lays over the
// floor, as under takings that slid in at the view's top, it sinks below the other instead, as far at most, inside the
// view and short of any other label below it, which it would push off its place; risen a way, it does not turn back
// down through the other.
void Glide(LabelLift& lift, const Rect& room, const LabelOwner& owner, int standing, int heading) {
    const int most = 2 * room.Height;
    const auto crosses = [&](int glide) {
        return CrossesAnOlderLabel(OnTheFloor(Raised(room, standing + glide)), owner, lift.born);
    };
    const auto mayStand = [&](int glide) { return MayGlideTo(Raised(room, standing + glide)); };
    const auto sinksOntoAnother = [&](int glide) {
        const Rect now = OnTheFloor(Raised(room, standing + glide));
        const Rect lower = OnTheFloor(Raised(room, standing + glide - 1));
        for (const std::vector<Claim>* claims : {&painted_, &painting_}) {
            for (const Claim& claim : *claims) {
                if (claim.owner != owner && MeetsOrTouches(lower, claim.ahead) && !MeetsOrTouches(now, claim.ahead))
                    return true;
            }
        }
        return false;
    };
    const auto mayRise = [&] { return lift.glide >= 0 && lift.glide < most && mayStand(lift.glide + 1); };
    const auto maySink = [&] {
        return lift.glide <= 0 && lift.glide > -most && mayStand(lift.glide - 1) && !sinksOntoAnother(lift.glide);
    };
    if (crosses(lift.glide)) {
        const bool sinksFirst =
            lift.glide == 0 &&
            ClosesDownOntoAnOlderPlate(OnTheFloor(Raised(room, standing)), owner, lift.born, heading) && maySink();
        if (!sinksFirst && mayRise()) {
            for (int pixel = 0; pixel < kGlidePerPaint && crosses(lift.glide) && mayRise(); ++pixel) ++lift.glide;
        } else if (maySink()) {
            for (int pixel = 0; pixel < kGlidePerPaint && crosses(lift.glide) && maySink(); ++pixel) --lift.glide;
        }
    } else if (lift.glide > 0 && !crosses(lift.glide - 1)) {
        --lift.glide;
    } else if (lift.glide < 0 && !crosses(lift.glide + 1)) {
        ++lift.glide;
    }
}

// A mark may come up over a label that stands, as a play's clear or game-over mark over a neighbour's takings, or a
// label may come to stand on one as its person walks; the marks are drawn before the rising figures and after the
// plates, by the floor's drawing order, so either would hide the other's letters. A label that minds the marks steps
// off the one that it meets: a play's clear or game-over mark, and for a rising figure, which is drawn over them all,
// a machine's standing mark or sign too (a plate rises over a standing mark as `GetLiftOverMarks` has it).
bool MeetsAMarkThatCameUp(const Rect& label, OverMarks marks) {
    if (MeetsAnEndMark(label)) return true;
    return marks == OverMarks::kClearsWithinReach && (GetLiftOverMarks(label) > 0 || MeetsASign(label));
}

// Where a stepping label may stand: whole inside the view, clear of every mark that it minds and of the other owners'
// labels, and clear of what the screen lays over the floor.
bool IsFreeToStep(const Rect& room, const LabelOwner& owner, OverMarks marks, int lift) {
    const Rect raised = Raised(room, lift);
    if (raised.Y < 0 || raised.Y + raised.Height > GameScreen::GAME_VIEW_H) return false;
    if (GameScreen::KeepClear(raised) != Point()) return false;
    if (MeetsAMarkThatCameUp(raised, marks) || GetLiftOverMarks(raised) > 0) return false;
    return !MeetsAnotherLabel(Raised(OnTheFloor(room), lift), owner);
}

// The label steps the shorter way, up or down, to the nearest spot that is free, a tile's height from where it stood
// at most, a few pixels a paint so that it is followed as it moves and read once it stands; it never turns back over
// the mark that it left. Once the mark has gone it settles back as far as the way is free. Where no spot is free it
// stays where it is, read at least where it is drawn over the mark.
void StepOffMarks(LabelLift& lift, const Rect& room, const LabelOwner& owner, OverMarks marks, int standing) {
    constexpr int kStepPerPaint = 3;
    if (MeetsAMarkThatCameUp(Raised(room, standing + lift.step), marks)) {
        std::optional<int> best;
        const auto nearer = [&](int step) {
            const int way = std::abs(step - lift.step);
            return !best || way < std::abs(*best - lift.step) || (way == std::abs(*best - lift.step) && step > *best);
        };
        for (const int to : LiftsToTry(room, OnTheFloor(room), owner, marks)) {
            const int step = to - standing;
            if (std::abs(step) > kTileReach || (lift.step > 0 && step < lift.step) ||
                (lift.step < 0 && step > lift.step) || !nearer(step)) {
                continue;
            }
            if (IsFreeToStep(room, owner, marks, to)) best = step;
        }
        if (best) lift.stepTo = *best;
    } else if (lift.step == lift.stepTo && lift.step != 0) {
        const int back =
            lift.step > 0 ? std::max(lift.step - kStepPerPaint, 0) : std::min(lift.step + kStepPerPaint, 0);
        if (IsFreeToStep(room, owner, marks, standing + back)) lift.stepTo = back;
    }
    lift.step = lift.step < lift.stepTo ? std::min(lift.step + kStepPerPaint, lift.stepTo)
                                        : std::max(lift.step - kStepPerPaint, lift.stepTo);
}

// The room, slid out from under what the screen lays over the floor, may not be raised back under it: there it would
// be hidden, where over another label or a mark it is at least read. A room that stands under a cover already, where
// no way out was open, keeps its lift.
int LiftClearOfCovers(const Rect& room, int standing) {
    if (GameScreen::KeepClear(room) != Point()) return standing;
    int lift = standing;
    while (lift > 0 && GameScreen::KeepClear(Raised(room, lift)) != Point()) --lift;
    return lift;
}

// Held down by what the screen lays over the floor, a label may be kept on a mark or another owner's label that it
// would have cleared above, as where both slid in under the top bar. It stands lower instead, at the highest spot
// below where it is held, and no more than twice its height below where the game sets it, that is free of covers,
// marks and other labels and inside the view: just below what it meets, or, where that is taken, just below or between
// what stands there in turn, as under a bar where the labels of a crowd have all been held; else it stays on them,
// read at least. A figure that rises from a machine may drop as far as the tallest other label is high, and its own
// height: a payment's room is the whole of its rise, and a later play's short payment, held at the view's top under an
// earlier play's long one there, would else find the way below it out of reach and stand on its digits. The marks
// are those that the label minds as it steps (`MeetsAMarkThatCameUp`): a play's clear or game-over mark for every
// label that minds the marks, a clear pixel off, and for a rising figure a machine's standing mark or sign too.
int DropBelowWhatItMeets(const Rect& room, const LabelOwner& owner, OverMarks marks, int standing) {
    const auto meetsAny = [&](const Rect& raised) {
        return (marks == OverMarks::kClears && GetLiftOverMarks(raised) > 0) ||
               (marks != OverMarks::kKeepsToItsPlace && MeetsAMarkThatCameUp(raised, marks)) ||
               MeetsAnotherLabel(OnTheFloor(raised), owner);
    };
    if (!meetsAny(Raised(room, standing))) return standing;
    const auto isFree = [&](int lift) {
        const Rect dropped = Raised(room, lift);
        return dropped.Y + dropped.Height <= GameScreen::GAME_VIEW_H && GameScreen::KeepClear(dropped) == Point() &&
               !meetsAny(dropped);
    };
    // The lifts that set the room's bottom just above each mark and each other owner's label, as where a label
    // starts, and its top just below each of them.
    const Rect onTheFloor = OnTheFloor(room);
    std::vector<int> lifts = LiftsToTry(room, onTheFloor, owner, marks);
    if (marks == OverMarks::kClears) {
        for (const Ref<GameMachine>& machine : store::GameMachineList()) {
            for (const Rect& mark : machine->GetStandingMarkRects()) lifts.push_back(room.Y - (mark.Y + mark.Height));
        }
    }
    int reach = 2 * room.Height;
    for (const std::vector<Claim>* claims : {&painted_, &painting_}) {
        for (const Claim& claim : *claims) {
            if (claim.owner == owner) continue;
            lifts.push_back(onTheFloor.Y - (claim.room.Y + claim.room.Height + kClearPixel));
            if (owner.kind == LabelOwner::kMachine) {
                reach = std::max(reach, room.Height + claim.room.Height + kClearPixel);
            }
        }
    }
    std::optional<int> best;
    for (const int lift : lifts) {
        if (lift >= standing || lift < -reach || (best && lift <= *best)) continue;
        if (isFree(lift)) best = lift;
    }
    return best.value_or(standing);
}

}  // namespace

// A label is raised over the marks that it meets where it stands, not over those that it meets once raised: on a
// floor full of marks it would climb from one to the next, far from the person it belongs to or above the view.
int GetLiftOverMarks(const Rect& label) {
    const int bottom = label.Y + label.Height;
    int lift = 0;
    for (const Ref<GameMachine>& machine : store::GameMachineList()) {
        for (const Rect& mark : machine->GetStandingMarkRects()) {
            if (Meets(mark, label)) lift = std::max(lift, bottom - mark.Y);
        }
    }
    // A sign or badge is drawn over the floor once it is laid, over every plate under it: a plate that stood across
    // "NEW!" or "POP +8" had its figure hidden under the sign's letters. It rises over a sign as over a mark.
    const auto riseOver = [&](const Rect& sign) {
        if (Meets(sign, label)) lift = std::max(lift, bottom - sign.Y);
    };
    for (const Sign& sign : signsBefore_) riseOver(InTheView(sign.onTheFloor));
    for (const Sign& sign : signs_) riseOver(sign.room);
    return lift;
}

namespace {

// The menu column's right end in the floor picture's pixels.
int GetMenuColumnRight() {
    const int menu = GameScreen::Get().GetMiniMenuRight();
    return menu > 0 ? (menu * GameScreen::GAME_VIEW_W + GameScreen::VIEW_W - 1) / std::max(GameScreen::VIEW_W, 1) : 0;
}

}  // namespace

bool IsOwnerInSight(Point owner) {
    if (!GameScreen::IsInSight(owner.X, owner.Y)) return false;
    // An owner hidden under the menu's buttons is no more in sight than one beyond the view's edge. Above and below
    // them the floor shows through the column, and an owner standing there is in sight.
    const int width = GameScreen::GAME_VIEW_W;
    const Rect buttons = GameScreen::Get().GetMiniMenuRect();
    const int perView = std::max(GameScreen::VIEW_W, 1);
    const int top = buttons.Y * width / perView;
    const int foot = ((buttons.Y + buttons.Height) * width + perView - 1) / perView;
    return owner.X >= GetMenuColumnRight() || owner.Y < top || owner.Y >= foot;
}

std::optional<Point> GetSlideIntoView(const Rect& room, Point owner) {
    if (!IsOwnerInSight(owner)) return std::nullopt;
    const int width = GameScreen::GAME_VIEW_W;
    const int left = GetMenuColumnRight();
    // A clear pixel inside the view's edges; the menu's column is a cover, which labels may stand against.
    const int least = left > 0 ? left : GameScreen::kEdgeClear;
    const int x = std::clamp(room.X, least, std::max(least, width - GameScreen::kEdgeClear - room.Width));
    const Point slide(x - room.X, std::max(GameScreen::kEdgeClear - room.Y, 0));
    return slide + GameScreen::KeepClear(Rect(room.X + slide.X, room.Y + slide.Y, room.Width, room.Height));
}

void BeginFloorLabels() {
    ++paints_;
    std::swap(painted_, painting_);
    painting_.clear();
    std::swap(signsBefore_, signs_);
    signs_.clear();
}

// The signs stand where the game sets them, each over its own machine; only one that would cover another's letters
// moves: aside where the two only overlap at their ends, by a quarter of its width at most, else a clear pixel above
// or below it, whichever is the shorter way.
Point PlaceMachineSign(const Rect& room, int machine) {
    std::erase_if(signs_, [&](const Sign& sign) { return sign.machine == machine; });
    // A neighbour's clear or game-over mark, which shows for a moment, is kept clear as another sign is.
    std::vector<Sign> taken = signs_;
    for (const Ref<GameMachine>& other : store::GameMachineList()) {
        if (other->uid_ == machine) continue;
        if (const std::optional<Rect> end = other->GetEndMarkRoom())
            taken.push_back({other->uid_, *end, OnTheFloor(*end)});
    }
    const bool startsClear = GameScreen::KeepClear(room) == Point();
    const auto isFree = [&](Point shift) {
        const Rect moved(room.X + shift.X, room.Y + shift.Y, room.Width, room.Height);
        if (4 * std::abs(shift.X) > room.Width || std::abs(shift.Y) > room.Height + kClearPixel) return false;
        if (moved.X < 0 || moved.X + moved.Width > GameScreen::GAME_VIEW_W || moved.Y < 0 ||
            moved.Y + moved.Height > GameScreen::GAME_VIEW_H) {
            return false;
        }
        if (startsClear && GameScreen::KeepClear(moved) != Point()) return false;
        return std::ranges::none_of(taken, [&](const Sign& sign) { return Meets(moved, sign.room); });
    };
    std::vector<Point> shifts{Point()};
    for (const Sign& other : taken) {
        const Rect& sign = other.room;
        shifts.emplace_back(0, sign.Y - kClearPixel - (room.Y + room.Height));
        shifts.emplace_back(0, sign.Y + sign.Height + kClearPixel - room.Y);
        shifts.emplace_back(sign.X - kClearPixel - (room.X + room.Width), 0);
        shifts.emplace_back(sign.X + sign.Width + kClearPixel - room.X, 0);
    }
    const auto length = [](Point shift) { return std::abs(shift.X) + std::abs(shift.Y); };
    std::optional<Point> best;
    for (const Point shift : shifts) {
        if ((!best || length(shift) < length(*best)) && isFree(shift)) best = shift;
    }
    const Point shift = best.value_or(Point());
    const Rect placed(room.X + shift.X, room.Y + shift.Y, room.Width, room.Height);
    signs_.push_back({machine, placed, OnTheFloor(placed)});
    return shift;
}

namespace {

// The labels of this paint, each where it stands in camera coordinates with its owner: every one, or those of one kind
// of owner.
std::vector<std::pair<Rect, LabelOwner>> PaintedLabels(std::optional<int> ownersKind = std::nullopt) {
    std::vector<std::pair<Rect, LabelOwner>> labels;
    for (const Claim& claim : painting_) {
        if (ownersKind && claim.owner.kind != *ownersKind) continue;
        labels.emplace_back(InTheView(claim.room), claim.owner);
    }
    return labels;
}

std::vector<Rect> PaintedRooms(std::optional<int> ownersKind = std::nullopt) {
    std::vector<Rect> rooms;
    for (const auto& [room, _] : PaintedLabels(ownersKind)) rooms.push_back(room);
    return rooms;
}

}  // namespace

std::vector<Rect> GetPaintedFloorLabels() {
    return PaintedRooms();
}

std::int64_t GetFloorPaintCount() {
    return paints_;
}

std::vector<Rect> GetStandingPeoplesLabels() {
    std::vector<Rect> rooms;
    for (const std::vector<Claim>* claims : {&painted_, &painting_}) {
        for (const Claim& claim : *claims) {
            if (claim.owner.kind == LabelOwner::kPerson) rooms.push_back(InTheView(claim.room));
        }
    }
    return rooms;
}

std::vector<Rect> GetStandingRisingFigures(Point except) {
    std::vector<Rect> rooms;
    for (const std::vector<Claim>* claims : {&painted_, &painting_}) {
        for (const Claim& claim : *claims) {
            if (claim.owner.kind != LabelOwner::kMachine || Point(claim.owner.id, claim.owner.place) == except)
                continue;
            rooms.push_back(InTheView(claim.room));
        }
    }
    return rooms;
}

std::vector<Rect> GetFloorLabelsAndMarks() {
    std::vector<Rect> rooms = GetPaintedFloorLabels();
    for (const Ref<GameMachine>& machine : store::GameMachineList()) {
        for (const Rect& mark : machine->GetStandingMarkRects()) rooms.push_back(mark);
    }
    return rooms;
}

// A person's balloon, drawn with the floor's picture over all that it shows, would hide the figures that rise from the
// machines as it hides a mark: the takings, a medal change or a repair's "+3", each where it rises in this paint.
std::vector<Rect> GetMachineMarks() {
    std::vector<Rect> marks = MachineRoomsAndShownSigns(&GameMachine::GetShownMarkRects);
    std::ranges::copy(PaintedRooms(LabelOwner::kMachine), std::back_inserter(marks));
    return marks;
}

std::vector<PersonsLabel> GetPeoplesLabels() {
    std::vector<PersonsLabel> labels;
    for (const auto& [room, owner] : PaintedLabels(LabelOwner::kPerson)) labels.push_back({room, owner.id});
    return labels;
}

// A machine's mark comes and goes while a label stands, as the machine levels up or its prizes run out: the label
// keeps clear of the marks that it meets where it stands, at the lift that it chose, paint by paint. Takings show for
// 25 frames, while a plate in their way may stand twice as long and more, as its count runs: rather than be lost
// unseen, a label that has waited a third of the takings' show climbs over all that is in its way, and only where
// that reaches the view's top stands where the game starts it, over whatever is there.
std::optional<int> PlaceFloorLabel(LabelLift& lift, const Rect& set, const LabelOwner& owner, OverMarks marks,
                                   int risen) {
    Rect room = Aside(set, lift.aside);
    if (lift.chosen == LabelLift::kUnchosen) {
        const int overMarks = marks == OverMarks::kClears ? GetLiftOverMarks(room) : 0;
        int aside = 0;
        std::optional<int> chosen = ChooseLift(room, owner, marks, overMarks, aside);
        if (chosen) {
            lift.aside = aside;
            room = Aside(set, aside);
        }
        // Climbing over a wall of plates, a rising figure keeps to its place over the marks, as it would start.
        const OverMarks climbing = marks == OverMarks::kClearsWithinReach ? OverMarks::kKeepsToItsPlace : marks;
        // A figure whose way up the view's top cuts off, under a play's takings still rising there, would wait for
        // nothing and then rise where the game starts it, through their digits: it starts below them at once.
        if (!chosen && owner.kind == LabelOwner::kMachine && !ClimbOverEveryLabel(room, owner, climbing)) {
            if (const int drop = DropBelowWhatItMeets(room, owner, marks, 0); drop < 0) chosen = drop;
        }
        if (!chosen && ++lift.waited <= kMostPaintsWaiting) return std::nullopt;
        if (!chosen) chosen = ClimbOverEveryLabel(room, owner, climbing);
        lift.chosen = chosen.value_or(0);
        lift.born = ++births_;
        const int overMarksNow = marks == OverMarks::kClears ? GetLiftOverMarks(Raised(room, lift.chosen)) : 0;
        lift.startedOverAMark = marks != OverMarks::kKeepsToItsPlace &&
                                MeetsAMarkThatCameUp(Raised(room, lift.chosen + overMarksNow), marks);
    }
    lift.aside = AsideInSight(set, lift.aside);
    room = Aside(set, lift.aside);
    // An aside chosen while nothing lay over the floor there is given up once it would carry the room, slid clear of
    // what the screen lays over the floor, back under it, as the photo's caption that comes up over a rising figure:
    // hidden there, where over another label it is at least read.
    if (lift.aside != 0 && GameScreen::KeepClear(set) == Point() && GameScreen::KeepClear(room) != Point()) {
        lift.aside = 0;
        room = set;
    }
    const int foot = OnTheFloor(set).Y + set.Height;
    const int heading = lift.foot ? foot - *lift.foot : 0;
    lift.foot = foot;
    int standing = lift.chosen;
    if (marks == OverMarks::kClears) standing += GetLiftOverMarks(Raised(room, standing));
    // One that stood in over another when it found no room stays so, as it started.
    if (owner.kind == LabelOwner::kPerson && lift.waited <= kMostPaintsWaiting) {
        Glide(lift, room, owner, standing, heading);
        standing += lift.glide;
        // Risen out of another's way, a plate walks on at that height and may come under a level-up mark there, which
        // it did not meet lower down; it stands over it as over any mark that it meets.
        if (marks == OverMarks::kClears) standing += GetLiftOverMarks(Raised(room, standing));
    }
    // One that started over a mark for want of room stands there, read at least, for as long as it stands on the
    // marks; walked clear of them, it steps off the next that it meets as any label does, rather than stand under
    // every one that comes its way for the rest of its show.
    if (lift.startedOverAMark && !MeetsAMarkThatCameUp(Raised(room, standing), marks)) lift.startedOverAMark = false;
    if (marks != OverMarks::kKeepsToItsPlace && !lift.startedOverAMark) {
        StepOffMarks(lift, room, owner, marks, standing);
        standing += lift.step;
    }
    const int wanted = standing;
    standing = LiftClearOfCovers(room, standing);
    if (standing < wanted) standing = DropBelowWhatItMeets(room, owner, marks, standing);
    // Reached by a window's frame, it waits under the window, as a text balloon does, rather than stand cut by its edge
    // or flush against its border: unpainted, and taking no room. A rising figure is reached by what it still holds,
    // the rows that it has left below it being out of its show: risen clear of the frame over its machine, it shows.
    const Rect shown = Raised(room, standing);
    const int ahead = std::max(room.Height - std::clamp(risen, 0, room.Height), 1);
    const RectangleF seen(static_cast<float>(shown.X), static_cast<float>(shown.Y),
                          static_cast<float>(shown.X + shown.Width), static_cast<float>(shown.Y + ahead));
    if (Balloon::IsReachedByAFrame(seen, GameScreen::floorFrames)) return std::nullopt;
    const Rect claimed = OnTheFloor(shown);
    painting_.push_back({claimed, owner, lift.born, Rect(claimed.X, claimed.Y, claimed.Width, ahead), heading});
    return standing;
}

}  // namespace brix::game
