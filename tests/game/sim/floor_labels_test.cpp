#include "game/sim/floor_labels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "floor_test.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/screen_effects.h"
#include "game/data/item_data.h"
#include "game/pictures/screen_effects_drawing.h"
#include "game/sim/camera.h"
#include "game/sim/game_anime.h"
#include "game/sim/human.h"
#include "game/sim/human_overlays.h"
#include "game/state/store_indexes.h"
#include "ids/common.h"
#include "ids/events.h"
#include "lab/play/looks.h"

namespace brix::game {
namespace {

bool Meet(const Rect& a, const Rect& b) {
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

// The starting store's own machines are taken off the list, so that only the test's marks stand.
class FloorLabelsTest : public FloorTest {
protected:
    // What a test lays over the floor, a bar or a caption, goes with it.
    ~FloorLabelsTest() override { GameScreen::floorCovers.clear(); }
    // A guest who has come in and stands on the floor.
    static Ref<Human> AGuestOnTheFloor() {
        const Ref<Human> guest =
            UserData::AppearHuman(Human::CHARATYPE_GUEST, Human::GetHumanUniqueId(), UserData::GetAppearCharaId());
        if (!App().humans_.Contains(guest)) App().humans_.Add(guest);
        return guest;
    }
    // The view stays where the test sets it rather than follow a newcomer, as the lesson of the first guest has it.
    static void KeepTheViewPut() {
        Camera::GetInstance().subPlayer_ = nullptr;
        Camera::GetInstance().ChangeState(Camera::STATE_NORMAL);
        GameForm::GetInstance().ChangeState(GameForm::STATE_MAIN);
    }
    // A star shooter alone on the floor, with no balloon of its own and no window over it, the view kept where it is.
    Ref<GameMachine> AStarShooterAlone() {
        UserData::GetInstance().gameMachineList_.Clear();
        const Ref<GameMachine> machine = Place("star_shooter", Inside(3, 3));
        machine->gameMachineFukidashi.Clear();
        DismissWindows();
        KeepTheViewPut();
        return machine;
    }
    // Paints the floor's effects and steps them on, as the floor does, until the last has ended, handing `look` each
    // paint's number and the marks it drew.
    static void PaintTheEffectsToTheirEnd(const std::function<void(int, std::vector<MediaDiagnostics::Mark>)>& look) {
        Graphics g;
        MediaDiagnostics::TakeMarks();
        for (int paint = 0; !GetEffects().IsEmpty(); ++paint) {
            BeginFloorLabels();
            DrawEffect(g);
            UpdateEffect();
            look(paint, MediaDiagnostics::TakeMarks());
        }
    }
    void SetUp() override {
        FloorTest::SetUp();
        // The first guest's talk, which would send the view to a guest that a test puts in the store.
        App().eventNum_[EVENT_INIT_GUEST1] = 1;
        UserData::GetInstance().gameMachineList_.Clear();
        // Nothing of an earlier test's paints stands on the floor.
        BeginFloorLabels();
        BeginFloorLabels();
    }

    // The marks of a frame painted after a settling one, `stand` putting the people back before each, as the floor's
    // step moves them on.
    std::vector<MediaDiagnostics::Mark> MarksOfASettledFrame(const std::function<void()>& stand) {
        stand();
        lab::looks::Begin(true);
        driver.Step(1);
        (void)MediaDiagnostics::TakeMarks();
        stand();
        driver.Step(1);
        std::vector<MediaDiagnostics::Mark> marks = MediaDiagnostics::TakeMarks();
        MediaDiagnostics::KeepMarks(false);
        return marks;
    }
    // A piece of a balloon, its body, tail or text, drawn over the floor's picture as it is shown.
    static bool IsBalloonPiece(const MediaDiagnostics::Mark& piece) {
        return piece.aloft && !piece.inPicture && piece.scenery && piece.shown.right > piece.shown.left &&
               piece.shown.bottom > piece.shown.top;
    }

    static Ref<GameMachine> AStarShooterWithNoBalloon() {
        const Ref<GameMachine> machine = Place("star_shooter", Inside(3, 3));
        machine->gameMachineFukidashi.Clear();
        return machine;
    }
    // Ends the machine's play in the state given, its show counted from the start.
    static std::function<void(int)> EndsItsPlay(const Ref<GameMachine>& machine) {
        return [machine](int state) {
            machine->gameAnime_->game_[GameAnime::COMMON_STATE] = state;
            machine->gameAnime_->game_[GameAnime::COMMON_STATECNT] = 0;
        };
    }

    static Rect MarkOf(const Ref<GameMachine>& machine) {
        const Vector<Rect> marks = machine->GetStandingMarkRects();
        if (marks.Size() != 1) throw std::runtime_error("The machine shows no single mark");
        return marks[0];
    }

    static void LetLevelUp(const Ref<GameMachine>& machine) {
        const Ref<GameData> kind = machine->Get_gameData();
        kind->Add_exp(kind->Get_needLvUpExp());
    }

    // The two marks that a label can be held on over a machine: a play's game-over mark, or the level-up mark.
    enum Mark { kGameOver, kLevelUp };

    // A Star Shooter with a Dojo Duel beside it, its balloon cleared: the Star Shooter is the one whose mark shows.
    static Ref<GameMachine> PlaceTheMarkedMachine() {
        UserData::GetInstance().gameMachineList_.Clear();
        const Ref<GameMachine> marked = Place("star_shooter", Inside(3, 3));
        Place("dojo_duel", Inside(4, 3))->gameMachineFukidashi.Clear();
        return marked;
    }

    // The marked machine's play ended in a game over, its balloon cleared and the floor's labels begun anew, for a
    // test's own labels about its mark; where the mark stands.
    static Rect AGameOverMarkAlone() {
        const Ref<GameMachine> ended = PlaceTheMarkedMachine();
        ended->gameMachineFukidashi.Clear();
        EndsItsPlay(ended)(GameAnime::COMMONSTATE_GAMEOVER);
        const Rect mark = ended->GetEndMarkRoom().value();
        RemoveeEffect();
        BeginFloorLabels();
        BeginFloorLabels();
        return mark;
    }

    // Where the mark stands while it shows.
    static Rect RoomOf(const Ref<GameMachine>& marked, Mark mark) {
        return mark == kGameOver ? marked->GetEndMarkRoom().value() : MarkOf(marked);
    }

    // Two machines of a kind that can level up, one of them behind the other, each showing its mark.
    struct Pair {
        Ref<GameMachine> front;
        Ref<GameMachine> behind;
    };
    static Pair PlaceMarkedPair(Point front, Point behind) {
        Pair pair{Place("star_shooter", front), Place("star_shooter", behind)};
        LetLevelUp(pair.front);
        return pair;
    }

    // A label of its own owner, painted now, with its lift kept from paint to paint as a label's record keeps it.
    struct Label {
        Rect room;
        LabelOwner owner;
        LabelLift lift;
        OverMarks marks = OverMarks::kClears;
        int risen = 0;  // how far a rising figure has risen from its room's foot
        // kWaits while it waits.
        int Paint() { return PlaceFloorLabel(lift, room, owner, marks, risen).value_or(kWaits); }
    };

    static constexpr int kWaits = -1;
    // A guest's plate 40 wide from `left`, just under a machine's mark, on a floor cleared of its figures: it stands
    // there at once, and takes the way down from the mark.
    Label PlateJustUnder(const Rect& mark, int left) {
        RemoveeEffect();
        BeginFloorLabels();
        BeginFloorLabels();
        Label plate{{left, mark.Y + mark.Height + 1, 40, 16}, Person(1)};
        BeginFloorLabels();
        EXPECT_EQ(plate.Paint(), 0);
        return plate;
    }
    // The clear pixel that parts the labels of two owners.
    static constexpr int kApart = 1;
    // The clear pixel that a label or mark slid in from the view's side or top keeps inside the edge.
    static constexpr int kInsideTheEdge = 1;
    // How far a plate glides at most in one paint as it makes way: a few pixels, so that it is followed as it moves.
    static constexpr int kGlidePerPaint = 3;

    // Walks `walking` a pixel a paint from `startX`, for `paints` paints, past `standing`, which keeps its place; the
    // walker's lift steps a few pixels at most each paint. `seen` is given where the walker shows at each paint; `lift`
    // is left at its last.
    static void WalkPast(Label& standing, Label& walking, int startX, int paints, int& lift,
                         const std::function<void(int paint, const Rect& shown)>& seen) {
        lift = 0;
        for (int paint = 0; paint < paints; ++paint) {
            BeginFloorLabels();
            ASSERT_EQ(standing.Paint(), 0);
            walking.room.X = startX + paint;
            const int now = walking.Paint();
            ASSERT_LE(std::abs(now - lift), kGlidePerPaint) << "paint " << paint;
            lift = now;
            seen(paint, Rect(walking.room.X, walking.room.Y - lift, walking.room.Width, walking.room.Height));
        }
    }

    static LabelOwner Person(int id) { return {.kind = LabelOwner::kPerson, .id = id}; }
};

// A label that would start across a mark starts just above it; one beside it, below it, or under a mark that is
// not drawn stays where it is.
TEST_F(FloorLabelsTest, ALabelStartsAboveTheMarkInItsWay) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(2, 3));
    EXPECT_TRUE(machine->GetStandingMarkRects().IsEmpty());
    LetLevelUp(machine);
    const Rect mark = MarkOf(machine);
    const int bottom = mark.Y + mark.Height;
    const struct {
        const char* what;
        Rect label;
        int lift;
    } cases[] = {
        {"across its lower edge", {mark.X + 4, bottom - 5, 30, 12}, mark.Height + 7},
        {"over its left end", {mark.X - 20, mark.Y + 2, 22, 12}, 14},
        {"just below it", {mark.X, bottom, 30, 12}, 0},
        {"just right of it", {mark.X + mark.Width, mark.Y, 30, 12}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetLiftOverMarks(c.label), c.lift) << c.what;
    }

    const Rect across = cases[0].label;
    machine->flag_ |= GameMachine::FLAG_BREAKDOWN;
    EXPECT_EQ(GetLiftOverMarks(across), 0) << "broken down";
    machine->flag_ &= ~GameMachine::FLAG_BREAKDOWN;
    machine->RegistFukidashi(GameMachine::TF_TYPE_LVUP, 0, 0, 0);
    EXPECT_EQ(GetLiftOverMarks(across), 0) << "under a balloon";
}

// The signs and badges over the machines ("NEW!", "COMBO!", "POP +8") are drawn over the floor once it is laid: a
// plate that would start across one stands just above it, paint after paint while the sign shows, and settles back
// when it goes; one beside it stays where it is.
TEST_F(FloorLabelsTest, APlateStandsAboveTheSignOverAMachine) {
    const Ref<GameMachine> machine = AStarShooterAlone();
    const Rect sign(GameScreen::GAME_VIEW_W / 2 - 31, GameScreen::GAME_VIEW_H / 2, 62, 23);
    const int bottom = sign.Y + sign.Height;
    const struct {
        const char* what;
        Rect plate;
        int lift;
    } cases[] = {
        {"across its lower edge", {sign.X + 10, bottom - 6, 40, 16}, 16 + 23 - 6},
        {"over its right end", {sign.X + sign.Width - 5, sign.Y + 4, 40, 16}, 20},
        {"just below it", {sign.X, bottom, 40, 16}, 0},
        {"just left of it", {sign.X - 40, sign.Y, 40, 16}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BeginFloorLabels();
        BeginFloorLabels();
        Label plate{c.plate, Person(1)};
        for (int paint = 0; paint < 3; ++paint) {
            BeginFloorLabels();
            // The people's plates are painted with the floor, the signs after them.
            EXPECT_EQ(plate.Paint(), paint == 0 ? 0 : c.lift) << "paint " << paint;
            EXPECT_EQ(PlaceMachineSign(sign, machine->uid_), Point());
        }
        BeginFloorLabels();
        EXPECT_EQ(plate.Paint(), c.lift) << "the sign of the paint before";
        BeginFloorLabels();
        EXPECT_EQ(plate.Paint(), 0) << "the sign gone";
    }
}

// A sign moves with its machine as the view scrolls: a plate painted where the sign of the paint before now shows
// stands above it, and one where it showed before the scroll stays where it is.
TEST_F(FloorLabelsTest, APlateClearsTheSignWhereItShowsOnceTheViewHasScrolled) {
    const Ref<GameMachine> machine = AStarShooterAlone();
    const Vector3D view = Camera::pos;
    const Rect sign(GameScreen::GAME_VIEW_W / 2 - 31, GameScreen::GAME_VIEW_H / 2, 62, 23);
    BeginFloorLabels();
    BeginFloorLabels();
    ASSERT_EQ(PlaceMachineSign(sign, machine->uid_), Point());
    BeginFloorLabels();
    Camera::pos.x_ += 40;
    Camera::pos.y_ += 20;
    Label whereItShows{{sign.X - 40 + 10, sign.Y + 20 + 4, 40, 16}, Person(1)};
    Label whereItWas{{sign.X + 20, sign.Y + 4, 40, 16}, Person(2)};
    EXPECT_EQ(whereItShows.Paint(), 4 + 16) << "just above the sign";
    EXPECT_EQ(whereItWas.Paint(), 0);
    Camera::pos = view;
}

// Drawn as the floor draws them, the plate first and the machines' signs over the floor after it, a guest's plate set
// across the opening sign of the machine beside him stands clear above the sign at every paint.
TEST_F(FloorLabelsTest, AGuestsPlateDrawnAcrossAnOpeningSignStandsClearOfIt) {
    const Ref<GameMachine> machine = AStarShooterAlone();
    machine->RegistFukidashi(GameMachine::TF_TYPE_OPEN, 0, 0, 0);
    const Ref<Human> guest = AGuestOnTheFloor();
    guest->exp_.state = ExpDisplay::kCounting;
    guest->exp_.stock = 7;
    Graphics g;
    BeginFloorLabels();
    machine->Draw_afterZSort(g);
    const std::vector<Rect> signs = GetMachineMarks();
    ASSERT_EQ(signs.size(), 1U);
    const Rect sign = signs[0];
    // The plate's foot a few rows into the sign's lower edge.
    const int ox = sign.X + sign.Width / 2;
    const int oy = sign.Y + sign.Height + 43 - 6;
    for (int paint = 0; paint < 3; ++paint) {
        BeginFloorLabels();
        Draw_exp(g, ox, oy, *guest);
        machine->Draw_afterZSort(g);
        const std::vector<Rect> plates = GetPaintedFloorLabels();
        ASSERT_EQ(plates.size(), 1U);
        EXPECT_FALSE(Meet(plates[0], sign)) << "paint " << paint;
    }
}

// A label that meets two marks clears both; one that meets a mark only once raised stays just above the first.
TEST_F(FloorLabelsTest, ALabelClearsTheMarksItMeetsWhereItStands) {
    const auto [front, behind] = PlaceMarkedPair(Inside(4, 3), Inside(3, 4));
    const Rect low = MarkOf(front);
    const Rect high = MarkOf(behind);
    ASSERT_LT(high.Y, low.Y);
    const int gap = low.Y - (high.Y + high.Height);
    const Rect onBoth(low.X + 4, high.Y + high.Height - 2, 30, gap + 4);
    EXPECT_EQ(GetLiftOverMarks(onBoth), onBoth.Y + onBoth.Height - high.Y);
    const Rect onTheLower(low.X + 4, low.Y + low.Height - 5, 30, 12);
    ASSERT_GT(high.Y + high.Height, low.Y - onTheLower.Height) << "raised, the label must meet the higher mark";
    EXPECT_EQ(GetLiftOverMarks(onTheLower), onTheLower.Y + onTheLower.Height - low.Y);
}

// A crane out of prizes shows its prize balloon, which a label keeps clear of too.
TEST_F(FloorLabelsTest, ACraneOutOfPrizesKeepsLabelsOffItsBalloon) {
    const Ref<GameMachine> crane = Place("plush_crane", Inside(2, 3));
    ItemData& prize = *App().itemData_[crane->GetUfoItem()];
    prize.isAutoStock_ = false;
    prize.haveNum_ = 0;
    ASSERT_TRUE(crane->IsCreanGameLackPrize());
    const Rect balloon = MarkOf(crane);
    const Point centre = Camera::ConvertScreenToCamera(crane->GetCenterSpos());
    EXPECT_LE(balloon.X, centre.X - 10);
    EXPECT_GE(balloon.X + balloon.Width, centre.X + 10);
    const Rect label(centre.X - 10, balloon.Y + balloon.Height - 2, 20, 12);
    EXPECT_EQ(GetLiftOverMarks(label), balloon.Height + 10);
}

// A plate raised over another keeps clear of a mark that comes up where it stands raised, as a machine's kind becomes
// ready to level up, though where the game starts it the mark would be clear of it.
TEST_F(FloorLabelsTest, ARaisedLabelClearsAMarkThatComesUpWhereItStands) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(2, 3));
    LetLevelUp(machine);
    const Rect mark = MarkOf(machine);
    machine->flag_ |= GameMachine::FLAG_BREAKDOWN;
    ASSERT_TRUE(machine->GetStandingMarkRects().IsEmpty());
    BeginFloorLabels();
    BeginFloorLabels();
    const Rect below(mark.X, mark.Y + mark.Height, 31, 16);
    Label first{below, Person(1)};
    Label raised{below, Person(2)};
    ASSERT_EQ(first.Paint(), 0);
    ASSERT_EQ(raised.Paint(), 16 + kApart);
    machine->flag_ &= ~GameMachine::FLAG_BREAKDOWN;
    BeginFloorLabels();
    EXPECT_EQ(first.Paint(), 0) << "just below the mark";
    const int lift = raised.Paint();
    EXPECT_LE(below.Y - lift + below.Height, mark.Y) << "above the mark, lifted " << lift;
}

// A label that would start where another one stands starts just above it, over as many as stand in its way within
// twice its height, and keeps that place while it shows; the one that was there first does not move. Where the room
// above is taken further up, it waits until its place is free. A person's own labels stand as the game sets them
// among themselves, and a label gone from the floor's paint leaves its place free.
TEST_F(FloorLabelsTest, ALabelStartsAboveTheLabelsStandingWhereItWouldStart) {
    BeginFloorLabels();
    BeginFloorLabels();
    Label first{{100, 100, 31, 16}, Person(1)};
    Label second{{110, 106, 31, 16}, Person(2)};
    Label third{{90, 100, 31, 16}, Person(3)};
    Label fourth{{95, 110, 31, 16}, Person(4)};
    Label own{{100, 104, 31, 16}, Person(1)};
    EXPECT_EQ(first.Paint(), 0);
    EXPECT_EQ(second.Paint(), 106 + 16 + kApart - 100) << "a clear pixel above the first";
    EXPECT_EQ(third.Paint(), 2 * (16 + kApart)) << "above the first and the second raised over it";
    EXPECT_EQ(fourth.Paint(), kWaits) << "all taken within two plates";
    EXPECT_EQ(own.Paint(), 0) << "the owner's other label";

    BeginFloorLabels();
    Label late{{132, 90, 31, 16}, Person(5)};
    EXPECT_EQ(late.Paint(), 90 + 16 + kApart - (106 - 23)) << "the labels of the paint before still stand";
    EXPECT_EQ(first.Paint(), 0);
    EXPECT_EQ(second.Paint(), 23) << "a lift is kept while the label shows";

    EXPECT_EQ(fourth.Paint(), kWaits) << "the first and the second still stand";

    BeginFloorLabels();
    BeginFloorLabels();
    EXPECT_EQ(fourth.Paint(), 0) << "its turn: nothing is left of labels no longer painted";
}

