#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/app/app_data.h"
#include "game/data/game_data.h"
#include "game/screens/game_form.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/state/bottom_bar.h"
#include "game/state/user_data.h"
#include "support/comma_columns.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

using Case = std::tuple<int, int, std::string>;  // width, height, language

class BottomBarTest : public test::GameTest, public testing::WithParamInterface<Case> {
protected:
    BottomBarTest()
        : GameTest({.width = std::get<0>(GetParam()),
                    .height = std::get<1>(GetParam()),
                    .language = std::get<2>(GetParam())}) {}

    static Ref<Human> APerson(bool (Human::*is)() const) {
        for (const auto& human : App().humans_) {
            if (((*human).*is)()) return human;
        }
        return nullptr;
    }

    static bool Named(const MediaDiagnostics::Mark& mark, const char* name) {
        return mark.what.ToUtf8().find(name) != std::string::npos;
    }

    // The strip's own picture among a frame's marks, and the first `label` picture drawn on it after it: the end of
    // the marks stands for either that the frame lacks.
    using Marks = std::vector<MediaDiagnostics::Mark>;
    static std::pair<Marks::const_iterator, Marks::const_iterator> StripAndLabel(const Marks& marks,
                                                                                 const char* label) {
        const auto strip = std::ranges::find_if(marks, [](const auto& mark) { return Named(mark, "btmbar00"); });
        const auto found = std::find_if(
            strip, marks.end(), [&](const auto& mark) { return Named(mark, label) && mark.box.top >= strip->box.top; });
        return {strip, found};
    }

    // A new game run a moment, with the strip showing its first game.
    Ref<GameMachine> ShowTheFirstGamesStrip() {
        StartNewGame();
        Play(60);
        Camera& camera = Camera::GetInstance();
        camera.flg_disp = false;
        const Ref<GameMachine> machine = Store().gameMachineList_[0];
        camera.subGameMachine_ = machine;
        camera.subPlayer_ = nullptr;
        return machine;
    }

    // A new game run a while, with the strip following a guest.
    Ref<Human> FollowAGuest() {
        StartNewGame();
        Play(600);
        Camera& camera = Camera::GetInstance();
        camera.flg_disp = false;
        const Ref<Human> guest = APerson(&Human::Is_charaType_guest);
        if (!guest) return nullptr;
        camera.subPlayer_ = guest;
        camera.subGameMachine_ = nullptr;
        return guest;
    }

    // The segment of the strip `name` between its caps `after` and `after + 1` from the left (the pieces' thin ends
    // on its top), with the strip's pixel; nothing where the frame lacks the strip or its caps are not `caps`.
    struct Segment {
        RectangleF area;
        float pixel;
    };
    static std::optional<Segment> StripSegment(const Marks& marks, const char* name, std::size_t caps,
                                               std::size_t after) {
        const auto strip = std::ranges::find_if(marks, [&](const auto& mark) { return Named(mark, name); });
        if (strip == marks.end()) return std::nullopt;
        const float pixel = (strip->box.bottom - strip->box.top) / BottomBar::HEIGHT;
        std::vector<RectangleF> ends;
        for (const auto& mark : marks) {
            if (Named(mark, name) && mark.box.top == strip->box.top && mark.box.Width() <= 1.5F * pixel)
                ends.push_back(mark.box);
        }
        if (ends.size() != caps) return std::nullopt;
        std::ranges::sort(ends, {}, &RectangleF::left);
        return Segment{{ends[after].right, strip->box.top, ends[after + 1].left + pixel, strip->box.bottom}, pixel};
    }

    // The game's takings this month and no others, and the strip's settled frame once it shows them.
    Marks ShowTakings(const Ref<GameMachine>& machine, int takings) {
        for (auto& month : machine->records_) month.income = month.expense = 0;
        machine->records_[0].income = takings;
        driver.Step(20);
        return SettledFrameMarks();
    }

