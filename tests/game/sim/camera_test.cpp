#include "game/sim/camera.h"

#include "floor_test.h"
#include "framework/graphics/canvas.h"
#include "game/sim/human.h"

namespace brix::game {
namespace {

using CameraTest = FloorTest;

TEST(CameraConversions, TruncateTowardsZero) {
    EXPECT_EQ(Camera::ConvertGlobalToScreen({250, 7.9f, 150}), Point(120, -8));
    EXPECT_EQ(Camera::ConvertScreenToAddress({911, -69}), Point(17, 12));
    EXPECT_EQ(Camera::ConvertGlobalToAddress({-50, 0, 199}), Point(0, 1));
    EXPECT_EQ(Camera::ConvertGlobalToAddress2({149, 0, 150}), Point(2, 3));
}

TEST_F(CameraTest, AHeldDiagonalSpeedsUpTwice) {
    Camera& camera = Camera::GetInstance();
    Canvas::GetInstance().KeyDown(Canvas::KEY_UP);
    Canvas::GetInstance().KeyDown(Canvas::KEY_RIGHT);
    Canvas::GetInstance().DecideKeyState();
    for (int update = 1; update <= 23; ++update) {
        camera.Update_pos();
        const float step = update <= 4 ? 4 : update <= 21 ? 8 : 10;
        ASSERT_EQ(camera.v, Vector3D(step, step / 2, 0)) << update;
    }
}

TEST_F(CameraTest, TheCursorPicksTheNearestPersonElseTheMachine) {
    Camera& camera = Camera::GetInstance();
    const Ref<GameMachine> machine = Place("star_shooter", Inside(2, 3));
    DismissWindows();
    ASSERT_EQ(GameForm::GetInstance().state_, GameForm::STATE_MAIN);
    const Point at = machine->GetCenterSpos();
    Camera::cursor_pos = Vector3D(at.X, at.Y, 0);
    camera.cursorCnt_ = 0;
    App().humans_.Clear();
    camera.Collision(at.X, at.Y);
    EXPECT_EQ(camera.subGameMachine_, machine);

    for (int dx : {5, 3, -3}) {
        const Ref<Human> person = MakeRef<Human>();
        person->screen_pos_ = at + Point(dx, -Human::IMG_W);
        App().humans_.Add(person);
    }
    camera.Collision(at.X, at.Y);
    EXPECT_EQ(camera.subPlayer_, App().humans_[2]);
    EXPECT_FALSE(camera.subGameMachine_);

    camera.cursorCnt_ = Camera::CURSOR_MAX;
    camera.Collision(at.X, at.Y);
    EXPECT_FALSE(camera.subPlayer_);
}

// The cursor fades when the keys rest, but a tap is no cursor: it takes what lies under the finger.
TEST_F(CameraTest, AFirstTapOnAMachineThatCanGrowLevelsItUp) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(2, 3));
    const Ref<GameData> kind = machine->Get_gameData();
    kind->Add_exp(kind->Get_needLvUpExp());
    ASSERT_TRUE(kind->Is_lvUpAble());
    Play(2);  // the secretary points out the machine
    DismissWindows();
    App().humans_.Clear();
    const Point at = machine->GetCenterSpos();
    GameForm::SetCameraPosition(at.X, at.Y);
    driver.Step(2);
    ASSERT_FALSE(TopWindow());
    Camera::GetInstance().cursorCnt_ = Camera::CURSOR_MAX;

    driver.Click({640, 360});
    driver.Step(2);
    EXPECT_EQ(kind->Get_lv(), 2);
}

}  // namespace
}  // namespace brix::game