// A label at the view's edge slides in whole, clear of the menu's column while that shows and below the view's top;
// one whose owner stands out of sight, or hidden under the menu's buttons, is not drawn, and one inside the view stays
// where it is. Below the buttons the floor shows through the column, and a label there slides in clear of it.
TEST_F(FloorLabelsTest, ALabelAtTheViewsEdgeSlidesInWholeClearOfTheMenu) {
    const int width = GameScreen::GAME_VIEW_W;
    const auto slid = [](Rect room, Point owner) -> std::optional<Rect> {
        const std::optional<Point> slide = GetSlideIntoView(room, owner);
        if (!slide) return std::nullopt;
        return Rect(room.X + slide->X, room.Y + slide->Y, room.Width, room.Height);
    };
    for (const int state : {MINIMENUSTATE_DISP, MINIMENUSTATE_HIDE}) {
        UserData::GetInstance().miniMenu_[MINIMENU_STATE] = state;
        driver.Step(10);
        const int menu = GameForm::GetInstance().GetMiniMenuRight();
        ASSERT_EQ(menu > 0, state == MINIMENUSTATE_DISP);
        SCOPED_TRACE(menu > 0 ? "the menu shown" : "the menu away");
        // The first column of the floor's picture that the menu leaves in sight.
        int clear = 0;
        while (clear * GameScreen::VIEW_W < menu * width) ++clear;
        const struct {
            const char* what;
            Rect room;
            Point owner;
            std::optional<Rect> expected;
        } cases[] = {
            // A clear pixel inside the view's edges, which an outline flush against reads as cut by; the menu's
            // column is a cover, and a label may stand against it.
            {"across the left edge",
             {clear - 10, 50, 30, 16},
             {clear + 2, 100},
             Rect(menu > 0 ? clear : kInsideTheEdge, 50, 30, 16)},
            {"its owner under the menu, or beyond the side", {clear - 20, 50, 30, 16}, {clear - 2, 100}, std::nullopt},
            {"across the right edge",
             {width - 20, 50, 30, 16},
             {width - 2, 100},
             Rect(width - kInsideTheEdge - 30, 50, 30, 16)},
            {"across the top", {clear + 40, -8, 30, 16}, {clear + 50, 20}, Rect(clear + 40, kInsideTheEdge, 30, 16)},
            {"in the view", {clear + 40, 50, 30, 16}, {clear + 50, 100}, Rect(clear + 40, 50, 30, 16)},
            {"its owner beyond the side", {-20, 50, 30, 16}, {-2, 100}, std::nullopt},
            {"its owner above the top", {clear + 40, -60, 30, 16}, {clear + 50, -2}, std::nullopt},
        };
        for (const auto& c : cases) EXPECT_EQ(slid(c.room, c.owner), c.expected) << c.what;
        if (menu == 0) continue;
        // The first row of the floor's picture below the menu's buttons, where the floor shows through its column.
        const Rect buttons = GameForm::GetInstance().GetMiniMenuRect();
        int below = 0;
        while (below * GameScreen::VIEW_W < (buttons.Y + buttons.Height) * width) ++below;
        ASSERT_LT(below + 2, GameScreen::GAME_VIEW_H);
        EXPECT_EQ(slid({clear - 20, below - 30, 30, 16}, {clear - 2, below + 2}), Rect(clear, below - 30, 30, 16))
            << "its owner in the column, below the menu";
    }
}

// The doors' opening sign over a door at the view's side or just clear of the menu's column slides in whole, a clear
// pixel inside the edge or against the column, in every frame of its flourish; over a door out of sight it is not
// drawn, as a part of it cut by the edge would be.
TEST_F(FloorLabelsTest, TheOpeningSignAtTheViewsSideSlidesInWholeOrIsNotDrawn) {
    Play(60);  // the view settles
    const int width = GameScreen::GAME_VIEW_W;
    const int menu = GameForm::GetInstance().GetMiniMenuRight();
    ASSERT_GT(menu, 0);
    int clear = 0;
    while (clear * GameScreen::VIEW_W < menu * width) ++clear;
    const Point origin = Camera::ConvertScreenToCamera(Point(0, 0));
    const struct {
        const char* what;
        int x;
        bool shown;
    } cases[] = {
        {"at the right edge", width - 3, true},
        {"beside the menu's column", clear + 2, true},
        {"beyond the right edge", width + 3, false},
        {"in the view", width / 2, true},
    };
    MediaDiagnostics::KeepMarks(true);
    const ScopeExit unkept([] { MediaDiagnostics::KeepMarks(false); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveeEffect();
        // The map's y runs up the view.
        AddEffectAnime(EFFID_OPEN, c.x - origin.X, origin.Y - GameScreen::GAME_VIEW_H / 2, 0, 0);
        int drawn = 0;
        PaintTheEffectsToTheirEnd([&](int paint, const std::vector<MediaDiagnostics::Mark>& marks) {
            for (const MediaDiagnostics::Mark& mark : marks) {
                if (mark.what.ToUtf8().find("eff_open") == std::string::npos) continue;
                ++drawn;
                const RectangleF ink = mark.ink.value_or(mark.box);
                EXPECT_GE(ink.left, static_cast<float>(std::max(clear, kInsideTheEdge))) << "paint " << paint;
                EXPECT_LE(ink.right, static_cast<float>(width - kInsideTheEdge)) << "paint " << paint;
            }
        });
        EXPECT_EQ(drawn > 0, c.shown);
    }
}

// A label under what the screen lays over the floor, a bar across the top or a strip at the foot, slides out from
// under it the shortest way, as a balloon drawn into the floor's picture does; one clear of it stays where it is.
TEST_F(FloorLabelsTest, ALabelUnderTheScreensBarsSlidesOutFromUnderThem) {
    UserData::GetInstance().miniMenu_[MINIMENU_STATE] = MINIMENUSTATE_HIDE;
    driver.Step(10);
    const int width = GameScreen::GAME_VIEW_W;
    const int height = GameScreen::GAME_VIEW_H;
    GameScreen::floorCovers = {
        RectangleF(0, 0, static_cast<float>(width), 24.5f),
        RectangleF(0, static_cast<float>(height - 40), static_cast<float>(width), static_cast<float>(height))};
    const struct {
        const char* what;
        Rect room;
        Rect expected;
    } cases[] = {
        {"under the top bar", {60, 10, 30, 16}, {60, 25, 30, 16}},
        {"across the view's top and under the bar", {60, -8, 30, 16}, {60, 25, 30, 16}},
        {"under the strip", {60, height - 30, 30, 16}, {60, height - 56, 30, 16}},
        {"between them", {60, 60, 30, 16}, {60, 60, 30, 16}},
    };
    for (const auto& c : cases) {
        const std::optional<Point> slide = GetSlideIntoView(c.room, {75, 100});
        ASSERT_TRUE(slide) << c.what;
        EXPECT_EQ(Rect(c.room.X + slide->X, c.room.Y + slide->Y, c.room.Width, c.room.Height), c.expected) << c.what;
    }
}

// A rising figure that stepped aside while nothing lay over the floor there gives the step up once a cover comes up
// where the step takes it, as the photo's caption does over a figure already rising: slid out from under the cover
// and stepped back under it, the figure was hidden there. A step that keeps it clear stays.
TEST_F(FloorLabelsTest, AFiguresStepAsideIsGivenUpWhereItLeadsUnderACover) {
    GameScreen::floorCovers = {RectangleF(70, 47, 172, 62)};
    const struct {
        const char* what;
        int aside;
        int kept;
    } cases[] = {
        {"under the cover", -11, 0},
        {"clear of it", 11, 11},
    };
    for (const auto& c : cases) {
        BeginFloorLabels();
        LabelLift lift;
        lift.chosen = 0;
        lift.aside = c.aside;
        const LabelOwner owner{.kind = LabelOwner::kMachine, .id = 1, .place = 100};
        ASSERT_TRUE(PlaceFloorLabel(lift, Rect(172, 55, 37, 17), owner, OverMarks::kClearsWithinReach)) << c.what;
        EXPECT_EQ(lift.aside, c.kept) << c.what;
    }
}

// A label slid out from under a bar is not raised back under it to clear another label, where it would be hidden: it
// stands a clear pixel below the other one instead, as a taking and a walking plate that both slid in under the top
// bar. With no bar above, it rises clear of the other as before.
TEST_F(FloorLabelsTest, ALiftStopsShortOfTheScreensBars) {
    const float width = static_cast<float>(GameScreen::GAME_VIEW_W);
    for (const float barBottom : {24.5f, 0.0f}) {
        SCOPED_TRACE(testing::Message() << "a bar down to " << barBottom);
        GameScreen::floorCovers.clear();
        if (barBottom > 0) GameScreen::floorCovers.emplace_back(0, 0, width, barBottom);
        Label first{{100, 30, 31, 16}, Person(1)};
        Label second{{100, 40, 31, 16}, Person(2)};
        // Neither the labels of the case before nor those of its paint before stand.
        BeginFloorLabels();
        BeginFloorLabels();
        ASSERT_EQ(first.Paint(), 0);
        const int lift = second.Paint();
        const int clear = 40 + 16 + kApart - 30;
        if (barBottom > 0) {
            EXPECT_EQ(lift, 40 - (30 + 16 + kApart)) << "it stands a clear pixel below the other";
        } else {
            EXPECT_EQ(lift, clear) << "it stands just above the other";
        }
    }
}

// Two labels held down under the top bar, the later one over the other's end, with the way below the first taken by a
// third: rising, it would be pulled back onto the first's letters. It stands aside instead, a space off the first's
// end and at the height the game sets it, a guest's plate as a machine's takings do.
TEST_F(FloorLabelsTest, ALabelHeldDownByABarOverAnothersEndStandsAsideOffIt) {
    GameScreen::floorCovers.emplace_back(0, 0, static_cast<float>(GameScreen::GAME_VIEW_W), 24.5f);
    const struct {
        const char* what;
        LabelOwner owner;
        OverMarks marks;
    } cases[] = {{"a guest's plate", Person(2), OverMarks::kClears},
                 {"takings", {.kind = LabelOwner::kMachine, .id = 150, .place = 60}, OverMarks::kClearsWithinReach}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BeginFloorLabels();
        BeginFloorLabels();
        Label first{{100, 25, 39, 16}, Person(1)};
        Label below{{90, 44, 100, 16}, Person(3)};
        ASSERT_EQ(first.Paint(), 0);
        ASSERT_EQ(below.Paint(), 0);
        Label later{{136, 25, 39, 16}, c.owner, {}, c.marks};
        ASSERT_EQ(later.Paint(), 0) << "at the height the game sets it";
        EXPECT_EQ(later.lift.aside, 100 + 39 + kFixedDigitWidth / 2 - 136) << "a space off the first's end";
    }
}

// Where the bar over the floor keeps a label from rising over the level-up mark in its way, as where both slid in
// under it, the label stands just below the mark; where that spot is taken, just below the label there, within twice
// its own height; where that is taken too, it stays on the mark, just below the bar.
TEST_F(FloorLabelsTest, ALabelKeptOffTheMarkAboveByABarStandsBelowIt) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(2, 3));
    LetLevelUp(machine);
    const Rect mark = MarkOf(machine);
    const int bottom = mark.Y + mark.Height;
    GameScreen::floorCovers.emplace_back(0, 0, static_cast<float>(GameScreen::GAME_VIEW_W), static_cast<float>(mark.Y));
    const Rect across{mark.X + 2, bottom - 6, 30, 12};
    BeginFloorLabels();
    BeginFloorLabels();
    Label label{across, Person(1)};
    EXPECT_EQ(label.Paint(), -6) << "just below the mark";

    BeginFloorLabels();
    BeginFloorLabels();
    Label below{{across.X, bottom, 30, 12}, Person(2)};
    ASSERT_EQ(below.Paint(), 0);
    Label late{across, Person(3)};
    EXPECT_EQ(late.Paint(), across.Y - (bottom + 12 + kApart)) << "below is taken: just below the label there";

    BeginFloorLabels();
    BeginFloorLabels();
    Label underIt{{across.X, bottom, 30, 12}, Person(2)};
    ASSERT_EQ(underIt.Paint(), 0);
    Label lower{{across.X, bottom + 12 + kApart, 30, 12}, Person(4)};
    ASSERT_EQ(lower.Paint(), 0);
    Label last{across, Person(5)};
    EXPECT_EQ(last.Paint(), across.Y - mark.Y) << "both below are taken: just below the bar, on the mark";
}

// Held on a mark by the bar that keeps it from rising over it, a label stands below it as it does below a level-up
// mark: a guest's plate on a play's game-over mark, and takings, which are drawn over every mark, on a game-over or a
// level-up mark; rather than stay across its letters.
TEST_F(FloorLabelsTest, ALabelKeptOnAnyMarkByABarStandsBelowIt) {
    const struct {
        const char* what;
        Mark mark;
        OverMarks marks;
        LabelOwner owner;
    } cases[] = {
        {"a plate on a game-over mark", kGameOver, OverMarks::kClears, Person(1)},
        {"takings on a game-over mark", kGameOver, OverMarks::kClearsWithinReach, {.kind = LabelOwner::kMachine}},
        {"takings on a level-up mark", kLevelUp, OverMarks::kClearsWithinReach, {.kind = LabelOwner::kMachine}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameScreen::floorCovers.clear();
        const Ref<GameMachine> marked = PlaceTheMarkedMachine();
        if (c.mark == kGameOver) {
            marked->gameAnime_->game_[GameAnime::COMMON_STATE] = GameAnime::COMMONSTATE_GAMEOVER;
        } else {
            LetLevelUp(marked);
        }
        const Rect mark = RoomOf(marked, c.mark);
        GameScreen::floorCovers.emplace_back(0, 0, static_cast<float>(GameScreen::GAME_VIEW_W),
                                             static_cast<float>(mark.Y));
        BeginFloorLabels();
        BeginFloorLabels();
        // Two pixels into its top: the way up is under the bar, the way down longer than the label is high.
        Label held{{mark.X + 4, mark.Y + 2, 31, 16}, c.owner};
        held.marks = c.marks;
        const int lift = held.Paint();
        const Rect shown(held.room.X, held.room.Y - lift, 31, 16);
        EXPECT_EQ(shown.Y, mark.Y + mark.Height + kApart) << "a clear pixel below it, lift " << lift;
    }
}

// Of two machines one behind the other, the bar over the floor pushes the farther one's level-up mark down onto the
// nearer one's: it stands beside it instead, clear of the bar; where covers take both sides, it stays on it.
TEST_F(FloorLabelsTest, AMarkPushedDownOntoANeighboursStandsBesideIt) {
    const auto [before, behind] = PlaceMarkedPair(Inside(3, 3), Inside(2, 4));
    const Rect far = MarkOf(behind);
    const Rect near = MarkOf(before);
    ASSERT_EQ(far.X, near.X) << "one right behind the other";
    const float view = static_cast<float>(GameScreen::GAME_VIEW_W);
    const float bar = static_cast<float>(far.Y + far.Height);
    GameScreen::floorCovers.emplace_back(0.0F, 0.0F, view, bar);
    ASSERT_EQ(MarkOf(before), near) << "the nearer mark stands clear of the bar";
    const Rect pushed = MarkOf(behind);
    EXPECT_GE(pushed.Y, static_cast<int>(bar));
    EXPECT_TRUE(pushed.X + pushed.Width <= near.X || pushed.X >= near.X + near.Width) << "beside the nearer mark";

    const float nearLeft = static_cast<float>(near.X), nearRight = static_cast<float>(near.X + near.Width);
    GameScreen::floorCovers.emplace_back(0.0F, 0.0F, nearLeft, view);
    GameScreen::floorCovers.emplace_back(nearRight, 0.0F, view, view);
    EXPECT_EQ(MarkOf(behind).X, near.X) << "no spot beside is free";
}

// Where the bar reaches over both marks, both slide down below it, and the farther one stands beside the nearer one.
TEST_F(FloorLabelsTest, MarksBothPushedDownByTheBarStandSideBySide) {
    const auto [before, behind] = PlaceMarkedPair(Inside(3, 3), Inside(2, 4));
    const Rect near = MarkOf(before);
    ASSERT_EQ(MarkOf(behind).X, near.X) << "one right behind the other";
    const float bar = static_cast<float>(near.Y + near.Height);
    GameScreen::floorCovers.emplace_back(0.0F, 0.0F, static_cast<float>(GameScreen::GAME_VIEW_W), bar);
    const Rect nearer = MarkOf(before), farther = MarkOf(behind);
    EXPECT_GE(std::min(nearer.Y, farther.Y), static_cast<int>(bar)) << "both below the bar";
    EXPECT_EQ(nearer.X, near.X) << "the nearer mark keeps to its machine";
    EXPECT_TRUE(farther.X + farther.Width <= nearer.X || farther.X >= nearer.X + nearer.Width) << "side by side";
}

// A balloon that slides out from under the bar lands clear of the labels and of the level-up marks, where the marks
// stand once the bar has pushed them down.
TEST_F(FloorLabelsTest, WhatASlidBalloonLandsClearOfHoldsTheLabelsAndTheMarksWhereTheyStand) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(2, 3));
    LetLevelUp(machine);
    const Rect set = MarkOf(machine);
    GameScreen::floorCovers.emplace_back(0.0F, 0.0F, static_cast<float>(GameScreen::GAME_VIEW_W),
                                         static_cast<float>(set.Y + set.Height));
    const Rect pushed = MarkOf(machine);
    ASSERT_NE(pushed, set);
    BeginFloorLabels();
    Label plate{{set.X + set.Width + 40, 200, 30, 12}, Person(1)};
    ASSERT_NE(plate.Paint(), kWaits);
    const std::vector<Rect> clear = GetFloorLabelsAndMarks();
    EXPECT_NE(std::ranges::find(clear, pushed), clear.end()) << "the mark";
    EXPECT_EQ(std::ranges::find(clear, set), clear.end()) << "not where the game set it";
    for (const Rect& label : GetPaintedFloorLabels()) EXPECT_NE(std::ranges::find(clear, label), clear.end());
}

// A person's balloon, drawn over the floor's picture, keeps off the figures that rise from the machines, where they
// stand raised, as it keeps off the marks: a clerk's call over a machine's takings would hide them. A person's own
// plate, which stands under the balloon over his head, is no mark to it.
TEST_F(FloorLabelsTest, APersonsBalloonKeepsOffTheTakingsWhereTheyRise) {
    BeginFloorLabels();
    BeginFloorLabels();
    Label plate{{100, 200, 31, 16}, Person(1)};
    Label takings{{110, 200, 31, 21}, {.kind = LabelOwner::kMachine, .id = 100, .place = 100}};
    takings.marks = OverMarks::kClearsWithinReach;
    ASSERT_EQ(plate.Paint(), 0);
    const int lift = takings.Paint();
    ASSERT_GT(lift, 0) << "above the plate";
    const std::vector<Rect> marks = GetMachineMarks();
    EXPECT_NE(std::ranges::find(marks, Rect(110, 200 - lift, 31, 21)), marks.end()) << "the takings, raised";
    EXPECT_EQ(std::ranges::find(marks, Rect(100, 200, 31, 16)), marks.end()) << "not the plate";
    BeginFloorLabels();
    EXPECT_TRUE(GetMachineMarks().empty()) << "gone with the paint that showed them";
}

