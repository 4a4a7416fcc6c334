// What a stop of the tour can do. Each stop starts from the same staged game, freshly loaded, so it may change
// whatever it likes. A stop that takes no picture itself gets one when it ends.
//
//     {"machines/info", [](Visit& visit) {
//          const auto window = MakeRef<SubForm>(TYPE_TENANT_INFO_NEWVER);
//          window->gameMachine_ = MachinePlayed(GameData::PLAYHOW_UFO);
//          visit.Open(window);
//          visit.ShootPages(3);
//      }},
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/windows/sub_form.h"
#include "lab/play/controls.h"
#include "lab/play/shorthands.h"

namespace brix::lab {

// How long a window takes to come up once it is opened.
inline constexpr int kOpeningFrames = 12;

class Visit {
public:
    // Gets the suffix of a picture's name while that picture is on the screen.
    using Photographer = std::function<void(const std::string& suffix)>;

    Visit(Driver& driver, Photographer photographer) : driver(driver), photographer_(std::move(photographer)) {}

    // Pushes a form and runs the frames in which it opens.
    void Open(const Ref<FormBase>& form);
    Ref<game::SubForm> Open(game::WindowKind kind, int value1 = 0);

    // None of these three paints, so long waits are cheap.
    void Wait(int frames) { Skim(driver, frames); }
    void Press(std::initializer_list<int> keys);
    // Presses select every few frames until a window of that kind is on top.
    void AdvanceTo(game::WindowKind kind);

    // Paints, and takes the picture "<stop>-<suffix>".
    void Shoot(const std::string& suffix = "");
    // One picture of each page, turning them with the key.
    void ShootPages(int pages, int key = kRight);
    bool HasShot() const { return hasShot_; }

    Driver& driver;

private:
    Photographer photographer_;
    bool hasShot_ = false;
};

struct Stop {
    enum class From { Floor, Title };

    // "family/what"
    std::string name;
    std::function<void(Visit&)> visit;
    From from = From::Floor;
};
using Stops = std::vector<Stop>;

// --- Subjects from the staged game; each throws when there is none ---

// A placed machine, by one of GameData's PLAYHOW_ values.
Ref<game::GameMachine> MachinePlayed(int playHow);
// People on the floor.
Ref<game::Human> SomeGuest(int index = 0);
Ref<game::Human> SomeClerk(int index = 0);
// An item in stock, by one of ItemData's CATEGORY_ values.
Ref<game::ItemData> ItemOf(int category);

}  // namespace brix::lab