    // A new game run a while with a bench built, and the camera free to follow what a test picks.
    Ref<GameMachine> StartWithABench() {
        StartNewGame();
        Ref<GameMachine> bench = ABench();
        Play(600);
        Camera::GetInstance().flg_disp = false;
        return bench;
    }

    // A facility's strip shows the shop's popularity where a guest's shows the friends.
    static Ref<GameMachine> ABench() {
        for (const Ref<GameData>& row : App().gameData_) {
            if (row->tag_ != "bench") continue;
            const Point address = {GameForm::inStoreLeftTopAddress.X + 2, GameForm::inStoreRightBtmAddress.Y + 4};
            Ref<GameMachine> bench = GameData::Build(address, row, 0, false);
            bench->ChangeState(GameMachine::STATE_NORMAL);
            return bench;
        }
        return nullptr;
    }

    // A medal game on the floor, where the strip counts its medals.
    static Ref<GameMachine> AMedalGame() {
        for (const Ref<GameData>& row : App().gameData_) {
            if (row->playHow_ != GameData::PLAYHOW_MEDAL) continue;
            const Point address = {GameForm::inStoreLeftTopAddress.X + 5, GameForm::inStoreRightBtmAddress.Y + 4};
            Ref<GameMachine> machine = GameData::Build(address, row, 0, false);
            machine->ChangeState(GameMachine::STATE_NORMAL);
            return machine;
        }
        return nullptr;
    }
};

// The strip's own pictures keep their ink off its lower edge, which is the screen's foot where the view fills the
// screen: there a figure whose outline lies on the last row reads as cut, as the friends' count and its counting word
// did at the rows that the layout first gave them, and off the button that stands over its right end in landscape.
// Nor do they reach into its top edge, on which the hint's border stands: the popularity's badge laid over the edge
// met that border flat, and its word read as cut by it.
TEST_P(BottomBarTest, WhatTheStripShowsStandsClearOfItsEdgesAndTheCornerButton) {
    constexpr int kTopEdgeRows = 2;
    const Ref<GameMachine> bench = StartWithABench();
    ASSERT_TRUE(bench);
    Camera& camera = Camera::GetInstance();
    const Ref<Human> guest = APerson(&Human::Is_charaType_guest);
    const Ref<Human> clerk = APerson(&Human::Is_charaType_clerk);
    ASSERT_TRUE(guest);
    ASSERT_TRUE(clerk);
    for (const auto& [machine, person, bar] :
         {std::tuple{Store().gameMachineList_[0], Ref<Human>(), "btmbar00"},
          std::tuple{bench, Ref<Human>(), "btmbar00"}, std::tuple{Ref<GameMachine>(), guest, "btmbar01"},
          std::tuple{Ref<GameMachine>(), clerk, "btmbar01"}}) {
        camera.subGameMachine_ = machine;
        camera.subPlayer_ = person;
        driver.Step(20);
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const auto strip = std::ranges::find_if(
            marks, [&](const auto& mark) { return mark.what.ToUtf8().find(bar) != std::string::npos; });
        ASSERT_NE(strip, marks.end()) << bar;
        const float pixel = (strip->box.bottom - strip->box.top) / BottomBar::HEIGHT;
        int inStrip = 0;
        for (auto it = marks.begin(); it != marks.end(); ++it) {
            const MediaDiagnostics::Mark& mark = *it;
            if (mark.kind != MediaDiagnostics::Mark::Kind::Art || mark.what.ToUtf8().find(bar) != std::string::npos)
                continue;
            const RectangleF ink = mark.ink.value_or(mark.box);
            // A face cut to its frame on purpose is the frame's to keep.
            if (mark.box.top < strip->box.top || mark.box.top >= strip->box.bottom || ink.bottom > mark.shown.bottom)
                continue;
            ++inStrip;
            EXPECT_LE(ink.bottom, strip->box.bottom - pixel) << mark.what.ToUtf8() << " on " << bar;
            EXPECT_GE(ink.top, strip->box.top + kTopEdgeRows * pixel) << mark.what.ToUtf8() << " on " << bar;
            // Nor does a picture that reaches over the strip from above, such as a corner's button, cover that ink,
            // or stand flush against it, where the least rounding of the screen's scale puts its edge over the ink.
            for (auto later = std::next(it); later != marks.end(); ++later) {
                const bool fromAbove = later->kind == MediaDiagnostics::Mark::Kind::Art &&
                                       later->shown.top < strip->box.top && later->shown.bottom > strip->box.top;
                EXPECT_FALSE(fromAbove && later->shown.left < ink.right + pixel && later->shown.right > ink.left &&
                             later->shown.top < ink.bottom)
                    << mark.what.ToUtf8() << " on " << bar << " under a picture from x " << later->shown.left;
            }
        }
        EXPECT_GT(inStrip, 4) << bar;
    }
}