// What another's balloon keeps off holds the plates that people show in the paint, each with whose it is, where it
// stands once lifted clear of the others; a machine's takings are none of them.
TEST_F(FloorLabelsTest, ThePeoplesLabelsNameWhoseEachIs) {
    BeginFloorLabels();
    BeginFloorLabels();
    Label first{{100, 100, 31, 16}, Person(4)};
    Label second{{100, 108, 31, 16}, Person(9)};
    Label takings{{300, 100, 30, 20}, {.kind = LabelOwner::kMachine, .id = 9}};
    ASSERT_EQ(first.Paint(), 0);
    const int lift = second.Paint();
    takings.Paint();
    const std::vector<PersonsLabel> labels = GetPeoplesLabels();
    ASSERT_EQ(labels.size(), 2U);
    EXPECT_EQ(labels[0].person, 4);
    EXPECT_EQ(labels[0].room, first.room);
    EXPECT_EQ(labels[1].person, 9);
    EXPECT_EQ(labels[1].room, Rect(100, 108 - lift, 31, 16)) << "where it stands, lifted";
}

// Three machines in a row, one behind the other, with the bar over all their marks: each mark stands clear of the
// places where the nearer ones' marks stand, not of where those slid before they stood aside.
TEST_F(FloorLabelsTest, ThreeMarksPushedDownByTheBarAllStandApart) {
    const auto [before, behind] = PlaceMarkedPair(Inside(3, 3), Inside(2, 4));
    const Ref<GameMachine> farthest = Place("star_shooter", Inside(1, 5));
    const Rect near = MarkOf(before);
    ASSERT_EQ(MarkOf(farthest).X, near.X) << "all three in a row";
    const float bar = static_cast<float>(near.Y + near.Height);
    GameScreen::floorCovers.emplace_back(0.0F, 0.0F, static_cast<float>(GameScreen::GAME_VIEW_W), bar);
    const std::vector<Rect> marks{MarkOf(before), MarkOf(behind), MarkOf(farthest)};
    for (size_t i = 0; i < marks.size(); ++i) {
        for (size_t j = i + 1; j < marks.size(); ++j) {
            EXPECT_TRUE(marks[i].X + marks[i].Width <= marks[j].X || marks[j].X + marks[j].Width <= marks[i].X)
                << "marks " << i << " and " << j << " side by side";
        }
    }
}

// Of two machines a cell apart, whose level-up marks the game sets corner over corner, the farther mark stands just
// beside the nearer one, which keeps its place; a mark with no neighbour stands where the game sets it.
TEST_F(FloorLabelsTest, TheMarksOfNeighboursStandApart) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(3, 3));
    LetLevelUp(machine);
    const Rect alone = MarkOf(machine);
    for (const Point cell : {Point(4, 3), Point(3, 4), Point(2, 3), Point(3, 2)}) {
        const Ref<GameMachine> neighbour = Place("star_shooter", Inside(cell.X, cell.Y));
        const Rect set = MarkOf(neighbour), mine = MarkOf(machine);
        // The nearer machine stands lower in the view.
        const bool isNearer = Camera::ConvertScreenToCamera(machine->GetCenterSpos()).Y >
                              Camera::ConvertScreenToCamera(neighbour->GetCenterSpos()).Y;
        const Rect& farther = isNearer ? set : mine;
        const Rect& nearer = isNearer ? mine : set;
        EXPECT_FALSE(farther.X < nearer.X + nearer.Width && nearer.X < farther.X + farther.Width &&
                     farther.Y < nearer.Y + nearer.Height && nearer.Y < farther.Y + farther.Height)
            << "neighbour at " << cell.X << "," << cell.Y;
        if (isNearer) {
            EXPECT_EQ(mine, alone) << "the nearer mark keeps its place";
        }
        UserData::GetInstance().gameMachineList_.RemoveElement(neighbour);
        Map::Proc_updateGameMapInfo();
        EXPECT_EQ(MarkOf(machine), alone) << "alone again";
    }
}

// The clear mark stands over the machine's middle, where the game sets it, on an open floor; under the top bar it
// slides out from under it, as the level-up mark does, so that "CLEAR" is read whole.
TEST_F(FloorLabelsTest, AClearMarkUnderTheBarSlidesOutFromUnderIt) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(2, 3));
    EXPECT_FALSE(machine->GetEndMarkRoom()) << "no play has ended";
    machine->gameAnime_->game_[GameAnime::COMMON_STATE] = GameAnime::COMMONSTATE_CLEAR;
    const std::optional<Rect> set = machine->GetEndMarkRoom();
    ASSERT_TRUE(set);
    const Point centre = Camera::ConvertScreenToCamera(machine->GetCenterSpos());
    EXPECT_EQ(machine->PlaceEndMark(centre.X, centre.Y), centre + Point(-3, -34));
    const float bar = static_cast<float>(set->Y + set->Height / 2);
    GameScreen::floorCovers.emplace_back(0.0F, 0.0F, static_cast<float>(GameScreen::GAME_VIEW_W), bar);
    const std::optional<Rect> slid = machine->GetEndMarkRoom();
    ASSERT_TRUE(slid);
    EXPECT_EQ(slid->Y, static_cast<int>(bar)) << "just below the bar";
    EXPECT_EQ(slid->X, set->X);
}

// A neighbour's clear mark, or the prize balloon of a neighbouring crane out of prizes, lies where the game sets a
// level-up mark: the level-up mark stands beside it while it shows, and back at its place once it has gone.
TEST_F(FloorLabelsTest, ALevelUpMarkStandsAsideFromANeighboursClearMarkOrPrizeBalloon) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(3, 3));
    LetLevelUp(machine);
    const Rect set = MarkOf(machine);
    for (const bool isCrane : {false, true}) {
        const Ref<GameMachine> neighbour = Place(isCrane ? "plush_crane" : "star_shooter", Inside(3, 4));
        ItemData* prize = isCrane ? App().itemData_[neighbour->GetUfoItem()].Get() : nullptr;
        if (prize) {
            prize->isAutoStock_ = false;
            prize->haveNum_ = 0;
        } else {
            neighbour->gameAnime_->game_[GameAnime::COMMON_STATE] = GameAnime::COMMONSTATE_CLEAR;
        }
        const std::optional<Rect> other = prize ? neighbour->GetPrizeBalloonRoom() : neighbour->GetEndMarkRoom();
        ASSERT_TRUE(other);
        ASSERT_TRUE(set.X < other->X + other->Width && other->X < set.X + set.Width &&
                    set.Y < other->Y + other->Height && other->Y < set.Y + set.Height)
            << "the game sets them over each other";
        const Rect aside = MarkOf(machine);
        EXPECT_TRUE(aside.X + aside.Width <= other->X || aside.X >= other->X + other->Width)
            << "beside the " << (prize ? "prize balloon" : "clear mark");
        EXPECT_EQ(aside.Y, set.Y);
        if (prize) {
            prize->haveNum_ = 10;
        } else {
            neighbour->gameAnime_->game_[GameAnime::COMMON_STATE] = GameAnime::COMMONSTATE_FINISH;
        }
        EXPECT_EQ(MarkOf(machine), set);
        UserData::GetInstance().gameMachineList_.RemoveElement(neighbour);
        Map::Proc_updateGameMapInfo();
    }
}

// Where both spots beside a neighbour's clear mark are taken, the level-up mark stands just above it instead, still
// over its own machine, rather than over its letters.
TEST_F(FloorLabelsTest, ALevelUpMarkWithBothSidesTakenStandsAboveANeighboursClearMark) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(3, 3));
    LetLevelUp(machine);
    const Rect set = MarkOf(machine);
    const Ref<GameMachine> neighbour = Place("star_shooter", Inside(3, 4));
    neighbour->gameAnime_->game_[GameAnime::COMMON_STATE] = GameAnime::COMMONSTATE_CLEAR;
    const Rect clear = neighbour->GetEndMarkRoom().value();
    ASSERT_TRUE(Meet(set, clear)) << "the game sets them over each other";
    ASSERT_FALSE(Meet(MarkOf(machine), clear)) << "beside it on an open floor";
    // Covers over the floor take the spots beside, down to the clear mark's top.
    const float top = static_cast<float>(clear.Y);
    const float view = static_cast<float>(GameScreen::GAME_VIEW_W);
    GameScreen::floorCovers.emplace_back(0.0F, 0.0F, static_cast<float>(set.X), top);
    GameScreen::floorCovers.emplace_back(static_cast<float>(set.X + set.Width), 0.0F, view, top);
    ASSERT_EQ(neighbour->GetEndMarkRoom(), clear) << "the clear mark stands clear of the covers";
    const Rect above = MarkOf(machine);
    EXPECT_EQ(above.X, set.X);
    EXPECT_EQ(above.Y + above.Height + kApart, clear.Y) << "a clear pixel above it";
}

// Under the bar, with the spots beside taken and the way up shut, the level-up mark stands a clear pixel below the
// neighbour's clear or game-over mark, however much taller than itself that is, rather than over its letters.
TEST_F(FloorLabelsTest, ALevelUpMarkShutInAboveStandsBelowANeighboursEndMark) {
    for (const int end : {GameAnime::COMMONSTATE_CLEAR, GameAnime::COMMONSTATE_GAMEOVER}) {
        SCOPED_TRACE(end);
        UserData::GetInstance().gameMachineList_.Clear();
        GameScreen::floorCovers.clear();
        const Ref<GameMachine> machine = Place("star_shooter", Inside(3, 3));
        LetLevelUp(machine);
        const Rect set = MarkOf(machine);
        const Ref<GameMachine> neighbour = Place("star_shooter", Inside(3, 4));
        neighbour->gameAnime_->game_[GameAnime::COMMON_STATE] = end;
        const Rect mark = neighbour->GetEndMarkRoom().value();
        ASSERT_TRUE(Meet(set, mark)) << "the game sets them over each other";
        const float view = static_cast<float>(GameScreen::GAME_VIEW_W);
        GameScreen::floorCovers.emplace_back(0.0F, 0.0F, static_cast<float>(set.X), static_cast<float>(mark.Y));
        GameScreen::floorCovers.emplace_back(static_cast<float>(set.X + set.Width), 0.0F, view,
                                             static_cast<float>(mark.Y));
        GameScreen::floorCovers.emplace_back(0.0F, 0.0F, view, static_cast<float>(std::min(set.Y, mark.Y)));
        ASSERT_EQ(neighbour->GetEndMarkRoom(), mark) << "the end mark stands clear of the covers";
        const Rect below = MarkOf(machine);
        EXPECT_EQ(below.X, set.X);
        EXPECT_EQ(below.Y, mark.Y + mark.Height + kApart) << "a clear pixel below it";
    }
}

// Two neighbours whose plays end together: the game sets their clear and game-over marks over each other. The farther
// mark stands just beside the nearer one, which keeps its place, for as long as both show; alone, each stands where the
// game sets it.
TEST_F(FloorLabelsTest, TheEndMarksOfNeighboursThatFinishTogetherStandApart) {
    const auto meets = [](const Rect& a, const Rect& b) {
        return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
    };
    const auto endWith = [](const Ref<GameMachine>& machine, int state) {
        machine->gameAnime_->game_[GameAnime::COMMON_STATE] = state;
    };
    const Ref<GameMachine> machine = Place("star_shooter", Inside(3, 3));
    endWith(machine, GameAnime::COMMONSTATE_CLEAR);
    const Rect alone = machine->GetEndMarkRoom().value();
    for (const Point cell : {Point(4, 3), Point(3, 4), Point(2, 3), Point(3, 2)}) {
        for (const int state : {GameAnime::COMMONSTATE_CLEAR, GameAnime::COMMONSTATE_GAMEOVER}) {
            SCOPED_TRACE(testing::Message() << "neighbour at " << cell.X << "," << cell.Y << ", state " << state);
            const Ref<GameMachine> neighbour = Place("star_shooter", Inside(cell.X, cell.Y));
            const bool isNearer = Camera::ConvertScreenToCamera(machine->GetCenterSpos()).Y >
                                  Camera::ConvertScreenToCamera(neighbour->GetCenterSpos()).Y;
            endWith(neighbour, state);
            const Rect theirs = neighbour->GetEndMarkRoom().value(), mine = machine->GetEndMarkRoom().value();
            EXPECT_FALSE(meets(theirs, mine));
            endWith(machine, GameAnime::COMMONSTATE_FINISH);
            const Rect set = neighbour->GetEndMarkRoom().value();
            endWith(machine, GameAnime::COMMONSTATE_CLEAR);
            EXPECT_TRUE(meets(set, alone)) << "the game sets them over each other";
            EXPECT_EQ(isNearer ? mine : theirs, isNearer ? alone : set) << "the nearer mark keeps its place";
            EXPECT_EQ((isNearer ? theirs : mine).Y, (isNearer ? set : alone).Y) << "the farther one beside it";
            const int gap = std::max(theirs.X - (mine.X + mine.Width), mine.X - (theirs.X + theirs.Width));
            EXPECT_GE(gap, kFixedDigitWidth / 2) << "a space apart, not edge to edge";
            UserData::GetInstance().gameMachineList_.RemoveElement(neighbour);
            Map::Proc_updateGameMapInfo();
            EXPECT_EQ(machine->GetEndMarkRoom(), alone) << "alone again";
        }
    }
}

// A clear mark that the game sets over a neighbouring crane's prize balloon, or over the sign of a neighbour on
// location test, stands beside it while both show, and back at its place once the balloon or the sign has gone.
TEST_F(FloorLabelsTest, AClearMarkStandsAsideFromANeighboursPrizeBalloonOrSign) {
    const auto meets = [](const Rect& a, const Rect& b) {
        return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
    };
    struct Case {
        const char* what;
        const char* kind;
        std::function<void(const Ref<GameMachine>&, bool)> show;
        std::function<Vector<Rect>(const Ref<GameMachine>&)> rooms;
    };
    const Case cases[] = {
        {"prize balloon", "plush_crane",
         [](const Ref<GameMachine>& crane, bool shows) {
             ItemData& prize = *App().itemData_[crane->GetUfoItem()];
             prize.isAutoStock_ = false;
             prize.haveNum_ = shows ? 0 : 10;
         },
         [](const Ref<GameMachine>& crane) {
             Vector<Rect> rooms;
             if (const std::optional<Rect> room = crane->GetPrizeBalloonRoom()) rooms.Add(*room);
             return rooms;
         }},
        {"sign", "dojo_duel",
         [](const Ref<GameMachine>& machine, bool shows) {
             int& flags = machine->Get_gameData()->flagInfo_;
             flags = shows ? flags | GameData::FLAGINFO_DEVELDATA : flags & ~GameData::FLAGINFO_DEVELDATA;
         },
         [](const Ref<GameMachine>& machine) {
             Vector<Rect> rooms;
             for (const Rect& mark : machine->GetShownMarkRects()) rooms.Add(mark);
             return rooms;
         }},
    };
    const Ref<GameMachine> machine = Place("star_shooter", Inside(3, 3));
    machine->Get_gameData()->flagInfo_ &= ~GameData::FLAGINFO_DEVELDATA;
    machine->gameAnime_->game_[GameAnime::COMMON_STATE] = GameAnime::COMMONSTATE_CLEAR;
    const Rect set = machine->GetEndMarkRoom().value();
    for (const Case& c : cases) {
        int across = 0;
        for (const Point cell : {Point(3, 4), Point(4, 4), Point(2, 4), Point(4, 3), Point(2, 3), Point(3, 2)}) {
            SCOPED_TRACE(testing::Message() << c.what << ", neighbour at " << cell.X << "," << cell.Y);
            const Ref<GameMachine> neighbour = Place(c.kind, Inside(cell.X, cell.Y));
            neighbour->gameMachineFukidashi.Clear();
            c.show(neighbour, true);
            const Vector<Rect> rooms = c.rooms(neighbour);
            ASSERT_FALSE(rooms.IsEmpty()) << "it shows";
            if (std::ranges::any_of(rooms.List(), [&](const Rect& room) { return meets(room, set); })) {
                ++across;
                const Rect aside = machine->GetEndMarkRoom().value();
                for (const Rect& room : rooms) EXPECT_FALSE(meets(aside, room)) << "beside the " << c.what;
                EXPECT_EQ(aside.Y, set.Y);
            }
            c.show(neighbour, false);
            EXPECT_EQ(machine->GetEndMarkRoom(), set) << "back at its place";
            UserData::GetInstance().gameMachineList_.RemoveElement(neighbour);
            Map::Proc_updateGameMapInfo();
        }
        EXPECT_GT(across, 0) << "the game sets no " << c.what << " across the mark";
    }
}

