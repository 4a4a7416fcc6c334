#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/bitmap.h"
#include "engine/clock.h"
#include "engine/screen.h"
#include "framework/forms/touch_event.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_base.h"
#include "framework/media/sound_player.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/reward_kind.h"
#include "game/app/touch_ids.h"
#include "game/app/window_kind.h"
#include "game/data/extend_data.h"
#include "game/data/game_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/row_queries.h"
#include "game/data/tutorial_data.h"
#include "game/screens/game_form.h"
#include "game/screens/game_form_support.h"
#include "game/screens/game_pad.h"
#include "game/screens/game_view.h"
#include "game/sim/camera.h"
#include "game/sim/floor_labels.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/state/build_list.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/list_cursor.h"
#include "ids/events.h"
#include "ids/plazmora.h"
#include "ids/sound.h"
#include "lab/play/looks.h"
#include "support/comma_columns.h"
#include "support/game_test.h"
#include "support/overlap.h"
#include "support/paced_clicks.h"

namespace brix::game {
namespace {

using namespace screen;

class BuildModeTest : public test::GameTest {
protected:
    void SetUp() override { StartNewGame(); }
    static GameForm& Form() { return GameForm::GetInstance(); }

    void Enter(int mode, int flag) {
        for (const Ref<GameData>& game : App().gameData_) {
            if (!(game->flag_ & flag) || !(game->flag_ & GameData::FLAG_BUILDABLE) || game->Get_buildCost() == 0)
                continue;
            if (game != GameData::gameData_initBaseRoad) GameData::buildGameData = game;
        }
        App().save_->lngs[SAVEL_MONEY] = kMoney;
        GameData::ChangeTBMode(mode);
        Form().ChangeState(GameForm::STATE_BUILD);
        driver.Step(2);
    }

    // Each free tile with a free tile right of it, from the floor's last row up.
    static std::vector<Point> FreeTiles() {
        const auto isFree = [](int x, int y) { return Form().ChBuild(x, y, GameData::TBMODE_B_TENANT, false); };
        std::vector<Point> tiles;
        for (int y = Map::MAPCHIP_HNUM - 1; y >= 0; --y) {
            for (int x = 0; x < Map::MAPCHIP_WNUM; ++x) {
                if (isFree(x, y) && isFree(x + 1, y)) tiles.push_back({x, y});
            }
        }
        return tiles;
    }
    static Point FreeTile() {
        const std::vector<Point> tiles = FreeTiles();
        if (tiles.empty()) throw std::runtime_error("The store is full");
        return tiles.front();
    }

    void SelectAt(Point tile) {
        const Point centre = Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter(tile));
        GameForm::SetCameraPosition(centre.X, centre.Y);
        driver.Step();
        ClickKey(Canvas::KEY_SELECT);
        DismissWindows();
    }

    static Ref<GameMachine> MachineAt(Point tile) { return Map::Get_mapchip(tile)->GetGameMachine(); }

    // How far `spot`, in pixels of the screenshot, stands from the view's middle, in map units (y down).
    static Point FromTheViewsMiddle(engine::Vec2 spot) {
        const GameView& view = GameView::GetInstance();
        const TouchPosition origin = view.LocalTouchToScreen(0, 0);
        const TouchPosition far = view.LocalTouchToScreen(view.GetGameWidth(), view.GetGameHeight());
        const float local[] = {(spot.x - origin.x) * view.GetGameWidth() / (far.x - origin.x),
                               (spot.y - origin.y) * view.GetGameHeight() / (far.y - origin.y)};
        const int scale = Form().GetScale();
        return {(static_cast<int>(local[0]) - view.GetGameWidth() / 2) * 100 / scale,
                (static_cast<int>(local[1]) - view.GetGameHeight() / 2) * 100 / scale};
    }

    // Puts a free tile's middle under `spot`, in pixels of the screenshot, and the cursor on it; that tile. The view
    // stops short of the floor's edges, so a tile near one may not come under a spot off the view's middle: the next
    // free tile is taken then.
    Point PutAFreeTileUnder(engine::Vec2 spot) {
        const Point fromMiddle = FromTheViewsMiddle(spot);
        Camera& camera = Camera::GetInstance();
        for (const Point& tile : FreeTiles()) {
            const Point centre = Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter(tile));
            GameForm::SetCameraPosition(centre.X - fromMiddle.X, centre.Y + fromMiddle.Y);
            camera.SetCameraRect();
            const Point view = Camera::Truncate(Camera::pos);
            if (Camera::ConvertScreenToAddress({view.X + fromMiddle.X, view.Y - fromMiddle.Y}) != tile) continue;
            GameForm::SetCursorPosition(centre.X, centre.Y);
            camera.subGameMachine_ = nullptr;
            driver.Step(2);
            return tile;
        }
        throw std::runtime_error("No free tile comes under the spot");
    }
    static std::int64_t Spent() { return kMoney - App().GetMoney(); }

    // The pictures, the cursor's aside, that a paint with the floor's preview in its blink draws and one without does
    // not.
    int FloorPicturesInTheBlink() {
        const auto pictures = [&](int blink) {
            lab::looks::Begin(true);
            for (int paint = 0; paint < 2; ++paint) {
                (void)MediaDiagnostics::TakeMarks();
                Form().stateCnt_ = blink;
                driver.Step(1);
            }
            std::map<std::string, int> count;
            for (const MediaDiagnostics::Mark& mark : MediaDiagnostics::TakeMarks()) {
                if (mark.kind == MediaDiagnostics::Mark::Kind::Art) ++count[mark.what.ToUtf8()];
            }
            MediaDiagnostics::KeepMarks(false);
            return count;
        };
        std::map<std::string, int> hidden = pictures(12);
        int tiles = 0;
        for (const auto& [name, count] : pictures(0)) {
            if (!name.starts_with("[cursor")) tiles += count - hidden[name];
        }
        return tiles;
    }

    // The build list's chosen cell, scrolled into view, and the spot a hand's slack off it where a second click comes
    // down, with a free tile under that spot.
    struct CellOverATile {
        engine::Vec2 cell;
        engine::Vec2 moved;
        Point tile;
    };
    std::optional<CellOverATile> ShowTheChosenCellOverAFreeTile(SubForm& list) {
        ScrollIntoView(list.scrollValue_, list.select_ / BUILD_COLUMNS, BUILD_VISIBLE_ROWS);
        driver.Step(3);
        const std::optional<engine::Vec2> cell = lab::Driver::FindArea(ID_SLIST_2LINE, VALUE_SELECT | list.select_);
        if (!cell) return std::nullopt;
        const engine::Vec2 moved = {cell->x + 14, cell->y + 6};
        return CellOverATile{*cell, moved, PutAFreeTileUnder(moved)};
    }
    // Clicks the cell and, the given frames later, the spot off it, as a quick hand's double click comes down, and
    // waits for the floor that the cell opens.
    void ClickTheCellThenTheSpotOffIt(const CellOverATile& shown, int framesBetween) {
        driver.Click(shown.cell);
        driver.Step(framesBetween);
        driver.Click(shown.moved);
        ASSERT_TRUE(driver.StepUntil([] { return !TopWindow(); }, 10));
        driver.Step(5);
        ASSERT_EQ(Form().state_, GameForm::STATE_BUILD);
    }

    void Enter() {
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
    }

    // Opens the build list, its opening talk had and money to spend.
    Ref<SubForm> OpenTheBuildList() {
        App().save_->lngs[SAVEL_MONEY] = kMoney;
        App().eventNum_[EVENT_INIT_BUILD_WINDOW] = 1;
        return Open(MakeRef<SubForm>(TYPE_BUILD));
    }

    // Opens the build list on its Video tab with the view on a free tile, and goes on into placement there by Enter;
    // that tile.
    Point PlaceByEnterFromTheList() {
        const Ref<SubForm> list = OpenTheBuildList();
        list->page_ = 1;
        driver.Step(3);
        const Point tile = FreeTile();
        const Point centre = Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter(tile));
        GameForm::SetCameraPosition(centre.X, centre.Y);
        GameForm::SetCursorPosition(centre.X, centre.Y);
        Camera::GetInstance().subGameMachine_ = nullptr;
        driver.Step(2);
        Enter();
        EXPECT_TRUE(driver.StepUntil([] { return !TopWindow(); }, 10));
        EXPECT_EQ(Form().state_, GameForm::STATE_BUILD);
        EXPECT_EQ(Camera::camera_address, tile);
        EXPECT_FALSE(MachineAt(tile));
        return tile;
    }

    // After a rest of `restFrames`, one Enter builds on `tile`; then the money is put back and placement left.
    void ExpectEnterAfterARestBuilds(const Point& tile, int restFrames) {
        driver.Step(restFrames);
        Enter();
        driver.Step(5);
        EXPECT_TRUE(MachineAt(tile)) << "Enter after a rest builds";
        App().save_->lngs[SAVEL_MONEY] = kMoney;
        Form().ChangeState(GameForm::STATE_MAIN);
        driver.Step(5);
    }

    static constexpr int kMoney = 1000000;
};

