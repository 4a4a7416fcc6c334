// The pictures of the machines in the windows that show them: each whole inside its cell, panel or box.

#include <algorithm>
#include <string>
#include <vector>

#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/reward_kind.h"
#include "game/app/translate.h"
#include "game/app/window_kind.h"
#include "game/data/game_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/sp_corner_data.h"
#include "game/screens/game_form.h"
#include "game/sim/game_machine.h"
#include "game/state/build_list.h"
#include "game/state/store_indexes.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"
#include "ids/events.h"
#include "ids/plazmora.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace brix::game {
namespace {

// The width of a box's border on the usual screen, which shows the game three times the size.
constexpr float kBoxBorder = 6;
constexpr float kPanelBorder = 3;

class MachinePictures : public test::GameTest {
protected:
    void SetUp() override { StartNewGame(); }
    void TearDown() override { EXPECT_EQ(driver.ErrorCount(), 0); }

    static std::vector<Ref<GameData>> Machines() {
        std::vector<Ref<GameData>> machines;
        for (const Ref<GameData>& row : App().gameData_) {
            if (row->buildType_ != GameData::BUILDTYPE_ROAD && row->GetMapchipData()) machines.push_back(row);
        }
        return machines;
    }

    // The settled frame's pictures of these machines that their clip cuts or that cross the border of a box around
    // them, or of a panel among `panels` (pictures with a border of one pixel at the game's size), each with where its
    // ink lies; where a cell shorter than the machines shows a slice of each, at its sides alone, so long as the slice
    // shows the machine's upper part: no more of it cut at its top than at its foot.
    std::vector<std::string> CutPictures(const std::vector<Ref<GameData>>& rows, const std::vector<String>& panels = {},
                                         bool slice = false, float panelBorder = kPanelBorder) {
        std::vector<String> names;
        for (const Ref<GameData>& row : rows) {
            const Ref<MapchipData> chip = row->GetMapchipData();
            names.push_back(App().resMapChip_->GetImage(chip->img_)->ToString());
        }
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        std::vector<std::string> cut;
        for (const MediaDiagnostics::Mark& picture : marks) {
            if (picture.kind != MediaDiagnostics::Mark::Kind::Art ||
                std::ranges::find(names, picture.what) == names.end())
                continue;
            const RectangleF ink = picture.ink.value_or(picture.box);
            if (ink.right <= ink.left || ink.bottom <= ink.top) continue;  // a piece with nothing to see
            RectangleF room = picture.clip;
            for (const MediaDiagnostics::Mark& box : marks) {
                const RectangleF& b = box.box;
                const float x = (ink.left + ink.right) / 2, y = (ink.top + ink.bottom) / 2;
                const bool panel = box.kind == MediaDiagnostics::Mark::Kind::Art &&
                                   std::ranges::find(panels, box.what) != panels.end();
                if ((box.kind != MediaDiagnostics::Mark::Kind::Frame && !panel) || x < b.left || x > b.right ||
                    y < b.top || y > b.bottom) {
                    continue;
                }
                const float border = panel ? panelBorder : kBoxBorder;
                room = RectangleF(std::max(room.left, b.left + border), std::max(room.top, b.top + border),
                                  std::min(room.right, b.right - border), std::min(room.bottom, b.bottom - border));
            }
            constexpr float kSlack = 0.5f;
            if (slice && room.top - ink.top <= ink.bottom - room.bottom) {
                room.top = ink.top;
                room.bottom = ink.bottom;
            }
            if (ink.left < room.left - kSlack || ink.top < room.top - kSlack || ink.right > room.right + kSlack ||
                ink.bottom > room.bottom + kSlack) {
                cut.push_back(picture.what.ToUtf8() + " ink " + std::to_string(ink.left) + "," +
                              std::to_string(ink.top) + " to " + std::to_string(ink.right) + "," +
                              std::to_string(ink.bottom) + " in " + std::to_string(room.left) + "," +
                              std::to_string(room.top) + " to " + std::to_string(room.right) + "," +
                              std::to_string(room.bottom));
            }
        }
        return cut;
    }
};

TEST_F(MachinePictures, EveryMachineStaysWholeInItsBuildCell) {
    AppData::GetInstance().eventNum_[EVENT_INIT_BUILD_WINDOW] = 1;
    const Ref<SubForm> build = Open(MakeRef<SubForm>(TYPE_BUILD));
    const std::vector<Ref<GameData>> machines = Machines();
    constexpr int kCells = BUILD_COLUMNS * BUILD_VISIBLE_ROWS;
    for (std::size_t first = 0; first < machines.size(); first += kCells) {
        buildList_[0].Clear();
        for (std::size_t i = first; i < first + kCells; ++i) {
            buildList_[0].Add(i < machines.size() ? machines[i]->id_ : TENANTID_EMPTY);
        }
        build->page_ = 0;
        build->scrollValue_ = 0;
        EXPECT_THAT(CutPictures(machines), testing::IsEmpty()) << "from row " << first;
    }
}

// The windows that show one machine: its setting, its own window and the present of a new one.
TEST_F(MachinePictures, EveryMachineStaysWholeInTheWindowsAboutIt) {
    const Point address(GameForm::inStoreLeftTopAddress.X + 2, GameForm::inStoreRightBtmAddress.Y + 4);
    for (const Ref<GameData>& game : Machines()) {
        if (!game->Is_playInfo_gameMachine()) continue;
        const Ref<GameMachine> machine = GameData::Build(address, game, 0, false);
        ASSERT_TRUE(machine) << LT(game->name_).ToUtf8();
        for (const int kind : {TYPE_TENANT_SETUP_CHANGE, TYPE_TENANT_INFO_NEWVER, TYPE_GET_OBJ}) {
            const auto window = MakeRef<SubForm>(kind);
            window->gameMachine_ = machine;
            window->gameData_ = game;
            window->getObjType_ = ITEMGETTYPE_GAMEMACHINE;
            window->getObjValue_ = game->id_;
            Open(window);
            EXPECT_THAT(CutPictures({game}), testing::IsEmpty()) << LT(game->name_).ToUtf8() << " in " << kind;
            window->Pop();
            driver.Step(3);
        }
        GameData::DestructTenant(address, false);
    }
}

// A machine's setting shows its picture under the level's left arrow, its sign on top among it, clear of the arrow.
TEST_F(MachinePictures, EveryMachineInItsSettingStaysClearOfTheLevelsArrow) {
    const Point address(GameForm::inStoreLeftTopAddress.X + 2, GameForm::inStoreRightBtmAddress.Y + 4);
    const String arrowName = App().resCom_->GetImage(RESCOM_IMG_WND_SETTING_OBJ00)->ToString();
    int checked = 0;
    for (const Ref<GameData>& game : Machines()) {
        if (!game->Is_playInfo_gameMachine()) continue;
        const Ref<GameMachine> machine = GameData::Build(address, game, 0, false);
        ASSERT_TRUE(machine) << LT(game->name_).ToUtf8();
        const auto window = MakeRef<SubForm>(TYPE_TENANT_SETUP_CHANGE);
        window->gameMachine_ = machine;
        window->gameData_ = game;
        Open(window);
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const auto arrow = std::ranges::find_if(marks, [&](const auto& mark) { return mark.what == arrowName; });
        ASSERT_NE(arrow, marks.end());
        const RectangleF a = arrow->ink.value_or(arrow->box);
        // What is drawn after the arrow below its top and left of its right, the machine's picture among it.
        for (auto mark = arrow + 1; mark != marks.end(); ++mark) {
            if (mark->kind != MediaDiagnostics::Mark::Kind::Art) continue;
            const RectangleF ink = mark->ink.value_or(mark->box);
            if (ink.right <= ink.left || ink.bottom <= ink.top || ink.top < a.top || ink.left > a.right) continue;
            ++checked;
            EXPECT_FALSE(ink.left < a.right && a.left < ink.right && ink.top < a.bottom && a.top < ink.bottom)
                << LT(game->name_).ToUtf8() << ": " << mark->what.ToUtf8();
        }
        window->Pop();
        driver.Step(3);
        GameData::DestructTenant(address, false);
    }
    EXPECT_GT(checked, 0);
}

// The merchant's offers, whose cells are shorter than the machines: each shows its upper part, the cabinet and screen
// by which it is told from the others, whole at its sides.
TEST_F(MachinePictures, EveryMachineOnSaleShowsItsUpperPartInItsCell) {
    std::vector<Ref<GameData>> onSale;
    int rank = 0;
    for (const Ref<GameData>& game : Machines()) {
        if (game->shop_sellRank_ == DATA_NONE) continue;
        game->state_ = GameData::STATE_UNFINDED;
        rank = std::max(rank, game->shop_sellRank_);
        onSale.push_back(game);
    }
    ASSERT_GT(onSale.size(), 3u);
    Store().nowRank_ = rank;
    const Ref<SubForm> list = Open(MakeRef<SubForm>(TYPE_SHOPPING_GAME));
    for (std::size_t row = 0; row < onSale.size(); ++row) {
        EXPECT_THAT(CutPictures(onSale, {}, true), testing::IsEmpty()) << "from row " << list->scrollValue_;
        Press({kDown});
    }
}

// The event plan's game row, with the machine chosen and its screen playing: each machine stands a clear unit inside
// the row's rim, for a table machine's top on the rim read as poking out of the row.
TEST_F(MachinePictures, EveryMachineStaysWholeInTheEventPlansRow) {
    const std::vector<String> rows = {
        App().resPlazMora_->GetImage(RESPLAZMORA_IMG_PLAN_ROW_SELECTED)->ToString(),
        App().resPlazMora_->GetImage(RESPLAZMORA_IMG_PLAN_ROW_PLAIN)->ToString(),
    };
    for (const Ref<GameData>& game : Machines()) {
        if (!game->Is_playInfo_gameMachine()) continue;
        Store().grData_[GRDATA_GAMEDATAID] = game->id_;
        const Ref<SubForm> plan = Open(MakeRef<SubForm>(TYPE_GAMEROOM2_TOP));
        for (const int frames : {0, 7, 23}) {
            driver.Step(frames);
            EXPECT_THAT(CutPictures({game}, rows, false, 2 * kPanelBorder), testing::IsEmpty())
                << LT(game->name_).ToUtf8() << " " << frames;
        }
        plan->Pop();
        driver.Step(3);
    }
}

// The corner guide's page, which stands the corner's games in a row in its box.
TEST_F(MachinePictures, EveryCornersGamesStayWholeInTheGuidesBox) {
    for (const Ref<SpCornerData>& corner : App().spCornerData_) {
        std::vector<Ref<GameData>> games;
        for (const int id : corner->tenantList_) {
            if (id != DATA_NONE) games.push_back(App().gameData_[id]);
        }
        const auto page = MakeRef<SubForm>(TYPE_INFO_SPCORNER_DISCOVER);
        page->spCornerData_ = corner;
        Open(page);
        EXPECT_THAT(CutPictures(games), testing::IsEmpty()) << LT(corner->name_).ToUtf8();
        page->Pop();
        driver.Step(3);
    }
}

}  // namespace
}  // namespace brix::game
