// A player who runs the store sensibly. This file works the windows; the decisions are in strategy.h.
#include <algorithm>
#include <optional>

#include "framework/forms/form_manager_base.h"
#include "game/screens/game_form.h"
#include "game/windows/widgets/window_input.h"
#include "lab/play/shorthands.h"
#include "lab/soak/player.h"
#include "lab/soak/strategy.h"

namespace brix::lab {
namespace {

using namespace game;

constexpr int kRoundHours[] = {9, 11, 13, 15, 17};

int Choose(SubForm& window, int row) {
    window.select_ = row;
    return kSelect;
}

class SteadyPlayer final : public Player {
public:
    using Player::Player;

private:
    // A round goes through the plans, one errand at a time, and ends on the floor.
    void Manage() override {
        const int hour = GameForm::GetInstance().GetTimeDayDispHour();
        if (std::exchange(hour_, hour) != hour && std::ranges::count(kRoundHours, hour) > 0) nextPlan_ = 0;
        while (nextPlan_) {
            if (*nextPlan_ == strategy::Plans().size()) {
                nextPlan_.reset();
                strategy::TendTheFloor();
            } else if ((errand_ = strategy::Plans()[(*nextPlan_)++]())) {
                FormManagerBase::NoteInput();  // the errand's window is the player's asking
                App().Push(errand_.window);
                return;
            }
        }
    }

    int Answer(SubForm& window, int answers) override {
        constexpr int kDecideButton = 99;
        if (window.type_ == TYPE_TM) return answers % 4 == 0 ? kSelect : kLeft;
        // After a hire the applicants come back with Hire not chosen, and an arrow chooses it.
        if (window.type_ == TYPE_CLERK_INFO_RECRUIT && strategy::WantsAnotherClerk())
            return window.select_ == kNoRow ? kDown : kSelect;
        if (answers > 0) return Player::Answer(window, answers - 1);

        if (&window == errand_.window.Get() && errand_.row != Errand::kJustLook) return Choose(window, errand_.row);
        switch (window.type_) {
            case TYPE_APLAN_TOP_NEWVER_P2:
            case TYPE_HIGHSCORE_CHALLENGE_P2:
            case TYPE_TM_P2_RIVAL: return Choose(window, 0);
            case TYPE_TM_P3_GAMECHARA_SELECT_NEW: return Choose(window, kDecideButton);
            case TYPE_HIGHSCORE_CHALLENGE_TOP:
                if (const int row = strategy::ChooseContest(window.value1_); row >= 0) return Choose(window, row);
                break;
            default: break;
        }
        return Player::Answer(window, answers);
    }

    int hour_ = 0;
    std::optional<std::size_t> nextPlan_;
    Errand errand_;
};

}  // namespace

std::unique_ptr<Player> MakeSteadyPlayer(Driver& driver) {
    return std::make_unique<SteadyPlayer>(driver);
}

}  // namespace brix::lab