// A guest stands beside a machine, so close that the line over the guest's head would lie across the machine's mark:
// the balloon, drawn over the floor's picture, slides off the mark, in the middle of the view and where the machine
// stands just under the top bar, whose mark has slid down out from under it; and it stands neither under the bar nor
// past the view's edges.
TEST_F(FloorLabelsTest, AGuestsBalloonSlidesOffAMachinesMark) {
    using MediaDiagnostics::Mark;
    struct Case {
        const char* mark;
        std::function<void(const Ref<GameMachine>&)> show;
    };
    const auto endWith = [](int state) {
        return
            [state](const Ref<GameMachine>& machine) { machine->gameAnime_->game_[GameAnime::COMMON_STATE] = state; };
    };
    const Case cases[] = {
        {"gp_gameclear", endWith(GameAnime::COMMONSTATE_CLEAR)},
        {"gp_gameover", endWith(GameAnime::COMMONSTATE_GAMEOVER)},
        // A game on test shows its sign over the machine as long as it stands on the floor.
        {"locationtest_signboard",
         [](const Ref<GameMachine>& machine) { machine->Get_gameData()->flagInfo_ |= GameData::FLAGINFO_DEVELDATA; }},
        {"tenant_lvup", LetLevelUp},
    };
    const Ref<Human> guest = AGuestOnTheFloor();
    Play(4);
    const auto stayPut = [] { KeepTheViewPut(); };
    const float unit = 720.0F / static_cast<float>(GameForm::VIEW_H);
    const float perView = static_cast<float>(GameForm::GetInstance().GetGameWidth()) / GameForm::VIEW_W;
    const std::vector<Rect> bar = GameForm::GetInstance().GetTopBarFloorOutline();
    std::vector<RectangleF> barOnScreen, barOnFloor;
    for (const Rect& row : bar) {
        barOnScreen.emplace_back(row.X * unit, row.Y * unit, (row.X + row.Width) * unit, (row.Y + row.Height) * unit);
        barOnFloor.emplace_back(row.X * perView, row.Y * perView, (row.X + row.Width) * perView,
                                (row.Y + row.Height) * perView);
    }
    // The machine's middle in the middle of the view, and under the middle of the bar's lowest row.
    const Rect lowest = *std::ranges::max_element(bar, {}, [](const Rect& row) { return row.Y + row.Height; });
    const Point middles[] = {{GameScreen::GAME_VIEW_W / 2, GameScreen::GAME_VIEW_H / 2},
                             {static_cast<int>((lowest.X + lowest.Width / 2) * perView), 20}};
    // Sharing a pixel each way.
    const auto meets = [](const RectangleF& a, const RectangleF& b) {
        return std::min(a.right, b.right) - std::max(a.left, b.left) >= 1 &&
               std::min(a.bottom, b.bottom) - std::max(a.top, b.top) >= 1;
    };
    const Vector3D start = Camera::pos;
    for (const Case& c : cases) {
        for (const Point middle : middles) {
            SCOPED_TRACE(testing::Message() << c.mark << ", the machine's middle at " << middle.X << "," << middle.Y);
            UserData::GetInstance().gameMachineList_.Clear();
            const Ref<GameMachine> machine = Place("star_shooter", Inside(3, 3));
            machine->Get_gameData()->flagInfo_ &= ~GameData::FLAGINFO_DEVELDATA;
            c.show(machine);
            DismissWindows();
            stayPut();
            Camera::pos = Camera::cursor_pos = start;
            const Point aimed = Camera::ConvertScreenToCamera(machine->GetCenterSpos());
            Camera::pos.x_ = Camera::cursor_pos.x_ = start.x_ + static_cast<float>(aimed.X - middle.X);
            Camera::pos.y_ = Camera::cursor_pos.y_ = start.y_ + static_cast<float>(middle.Y - aimed.Y);
            // The view keeps inside the store's bounds: the guest stands by the mark where the view has come to rest,
            // the feet 40 below the mark's middle, so that the balloon, 31 to 49 above them, would lie across it.
            const auto stand = [&] {
                stayPut();
                GameScreen::floorCovers = barOnFloor;
                const Rect mark = machine->GetShownMarkRects()[0];
                GameScreen::floorCovers.clear();
                const Point feet(mark.X + mark.Width / 2, mark.Y + mark.Height / 2 + 40);
                // The view's y runs up the map's screen.
                const Point centre = Camera::ConvertScreenToCamera(machine->GetCenterSpos());
                const Point screen = machine->GetCenterSpos() + Point(feet.X - centre.X, centre.Y - feet.Y);
                guest->pos_ = guest->shadowPos_ = Camera::ConvertScreenToGlobal(screen);
            };
            driver.Step(1);
            stand();
            // Only the guest speaks.
            for (const Ref<Human>& person : App().humans_) person->Remove_fukidashiAll();
            guest->Regist_charaFukidashi(Human::CF_ID_GAMEPLAY_FINISH_WIN, 0, false);
            lab::looks::Begin(true);
            driver.Step(1);
            (void)MediaDiagnostics::TakeMarks();
            stand();
            driver.Step(1);
            const std::vector<Mark> marks = MediaDiagnostics::TakeMarks();
            MediaDiagnostics::KeepMarks(false);
            ASSERT_EQ(GameForm::GetInstance().GetState(), GameForm::STATE_MAIN);
            const auto mark = std::ranges::find_if(marks, [&](const Mark& drawn) {
                return drawn.inPicture && drawn.what.ToUtf8().find(c.mark) != std::string::npos;
            });
            ASSERT_NE(mark, marks.end()) << "the mark is drawn";
            const RectangleF ink = mark->ink.value_or(mark->box);
            // What a balloon keeps off holds the mark's ink, as the picture drew it (within a pixel of the screen).
            const float perPixel = unit / perView;
            GameScreen::floorCovers = barOnFloor;
            const std::vector<Rect> rooms = GetMachineMarks();
            GameScreen::floorCovers.clear();
            EXPECT_TRUE(std::ranges::any_of(rooms, [&](const Rect& room) {
                return room.X * perPixel <= ink.left + 1 && room.Y * perPixel <= ink.top + 1 &&
                       (room.X + room.Width) * perPixel >= ink.right - 1 &&
                       (room.Y + room.Height) * perPixel >= ink.bottom - 1;
            })) << "the mark's room is known";
            int pieces = 0;
            for (const Mark& piece : marks) {
                // The balloon's body, tail and text, drawn over the picture as it is shown. The floor's picture also
                // fills the view's last column and row, where its balloons are clipped away.
                if (!IsBalloonPiece(piece)) continue;
                ++pieces;
                const std::string what = piece.what.ToUtf8();
                EXPECT_FALSE(meets(piece.box, ink)) << what << " over the mark";
                for (const RectangleF& row : barOnScreen)
                    EXPECT_FALSE(meets(piece.box, row)) << what << " under the bar";
                EXPECT_GE(piece.box.top, 0) << what;
                EXPECT_GE(piece.box.left, 0) << what;
                EXPECT_LE(piece.box.right, 1280) << what;
            }
            EXPECT_GT(pieces, 0) << "the balloon is drawn";
        }
    }
    Camera::pos = Camera::cursor_pos = start;
}

// The takings that rise over a machine give each comma a column of its own after the figure before it: laid in the gap
// between two figures, it read as a dot under their outlines, or not at all, and "10,900" as "10900".
TEST_F(FloorLabelsTest, TheTakingsGiveEachCommaAColumnOfItsOwn) {
    using MediaDiagnostics::Mark;
    Play(4);
    const float unit = 720.0F / static_cast<float>(GameForm::VIEW_H);
    const Vector3D start = Camera::pos;
    const ScopeExit back([&] { Camera::pos = Camera::cursor_pos = start; });
    const Ref<GameMachine> machine = AStarShooterAlone();
    for (const Ref<Human>& person : App().humans_) person->Remove_fukidashiAll();
    for (const int takings : {10900, 1234567}) {
        SCOPED_TRACE(takings);
        RemoveeEffect();
        const Point at = machine->GetCenterSpos();
        AddEffectVStop(EFID_GETMONEY, at.X, at.Y, 0, takings);
        const std::vector<Mark> marks = MarksOfASettledFrame([] { KeepTheViewPut(); });
        std::vector<RectangleF> figures, others;  // the others: the commas and the money's mark
        for (const Mark& mark : marks) {
            if (!mark.aloft || mark.what.ToUtf8().find("[number") != 0) continue;
            const RectangleF box = mark.box;
            (std::abs(box.right - box.left - kFixedDigitWidth * unit) < 0.01F ? figures : others)
                .push_back(mark.ink.value_or(box));
        }
        std::ranges::sort(figures, {}, &RectangleF::left);
        std::ranges::sort(others, {}, &RectangleF::left);
        const int digits = GetFig(takings);
        ASSERT_EQ(static_cast<int>(figures.size()), digits);
        ASSERT_EQ(static_cast<int>(others.size()), (digits - 1) / 3 + 1);
        others.pop_back();
        for (const RectangleF& comma : others) {
            const auto after = std::ranges::find_if(figures, [&](const RectangleF& f) { return f.left > comma.left; });
            ASSERT_TRUE(after != figures.begin() && after != figures.end());
            const RectangleF& before = *(after - 1);
            // It shares a column of outline with the figure on either side, and no more.
            EXPECT_GE(comma.left, before.right - unit) << "the comma lies over the figure before it";
            EXPECT_LE(comma.right, after->left + unit) << "the comma lies over the figure after it";
            EXPECT_GE(after->left, before.right + 2 * unit) << "no column for the comma";
        }
    }
    RemoveeEffect();
}

// A guest stands by a machine whose takings rise where the line over the guest's head would lie: the balloon, drawn
// over the floor's picture and so over the takings, slides off them and keeps a clear pixel from them, for flush
// against the figure it would read as part of it.
TEST_F(FloorLabelsTest, AGuestsBalloonKeepsAClearPixelOffATakingsFigure) {
    using MediaDiagnostics::Mark;
    const Ref<Human> guest = AGuestOnTheFloor();
    Play(4);
    const auto stayPut = [] { KeepTheViewPut(); };
    const float unit = 720.0F / static_cast<float>(GameForm::VIEW_H);
    const float perView = static_cast<float>(GameForm::GetInstance().GetGameWidth()) / GameForm::VIEW_W;
    const float perPixel = unit / perView;
    const Vector3D start = Camera::pos;
    const ScopeExit back([&] { Camera::pos = Camera::cursor_pos = start; });
    const Ref<GameMachine> machine = AStarShooterAlone();
    const Point aimed = Camera::ConvertScreenToCamera(machine->GetCenterSpos());
    Camera::pos.x_ = Camera::cursor_pos.x_ = start.x_ + static_cast<float>(aimed.X - GameScreen::GAME_VIEW_W / 2);
    Camera::pos.y_ = Camera::cursor_pos.y_ = start.y_ + static_cast<float>(GameScreen::GAME_VIEW_H / 2 - aimed.Y);
    for (const Ref<Human>& person : App().humans_) person->Remove_fukidashiAll();
    RemoveeEffect();
    const Point at = machine->GetCenterSpos();
    AddEffectVStop(EFID_GETMONEY, at.X, at.Y, 0, 420);
    stayPut();
    driver.Step(1);
    ASSERT_EQ(GetPaintedFloorLabels().size(), 1U) << "the takings rise";
    const Rect takings = GetPaintedFloorLabels()[0];
    // The feet 40 below the takings' middle, so that the balloon, 31 to 49 above them, would lie across them.
    const auto stand = [&] {
        stayPut();
        const Point feet(takings.X + takings.Width / 2, takings.Y + takings.Height / 2 + 40);
        const Point centre = Camera::ConvertScreenToCamera(machine->GetCenterSpos());
        const Point screen = machine->GetCenterSpos() + Point(feet.X - centre.X, centre.Y - feet.Y);
        guest->pos_ = guest->shadowPos_ = Camera::ConvertScreenToGlobal(screen);
    };
    stand();
    guest->Regist_charaFukidashi(Human::CF_ID_GAMEPLAY_FINISH_WIN, 0, false);
    lab::looks::Begin(true);
    driver.Step(1);
    (void)MediaDiagnostics::TakeMarks();
    stand();
    driver.Step(1);
    const std::vector<Mark> marks = MediaDiagnostics::TakeMarks();
    MediaDiagnostics::KeepMarks(false);
    ASSERT_EQ(GetPaintedFloorLabels().size(), 1U);
    const Rect room = GetPaintedFloorLabels()[0];
    ASSERT_EQ(room, takings) << "the takings stand where they started";
    // Their room on the screen, grown by a pixel of the picture each way, less a sliver for the turn into the screen's.
    const float clear = perPixel - 0.5F;
    const RectangleF kept(room.X * perPixel - clear, room.Y * perPixel - clear,
                          (room.X + room.Width) * perPixel + clear, (room.Y + room.Height) * perPixel + clear);
    int pieces = 0;
    for (const Mark& piece : marks) {
        if (!IsBalloonPiece(piece)) continue;
        ++pieces;
        EXPECT_FALSE(std::min(piece.box.right, kept.right) - std::max(piece.box.left, kept.left) > 0 &&
                     std::min(piece.box.bottom, kept.bottom) - std::max(piece.box.top, kept.top) > 0)
            << piece.what.ToUtf8() << " at " << piece.box.left << "," << piece.box.top << " against the takings";
    }
    EXPECT_GT(pieces, 0) << "the balloon is drawn";
}

// Takings rising where the photo's caption will lie keep out from under it from the photo's first frame on: the
// caption is known to the floor before the floor is drawn, and not only once a frame has drawn it.
TEST_F(FloorLabelsTest, TakingsKeepOutFromUnderThePhotosCaptionFromItsFirstFrame) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        driver.Resize(width, height);
        driver.Step(2);
        const Ref<GameMachine> machine = AStarShooterAlone();
        const float perUnit = static_cast<float>(GameScreen::GAME_VIEW_W) / static_cast<float>(GameForm::VIEW_W);
        // The caption's first line, in the picture's pixels: 11 high from 49, centred, as wide as any of its texts is.
        const RectangleF caption((GameForm::VIEW_W / 2 - 40) * perUnit, 47 * perUnit,
                                 (GameForm::VIEW_W / 2 + 40) * perUnit, 62 * perUnit);
        const auto meets = [&](const Rect& room) {
            return std::min<float>(room.X + room.Width, caption.right) > std::max<float>(room.X, caption.left) &&
                   std::min<float>(room.Y + room.Height, caption.bottom) > std::max<float>(room.Y, caption.top);
        };
        const auto rise = [&] {
            RemoveeEffect();
            const Point at = machine->GetCenterSpos();
            AddEffectVStop(EFID_GETMONEY, at.X, at.Y, 0, 20);
            driver.Step(1);
            const std::vector<Rect> rooms = GetPaintedFloorLabels();
            return rooms.size() == 1 ? std::optional<Rect>(rooms[0]) : std::nullopt;
        };
        std::optional<Rect> room = rise();
        ASSERT_TRUE(room);
        // The view moved until the takings start in the caption's middle; the view's steps are not the picture's pixels
        // everywhere, so each move is scaled by how far the last one took them.
        const Vector3D start = Camera::pos;
        const ScopeExit back([&] { Camera::pos = Camera::cursor_pos = start; });
        float scaleX = 1, scaleY = 1;
        for (int move = 0; move < 4 && !meets(*room); ++move) {
            const float offX = static_cast<float>(room->X + room->Width / 2) - (caption.left + caption.right) / 2;
            const float offY = (caption.top + caption.bottom) / 2 - static_cast<float>(room->Y + room->Height / 2);
            Camera::pos.x_ += offX * scaleX;
            Camera::pos.y_ += offY * scaleY;
            Camera::cursor_pos = Camera::pos;
            const Rect before = *room;
            room = rise();
            ASSERT_TRUE(room);
            if (room->X != before.X) scaleX *= std::abs(offX / static_cast<float>(before.X - room->X));
            if (room->Y != before.Y) scaleY *= std::abs(offY / static_cast<float>(room->Y - before.Y));
        }
        ASSERT_TRUE(meets(*room)) << room->X << "," << room->Y;

        GameForm::GetInstance().CaptureMode();
        const std::optional<Rect> framed = rise();
        ASSERT_TRUE(framed);
        EXPECT_FALSE(meets(*framed)) << framed->X << "," << framed->Y;
        GameForm::GetInstance().ChangeState(GameForm::STATE_MAIN);
    }
}

// Two guests stand a step apart, the first showing his medal plate where the line over their heads lies: the second's
// balloon, drawn over the floor's picture, slides off the first one's plate, while the first one's own balloon stands
// over his head with it, where it stands without the plate. (A guest's experience plate and his balloon share the
// place over his head and never show together; his medal plate shows with his balloon.)
TEST_F(FloorLabelsTest, AGuestsBalloonKeepsOffAnothersPlateButNotItsOwn) {
    using MediaDiagnostics::Mark;
    const Ref<Human> showing = AGuestOnTheFloor();
    const Ref<Human> other = AGuestOnTheFloor();
    ASSERT_NE(showing->uid_, other->uid_);
    Play(4);
    const auto stayPut = [] { KeepTheViewPut(); };
    const float unit = 720.0F / static_cast<float>(GameForm::VIEW_H);
    const float perPixel = unit / (static_cast<float>(GameForm::GetInstance().GetGameWidth()) / GameForm::VIEW_W);
    UserData::GetInstance().gameMachineList_.Clear();
    DismissWindows();
    RemoveeEffect();
    // Both on a tile of the store in the middle of the view, the plate shown or not, and only the speaker's balloon up.
    const Vector3D start = Camera::pos;
    const ScopeExit back([&] { Camera::pos = Camera::cursor_pos = start; });
    const Vector3D spot = Map::GetGlobalPosFromAddressCenter(Inside(3, 3));
    const Point aimed = Camera::ConvertScreenToCamera(Camera::ConvertGlobalToScreen(spot));
    Camera::pos.x_ = Camera::cursor_pos.x_ = start.x_ + static_cast<float>(aimed.X - GameScreen::GAME_VIEW_W / 2);
    Camera::pos.y_ = Camera::cursor_pos.y_ = start.y_ + static_cast<float>(GameScreen::GAME_VIEW_H / 2 - aimed.Y);
    const auto paint = [&](const Ref<Human>& speaker, bool plate) {
        for (const Ref<Human>& person : App().humans_) person->Remove_fukidashiAll();
        speaker->Regist_charaFukidashi(Human::CF_ID_GAMEPLAY_FINISH_WIN, 0, false);
        const auto stand = [&] {
            DismissWindows();
            stayPut();
            // The second a step in front of the first, each drawn in its own place in the floor's order.
            showing->pos_ = showing->shadowPos_ = spot;
            other->pos_ = other->shadowPos_ = Vector3D(spot.x_ + 1, spot.y_, spot.z_ + 1);
            showing->medal_.held = 40;
            showing->medal_.change = 0;
            showing->medal_.phase = plate ? MedalDisplay::kPausing : MedalDisplay::kIdle;
            showing->medal_.count = 0;
        };
        const std::vector<Mark> marks = MarksOfASettledFrame(stand);
        EXPECT_EQ(GameForm::GetInstance().GetState(), GameForm::STATE_MAIN);
        std::vector<RectangleF> pieces;
        for (const Mark& piece : marks) {
            if (IsBalloonPiece(piece)) pieces.push_back(piece.box);
        }
        return pieces;
    };
    const auto meets = [](const RectangleF& a, const RectangleF& b) {
        return std::min(a.right, b.right) - std::max(a.left, b.left) >= 1 &&
               std::min(a.bottom, b.bottom) - std::max(a.top, b.top) >= 1;
    };
    const std::vector<RectangleF> alone = paint(showing, false);
    ASSERT_FALSE(alone.empty()) << "the balloon is drawn";
    const std::vector<RectangleF> own = paint(showing, true);
    const std::vector<PersonsLabel> labels = GetPeoplesLabels();
    ASSERT_EQ(labels.size(), 1U) << "the plate shows";
    ASSERT_EQ(labels[0].person, showing->uid_);
    const Rect room = labels[0].room;
    const RectangleF plate(room.X * perPixel, room.Y * perPixel, (room.X + room.Width) * perPixel,
                           (room.Y + room.Height) * perPixel);
    ASSERT_TRUE(std::ranges::any_of(alone, [&](const RectangleF& piece) { return meets(piece, plate); }))
        << "the balloon, where it is set, lies across the plate";
    // The line it says may differ from one time to the next, and so its length: its middle and its rows are where
    // it is set.
    const auto whole = [](const std::vector<RectangleF>& pieces) {
        RectangleF all = pieces.at(0);
        for (const RectangleF& piece : pieces) {
            all.Set(std::min(all.left, piece.left), std::min(all.top, piece.top), std::max(all.right, piece.right),
                    std::max(all.bottom, piece.bottom));
        }
        return all;
    };
    const RectangleF set = whole(alone);
    const RectangleF stood = whole(own);
    EXPECT_FLOAT_EQ(stood.left + stood.right, set.left + set.right) << "its own plate moves it not";
    EXPECT_FLOAT_EQ(stood.top, set.top) << "its own plate moves it not";
    EXPECT_FLOAT_EQ(stood.bottom, set.bottom) << "its own plate moves it not";
    const std::vector<RectangleF> others = paint(other, true);
    ASSERT_FALSE(others.empty()) << "the balloon is drawn";
    for (const RectangleF& piece : others) EXPECT_FALSE(meets(piece, plate)) << "another's balloon over the plate";
}

