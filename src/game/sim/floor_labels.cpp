#include "game/sim/floor_labels.h"

#include <algorithm>
#include <vector>

#include "framework/base/point.h"
#include "game/data/store.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"

namespace brix::game {
namespace {

// A label's room, kept where it stands on the floor, so that it stays put while the view scrolls.
struct Claim {
    Rect room;
    LabelOwner owner;
};

std::vector<Claim> painted_;
std::vector<Claim> painting_;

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

// The least further lift that takes the room above every other owner's label that it meets; 0 when it meets none.
int GetLiftOverLabels(const Rect& room, const LabelOwner& owner) {
    int lift = 0;
    for (const std::vector<Claim>* claims : {&painted_, &painting_}) {
        for (const Claim& claim : *claims) {
            if (claim.owner != owner && Meets(room, claim.room))
                lift = std::max(lift, room.Y + room.Height - claim.room.Y);
        }
    }
    return lift;
}

int ChooseLift(const Rect& room, const LabelOwner& owner, OverMarks marks) {
    int lift = marks == OverMarks::kClears ? GetLiftOverMarks(room) : 0;
    const Rect standing = OnTheFloor(room);
    // Each pass takes the room above at least one label more, so it ends after as many passes as there are labels.
    for (int more = GetLiftOverLabels(Raised(standing, lift), owner); more > 0;
         more = GetLiftOverLabels(Raised(standing, lift), owner)) {
        lift += more;
    }
    return lift;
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
    return lift;
}

void BeginFloorLabels() {
    std::swap(painted_, painting_);
    painting_.clear();
}

int PlaceFloorLabel(int& lift, const Rect& room, const LabelOwner& owner, OverMarks marks) {
    if (lift == kLiftUnchosen) lift = ChooseLift(room, owner, marks);
    painting_.push_back({OnTheFloor(Raised(room, lift)), owner});
    return lift;
}

}  // namespace brix::game