// A facility's popularity of two digits keeps off the label beside it, on the narrowest view as on the widest: two
// columns in from the strip's end, as the corner's button needs in landscape, "+26" lay over the label's corner there.
TEST_P(BottomBarTest, APopularityOfTwoDigitsStandsClearOfItsLabel) {
    const Ref<GameMachine> bench = StartWithABench();
    ASSERT_TRUE(bench);
    Camera& camera = Camera::GetInstance();
    camera.subGameMachine_ = bench;
    camera.subPlayer_ = nullptr;
    for (const int popular : {26, 99}) {
        bench->popular_[0] = popular - bench->Get_gameData()->GetPopular();
        driver.Step(20);
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const auto [strip, label] = StripAndLabel(marks, "btmbar_popular");
        ASSERT_NE(strip, marks.end());
        ASSERT_NE(label, marks.end());
        const float labelRight = label->ink.value_or(label->box).right;
        int figures = 0;
        for (auto mark = std::next(label); mark != marks.end(); ++mark) {
            if (!Named(*mark, "number05") || mark->box.top < strip->box.top || mark->box.left < label->box.left)
                continue;
            ++figures;
            EXPECT_GE(mark->ink.value_or(mark->box).left, labelRight) << "+" << popular;
        }
        EXPECT_EQ(figures, 3) << "+" << popular;
    }
}

// The medals' label stands beside a count of up to five digits, whose coin comes first. On the narrowest view that
// coin starts under the label's last letters: the foot of "Medals" once lay over the coin's rim.
TEST_P(BottomBarTest, TheMedalsLabelKeepsOffItsCount) {
    StartNewGame();
    const Ref<GameMachine> machine = AMedalGame();
    ASSERT_TRUE(machine);
    Play(60);
    Camera& camera = Camera::GetInstance();
    camera.flg_disp = false;
    camera.subGameMachine_ = machine;
    camera.subPlayer_ = nullptr;
    for (const int medals : {9, 99999}) {
        machine->yearMedalTotal_ = medals;
        driver.Step(20);
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const auto [strip, label] = StripAndLabel(marks, "btmbarstr02");
        ASSERT_NE(strip, marks.end());
        ASSERT_NE(label, marks.end()) << medals;
        const RectangleF word = label->ink.value_or(label->box);
        for (auto mark = std::next(label); mark != marks.end(); ++mark) {
            if (mark->kind != MediaDiagnostics::Mark::Kind::Art || mark->box.top < strip->box.top) continue;
            const RectangleF ink = mark->ink.value_or(mark->box);
            const bool apart =
                ink.left >= word.right || ink.right <= word.left || ink.top >= word.bottom || ink.bottom <= word.top;
            EXPECT_TRUE(apart) << medals << ": " << mark->what.ToUtf8() << " over the label";
        }
    }
}