// A guest hidden under the menu's buttons shows no balloon, as he shows no labels: slid out from under the buttons it
// spoke for whoever stood beside them. Below the buttons, where the floor shows through the menu's column, and in the
// middle of the view, he speaks.
TEST_F(FloorLabelsTest, AGuestUnderTheMenusButtonsShowsNoBalloon) {
    using MediaDiagnostics::Mark;
    UserData::GetInstance().miniMenu_[MINIMENU_STATE] = MINIMENUSTATE_DISP;
    const Ref<Human> guest = AGuestOnTheFloor();
    Play(4);
    DismissWindows();
    RemoveeEffect();
    ASSERT_GT(GameForm::GetInstance().GetMiniMenuRight(), 0);
    const Rect buttons = GameForm::GetInstance().GetMiniMenuRect();
    const int perView = GameScreen::VIEW_W, width = GameScreen::GAME_VIEW_W;
    const int column = GameForm::GetInstance().GetMiniMenuRight() * width / perView;
    const int middle = (buttons.Y + buttons.Height / 2) * width / perView;
    const int below = ((buttons.Y + buttons.Height) * width + perView - 1) / perView + 2;
    ASSERT_LT(below, GameScreen::GAME_VIEW_H);
    const Vector3D spot = Map::GetGlobalPosFromAddressCenter(Inside(3, 3));
    const auto seen = [](const Vector3D& pos) {
        return Camera::ConvertScreenToCamera(Camera::ConvertGlobalToScreen(pos));
    };
    // How many pieces of balloon a frame paints over the floor with the guest's feet at `at` in the floor's picture.
    // The floor's picture is the ground's plane turned: a step along each of its axes moves the feet by a fixed
    // amount, so that the spot for `at` is found from the two steps.
    const auto balloonPieces = [&](Point at) {
        const auto stand = [&] {
            DismissWindows();
            KeepTheViewPut();
            Vector3D pos = spot;
            for (int step = 0; step < 4; ++step) {
                const Point from = seen(pos);
                const Point alongX = seen(Vector3D(pos.x_ + 10, pos.y_, pos.z_)) - from;
                const Point alongZ = seen(Vector3D(pos.x_, pos.y_, pos.z_ + 10)) - from;
                const float dx = static_cast<float>(at.X - from.X), dy = static_cast<float>(at.Y - from.Y);
                const float det = static_cast<float>(alongX.X * alongZ.Y - alongX.Y * alongZ.X);
                ASSERT_NE(det, 0);
                const float a = (dx * static_cast<float>(alongZ.Y) - dy * static_cast<float>(alongZ.X)) / det;
                const float b = (dy * static_cast<float>(alongX.X) - dx * static_cast<float>(alongX.Y)) / det;
                pos = Vector3D(pos.x_ + 10 * a, pos.y_, pos.z_ + 10 * b);
            }
            guest->pos_ = guest->shadowPos_ = pos;
        };
        for (const Ref<Human>& person : App().humans_) person->Remove_fukidashiAll();
        guest->Regist_charaFukidashi(Human::CF_ID_GAMEPLAY_FINISH_WIN, 0, false);
        const std::vector<Mark> marks = MarksOfASettledFrame(stand);
        EXPECT_EQ(GameForm::GetInstance().GetState(), GameForm::STATE_MAIN);
        return std::ranges::count_if(marks, IsBalloonPiece);
    };
    EXPECT_GT(balloonPieces(Point(width / 2, GameScreen::GAME_VIEW_H / 2)), 0) << "in the middle of the view";
    EXPECT_GT(balloonPieces(Point(column / 2, below)), 0) << "in the menu's column, below its buttons";
    EXPECT_EQ(balloonPieces(Point(column / 2, middle)), 0) << "under the menu's buttons";
}

// A machine's own text balloons, "故障中" or "連勝!", stand above its middle, where a neighbour's mark may stand: of a
// neighbour a cell or two away whose balloon the game sets across the mark, the balloon slides off it, as a guest's
// does, and stays inside the view.
TEST_F(FloorLabelsTest, AMachinesTextBalloonSlidesOffANeighboursMark) {
    using MediaDiagnostics::Mark;
    struct Speech {
        const char* what;
        std::function<void(const Ref<GameMachine>&)> say;
    };
    const Speech speeches[] = {
        {"breakdown", [](const Ref<GameMachine>& machine) { machine->flag_ |= GameMachine::FLAG_BREAKDOWN; }},
        {"win streak",
         [](const Ref<GameMachine>& machine) {
             machine->RegistFukidashi(GameMachine::TF_TYPE_COOPERATE_CONTINUEWIN, 0, 3, 0);
         }},
    };
    const std::pair<const char*, std::function<void(const Ref<GameMachine>&)>> shows[] = {
        {"gp_gameclear",
         [](const Ref<GameMachine>& machine) {
             machine->gameAnime_->game_[GameAnime::COMMON_STATE] = GameAnime::COMMONSTATE_CLEAR;
         }},
        {"tenant_lvup", LetLevelUp},
    };
    const auto meets = [](const RectangleF& a, const RectangleF& b) {
        return std::min(a.right, b.right) - std::max(a.left, b.left) >= 1 &&
               std::min(a.bottom, b.bottom) - std::max(a.top, b.top) >= 1;
    };
    const Vector3D start = Camera::pos;
    // Paints the floor with the view's middle on the machine at (3, 3): what the paint drew over the picture.
    const auto paint = [&] {
        for (const Ref<Human>& person : App().humans_) person->Remove_fukidashiAll();
        Camera::GetInstance().subPlayer_ = nullptr;
        Camera::GetInstance().ChangeState(Camera::STATE_NORMAL);
        GameForm::GetInstance().ChangeState(GameForm::STATE_MAIN);
        const Point at = Map::GetScreenPos(Inside(3, 3));
        Camera::pos = Camera::cursor_pos = start;
        const Point aimed = Camera::ConvertScreenToCamera(at);
        Camera::pos.x_ = Camera::cursor_pos.x_ = start.x_ + static_cast<float>(aimed.X - GameScreen::GAME_VIEW_W / 2);
        Camera::pos.y_ = Camera::cursor_pos.y_ = start.y_ + static_cast<float>(GameScreen::GAME_VIEW_H / 2 - aimed.Y);
        lab::looks::Begin(true);
        driver.Step(1);
        (void)MediaDiagnostics::TakeMarks();
        driver.Step(1);
        std::vector<Mark> marks = MediaDiagnostics::TakeMarks();
        MediaDiagnostics::KeepMarks(false);
        return marks;
    };
    // The balloon's body, tail and text, drawn over the picture as it is shown.
    const auto balloonOf = [](const std::vector<Mark>& marks) {
        std::vector<RectangleF> pieces;
        for (const Mark& piece : marks) {
            if (IsBalloonPiece(piece)) pieces.push_back(piece.box);
        }
        return pieces;
    };
    for (const Speech& speech : speeches) {
        for (const auto& [name, show] : shows) {
            int across = 0;
            for (const Point cell : {Point(3, 4), Point(4, 4), Point(2, 4), Point(3, 5), Point(4, 3), Point(2, 3)}) {
                SCOPED_TRACE(testing::Message()
                             << speech.what << " over " << name << ", neighbour at " << cell.X << "," << cell.Y);
                UserData::GetInstance().gameMachineList_.Clear();
                const Ref<GameMachine> neighbour = Place("star_shooter", Inside(cell.X, cell.Y));
                neighbour->gameMachineFukidashi.Clear();
                speech.say(neighbour);
                DismissWindows();
                const std::vector<RectangleF> set = balloonOf(paint());
                ASSERT_FALSE(set.empty()) << "the balloon is drawn";
                const Ref<GameMachine> machine = Place("star_shooter", Inside(3, 3));
                machine->gameMachineFukidashi.Clear();
                machine->Get_gameData()->flagInfo_ &= ~GameData::FLAGINFO_DEVELDATA;
                show(machine);
                DismissWindows();
                const std::vector<Mark> marks = paint();
                ASSERT_EQ(GameForm::GetInstance().GetState(), GameForm::STATE_MAIN);
                const auto mark = std::ranges::find_if(marks, [&](const Mark& drawn) {
                    return drawn.inPicture && drawn.what.ToUtf8().find(name) != std::string::npos;
                });
                ASSERT_NE(mark, marks.end()) << "the mark is drawn";
                const RectangleF ink = mark->ink.value_or(mark->box);
                if (std::ranges::none_of(set, [&](const RectangleF& piece) { return meets(piece, ink); })) continue;
                ++across;
                const std::vector<RectangleF> drawn = balloonOf(marks);
                ASSERT_FALSE(drawn.empty()) << "the balloon is drawn";
                for (const RectangleF& piece : drawn) {
                    EXPECT_FALSE(meets(piece, ink)) << "over the mark";
                    EXPECT_GE(piece.top, 0);
                    EXPECT_GE(piece.left, 0);
                    EXPECT_LE(piece.right, 1280);
                }
            }
            EXPECT_GT(across, 0) << speech.what << " over " << name << ": the game sets none of them across the mark";
        }
    }
    Camera::pos = Camera::cursor_pos = start;
}

// A label kept from its place by one that stands on, as a plate does while its count runs, is not lost: well before
// takings would have ended it shows where the game starts it, and stays there.
TEST_F(FloorLabelsTest, ALabelThatFindsNoRoomShowsBeforeItsTimeIsGone) {
    // A tall label over the newcomer's place, 60 high, in the middle of the view or up to its top.
    for (const int top : {200, 0}) {
        SCOPED_TRACE(top);
        BeginFloorLabels();
        BeginFloorLabels();
        Label tall{{100, top, 31, 60}, Person(1)};
        Label newcomer{{100, top + 40, 31, 16}, Person(2)};
        int paintsUnseen = 0;
        for (int paint = 0; paint < EFFECT_DATA[EFID_GETMONEY].end; ++paint) {
            BeginFloorLabels();
            ASSERT_EQ(tall.Paint(), 0);
            if (newcomer.Paint() != kWaits) break;
            ++paintsUnseen;
        }
        EXPECT_GT(paintsUnseen, 0) << "it waits for room a while";
        EXPECT_LE(paintsUnseen, EFFECT_DATA[EFID_GETMONEY].end / 3) << "and shows for the most of its time";
        BeginFloorLabels();
        tall.Paint();
        EXPECT_EQ(newcomer.Paint(), top > 0 ? 40 + 16 + kApart : 0)
            << "a clear pixel above the tall one, or where the game starts it when that would be above the view";
    }
}

// A plate that walks with its person into one that stood there first rises out of its way a few pixels a paint, never
// jumping, until the two no longer cross, and settles back a pixel a paint once it has passed; the one that stood
// first does not move. A machine's takings stand still where they rise, so a plate walking into them gives way too,
// though they showed after it.
TEST_F(FloorLabelsTest, AWalkingPlateRisesSmoothlyOverAStandingOneAndSettlesAfter) {
    constexpr int kWidth = 31, kHeight = 16;
    const LabelOwner takings{.kind = LabelOwner::kMachine, .id = 100, .place = 100};
    for (const auto& [owner, walkerFirst] : {std::pair{Person(1), false}, std::pair{takings, true}}) {
        SCOPED_TRACE(owner.kind == LabelOwner::kMachine ? "takings" : "a plate");
        // Neither the labels of the case before nor those of its paint before stand.
        BeginFloorLabels();
        BeginFloorLabels();
        Label standing{{100, 100, kWidth, kHeight}, owner};
        Label walking{{20, 100, kWidth, kHeight}, Person(2)};
        for (int paint = 0; paint < 5; ++paint) {
            BeginFloorLabels();
            (walkerFirst ? walking : standing).Paint();
        }
        int lift = 0, crossed = 0, highest = 0;
        ASSERT_NO_FATAL_FAILURE(WalkPast(standing, walking, 20, 200, lift, [&](int, const Rect& shown) {
            highest = std::max(highest, 100 - shown.Y);
            crossed += shown.X < 100 + kWidth && 100 < shown.X + kWidth && shown.Y + kHeight > 100;
        }));
        EXPECT_EQ(highest, kHeight + kApart) << "a clear pixel above the standing label";
        EXPECT_LE(crossed, kHeight) << "the paints it takes to rise clear";
        EXPECT_EQ(lift, 0) << "back where the game sets it";
    }
}

