// The ranking form and the two developers' forms, over the title screen.
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "engine/bitmap.h"
#include "framework/app/config.h"
#include "framework/graphics/canvas.h"
#include "game/app/app_data.h"
#include "game/app/form_manager.h"
#include "game/screens/debug_form.h"
#include "game/screens/print_form.h"
#include "game/screens/rank_form.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

class SmallForms : public test::GameTest {
protected:
    void SetUp() override {
        Boot();
        formsAtTitle = Forms().GetFormsNum();
    }
    void TearDown() override { EXPECT_EQ(driver.ErrorCount(), 0); }

    static FormManager& Forms() { return FormManager::GetInstance(); }
    void Open(const Ref<FormBase>& form) {
        Forms().Push(form);
        driver.Step(4);
        ASSERT_EQ(Forms().GetFormsNum(), formsAtTitle + 1);
    }

    // The title behind moves, so only a part of the picture is compared.
    static std::vector<engine::Color> Part(int x, int y, int width, int height) {
        const engine::Bitmap shot = lab::Driver::Screenshot();
        std::vector<engine::Color> part;
        for (int row = y; row < y + height; ++row) {
            for (int column = x; column < x + width; ++column) part.push_back(shot.At(column, row));
        }
        return part;
    }
    // The line above the ranking's picture.
    static std::vector<engine::Color> Heading() { return Part(420, 215, 440, 40); }
    static bool TopLeftIsWhite() { return lab::Driver::Screenshot().At(300, 4) == engine::Color{255, 255, 255, 255}; }

    int formsAtTitle = 0;
};

TEST_F(SmallForms, TheRankingTurnsBetweenItsTwoPagesAndClosesWithBack) {
    Open(MakeRef<RankForm>());
    const auto points = Heading();
    ClickKey(Canvas::KEY_RIGHT);
    const auto funds = Heading();
    EXPECT_NE(funds, points);
    ClickKey(Canvas::KEY_LEFT);
    EXPECT_EQ(Heading(), points);
    ClickKey(Canvas::KEY_LEFT);
    EXPECT_EQ(Heading(), funds);

    ClickKey(Canvas::KEY_SOFT2);
    driver.Step(2);
    EXPECT_EQ(Forms().GetFormsNum(), formsAtTitle);
}

// The picture says what sets the record whether there is one or not: the play points are no figure of the top bar.
TEST_F(SmallForms, TheRankingsPictureSaysWhatSetsTheRecordAlsoUnderARecord) {
    const auto picture = [] { return Part(380, 200, 500, 170); };
    for (const bool funds : {false, true}) {
        App().SetHighScore(0);
        App().SetMoneyHighScore(0);
        Open(MakeRef<RankForm>());
        if (funds) ClickKey(Canvas::KEY_RIGHT);
        const auto withoutRecord = picture();
        App().SetHighScore(1839);
        App().SetMoneyHighScore(1'426'440);
        driver.Step(2);
        EXPECT_EQ(picture(), withoutRecord) << funds;
        ClickKey(Canvas::KEY_SOFT2);
        driver.Step(2);
    }
}

// That line is read against the yellow sunburst: it is written in the windows' dark ink, on both pages.
TEST_F(SmallForms, TheRankingsPictureLineIsWrittenInTheWindowsInk) {
    Open(MakeRef<RankForm>());
    for (const bool funds : {false, true}) {
        if (funds) ClickKey(Canvas::KEY_RIGHT);
        const auto ink = std::ranges::count_if(Part(380, 200, 500, 170),
                                               [](const engine::Color& c) { return c.r < 60 && c.g < 60 && c.b < 90; });
        EXPECT_GT(ink, 300) << funds;
    }
}

// The title's start and ranking buttons stand under the window at the landscape window's foot: a word of theirs lies
// wholly in front of the window's frame or wholly under it, never cut by its edge.
TEST_F(SmallForms, TheRankingCutsNoWordOfTheTitleUnderIt) {
    Open(MakeRef<RankForm>());
    EXPECT_THAT(TextsCutByLaterFrames(SettledFrameMarks()), testing::IsEmpty());
}

// Neither answers a key: they leave when the code that pushed them pops them.
TEST_F(SmallForms, TheStatusBarAndTheDebugFormDrawAndPopWithoutComplaint) {
    Config::SHOW_FPS = Config::SHOW_MEM = Config::COUNT_ENABLE = true;
    for (const Ref<FormBase>& form : {Ref<FormBase>(MakeRef<PrintForm>()), Ref<FormBase>(MakeRef<DebugForm>())}) {
        Open(form);
        EXPECT_EQ(TopLeftIsWhite(), form.Is<PrintForm>());
        ClickKey(Canvas::KEY_SELECT);
        EXPECT_EQ(Forms().GetFormsNum(), formsAtTitle + 1);
        form->Pop();
        driver.Step(3);
        EXPECT_EQ(Forms().GetFormsNum(), formsAtTitle);
        EXPECT_FALSE(TopLeftIsWhite());
    }
}

}  // namespace
}  // namespace brix::game
