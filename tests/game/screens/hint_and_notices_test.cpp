#include <string>
#include <vector>

#include "framework/base/string.h"
#include "game/app/app_data.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/popup_ids.h"
#include "game/data/tutorial_data.h"
#include "game/screens/game_form.h"
#include "game/state/user_data.h"
#include "lab/play/looks.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

struct Shape {
    int width, height;
};

class HintAndNoticesTest : public test::GameTest, public testing::WithParamInterface<Shape> {
protected:
    HintAndNoticesTest() : GameTest({.width = GetParam().width, .height = GetParam().height}) {}

    static Ref<TutorialData> ShownHint() {
        for (const auto& hint : App().tutorialData_) {
            if (hint->paramI_[TutorialData::PARAMI_STATE] == TutorialData::STATE_DISP) return hint;
        }
        return nullptr;
    }
    static std::string Joined(const std::vector<std::string>& findings) {
        std::string all;
        for (const std::string& finding : findings) all += finding + "; ";
        return all;
    }
};

// The first hint of a new game stands fully up when a notice arrives. The notice rises on top of it, and neither the
// hint nor anything else on the screen moves past the screen's edge or under another part while it does.
TEST_P(HintAndNoticesTest, ANoticeRisesOnTopOfAHintThatStaysWholeOnTheScreen) {
    StartNewGame();
    Play(TutorialData::TUTORIAL_POPUP_MOVETIME + 60);
    const Ref<TutorialData> hint = ShownHint();
    ASSERT_TRUE(hint);
    ASSERT_EQ(TutorialData::Get_tutorialHeight(), TutorialData::TUTORIAL_POPUP_HEIGHT);
    ClearPopupMessages();
    const int top = hint->paramI_[TutorialData::PARAMI_PY];
    const int height = GameForm::GetInstance().GetGameHeight();
    ASSERT_LE(top + TutorialData::TUTORIAL_POPUP_HEIGHT, height);

    AddPopupMessage(PUPID_STORE_OPEN, "", 0);
    for (int frame = 0; frame < 12; ++frame) {
        lab::looks::Begin();
        driver.Step();
        EXPECT_EQ(hint->paramI_[TutorialData::PARAMI_PY], top) << "frame " << frame;
        const lab::looks::Findings found = lab::looks::InspectPainted();
        EXPECT_EQ(Joined(found.offscreen) + Joined(found.overlaps), "") << "frame " << frame;
    }
    EXPECT_EQ(GetPopupBarHeight(0), POPMEG_H2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HintAndNoticesTest, testing::Values(Shape{1280, 720}, Shape{480, 720}),
                         [](const auto& shape) {
                             return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
                         });

}  // namespace
}  // namespace brix::game