// Two guests walk into each other's way, closing at up to 4 px a paint. The later one's plate rises out of the first
// one's way fast enough to stand clear before they have passed each other, rather than pass through it; where it walks
// down onto the first, or the first walks up into it, as fast as it glides, rising would only hold it over the first,
// and it sinks under it; closing slower, it rises ahead of the first, clear but for the paints it takes to see it.
TEST_F(FloorLabelsTest, TwoWalkersPlatesStandClearWhileTheyCross) {
    constexpr int kWidth = 31, kHeight = 16;
    const struct {
        const char* how;
        Point first, firstStep, later, laterStep;
        bool risesAhead = false;
    } cases[] = {
        {"head on", {40, 200}, {2, 0}, {200, 200}, {-2, 0}},
        {"one walking up across the other's way", {40, 200}, {2, 0}, {180, 340}, {-2, -4}},
        {"into one that stands", {120, 200}, {0, 0}, {20, 200}, {2, 0}},
        {"one walking down across the other's way", {40, 200}, {2, 0}, {180, 60}, {-2, 4}},
        {"across the way of one that walks up into it", {180, 340}, {-2, -4}, {40, 200}, {2, 0}},
        {"one walking slowly down across the other's way", {40, 200}, {2, 0}, {180, 165}, {-2, 1}, true},
        {"across the way of one that walks slowly up into it", {180, 235}, {-2, -1}, {40, 200}, {2, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        BeginFloorLabels();
        BeginFloorLabels();
        Label first{{c.first.X, c.first.Y, kWidth, kHeight}, Person(1)};
        Label later{{c.later.X, c.later.Y, kWidth, kHeight}, Person(2)};
        int over = 0, met = 0;
        for (int paint = 0; paint < 80; ++paint) {
            BeginFloorLabels();
            first.room.X = c.first.X + paint * c.firstStep.X;
            first.room.Y = c.first.Y + paint * c.firstStep.Y;
            later.room.X = c.later.X + paint * c.laterStep.X;
            later.room.Y = c.later.Y + paint * c.laterStep.Y;
            ASSERT_EQ(first.Paint(), 0) << "the first keeps its place, paint " << paint;
            const int lift = later.Paint();
            const Rect a(first.room.X, first.room.Y, kWidth, kHeight);
            const Rect b(later.room.X, later.room.Y - lift, kWidth, kHeight);
            met += Meet(a, later.room);
            over += Meet(a, b);
        }
        ASSERT_GT(met, 4) << "the two cross";
        EXPECT_LE(over, c.risesAhead ? 2 : (kHeight + kApart + kGlidePerPaint - 1) / kGlidePerPaint)
            << "the paints it takes to rise clear, of the " << met << " that they cross";
    }
}

// Takings that have risen stand at the top of the room of their rise. A plate that walks into their digits at their
// height, where the view's top or the bar over the floor shuts the way up, sinks under them a few pixels a paint rather
// than rise out of sight or stand on them ("EXP +3110G"); one that walks in below the digits, in the rows that they
// have risen past, passes under them where it is, rather than rise into them.
TEST_F(FloorLabelsTest, AWalkingPlateKeepsOffTheDigitsOfTakingsThatHaveRisen) {
    constexpr int kWidth = 31, kHeight = 16, kRise = 36, kDigits = 12;
    const struct {
        const char* where;
        int barBottom;  // 0: no bar
        int digitsTop;  // the takings' room starts here, their digits at its top
        int plateTop;
    } cases[] = {
        {"at the view's top", 0, 0, 0},
        {"just under the bar", 25, 25, 25},
        {"mid-floor, under the risen digits", 0, 100, 100 + kDigits + 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        GameScreen::floorCovers.clear();
        if (c.barBottom > 0) {
            GameScreen::floorCovers.emplace_back(0, 0, static_cast<float>(GameScreen::GAME_VIEW_W),
                                                 static_cast<float>(c.barBottom) - 0.5f);
        }
        BeginFloorLabels();
        BeginFloorLabels();
        Label takings{{100, c.digitsTop, kWidth, kRise + kDigits},
                      {.kind = LabelOwner::kMachine, .id = 115, .place = c.digitsTop + kRise + 36}};
        takings.marks = OverMarks::kClearsWithinReach;
        takings.risen = kRise;
        Label walking{{40, c.plateTop, kWidth, kHeight}, Person(2)};
        const Rect digits(100, c.digitsTop, kWidth, kDigits);
        int lift = 0, onTheDigits = 0;
        ASSERT_NO_FATAL_FAILURE(WalkPast(takings, walking, 40, 140, lift, [&](int paint, const Rect& shown) {
            EXPECT_GE(shown.Y, c.barBottom) << "inside the view and clear of the bar, paint " << paint;
            onTheDigits += Meet(shown, digits);
        }));
        if (c.plateTop > c.digitsTop) {
            EXPECT_EQ(onTheDigits, 0);
        } else {
            EXPECT_LE(onTheDigits, kHeight) << "the paints it takes to sink clear";
        }
        EXPECT_EQ(lift, 0) << "back where the game sets it";
    }
}

// Sinking under takings at the view's top, a walking plate stops short of a plate that stands below it, which keeps its
// place, rather than push it off.
TEST_F(FloorLabelsTest, APlateSinkingUnderTakingsStopsShortOfAPlateBelowIt) {
    constexpr int kWidth = 31, kHeight = 16, kRise = 36, kDigits = 12, kBelow = 22;
    BeginFloorLabels();
    BeginFloorLabels();
    Label takings{{100, 0, kWidth, kRise + kDigits}, {.kind = LabelOwner::kMachine, .id = 115, .place = 72}};
    takings.marks = OverMarks::kClearsWithinReach;
    takings.risen = kRise;
    Label below{{56, kBelow, 36, kHeight}, Person(3)};
    Label walking{{40, 0, kWidth, kHeight}, Person(2)};
    ASSERT_EQ(takings.Paint(), 0);
    ASSERT_EQ(below.Paint(), 0);
    for (int paint = 0; paint < 140; ++paint) {
        SCOPED_TRACE(testing::Message() << "paint " << paint);
        BeginFloorLabels();
        ASSERT_EQ(takings.Paint(), 0);
        ASSERT_EQ(below.Paint(), 0);
        walking.room.X = 40 + paint;
        const int lift = walking.Paint();
        const Rect shown(walking.room.X, walking.room.Y - lift, kWidth, kHeight);
        ASSERT_FALSE(Meet(shown, Rect(56, kBelow, 36, kHeight)));
    }
}

// A label's place is kept on the floor: with the view scrolled, a newcomer that would start where the label now shows
// starts above it, and one at the label's old place on the screen stays where it is.
TEST_F(FloorLabelsTest, ALabelStandsOnTheFloorWhileTheViewScrolls) {
    const Vector3D view = Camera::pos;
    BeginFloorLabels();
    BeginFloorLabels();
    Label standing{{100, 100, 31, 16}, Person(1)};
    ASSERT_EQ(standing.Paint(), 0);
    BeginFloorLabels();
    Camera::pos.x_ += 40;
    Camera::pos.y_ += 20;
    Label whereItShows{{60, 124, 31, 16}, Person(2)};
    Label whereItWas{{100, 104, 31, 16}, Person(3)};
    EXPECT_EQ(whereItShows.Paint(), 4 + 16 + kApart) << "its top 4 above the newcomer's";
    EXPECT_EQ(whereItWas.Paint(), 0);
    Camera::pos = view;
}

// Takings rise over a machine: a neighbour's takings starting where the first still rise start above them, while the
// payments of one play at one machine stand one over the other as the game sets them.
TEST_F(FloorLabelsTest, TakingsStartAboveANeighboursTakings) {
    const Point a = Place("star_shooter", Inside(2, 3))->GetCenterSpos();
    const Point b = a + Point(20, 0);
    RemoveeEffect();
    AddEffectVStop(EFID_GETMONEY, a.X, a.Y, 0, 120);
    AddEffectVStop(EFID_GETMONEY00, b.X, b.Y, 2, 120);
    AddEffectVStop(EFID_GETMONEY01, b.X, b.Y, 8, 120);
    Play(12);
    const auto liftOf = [](int id) {
        for (const Effect& effect : GetEffects()) {
            if (effect.id == id && effect.value == 120) return effect.lift.chosen;
        }
        throw std::runtime_error("The takings are gone");
    };
    EXPECT_EQ(liftOf(EFID_GETMONEY), 0);
    // The money's height, its currency sign's, which reaches a row below the digits.
    const auto& set = *App().resCom_->GetSeb(RESCOM_SEB_NUMBER05);
    const int money = std::max(set.GetSprite(0, 0).H(), set.GetSprite(DIGIT_CURRENCY, 0).H());
    EXPECT_EQ(liftOf(EFID_GETMONEY00), EFFECT_DATA[EFID_GETMONEY].distance + money + kApart)
        << "a clear pixel above the first's rise";
    EXPECT_EQ(liftOf(EFID_GETMONEY01), liftOf(EFID_GETMONEY00)) << "the second payment of the same play";
}

// Two neighbours' plates start in one paint, the later one just above the first; the first one's room then grows up
// into it, as when its level-up mark comes up over it: the later one rises out of its way, a few pixels a paint, rather
// than both stand over each other ("EXP + EXP +23"), and the first keeps its place.
TEST_F(FloorLabelsTest, OfTwoPlatesStartedTogetherTheLaterMakesWayWhereTheFirstGrows) {
    BeginFloorLabels();
    BeginFloorLabels();
    Label first{{100, 200, 31, 16}, Person(1)};
    Label later{{110, 200, 31, 16}, Person(2)};
    ASSERT_EQ(first.Paint(), 0);
    ASSERT_EQ(later.Paint(), 16 + kApart);
    constexpr int kMark = 8;
    first.room = Rect(100, 200 - kMark, 31, 16 + kMark);
    int lift = 0;
    for (int paint = 0; paint < 2 * kMark; ++paint) {
        BeginFloorLabels();
        ASSERT_EQ(first.Paint(), 0) << "paint " << paint;
        lift = later.Paint();
    }
    EXPECT_GE(lift, 16 + kMark + kApart) << "clear of the first's grown room";
}

// The map's point under a point of the view (the map's y runs up the view).
Point OnTheMap(Point inView) {
    const Point origin = Camera::ConvertScreenToCamera(Point(0, 0));
    return Point(inView.X - origin.X, origin.Y - inView.Y);
}

// Two machines side by side, the one on the left showing a mark or a sign: a figure that rises at its neighbour, set
// by the game with the top of its rise across the mark's lower edge, starts where it clears the mark, a tile's height
// at most from its place, rather than be drawn over its letters.
TEST_F(FloorLabelsTest, ARisingFigureStartsClearOfANeighboursMark) {
    const struct {
        const char* what;
        const char* machine;
        int id;
        int top;
        int value, value2, value3;
    } cases[] = {
        {"takings over a level-up mark", "star_shooter", EFID_GETMONEY, 36, 230, 0, 0},
        {"medals lost over a level-up mark", "star_shooter", EFID_GETMEDAL_NEW, 36, -30, 0, 0},
        {"a repair's +3 over a prize balloon", "plush_crane", EFID_GETVALUE_ICON, 16, ICON_STATUS, 2, 3},
        {"takings over a location test's sign", "castle_quest", EFID_GETMONEY, 36, 230, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserData::GetInstance().gameMachineList_.Clear();
        const Ref<GameMachine> marked = Place(c.machine, Inside(3, 3));
        Place("dojo_duel", Inside(4, 3))->gameMachineFukidashi.Clear();
        Vector<Rect> marks;
        if (std::string(c.machine) == "plush_crane") {
            ItemData& prize = *App().itemData_[marked->GetUfoItem()];
            prize.isAutoStock_ = false;
            prize.haveNum_ = 0;
            marks.Add(MarkOf(marked));
        } else if (std::string(c.machine) == "castle_quest") {
            marked->gameMachineFukidashi.Clear();
            marked->Get_gameData()->flagInfo_ |= GameData::FLAGINFO_DEVELDATA;
            marks = marked->GetLocationSignRooms();
            ASSERT_FALSE(marks.IsEmpty()) << "the sign shows";
        } else {
            LetLevelUp(marked);
            marks.Add(MarkOf(marked));
        }
        // The lowest of the rooms that the mark or sign takes.
        const Rect mark = *std::ranges::max_element(
            marks.List(), [](const Rect& a, const Rect& b) { return a.Y + a.Height < b.Y + b.Height; });
        RemoveeEffect();
        BeginFloorLabels();
        BeginFloorLabels();
        const int rise = EFFECT_DATA[c.id].distance;
        const Point start = OnTheMap({mark.X + mark.Width, mark.Y + mark.Height - 4 + c.top + rise});
        AddEffectVStop(c.id, start.X, start.Y, 0, c.value, c.value2, c.value3);
        Play(2);
        const std::vector<Rect> rooms = GetPaintedFloorLabels();
        ASSERT_EQ(rooms.size(), 1U);
        const int lift = GetEffects()[0].lift.chosen;
        const Rect set(rooms[0].X, rooms[0].Y + lift, rooms[0].Width, rooms[0].Height);
        ASSERT_TRUE(Meet(set, mark)) << "the game sets it across the mark";
        for (const Rect& room : marks) EXPECT_FALSE(Meet(rooms[0], room));
        EXPECT_NE(lift, 0);
        EXPECT_LE(std::abs(lift), 30) << "within a tile's height";
    }
}

// A play's clear or game-over mark shows for a moment over its machine, beside a neighbour's guest whose plate, or
// takings, it would cover or touch: a label that starts while the mark shows starts a clear pixel above or below it,
// the shorter way.
TEST_F(FloorLabelsTest, ALabelStartsAPixelClearOfAPlaysEndMark) {
    const Ref<GameMachine> ended = Place("star_shooter", Inside(3, 3));
    Place("dojo_duel", Inside(4, 3));
    const auto endWith = [&](int state) { ended->gameAnime_->game_[GameAnime::COMMON_STATE] = state; };
    endWith(GameAnime::COMMONSTATE_GAMEOVER);
    const Rect mark = ended->GetEndMarkRoom().value();
    const int bottom = mark.Y + mark.Height;
    BeginFloorLabels();
    BeginFloorLabels();
    Label across{{mark.X + mark.Width - 10, bottom - 5, 31, 16}, Person(1)};
    Label over{{mark.X + mark.Width - 10, mark.Y - 12, 31, 16}, Person(2)};
    EXPECT_EQ(across.Paint(), -5 - kApart) << "a guest's plate across its lower edge steps below it";
    EXPECT_EQ(over.Paint(), 4 + kApart) << "one across its upper edge rises above it";

    const int rise = EFFECT_DATA[EFID_GETMONEY].distance;
    const struct {
        const char* what;
        int top;
        int lift;
    } takings[] = {
        {"flush under it", bottom, -kApart},
        {"a pixel into it", bottom - 1, -2 * kApart},
        {"clear of it", bottom + 1, 0},
    };
    for (const auto& c : takings) {
        RemoveeEffect();
        BeginFloorLabels();
        BeginFloorLabels();
        const Point start = OnTheMap({mark.X + mark.Width / 2, c.top + 36 + rise});
        AddEffectVStop(EFID_GETMONEY, start.X, start.Y, 0, 230);
        Play(2);
        const std::vector<Rect> rooms = GetPaintedFloorLabels();
        ASSERT_EQ(rooms.size(), 1U) << c.what;
        EXPECT_EQ(GetEffects()[0].lift.chosen, c.lift) << c.what;
        EXPECT_GE(rooms[0].Y, bottom + kApart) << c.what;
    }
}

// A mark comes up over a label already standing: a play's game-over mark over its own machine's figure, minding the
// marks as a plate or as takings do, a level-up mark under a neighbour's takings, which are drawn over it. The label
// steps off it the shorter way, a few pixels a paint and never back over it, to a clear pixel past a play's mark, and
// settles back once the mark has gone.
TEST_F(FloorLabelsTest, ALabelStepsOffAMarkThatComesUpWhileItStands) {
    const struct {
        const char* what;
        Mark mark;
        OverMarks marks;
        bool acrossTheTop;
        int step;
    } cases[] = {
        {"a figure minding the marks as a plate across a game-over mark's foot", kGameOver, OverMarks::kClears, false,
         -5 - kApart},
        {"takings across a game-over mark's top", kGameOver, OverMarks::kClearsWithinReach, true, 5 + kApart},
        {"takings across a level-up mark's foot", kLevelUp, OverMarks::kClearsWithinReach, false, -5 - kApart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<GameMachine> marked = PlaceTheMarkedMachine();
        const auto show = [&](bool shown) {
            if (c.mark == kGameOver) {
                marked->gameAnime_->game_[GameAnime::COMMON_STATE] =
                    shown ? GameAnime::COMMONSTATE_GAMEOVER : GameAnime::COMMONSTATE_FINISH;
            } else if (shown) {
                marked->flag_ &= ~GameMachine::FLAG_BREAKDOWN;
            } else {
                marked->flag_ |= GameMachine::FLAG_BREAKDOWN;
            }
        };
        if (c.mark == kLevelUp) LetLevelUp(marked);
        show(true);
        const Rect mark = RoomOf(marked, c.mark);
        show(false);
        BeginFloorLabels();
        BeginFloorLabels();
        const int top = c.acrossTheTop ? mark.Y - 16 + 5 : mark.Y + mark.Height - 5;
        // A neighbour's takings the game-over mark comes up clear of; its own machine's it comes up over.
        const Point middle = marked->GetCenterSpos();
        const LabelOwner owner = c.mark == kGameOver
                                     ? LabelOwner{.kind = LabelOwner::kMachine, .id = middle.X, .place = middle.Y}
                                     : LabelOwner{.kind = LabelOwner::kMachine, .id = 7};
        Label standing{{mark.X + mark.Width - 10, top, 31, 16}, owner};
        standing.marks = c.marks;
        ASSERT_EQ(standing.Paint(), 0);
        show(true);
        std::vector<int> lifts;
        for (int paint = 0; paint < 8; ++paint) {
            BeginFloorLabels();
            lifts.push_back(standing.Paint());
        }
        EXPECT_EQ(lifts.back(), c.step) << "the shorter way off it";
        const Rect shown(standing.room.X, standing.room.Y - lifts.back(), 31, 16);
        const int clear = c.mark == kGameOver ? kApart : 0;
        EXPECT_FALSE(
            Meet(shown, Rect(mark.X - clear, mark.Y - clear, mark.Width + 2 * clear, mark.Height + 2 * clear)));
        for (std::size_t paint = 1; paint < lifts.size(); ++paint) {
            EXPECT_LE(std::abs(lifts[paint] - lifts[paint - 1]), 3) << "paint " << paint;
            EXPECT_LE(std::abs(lifts[paint]), std::abs(c.step)) << "never past its spot, nor back";
        }
        EXPECT_NE(lifts.front(), c.step) << "it moves there, not jumps";
        show(false);
        int lift = lifts.back();
        for (int paint = 0; paint < 8; ++paint) {
            BeginFloorLabels();
            const int now = standing.Paint();
            EXPECT_LE(std::abs(now - lift), 3);
            lift = now;
        }
        EXPECT_EQ(lift, 0) << "back where it stood";
    }
}

// A plate that found no room clear of a game-over mark as it started stands over it, read at least; once its guest has
// walked it clear, it steps off the next mark that it walks into as any plate does, rather than stand under that one
// for the whole crossing.
TEST_F(FloorLabelsTest, APlateThatStartedOverAMarkStepsOffTheNextOneItWalksInto) {
    constexpr int kWidth = 39, kHeight = 16;
    const Rect mark = AGameOverMarkAlone();
    const int top = mark.Y + mark.Height - 6;
    Label plate{{mark.X, top, kWidth, kHeight}, Person(1)};
    // The way down off the mark's foot, the short way, is taken; the way up is further than a plate rises.
    Label below{{mark.X - 40, top + kHeight + 3, 120, kHeight}, Person(2)};
    BeginFloorLabels();
    ASSERT_EQ(below.Paint(), 0);
    ASSERT_EQ(plate.Paint(), 0);
    ASSERT_TRUE(Meet(plate.room, mark)) << "it starts over the mark";
    int on = 0;
    for (int paint = 0; paint < 80; ++paint) {
        BeginFloorLabels();
        // Out to the left, clear of the mark, and back in.
        plate.room.X = mark.X - 2 * (paint < 40 ? paint : 80 - paint);
        const int lift = plate.Paint();
        if (paint > 40) on += Meet(Rect(plate.room.X, top - lift, kWidth, kHeight), mark);
    }
    EXPECT_LE(on, (kHeight + kApart + 2) / 3) << "the paints it takes to step clear";
}

// A machine's takings rise from its middle through its own level-up mark; the short way, down below the mark, is
// taken by a guest's plate: they rise over the mark, still over their own machine, rather than through its letters.
TEST_F(FloorLabelsTest, TakingsRiseOverTheirOwnMachinesMarkWhereAPlateBlocksTheWayDown) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(3, 3));
    LetLevelUp(machine);
    const Rect mark = MarkOf(machine);
    const Point at = machine->GetCenterSpos();
    const Point middle = Camera::ConvertScreenToCamera(at);
    RemoveeEffect();
    BeginFloorLabels();
    BeginFloorLabels();
    AddEffectVStop(EFID_GETMONEY, OnTheMap(middle).X, OnTheMap(middle).Y, 0, 420);
    Play(2);
    std::vector<Rect> rooms = GetPaintedFloorLabels();
    ASSERT_EQ(rooms.size(), 1U);
    const Rect alone = rooms[0];
    const int aloneLift = GetEffects()[0].lift.chosen;
    const Rect set(alone.X, alone.Y + aloneLift, alone.Width, alone.Height);
    ASSERT_TRUE(Meet(set, mark)) << "the game sets them across the mark";

    // A guest's plate just under the mark, where the takings would stand below it.
    Label plate = PlateJustUnder(mark, alone.X - 4);
    AddEffectVStop(EFID_GETMONEY, OnTheMap(middle).X, OnTheMap(middle).Y, 0, 420);
    for (int paint = 0; paint < 2; ++paint) {
        BeginFloorLabels();
        plate.Paint();
        Play(1);
    }
    rooms = GetPaintedFloorLabels();
    ASSERT_EQ(rooms.size(), 1U) << "the takings, drawn after the plate's paint";
    const Rect takings = rooms[0];
    EXPECT_FALSE(Meet(takings, plate.room)) << "off the plate";
    EXPECT_LE(takings.Y + takings.Height, mark.Y) << "above the mark";
}

// A machine's takings, once risen, leave the rows of their rise below their digits: a guest's plate that walks in
// there, under the digits, passes under them where it is rather than climb into them.
TEST_F(FloorLabelsTest, APlateWalksUnderTheDigitsOfAMachinesRisenTakings) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(3, 3));
    machine->gameMachineFukidashi.Clear();
    const Point middle = Camera::ConvertScreenToCamera(machine->GetCenterSpos());
    RemoveeEffect();
    BeginFloorLabels();
    BeginFloorLabels();
    AddEffectVStop(EFID_GETMONEY04, OnTheMap(middle).X, OnTheMap(middle).Y, 0, 420);
    const int rise = EFFECT_DATA[EFID_GETMONEY04].distance;
    Play(EFFECT_DATA[EFID_GETMONEY04].time + 1);
    std::vector<Rect> rooms = GetPaintedFloorLabels();
    ASSERT_EQ(rooms.size(), 1U) << "the takings, risen";
    const Rect takings = rooms[0];
    ASSERT_GT(takings.Height, rise);
    // The plate's top a few pixels below the risen digits, inside the rows that they have left.
    constexpr int kWidth = 31, kHeight = 16;
    const int top = takings.Y + takings.Height - rise + 3;
    Label walking{{takings.X - kWidth - 12, top, kWidth, kHeight}, Person(2)};
    int lifted = 0;
    for (int paint = 0; paint < 14; ++paint) {
        BeginFloorLabels();
        walking.room.X += 3;
        lifted = std::max(lifted, walking.Paint());
        Play(1);
    }
    ASSERT_GT(walking.room.X + kWidth, takings.X + 6) << "it has walked in under them";
    rooms = GetPaintedFloorLabels();
    ASSERT_EQ(rooms.size(), 1U) << "the takings still show";
    EXPECT_EQ(lifted, 0);
}

// A clerk's repair shows its "+3" rising from the clerk at work just beside the machine's middle, through the machine's
// level-up mark, and the clerk's own plate takes the way down below the mark: the "+3" is that machine's and rises over
// its mark, as the takings do, rather than through its letters.
TEST_F(FloorLabelsTest, ARepairsFigureRisesOverTheMarkOfTheMachineItRisesBeside) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(3, 3));
    LetLevelUp(machine);
    const Rect mark = MarkOf(machine);
    const Point beside = machine->GetCenterSpos() + Point(10, 10);
    const Point from = Camera::ConvertScreenToCamera(beside);
    Label plate = PlateJustUnder(mark, from.X - 20);
    AddEffectVStop(EFID_GETVALUE_ICON, beside.X, beside.Y, 0, ICON_STATUS, 1, 3);
    Graphics g;
    int paints = 0;
    for (; !GetEffects().IsEmpty(); ++paints) {
        BeginFloorLabels();
        plate.Paint();
        DrawEffect(g);
        UpdateEffect();
        const std::vector<Rect> rooms = GetPaintedFloorLabels();
        ASSERT_EQ(rooms.size(), 2U) << "paint " << paints;
        EXPECT_FALSE(Meet(rooms[1], mark)) << "paint " << paints;
        EXPECT_FALSE(Meet(rooms[1], plate.room)) << "paint " << paints;
    }
    EXPECT_EQ(paints, EFFECT_DATA[EFID_GETVALUE_ICON].end);
}

// A repair shows its second figure at the clerk's spot as the first ends there: it rises from where the first rose,
// rather than start clear of the room that the first held in the paint before, far above the clerk.
TEST_F(FloorLabelsTest, ARepairsSecondFigureRisesWhereItsFirstDid) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(3, 3));
    const Point beside = machine->GetCenterSpos() + Point(10, 10);
    const int lifetime = EFFECT_DATA[EFID_GETVALUE_ICON].end;
    AddEffectVStop(EFID_GETVALUE_ICON, beside.X, beside.Y, 0, ICON_STATUS, 1, 3);
    AddEffectVStop(EFID_GETVALUE_ICON, beside.X, beside.Y, lifetime, ICON_STATUS, 2, 4);
    Graphics g;
    std::vector<Rect> rooms;
    for (int paint = 0; !GetEffects().IsEmpty(); ++paint) {
        BeginFloorLabels();
        DrawEffect(g);
        UpdateEffect();
        const std::vector<Rect> painted = GetPaintedFloorLabels();
        ASSERT_EQ(painted.size(), 1U) << "paint " << paint;
        rooms.push_back(painted[0]);
    }
    ASSERT_EQ(rooms.size(), 2U * lifetime);
    EXPECT_EQ(rooms[lifetime], rooms[0]);
}

// The machine in front shows its level-up mark across the foot of a machine's takings, and a plate stands over them,
// so that no way a tile's height up or down is free: the takings keep to where the game sets them. Risen over the
// plate, they would stand far above a machine that has no mark of its own under them, and read as the next one's.
TEST_F(FloorLabelsTest, TakingsRiseOverNoMarkButTheirOwnMachines) {
    const Ref<GameMachine> machine = Place("dojo_duel", Inside(3, 3));
    machine->gameMachineFukidashi.Clear();
    const Ref<GameMachine> inFront = Place("star_shooter", Inside(4, 2));
    LetLevelUp(inFront);
    const Rect mark = MarkOf(inFront);
    const Point middle = Camera::ConvertScreenToCamera(machine->GetCenterSpos());
    RemoveeEffect();
    BeginFloorLabels();
    BeginFloorLabels();
    AddEffectVStop(EFID_GETMONEY, OnTheMap(middle).X, OnTheMap(middle).Y, 0, 420);
    Play(2);
    std::vector<Rect> rooms = GetPaintedFloorLabels();
    ASSERT_EQ(rooms.size(), 1U);
    const int aloneLift = GetEffects()[0].lift.chosen;
    const Rect set(rooms[0].X, rooms[0].Y + aloneLift, rooms[0].Width, rooms[0].Height);
    const int centre = set.X + set.Width / 2;
    ASSERT_TRUE(Meet(set, mark) && mark.X <= centre && centre < mark.X + mark.Width)
        << "the mark lies across the middle of where the game sets them";

    RemoveeEffect();
    BeginFloorLabels();
    BeginFloorLabels();
    // A plate over the takings, ending two pixels above them, where they would rise to clear the mark.
    Label plate{{set.X, set.Y - 30, set.Width, 28}, Person(1)};
    BeginFloorLabels();
    ASSERT_EQ(plate.Paint(), 0);
    AddEffectVStop(EFID_GETMONEY, OnTheMap(middle).X, OnTheMap(middle).Y, 0, 420);
    for (int paint = 0; paint < 2; ++paint) {
        BeginFloorLabels();
        plate.Paint();
        Play(1);
    }
    rooms = GetPaintedFloorLabels();
    ASSERT_EQ(rooms.size(), 1U);
    EXPECT_EQ(GetEffects()[0].lift.chosen, 0) << "not up over the plate, away from their machine";
    EXPECT_FALSE(Meet(rooms[0], plate.room));
}