TEST_F(BuildModeTest, AMachineIsTurnedPlacedMovedAndRemoved) {
    Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
    const Point first = FreeTile();
    const Point second(first.X + 1, first.Y);
    const int price = GameData::buildGameData->Get_buildCost();
    GameData::buildMapchipFrame = 3;
    ClickKey(Canvas::KEY_SOFT1);
    SelectAt(first);
    ASSERT_TRUE(MachineAt(first));
    EXPECT_EQ(MachineAt(first)->mapchipFrame_, 0);

    SelectAt(first);
    EXPECT_EQ(GameData::tbmode_helpMsg, GameData::TBMODE_HELPMSG_BUILD) << "a second OK there builds nothing";
    EXPECT_EQ(Spent(), price);

    MachineAt(first)->recordsTotal_ = 77;
    GameData::ChangeTBMode(GameData::TBMODE_M_TENANT1);
    SelectAt(first);
    ClickKey(Canvas::KEY_SOFT2);
    EXPECT_EQ(GameData::buildMode, GameData::TBMODE_M_TENANT1) << "Back puts the machine down and asks again";
    ASSERT_TRUE(MachineAt(first));
    EXPECT_EQ(MachineAt(first)->recordsTotal_, 77);
    EXPECT_EQ(Spent(), price) << "a move given up costs nothing";
    SelectAt(first);
    SelectAt(second);
    EXPECT_FALSE(MachineAt(first));
    ASSERT_TRUE(MachineAt(second));
    EXPECT_EQ(MachineAt(second)->recordsTotal_, 77);
    EXPECT_EQ(Spent(), price + GameData::COST_MOVE);

    GameData::ChangeTBMode(GameData::TBMODE_D_TENANT);
    SelectAt(second);
    EXPECT_FALSE(MachineAt(second));
    ClickKey(Canvas::KEY_SOFT2);
    EXPECT_EQ(Form().state_, GameForm::STATE_MAIN);
    EXPECT_EQ(driver.ErrorCount(), 0);
}

// A machine on location test can be neither removed nor moved: each is refused with its own talk, the machine stays
// where it stood and the tool stays in hand.
TEST_F(BuildModeTest, ALocationTestMachineIsNeitherRemovedNorMoved) {
    const struct {
        int mode;
        int event;
    } cases[] = {{GameData::TBMODE_D_TENANT, EVENT_LOCATIONTEST_NOTDESTRUCT},
                 {GameData::TBMODE_M_TENANT1, EVENT_LOCATIONTEST_NOTMOVE}};
    const Ref<GameData> game = GameData::data_shotingData;
    game->flagInfo_ |= GameData::FLAGINFO_DEVELDATA;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        Enter(c.mode, GameData::FLAG_BUILDABLE);
        const Point tile = FreeTile();
        GameData::Build(tile, game, 0, false);
        const int before = App().eventNum_[c.event];
        SelectAt(tile);
        EXPECT_EQ(App().eventNum_[c.event], before + 1);
        const Ref<GameMachine> machine = MachineAt(tile);
        EXPECT_TRUE(machine && machine->Get_gameData() == game) << "the machine stays";
        EXPECT_EQ(GameData::buildMode, c.mode);
        EXPECT_EQ(Spent(), 0);
        Form().ChangeState(GameForm::STATE_MAIN);
        driver.Step(2);
    }
    game->flagInfo_ &= ~GameData::FLAGINFO_DEVELDATA;
    EXPECT_EQ(driver.ErrorCount(), 0);
}

// The price of what is being placed, at the end of the hint line, gives each comma a column of its own: in the gap
// between two figures it read as nothing, "3900".
TEST_F(BuildModeTest, ThePlacingPriceGivesEachCommaAColumn) {
    Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_BUILDABLE);
    GameData::buildGameData = FindRow(App().gameData_, [](const GameData& game) {
        return (game.flag_ & GameData::FLAG_BUILDABLE) && game.Get_buildCost() >= 1000;
    });
    driver.Step(2);
    ASSERT_GE(Form().Get_buildCost(false), 1000);
    const float width = static_cast<float>(engine::screen::Width());
    const float height = static_cast<float>(engine::screen::Height());
    const float unit = std::min(width / static_cast<float>(GameForm::VIEW_W), height / GameForm::VIEW_H);
    // The strip at the foot of the view, below the floor's machines.
    EXPECT_EQ(test::CountCommasInColumns(SettledFrameMarks(), {0, height * 3 / 4, width, height}, unit), 1);
}

// Rotate and OK stand side by side with a narrow gap: a click in it takes neither button, nor the floor under it, and
// each picture takes its own.
TEST_F(BuildModeTest, AClickBetweenRotateAndOkNeitherTurnsNorBuilds) {
    Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
    const Point tile = FreeTile();
    const Point centre = Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter(tile));
    GameForm::SetCameraPosition(centre.X, centre.Y);
    GameForm::SetCursorPosition(centre.X, centre.Y);
    driver.Step(3);
    ASSERT_EQ(Camera::camera_address, tile);
    const std::optional<engine::Vec2> rotate = lab::Driver::FindArea(ID_KEYCLICK, KEYID_SOFT1);
    const std::optional<engine::Vec2> decide = lab::Driver::FindArea(ID_KEYCLICK, KEYID_SELECT);
    ASSERT_TRUE(rotate && decide);
    // The two pictures are the same width, so the gap's middle lies halfway between the buttons.
    const engine::Vec2 gap{(rotate->x + decide->x) / 2, decide->y};
    const int frame = GameData::buildMapchipFrame;
    for (const float dx : {-1.f, 0.f, 1.f}) {
        driver.Click({gap.x + dx, gap.y});
        driver.Step(5);
        EXPECT_FALSE(MachineAt(tile)) << dx;
        EXPECT_EQ(Spent(), 0) << dx;
        EXPECT_EQ(GameData::buildMapchipFrame, frame) << dx;
    }
    EXPECT_EQ(Camera::camera_address, tile) << "the view stays where it was";
    driver.Click(*rotate);
    driver.Step(5);
    EXPECT_NE(GameData::buildMapchipFrame, frame);
    driver.Click(*decide);
    driver.Step(5);
    EXPECT_TRUE(MachineAt(tile));
}

// Rotate and OK are the floor's, and a window over the floor takes every click: they wait under any window, as the
// corner keys do, rather than stand against a talk's foot as its own buttons, or cut by the foot of a taller window.
TEST_F(BuildModeTest, RotateAndOkWaitUnderAWindowOverThePlacement) {
    Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
    const auto buttonsShown = [&] {
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.kind == MediaDiagnostics::Mark::Kind::Art &&
                mark.what.ToUtf8().find("main_buildbutton") != std::string::npos)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(buttonsShown());
    const auto reward = [] {
        auto window = MakeRef<SubForm>(TYPE_GET_OBJ);
        window->getObjType_ = ITEMGETTYPE_MONEY;
        window->getObjValue_ = 100;
        return window;
    };
    const struct {
        const char* window;
        std::function<void()> open;
    } cases[] = {
        {"a talk", [] { AppData::GetInstance().ExecEvent(EVENT_MONEY_MINUS); }},
        {"a reward", [&] { Open(reward()); }},
    };
    for (const auto& [window, open] : cases) {
        SCOPED_TRACE(window);
        open();
        ASSERT_TRUE(driver.StepUntil([] { return TopWindow() != nullptr; }, 10));
        driver.Step(5);
        EXPECT_FALSE(buttonsShown());
        DismissWindows();
        driver.Step(2);
        EXPECT_EQ(Form().state_, GameForm::STATE_BUILD);
        EXPECT_TRUE(buttonsShown()) << "back once the window has gone";
    }
}

// Placing's help line and its Rotate and OK stand over the floor, and what is drawn into the floor keeps out from under
// them as from the rest that the screen lays over it: a guest's takings rising behind Rotate stood cut by its top edge.
TEST_F(BuildModeTest, PlacingsHelpLineAndButtonsAreAmongTheFloorsCovers) {
    Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        driver.Resize(width, height);
        driver.Step(2);
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        MediaDiagnostics::KeepMarks(false);
        const float unit = std::min(static_cast<float>(width) / static_cast<float>(GameForm::VIEW_W),
                                    static_cast<float>(height) / static_cast<float>(GameForm::VIEW_H));
        const std::vector<Rect> covers = Form().GetFloorCovers(std::nullopt, false);
        int buttons = 0, lines = 0;
        for (const MediaDiagnostics::Mark& mark : marks) {
            const std::string what = mark.what.ToUtf8();
            const bool button = what.find("main_buildbutton") != std::string::npos;
            const bool line = what.find("hisho_talk") != std::string::npos;
            if (mark.scenery || (!button && !line)) continue;
            buttons += button;
            lines += line;
            const RectangleF ink = mark.ink.value_or(mark.box);
            EXPECT_TRUE(test::LiesUnderACover(ink, covers, unit)) << what << " at " << ink.left << "," << ink.top;
        }
        EXPECT_EQ(buttons, 2);
        EXPECT_GT(lines, 0);
    }
}

// Takings that a machine behind Rotate pays rise clear of the button, rather than up out from under its top edge.
TEST_F(BuildModeTest, TakingsRisingBehindRotateStandClearOfIt) {
    Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
    constexpr int kWidth = 1280, kHeight = 720;
    driver.Resize(kWidth, kHeight);
    driver.Step(2);
    const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
    MediaDiagnostics::KeepMarks(false);
    // Rotate is the left one, in the floor picture's pixels.
    const float perPixel = static_cast<float>(kWidth) / static_cast<float>(GameScreen::GAME_VIEW_W);
    std::optional<RectangleF> rotate;
    for (const MediaDiagnostics::Mark& mark : marks) {
        if (mark.scenery || mark.what.ToUtf8().find("main_buildbutton") == std::string::npos) continue;
        if (!rotate || mark.box.left < rotate->left) rotate = mark.box;
    }
    ASSERT_TRUE(rotate);
    const RectangleF button(rotate->left / perPixel, rotate->top / perPixel, rotate->right / perPixel,
                            rotate->bottom / perPixel);
    // The map's point that takings rise from, their figures drawn 36 pixels above it, so that they start a few pixels
    // under the button's top edge, half way across it.
    const Point origin = Camera::ConvertScreenToCamera(0, 0);
    const Point across = Camera::ConvertScreenToCamera(1, 0) - origin;
    const Point down = Camera::ConvertScreenToCamera(0, 1) - origin;
    ASSERT_NE(across.X, 0);
    ASSERT_NE(down.Y, 0);
    const int sx = (static_cast<int>((button.left + button.right) / 2) - origin.X) / across.X;
    const int sy = (static_cast<int>(button.top) + 40 - origin.Y) / down.Y;
    RemoveeEffect();
    AddEffectVStop(EFID_GETMONEY, sx, sy, 0, 230);
    int shown = 0;
    for (int paint = 0; paint < 20; ++paint) {
        driver.Step(1);
        for (const Rect& label : GetFloorLabelsAndMarks()) {
            ++shown;
            const RectangleF room(static_cast<float>(label.X), static_cast<float>(label.Y),
                                  static_cast<float>(label.X + label.Width),
                                  static_cast<float>(label.Y + label.Height));
            EXPECT_FALSE(std::min(room.right, button.right) - std::max(room.left, button.left) > 0.5f &&
                         std::min(room.bottom, button.bottom) - std::max(room.top, button.top) > 0.5f)
                << "paint " << paint << ": a label at " << label.X << "," << label.Y << " under Rotate at "
                << button.left << "," << button.top;
        }
    }
    EXPECT_GT(shown, 0) << "the takings showed";
}

