// A player who clicks, drags and types at random, in bursts, and lets the store run in between.
#include <random>

#include "engine/screen.h"
#include "game/app/form_manager.h"
#include "lab/play/controls.h"
#include "lab/play/shorthands.h"
#include "lab/soak/player.h"

namespace brix::lab {
namespace {

using namespace game;

constexpr int kGesturesPerBurst = 24;
constexpr int kFramesBetweenBursts = 400;
constexpr int kKeys[] = {kUp, kDown, kDown, kLeft, kRight, kSelect, kSelect, kSelect, kLeftSoftKey, kBack};

// The only question that the main menu asks.
bool IsAskedToQuit() {
    const FormManager& forms = FormManager::GetInstance();
    if (!SubForm::Is_topForm_subFormAndType(TYPE_DIALOG)) return false;
    const Ref<SubForm> asker = SubForm::From(forms.GetForm(forms.GetFormsNum() - 2));
    return asker && asker->type_ == TYPE_MAIN_MENU;
}

class Monkey final : public Player {
public:
    Monkey(Driver& driver, std::int64_t seed) : Player(driver), random_(static_cast<std::uint32_t>(seed)) {}

    void Play() override {
        if (IsAskedToQuit()) return Press(kBack);
        if (++frame_ % kFramesBetweenBursts >= kGesturesPerBurst) return Player::Play();
        if (!TopWindow() && Below(3) == 0) return Press(kBack);

        switch (Below(12)) {
            case 0: return Drag();
            case 1: return Painted().Wheel(Below(2) == 0 ? 1 : -1);
            case 2:
            case 3:
            case 4:
            case 5: return Painted().Click(Somewhere());
            default: return Press(kKeys[Below(std::size(kKeys))]);
        }
    }

private:
    int Below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }

    // Only a painted frame has anything to click on.
    Driver& Painted() {
        driver_.Step();
        return driver_;
    }

    // Half of the time in the square where windows stand.
    Driver::Vec2 Somewhere() {
        const int width = engine::screen::Width();
        const int height = engine::screen::Height();
        const int spread = Below(2) == 0 ? width : std::min(width, height);
        const int x = (width - spread) / 2 + Below(spread);
        return {static_cast<float>(x), static_cast<float>(Below(height))};
    }

    void Drag() {
        const Driver::Vec2 from = Somewhere();
        Painted().Drag(from, Somewhere(), 2);
    }

    void Press(int key) {
        Canvas::GetInstance().KeyClick(key);
        Skim(driver_, 2);
    }

    std::mt19937 random_;
    int frame_ = 0;
};

}  // namespace

std::unique_ptr<Player> MakeMonkey(Driver& driver, std::int64_t seed) {
    return std::make_unique<Monkey>(driver, seed);
}

}  // namespace brix::lab
