// How far a label on the floor stands above where the game starts it, so as to keep clear of the labels that stood
// there first; the label keeps the lift that it chose as it was first painted until it ends.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace brix::game {

struct LabelLift {
    // Not chosen yet: the label has not been painted since it started, or it waits for room. A lift may be below
    // zero, where a label stands a little lower, clear of a mark just above it.
    static constexpr int kUnchosen = std::numeric_limits<int>::min();
    int chosen = kUnchosen;
    int waited = 0;  // paints that found no room for it
    // Its place among the labels in the order in which they chose their lifts, so that of two that started in one
    // paint the one chosen first is the older.
    std::int64_t born = 0;
    int glide = 0;  // how far it has risen since, out of the way of a label that stood there before it
    // How far it has stepped since, and is stepping to, off a mark that came up where it stood; none for a label
    // that started over a mark, where it found no room clear of them, until it first stands clear of the marks.
    int step = 0;
    int stepTo = 0;
    bool startedOverAMark = false;
    // How far the label stands aside from where the game starts it, to the right where above zero: a rising figure
    // off a neighbour's mark, or any label held down by the view's top or a bar; chosen with its lift, and kept, less
    // what the view's side takes back where its owner comes to stand by it, unless it would take the figure under what
    // the screen lays over the floor.
    int aside = 0;
    // Where the foot of its room, as the game sets it, stood on the floor at its latest paint: which way its owner
    // walks, up or down, as it meets another's label. (Its top rises where the label grows, as under a mark.)
    std::optional<int> foot;
};

}  // namespace brix::game