// The first hint asks for a game. The build list opens on its Decor tab, whose benches, plants and drink machine are no
// games: the hint stays up after them, as its words say, and goes once a game is placed.
TEST_F(BuildModeTest, TheFirstHintStaysUpAfterDecorAndGoesOnceAGameIsBuilt) {
    Play(TutorialData::TUTORIAL_POPUP_MOVETIME + 60);
    DismissWindows();
    const Ref<TutorialData> hint = App().tutorialData_[0];
    const auto shown = [&] { return hint->paramI_[TutorialData::PARAMI_STATE] == TutorialData::STATE_DISP; };
    ASSERT_TRUE(shown());
    const auto build = [&](bool game) {
        GameData::buildGameData = FindRow(App().gameData_, [game](const GameData& row) {
            const bool listed = (row.flag_ & GameData::FLAG_BUILDABLE) && row.Get_buildCost() > 0 &&
                                row.state_ == BaseData::STATE_FINDED;
            return listed &&
                   (game ? row.Is_playInfo_gameMachine() : row.buildTabType_ == 0 && row.Is_playInfo_tenant());
        });
        ASSERT_TRUE(GameData::buildGameData);
        App().save_->lngs[SAVEL_MONEY] = kMoney;
        GameData::ChangeTBMode(GameData::TBMODE_B_TENANT);
        Form().ChangeState(GameForm::STATE_BUILD);
        driver.Step(2);
        const Point tile = FreeTile();
        SelectAt(tile);
        ASSERT_TRUE(MachineAt(tile));
        ClickKey(Canvas::KEY_SOFT2);
        Play(60);
    };
    build(false);
    build(false);
    EXPECT_TRUE(shown());
    build(true);
    EXPECT_FALSE(shown());
}

// A two-tile machine turned a quarter covers the tile to its left, not the one below it, and is judged by those tiles.
TEST_F(BuildModeTest, ATurnedMachineIsJudgedByTheTilesThatItWillCover) {
    Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
    const Ref<GameData> kind = GameData::buildGameData;
    const int pattern = kind->mapchipPattern_;
    kind->mapchipPattern_ = 1;
    GameData::buildMapchipFrame = 1;
    const auto isFree = [](Point at) { return Form().ChBuild(at.X, at.Y, GameData::TBMODE_B_TENANT, false); };
    const Point left(-1, 0);
    const Point below(0, 1);
    const auto find = [&](bool leftFree) {
        for (int y = 0; y < Map::MAPCHIP_HNUM; ++y) {
            for (int x = 0; x < Map::MAPCHIP_WNUM; ++x) {
                const Point at(x, y);
                if (isFree(at) && isFree(at + left) == leftFree && isFree(at + below) != leftFree) return at;
            }
        }
        throw std::runtime_error("No such tile");
    };
    const struct {
        bool leftFree;
        bool built;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        const Point at = find(c.leftFree);
        SelectAt(at);
        EXPECT_EQ(MachineAt(at) != nullptr, c.built) << "the tile to the left free: " << c.leftFree;
        if (!c.built) continue;
        EXPECT_EQ(MachineAt(at + left), MachineAt(at));
        EXPECT_NE(MachineAt(at + below), MachineAt(at));
    }
    kind->mapchipPattern_ = pattern;
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST_F(BuildModeTest, ACursorRestingOnATakenTileKeepsTheReasonInTheHelpLine) {
    Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
    const Point taken = Store().gameMachineList_[0]->baseAddress_;
    const Point centre = Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter(taken));
    GameForm::SetCameraPosition(centre.X, centre.Y);
    driver.Step(200);
    ASSERT_EQ(Camera::camera_address, taken);
    EXPECT_EQ(GameData::tbmode_helpMsg, GameData::TBMODE_HELPMSG_NOTSELECT);
}

// Placing starts where the view's cursor stands, often on a machine in a full arcade. There the help line goes on
// asking where the machine goes, under the cross, until OK is pressed: then the refusal comes, and stays while the
// cursor rests.
TEST_F(BuildModeTest, PlacingThatStartsOnATakenTileAsksUntilOkIsPressedThere) {
    const Point taken = Store().gameMachineList_[0]->baseAddress_;
    const Point centre = Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter(taken));
    GameForm::SetCameraPosition(centre.X, centre.Y);
    GameForm::SetCursorPosition(centre.X, centre.Y);
    driver.Step(2);
    Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
    driver.Step(60);
    ASSERT_EQ(Camera::camera_address, taken);
    EXPECT_EQ(GameData::tbmode_helpMsg, String(GameData::TBMODE_HELPMSGS[GameData::TBMODE_B_TENANT]));
    EXPECT_FALSE(Form().ChBuild(taken.X, taken.Y, GameData::TBMODE_B_TENANT, false)) << "the cross marks it";

    Enter();
    driver.Step(3);
    EXPECT_EQ(GameData::tbmode_helpMsg, GameData::TBMODE_HELPMSG_NOTSELECT) << "OK there is refused";
    driver.Step(60);
    EXPECT_EQ(GameData::tbmode_helpMsg, GameData::TBMODE_HELPMSG_NOTSELECT) << "long after the usual twenty steps";
    EXPECT_EQ(Spent(), 0);
}

// Over the machine just placed the preview is that machine itself, and it stays shown through the blink: in the
// blink's other half the cursor's fill lay over the foot of the machine standing there, as if half of it had gone.
// Turned another way, the preview blinks again.
TEST_F(BuildModeTest, ThePreviewOverTheMachineJustPlacedStaysShownUntilItIsTurned) {
    Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
    const Point first = FreeTile();
    SelectAt(first);
    ASSERT_TRUE(MachineAt(first));
    ASSERT_TRUE(Form().IsJustBuilt(first));
    driver.Step(90);  // the dust of the building settles
    ASSERT_TRUE(Form().IsJustBuilt(first));
    // The pixels about the middle of the view, where the cursor's tile stands, at each step of a whole blink.
    const auto blink = [&] {
        std::vector<std::vector<engine::Color>> shots;
        for (int step = 0; step < 16; ++step) {
            driver.Step();
            const engine::Bitmap shot = lab::Driver::Screenshot();
            std::vector<engine::Color> middle;
            for (int y = shot.height / 2 - 40; y < shot.height / 2 + 40; ++y) {
                for (int x = shot.width / 2 - 60; x < shot.width / 2 + 60; ++x) middle.push_back(shot.At(x, y));
            }
            shots.push_back(std::move(middle));
        }
        return shots;
    };
    // How many of them differ from the first by more than a few pixels.
    const auto changes = [](const std::vector<std::vector<engine::Color>>& shots) {
        int changed = 0;
        for (const auto& shot : shots) {
            int pixels = 0;
            for (std::size_t i = 0; i < shot.size(); ++i) pixels += shot[i] != shots[0][i];
            changed += pixels > 200;
        }
        return changed;
    };
    EXPECT_EQ(changes(blink()), 0) << "the preview blinks over the machine just placed";
    ClickKey(Canvas::KEY_SOFT1);
    EXPECT_GT(changes(blink()), 0) << "turned another way, it blinks";
}

// Placing goes on after OK, so that the next machine can go down at once. The cursor still rests on the machine just
// placed, and that is no refusal: the help line says that it was placed, until the cursor moves on.
TEST_F(BuildModeTest, TheTileJustBuiltOnIsNoRefusal) {
    Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
    const Point first = FreeTile();
    SelectAt(first);
    ASSERT_TRUE(MachineAt(first));
    driver.Step(5);
    EXPECT_EQ(Form().state_, GameForm::STATE_BUILD);
    EXPECT_EQ(GameData::tbmode_helpMsg, GameData::TBMODE_HELPMSG_BUILD);
    EXPECT_TRUE(Form().IsJustBuilt(first));
    driver.Step(60);
    EXPECT_EQ(GameData::tbmode_helpMsg, GameData::TBMODE_HELPMSG_BUILD) << "long after the usual twenty steps";

    // A few taps of an arrow move the cursor a few pixels, still within the tile; Enter there is no second build,
    // and no refusal either.
    const std::int64_t money = App().save_->lngs[SAVEL_MONEY];
    for (int tap = 0; tap < 6; ++tap) {
        driver.Send(engine::KeyInput{.code = engine::key::LEFT, .down = true});
        driver.Step();
        driver.Send(engine::KeyInput{.code = engine::key::LEFT, .down = false});
        driver.Step(3);
    }
    ASSERT_EQ(Camera::camera_address, first);
    driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
    driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
    driver.Step(3);
    EXPECT_EQ(GameData::tbmode_helpMsg, GameData::TBMODE_HELPMSG_BUILD) << "Enter on the machine just placed";
    EXPECT_TRUE(Form().IsJustBuilt(first)) << "no cross marks it";
    EXPECT_EQ(App().save_->lngs[SAVEL_MONEY], money);

    const Point next(first.X + 1, first.Y);
    const Point centre = Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter(next));
    GameForm::SetCameraPosition(centre.X, centre.Y);
    driver.Step(2);
    EXPECT_FALSE(Form().IsJustBuilt(first));
    const Point back = Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter(first));
    GameForm::SetCameraPosition(back.X, back.Y);
    driver.Step(2);
    EXPECT_EQ(GameData::tbmode_helpMsg, GameData::TBMODE_HELPMSG_NOTSELECT)
        << "a taken tile once the cursor has left it";
    Enter();
    driver.Step(3);
    EXPECT_EQ(GameData::tbmode_helpMsg, GameData::TBMODE_HELPMSG_NOTSELECT) << "OK there is refused";
    EXPECT_EQ(App().save_->lngs[SAVEL_MONEY], money);

    // The next machine goes down beside it, charged once, and OK again on it builds nothing more.
    const int price = GameData::buildGameData->Get_buildCost();
    SelectAt(next);
    ASSERT_TRUE(MachineAt(next));
    EXPECT_NE(MachineAt(next), MachineAt(first));
    EXPECT_TRUE(Form().IsJustBuilt(next));
    Enter();
    driver.Step(3);
    EXPECT_EQ(App().save_->lngs[SAVEL_MONEY], money - price);
    EXPECT_EQ(GameData::tbmode_helpMsg, GameData::TBMODE_HELPMSG_BUILD);
}

