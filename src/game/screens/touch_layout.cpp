/*
 * Settles the shape of a view's touch areas in two separate passes. ResolveCollisions takes a new
 * area, finds the older ones that it collides with by kind, priority and position, and cuts each
 * such pair apart along one axis. CompleteScrollLists works once the rows and the bar are in the
 * view's list: it stretches the end rows, adds scroll areas beyond them and may hand room from the
 * bar to the rows. Both change the areas in place, so later steps see the sizes that earlier ones
 * left.
 */
#include "game/screens/touch_layout.h"

#include <algorithm>
#include <climits>

#include "framework/base/table.h"
#include "game/screens/game_view.h"

namespace brix::game {
namespace {

using Components = std::vector<Ref<TouchComponent>>;

constexpr auto TOUCHPARAMS = [] {
    Table<TouchParams, ID_VSCROLLBTN_2LINE + 1> params{};
    // Comes first, as it overwrites every entry that the lines below then adjust.
    params.Fill({{}, true, true});
    params[ID_TITLEMENU].margin = {20, 20, 45, 30};
    // A window's page arrows cut these margins at its title bar (see the paging widget).
    params[ID_DLGPAGE].margin = {120, 120, 120, 20};
    params[ID_DLGCMD].margin = {31, 31, 18, 18};
    params[ID_DLGSEL].margin = {16, 16, 8, 8};
    params[ID_MAINMENU].margin = params[ID_SUBMENU].margin = {40, 40, 10, 10};
    params[ID_LIST].margin = {240, 240, 10, 10};
    params[ID_SLIST].margin = {80, -10, 3, 3};
    for (const int kind : {ID_KEYCLICK, ID_UNMARKER, ID_CAMERA}) params[kind].collides = false;
    for (const int kind : {ID_VSCROLLBTN, ID_VSCROLLBTN_2LINE, ID_TRACKBAR}) params[kind] = {{}, false, false};
    for (const int kind : {ID_VSCROLLBAR, ID_VSCROLLBAR2, ID_VSCROLLBAR3, ID_VSCROLLBAR_2LINE}) {
        params[kind] = {{20, 40, 0, 0}, false, true};
    }
    return params;
}();

unsigned CollisionBit(const TouchComponent& area) {
    // Ids 32 apart share a bit: 3 and 35 both give 8.
    return 1u << (area.id & 31);
}

// A kind that does not collide only loses its own bit here; the area's option can still name kinds
// for it to collide with.
unsigned CollisionMask(const TouchComponent& area) {
    // The framework's own forms register kinds beyond the table.
    const bool collides = area.id >= 0 && area.id < TOUCHPARAMS.Length() && TOUCHPARAMS[area.id].collides;
    return (collides ? CollisionBit(area) : 0) | static_cast<unsigned>(area.option ? area.option->collisionBits : 0);
}

bool Collide(const TouchComponent& a, const TouchComponent& b) {
    // It is enough that one area's mask names the other. Areas of different priority are left
    // overlapping.
    return ((CollisionMask(a) & CollisionBit(b)) || (CollisionMask(b) & CollisionBit(a))) &&
           a.GetPriority() == b.GetPriority() &&
           GameView::CheckHitRect(a.x, a.y, a.width, a.height, b.x, b.y, b.width, b.height);
}

// Two areas seen along one axis. Where both start at the same place, the new one counts as the first.
class Overlap {
public:
    using Field = int TouchComponent::*;

    Overlap(TouchComponent& added, TouchComponent& older, Field start, Field length)
        : first_(older.*start < added.*start ? older : added),
          second_(&first_ == &older ? added : older),
          start_(start),
          length_(length) {}

    int Amount() const { return first_.*start_ + first_.*length_ - second_.*start_; }
    bool Coincides() const { return first_.*start_ == second_.*start_ && first_.*length_ == second_.*length_; }

    void Split() const {
        const int amount = Amount();
        // An odd amount gives its spare unit to the second area, so that the edges still meet.
        // Spans 0 to 10 and 3 to 13 overlap by 7: the first loses 3, the second loses 4, and they
        // meet at 7.
        const int rest = amount - amount / 2;
        first_.*length_ -= amount / 2;
        second_.*start_ += rest;
        second_.*length_ -= rest;
    }

private:
    // Must stay declared before second_, whose initializer reads it.
    TouchComponent& first_;
    TouchComponent& second_;
    Field start_;
    Field length_;
};

int EntryOf(const Ref<TouchComponent>& row) {
    return TouchValueIndex(row->value);
}

template <class Predicate>
Components Where(Components areas, Predicate predicate) {
    // Erases from the by-value copy, so the caller's list stays whole.
    std::erase_if(areas, [&](const Ref<TouchComponent>& area) { return !predicate(area); });
    return areas;
}

// The rows at the top or the bottom of a list, and the room beyond them.
struct ListEnd {
    Ref<TouchComponent> outermost;
    bool downward;
    Components rows{};

    int Edge(const TouchComponent& row) const { return downward ? row.y + row.height : row.y; }

