/*
 * Drives the staged game for a stop: opens windows, presses keys, lets frames pass and takes
 * pictures, and finds subjects in the game's lists. Opening and key presses end in Wait, which
 * paints nothing, so only Shoot steps the driver itself. A search or an advance that cannot
 * succeed ends in GiveUp.
 */
#include "lab/tour/visit.h"

#include "framework/forms/form_manager_base.h"
#include "framework/media/media_diagnostics.h"
#include "game/app/form_manager.h"
#include "game/data/game_data.h"
#include "game/data/item_data.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"

namespace brix::lab {
namespace {

using namespace game;

constexpr int kFramesPerKey = 3;

// The count drops only on a match, since the test comes first: with skipped at 2, two matches are
// passed over and the third is returned.
auto Find(const auto& list, int skipped, const auto& wanted) {
    for (const auto& element : list) {
        if (wanted(*element) && skipped-- == 0) return element;
    }
    GiveUp("hold the subject of this stop");
}

}  // namespace

void Visit::Open(const Ref<FormBase>& form) {
    FormManagerBase::NoteInput();  // the player asked for it
    FormManager::GetInstance().Push(form);
    Wait(kOpeningFrames);
}

Ref<SubForm> Visit::Open(WindowKind kind, int value1) {
    auto window = MakeRef<SubForm>(kind, value1);
    Open(window);
    return window;
}

void Visit::Press(std::initializer_list<int> keys) {
    for (const int key : keys) {
        Canvas::GetInstance().KeyClick(key);
        Wait(kFramesPerKey);
    }
}

void Visit::AdvanceTo(WindowKind kind) {
    constexpr int kMaxPresses = 2000;
    // The check precedes the press, so a window already on top gets no key.
    for (int presses = 0; !SubForm::Is_topForm_subFormAndType(kind); ++presses) {
        if (presses == kMaxPresses || !TopWindow()) GiveUp("open a window of kind " + std::to_string(kind));
        Press({kSelect});
    }
    Wait(kOpeningFrames);
}

void Visit::Shoot(const std::string& suffix) {
    // Set before the picture is taken, and never cleared.
    hasShot_ = true;
    // The picture's own frame is the one to look at.
    driver.Step(1);
    MediaDiagnostics::TakeMarks();
    driver.Step(1);
    photographer_(suffix);
}

void Visit::ShootPages(int pages, int key) {
    for (int page = 1; page <= pages; ++page) {
        // The first page is already showing, so 3 pages take two key presses.
        if (page > 1) Press({key});
        Shoot(std::to_string(page));
    }
}

Ref<GameMachine> MachinePlayed(int playHow) {
    return Find(Store().gameMachineList_, 0,
                [&](const GameMachine& machine) { return machine.Get_gameData()->playHow_ == playHow; });
}

Ref<Human> SomeGuest(int index) {
    return Find(App().humans_, index, [](const Human& human) { return human.Is_charaType_guest(); });
}

Ref<Human> SomeClerk(int index) {
    return Find(App().humans_, index, [](const Human& human) { return human.Is_charaType_clerk(); });
}

Ref<ItemData> ItemOf(int category) {
    // Items of the category with none in stock are passed over.
    return Find(App().itemData_, 0,
                [&](const ItemData& item) { return item.category_ == category && item.haveNum_ > 0; });
}

}  // namespace brix::lab