// "Placed" shows no price; over the next tile OK builds again and pays the full price, so the prompt and the price come
// back as the cursor moves on, once "Placed" has had its second from the OK.
TEST_F(BuildModeTest, MovingOnFromTheMachineJustPlacedShowsWhatTheNextOkCosts) {
    Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
    const int price = GameData::buildGameData->Get_buildCost();
    const String prompt = GameData::TBMODE_HELPMSGS[GameData::TBMODE_B_TENANT];
    const auto moveTo = [&](Point tile) {
        const Point centre = Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter(tile));
        GameForm::SetCameraPosition(centre.X, centre.Y);
        driver.Step(2);
    };
    struct Case {
        const char* what;
        int restOnTheMachine;
    };
    for (const Case& c : {Case{"moved on at once", 0}, Case{"moved on after a rest", 60}}) {
        SCOPED_TRACE(c.what);
        const Point first = FreeTile();
        const Point next(first.X + 1, first.Y);
        SelectAt(first);
        ASSERT_TRUE(MachineAt(first));
        driver.Step(c.restOnTheMachine);
        ASSERT_EQ(GameData::tbmode_helpMsg, GameData::TBMODE_HELPMSG_BUILD);

        moveTo(next);
        if (c.restOnTheMachine == 0) {
            EXPECT_EQ(GameData::tbmode_helpMsg, GameData::TBMODE_HELPMSG_BUILD) << "within its second from the OK";
            EXPECT_TRUE(driver.StepUntil([&] { return GameData::tbmode_helpMsg == prompt; }, 20));
        }
        EXPECT_EQ(GameData::tbmode_helpMsg, prompt);
        EXPECT_NE(GameData::tbmode_helpMsgId, DATA_NONE) << "the price is shown";
        EXPECT_EQ(Form().Get_buildCost(false), price);

        const std::int64_t before = App().GetMoney();
        Enter();
        driver.Step(3);
        ASSERT_TRUE(MachineAt(next));
        EXPECT_EQ(before - App().GetMoney(), price) << "OK takes the price shown";
        App().save_->lngs[SAVEL_MONEY] = kMoney;
    }
}

TEST_F(BuildModeTest, TheCursorNoLongerFollowsAPersonOnceBuildingStarts) {
    const Ref<Human> person = App().humans_.Get(0);
    const auto standAt = [&](Point tile) {
        person->pos_ = person->shadowPos_ = Map::GetGlobalPosFromAddressCenter(tile);
    };
    Camera& camera = Camera::GetInstance();
    camera.subPlayer_ = person;
    camera.ChangeState(Camera::STATE_CHASE);
    Form().ChangeState(GameForm::STATE_CHASE_CHARA);
    driver.Step(60);

    Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
    const Point cursor = Camera::camera_address;
    const Point elsewhere = FreeTile();
    ASSERT_NE(elsewhere, cursor);
    standAt(elsewhere);
    driver.Step(30);
    EXPECT_EQ(Camera::camera_address, cursor);
}

// Where the view is held at the floor's edge, the cursor stands at the view's edge, its tile half out of sight; placing
// starts on a tile that shows whole. A cursor off the middle whose tile shows stays on it. A tile under the top bar, as
// a squarish view's back row lies, or under the Rotate and OK buttons is no tile in sight.
TEST_F(BuildModeTest, PlacingStartsOnATileInSight) {
    const auto tileCentre = [] {
        return Camera::ConvertGlobalToCamera(Map::GetGlobalPosFromAddressCenter(Camera::camera_address));
    };
    const auto underTheTopBar = [&] {
        const Point centre = tileCentre();
        const Rect tile(centre.X - Camera::MAP_STEP_SW / 2, centre.Y - Camera::MAP_STEP_SH / 2, Camera::MAP_STEP_SW,
                        Camera::MAP_STEP_SH);
        return centre.Y >= Camera::MAP_STEP_SH / 2 &&
               std::ranges::any_of(Form().GetTopBarOutline(), [&](const Rect& part) {
                   return part.X < tile.Right() && tile.X < part.Right() && part.Y < tile.Bottom() &&
                          tile.Y < part.Bottom();
               });
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}, std::pair{720, 720}}) {
        driver.Resize(width, height);
        driver.Step(2);
        for (const Point far : {Point(-2000, 0), Point(2000, 0), Point(0, 2000), Point(0, -2000)}) {
            Form().ChangeState(GameForm::STATE_MAIN);
            GameForm::SetCameraPosition(far.X, far.Y);
            driver.Step(2);
            Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
            const Point centre = tileCentre();
            const auto where = testing::Message() << width << "x" << height << ", view pushed to " << far.X << ","
                                                  << far.Y << ": tile centre " << centre.X << "," << centre.Y;
            EXPECT_GE(centre.X, Camera::MAP_STEP_SW / 2) << where;
            EXPECT_LE(centre.X, GameScreen::GAME_VIEW_W - Camera::MAP_STEP_SW / 2) << where;
            EXPECT_GE(centre.Y, Camera::MAP_STEP_SH / 2) << where;
            EXPECT_LE(centre.Y, GameScreen::GAME_VIEW_H - Camera::MAP_STEP_SH / 2) << where;
        }
        Form().ChangeState(GameForm::STATE_MAIN);
        GameForm::SetCameraPosition(950, -50);
        driver.Step(2);
        GameForm::SetCursorPosition(950 + Camera::MAP_STEP_SW, -50);
        driver.Step(2);
        const Point offMiddle = Camera::camera_address;
        Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
        EXPECT_EQ(Camera::camera_address, offMiddle) << width << "x" << height;

        // A tile last clicked at the view's foot shows, but under the Rotate and OK buttons, which hid the machine.
        Form().ChangeState(GameForm::STATE_MAIN);
        GameForm::SetCameraPosition(950, -50);
        driver.Step(2);
        const int buttonsTop = Form().BuildButtonsTop();
        bool underTheButtons = false;
        for (int down = 0; down < GameScreen::GAME_VIEW_H && !underTheButtons; down += 5) {
            GameForm::SetCursorPosition(950, -50 - down);
            driver.Step(2);
            const int foot = tileCentre().Y + Camera::MAP_STEP_SH / 2;
            underTheButtons = foot > buttonsTop && foot <= GameScreen::GAME_VIEW_H;
        }
        ASSERT_TRUE(underTheButtons) << width << "x" << height;
        Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
        EXPECT_LE(tileCentre().Y + Camera::MAP_STEP_SH / 2, buttonsTop) << width << "x" << height;

        // A tile last clicked at the view's top, wholly in the view but under the bar's figures: upright the view's
        // top row lies above the floor's back wall.
        if (width == 480) continue;
        Form().ChangeState(GameForm::STATE_MAIN);
        GameForm::SetCameraPosition(950, -50);
        driver.Step(2);
        bool found = false;
        for (int up = 0; up < GameScreen::GAME_VIEW_H && !found; up += 10) {
            for (int across = -300; across <= 300 && !found; across += 60) {
                GameForm::SetCursorPosition(950 + across, -50 + up);
                driver.Step(1);
                found = underTheTopBar();
            }
        }
        ASSERT_TRUE(found) << width << "x" << height;
        Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
        EXPECT_FALSE(underTheTopBar()) << width << "x" << height;
    }
}

// The question offers the tickets however many are held; a Yes with too few is answered by the talk of the shortage
// and takes nothing.
TEST_F(BuildModeTest, TicketsPayForWhatTheMoneyCannotWhenTheyCoverIt) {
    Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
    const int tickets = Form().Get_buildCost(true);
    App().save_->lngs[SAVEL_MONEY] = 1;
    const Point tile = FreeTile();
    const Point centre = Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter(tile));
    GameForm::SetCameraPosition(centre.X, centre.Y);
    driver.Step();

    for (const auto& [held, builds] : {std::pair{tickets - 1, false}, {tickets + 1, true}}) {
        Store().researchPoint_[RESEARCHPOINT_TICKET] = held;
        // One press asks, the next ones read the secretary's remark, and the last says yes: the question starts on
        // No, and Left goes to its Yes.
        for (int presses = 0; presses < 20 && !MachineAt(tile); ++presses) {
            if (TopKind() == TYPE_DIALOG) ClickKey(Canvas::KEY_LEFT);
            ClickKey(Canvas::KEY_SELECT);
            driver.Step(3);
        }
        DismissWindows();
        EXPECT_EQ(static_cast<bool>(MachineAt(tile)), builds) << held;
        EXPECT_EQ(App().GetMoney(), 1) << held;
        EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), builds ? held - tickets : held);
        EXPECT_TRUE(builds || App().CheckAlreadyEvent(EVENT_NONE_TICKET)) << "the shortage is told";
    }
}

TEST_F(BuildModeTest, AFloorIsChargedOnlyForTheTilesThatChange) {
    Enter(GameData::TBMODE_B_ROAD1, GameData::FLAG_ROAD);
    const Point first = FreeTile();
    SelectAt(first);
    SelectAt(first);
    SelectAt(first);
    SelectAt({first.X + 1, first.Y});
    EXPECT_EQ(Spent(), 2 * GameData::buildGameData->Get_buildCost());

    SelectAt(first);
    ClickKey(Canvas::KEY_SOFT2);
    EXPECT_EQ(GameData::buildMode, GameData::TBMODE_B_ROAD1);
    EXPECT_EQ(Form().state_, GameForm::STATE_BUILD);
}