    void Stretch(const Components& all) {
        const int edge = Edge(*outermost);
        rows = Where(all, [&](const auto& row) { return row->id == ID_SLIST && Edge(*row) == edge; });
        // The stretch stops at the window's frame, as the rows' own reach does.
        for (const auto& row : rows) {
            if (downward) {
                // With y 100, height 30 and reachBottom 135 the height becomes 35, not 40. The
                // outer max keeps a row from shrinking when the reach ends above its bottom.
                row->height =
                    std::max(row->height, std::min(row->height + kScrollListEndReach, row->reachBottom - row->y));
            } else {
                const int top = std::min(row->y, std::max(row->y - kScrollListEndReach, row->reachTop));
                // Needs the old y, so it comes before the move; the bottom edge stays where it
                // was.
                row->height += row->y - top;
                row->y = top;
            }
        }
    }

    // Present only while the finger is on one of `from`, or has slid from there on to the area itself.
    void AddScrollArea(GameView& view, const TouchComponent& bar, int kind, int x, int width,
                       const Components& from) const {
        constexpr int kDepth = 240;
        // Both ends use the same kind, so the value tells them apart: a bar value of 4 gives 4 at
        // the top and 5 at the bottom.
        const int value = bar.value + (downward ? 1 : 0);
        const bool touched = std::ranges::any_of(from, [&](auto& row) { return view.CheckTouch(row->id, row->value); });
        if (!touched && !view.CheckTouch(kind, value)) return;
        // Read again after Stretch, so that the area starts at the stretched edge.
        const int edge = Edge(*outermost);
        view._addTouch(nullptr, kind, x, downward ? edge : 0, width, downward ? kDepth : edge, value,
                       TouchOption::Create(bar.option->args.Clone()));
    }

    void AddColumnScrollAreas(GameView& view, const TouchComponent& bar, const Components& all) const {
        // Two entries count at each end: of entries 0 to 9, these are 0 and 1 at the top, 9 and 8
        // at the bottom.
        const int neighbour = EntryOf(outermost) + (downward ? -1 : 1);
        for (const auto& row : all) {
            if (row->id != ID_SLIST_2LINE || (row != outermost && EntryOf(row) != neighbour)) continue;
            AddScrollArea(view, bar, ID_VSCROLLBTN_2LINE, row->x, row->width, {row});
        }
    }
};

void CompleteEnds(GameView& view, const Components& rows, const Ref<TouchComponent>& bar) {
    // The rows must not be empty, as min and max need an element.
    ListEnd ends[] = {{std::ranges::min(rows, {}, EntryOf), false}, {std::ranges::max(rows, {}, EntryOf), true}};
    int left = INT_MAX;
    int right = INT_MIN;
    for (ListEnd& end : ends) {
        end.Stretch(rows);
        for (const auto& row : end.rows) {
            left = std::min(left, row->x);
            right = std::max(right, row->x + row->width);
        }
    }
    if (!bar) return;
    // When neither end has rows, left and right still hold their extremes, and the test below
    // keeps them from being used.
    for (const ListEnd& end : ends) {
        if (!end.rows.empty()) end.AddScrollArea(view, *bar, ID_VSCROLLBTN, left, right - left, end.rows);
    }
    for (const ListEnd& end : ends) end.AddColumnScrollAreas(view, *bar, rows);
}

void GiveBarRoomToRows(TouchComponent& bar, const Components& rows) {
    constexpr int kRoom = 20;
    bar.option->flag |= TouchOption::FLAG_MIN_PRIORITY;
    bar.x += kRoom;
    for (const auto& row : rows) {
        if (row->id == ID_SLIST) row->width += kRoom;
    }
}

}  // namespace

const TouchParams& GetTouchParams(int kind) {
    return TOUCHPARAMS[kind];
}

bool IsScrollBarKind(int kind) {
    return kind == ID_VSCROLLBAR || kind == ID_VSCROLLBAR2 || kind == ID_VSCROLLBAR3 || kind == ID_VSCROLLBAR_2LINE;
}

bool IsScrollRowKind(int kind) {
    return kind == ID_SLIST || kind == ID_SLIST_2LINE;
}

void ResolveCollisions(const SurfaceBase& surface, TouchComponent& added) {
    for (const Ref<TouchComponent>& older : surface.components_) {
        if (&*older == &added || !Collide(added, *older)) continue;
        const Overlap across(added, *older, &TouchComponent::x, &TouchComponent::width);
        const Overlap down(added, *older, &TouchComponent::y, &TouchComponent::height);
        // Cuts along the axis with the smaller overlap, unless the areas match exactly on it. Two
        // buttons 10 wide and 30 high at the same x, at y 0 and 15, overlap by 10 across and 15
        // down, yet are split down.
        const bool sideBySide = (across.Amount() < down.Amount() && !across.Coincides()) || down.Coincides();
        (sideBySide ? across : down).Split();
    }
}

void CompleteScrollLists(GameView& view) {
    // Gathered first, so that no loop over components_ is running while areas are added.
    Components rows;
    Ref<TouchComponent> bar;
    for (const Ref<TouchComponent>& area : view.components_) {
        if (IsScrollRowKind(area->id)) rows.push_back(area);
        // A library form's switch shares its id with the two-line bar but carries no scroll option.
        if (IsScrollBarKind(area->id) && area->id != ID_VSCROLLBAR2 && area->option) bar = area;
    }
    if (!rows.empty()) CompleteEnds(view, rows, bar);
    // Follows CompleteEnds, so the scroll areas are measured before the rows widen.
    if (bar && bar->option->args[1] >= bar->option->args[0]) GiveBarRoomToRows(*bar, rows);
}

}  // namespace brix::game
