// The ranking form and the two developers' forms, over the title screen.
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "engine/bitmap.h"
#include "framework/app/config.h"
#include "framework/graphics/canvas.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/form_manager.h"
#include "game/screens/debug_form.h"
#include "game/screens/print_form.h"
#include "game/screens/rank_form.h"
#include "ids/event.h"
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

class RankingPicture : public test::GameTestInLanguage {
protected:
    void SetUp() override { Boot(); }
};

// The line over the ranking's picture keeps clear of the picture's stars, its white ring two units from theirs, on
// both pages.
TEST_P(RankingPicture, ItsLineKeepsClearOfItsStars) {
    using MediaDiagnostics::Mark;
    const Ref<Image> picture = App().resEvent_->GetImage(RESEVENT_IMG_BACK_HAPPY);
    // The stars are the picture's only pixels of the palette's white: the rays are white laid thin over the gold.
    std::vector<Point> stars;
    for (int y = 0; y < picture->GetHeight(); ++y) {
        for (int x = 0; x < picture->GetWidth(); ++x) {
            const engine::Color c = picture->GetPixel(x, y);
            if (c.r >= 235 && c.g >= 235 && c.b >= 235 && c.a == 255) stars.push_back(Point(x, y));
        }
    }
    ASSERT_FALSE(stars.empty());
    FormManager::GetInstance().Push(MakeRef<RankForm>());
    driver.Step(4);
    for (const bool funds : {false, true}) {
        SCOPED_TRACE(funds ? "funds" : "points");
        if (funds) ClickKey(Canvas::KEY_RIGHT);
        const std::vector<Mark> marks = SettledFrameMarks();
        const auto scene =
            std::ranges::find_if(marks, [](const Mark& mark) { return mark.what.ToUtf8().starts_with("[back_happy"); });
        ASSERT_NE(scene, marks.end());
        const int unit =
            static_cast<int>((scene->box.right - scene->box.left) / static_cast<float>(picture->GetWidth()));
        const int left = static_cast<int>(scene->box.left), top = static_cast<int>(scene->box.top);
        const engine::Bitmap shot = lab::Driver::Screenshot();
        // The windows' dark ink of the line's letters, inside the picture's own dark rim.
        const auto isLetter = [&](int x, int y) {
            const int inX = x - left, inY = y - top;
            if (inX < unit || inY < unit || inX >= (picture->GetWidth() - 1) * unit ||
                inY >= (picture->GetHeight() - 1) * unit) {
                return false;
            }
            const engine::Color c = shot.At(x, y);
            return c.r < 60 && c.g < 60 && c.b < 90;
        };
        int letters = 0;
        for (int y = top; y < top + picture->GetHeight() * unit; ++y) {
            for (int x = left; x < left + picture->GetWidth() * unit; ++x) letters += isLetter(x, y);
        }
        EXPECT_GT(letters, 300) << "the line is drawn";
        // Letter ink within three units of a star's pixel: the letters' white ring and the star meet.
        constexpr int kReach = 3;
        for (const Point star : stars) {
            bool touches = false;
            for (int y = top + (star.Y - kReach) * unit; !touches && y < top + (star.Y + 1 + kReach) * unit; ++y) {
                for (int x = left + (star.X - kReach) * unit; !touches && x < left + (star.X + 1 + kReach) * unit;
                     ++x) {
                    touches = isLetter(x, y);
                }
            }
            EXPECT_FALSE(touches) << "star at " << star.X << ", " << star.Y;
            if (touches) break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RankingPicture, testing::Values("en", "ja"));

}  // namespace
}  // namespace brix::game