// A stretch over tiles that all carry the floor already lays nothing and is free; it said "Placed", with the sound of
// building, for nothing done.
TEST_F(BuildModeTest, AStretchThatLaysNoFloorSaysSoAndCostsNothing) {
    Enter(GameData::TBMODE_B_ROAD1, GameData::FLAG_ROAD);
    const Ref<SoundBase>& put = App().resSound_->sound[RESSOUND_SND_SE_PUT];
    const Point first = FreeTile();
    SelectAt(first);
    SelectAt(first);
    ASSERT_EQ(Spent(), GameData::buildGameData->Get_buildCost());
    ASSERT_EQ(GameData::tbmode_helpMsg, GameData::TBMODE_HELPMSG_BUILD) << "one tile laid";

    SelectAt(first);
    SoundPlayer::GetInstance().Stop(put);
    SelectAt(first);
    EXPECT_EQ(Spent(), GameData::buildGameData->Get_buildCost());
    EXPECT_EQ(GameData::tbmode_helpMsg, GameData::TBMODE_HELPMSG_NOTSELECT);
    EXPECT_NE(put->GetState(), SoundBase::PLAYING);
    EXPECT_EQ(GameData::buildMode, GameData::TBMODE_B_ROAD1) << "the next stretch starts afresh";
}

// Before the first corner is taken, the floor blinks on the cursor's tile only where a stretch from there would lay
// it: over a tile that had it already it hid the cursor's frame for half of each blink, and over the entrance it
// painted floor on the gate.
TEST_F(BuildModeTest, TheFirstCornersFloorBlinksOnlyWhereItWouldBeLaid) {
    Enter(GameData::TBMODE_B_ROAD1, GameData::FLAG_ROAD);
    const Ref<GameData> floor = GameData::buildGameData;
    const Point tile = FreeTile();
    const Point centre = Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter(tile));
    GameForm::SetCameraPosition(centre.X, centre.Y);
    driver.Step(3);
    ASSERT_EQ(Camera::camera_address, tile);
    ASSERT_TRUE(GameData::TakesRoad(*Map::Get_mapchip(tile), *floor));
    EXPECT_EQ(FloorPicturesInTheBlink(), 1) << "a tile that takes the floor";

    GameData::BuildRoadFirstSelect(tile);
    ASSERT_EQ(GameData::BuildRoad(tile, floor, true), 1);
    EXPECT_EQ(FloorPicturesInTheBlink(), 0) << "a tile that has it";
}

// The stretch of floor between the two corners blinks where OK would lay it, and only there: a rectangle from the
// floor out over the store's front wall painted floor over the wall too, while the strip counted none of it.
TEST_F(BuildModeTest, TheFloorsPreviewShowsTheTilesThatItsCountLays) {
    Enter(GameData::TBMODE_B_ROAD1, GameData::FLAG_ROAD);
    const Ref<GameData> floor = GameData::buildGameData;
    // Three tiles by three that hold both tiles that take the floor and tiles that do not, a wall's or a fence's.
    const auto mixed = [&](Point corner) {
        int takes = 0;
        for (int dy = 0; dy < 3; ++dy) {
            for (int dx = 0; dx < 3; ++dx) {
                if (!Map::IsInMap(corner.X + dx, corner.Y + dy)) return false;
                takes += GameData::TakesRoad(*Map::Get_mapchip(corner.X + dx, corner.Y + dy), *floor) ? 1 : 0;
            }
        }
        return takes > 0 && takes < 9;
    };
    std::optional<Point> corner;
    for (int y = GameForm::inStoreRightBtmAddress.Y; y < Map::MAPCHIP_HNUM && !corner; ++y) {
        for (int x = 0; x < Map::MAPCHIP_WNUM && !corner; ++x) {
            if (mixed({x, y})) corner = Point(x, y);
        }
    }
    ASSERT_TRUE(corner);
    GameData::BuildRoadFirstSelect(*corner);
    GameData::ChangeTBMode(GameData::TBMODE_B_ROAD2);
    const Point end(corner->X + 2, corner->Y + 2);
    const Point middle =
        Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter({corner->X + 1, corner->Y + 1}));
    GameForm::SetCameraPosition(middle.X, middle.Y);
    driver.Step(3);
    ASSERT_EQ(Camera::camera_address, Point(corner->X + 1, corner->Y + 1));
    const Point atEnd = Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter(end));
    GameForm::SetCursorPosition(atEnd.X, atEnd.Y);
    driver.Step(2);
    ASSERT_EQ(Camera::camera_address, end);

    const int tiles = FloorPicturesInTheBlink();
    EXPECT_EQ(tiles, GameData::BuildRoad(end, floor, false));
    EXPECT_GT(tiles, 0);
}

TEST_F(BuildModeTest, AllExtensionsTogetherGiveTheFullStoreItsWalls) {
    for (const Ref<ExtendData>& extension : App().extendData_) {
        UserData::ch_extension_direct = extension->directInfo_;
        UserData::ch_extension_dis = extension->extendW_;
        Form().ChangeState(GameForm::STATE_EXTENSION);
        for (int steps = 0; !Form().Update_extension(); ++steps) ASSERT_LT(steps, 200);
    }
    for (const Array<Ref<Mapchip>>& row : App().mapchip_) {
        for (const Ref<Mapchip>& tile : row) {
            EXPECT_EQ(tile->GetMapchipData()->wallInfo_, tile->GetMapchipDataExtensionMax()->wallInfo_)
                << tile->address_.ToString();
        }
    }
}

// A click on another tile slides the view there; the floor takes no click until the view stands, then the next one
// moves the cursor again.
TEST_F(BuildModeTest, TheFloorWaitsForTheViewToStandBeforeTheNextClick) {
    Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
    const Point start = Camera::camera_address;
    driver.Click({300, 250});
    const Point first = Camera::camera_address;
    ASSERT_NE(first, start);
    ASSERT_EQ(Camera::GetInstance().state_, Camera::STATE_MOVE);
    driver.Step();
    driver.Click({1000, 500});
    EXPECT_EQ(Camera::camera_address, first);
    int steps = 0;
    while (Camera::GetInstance().state_ == Camera::STATE_MOVE && steps < 100) {
        driver.Step();
        ++steps;
    }
    EXPECT_LT(steps, 20);
    EXPECT_EQ(Camera::camera_address, first);
    driver.Click({1000, 500});
    EXPECT_NE(Camera::camera_address, first);
}

// A first click on another tile slides the view to centre it, and the second of a double click at the first's spot
// went down on the tile that slid under the pointer and moved the machine on; the clicks of a second double click
// carried it further. A hand's double click is at times slower than the system counts one, its second press coming
// after the slide. That press leaves the machine on the tile that the first chose, and places nothing; a click there
// after a second, or a second one farther off, or one after a click on Rotate, moves it as a click does. At the
// floor's edge the view cannot slide, and the second lands on the tile that the first chose, where it would place and
// pay.
TEST_F(BuildModeTest, TheSecondClickOfADoubleClickLeavesTheMachineOnTheTileThatTheFirstChose) {
    enum class Rotate { None, OnTheView, InTheCorner, ByItsKey };
    const struct {
        const char* what;
        int clicks;  // as the system counts the second press
        engine::Vec2 moved;
        int afterMillis;  // from the first press; sooner, as soon as the view stands
        bool stays;
        bool atTheFloorsEdge = false;
        Rotate rotateBetween = Rotate::None;
    } cases[] = {
        {"the second of a double click at the same spot", 2, {0, 0}, 0, true},
        {"the second of a double click a hand's slack off", 2, {2, -3}, 0, true},
        {"the second of a double click farther off", 2, {40, 0}, 0, false},
        {"a second click slower than the system counts", 1, {0, 0}, 700, true},
        {"a second click slower than the system counts, a hand's slack off", 1, {3, -2}, 950, true},
        {"a second click slower than the system counts, farther off", 1, {40, 0}, 700, false},
        {"a later click at the same spot", 1, {0, 0}, 1100, false},
        {"the second of a double click where the view cannot slide", 2, {0, 0}, 0, true, true},
        {"a slow second click where the view cannot slide", 1, {0, 0}, 700, true, true},
        {"a slow click at the spot after one on Rotate", 1, {0, 0}, 800, false, false, Rotate::OnTheView},
        {"a slow click at the spot after one on the corner's Rotate",
         1,
         {0, 0},
         800,
         false,
         false,
         Rotate::InTheCorner},
        {"a slow click at the spot after Rotate's key", 1, {0, 0}, 800, false, false, Rotate::ByItsKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartNewGame();
        Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
        // The view in the floor's middle, with room to slide either way; or at its front edge, with a free tile just
        // below the middle, where it cannot slide.
        const Camera::Limits& room = Camera::CAMERA_RECT;
        GameForm::SetCameraPosition((room.left + room.right) / 2,
                                    c.atTheFloorsEdge ? room.bottom : (room.top + room.bottom) / 2);
        driver.Step(2);
        const Point start = Camera::camera_address;
        const Vector3D view = Camera::pos;
        const engine::Vec2 spot = c.atTheFloorsEdge ? engine::Vec2{640, 400} : engine::Vec2{520, 420};
        // The click's press is taken in the frame that it is delivered to.
        const std::int64_t pressedAt = engine::Clock::UtcMillis();
        driver.Click(spot);
        const Point first = Camera::camera_address;
        ASSERT_NE(first, start);
        ASSERT_TRUE(driver.StepUntil([] { return Camera::GetInstance().state_ != Camera::STATE_MOVE; }, 20));
        ASSERT_EQ(Camera::pos.x_ == view.x_ && Camera::pos.y_ == view.y_, c.atTheFloorsEdge);
        ASSERT_TRUE(Form().ChBuild(first.X, first.Y, GameData::TBMODE_B_TENANT, false));
        ASSERT_LT(engine::Clock::UtcMillis() - pressedAt, 700) << "the slide outlasts a slow hand's second click";
        const int direction = GameData::buildMapchipFrame;
        if (c.rotateBetween == Rotate::ByItsKey) {
            driver.Press(engine::key::LEFT_SHIFT);
        } else if (c.rotateBetween != Rotate::None) {
            const std::optional<engine::Vec2> rotate = c.rotateBetween == Rotate::OnTheView
                                                           ? lab::Driver::FindArea(ID_KEYCLICK, KEYID_SOFT1)
                                                           : lab::Driver::FindArea(GamePad::ID_SOFT1);
            ASSERT_TRUE(rotate);
            driver.Click(*rotate);
        }
        if (c.rotateBetween != Rotate::None) {
            driver.Step();
            ASSERT_NE(GameData::buildMapchipFrame, direction) << "not rotated";
        }
        driver.StepUntil([&] { return engine::Clock::UtcMillis() - pressedAt >= c.afterMillis - 50; }, 40);

        driver.Send(engine::MouseMoveInput{{spot.x + c.moved.x, spot.y + c.moved.y}});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true, .clicks = c.clicks});
        driver.Step(1);
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        driver.Step(2);
        EXPECT_EQ(Camera::camera_address == first, c.stays);
        EXPECT_FALSE(MachineAt(first));
        EXPECT_EQ(Spent(), 0);
    }
}

