#include <algorithm>

#include "engine/input_event.h"
#include "engine/keys.h"
#include "framework/app/application.h"
#include "framework/forms/motion_event.h"
#include "framework/forms/trophy_management_form.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/storage.h"
#include "framework/platform/trophy.h"
#include "game/app/app_data.h"
#include "game/app/draw/scroll_bars.h"
#include "game/screens/game_pad.h"
#include "game/screens/game_pad_textures.h"
#include "game/screens/game_view.h"
#include "game/screens/touch_effect_manager.h"
#include "game/sim/human.h"
#include "game/windows/widgets/window_input.h"
#include "support/easel_test.h"

namespace brix::game {
namespace {

class Surfaces : public test::EaselTest {
protected:
    // Four rows in view from y = 60, with a bar beside them.
    void ShowList(int rows, int flag = 0) {
        Show([=, this](Graphics& g) {
            DrawVerticalScroll2(g, 220, 60, 4, 80, 0, rows - 1, 4);
            for (int line = 0; line < 4; ++line) {
                view.AddTouch(g, ID_SLIST, 100, 60 + 20 * line, 100, 20,
                              GameView::Join(VALUE_SELECT, easel->values[VALUE_SCROLL] + line),
                              TouchOption::Create(flag));
            }
        });
    }

    void Tap(lab::Driver::Vec2 at) {
        driver.Send(engine::TouchInput{1, engine::TouchPhase::Began, at});
        driver.Step(2);
        driver.Send(engine::TouchInput{1, engine::TouchPhase::Ended, at});
        driver.Step(3);
    }

    // The press and the release reach the view before a frame reads either, as from a quick click on a busy game.
    void ClickWithinOneFrame(lab::Driver::Vec2 at) {
        for (const int action : {MotionEvent::ACTION_DOWN, MotionEvent::ACTION_UP}) {
            Canvas::GetInstance().OnTouchEvent(MotionEvent(action, {{0, at.x, at.y}}, true));
        }
        driver.Step(3);
    }

    GameView& view = GameView::GetInstance();
    GamePad& pad = GamePad::GetInstance();
};

TEST_F(Surfaces, NeighbouringButtonsShareTheGapBetweenThem) {
    Show([&](Graphics& g) {
        g.PushOrigin(40, 0);
        view.AddTouch(g, ID_DLGCMD, 0, 100, 50, 12, VALUE_SELECT | 1);
        view.AddTouch(g, ID_DLGCMD, 102, 100, 50, 12, VALUE_SELECT | 2);
        g.PopOrigin();
    });
    for (const auto& [x, button] : {std::pair{115, 1}, {117, 2}, {12, 1}}) {
        driver.Click(At(x, 105));
        EXPECT_EQ(easel->values[VALUE_SELECT], button) << x;
    }
    EXPECT_EQ(easel->presses[Canvas::KEY_SELECT], 3);
}

// A finger marks even the chosen row first. The mouse confirms the row drawn as chosen at once and only marks another,
// however soon its button comes up.
TEST_F(Surfaces, AMarkedListConfirmsOnTheSecondTapOrOnAClickOnTheChosenRow) {
    ShowList(4, TouchOption::FLAG_MARKER);
    const int& confirms = easel->presses[Canvas::KEY_SELECT];
    Tap(At(150, 90));
    EXPECT_EQ(easel->values[VALUE_SELECT], 1);
    EXPECT_TRUE(view.CheckMarker(ID_SLIST, VALUE_SELECT | 1));
    Tap(At(350, 20));
    EXPECT_FALSE(view.CheckMarker(ID_SLIST, VALUE_SELECT | 1));
    Tap(At(150, 90));
    EXPECT_EQ(confirms, 0);
    Tap(At(150, 90));
    EXPECT_EQ(confirms, 1);

    driver.Click(At(350, 20));
    driver.Click(At(150, 90));
    EXPECT_EQ(confirms, 2);
    ClickWithinOneFrame(At(150, 110));
    EXPECT_EQ(easel->values[VALUE_SELECT], 2);
    EXPECT_TRUE(view.CheckMarker(ID_SLIST, VALUE_SELECT | 2));
    EXPECT_EQ(confirms, 2);
    driver.Click(At(350, 20));
    ClickWithinOneFrame(At(150, 110));
    EXPECT_EQ(confirms, 3);
}

// A lone marked button that the keys do not reach: the press on it draws it as chosen, so one click confirms it,
// however quick; a press that slides onto it from elsewhere, and a finger, still mark it first.
TEST_F(Surfaces, AClickConfirmsAMarkedButtonAtOnceAndAFingerMarksItFirst) {
    Show([&](Graphics& g) {
        view.AddTouch(g, ID_SLIST, 100, 150, 80, 16, VALUE_SELECT | 4,
                      TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT | TouchOption::FLAG_MARKER));
    });
    const int& confirms = easel->presses[Canvas::KEY_SELECT];
    driver.Click(At(140, 158));
    EXPECT_EQ(confirms, 1);
    easel->values[VALUE_SELECT] = 0;
    driver.Click(At(350, 20));
    ClickWithinOneFrame(At(140, 158));
    EXPECT_EQ(confirms, 2);

