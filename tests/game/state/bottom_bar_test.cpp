#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "game/app/app_data.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/state/bottom_bar.h"
#include "game/state/user_data.h"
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

    static Ref<Human> AGuest() {
        for (const auto& human : App().humans_) {
            if (human->Is_charaType_guest()) return human;
        }
        return nullptr;
    }
};

// The strip's own pictures keep their ink off its lower edge, which is the screen's foot where the view fills the
// screen: there a figure whose outline lies on the last row reads as cut, as the friends' count and its counting word
// did at the rows that the layout first gave them.
TEST_P(BottomBarTest, WhatTheStripShowsStandsClearOfItsFoot) {
    StartNewGame();
    Play(600);
    Camera& camera = Camera::GetInstance();
    camera.flg_disp = false;
    const Ref<Human> guest = AGuest();
    ASSERT_TRUE(guest);
    for (const auto& [machine, person, bar] : {std::tuple{Store().gameMachineList_[0], Ref<Human>(), "btmbar00"},
                                               std::tuple{Ref<GameMachine>(), guest, "btmbar01"}}) {
        camera.subGameMachine_ = machine;
        camera.subPlayer_ = person;
        driver.Step(20);
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const auto strip = std::ranges::find_if(
            marks, [&](const auto& mark) { return mark.what.ToUtf8().find(bar) != std::string::npos; });
        ASSERT_NE(strip, marks.end()) << bar;
        const float pixel = (strip->box.bottom - strip->box.top) / BottomBar::HEIGHT;
        int inStrip = 0;
        for (const MediaDiagnostics::Mark& mark : marks) {
            if (mark.kind != MediaDiagnostics::Mark::Kind::Art ||
                mark.what.ToUtf8().find("btmbar") != std::string::npos)
                continue;
            const RectangleF ink = mark.ink.value_or(mark.box);
            // A face cut to its frame on purpose is the frame's to keep.
            if (mark.box.top < strip->box.top || mark.box.top >= strip->box.bottom || ink.bottom > mark.shown.bottom)
                continue;
            ++inStrip;
            EXPECT_LE(ink.bottom, strip->box.bottom - pixel) << mark.what.ToUtf8() << " on " << bar;
        }
        EXPECT_GT(inStrip, 4) << bar;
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