// A talk over the floor read on by clicks at one spot, about one a second, closes onto the floor, where a click there
// picks the machine under the pointer and the next opens it, and in placement builds on the tile under it and pays.
// The clicks that go on there at that pace pick and build nothing; a click elsewhere is taken at once, and so is one
// at the spot once the clicks have rested for longer than that pace. A slower hand keeps no even beat, 2.4 s and 1.8 s
// by turns: the spot is held for the slowest beat that read the talk on, and the clicks that went on past a hold of a
// reader's pace picked the machine and opened it.
TEST_F(BuildModeTest, ClicksGoingOnPastATalkOverTheFloorPickAndBuildNothing) {
    enum Spot { kMachine, kFreeTile };
    const struct {
        const char* floor;
        Spot spot;
        bool thenElsewhere;
        int beats[2];  // frames before each click by turns; a click takes four frames of 50 ms
        int rest;
    } cases[] = {{"plain", kMachine, false, {16, 16}, 30},
                 {"plain", kMachine, true, {16, 16}, 30},
                 {"placement", kFreeTile, false, {16, 16}, 30},
                 {"placement", kFreeTile, true, {16, 16}, 30},
                 // The talk's two pages, read on at 2.4 s, then 1.8 s past it
                 {"plain", kMachine, false, {32, 44}, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.floor << (c.thenElsewhere ? ", then a click elsewhere" : ", then a rest")
                                        << ", clicks " << c.beats[0] << " and " << c.beats[1] << " frames apart");
        int clicks = 0;
        const auto beat = [&] { return c.beats[clicks++ % 2]; };
        // What the last case picked would bring up its first talks by themselves.
        if (&c != cases) StartNewGame();
        Camera& camera = Camera::GetInstance();
        App().save_->lngs[SAVEL_MONEY] = kMoney;
        const bool placing = c.spot == kFreeTile;
        if (placing) Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
        const Point tile = placing ? FreeTile() : Store().gameMachineList_[0]->baseAddress_;
        const Point centre = Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter(tile));
        GameForm::SetCameraPosition(centre.X, centre.Y);
        camera.subGameMachine_ = nullptr;
        camera.subPlayer_ = nullptr;
        driver.Step(2);
        const GameView& view = GameView::GetInstance();
        const TouchPosition middle = view.LocalTouchToScreen(view.GetGameWidth() / 2, view.GetGameHeight() / 2);
        const engine::Vec2 spot{static_cast<float>(middle.x), static_cast<float>(middle.y)};
        const auto untouched = [&] {
            const bool picked = camera.subGameMachine_ || camera.subPlayer_;
            return !TopWindow() && !picked && !(placing && MachineAt(tile)) && Spent() == 0;
        };

        App().ExecEvent(EVENT_MONEY_MINUS);
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 10));
        for (int page = 0; page < 20 && TopWindow(); ++page) {
            driver.Step(beat());
            driver.Click(spot);
        }
        ASSERT_FALSE(TopWindow());
        for (int i = 0; i < 4; ++i) {
            driver.Step(beat());
            driver.Click(spot);
            driver.Step();
            EXPECT_TRUE(untouched()) << "click " << i << " past the talk";
        }
        if (c.thenElsewhere) {
            driver.Step(16);
            const Point cursor = Camera::Truncate(Camera::cursor_pos);
            driver.Click({spot.x + 150, spot.y + 90});
            EXPECT_NE(Camera::Truncate(Camera::cursor_pos), cursor);
            continue;
        }
        driver.Step(c.rest);
        driver.Click(spot);
        driver.Step(5);
        switch (c.spot) {
            // A guest who has walked over the machine is picked before it.
            case kMachine: EXPECT_TRUE(camera.subGameMachine_ || camera.subPlayer_); break;
            case kFreeTile: EXPECT_TRUE(MachineAt(tile)); break;
        }
    }
}

// The Menu's corner is a blank plate while a talk shows over the floor: the same clicks there read no page on, so none
// goes on past the talk onto the floor.
TEST_F(BuildModeTest, ClicksOnTheMenusCornerUnderATalkReadNoPageOn) {
    Camera& camera = Camera::GetInstance();
    App().save_->lngs[SAVEL_MONEY] = kMoney;
    camera.subGameMachine_ = nullptr;
    camera.subPlayer_ = nullptr;
    driver.Step(2);
    App().ExecEvent(EVENT_MONEY_MINUS);
    ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 10));
    const Ref<SubForm> talk = TopWindow();
    for (int page = 0; page < 20; ++page) {
        driver.Step(16);
        driver.Click({1200, 680});
    }
    EXPECT_EQ(TopWindow(), talk);
    EXPECT_FALSE(camera.subGameMachine_ || camera.subPlayer_);
    EXPECT_EQ(Spent(), 0);
}

// The same clicks, each 1.45 s after the last, on the frames of a loaded machine, whose work before the draw can run
// for tenths of a second after a click goes down: in placement each is judged by when it went down, and those that go
// on past the talk build nothing; a click after a rest places the machine. A finger's taps, which the game reads as a
// frame paints, after the mouse's clicks of that frame have been looked at, are held alike.
TEST_F(BuildModeTest, ClicksAtAReadersPaceOnSlowFramesPastATalkOverThePlacementBuildNothing) {
    constexpr int kClickEvery = 1450, kClicksPastTheTalk = 4;
    struct Case {
        std::vector<int> work;
        bool fingers;
    };
    const Case cases[] = {{{0, 400}, false},   {{400, 0}, false}, {{100, 450}, false}, {{0, 0, 300}, false},
                          {{250, 250}, false}, {{0, 400}, true},  {{100, 450}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "work " << testing::PrintToString(c.work)
                                        << (c.fingers ? " by a finger" : ""));
        if (&c != cases) StartNewGame();
        App().save_->lngs[SAVEL_MONEY] = kMoney;
        Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
        const Point tile = FreeTile();
        const Point centre = Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter(tile));
        GameForm::SetCameraPosition(centre.X, centre.Y);
        driver.Step(2);
        const GameView& view = GameView::GetInstance();
        const TouchPosition middle = view.LocalTouchToScreen(view.GetGameWidth() / 2, view.GetGameHeight() / 2);
        const engine::Vec2 spot{static_cast<float>(middle.x), static_cast<float>(middle.y)};

        App().ExecEvent(EVENT_MONEY_MINUS);
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 10));
        {
            const test::PacedClicks clicks(spot, kClickEvery, kClickEvery, c.work, c.fingers);
            ASSERT_TRUE(driver.StepUntil([] { return !TopWindow(); }, 2000));
            const int pastTheTalk = clicks.Count();
            while (clicks.Count() < pastTheTalk + kClicksPastTheTalk) {
                driver.Step();
                ASSERT_FALSE(MachineAt(tile)) << "click " << clicks.Count() - pastTheTalk << " past the talk";
            }
            driver.Step(5);
        }
        EXPECT_FALSE(TopWindow());
        EXPECT_EQ(Spent(), 0);
        const std::int64_t restFrom = engine::Clock::UtcMillis();
        driver.StepUntil([&] { return engine::Clock::UtcMillis() - restFrom >= 2000; }, 500);
        driver.Click(spot);
        driver.Step(5);
        EXPECT_TRUE(MachineAt(tile));
    }
}

// The build list's chosen cell takes one click, and the placement it opens builds at a click on the cursor's tile: a
// player clicking the cell twice, with the tile under the pointer, builds nothing with the second click, nor with
// clicks that go on there at that pace, and places it with a click after a rest.
TEST_F(BuildModeTest, ClicksGoingOnWhereTheBuildListWasClickedBuildNothing) {
    const Ref<SubForm> list = OpenTheBuildList();
    list->page_ = 1;
    driver.Step(3);
    const std::optional<engine::Vec2> spot = lab::Driver::FindArea(ID_SLIST_2LINE, VALUE_SELECT | 0);
    ASSERT_TRUE(spot);

    const Point tile = PutAFreeTileUnder(*spot);

    driver.Click(*spot);
    ASSERT_TRUE(driver.StepUntil([] { return !TopWindow(); }, 10));
    ASSERT_EQ(Form().state_, GameForm::STATE_BUILD);
    ASSERT_EQ(Camera::camera_address, tile);
    // A click takes four frames of 50 ms: one a second.
    for (int i = 0; i < 3; ++i) {
        driver.Step(16);
        driver.Click(*spot);
        driver.Step();
        EXPECT_FALSE(MachineAt(tile)) << "click " << i << " past the list";
        EXPECT_EQ(Spent(), 0);
    }
    driver.Step(30);
    driver.Click(*spot);
    driver.Step(5);
    EXPECT_TRUE(MachineAt(tile));
}