// The profit's label stands beside a figure of up to five digits, which on the narrowest view starts under the label's
// last letter, and the English "Profit" stood a single column off "99,999G" on a row of it and read as touching it: the
// word keeps off the figure's rows, or two columns clear of it.
TEST_P(BottomBarTest, TheProfitsLabelStandsClearOfItsFigure) {
    const Ref<GameMachine> machine = ShowTheFirstGamesStrip();
    for (const int takings : {9, 18974, 99999}) {
        const Marks marks = ShowTakings(machine, takings);
        const auto [strip, label] = StripAndLabel(marks, "btmbarstr01");
        ASSERT_NE(strip, marks.end());
        ASSERT_NE(label, marks.end()) << takings;
        const float pixel = (strip->box.bottom - strip->box.top) / BottomBar::HEIGHT;
        const RectangleF word = label->ink.value_or(label->box);
        int figures = 0;
        for (auto mark = std::next(label); mark != marks.end(); ++mark) {
            if (!Named(*mark, "number05") || mark->box.top < strip->box.top) continue;
            ++figures;
            const RectangleF ink = mark->ink.value_or(mark->box);
            const bool apart = ink.left >= word.right + 2 * pixel || ink.right + 2 * pixel <= word.left ||
                               ink.top >= word.bottom || ink.bottom <= word.top;
            EXPECT_TRUE(apart) << takings << ": " << mark->what.ToUtf8() << " against the label";
        }
        EXPECT_GE(figures, 2) << takings;
    }
}

// A game's strip: the setting's figure stands a column clear of its label, the setting's last mark a column clear of
// the strip's end cap, and the takings' last figure a column clear of the divider after them. The fifth mark met the
// upright screen's edge, and in Japanese 円 stood flush against the divider.
TEST_P(BottomBarTest, AGamesSettingAndTakingsKeepOffTheirLabelAndTheStripsEdges) {
    const Ref<GameMachine> machine = ShowTheFirstGamesStrip();
    machine->difficultSetting_ = 2;
    for (const int takings : {9, 18974}) {
        const Marks marks = ShowTakings(machine, takings);
        const auto [strip, label] = StripAndLabel(marks, "rt_str02");
        ASSERT_NE(strip, marks.end());
        ASSERT_NE(label, marks.end());
        // The strip is drawn in three segments, each a stretched middle between caps a column wide.
        const float pixel = (strip->box.bottom - strip->box.top) / BottomBar::HEIGHT;
        std::vector<RectangleF> caps;
        float stripRight = 0;
        for (const auto& mark : marks) {
            if (!Named(mark, "btmbar00") || mark.box.top != strip->box.top) continue;
            stripRight = std::max(stripRight, mark.box.right);
            if (mark.box.Width() <= 1.5F * pixel) caps.push_back(mark.box);
        }
        std::ranges::sort(caps, {}, &RectangleF::left);
        ASSERT_EQ(caps.size(), 6U);
        const float takingsLeft = caps[2].right, divider = caps[3].left;
        const RectangleF word = label->ink.value_or(label->box);
        float marksRight = 0, takingsRight = 0;
        for (const auto& mark : marks) {
            if (mark.kind != MediaDiagnostics::Mark::Kind::Art || mark.box.top < strip->box.top) continue;
            const RectangleF ink = mark.ink.value_or(mark.box);
            if (Named(mark, "number16") && mark.box.left > word.left) {
                EXPECT_GE(ink.left, word.right + pixel) << "the setting's figure against its label";
            }
            if (Named(mark, "wnd_gset_difficult")) marksRight = std::max(marksRight, ink.right);
            if (ink.left > takingsLeft && ink.right <= divider + pixel && !Named(mark, "btmbar")) {
                takingsRight = std::max(takingsRight, ink.right);
            }
        }
        // A clear column between the last mark and the strip's end cap.
        EXPECT_LE(marksRight, stripRight - 2 * pixel);
        EXPECT_GT(takingsRight, 0) << takings;
        EXPECT_LE(takingsRight, divider - pixel) << takings;
    }
}