    easel->values[VALUE_SELECT] = 0;
    driver.Click(At(350, 20));
    driver.Drag(At(140, 100), At(140, 158));
    EXPECT_TRUE(view.CheckMarker(ID_SLIST, VALUE_SELECT | 4));
    EXPECT_EQ(confirms, 2);

    easel->values[VALUE_SELECT] = 0;
    driver.Click(At(350, 20));
    Tap(At(140, 158));
    EXPECT_EQ(easel->values[VALUE_SELECT], 4);
    EXPECT_TRUE(view.CheckMarker(ID_SLIST, VALUE_SELECT | 4));
    EXPECT_EQ(confirms, 2);
    Tap(At(140, 158));
    EXPECT_EQ(confirms, 3);
}

// A row or a button confirms at the release of a press that went down on it, whatever its kind; a press that slides
// from one onto another and is let go there confirms neither, and chooses at most the one it ends on.
TEST_F(Surfaces, ASlideFromOneRowOrButtonOntoAnotherConfirmsNeither) {
    for (const int kind : {ID_LIST, ID_SLIST, ID_DLGSEL, ID_DLGCMD, ID_SUBMENU, ID_RECT, ID_TITLEMENU}) {
        Show([&](Graphics& g) {
            view.AddTouch(g, kind, 100, 60, 100, 16, VALUE_SELECT | 1);
            view.AddTouch(g, kind, 100, 120, 100, 16, VALUE_SELECT | 2);
        });
        easel->presses.clear();
        driver.Drag(At(150, 68), At(150, 128));
        driver.Step(3);
        EXPECT_EQ(easel->presses[Canvas::KEY_SELECT], 0) << "kind " << kind;
        driver.Drag(At(150, 128), At(150, 68));
        driver.Step(3);
        EXPECT_EQ(easel->presses[Canvas::KEY_SELECT], 0) << "kind " << kind;
        driver.Drag(At(130, 124), At(170, 132));
        driver.Step(3);
        EXPECT_EQ(easel->presses[Canvas::KEY_SELECT], 1) << "kind " << kind << ": a slide within the press's own area";
        driver.Click(At(150, 68));
        EXPECT_EQ(easel->presses[Canvas::KEY_SELECT], 2) << "kind " << kind;
    }
}

// A press on a row chooses it, and a slide carries the choice from row to row; a slide let go off the rows leaves the
// row that was chosen before the press, and one let go on a row chooses that row. (With a scroll bar, a slide on past
// the last row scrolls, and the choice goes with the view.)
TEST_F(Surfaces, ASlideLetGoOffTheRowsLeavesTheChoiceBeforeThePress) {
    const struct {
        lab::Driver::Vec2 from, to;
        int chosen;
        const char* slide;
        bool beside = false;
    } slides[] = {
        {At(150, 65), At(150, 200), 2, "down through every row and out below them"},
        {At(150, 125), At(150, 20), 2, "up through every row and out above them"},
        {At(150, 65), At(400, 65), 2, "out beside the row pressed on", true},
        {At(150, 65), At(150, 88), 1, "onto the next row"},
    };
    // The title's buttons hold their bare number, which they choose as the title's menu; their reach round them, far
    // wider than these rows, is left out.
    const std::pair<int, int> sets[] = {{ID_LIST, VALUE_SELECT},    {ID_SLIST, VALUE_SELECT},
                                        {ID_SUBMENU, VALUE_SELECT}, {ID_DLGCMD, VALUE_SELECT},
                                        {ID_RECT, VALUE_SELECT},    {ID_TITLEMENU, VALUE_SELMENU}};
    for (const auto& [kind, type] : sets) {
        const int held = kind == ID_TITLEMENU ? 0 : type;
        for (const int flag : {0, TouchOption::FLAG_MARKER | TouchOption::FLAG_MARK_CHOSEN_FIRST}) {
            Show([=, this](Graphics& g) {
                for (int row = 0; row < 4; ++row) {
                    const Ref<TouchOption> option = TouchOption::Create(flag);
                    if (kind == ID_TITLEMENU) option->Margin(0, 0, 0, 0);
                    view.AddTouch(g, kind, 100, 60 + 20 * row, 100, 20, held | row, option);
                }
            });
            easel->presses.clear();
            for (const auto& [from, to, chosen, slide, beside] : slides) {
                // A plain list's rows reach far out beside them, to the window's frame, which this view lacks.
                if (beside && kind == ID_LIST) continue;
                easel->values[type] = 2;
                driver.Drag(from, to, 12);
                driver.Step(3);
                EXPECT_EQ(easel->values[type], chosen) << slide << ", kind " << kind << ", flag " << flag;
            }
            EXPECT_EQ(easel->presses[Canvas::KEY_SELECT], 0);
        }
    }
}

// A slide held past a list's end scrolls it and is let go there with the choice moved on; a later slide from beside
// the rows onto one and off again leaves the row chosen as it began, not the one chosen before the earlier slide.
TEST_F(Surfaces, ASlideLetGoWhereItScrolledTheListLeavesNothingForTheNextSlide) {
    ShowList(10);
    const auto slide = [&](std::initializer_list<lab::Driver::Vec2> path, int held) {
        driver.Send(engine::MouseMoveInput{*path.begin()});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        for (const lab::Driver::Vec2 at : path) {
            driver.Step(2);
            driver.Send(engine::MouseMoveInput{at});
        }
        driver.Step(held);
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        driver.Step(3);
    };
    slide({At(150, 125), At(150, 140), At(150, 170), At(150, 200)}, 20);
    const int scrolled = easel->values[VALUE_SELECT];
    ASSERT_GT(scrolled, 3);
    slide({At(400, 65), At(150, 65), At(400, 65)}, 2);
    EXPECT_EQ(easel->values[VALUE_SELECT], scrolled);
}

TEST_F(Surfaces, AListScrollsByItsBarAndBySlidingOffItsEnd) {
    ShowList(10);
    driver.Drag(At(222, 70), At(222, 200));
    EXPECT_EQ(easel->values[VALUE_SCROLL], 6);
    EXPECT_EQ(easel->values[VALUE_SELECT], 6);

    driver.Drag(At(150, 65), At(150, 5), 30);
    EXPECT_EQ(easel->values[VALUE_SCROLL], 0);
    EXPECT_EQ(easel->values[VALUE_SELECT], 0);
}

// Six steps over a bar 82 wide: the knob stands 16 further right for each.
TEST_F(Surfaces, ATrackBarIsMovedByItsKnobAndThenFollowsTheFingerAnywhere) {
    easel->values[VALUE_BGM_VOLUME] = 3;
    Show([&](Graphics& g) {
        view.AddTouch(g, ID_TRACKBAR, 100, 100, 82, 20, VALUE_BGM_VOLUME, TouchOption::Drag(100, 100, 82, 20, 6, 1));
    });
    driver.Drag(At(110, 110), At(10, 110));
    EXPECT_EQ(easel->values[VALUE_BGM_VOLUME], 3) << "the bar beside the knob";
    driver.Drag(At(150, 110), At(300, 10));
    EXPECT_EQ(easel->values[VALUE_BGM_VOLUME], 5);
    driver.Drag(At(180, 110), At(134, 230));
    EXPECT_EQ(easel->values[VALUE_BGM_VOLUME], 2);
}

TEST_F(Surfaces, SoftKeysWorkOnlyWithALabelAndLeaveABriefEffect) {
    easel->SetSoftLabel("", "戻る");
    driver.Step(2);
    driver.Click({80, 680});
    driver.Click({1200, 680});
    EXPECT_EQ(easel->presses[Canvas::KEY_SOFT1], 0);
    EXPECT_EQ(easel->presses[Canvas::KEY_SOFT2], 1);
    EXPECT_EQ(TouchEffectManager::GetInstance().GetCount(), 1);
    driver.Step(10);
    EXPECT_EQ(TouchEffectManager::GetInstance().GetCount(), 0);
}

// Over the view a blank soft key's plate is dead: a click on it is no tap on the window under it, which takes a tap
// anywhere else, and its key goes back nowhere, while Escape still does. With a label the same corner and key answer.
TEST_F(Surfaces, ABlankSoftKeyOverTheViewAnswersNeitherItsClickNorItsKey) {
    Show([&](Graphics& g) {
        view.AddTouch(g, ID_DLGCMD, 0, 0, 1000, 1000, VALUE_SELECT | 1,
                      TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
    });
    int backs = 0;
    easel->update = [&] { backs += IsBackKeyPressed(); };
    const int& taps = easel->presses[Canvas::KEY_SELECT];
    const struct {
        const char* right;
        int corners;  // goings back by a click on the right corner
        int shifts;   // goings back by the right soft key's key
    } cases[] = {{"", 0, 0}, {"戻る", 1, 1}};
    for (const auto& c : cases) {
        easel->SetSoftLabel("", c.right);
        driver.Step(2);
        const int tapsBefore = taps;
        const int backsBefore = backs;
        driver.Click({80, 680});
        driver.Click({1200, 680});
        driver.Step(2);
        EXPECT_EQ(taps - tapsBefore, 0) << "the blank left corner, right " << c.right;
        EXPECT_EQ(backs - backsBefore, c.corners) << "the right corner, right " << c.right;
        driver.Click({640, 360});
        driver.Step(2);
        EXPECT_EQ(taps - tapsBefore, 1) << "a tap elsewhere on the view";
        driver.Press(engine::key::RIGHT_SHIFT);
        driver.Step(2);
        EXPECT_EQ(backs - backsBefore, c.shifts + c.corners) << "right " << c.right;
        driver.Press(engine::key::ESCAPE);
        driver.Step(2);
        EXPECT_EQ(backs - backsBefore, c.shifts + c.corners + 1) << "Escape, right " << c.right;
    }
}

TEST_F(Surfaces, ATouchedPersonSwellsOnTheSpot) {
    const Ref<Human> person = AppData::GetInstance().humans_[0];
    person->effect_pos = {200, 120};
    const auto isCovered = [] { return lab::Driver::Screenshot().At(200 * kZoom, 110 * kZoom).r > 0; };
    EXPECT_FALSE(isCovered());
    view.AddEffect(TouchEffect::ID_HUMAN, 0, 0, GameView::TEX_NONE, nullptr)->arg_ = person;
    driver.Step();
    EXPECT_TRUE(isCovered());
    EXPECT_EQ(driver.ErrorCount(), 0);
}

// The keys lie over the view's corners only where the screen is wide enough for them to stand beside the windows; on
// a screen nearer square, too short for a strip of keys below the square view, the view shrinks to leave the strip
// room, and the framework's forms take the view's scale.
TEST_F(Surfaces, ThePadTakesTheRoomThatTheScreenLeaves) {
    const struct {
        int width, height, chosen, mode, viewHeight;
    } screens[] = {
        {1280, 720, GamePad::MODE_FULL, GamePad::MODE_OVERLAP, 720},
        {720, 720, GamePad::MODE_PLAIN, GamePad::MODE_PLAIN, 720 - 146},
        {480, 530, GamePad::MODE_PLAIN, GamePad::MODE_PLAIN, 530 - 97},
        {480, 700, GamePad::MODE_FULL, GamePad::MODE_PLAIN, 700 - 97},
        {480, 800, GamePad::MODE_PLAIN, GamePad::MODE_PLAIN, 800 - 116},
        {480, 800, GamePad::MODE_FULL, GamePad::MODE_FULL, 800 - 240},
    };
    for (const auto& [width, height, chosen, mode, viewHeight] : screens) {
        AppData::GetInstance().sysSave_->ints[SYSSAVEI_PADMODE] = chosen;
        driver.Resize(width, height);
        driver.Step(5);
        EXPECT_EQ(pad.GetMode(), mode) << width << "x" << height;
        EXPECT_EQ(view.GetHeight(), viewHeight) << width << "x" << height;
        // The windows' square shows whole, clear of the keys.
        EXPECT_GE(view.GetGameHeight(), 240) << width << "x" << height;
        EXPECT_GE(view.GetGameWidth(), 240 + 2 * view.GetSideSoftWidth()) << width << "x" << height;
        EXPECT_EQ(view.GetSideSoftWidth(), mode == GamePad::MODE_OVERLAP ? 61 : 0) << width << "x" << height;
        EXPECT_FLOAT_EQ(IApplication::GetInstance().GetScaleRatio(), view.GetScaleRatio()) << width << "x" << height;
    }

    EXPECT_TRUE(pad.GetComponentId(GamePad::ID_PAD_OFF));
    driver.Click({160, 680});
    EXPECT_EQ(easel->presses[Canvas::KEY_LEFT], 1);
}

// The strip's soft keys stand at its two ends, also where the strip spans a canvas wider than the pad, under a view
// shrunk on a screen near square.
TEST_F(Surfaces, TheStripsSoftKeysStandAtItsEnds) {
    easel->SetSoftLabel("メニュー", "戻る");
    for (const auto& [width, height] : {std::pair{480, 720}, {720, 720}, {960, 720}}) {
        driver.Resize(width, height);
        driver.Step(5);
        ASSERT_EQ(pad.GetMode(), GamePad::MODE_PLAIN) << width;
        const float keyRow = static_cast<float>(view.GetY() + view.GetHeight() + 30);
        const int left = easel->presses[Canvas::KEY_SOFT1];
        const int right = easel->presses[Canvas::KEY_SOFT2];
        driver.Click({30, keyRow});
        driver.Click({static_cast<float>(width - 30), keyRow});
        EXPECT_EQ(easel->presses[Canvas::KEY_SOFT1] - left, 1) << width;
        EXPECT_EQ(easel->presses[Canvas::KEY_SOFT2] - right, 1) << width;
    }
}

// The framework's forms draw over the whole window, but the pad below a portrait view is drawn over them.
TEST_F(Surfaces, AMessageAlongTheBottomOfAFrameworkFormStaysAboveThePad) {
    AppData::GetInstance().sysSave_->ints[SYSSAVEI_PADMODE] = GamePad::MODE_FULL;
    driver.Resize(480, 700);
    Trophy::StartAchievementSystem({"FIRST_COIN"});
    FormManagerBase::GetInstance()->Push(MakeRef<TrophyManagementForm>());
    driver.Step(3);
    const auto yellow = [] {
        return std::ranges::count_if(lab::Driver::Screenshot().pixels, [](const engine::Color& pixel) {
            return pixel.r > 200 && pixel.g > 200 && pixel.b < 80;
        });
    };
    const auto padOnly = yellow();
    driver.Press(engine::key::RETURN);
    driver.Step(1);
    EXPECT_GT(yellow(), padOnly);
}

TEST_F(Surfaces, WithoutTheirPicturesTheSurfacesStillDrawAndPlay) {
    JarInflater nothing(String("no-such-pictures"));
    GameView::Load(nothing);
    GamePad::Load(nothing);
    easel->SetSoftLabel("", "戻る");
    Show([&](Graphics& g) {
        GameView::DrawImage(g, 10, 10, GameView::TEX_RIGHT_ARW_L);
        GameView::DrawScaledImage(g, 10, 40, 30, 30, GameView::TEX_MARKER_CENTER);
        GamePad::DrawImage(g, 0, 0, pad::TEX_BG_SHOW);
    });
    view.AddEffect(TouchEffect::ID_BUTTON, 20, 20, GameView::TEX_LEFT_ARW_L, nullptr);
    driver.Click({1200, 680});
    driver.Step(3);
    EXPECT_EQ(easel->presses[Canvas::KEY_SOFT2], 1);
    EXPECT_EQ(driver.ErrorCount(), 0);

    JarInflater pictures(Storage::Read(Storage::MEDIA_RESOURCE, false, "system.dat"));
    GameView::Load(pictures);
    GamePad::Load(pictures);
}

}  // namespace
}  // namespace brix::game
