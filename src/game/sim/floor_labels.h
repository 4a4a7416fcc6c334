// A person's plates and rising icons, and the takings that rise from a machine, keep clear of the marks that stand
// above machines and of one another, so that every one of them can be read.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/base/point.h"
#include "framework/base/rect.h"
#include "game/app/draw/label_lift.h"

namespace brix::game {

// How far to raise a label whose room, in camera coordinates with y downward, meets a machine's standing mark (its
// level-up mark or its prize balloon) or the sign or badge that it shows over the floor: just enough that it starts
// above every one that it meets; 0 when none.
int GetLiftOverMarks(const Rect& label);

// The shift that brings a label's room (camera coordinates) whole into the view, a clear pixel inside its edges and
// below its top, clear of the menu's column at its left, and then out from under what the screen lays over the floor,
// as a balloon drawn into the floor's picture keeps clear; none where the point of its owner, a person's feet or a
// machine's middle, is out of sight or under the menu's buttons, as for a text balloon: slid in whole, it would stand
// over whoever is in sight beside it, a gauge or a figure belonging to nothing in view.
std::optional<Point> GetSlideIntoView(const Rect& room, Point owner);
// Whether the point of a label's or a balloon's owner (camera coordinates) is in sight: in the view and not under
// the menu's buttons.
bool IsOwnerInSight(Point owner);

// Who a label belongs to. The labels of one owner stand where the game sets them among themselves: a person's
// plate and its icons, or the run of payments that one machine takes at once (`run`, the update that added them).
// A person is known by his `id`; a figure that rises on the floor by the point on the screen that it rises from
// (`id` its x, `place` its y), a machine's middle for its takings and medals.
struct LabelOwner {
    enum Kind { kPerson, kMachine };
    int kind = kPerson;
    int id = 0;
    int place = 0;
    int run = 0;
    bool operator==(const LabelOwner&) const = default;
};

// A label's lift over the other labels is chosen once, when the label is first painted, and kept until it ends, so
// that nothing that is being read jumps: a label that starts where another one stands or touches it (one of its own
// owner aside) starts a clear pixel above it, and where the room above is taken too, it waits, unpainted, until its
// place is free, a few paints at most. Over the machines' marks it stands as `GetLiftOverMarks` has it, paint by
// paint.

// The floor's paint begins: the labels painted in the paint before still stand, those of this one are yet to come.
void BeginFloorLabels();
// Where the labels of the latest paint stand, in camera coordinates.
std::vector<Rect> GetPaintedFloorLabels();
// How many paints of the floor have begun.
std::int64_t GetFloorPaintCount();
// Where the people's plates and rising icons stand, in camera coordinates: those of the paint before and those of this
// one so far, which a mark that comes up keeps clear of.
std::vector<Rect> GetStandingPeoplesLabels();
// Where the figures that rise on the floor stand, the takings, medals and a repair's figures, in camera coordinates, as
// the people's labels above: all but those that rise from the point `except`, a machine's own.
std::vector<Rect> GetStandingRisingFigures(Point except);
// What a text balloon that slides out from under a cover lands clear of, in camera coordinates: those labels and the
// marks that stand above the machines in sight, where they stand now, slid or not.
std::vector<Rect> GetFloorLabelsAndMarks();
// What a person's balloon keeps off, in camera coordinates: every mark that the machines in sight show over the floor,
// where it stands now, and the signs and badges and the machines' rising figures of the latest paint.
std::vector<Rect> GetMachineMarks();
// The plates and rising icons that people show over their heads in the latest paint, in camera coordinates, each with
// the id of the person it belongs to: another's balloon keeps off them as off the machines' marks, while a person's
// own balloon stands over his head with them, as the game sets it.
struct PersonsLabel {
    Rect room;
    int person = 0;
};
std::vector<PersonsLabel> GetPeoplesLabels();
// Where the sign or badge over a machine (of this id: the new machine's sign, a popularity or generation badge)
// stands, as a shift from its place: its room, in camera coordinates with its hop and bob, is taken for the rest of the
// paint. A sign that would stand over one that a machine showed before it in this paint, as two machines just built
// side by side show theirs, or over a neighbour's clear or game-over mark, moves the least way that clears it, a little
// aside or its own height up or down at most, inside the view and out from under what the screen lays over the floor;
// where that finds no room it stays where it is set.
Point PlaceMachineSign(const Rect& room, int machine);
// Paints a label of this room (camera coordinates, before any lift) now: chooses its lift when still unchosen and
// answers it; none while the label waits. A label that keeps to its place over the machines' marks clears the other
// labels alone; one that clears them within reach starts clear of the marks, and of the signs over the machines, too
// where a tile's height of lift, up or down, does it, or over its own machine's mark twice that up, or, off a play's
// clear or game-over mark, where only people's plates are in the way, which glide off it; else it keeps to its place
// over them. Every label that minds the marks starts a clear pixel above or below a play's clear or
// game-over mark in its way; one that comes up over it while it stands, or that it comes to stand on, it steps off a
// few pixels a paint, within a tile's height (a rising figure off a machine's standing mark or sign too), unless it
// started over a mark for want of room and stands on the marks still. No lift carries a room that stands clear of what
// the screen lays over the floor up under it: one held so on a mark that it minds or on another's label stands aside
// off it first, where a quarter of a tile's width does it (`lift.aside`, which its drawing adds to its place), and else
// below it; a rising figure whose way up that cuts off, or the view's top, starts below the labels in its way. A rising
// figure tells how far it has `risen` from the room's foot: the rows that it has left below it are free for a plate
// that walks in.
enum class OverMarks { kClears, kClearsWithinReach, kKeepsToItsPlace };
std::optional<int> PlaceFloorLabel(LabelLift& lift, const Rect& room, const LabelOwner& owner,
                                   OverMarks marks = OverMarks::kClears, int risen = 0);

}  // namespace brix::game