// Takings of two machines at one height read as one sum where they stand a digit's gap or less apart ("110 360"):
// a neighbour's takings stand half a digit's cell clear of the first's side, or start above them.
TEST_F(FloorLabelsTest, TakingsSideBySideStandASpaceApart) {
    const Point a = Place("star_shooter", Inside(2, 3))->GetCenterSpos();
    const int width = 3 * kFixedDigitWidth + GetCurrencyWidth(RESCOM_SEB_NUMBER05);
    const struct {
        int gap;
        bool rises;
    } cases[] = {{1, true}, {2, true}, {kFixedDigitWidth / 2 - 1, true}, {kFixedDigitWidth / 2, false}};
    for (const auto& c : cases) {
        RemoveeEffect();
        BeginFloorLabels();
        BeginFloorLabels();
        AddEffectVStop(EFID_GETMONEY, a.X, a.Y, 0, 110);
        AddEffectVStop(EFID_GETMONEY, a.X + width + c.gap, a.Y, 2, 360);
        Play(12);
        ASSERT_EQ(GetEffects().Size(), 2) << c.gap;
        EXPECT_EQ(GetEffects()[0].lift.chosen, 0) << c.gap;
        EXPECT_EQ(GetEffects()[1].lift.chosen > 0, c.rises) << "a gap of " << c.gap;
    }
}

// A second guest's payment at one machine, made while the first's still rises, is another run of takings: it starts
// above the first rather than on it, where the same sum would read as one.
TEST_F(FloorLabelsTest, ALaterPaymentAtOneMachineStartsAboveTheTakingsStillRising) {
    const Point at = Place("star_shooter", Inside(2, 3))->GetCenterSpos();
    RemoveeEffect();
    AddEffectVStop(EFID_GETMONEY, at.X, at.Y, 0, 160);
    Play(3);
    AddEffectVStop(EFID_GETMONEY, at.X, at.Y, 0, 160);
    Play(2);
    const std::vector<Rect> rooms = GetPaintedFloorLabels();
    ASSERT_EQ(rooms.size(), 2U);
    EXPECT_TRUE(rooms[1].Y + rooms[1].Height <= rooms[0].Y) << "both read";
    EXPECT_EQ(GetEffects()[0].lift.chosen, 0);
    EXPECT_GT(GetEffects()[1].lift.chosen, 0);
}

// Takings that start under the view's top slide down into it and keep to the room of their rise to its end, though
// their rise, run in hundredths where the map's y is below zero, turns into a pixel more than its set height.
TEST_F(FloorLabelsTest, TakingsThatSlideInAtTheViewsTopStayInIt) {
    const Vector3D view = Camera::pos;
    const ScopeExit back([&] { Camera::pos = view; });
    constexpr int kOriginY = 4;
    Camera::pos.y_ += static_cast<float>(kOriginY - Camera::ConvertScreenToCamera(Point(0, 0)).Y);
    const Point origin = Camera::ConvertScreenToCamera(Point(0, 0));
    ASSERT_EQ(origin.Y, kOriginY);
    // The map's y runs up the view: this point is 24 pixels below the view's top, where the map's y is -20.
    const Point at(200 - origin.X, origin.Y - 24);
    RemoveeEffect();
    AddEffectVStop(EFID_GETMONEY, at.X, at.Y, 0, 100);
    MediaDiagnostics::KeepMarks(true);
    const ScopeExit unkept([] { MediaDiagnostics::KeepMarks(false); });
    Graphics g;
    std::optional<float> top;
    for (int paint = 0; paint < EFFECT_DATA[EFID_GETMONEY].end - 1; ++paint) {
        BeginFloorLabels();
        DrawEffect(g);
        UpdateEffect();
        for (const MediaDiagnostics::Mark& mark : MediaDiagnostics::TakeMarks()) {
            top = std::min(top.value_or(mark.box.top), mark.box.top);
        }
    }
    ASSERT_TRUE(top.has_value()) << "the takings were drawn";
    EXPECT_GE(*top, 0.0F);
}

// Takings at the view's right edge slide in whole with their currency sign, which is drawn wider than a digit.
TEST_F(FloorLabelsTest, TakingsAtTheViewsRightEdgeSlideInWithTheirSign) {
    Play(60);  // the view settles
    const Point origin = Camera::ConvertScreenToCamera(Point(0, 0));
    // The map's y runs up the view.
    const Point at(GameScreen::GAME_VIEW_W - 3 - origin.X, origin.Y - GameScreen::GAME_VIEW_H / 2);
    RemoveeEffect();
    AddEffectVStop(EFID_GETMONEY, at.X, at.Y, 0, 110);
    Play(2);
    const std::vector<Rect> rooms = GetPaintedFloorLabels();
    ASSERT_EQ(rooms.size(), 1U);
    EXPECT_EQ(rooms[0].Width, 3 * kFixedDigitWidth + GetCurrencyWidth(RESCOM_SEB_NUMBER05)) << "110 and its sign";
    EXPECT_EQ(rooms[0].X + rooms[0].Width, GameScreen::GAME_VIEW_W - kInsideTheEdge) << "a clear pixel inside";
}

// One play's payments come six frames apart, each rising while the one before has just come to rest. They stand one
// over the other, a clear pixel and the first one's rise apart, and none is drawn over another at any paint, as
// "240G" over "240G" or the middle one of three "200G" half hidden, where each rose ten pixels higher than the one
// before, through it, and at rest lay two rows over it. At the view's top the run slides in as one, each payment as
// far below the next as on the open floor, rather than all of them ending at the view's top over one another.
TEST_F(FloorLabelsTest, APlaysPaymentsStackOneOverAnotherAndSlideInAsOne) {
    const Vector3D view = Camera::pos;
    const ScopeExit back([&] { Camera::pos = view; });
    Camera::pos.y_ += static_cast<float>(4 - Camera::ConvertScreenToCamera(Point(0, 0)).Y);
    const Point origin = Camera::ConvertScreenToCamera(Point(0, 0));
    const auto& set = *App().resCom_->GetSeb(RESCOM_SEB_NUMBER05);
    const int money = std::max(set.GetSprite(0, 0).H(), set.GetSprite(DIGIT_CURRENCY, 0).H());
    const int apart = money + kApart + EFFECT_DATA[EFID_GETMONEY00].distance;
    MediaDiagnostics::KeepMarks(true);
    const ScopeExit unkept([] { MediaDiagnostics::KeepMarks(false); });
    // On the open floor, and 24 pixels under the view's top, where the whole run's rise reaches above it.
    for (const int below : {300, 24}) {
        for (const int payments : {2, 3, 4, 7}) {
            SCOPED_TRACE(testing::Message() << payments << " payments " << below << " below the top");
            const Point at(200 - origin.X, origin.Y - below);
            RemoveeEffect();
            BeginFloorLabels();
            BeginFloorLabels();
            for (int i = 0; i < payments; ++i) AddEffectVStop(EFID_GETMONEY00 + i, at.X, at.Y, 6 * i, 240);
            Graphics g;
            MediaDiagnostics::TakeMarks();
            std::vector<RectangleF> rest(payments);  // where each was last drawn, at rest as it ends
            int together = 0;
            for (int paint = 0; !GetEffects().IsEmpty(); ++paint) {
                std::vector<int> shown;
                for (const Effect& effect : GetEffects()) {
                    if (effect.count >= 0) shown.push_back(effect.id - EFID_GETMONEY00);
                }
                BeginFloorLabels();
                DrawEffect(g);
                UpdateEffect();
                // Each payment draws "240" and its sign, one after the other, in the order the play added them.
                const std::vector<MediaDiagnostics::Mark> marks = MediaDiagnostics::TakeMarks();
                constexpr size_t kPerFigure = 4;
                ASSERT_EQ(marks.size(), shown.size() * kPerFigure) << "every payment shows, paint " << paint;
                std::vector<RectangleF> figures;
                for (size_t i = 0; i < marks.size(); i += kPerFigure) {
                    RectangleF box = marks[i].box;
                    for (size_t j = i + 1; j < i + kPerFigure; ++j) {
                        box.top = std::min(box.top, marks[j].box.top);
                        box.bottom = std::max(box.bottom, marks[j].box.bottom);
                        box.left = std::min(box.left, marks[j].box.left);
                        box.right = std::max(box.right, marks[j].box.right);
                    }
                    EXPECT_GE(box.top, 0.0F) << "inside the view, paint " << paint;
                    rest[shown[figures.size()]] = box;
                    figures.push_back(box);
                }
                if (figures.size() > 1) ++together;
                for (size_t i = 1; i < figures.size(); ++i) {
                    EXPECT_LT(figures[i].bottom, figures[i - 1].top) << "paint " << paint << ", payment " << i;
                }
            }
            EXPECT_GT(together, 0) << "they stood together";
            for (int i = 1; i < payments; ++i) {
                EXPECT_EQ(rest[i - 1].top - rest[i].top, static_cast<float>(apart))
                    << "payment " << i << " rests one step over the one before";
            }
        }
    }
}

// A machine's level-up mark stands across where a play's later payment would rest, the play's own machine beside it:
// the run moves as one out of its way, rather than each payment moved by its own, the later one down off the mark and
// onto the one below it.
TEST_F(FloorLabelsTest, APlaysPaymentsMoveAsOneOffAMark) {
    const Ref<GameMachine> marked = PlaceTheMarkedMachine();
    LetLevelUp(marked);
    const Rect mark = MarkOf(marked);
    MediaDiagnostics::KeepMarks(true);
    const ScopeExit unkept([] { MediaDiagnostics::KeepMarks(false); });
    constexpr int kPayments = 3;
    for (const int under : {14, 20, 26, 32, 38, 44}) {
        SCOPED_TRACE(testing::Message() << "the mark's foot " << under << " above the point");
        const Point at = OnTheMap(Point(mark.X + mark.Width / 2 + 10, mark.Y + mark.Height + 36 + under));
        RemoveeEffect();
        BeginFloorLabels();
        BeginFloorLabels();
        for (int i = 0; i < kPayments; ++i) AddEffectVStop(EFID_GETMONEY00 + i, at.X, at.Y, 6 * i, 240);
        PaintTheEffectsToTheirEnd([](int paint, const std::vector<MediaDiagnostics::Mark>& marks) {
            std::vector<RectangleF> figures;
            for (const MediaDiagnostics::Mark& drawn : marks) {
                if (!drawn.aloft) continue;
                // A figure's digits and sign come left to right; the next figure starts back at the left.
                if (figures.empty() || drawn.box.left < figures.back().right - 1) figures.push_back(drawn.box);
                figures.back().top = std::min(figures.back().top, drawn.box.top);
                figures.back().bottom = std::max(figures.back().bottom, drawn.box.bottom);
                figures.back().right = std::max(figures.back().right, drawn.box.right);
            }
            for (size_t i = 1; i < figures.size(); ++i) {
                EXPECT_LT(figures[i].bottom, figures[i - 1].top) << "paint " << paint << ", payment " << i;
            }
        });
    }
}

// A medal game pays out each turn's medals eight frames apart at its middle, every payment rising to the same spot
// and standing there while the next rises: each later payment starts clear of those still standing, as a neighbour's
// takings do, rather than come to rest over them, "+120" on "+80" on "+50".
TEST_F(FloorLabelsTest, AMedalGamesPayoutsStandClearOfOneAnother) {
    const Point origin = Camera::ConvertScreenToCamera(Point(0, 0));
    MediaDiagnostics::KeepMarks(true);
    const ScopeExit unkept([] { MediaDiagnostics::KeepMarks(false); });
    const Point at(200 - origin.X, origin.Y - 300);
    RemoveeEffect();
    BeginFloorLabels();
    BeginFloorLabels();
    constexpr int kPayments = 3;
    for (int i = 0; i < kPayments; ++i) AddEffectVStop(EFID_GETMEDAL_NEW, at.X, at.Y, 10 + 8 * i, 50 + 30 * i);
    int together = 0;
    PaintTheEffectsToTheirEnd([&](int paint, const std::vector<MediaDiagnostics::Mark>& marks) {
        // Each payment draws the medal, then its plus and digits.
        std::vector<RectangleF> figures;
        for (const MediaDiagnostics::Mark& drawn : marks) {
            if (drawn.what.ToUtf8().find("medal") != std::string::npos) {
                figures.push_back(drawn.box);
                continue;
            }
            ASSERT_FALSE(figures.empty()) << "paint " << paint;
            RectangleF& box = figures.back();
            box = {std::min(box.left, drawn.box.left), std::min(box.top, drawn.box.top),
                   std::max(box.right, drawn.box.right), std::max(box.bottom, drawn.box.bottom)};
        }
        if (figures.size() > 1) ++together;
        for (size_t i = 0; i < figures.size(); ++i) {
            for (size_t j = i + 1; j < figures.size(); ++j) {
                const RectangleF& a = figures[i];
                const RectangleF& b = figures[j];
                EXPECT_FALSE(std::min(a.right, b.right) > std::max(a.left, b.left) &&
                             std::min(a.bottom, b.bottom) > std::max(a.top, b.top))
                    << "paint " << paint << ", payments " << i << " and " << j;
            }
        }
    });
    EXPECT_GT(together, 0) << "they stood together";
}

// Two plays at the view's top pay one after the other, the earlier one's long rise held there: the later one's short
// payment, which cannot rise above it, shows below it at once rather than wait and then stand on its digits, as
// "+300" on "+350".
TEST_F(FloorLabelsTest, ALaterPlaysTakingsHeldAtTheViewsTopStandBelowAnEarlierOnes) {
    const Vector3D view = Camera::pos;
    const ScopeExit back([&] { Camera::pos = view; });
    Camera::pos.y_ += static_cast<float>(4 - Camera::ConvertScreenToCamera(Point(0, 0)).Y);
    const Point origin = Camera::ConvertScreenToCamera(Point(0, 0));
    const struct {
        int earlier;
        int later;
        int below;
        int aside;
    } cases[] = {
        {EFID_GETMONEY02, EFID_GETMONEY00, 24, 0},
        {EFID_GETMONEY02, EFID_GETMONEY00, 60, 0},
        {EFID_GETMONEY04, EFID_GETMONEY, 40, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.earlier << " then " << c.later << ", " << c.below << " below the top");
        const Point at(200 - origin.X, origin.Y - c.below);
        RemoveeEffect();
        AddEffectVStop(c.earlier, at.X, at.Y, 0, 350);
        Graphics g;
        Play(3);
        AddEffectVStop(c.later, at.X + c.aside, at.Y, 0, 300);
        int paint = 0;
        for (; GetEffects().size() == 2; ++paint) {
            BeginFloorLabels();
            DrawEffect(g);
            UpdateEffect();
            const std::vector<Rect> rooms = GetPaintedFloorLabels();
            ASSERT_EQ(rooms.size(), 2U) << "both show from the first paint, paint " << paint;
            EXPECT_FALSE(Meet(rooms[0], rooms[1])) << "paint " << paint;
            EXPECT_GE(rooms[1].Y, 0);
        }
        EXPECT_GT(paint, EFFECT_DATA[c.earlier].end / 2) << "the two stood together";
    }
}

// Takings end in their currency sign, a row taller than the digits: the room that they keep clear of the bars and the
// other labels holds all that they draw, the sign's foot too, at every paint of their rise.
TEST_F(FloorLabelsTest, TakingsDrawNothingOutsideTheRoomTheyKeep) {
    const Point origin = Camera::ConvertScreenToCamera(Point(0, 0));
    // The map's y runs up the view.
    const Point at(GameScreen::GAME_VIEW_W / 2 - origin.X, origin.Y - GameScreen::GAME_VIEW_H / 2);
    RemoveeEffect();
    AddEffectVStop(EFID_GETMONEY, at.X, at.Y, 0, 110);
    MediaDiagnostics::KeepMarks(true);
    const ScopeExit unkept([] { MediaDiagnostics::KeepMarks(false); });
    Graphics g;
    int drawn = 0;
    for (int paint = 0; paint < EFFECT_DATA[EFID_GETMONEY].end - 1; ++paint) {
        SCOPED_TRACE(testing::Message() << "paint " << paint);
        BeginFloorLabels();
        DrawEffect(g);
        const std::vector<MediaDiagnostics::Mark> marks = MediaDiagnostics::TakeMarks();
        const std::vector<Rect> rooms = GetPaintedFloorLabels();
        UpdateEffect();
        if (marks.empty()) continue;
        ASSERT_EQ(rooms.size(), 1U);
        const Rect& room = rooms[0];
        for (const MediaDiagnostics::Mark& mark : marks) {
            ++drawn;
            EXPECT_GE(mark.box.left, static_cast<float>(room.X));
            EXPECT_GE(mark.box.top, static_cast<float>(room.Y));
            EXPECT_LE(mark.box.right, static_cast<float>(room.X + room.Width));
            EXPECT_LE(mark.box.bottom, static_cast<float>(room.Y + room.Height));
        }
    }
    EXPECT_GT(drawn, 0) << "the takings were drawn";
}

// A play's clear or game-over mark shows whole, slid in from the view's edge a clear pixel inside it, while its
// machine's middle is in the view; once the middle is past the edge the mark shows no more, as the level-up mark,
// rather than stand cut by the edge, and the labels take no room from it.
TEST_F(FloorLabelsTest, APlaysEndMarkShowsWholeOrNotAtTheViewsSideEdges) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(3, 3));
    machine->gameMachineFukidashi.Clear();
    const Vector3D view = Camera::pos;
    const ScopeExit back([&] { Camera::pos = view; });
    MediaDiagnostics::KeepMarks(true);
    const ScopeExit unkept([] { MediaDiagnostics::KeepMarks(false); });
    const int edge = GameScreen::GAME_VIEW_W;
    // The machine's marks named `picture`, drawn with its middle at x `middle` of the view.
    const auto drawnWithTheMiddleAt = [&](int middle, const char* picture) {
        Camera::pos = view;
        const Point aimed = Camera::ConvertScreenToCamera(machine->GetCenterSpos());
        Camera::pos.x_ += static_cast<float>(aimed.X - middle);
        MediaDiagnostics::TakeMarks();
        Graphics g;
        machine->Draw_marksAfterZSort(g);
        std::vector<MediaDiagnostics::Mark> marks = MediaDiagnostics::TakeMarks();
        std::erase_if(marks, [&](const MediaDiagnostics::Mark& mark) {
            return mark.what.ToUtf8().find(picture) == std::string::npos;
        });
        return marks;
    };
    const struct {
        int middle;
        bool shown;
    } cases[] = {{edge - 4, true}, {edge + 4, false}, {4, true}, {-4, false}};
    for (const int end : {GameAnime::COMMONSTATE_CLEAR, GameAnime::COMMONSTATE_GAMEOVER}) {
        machine->gameAnime_->game_[GameAnime::COMMON_STATE] = end;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (end == GameAnime::COMMONSTATE_CLEAR ? "clear" : "game over")
                                            << ", the middle at x " << c.middle);
            const std::vector<MediaDiagnostics::Mark> marks = drawnWithTheMiddleAt(c.middle, "gp_game");
            ASSERT_EQ(Camera::ConvertScreenToCamera(machine->GetCenterSpos()).X, c.middle);
            EXPECT_EQ(machine->GetEndMarkRoom().has_value(), c.shown);
            if (!c.shown) {
                EXPECT_TRUE(marks.empty()) << "drawn at " << marks[0].box.left << ".." << marks[0].box.right;
                continue;
            }
            ASSERT_EQ(marks.size(), 1U);
            // A clear pixel inside the edge: an outline flush against it reads as cut by it.
            const RectangleF ink = marks[0].ink.value_or(marks[0].box);
            EXPECT_GE(ink.left, static_cast<float>(kInsideTheEdge));
            EXPECT_LE(ink.right, static_cast<float>(edge - kInsideTheEdge));
        }
    }
    // So does the level-up mark, which stands over the machine while it shows.
    machine->gameAnime_->game_[GameAnime::COMMON_STATE] = GameAnime::COMMONSTATE_NONE;
    LetLevelUp(machine);
    for (const int middle : {edge - 4, 4}) {
        SCOPED_TRACE(testing::Message() << "level up, the middle at x " << middle);
        const std::vector<MediaDiagnostics::Mark> marks = drawnWithTheMiddleAt(middle, "tenant_lvup");
        ASSERT_EQ(marks.size(), 1U);
        const RectangleF ink = marks[0].ink.value_or(marks[0].box);
        EXPECT_GE(ink.left, static_cast<float>(kInsideTheEdge));
        EXPECT_LE(ink.right, static_cast<float>(edge - kInsideTheEdge));
    }
}