// A click is no key, and the beat of the presses that read the build list's first talk on did not hold it: clicks or
// Enter every 2.25 or 2.7 s through the talk, then clicks at the cell that stood under the pointer, chose it, and
// built on the tile under the same spot and paid, past the spot's hold of a reader's pace. Clicks that keep the talk's
// beat build nothing, and each that would sounds the buzzer; a click after a look of three seconds builds. A hand's
// clicks keep no even beat, 2.4 s and 1.8 s by turns: the hold follows the slowest, and the clicks that went on past a
// hold set by the last, quicker one built.
TEST_F(BuildModeTest, ClicksAtTheBuildTalksBeatBuildNothing) {
    const Ref<SoundBase>& buzzer = App().resSound_->sound[RESSOUND_SND_SE_BU];
    struct Hand {
        bool byClicks;
        int beats[2];  // frames between presses by turns: a frame lasts 50 ms, and a click takes five of them
    };
    const Hand hands[] = {{false, {40, 40}}, {false, {49, 49}}, {true, {40, 40}},
                          {true, {49, 49}},  {true, {43, 31}},  {true, {31, 43}}};
    for (const auto& [byClicks, beats] : hands) {
        SCOPED_TRACE(testing::Message() << (byClicks ? "clicks" : "Enter") << " every " << beats[0] << " and "
                                        << beats[1]);
        int presses = 0;
        const auto beat = [&] { return beats[presses++ % 2]; };
        StartNewGame();
        App().save_->lngs[SAVEL_MONEY] = kMoney;
        App().eventNum_[EVENT_INIT_BUILD_WINDOW] = 0;
        const auto list = MakeRef<SubForm>(TYPE_BUILD);
        list->page_ = 1;
        App().Push(list);
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 20));
        for (int i = 0; i < 20 && TopKind() == TYPE_TALK; ++i) {
            driver.Step(beat());
            if (byClicks) {
                driver.Click({640, 360});
            } else {
                Enter();
            }
            driver.Step();
        }
        ASSERT_EQ(TopWindow(), list);
        const std::optional<engine::Vec2> spot = lab::Driver::FindArea(ID_SLIST_2LINE, VALUE_SELECT | 0);
        ASSERT_TRUE(spot);
        const Point tile = PutAFreeTileUnder(*spot);
        driver.Step(beat() - 2);
        driver.Click(*spot);
        ASSERT_TRUE(driver.StepUntil([] { return !TopWindow(); }, 10));
        ASSERT_EQ(Form().state_, GameForm::STATE_BUILD);
        bool buzzed = false;
        for (int i = 0; i < 4; ++i) {
            driver.Step(beat());
            SoundPlayer::GetInstance().Stop(buzzer);
            driver.Click(*spot);
            driver.Step(2);
            buzzed = buzzed || buzzer->GetState() == SoundBase::PLAYING;
            EXPECT_FALSE(MachineAt(tile)) << "click " << i << " past the list";
        }
        EXPECT_EQ(Spent(), 0);
        EXPECT_TRUE(buzzed);
        driver.Step(64);  // a look of 3.2 s
        driver.Click(*spot);
        driver.Step(5);
        EXPECT_TRUE(MachineAt(tile)) << "a click after a look builds";
    }
}

// Enter chooses the build list's cell and builds at placement's OK: a player pressing it on from the list, quickly or
// at a reader's pace, builds nothing on the tile under the cursor that placement has only just shown, and places the
// machine with an Enter after a rest.
TEST_F(BuildModeTest, EnterGoingOnFromTheBuildListBuildsNothing) {
    // A frame lasts 50 ms: Enter 0.3 s apart, three times, and once 1.25 s after the list.
    for (const int framesBetween : {5, 24}) {
        SCOPED_TRACE(testing::Message() << framesBetween << " frames between");
        const Point tile = PlaceByEnterFromTheList();
        for (int i = 0; (i + 1) * (framesBetween + 1) * 50 < SubForm::TALK_PACE_MILLIS; ++i) {
            driver.Step(framesBetween);
            Enter();
            driver.Step();
            EXPECT_FALSE(MachineAt(tile)) << "Enter " << i << " past the list";
            EXPECT_EQ(Spent(), 0);
        }
        ExpectEnterAfterARestBuilds(tile, 40);  // two seconds
    }
}

// Placement's OK builds and pays with no question, so Enter kept up at a reader's pace from the list, as through the
// talk before it, builds nothing however long it goes on: each such Enter renews the hold and buzzes. One Enter after a
// rest builds, and so does one that the player makes after looking at placement for a reader's pace.
TEST_F(BuildModeTest, EntersKeptUpFromTheBuildListBuildNothingUntilTheyRest) {
    for (const int framesApart : {17, 20, 27}) {  // 0.9, 1.05 and 1.4 s: a frame lasts 50 ms
        SCOPED_TRACE(testing::Message() << framesApart << " frames apart");
        const Point tile = PlaceByEnterFromTheList();
        for (int i = 1; i <= 8; ++i) {
            driver.Step(framesApart);
            Enter();
            driver.Step();
            EXPECT_FALSE(MachineAt(tile)) << "Enter " << i << " past the list";
        }
        EXPECT_EQ(Spent(), 0);
        ExpectEnterAfterARestBuilds(tile, 31);  // a rest of a reader's pace
    }
    const Point tile = PlaceByEnterFromTheList();
    driver.Step(31);
    Enter();
    driver.Step(5);
    EXPECT_TRUE(MachineAt(tile)) << "Enter after looking at placement builds";
}

// Enter kept up through a talk over placement at a beat slower than the hold after the talk's close, every 1.7 s or as
// slowly as 2.7 s, went on past that hold and built on the cursor's tile and paid. The Enters that keep the talk's
// beat build nothing, however long they go on, and one after a look of three seconds builds.
TEST_F(BuildModeTest, EntersKeptUpAtATalksSlowBeatOverPlacementBuildNothing) {
    for (const int framesApart : {33, 53}) {  // a frame lasts 50 ms
        SCOPED_TRACE(testing::Message() << framesApart << " frames apart");
        const Point tile = PlaceByEnterFromTheList();
        driver.Step(40);  // past placement's own hold
        App().ExecEvent(EVENT_MONEY_MINUS);
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 10));
        int pages = 0;
        for (; TopWindow() && pages < 20; ++pages) {
            driver.Step(framesApart);
            Enter();
            driver.Step();
        }
        ASSERT_FALSE(TopWindow());
        ASSERT_GE(pages, 2) << "the talk gives its beat";
        for (int i = 0; i < 5; ++i) {
            driver.Step(framesApart);
            Enter();
            driver.Step();
            EXPECT_FALSE(MachineAt(tile)) << "Enter " << i << " past the talk";
        }
        EXPECT_EQ(Spent(), 0);
        ExpectEnterAfterARestBuilds(tile, 60);
    }
}

// A player clicks a cell of the build list twice, as its other cells ask, and the hand moves a little between: the
// first click on the chosen cell opens placement, and the second, off the first one's spot and slower than the
// system's double click, laid the first corner of the floor on the tile under it. The cell's ground holds a click
// within a second of the one on the cell; one there after a rest lays the corner.
TEST_F(BuildModeTest, ASecondClickOnTheBuildListsCellOffTheFirstsSpotLaysNothing) {
    for (const int framesBetween : {6, 12}) {  // 0.3 and 0.6 s at 50 ms a frame
        SCOPED_TRACE(testing::Message() << framesBetween << " frames between");
        StartNewGame();
        const Ref<SubForm> list = OpenTheBuildList();
        const Vector<int>& tab = buildList_[list->page_];
        while (
            list->select_ < tab.Size() &&
            (tab[list->select_] < 0 || App().gameData_[tab[list->select_]]->buildType_ != GameData::BUILDTYPE_ROAD)) {
            ++list->select_;
        }
        ASSERT_LT(list->select_, tab.Size()) << "no floor on the list's first tab";
        const std::optional<CellOverATile> shown = ShowTheChosenCellOverAFreeTile(*list);
        ASSERT_TRUE(shown);
        const engine::Vec2 moved = shown->moved;
        const Point tile = shown->tile;

        ASSERT_NO_FATAL_FAILURE(ClickTheCellThenTheSpotOffIt(*shown, framesBetween));
        ASSERT_EQ(Camera::camera_address, tile);
        EXPECT_EQ(GameData::buildMode, GameData::TBMODE_B_ROAD1) << "the second click took the first corner";
        driver.Step(40);
        driver.Click(moved);
        driver.Step(5);
        EXPECT_EQ(GameData::buildMode, GameData::TBMODE_B_ROAD2) << "a click after a rest takes the corner";
        EXPECT_EQ(Spent(), 0);
    }
}

// A machine's cell: the second click on its ground, a little off the first, builds nothing and pays nothing, but a
// click elsewhere in between, as on Rotate, shows that the player has looked at placement, and the next click there
// builds.
TEST_F(BuildModeTest, AClickOnRotateLetsTheBuildListsCellsGroundGo) {
    for (const bool rotateFirst : {false, true}) {
        SCOPED_TRACE(rotateFirst ? "Rotate between" : "no click between");
        StartNewGame();
        const Ref<SubForm> list = OpenTheBuildList();
        list->page_ = 1;
        driver.Step(3);
        const std::optional<engine::Vec2> cell = lab::Driver::FindArea(ID_SLIST_2LINE, VALUE_SELECT | 0);
        ASSERT_TRUE(cell);
        const engine::Vec2 moved = {cell->x + 14, cell->y + 6};
        const Point tile = PutAFreeTileUnder(moved);

        driver.Click(*cell);
        ASSERT_TRUE(driver.StepUntil([] { return !TopWindow(); }, 10));
        driver.Step();
        ASSERT_EQ(Camera::camera_address, tile);
        if (rotateFirst) {
            const std::optional<engine::Vec2> rotate = lab::Driver::FindArea(ID_KEYCLICK, KEYID_SOFT1);
            ASSERT_TRUE(rotate) << "the video tab's first machine turns";
            driver.Click(*rotate);
            driver.Step();
        }
        driver.Click(moved);
        driver.Step(5);
        EXPECT_EQ(MachineAt(tile) != nullptr, rotateFirst);
        EXPECT_EQ(Spent() != 0, rotateFirst);
    }
}

