// The long lists of the windows, scrolled by the wheel and the keys in a staged game.

#include <tuple>

#include "engine/keys.h"
#include "game/app/app_data.h"
#include "game/app/window_kind.h"
#include "game/data/guest_data.h"
#include "game/sim/game_machine.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"
#include "lab/play/staged_game.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

using Position = std::tuple<int, int, int, int, int>;

Position PositionOf(const SubForm& window) {
    return {window.select_, window.select2_, window.scrollValue_, window.page_, window.page2_};
}

class ListScrolling : public test::GameTest {
protected:
    void SetUp() override {
        StartNewGame();
        lab::StageGame(driver);
    }
    void TearDown() override { EXPECT_EQ(driver.ErrorCount(), 0); }

    Ref<SubForm> OpenList(int kind) {
        const auto window = MakeRef<SubForm>(kind);
        window->gameMachine_ = Store().gameMachineList_[0];
        window->gameData_ = window->gameMachine_->Get_gameData();
        window->guestData_ = App().guestData_[0];
        return Open(window);
    }
};

TEST_F(ListScrolling, Explore) {
    for (const int kind : {TYPE_INFO_GAMEMALIST_NEW,
                           TYPE_TENANT_INFO_NEWVER,
                           TYPE_INFO_GAMEMACHINE_SETUP,
                           TYPE_INFO_SPCORNER_TOP,
                           TYPE_GAMEROOM2_SELE_GAME,
                           TYPE_CHARA_INFO_FAVORGAME_LIST,
                           TYPE_SHOPPING_ITEMSELECT,
                           TYPE_SHOPPING_GAME,
                           TYPE_HIGHSCORE_CHALLENGE_TOP,
                           TYPE_INFO_GUESTLIST,
                           TYPE_CLERK_MANAGE,
                           TYPE_CHARA_INFO_GOODFRIEND_LIST,
                           TYPE_GAMEROOM2_SELE_GUEST,
                           TYPE_APLAN_TOP_NEWVER,
                           TYPE_INFO_TOWN,
                           TYPE_BUILD,
                           TYPE_INFO_ITEM,
                           TYPE_INFO_GAMEMACHINE_NEW,
                           TYPE_MAIN_MENU,
                           TYPE_TENANT_INFO_ITEMSELECT,
                           TYPE_CHARA_INFO,
                           TYPE_TENANT_INFO_ITEMSELECT_UFO,
                           TYPE_CHARA_INFO_ITEMSELECT_UFO,
                           TYPE_TM_BONUS_LIST}) {
        while (const Ref<SubForm> top = TopWindow()) {
            top->Pop();
            driver.Step(2);
        }
        Ref<SubForm> window;
        try {
            window = OpenList(kind);
        } catch (const std::exception& e) {
            std::printf("kind %d: %s\n", kind, e.what());
            continue;
        }
        driver.Step(3);
        const Position before = PositionOf(*window);
        driver.Wheel(-1);
        driver.Step(3);
        const Position wheeled = PositionOf(*window);
        Press({kDown});
        const Position keyed = PositionOf(*window);
        driver.Press(engine::key::PAGE_DOWN);
        driver.Step(3);
        const Position paged = PositionOf(*window);
        const auto show = [](const Position& p) {
            return std::to_string(std::get<0>(p)) + "," + std::to_string(std::get<1>(p)) + "," +
                   std::to_string(std::get<2>(p)) + "," + std::to_string(std::get<3>(p)) + "," +
                   std::to_string(std::get<4>(p));
        };
        std::printf("kind %d open=%d top=%d: %s wheel %s key %s page %s\n", kind, IsOpen(window), TopKind(),
                    show(before).c_str(), show(wheeled).c_str(), show(keyed).c_str(), show(paged).c_str());
    }
}

}  // namespace
}  // namespace brix::game
