#include "game/sim/floor_labels.h"

#include "floor_test.h"
#include "game/data/item_data.h"
#include "game/sim/camera.h"

namespace brix::game {
namespace {

// The starting store's own machines are taken off the list, so that only the test's marks stand.
class FloorLabelsTest : public FloorTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        UserData::GetInstance().gameMachineList_.Clear();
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

// A label that meets two marks clears both; one that meets a mark only once raised stays just above the first.
TEST_F(FloorLabelsTest, ALabelClearsTheMarksItMeetsWhereItStands) {
    const Ref<GameMachine> front = Place("star_shooter", Inside(4, 3));
    const Ref<GameMachine> behind = Place("star_shooter", Inside(3, 4));
    LetLevelUp(front);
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

}  // namespace
}  // namespace brix::game