// The remove tool's cell, chosen already, opens removal at one click with the cursor where the view's cursor stood,
// often on a machine; the second click of a double click there, a little off the first, must not fall on that
// machine's tile and take it away. The cell's ground holds that click as it does for placement; a click there after a
// rest, which confirms as OK does, takes the machine away at once.
TEST_F(BuildModeTest, ASecondClickOnTheRemoveToolsCellTakesNothingAway) {
    for (const int framesBetween : {6, 12}) {  // 0.3 and 0.6 s at 50 ms a frame
        SCOPED_TRACE(testing::Message() << framesBetween << " frames between");
        StartNewGame();
        const Ref<SubForm> list = OpenTheBuildList();
        list->page_ = 0;
        list->select_ = buildList_[0].IndexOf(GameData::TENANTID_DESTRUCT);
        ASSERT_GE(list->select_, 0);
        const std::optional<CellOverATile> shown = ShowTheChosenCellOverAFreeTile(*list);
        ASSERT_TRUE(shown);
        const engine::Vec2 moved = shown->moved;
        const Point tile = shown->tile;
        GameData::Build(tile, GameData::data_shotingData, 0, false);
        driver.Step(2);

        ASSERT_NO_FATAL_FAILURE(ClickTheCellThenTheSpotOffIt(*shown, framesBetween));
        ASSERT_EQ(GameData::buildMode, GameData::TBMODE_D_TENANT);
        ASSERT_EQ(Camera::camera_address, tile);
        EXPECT_TRUE(MachineAt(tile)) << "the second click took the machine away";
        driver.Step(40);
        driver.Click(moved);
        driver.Step(5);
        EXPECT_FALSE(MachineAt(tile)) << "a click after a rest removes";
        EXPECT_EQ(Spent(), 0);
        EXPECT_EQ(driver.ErrorCount(), 0);
    }
}

// A drag is no tap while placing either, wherever it is let go: the machine being placed, dragged off its tile and
// back to within a click's reach of where the press went down, stays unplaced, and so does one under a drag of the
// floor let go over OK or over the right corner key. A click on the machine places it there, and only that pays.
TEST_F(BuildModeTest, ADragLetGoOnTheMachineBeingPlacedOrOverOkPlacesNothing) {
    Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
    const engine::Bitmap screen = driver.Screenshot();
    const engine::Vec2 middle{screen.width / 2.0f, screen.height / 2.0f};
    // Three pixels of the screen to a unit of the view: the tap's slack is 3 units, a click's reach 15.
    const float unit = std::min(screen.width, screen.height) / 240.0f;
    const auto off = [&](engine::Vec2 from, float dx, float dy) {
        return engine::Vec2{from.x + dx * unit, from.y + dy * unit};
    };
    const auto slide = [&](const std::vector<engine::Vec2>& path) {
        driver.Send(engine::MouseMoveInput{path.front()});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        for (const engine::Vec2& at : path) {
            driver.Step();
            driver.Send(engine::MouseMoveInput{at});
        }
        driver.Step();
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        driver.Step();
    };
    PutAFreeTileUnder(middle);
    const std::optional<engine::Vec2> ok = lab::Driver::FindArea(ID_KEYCLICK, KEYID_SELECT);
    const std::optional<engine::Vec2> menu = lab::Driver::FindArea(GamePad::ID_SOFT2, Canvas::KEY_SOFT2);
    ASSERT_TRUE(ok && menu);
    const struct {
        const char* what;
        std::vector<engine::Vec2> path;
        bool places;
    } gestures[] = {
        {"a click on the machine being placed", {middle}, true},
        {"a drag of it off its tile and back within a click's reach",
         {middle, off(middle, 10, 0), off(middle, 20, 0), off(middle, 30, 0), off(middle, 15, 0), off(middle, 5, 0)},
         false},
        {"a drag of the floor let go over OK", {off(middle, 0, -40), off(middle, 0, -20), *ok}, false},
        {"a drag of the floor let go over the right corner key",
         {off(middle, 0, -40), off(middle, 0, -20), *menu},
         false},
    };
    for (const auto& gesture : gestures) {
        SCOPED_TRACE(gesture.what);
        const Point tile = PutAFreeTileUnder(middle);
        ASSERT_EQ(Camera::camera_address, tile);
        App().save_->lngs[SAVEL_MONEY] = kMoney;
        if (gesture.path.size() == 1) {
            driver.Click(gesture.path.front());
        } else {
            slide(gesture.path);
        }
        driver.Step(5);
        EXPECT_EQ(Form().state_, GameForm::STATE_BUILD);
        EXPECT_FALSE(TopWindow()) << TopKind();
        EXPECT_EQ(static_cast<bool>(MachineAt(tile)), gesture.places);
        EXPECT_EQ(Spent(), gesture.places ? GameData::buildGameData->Get_buildCost() : 0);
    }
}

// OK stands on the floor: it takes its plate and no more, and a click on the floor beside it, even a few pixels off,
// slides the view there and buys nothing.
TEST_F(BuildModeTest, OkTakesItsPlateAndAClickOnTheFloorBesideItBuysNothing) {
    const Rect picture = App().resPlazMora_->GetSeb(RESPLAZMORA_SEB_MAIN_BUILDBUTTON)->GetBoundingRect();
    // Drawn at half size.
    const float halfWidth = picture.Width / 4.0f;
    const float halfHeight = picture.Height / 4.0f;
    const struct {
        const char* what;
        float dx, dy;
        bool places;
    } spots[] = {
        {"the floor right of the plate", halfWidth + 3, 0, false},
        {"the floor above the plate", 0, -halfHeight - 4, false},
        {"the floor under the plate", 0, halfHeight + 4, false},
        // The picture's last rows are clear: the plate ends a unit above them.
        {"just under the plate's picture", 0, halfHeight + 0.5f, false},
        {"the plate", 0, 0, true},
        // The plate's outline runs down the picture's first and last columns: a click on it is OK.
        {"the plate's left edge", -halfWidth + 0.5f, 0, true},
        {"the plate's right edge", halfWidth - 0.5f, 0, true},
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        driver.Step(2);
        Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
        const engine::Bitmap screen = driver.Screenshot();
        const engine::Vec2 middle{screen.width / 2.0f, screen.height / 2.0f};
        const float unit = std::min(screen.width, screen.height) / 240.0f;
        for (const auto& spot : spots) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << ", " << spot.what);
            const Point tile = PutAFreeTileUnder(middle);
            App().save_->lngs[SAVEL_MONEY] = kMoney;
            const std::optional<engine::Vec2> ok = lab::Driver::FindArea(ID_KEYCLICK, KEYID_SELECT);
            ASSERT_TRUE(ok);
            driver.Click({ok->x + spot.dx * unit, ok->y + spot.dy * unit});
            driver.Step(60);
            EXPECT_EQ(static_cast<bool>(MachineAt(tile)), spot.places);
            EXPECT_EQ(Spent(), spot.places ? GameData::buildGameData->Get_buildCost() : 0);
        }
    }
}

// The help line is a plate over the floor: a click on it, at either end or in its middle, neither slides the view nor
// moves or places the machine, while one on the floor just above it still moves the machine there.
TEST_F(BuildModeTest, AClickOnTheHelpLineTakesNoTileUnderIt) {
    const struct {
        const char* what;
        float across, down;
        bool moves;
    } spots[] = {
        {"the plate's left end", 0, 0.5f, false},        {"the plate's middle", 0.5f, 0.5f, false},
        {"the plate's right end", 1, 0.5f, false},       {"the plate's top edge", 0.25f, 0, false},
        {"the floor just above the plate", 0, -1, true},
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}, std::pair{540, 960}}) {
        driver.Resize(width, height);
        driver.Step(2);
        Enter(GameData::TBMODE_B_TENANT, GameData::FLAG_ROTATE);
        const engine::Bitmap screen = driver.Screenshot();
        const engine::Vec2 middle{screen.width / 2.0f, screen.height / 2.0f};
        for (const auto& spot : spots) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << ", " << spot.what);
            const Point tile = PutAFreeTileUnder(middle);
            // Rotate's and OK's areas, found in the screenshot and known in the view's units, give the scale between
            // the two, and so where the plate lies in the screenshot.
            const std::vector<Rect> covers = Form().GetBuildCovers();
            ASSERT_EQ(covers.size(), 3u);
            const Rect &plate = covers[0], &rotate = covers[1], &decide = covers[2];
            const std::optional<engine::Vec2> rotateAt = lab::Driver::FindArea(ID_KEYCLICK, KEYID_SOFT1);
            const std::optional<engine::Vec2> decideAt = lab::Driver::FindArea(ID_KEYCLICK, KEYID_SELECT);
            ASSERT_TRUE(rotateAt && decideAt);
            const float unit = (decideAt->x - rotateAt->x) / static_cast<float>(decide.X - rotate.X);
            const engine::Vec2 origin{decideAt->x - (decide.X + decide.Width / 2.0f) * unit,
                                      decideAt->y - (decide.Y + decide.Height / 2.0f) * unit};
            // A unit in from the ends, a unit out above the top.
            const float x = plate.X + 1 + (plate.Width - 2) * spot.across;
            const float y = spot.down < 0 ? plate.Y - 1.5f : plate.Y + 0.5f + (plate.Height - 1) * spot.down;
            driver.Click({origin.x + x * unit, origin.y + y * unit});
            driver.Step(60);
            EXPECT_EQ(Camera::camera_address != tile, spot.moves);
            EXPECT_FALSE(MachineAt(tile));
            EXPECT_EQ(Spent(), 0);
        }
    }
}

}  // namespace
}  // namespace brix::game