// A play's end mark that comes up where a guest's plate or a neighbour's takings stand starts clear of them, a clear
// pixel off, the short way and still over its machine, and keeps that spot while it shows though the plate walks on;
// where every spot near by is taken it comes up at once where it is set, and stays there: the play's result is not
// kept back. Its own machine's takings it comes up over, where the game sets it.
TEST_F(FloorLabelsTest, AnEndMarkComingUpWhereAPlateOrTakingsStandStartsClearOfThemOrWhereItIsSet) {
    const Ref<GameMachine> machine = AStarShooterWithNoBalloon();
    int& count = machine->gameAnime_->game_[GameAnime::COMMON_STATECNT];
    const auto endWith = EndsItsPlay(machine);
    endWith(GameAnime::COMMONSTATE_GAMEOVER);
    const Rect set = machine->GetEndMarkRoom().value();
    const Point middle = machine->GetCenterSpos();
    const LabelOwner neighbours{.kind = LabelOwner::kMachine, .id = middle.X + 30, .place = middle.Y + 15};
    const LabelOwner its{.kind = LabelOwner::kMachine, .id = middle.X, .place = middle.Y};
    const struct {
        const char* what;
        Rect plate;
        LabelOwner owner;
        bool staysWhereSet;
    } cases[] = {
        {"a plate across its foot", {set.X + 10, set.Y + set.Height - 6, 40, 16}, Person(1), false},
        {"a plate across its top", {set.X - 20, set.Y - 10, 40, 16}, Person(1), false},
        {"one too big to clear near by",
         {set.X - set.Width, set.Y - set.Height - 2, 3 * set.Width, 3 * set.Height + 4},
         Person(1),
         true},
        {"a neighbour's takings across its corner", {set.X + set.Width - 8, set.Y + 4, 37, 17}, neighbours, false},
        {"its own machine's takings across it", {set.X + 8, set.Y + 4, 37, 17}, its, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        endWith(GameAnime::COMMONSTATE_FINISH);
        BeginFloorLabels();
        BeginFloorLabels();
        Label plate{c.plate, c.owner, {}, OverMarks::kKeepsToItsPlace};
        ASSERT_EQ(plate.Paint(), 0);
        endWith(GameAnime::COMMONSTATE_GAMEOVER);
        const std::optional<Rect> shown = machine->GetEndMarkRoom();
        if (c.staysWhereSet) {
            EXPECT_EQ(shown, set) << "up at once where it is set";
            for (; count <= 40; count += 4) {
                BeginFloorLabels();
                ASSERT_EQ(plate.Paint(), 0);
                EXPECT_EQ(machine->GetEndMarkRoom(), set) << "at " << count;
            }
            continue;
        }
        ASSERT_TRUE(shown);
        EXPECT_FALSE(Meet(*shown, Rect(c.plate.X - kApart, c.plate.Y - kApart, c.plate.Width + 2 * kApart,
                                       c.plate.Height + 2 * kApart)));
        EXPECT_LE(std::abs(shown->Y - set.Y), set.Height) << "still over its machine";
        EXPECT_LE(2 * std::abs(shown->X - set.X), set.Width) << "still over its machine";
        EXPECT_NE(*shown, set);
        for (int paint = 0; paint < 4; ++paint) {
            BeginFloorLabels();
            plate.room.X += 3;
            plate.Paint();
            ++count;
            EXPECT_EQ(machine->GetEndMarkRoom(), shown) << "it keeps its spot, paint " << paint;
        }
    }
}

// Near the view's side an end mark that comes up where a plate stands keeps a clear pixel inside the edge, as it does
// when it slides in: where the one free spot would put it flush against the edge, it comes up where it is set, as
// where none is free.
TEST_F(FloorLabelsTest, AnEndMarkClearingAPlateNearTheViewsSideStaysAPixelInsideIt) {
    const Ref<GameMachine> machine = AStarShooterWithNoBalloon();
    const auto endWith = EndsItsPlay(machine);
    const Vector3D view = Camera::pos;
    const ScopeExit back([&] { Camera::pos = view; });
    const int edge = GameScreen::GAME_VIEW_W;
    constexpr int kFromTheEdge = 3;
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "at the left edge" : "at the right edge");
        Camera::pos = view;
        endWith(GameAnime::COMMONSTATE_FINISH);
        BeginFloorLabels();
        BeginFloorLabels();
        endWith(GameAnime::COMMONSTATE_GAMEOVER);
        const Rect mid = machine->GetEndMarkRoom().value();
        Camera::pos.x_ += static_cast<float>(left ? mid.X - kFromTheEdge : mid.X + mid.Width - (edge - kFromTheEdge));
        endWith(GameAnime::COMMONSTATE_FINISH);
        BeginFloorLabels();
        BeginFloorLabels();
        endWith(GameAnime::COMMONSTATE_GAMEOVER);
        const Rect set = machine->GetEndMarkRoom().value();
        ASSERT_EQ(left ? set.X : edge - set.X - set.Width, kFromTheEdge);
        endWith(GameAnime::COMMONSTATE_FINISH);
        BeginFloorLabels();
        BeginFloorLabels();
        // Over its inner end, too wide and too tall to clear any other way than by the three pixels to the edge.
        const int width = 3 * set.Width;
        const int x = left ? set.X + set.Width - kFromTheEdge + kApart : set.X + kFromTheEdge - kApart - width;
        Label plate{{x, set.Y - set.Height - 2, width, 3 * set.Height + 4}, Person(1), {}, OverMarks::kKeepsToItsPlace};
        ASSERT_EQ(plate.Paint(), 0);
        endWith(GameAnime::COMMONSTATE_GAMEOVER);
        const std::optional<Rect> shown = machine->GetEndMarkRoom();
        ASSERT_TRUE(shown);
        EXPECT_EQ(*shown, set) << "it stands where it is set, not from x " << shown->X << " to "
                               << shown->X + shown->Width;
    }
}

// A neighbour's level-up mark that stands aside from a play's clear mark keeps a space from it, as two end marks do,
// rather than stand edge to edge with it.
TEST_F(FloorLabelsTest, ALevelUpMarkBesideANeighboursEndMarkStandsASpaceFromIt) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(3, 3));
    LetLevelUp(machine);
    const Ref<GameMachine> neighbour = Place("dojo_duel", Inside(3, 4));
    neighbour->gameMachineFukidashi.Clear();
    neighbour->gameAnime_->game_[GameAnime::COMMON_STATE] = GameAnime::COMMONSTATE_CLEAR;
    const Rect clear = neighbour->GetEndMarkRoom().value();
    const Rect aside = MarkOf(machine);
    ASSERT_FALSE(Meet(aside, clear));
    const int gap = std::max(clear.X - (aside.X + aside.Width), aside.X - (clear.X + clear.Width));
    EXPECT_GE(gap, kFixedDigitWidth / 2) << "a space apart, not edge to edge";
}

// A play's run of payments rises at a machine beside one whose game-over mark shows, the run too tall to clear it a
// tile's height up or down. Where the mark lies under the run's end alone, a few pixels of its corner, the run stands
// aside off it, a clear pixel past its edge, and at its own height; where the mark lies across the run's middle, as
// the mark of the machine right behind lies across its takings, the run rises where the game sets it.
TEST_F(FloorLabelsTest, ARunOfTakingsOverTheCornerOfANeighboursEndMarkStandsAsideOffIt) {
    const Ref<GameMachine> ended = PlaceTheMarkedMachine();
    ended->gameMachineFukidashi.Clear();
    DismissWindows();
    KeepTheViewPut();
    constexpr int kPayments = 3;
    const auto pay = [&](Point at) {
        RemoveeEffect();
        BeginFloorLabels();
        BeginFloorLabels();
        for (int i = 0; i < kPayments; ++i) AddEffectVStop(EFID_GETMONEY00 + i, at.X, at.Y, 6 * i, 240);
        Play(2);
        const std::vector<Rect> rooms = GetPaintedFloorLabels();
        if (rooms.size() != 1U) throw std::runtime_error("the run shows as one label");
        return rooms[0];
    };
    const Point first = OnTheMap(Point(200, 150));
    const Rect shown = pay(first);
    const Rect open(shown.X, shown.Y + GetEffects()[0].lift.chosen, shown.Width, shown.Height);
    EndsItsPlay(ended)(GameAnime::COMMONSTATE_GAMEOVER);
    const Rect mark = ended->GetEndMarkRoom().value();
    ASSERT_GT((open.Height + mark.Height) / 2, 30) << "too tall to clear the mark within a tile's height";
    const struct {
        const char* what;
        int left;  // where the run's room starts, as the game sets it
        int aside;
    } cases[] = {
        {"its left end over the mark's right corner", mark.X + mark.Width - 5, 5 + kApart},
        {"its right end over the mark's left corner", mark.X - open.Width + 4, -(4 + kApart)},
        {"across the mark's middle", mark.X + mark.Width / 2 - open.Width / 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int top = mark.Y + mark.Height / 2 - open.Height / 2;
        const Rect room = pay(Point(first.X + c.left - open.X, first.Y - (top - open.Y)));
        const LabelLift& lift = GetEffects()[0].lift;
        EXPECT_EQ(lift.aside, c.aside);
        EXPECT_EQ(room.X, c.left + c.aside);
        EXPECT_EQ(room.Y, top) << "at the height the game sets";
        EXPECT_EQ(Meet(room, mark), c.aside == 0);
    }
}

// Takings rise across a neighbour's game-over mark, boxed in where they would clear it: the way down is longer than
// their reach and the step aside too far, and a guest's plate stands above the mark, across the one spot clear of
// it; or they start clear of it under a plate that they would rise over onto it. Nothing moves the mark off them, and
// on it for their whole rise they hid its letters. They start clear of the mark, a clear pixel above it or where the
// game sets them, over the plate's last few rows, and the plate glides off them, a few pixels a paint, until both read.
TEST_F(FloorLabelsTest, TakingsBoxedInOverANeighboursEndMarkStartClearOfItAndThePlateMakesWay) {
    const struct {
        const char* what;
        int plateTop;  // from the mark's top
        int takingsTop;
        int lift;
    } cases[] = {
        {"the plate across the spot above the mark", -28, -11, 7},
        {"the takings clear of the mark under a plate, which they would rise over onto the mark", 32, 44, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Rect mark = AGameOverMarkAlone();
        const int left = mark.X + 8;
        Label plate{{left, mark.Y + c.plateTop, 40, 16}, Person(1)};
        ASSERT_EQ(plate.Paint(), 0);
        Label takings{{left, mark.Y + c.takingsTop, 37, 17}, {.kind = LabelOwner::kMachine, .id = 7, .place = 7}};
        takings.marks = OverMarks::kClearsWithinReach;
        const int lift = takings.Paint();
        EXPECT_EQ(lift, c.lift) << "clear of the mark, at once";
        EXPECT_EQ(takings.lift.aside, 0);
        const Rect shown(left, takings.room.Y - lift, 37, 17);
        EXPECT_FALSE(
            Meet(shown, Rect(mark.X - kApart, mark.Y - kApart, mark.Width + 2 * kApart, mark.Height + 2 * kApart)));
        int plateLift = 0;
        for (int paint = 0; paint < 24; ++paint) {
            BeginFloorLabels();
            const int now = plate.Paint();
            EXPECT_LE(std::abs(now - plateLift), kGlidePerPaint) << "paint " << paint << ": it glides, not jumps";
            plateLift = now;
            ASSERT_EQ(takings.Paint(), lift) << "paint " << paint;
        }
        const Rect plateShown(left, plate.room.Y - plateLift, 40, 16);
        EXPECT_FALSE(Meet(plateShown, Rect(left, shown.Y - kApart, 37, 17 + 2 * kApart)))
            << "the plate stands clear of the takings, at " << plateShown.Y;
    }
}

// The spot above the mark lay over a plate's last rows, but a bar lay just over the plate: it could not glide up off
// the takings, sank instead, and passed down through their digits. Where the plate cannot make way, the takings do not
// take that spot, and the two never meet.
TEST_F(FloorLabelsTest, TakingsBoxedInOverAnEndMarkTakeNoSpotFromAPlateThatCannotRise) {
    const Rect mark = AGameOverMarkAlone();
    const int left = mark.X + 8;
    Label plate{{left, mark.Y - 28, 40, 16}, Person(1)};
    GameScreen::floorCovers = {RectangleF(static_cast<float>(left - 20), static_cast<float>(plate.room.Y - 20),
                                          static_cast<float>(left + 60), static_cast<float>(plate.room.Y))};
    ASSERT_EQ(plate.Paint(), 0);
    Label takings{{left, mark.Y - 11, 37, 17}, {.kind = LabelOwner::kMachine, .id = 7, .place = 7}};
    takings.marks = OverMarks::kClearsWithinReach;
    int lift = takings.Paint();
    ASSERT_NE(lift, kWaits);
    int plateLift = 0;
    for (int paint = 0; paint < 24; ++paint) {
        const Rect plateShown(left, plate.room.Y - plateLift, 40, 16);
        const Rect shown(left + takings.lift.aside, takings.room.Y - lift, 37, 17);
        ASSERT_FALSE(Meet(plateShown, shown))
            << "paint " << paint << ": the plate at " << plateShown.Y << ", the takings at " << shown.Y;
        BeginFloorLabels();
        plateLift = plate.Paint();
        lift = takings.Paint();
    }
}

// Where the one spot clear of the mark lies across most of a plate, or across the top of one below, which would rise
// through the takings' digits, the plate would stay under them for most of their show: they keep to where the game
// sets them, over the mark, as before.
TEST_F(FloorLabelsTest, TakingsBoxedInOverAnEndMarkDoNotStandOverMostOfAPlate) {
    const struct {
        const char* what;
        int plateTop;  // from the mark's top, or from its foot
        bool fromTheFoot;
        int takingsTop;  // from the mark's top, or from its foot
    } cases[] = {
        {"the spot above the mark across most of a plate", -20, false, 3},
        {"the spot under the mark across the top three rows of a plate", 1 + 17 + kApart - 3, true, -10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Rect mark = AGameOverMarkAlone();
        const int from = c.fromTheFoot ? mark.Y + mark.Height : mark.Y;
        Label plate{{mark.X + 8, from + c.plateTop, 40, 16}, Person(1)};
        ASSERT_EQ(plate.Paint(), 0);
        Label takings{{mark.X + 8, from + c.takingsTop, 37, 17}, {.kind = LabelOwner::kMachine, .id = 7, .place = 7}};
        takings.marks = OverMarks::kClearsWithinReach;
        EXPECT_EQ(takings.Paint(), 0);
    }
}

// A plate that walks with its person into one that stands under a level-up mark rises out of its way, and walks on at
// that height under the mark, which it did not meet lower down. The mark is drawn over the plates: the plate stands
// over it, as over any mark that it meets, rather than have its figure hidden under it.
TEST_F(FloorLabelsTest, APlateRisenOutOfAnothersWayStandsOverALevelUpMarkThatItWalksUnder) {
    constexpr int kWidth = 31, kHeight = 16;
    const Ref<GameMachine> machine = AStarShooterWithNoBalloon();
    LetLevelUp(machine);
    const Rect mark = MarkOf(machine);
    RemoveeEffect();
    BeginFloorLabels();
    BeginFloorLabels();
    // A clear pixel under the mark, so that neither plate meets it where the game sets them.
    const int y = mark.Y + mark.Height + kApart;
    Label standing{{mark.X, y, kWidth, kHeight}, Person(1)};
    Label walking{{mark.X - 60, y, kWidth, kHeight}, Person(2)};
    for (int paint = 0; paint < 5; ++paint) {
        BeginFloorLabels();
        ASSERT_EQ(standing.Paint(), 0);
    }
    int onTheMark = 0, overTheMark = 0;
    for (int paint = 0; paint < 120; ++paint) {
        BeginFloorLabels();
        ASSERT_EQ(standing.Paint(), 0);
        walking.room.X = mark.X - 60 + paint;
        const int lift = walking.Paint();
        ASSERT_NE(lift, kWaits) << "paint " << paint;
        const Rect shown(walking.room.X, walking.room.Y - lift, kWidth, kHeight);
        const bool under = shown.X < mark.X + mark.Width && mark.X < shown.X + shown.Width;
        onTheMark += under && shown.Y < mark.Y + mark.Height && mark.Y < shown.Y + shown.Height;
        overTheMark += under && shown.Y + shown.Height <= mark.Y;
    }
    EXPECT_EQ(onTheMark, 0) << "paints that the walker's plate stood under the mark's letters";
    EXPECT_GT(overTheMark, 0) << "it passed over the mark";
}

// A label that a window's frame reaches waits under the window; a rising figure is reached by the rows that it still
// holds, so takings risen clear of a frame over their machine show, while those still rising through it wait.
TEST_F(FloorLabelsTest, ALabelWaitsUnderAWindowsFrameThatReachesWhatItHolds) {
    constexpr int kWidth = 31, kRise = 36, kDigits = 12;
    const ScopeExit noFrames([] { GameScreen::floorFrames.clear(); });
    GameScreen::floorFrames = {RectangleF(80, 90, 200, 140)};
    const struct {
        const char* what;
        Rect room;
        LabelOwner owner;
        int risen;
        bool shows;
    } cases[] = {
        {"takings risen clear of it",
         {100, 60, kWidth, kRise + kDigits},
         {LabelOwner::kMachine, 115, 120},
         kRise,
         true},
        {"takings rising through it", {100, 60, kWidth, kRise + kDigits}, {LabelOwner::kMachine, 115, 120}, 0, false},
        {"a plate that it reaches", {100, 80, kWidth, 16}, Person(1), 0, false},
        {"a plate above it", {100, 60, kWidth, 16}, Person(1), 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BeginFloorLabels();
        BeginFloorLabels();
        Label label{c.room, c.owner};
        label.marks = c.owner.kind == LabelOwner::kMachine ? OverMarks::kClearsWithinReach : OverMarks::kClears;
        label.risen = c.risen;
        EXPECT_EQ(label.Paint() != kWaits, c.shows);
    }
}

}  // namespace
}  // namespace brix::game