// The takings give each comma a column of its own, as the top bar's money does, in the black and in the red: in the
// gap between two figures it read as nothing, "13111G".
TEST_P(BottomBarTest, TheTakingsGiveEachCommaAColumn) {
    const Ref<GameMachine> machine = ShowTheFirstGamesStrip();
    for (const int takings : {23456, -98765}) {
        const Marks marks = ShowTakings(machine, takings);
        // The takings' segment, between the caps of the strip's second piece.
        const std::optional<Segment> segment = StripSegment(marks, "btmbar00", 6, 2);
        ASSERT_TRUE(segment) << takings;
        EXPECT_EQ(test::CountCommasInColumns(marks, segment->area, segment->pixel), 1) << takings;
    }
}

// A guest's count of friends stands below the corner of the friends' label: on the narrowest view the two share
// columns, and the count's outline lay over the label's last row.
TEST_P(BottomBarTest, TheFriendsCountKeepsOffItsLabel) {
    const Ref<Human> guest = FollowAGuest();
    ASSERT_TRUE(guest);
    driver.Step(20);
    const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
    const auto strip = std::ranges::find_if(marks, [](const auto& mark) { return Named(mark, "btmbar01"); });
    ASSERT_NE(strip, marks.end());
    const auto label = std::find_if(strip, marks.end(), [](const auto& mark) { return Named(mark, "rb_str01"); });
    ASSERT_NE(label, marks.end());
    const RectangleF word = label->ink.value_or(label->box);
    int figures = 0;
    for (auto mark = std::next(label); mark != marks.end(); ++mark) {
        if (mark->kind != MediaDiagnostics::Mark::Kind::Art || mark->box.top < strip->box.top) continue;
        const RectangleF ink = mark->ink.value_or(mark->box);
        if (ink.left >= word.right || ink.right <= word.left) continue;
        ++figures;
        EXPECT_GE(ink.top, word.bottom) << mark->what.ToUtf8() << " over the label";
    }
    if (std::get<0>(GetParam()) == 480) {
        EXPECT_GT(figures, 0) << "the count shares no column with the label";
    }
}

// A guest's purse gives each comma a column of its own, as the takings do, and its label stands more than a column
// clear of it, where a single column reads as touching: on the narrowest view a purse of five figures so laid out
// reaches where the Japanese label ends at its size.
TEST_P(BottomBarTest, ThePurseGivesEachCommaAColumnClearOfItsLabel) {
    const Ref<Human> guest = FollowAGuest();
    ASSERT_TRUE(guest);
    for (const int purse : {4575, 13111, 99999}) {
        guest->Set_haveMoney(purse);
        driver.Step(20);
        const Marks marks = SettledFrameMarks();
        // The purse's segment, between the caps of the strip's second piece.
        const std::optional<Segment> segment = StripSegment(marks, "btmbar01", 5, 1);
        ASSERT_TRUE(segment) << purse;
        const RectangleF& area = segment->area;
        const float pixel = segment->pixel;
        EXPECT_EQ(test::CountCommasInColumns(marks, area, pixel), 1) << purse;
        const auto label = std::ranges::find_if(marks, [&](const auto& mark) {
            return mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.box.left >= area.left &&
                   mark.box.right <= area.right && mark.box.top >= area.top;
        });
        ASSERT_NE(label, marks.end()) << purse;
        float purseLeft = area.right;
        for (const auto& mark : marks) {
            if (Named(mark, "[number") && mark.box.left >= area.left && mark.box.right <= area.right &&
                mark.box.top >= area.top)
                purseLeft = std::min(purseLeft, mark.ink.value_or(mark.box).left);
        }
        EXPECT_GT(purseLeft - label->ink.value_or(label->box).right, pixel) << purse;
    }
}

INSTANTIATE_TEST_SUITE_P(ShapesAndLanguages, BottomBarTest,
                         testing::Values(Case{1280, 720, "en"}, Case{1280, 720, "ja"}, Case{480, 720, "en"},
                                         Case{480, 720, "ja"}),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) + std::get<2>(info.param);
                         });

}  // namespace
}  // namespace brix::game
