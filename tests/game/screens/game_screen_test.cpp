#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/input_event.h"
#include "engine/prompts.h"
#include "framework/app/application.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/motion_event.h"
#include "framework/forms/touch_component.h"
#include "framework/forms/touch_event.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/mouse_input.h"
#include "framework/io/file_failure.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_base.h"
#include "framework/media/sound_player.h"
#include "framework/platform/velto_plugin.h"
#include "game/app/calendar.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/game_constants.h"
#include "game/app/game_surface.h"
#include "game/app/popup_ids.h"
#include "game/app/soft_label.h"
#include "game/app/touch_ids.h"
#include "game/app/translate.h"
#include "game/app/window_request.h"
#include "game/data/event_data.h"
#include "game/data/extend_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/popular_bonus_data.h"
#include "game/data/shop_list.h"
#include "game/data/store_accounts.h"
#include "game/data/store_params.h"
#include "game/data/tutorial_data.h"
#include "game/screens/game_form.h"
#include "game/screens/game_form_support.h"
#include "game/screens/game_pad.h"
#include "game/screens/game_view.h"
#include "game/screens/title_form.h"
#include "game/sim/camera.h"
#include "game/sim/floor_labels.h"
#include "game/sim/game_machine.h"
#include "game/sim/group.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/state/friend_bonus.h"
#include "game/state/month_end_report.h"
#include "game/state/store_indexes.h"
#include "game/state/time_bar.h"
#include "game/state/user_data.h"
#include "game/windows/events/game_event_window.h"
#include "game/windows/menus/menu_id.h"
#include "game/windows/menus/new_game_window.h"
#include "game/windows/narration/talk_window.h"
#include "game/windows/store/machine_list_window.h"
#include "game/windows/sub_form.h"
#include "ids/events.h"
#include "ids/sound.h"
#include "lab/play/controls.h"
#include "lab/play/looks.h"
#include "support/game_test.h"
#include "support/overlap.h"
#include "support/paced_clicks.h"

namespace brix::game {
namespace {

using namespace screen;

class GameScreenTest : public test::GameTest {
protected:
    void SetUp() override { StartNewGame(); }
    static GameForm& Form() { return GameForm::GetInstance(); }

    // Enter, or a click at `at`, and the frames after it up to the third.
    void PressOnTheTalk(bool byKey, engine::Vec2 at) {
        if (byKey) {
            driver.Press(engine::key::RETURN);
            driver.Step(2);
        } else {
            engine::Input::Get().PostClick(at);
            driver.Step(3);
        }
    }

    // The menu's panel among a frame's marks: the largest frame of a form other than the floor's; none if no window
    // drew one.
    static const MediaDiagnostics::Mark* MenusPanel(const std::vector<MediaDiagnostics::Mark>& marks) {
        const MediaDiagnostics::Mark* panel = nullptr;
        for (const MediaDiagnostics::Mark& frame : marks) {
            if (frame.kind != MediaDiagnostics::Mark::Kind::Frame || frame.form == marks.front().form) continue;
            if (!panel || frame.box.Width() * frame.box.Height() > panel->box.Width() * panel->box.Height())
                panel = &frame;
        }
        return panel;
    }

    // The items held, of every kind together.
    static int HeldItems() {
        int have = 0;
        for (const Ref<ItemData>& item : App().itemData_) have += item->haveNum_;
        return have;
    }

    // Opens the build list from the menu, m as a player presses it, on its first tab; none if the menu did not open.
    Ref<SubForm> OpenBuildListOnItsFirstTab() {
        driver.Press('m');
        driver.Step(4);
        if (TopWindow() != Form().menu_) return nullptr;
        const Ref<SubForm> list = Form().menu_->Open(TYPE_BUILD);
        driver.Step(40);
        list->page_ = 0;
        return list;
    }

    // The view follows the floor's first guest, who is returned (null when there is none); a press that falls
    // through onto the floor then opens the guest's window, which `IsOpenFor` tells.
    static Ref<Human> FollowAGuest() {
        const auto guest =
            std::ranges::find_if(App().humans_, [](const Ref<Human>& h) { return !h->Is_charaType_passer(); });
        if (guest == App().humans_.end()) return nullptr;
        Camera& camera = Camera::GetInstance();
        camera.cursorCnt_ = Camera::CURSOR_MAX;
        camera.subPlayer_ = *guest;
        camera.ChangeState(Camera::STATE_CHASE);
        return *guest;
    }
    static bool IsOpenFor(const Ref<Human>& guest) { return TopWindow() && TopWindow()->chara_ == guest; }

    // Presses the key `code` after `frames` of 50 ms and a frame more, and says whether the buzzer sounded at it.
    bool KeyBuzzesAfter(int code, int frames) {
        const Ref<SoundBase>& buzzer = App().resSound_->sound[RESSOUND_SND_SE_BU];
        driver.Step(frames);
        SoundPlayer::GetInstance().Stop(buzzer);
        driver.Send(engine::KeyInput{.code = code, .down = true});
        driver.Send(engine::KeyInput{.code = code, .down = false});
        driver.Step();
        return buzzer->GetState() == SoundBase::PLAYING;
    }
    // Presses z after `frames` of 50 ms, and says whether the buzzer sounded at it.
    bool ZBuzzesAfter(int frames) { return KeyBuzzesAfter('z', frames - 1); }

    // Clicks `spot`, in the game's picture at 1280x720, on the month's report, and checks that it opened the machines'
    // list without hurrying the page on as well, or, where it `opens` nothing, that it was the page's tap, which brings
    // the page's count to `tapped` at least. The list opened is closed again.
    void ClickOnTheReport(Point spot, bool opens, int tapped) {
        const auto count = [] { return Store().paramI_[PARAMI_ENDMONTH_STATECNT]; };
        const int shown = count();
        const GameForm& form = Form();
        driver.Click({static_cast<float>(spot.X) * 1280 / form.GetGameWidth(),
                      static_cast<float>(spot.Y) * 720 / form.GetGameHeight()});
        driver.Step(2);
        EXPECT_EQ(TopKind() == TYPE_INFO_GAMEMACHINE_NEW, opens) << TopKind();
        if (opens) {
            EXPECT_LT(count(), shown + 10) << "the click was taken for a tap on the page as well";
            driver.Press(engine::key::ESCAPE);
            driver.Step(12);
        } else {
            EXPECT_GE(count(), tapped) << "the click was not the page's tap";
        }
    }

    // Moves the view, with its cursor, so that it stands at `at`.
    static void MoveViewTo(PointF at) {
        Camera::pos.x_ = Camera::cursor_pos.x_ = at.X;
        Camera::pos.y_ = Camera::cursor_pos.y_ = at.Y;
    }

    // Clicks at `at` on a floor without people, the button let go a frame later, `frames` of 50 ms in all.
    void ClickAmongNoPeople(lab::Driver::Vec2 at, int frames) {
        App().humans_.Clear();
        driver.Send(engine::MouseMoveInput{at});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        driver.Step();
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        driver.Step(frames - 1);
    }

    // Where the view's cursor stands: a click that the floor takes brings it there.
    static PointF ViewCursor() { return PointF(Camera::cursor_pos.x_, Camera::cursor_pos.y_); }

    // Clicks kept at `spot` at `beat` (frames of 50 ms) for about two and a half seconds, once a window has closed
    // onto the floor with the view's cursor at `cursor`: none moves the cursor or opens a window, and one after a
    // look is taken. Then the floor is left clear for the next case.
    void ExpectKeptClicksTakenOnlyAfterALook(lab::Driver::Vec2 spot, int beat, PointF cursor, const char* past) {
        const auto untouched = [&] { return ViewCursor() == cursor && TopWindow() == nullptr; };
        for (int i = 0; i < 48 / beat + 2; ++i) {
            ClickAmongNoPeople(spot, beat);
            EXPECT_TRUE(untouched()) << "click " << i << " past " << past << ", over " << TopKind();
        }
        driver.Step(70);
        ClickAmongNoPeople(spot, 3);
        EXPECT_FALSE(untouched()) << "a click after a look";
        lab::DiscardWindows(driver);
        driver.Step(5);
    }

    // Back in Menu's corner closes the window on top, and Menu clicked there 0.6 s after opens the menu.
    void ExpectMenuOpensAfterBackInItsCorner(const char* window) {
        const lab::Driver::Vec2 menuCorner{1200, 680};
        ClickAmongNoPeople(menuCorner, 12);
        ASSERT_EQ(TopWindow(), nullptr) << "Back leaves " << window;
        ClickAmongNoPeople(menuCorner, 3);
        EXPECT_EQ(TopWindow(), Form().menu_) << "Menu clicked 0.6 s after Back";
    }

    // Brings the view, and with it its cursor, over the machine on a floor without people, which picks it.
    void PickWithTheView(const Ref<GameMachine>& machine) {
        App().humans_.Clear();
        const Point at = machine->GetCenterSpos();
        GameForm::SetCameraPosition(at.X, at.Y);
        Camera::GetInstance().cursorCnt_ = 0;
        driver.Step(3);
        ASSERT_EQ(Camera::GetInstance().subGameMachine_, machine);
    }

    // Looks at the floor with the view moved from where it stands over a grid of `reach` each way, `across` and
    // `down` apart, and puts the view back where it stood.
    static void SweepTheView(float reach, float across, float down, const std::function<void(float, float)>& look) {
        const PointF start(Camera::pos.x_, Camera::pos.y_);
        for (float dy = -reach; dy <= reach; dy += down) {
            for (float dx = -reach; dx <= reach; dx += across) {
                MoveViewTo({start.X + dx, start.Y + dy});
                look(dx, dy);
            }
        }
        MoveViewTo(start);
    }

    // The marks of a settled frame of the screen at `width` x `height`, after `steps` frames at that size; the marks
    // are no longer kept after it.
    std::vector<MediaDiagnostics::Mark> MarksAtSize(int width, int height, int steps) {
        driver.Resize(width, height);
        driver.Step(steps);
        std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        MediaDiagnostics::KeepMarks(false);
        return marks;
    }

    // Sharing more than a pixel each way.
    static bool Meets(const RectangleF& a, const RectangleF& b) {
        return std::min(a.right, b.right) - std::max(a.left, b.left) > 1 &&
               std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > 1;
    }

    // The screen's pixels to one pixel of the floor's picture, on a screen `width` wide.
    float ScreenPixelsPerPicturePixel(int width) {
        return static_cast<float>(width) / static_cast<float>(Form().GetGameWidth());
    }

    // Where the guests' plates stand on the screen, `perPixel` screen pixels to one of the picture's.
    static std::vector<RectangleF> PlatesOnScreen(float perPixel) {
        std::vector<RectangleF> plates;
        for (const PersonsLabel& label : GetPeoplesLabels()) {
            const Rect& room = label.room;
            plates.emplace_back(room.X * perPixel, room.Y * perPixel, (room.X + room.Width) * perPixel,
                                (room.Y + room.Height) * perPixel);
        }
        return plates;
    }

    // What lies over the floor for good in these marks, in the screen's pixels at `width`: the top bar's rows, the
    // side menu, the speed-up button, the meter under the bar and the popularity gauge. The bar's picture steps in
    // to the right as it goes down; its box's corner under the clock is the floor's.
    static constexpr float kScreenHeight = 720;
    static std::vector<std::pair<std::string, RectangleF>> CoversOverTheFloor(
        const std::vector<MediaDiagnostics::Mark>& marks, int width) {
        const float unit = static_cast<float>(width) / static_cast<float>(GameForm::VIEW_W);
        std::vector<std::pair<std::string, RectangleF>> covers;
        for (const Rect& row : Form().GetTopBarOutline()) {
            covers.emplace_back("the top bar", RectangleF(row.X * unit, row.Y * unit, (row.X + row.Width) * unit,
                                                          (row.Y + row.Height) * unit));
        }
        for (const MediaDiagnostics::Mark& mark : marks) {
            const std::string what = mark.what.ToUtf8();
            const bool plate =
                !mark.scenery && what.find("top_bar") == std::string::npos &&
                std::ranges::any_of(std::array{"minimenu", "menu_icon", "speedup", "businessact", "popular"},
                                    [&](const char* name) { return what.find(name) != std::string::npos; });
            if (plate) covers.emplace_back(what, mark.box);
            // On a wide view the soft keys' frames stand over the floor's bottom corners.
            const bool softKey = mark.kind == MediaDiagnostics::Mark::Kind::Art && !mark.scenery &&
                                 mark.box.bottom >= kScreenHeight - 1 && mark.box.top > kScreenHeight / 2 &&
                                 (mark.box.left <= 0 || mark.box.right >= static_cast<float>(width) - 1);
            if (softKey && width > kScreenHeight) covers.emplace_back("the soft keys", mark.box);
        }
        return covers;
    }

    // The first guest on the floor with a row of its own, once one has come.
    Ref<Human> WaitForAGuest() {
        Ref<Human> person;
        driver.StepUntil([&] {
            for (const Ref<Human>& each : App().humans_) {
                if (each->Is_charaType_guest() && each->Get_guestData()) person = each;
            }
            return person != nullptr;
        });
        return person;
    }

    // The person's next count of experience raises its level, and the first level-up's talk has not been had.
    static void DueToLevelUp(const Ref<Human>& person) {
        App().eventNum_[EVENT_INIT_LVUP] = 0;
        person->exp_.points = GuestData::GetNextLvUpExp(person->Get_guestData()->gameLv_) - 1;
        person->exp_.stock = person->exp_.stockTotal = 5;
        person->exp_.state = ExpDisplay::kCounting;
        person->exp_.count = 1000;
    }

    // Frames of the given length, as a slow machine draws them.
    void StepFrames(int frames, int frameMillis) {
        for (int i = 0; i < frames; ++i) engine::Clock::Advance(frameMillis), driver.Step();
    }

    // A click on the pad's Save or Menu, `key`, at its middle, on frames of `frameMillis`, held for a frame; says
    // whether the corner showed its label as the click went down, and expects the click to have done what it showed.
    // A blank corner is clicked where its key last stood lit at this size.
    bool ClickACornerAsItShows(int key, int frameMillis, const testing::Message& at) {
        GamePad& pad = GamePad::GetInstance();
        const std::pair place(Form().GetGameWidth(), key);
        if (const Ref<TouchComponent> button = pad.GetComponentId(key)) {
            cornerMiddles_[place] =
                pad.LocalTouchToScreen(button->x + button->width / 2, button->y + button->height / 2);
        }
        const auto known = cornerMiddles_.find(place);
        EXPECT_NE(known, cornerMiddles_.end()) << at;
        if (known == cornerMiddles_.end()) return false;
        const TouchPosition middle = known->second;
        const bool shown =
            !GamePad::GetSoftLabel(key == GamePad::ID_SOFT1 ? Canvas::SOFT_KEY_1 : Canvas::SOFT_KEY_2).IsNullOrEmpty();
        engine::Clock::Advance(frameMillis);
        driver.Send(engine::MouseMoveInput{{static_cast<float>(middle.x), static_cast<float>(middle.y)}});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        StepFrames(1, frameMillis);
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        StepFrames(4, frameMillis);
        const bool menuUp = FormManager::GetInstance().GetFormIndex(Form().menu_) >= 0;
        const bool opened = key == GamePad::ID_SOFT1 ? TopKind() == TYPE_SAVE : menuUp;
        EXPECT_EQ(opened, shown) << at << ", over " << TopKind();
        return shown;
    }
    std::map<std::pair<int, int>, TouchPosition> cornerMiddles_;

    // Closes the Save or the menu that a corner opened, and the windows under it.
    void CloseWhatTheCornerOpened() {
        while (FormManager::GetInstance().GetFormIndex(Form().menu_) >= 0 || TopKind() == TYPE_SAVE) {
            ClickKey(kBack);
            driver.Step(3);
        }
        driver.Prompts().dialogs.clear();
    }

    // A click at `at` whose button stays down for `framesHeld` frames, and four frames after it.
    void ClickHolding(engine::Vec2 at, int framesHeld, int frameMillis) {
        engine::Clock::Advance(frameMillis);
        driver.Send(engine::MouseMoveInput{at});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        StepFrames(framesHeld, frameMillis);
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        StepFrames(4, frameMillis);
    }

    // The same on the floor's Menu in the wide window.
    void ClickMenuHolding(int framesHeld, int frameMillis) { ClickHolding({1200, 680}, framesHeld, frameMillis); }

    // The money runs out, and the talk about it comes up by itself over the floor; no question has been asked yet.
    bool StartTheTalkOfDebt() {
        driver.Prompts().dialogs.clear();
        App().eventNum_[EVENT_MONEY_MINUS] = 0;
        App().save_->lngs[SAVEL_MONEY] = -1;
        return driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 10);
    }

    // From the floor, Menu > Action > the entry in the given row, whose talk comes up first the first time.
    bool OpenActionWithItsTalk(int row) {
        ClickKey(kBack);
        if (!driver.ClickArea(ID_MAINMENU, VALUE_SELECT | 1)) return false;  // Action
        driver.Step(5);
        if (!driver.ClickArea(ID_LIST, VALUE_SELECT2 | row)) return false;
        return driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 20);
    }

    // From the floor, Menu > Action > Shop, whose greeting has been had, and two seconds on; false when it did not
    // open.
    bool OpenTheShop() {
        ClickKey(kBack);
        if (!driver.ClickArea(ID_MAINMENU, VALUE_SELECT | 1)) return false;  // Action
        driver.Step(5);
        if (!driver.ClickArea(ID_LIST, VALUE_SELECT2 | 2)) return false;  // Shop
        if (!driver.StepUntil([] { return TopKind() == TYPE_SHOPPING_TOP; }, 20)) return false;
        driver.Step(40);
        return true;
    }

    // The talk of the Action entry in `row` read on by presses `framesBetween` frames apart, which go on four times
    // past its close: the window that it leaves, `held`, takes none of them; once the presses have rested for longer
    // than a reader's pace, one more opens `rested`, and nothing has been paid.
    void PressOnPastTheTalkOf(int row, int framesBetween, const std::function<void()>& press, int held, int rested,
                              int pressesPastTheTalk = 4) {
        App().save_->lngs[SAVEL_MONEY] = 50000;
        ASSERT_TRUE(OpenActionWithItsTalk(row));
        for (int i = 0; i < 20 && TopKind() == TYPE_TALK; ++i) {
            driver.Step(framesBetween);
            press();
        }
        for (int i = 0; i < pressesPastTheTalk; ++i) {
            driver.Step(framesBetween);
            press();
            driver.Step();
            EXPECT_EQ(TopKind(), held) << "press " << i << " past the talk";
        }
        driver.Step(40);  // two seconds
        press();
        driver.Step(5);
        EXPECT_EQ(TopKind(), rested);
        EXPECT_EQ(App().GetMoney(), 50000);
        lab::DiscardWindows(driver);
        driver.Step(5);
    }
};

TEST_F(GameScreenTest, TheWheelZoomsWhileTheSideMenuIsOpen) {
    driver.Wheel(5);
    driver.Step(2);
    EXPECT_GT(Form().scale_, 100);
    EXPECT_FALSE(TopWindow());
}

// From full size, one notch leaves the hold that a pinch keeps there.
TEST_F(GameScreenTest, EachNotchOfTheWheelIsAStepOfTheZoom) {
    int scale = Form().scale_;
    for (const float notch : {1.0f, 1.0f, -1.0f, -1.0f, -1.0f}) {
        driver.Wheel(notch);
        driver.Step(2);
        EXPECT_EQ(Form().scale_ > scale, notch > 0) << "from " << scale;
        EXPECT_NE(Form().scale_, scale);
        scale = Form().scale_;
    }
}

// A zoom key tapped down and up between two frames zooms as a notch of the wheel does, from full size too.
TEST_F(GameScreenTest, EachTapOfAZoomKeyIsAStepOfTheZoom) {
    int scale = Form().scale_;
    for (const int code : {engine::key::KEYPAD_PLUS, engine::key::KEYPAD_PLUS, engine::key::KEYPAD_MINUS, int{'-'},
                           engine::key::KEYPAD_MINUS}) {
        driver.Send(engine::KeyInput{.code = code, .down = true});
        driver.Send(engine::KeyInput{.code = code, .down = false});
        driver.Step(3);
        EXPECT_EQ(Form().scale_ > scale, code == engine::key::KEYPAD_PLUS) << "from " << scale;
        EXPECT_NE(Form().scale_, scale) << code;
        scale = Form().scale_;
    }
}

TEST_F(GameScreenTest, TheMapStaysUnderTheDraggingPointer) {
    Form().CaptureMode();  // No event interrupts it, and the camera does not glide on.
    Form().SetScale(500);
    driver.Step(2);

    // Three window pixels make one of the view, and at the largest scale two of those make one of the map.
    const float before = Camera::pos.x_;
    driver.Drag({702, 360}, {711, 360});
    EXPECT_EQ(Camera::pos.x_, before) << "a tap may stray by three pixels";
    driver.Drag({702, 360}, {582, 360});
    EXPECT_EQ(Camera::pos.x_, before + 20);
}

// The pinch runs 40 units past 100 before the scale grows, and tops out at 240 for 200 %.
TEST_F(GameScreenTest, APinchHoldsAtFullSizeForAWhileAndEndsTheDrag) {
    const auto camera = MakeRef<TouchComponent>();
    camera->id = ID_CAMERA;
    const auto touch = [&](int type, int x, int pinch = 0) {
        TouchEvent e(type, camera);
        e.x = x;
        e.y = 100;
        e.pinch = pinch;
        Form().OnTouchEvent(e);
    };
    ASSERT_EQ(Form().GetScaleMin(), 75);
    const struct {
        int pinch, scale;
    } pinches[] = {{0, 100}, {21, 101}, {-42, 99}, {141, 200}, {30, 200}, {-1000, 75}, {45, 100}};
    for (const auto& [pinch, scale] : pinches) {
        touch(TouchEvent::TYPE_PINCH, 0, pinch);
        EXPECT_EQ(Form().scale_, scale) << "after " << pinch;
    }

    touch(TouchEvent::TYPE_DOWN, 100);
    touch(TouchEvent::TYPE_PINCH, 100, 1);
    const float before = Camera::pos.x_;
    touch(TouchEvent::TYPE_GRID_DRAG, 150);
    EXPECT_EQ(Camera::pos.x_, before);
    touch(TouchEvent::TYPE_UP, 150);
}

TEST_F(GameScreenTest, TheQueueRunsWindowsUpToTheFirstOtherCommand) {
    Form().AddCommandScene(1);
    Form().AddCommandSubForm(TYPE_SAVE);
    Form().AddCommandSpecial(nullptr);
    Form().AddCommandWait(5);
    Form().Script();
    EXPECT_EQ(TopWindow()->type_, TYPE_SAVE);
    EXPECT_EQ(Form().GetFirstScript()->kind, GameForm::Command::SCR_WAIT);
}

// Each step counts itself in stateCnt_, which only a change of state resets.
TEST_F(GameScreenTest, TheDoubleSpeedSettingRunsTwoStepsAFrameOnlyOnTheFloor) {
    SaveInt(SAVEI_GAME_SPEED) = 1;
    int before = Form().stateCnt_;
    Form().Update();
    EXPECT_EQ(Form().stateCnt_ - before, 2);

    Form().CaptureMode();
    before = Form().stateCnt_;
    Form().Update();
    EXPECT_EQ(Form().stateCnt_ - before, 1);
}

// At double speed every frame runs two steps, so an odd count shows a frame whose second step did not run.
TEST_F(GameScreenTest, AStepThatOpensAWindowEndsTheFramesSteps) {
    SaveInt(SAVEI_GAME_SPEED) = 1;
    const int before = Form().stateCnt_;
    ClickKey(Canvas::KEY_SOFT1);
    ASSERT_TRUE(TopWindow());
    EXPECT_EQ(TopWindow()->type_, TYPE_SAVE);
    EXPECT_EQ((Form().stateCnt_ - before) % 2, 1);
}

// The report stands high enough in either shape that the notices rise under it and its details button while it shows.
TEST_F(GameScreenTest, NoticesRiseUnderTheMonthsReportInEitherShape) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        driver.Step(2);
        Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_FADEIN);
        // The report pays the month's bill and says so; the notice that counts here is the one below.
        ClearPopupMessages();
        AddPopupMessage(PUPID_STORE_CLOSE, "", 0);
        Play(20);
        ASSERT_EQ(GetPopupMessages().Size(), 1) << width;
        EXPECT_GT(GetPopupMessages()[0].counter, 0) << width;
        EXPECT_TRUE(MonthEndReport::IsShown()) << width;
        MonthEndReport::Finish_endMonth();
    }
}

// The top five's points stand right-aligned in the report's white box, their outline short of its inner border by a
// clear column, however many digits they have, in either shape.
TEST_F(GameScreenTest, TheTopFivesPointsKeepClearOfTheBoxsBorder) {
    using MediaDiagnostics::Mark;
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        driver.Step(2);
        MonthEndReport& report = Store().monthEnd_;
        report.Start_endMonth(ENDMONTHSTATE_POPULAR5);
        report.dayPopularGameList_.Clear();
        for (const int points : {1000, 100, 10, 7, 1}) report.dayPopularGameList_.AddElement({0, points, 0});
        const std::vector<Mark> marks = SettledFrameMarks();
        MediaDiagnostics::KeepMarks(false);
        // The report's window is 180 wide, and its white box, 154 wide, starts 13 to the right of it.
        const Mark* box = nullptr;
        float unit = 0;
        for (const Mark& window : marks) {
            unit = (window.box.right - window.box.left) / 180;
            const auto inner = std::ranges::find_if(marks, [&](const Mark& mark) {
                return window.kind == Mark::Kind::Frame && mark.kind == Mark::Kind::Frame &&
                       std::abs(mark.box.left - (window.box.left + 13 * unit)) < 1 &&
                       std::abs(mark.box.right - mark.box.left - 154 * unit) < 1;
            });
            if (inner == marks.end()) continue;
            box = &*inner;
            break;
        }
        ASSERT_NE(box, nullptr) << width << "x" << height;
        int words = 0;
        for (const Mark& mark : marks) {
            if (!mark.what.ToUtf8().starts_with("[winobj_pt")) continue;
            ++words;
            // The border is the box's second column from its right edge; the one before it stays white.
            EXPECT_LE(mark.ink.value_or(mark.box).right, box->box.right - 3 * unit)
                << width << "x" << height << ", points word at " << mark.box.left;
        }
        EXPECT_EQ(words, 5) << width << "x" << height;
        MonthEndReport::Finish_endMonth();
        driver.Step(2);
    }
}

class TopFiveNames : public test::GameTest, public testing::WithParamInterface<const char*> {
protected:
    TopFiveNames() : GameTest({.dataFolder = "", .language = GetParam()}) {}
    void SetUp() override { StartNewGame(); }
};

// Every machine's name, with four digits of points: the mood icon after the name keeps clear of the points, and the
// name of the icon, in either shape and on a screen near four by three. Two units part the name's width from the icon,
// which leave at least a unit clear of its last letter's ink; a name scaled into its room reached through more. After
// a name that fills its room the face's outline met the points' outline.
TEST_P(TopFiveNames, TheMoodIconKeepsClearOfTheNameAndOfWidePoints) {
    using MediaDiagnostics::Mark;
    std::vector<int> games;
    for (const Ref<GameData>& game : App().gameData_) {
        if (game->Is_playInfo_gameMachine()) games.push_back(game->id_);
    }
    ASSERT_GT(games.size(), 10U);
    const auto meets = [](const RectangleF& a, const RectangleF& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}, std::pair{1280, 1024}}) {
        // A fresh day for each shape, before the store's evening comes over the report.
        StartNewGame();
        driver.Resize(width, height);
        driver.Step(2);
        for (std::size_t first = 0; first < games.size(); first += 5) {
            MonthEndReport& report = Store().monthEnd_;
            report.Start_endMonth(ENDMONTHSTATE_POPULAR5);
            report.dayPopularGameList_.Clear();
            for (std::size_t row = first; row < std::min(first + 5, games.size()); ++row) {
                report.dayPopularGameList_.AddElement({games[row], row % 2 == 0 ? 9999 : 1000, 0});
            }
            const std::vector<Mark> marks = SettledFrameMarks();
            MediaDiagnostics::KeepMarks(false);
            int icons = 0;
            for (const Mark& icon : marks) {
                if (!icon.what.ToUtf8().starts_with("[icon_nico")) continue;
                ++icons;
                const float unit = (icon.box.right - icon.box.left) / 16;
                const RectangleF face = icon.ink.value_or(icon.box);
                for (const Mark& other : marks) {
                    const std::string what = other.what.ToUtf8();
                    const RectangleF ink = other.ink.value_or(other.box);
                    if (other.kind == Mark::Kind::Text && ink.right <= face.left && ink.bottom > face.top &&
                        ink.top < face.bottom && ink.right > face.left - 20 * unit) {
                        EXPECT_GE(face.left - ink.right, unit - 0.01f)
                            << width << "x" << height << ": " << what << " against its icon";
                    }
                    const bool points = what.starts_with("[number08") || what.starts_with("[winobj_pt01");
                    if (points && ink.left >= face.right && ink.bottom > face.top && ink.top < face.bottom &&
                        ink.left < face.right + 20 * unit) {
                        EXPECT_GE(ink.left - face.right, 2 * unit - 0.01f)
                            << width << "x" << height << ": the icon at " << icon.box.left << " against the points";
                    }
                    if (!points && other.kind != Mark::Kind::Text) continue;
                    EXPECT_FALSE(meets(other.ink.value_or(other.box), icon.box))
                        << width << "x" << height << ": " << what << " meets the icon at " << icon.box.left;
                }
            }
            EXPECT_EQ(icons, static_cast<int>(std::min<std::size_t>(5, games.size() - first)))
                << width << "x" << height << ", from " << first;
            MonthEndReport::Finish_endMonth();
            driver.Step(2);
        }
    }
}

// The friends' panel at rest: its heading keeps clear of the panel's right frame by as much as the money line does,
// for either kind of notice.
TEST_P(TopFiveNames, TheFriendsPanelsHeadingStandsInsideItsFrame) {
    using MediaDiagnostics::Mark;
    constexpr float kMargin = 4;
    for (const int type : {FRIENDBONUSTYPE_BEFRIEND, FRIENDBONUSTYPE_REQUESTOK}) {
        FriendBonus& friends = Store().friendBonus_;
        friends.friendBonusList_.Clear();
        friends.Regist_friendBonus(type, App().guestData_[0]->id_, App().guestData_[1]->id_, 2, 2, 100);
        friends.friendBonusList_[0].cnt = 30;
        const std::vector<Mark> marks = SettledFrameMarks();
        MediaDiagnostics::KeepMarks(false);
        const auto panel = std::ranges::find_if(
            marks, [](const Mark& mark) { return mark.what.ToUtf8().find("guestbonus_back") != std::string::npos; });
        ASSERT_NE(panel, marks.end());
        const float frameRight = panel->ink.value_or(panel->box).right;
        // The panel's picture is 95 wide; the marks are in the screen's pixels.
        const float margin = kMargin * (panel->box.right - panel->box.left) / 95;
        const float headingsFoot = panel->box.top + (panel->box.bottom - panel->box.top) / 3;
        int headings = 0;
        for (const Mark& text : marks) {
            if (text.kind != Mark::Kind::Text || text.box.top > headingsFoot) continue;
            if (text.box.left < panel->box.left || text.box.right > panel->box.right) continue;
            ++headings;
            EXPECT_LE(text.ink.value_or(text.box).right, frameRight - margin) << text.what.ToUtf8();
            EXPECT_GE(text.ink.value_or(text.box).left, margin) << text.what.ToUtf8();
        }
        EXPECT_EQ(headings, 1) << type;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TopFiveNames, testing::Values("en", "ja"));

// A window whose frame reaches the friends' panel, as the news of a guest's tenth friend does at its corner on a wide
// view, hides the panel whole until it closes; a window clear of it, as the talk there, leaves it shown, unless it came
// up while the panel was sliding in, which the stopped floor would have held cut by the screen's edge.
TEST_F(GameScreenTest, TheFriendsPanelWaitsUnderAWindowThatReachesIt) {
    driver.Resize(1280, 720);
    const auto panelShown = [&] {
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        MediaDiagnostics::KeepMarks(false);
        return std::ranges::any_of(marks, [](const MediaDiagnostics::Mark& mark) {
            return mark.what.ToUtf8().find("guestbonus_back") != std::string::npos;
        });
    };
    const struct {
        const char* what;
        bool reaches;
        int count;  // 30 at rest, 2 sliding in
        bool shown;
    } cases[] = {
        {"the tenth friend's news", true, 30, false},
        {"a talk", false, 30, true},
        {"a talk over the panel sliding in", false, 2, false},
    };
    for (const auto& [what, reaches, count, shown] : cases) {
        SCOPED_TRACE(what);
        FriendBonus& friends = Store().friendBonus_;
        friends.friendBonusList_.Clear();
        friends.Regist_friendBonus(FRIENDBONUSTYPE_BEFRIEND, App().guestData_[0]->id_, App().guestData_[1]->id_, 2, 2,
                                   100);
        friends.friendBonusList_[0].cnt = count;
        if (reaches) {
            FormManagerBase::RunByItself(
                [] { OpenWindow({.type = TYPE_BEFRIEND10, .guestData = App().guestData_[0]}); });
        } else {
            ASSERT_TRUE(StartTheTalkOfDebt());
        }
        driver.Step(10);
        ASSERT_TRUE(TopWindow());
        EXPECT_EQ(panelShown(), shown);
        // Hidden, the panel spends none of its time past the step that brought the window up: it shows its whole run
        // once the window has gone.
        if (!shown) {
            EXPECT_LE(friends.friendBonusList_[0].cnt - count, 1);
        }
        App().save_->lngs[SAVEL_MONEY] = 1000;
        DismissWindows();
        driver.Step(3);
        EXPECT_TRUE(panelShown()) << "once the window has closed";
    }
}

// A click on Details opens the machines' list over the report's first page, at any moment of the page once it has
// come up and at either speed; the report waits under the list, and is still there once it is closed.
TEST_F(GameScreenTest, AClickOnTheReportsDetailsOpensTheMachinesList) {
    const auto count = [] { return Store().paramI_[PARAMI_ENDMONTH_STATECNT]; };
    const auto page = [] { return Store().paramI_[PARAMI_ENDMONTH_STATE]; };
    for (const auto& [speed, moment] : {std::pair{0, 12}, std::pair{0, 90}, std::pair{1, 40}}) {
        SaveInt(SAVEI_GAME_SPEED) = speed;
        Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_FADEIN);
        ASSERT_TRUE(driver.StepUntil([&] { return page() == ENDMONTHSTATE_INCOME && count() >= moment; }))
            << "at " << moment << ", over the report " << TopKind();
        ASSERT_TRUE(driver.ClickArea(ID_KEYCLICK, KEYID_1)) << "at " << moment;
        driver.Step(2);
        ASSERT_EQ(TopKind(), TYPE_INFO_GAMEMACHINE_NEW) << "speed " << speed << ", at " << moment;
        const int shown = count();
        EXPECT_LT(shown, moment + 10) << "the click was taken for a tap on the page as well";
        driver.Step(120);
        EXPECT_EQ(page(), ENDMONTHSTATE_INCOME) << "speed " << speed << ", at " << moment;
        EXPECT_EQ(count(), shown) << "the report ran on under the list";
        // Back closes the list alone; the report is still there under the floor's own windows.
        driver.Press(engine::key::ESCAPE);
        driver.Step(12);
        EXPECT_NE(TopKind(), TYPE_INFO_GAMEMACHINE_NEW) << "speed " << speed << ", at " << moment;
        EXPECT_TRUE(MonthEndReport::IsShown());
        MonthEndReport::Finish_endMonth();
        driver.Step(2);
    }
}

// Move on the list that the report's Details opened slides the view to the machine, and the report, which stays up
// over the floor, stands beside it: centred on the machine, the view left it under the report's middle, and nothing
// seemed to happen. Each machine shows, in both shapes, all or nearly all of it clear of the report; the cursor rests
// on it.
TEST_F(GameScreenTest, MoveFromTheReportsDetailsShowsTheMachineClearOfTheReport) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        driver.Resize(width, height);
        DismissWindows();
        driver.Step(5);
        const Vector<Ref<GameMachine>> machines = MachineListWindow::ListMachines(0);
        ASSERT_GE(machines.Size(), 2);
        for (int row = 0; row < machines.Size(); ++row) {
            SCOPED_TRACE(row);
            Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_INCOME);
            driver.Step(15);
            ASSERT_TRUE(driver.ClickArea(ID_KEYCLICK, KEYID_1));
            driver.Step(2);
            ASSERT_EQ(TopKind(), TYPE_INFO_GAMEMACHINE_NEW);
            for (int i = 0; i < row; ++i) ClickKey(kDown);
            ClickKey(kLeftSoftKey);
            ASSERT_TRUE(driver.StepUntil([&] { return !TopWindow() && Form().GetState() == GameForm::STATE_MAIN; }));
            driver.Step(2);
            ASSERT_TRUE(MonthEndReport::IsShown());
            // The view's pixels, every other one, at which the machine's own picture is drawn.
            const std::vector<Rect> covers = MonthEndReport::GetCovers();
            const int scale = Form().GetScale();
            int shown = 0;
            int underTheReport = 0;
            for (int y = 0; y < GetGameSurface().GetGameHeight(); y += 2) {
                for (int x = 0; x < GetGameSurface().GetGameWidth(); x += 2) {
                    const Point floor(x * 100 / scale, y * 100 / scale);
                    if (Map::FindMachineDrawnAt(floor) != machines[row]) continue;
                    const bool under = std::ranges::any_of(covers, [&](const Rect& c) { return c.Contains(x, y); });
                    (under ? underTheReport : shown) += 1;
                }
            }
            // Upright the room beside the report is narrower than a cabinet: the most of it in sight may leave a
            // corner of it under the report's frame.
            EXPECT_GT(shown, 4 * underTheReport) << underTheReport << " under the report";
            EXPECT_EQ(Camera::Truncate(Camera::cursor_pos), machines[row]->GetCenterSpos());
            MonthEndReport::Finish_endMonth();
            driver.Step(5);
        }
    }
}

// The report rises as the hint comes up under it, its Details button with it: a click where the button stood a moment
// before opens the machines' list, as a click on the button does, and does not hurry the page on; once a reader's pace
// has passed, a click there is the page's tap again. As the hint goes the report stays where it rose, its button too.
TEST_F(GameScreenTest, AClickWhereTheDetailsButtonStoodBeforeTheReportMovedOpensTheList) {
    SaveInt(SAVEI_GAME_SPEED) = 0;
    driver.Resize(1280, 720);
    const auto hint = [&](bool shown) {
        App().tutorialData_[0]->ChangeState(shown ? TutorialData::STATE_DISP : TutorialData::STATE_FINISH);
    };
    const struct {
        const char* what;
        int framesAfter;  // a frame lasts 50 ms
        bool opens;
    } cases[] = {
        {"risen as the hint came", 2, true},
        {"risen, a reader's pace later", 32, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hint(false);
        Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_INCOME);
        driver.Step(12);
        const std::optional<Rect> before = MonthEndReport::GetDetailsButton();
        ASSERT_TRUE(before);
        hint(true);
        ASSERT_TRUE(driver.StepUntil([&] { return MonthEndReport::GetDetailsButton() != before; }, 40));
        const std::optional<Rect> after = MonthEndReport::GetDetailsButton();
        // A spot on the button as it stood, clear of it now.
        const Point spot(before->X + 4, before->Bottom() - 2);
        ASSERT_FALSE(after->Contains(spot.X, spot.Y));
        driver.Step(c.framesAfter);
        ClickOnTheReport(spot, c.opens, 70);
        MonthEndReport::Finish_endMonth();
        hint(false);
        DismissWindows();
        driver.Step(30);
    }
    hint(true);
    Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_INCOME);
    driver.Step(12);
    const std::optional<Rect> risen = MonthEndReport::GetDetailsButton();
    hint(false);
    driver.Step(40);
    EXPECT_EQ(MonthEndReport::GetDetailsButton(), risen) << "the hint went";
    MonthEndReport::Finish_endMonth();
}

// The accounts page turns by itself and takes the Details button with it: a click aimed at the button as it went
// opens the machines' list rather than hurrying the next page on unseen; a reader's pace later it is that page's tap.
TEST_F(GameScreenTest, AClickOnDetailsAsTheAccountsPageTurnsByItselfOpensTheList) {
    const auto count = [] { return Store().paramI_[PARAMI_ENDMONTH_STATECNT]; };
    const auto page = [] { return Store().paramI_[PARAMI_ENDMONTH_STATE]; };
    SaveInt(SAVEI_GAME_SPEED) = 0;
    driver.Resize(1280, 720);
    for (const auto& [framesAfter, opens] : {std::pair{32, false}, std::pair{2, true}}) {
        SCOPED_TRACE(framesAfter);
        Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_INCOME);
        std::optional<Rect> button;  // where it stood last
        ASSERT_TRUE(driver.StepUntil(
            [&] {
                if (const std::optional<Rect> now = MonthEndReport::GetDetailsButton()) button = now;
                // The day's own talks, which the report waits under, are put away as they come.
                if (TopKind() != -1) DismissWindows();
                return page() != ENDMONTHSTATE_INCOME;
            },
            200))
            << "page " << page() << ", count " << count() << ", over it " << TopKind();
        ASSERT_TRUE(button);
        ASSERT_EQ(page(), ENDMONTHSTATE_CUSTOMERNUM);
        driver.Step(framesAfter);
        ClickOnTheReport({button->X + button->Width / 2, button->Y + button->Height / 2}, opens, 60);
        EXPECT_EQ(page(), ENDMONTHSTATE_CUSTOMERNUM);
        MonthEndReport::Finish_endMonth();
        DismissWindows();
        driver.Step(30);
    }
}

// The report shows no Back: Escape and Backspace on it answer it as a tap does, the season's page moving on and the
// accounts skipping to their last look, and never reach the floor's question whether to quit.
TEST_F(GameScreenTest, TheBackKeyOnTheMonthsReportIsTheReportsTap) {
    const auto count = [] { return Store().paramI_[PARAMI_ENDMONTH_STATECNT]; };
    const auto page = [] { return Store().paramI_[PARAMI_ENDMONTH_STATE]; };
    SaveInt(SAVEI_GAME_SPEED) = 0;
    const struct {
        int page, key, countAfter;
    } cases[] = {{ENDMONTHSTATE_SEASON, engine::key::ESCAPE, 0},
                 {ENDMONTHSTATE_SEASON, engine::key::BACKSPACE, 0},
                 {ENDMONTHSTATE_INCOME, engine::key::ESCAPE, 70}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", key " << c.key);
        Store().monthEnd_.Start_endMonth(c.page);
        driver.Prompts().dialogs.clear();
        ASSERT_TRUE(driver.StepUntil([&] { return count() >= 20; }));
        ASSERT_EQ(page(), c.page);
        driver.Press(c.key);
        driver.Step(2);
        EXPECT_TRUE(driver.Prompts().dialogs.empty()) << "the key reached the floor's question";
        if (c.countAfter == 0) {
            EXPECT_NE(page(), c.page) << "the page did not move on";
        } else {
            EXPECT_EQ(page(), c.page);
            EXPECT_GE(count(), c.countAfter);
        }
        MonthEndReport::Finish_endMonth();
        DismissWindows();
        driver.Prompts().dialogs.clear();
        driver.Step(2);
    }
}

// Escape pressed twice on the report's last look, the second as the report closes, is the report's, not the
// floor's; once the floor has been in sight for a moment, Escape there asks whether to quit again.
TEST_F(GameScreenTest, EscapeAsTheMonthsReportClosesDoesNotAskToQuit) {
    const auto count = [] { return Store().paramI_[PARAMI_ENDMONTH_STATECNT]; };
    SaveInt(SAVEI_GAME_SPEED) = 0;
    Store().monthEnd_.ChangeEndMonthState(ENDMONTHSTATE_SEASON);
    driver.Prompts().dialogs.clear();
    ASSERT_TRUE(driver.StepUntil([&] { return count() >= 20; }));
    driver.Press(engine::key::ESCAPE);
    ASSERT_TRUE(driver.StepUntil([] { return !MonthEndReport::IsShown(); }, 4));
    driver.Press(engine::key::ESCAPE);
    driver.Step(2);
    EXPECT_TRUE(driver.Prompts().dialogs.empty()) << "a press meant for the report asked whether to quit";
    DismissWindows();
    driver.Step(12);
    driver.Press(engine::key::ESCAPE);
    driver.Step(2);
    EXPECT_EQ(driver.Prompts().dialogs.size(), 1) << "Escape on the floor no longer asks whether to quit";
}

// The ⏩'s key over the month's report is the report's, as a click on the ⏩ there is: no shoes are offered under it.
// Once the report has closed and the floor has been in sight for a moment, the key offers them again.
TEST_F(GameScreenTest, TheFastForwardKeyOverTheMonthsReportOffersNoShoes) {
    const auto count = [] { return Store().paramI_[PARAMI_ENDMONTH_STATECNT]; };
    SaveInt(SAVEI_GAME_SPEED) = 0;
    Store().monthEnd_.ChangeEndMonthState(ENDMONTHSTATE_SEASON);
    ASSERT_TRUE(driver.StepUntil([&] { return count() >= 20; }));
    driver.Press('2');
    driver.Step(4);
    EXPECT_TRUE(MonthEndReport::IsShown());
    EXPECT_EQ(TopWindow(), nullptr);
    EXPECT_FALSE(App().CheckAlreadyEvent(EVENT_INIT_SELL_SPEEDUPMODE));
    driver.Press(engine::key::RETURN);
    ASSERT_TRUE(driver.StepUntil([] { return !MonthEndReport::IsShown(); }, 4));
    DismissWindows();
    driver.Step(12);
    driver.Press('2');
    driver.Step(2);
    EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_INIT_SELL_SPEEDUPMODE)) << "2 on the floor no longer offers the shoes";
}

// Enter pressed twice fast on the report's last look belongs to the report both times: the second, in any frame of
// the half second after the report closes, opens nothing on the floor, here the window of the guest followed. Once
// the floor has been in sight for a moment, Enter there opens it.
TEST_F(GameScreenTest, EnterAsTheMonthsReportClosesOpensNothingOnTheFloor) {
    const auto count = [] { return Store().paramI_[PARAMI_ENDMONTH_STATECNT]; };
    SaveInt(SAVEI_GAME_SPEED) = 0;
    const Ref<Human> guest = FollowAGuest();
    ASSERT_TRUE(guest);
    const auto follow = [] { FollowAGuest(); };
    // A talk that comes up by itself after the report is no fault.
    const auto opened = [&] { return IsOpenFor(guest); };
    for (const int framesAfter : {-1, 0, 1, 2, 4, 7}) {
        const auto at = testing::Message() << "the second Enter " << framesAfter << " frames after the report closed";
        follow();
        Store().monthEnd_.ChangeEndMonthState(ENDMONTHSTATE_SEASON);
        ASSERT_TRUE(driver.StepUntil([&] { return count() >= 20; }));
        if (framesAfter < 0) {  // both in one frame
            driver.Press(engine::key::RETURN);
            driver.Press(engine::key::RETURN);
        } else {
            // The first Enter is let go at once, so that the frames are counted from the one that closed the report
            // rather than from the end of a press's delivery, a few frames later.
            driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
            driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
            ASSERT_TRUE(driver.StepUntil([] { return !MonthEndReport::IsShown(); }, 4)) << at;
            driver.Step(framesAfter);
            driver.Press(engine::key::RETURN);
        }
        driver.Step(4);
        EXPECT_FALSE(MonthEndReport::IsShown()) << at;
        EXPECT_FALSE(opened()) << at;
        DismissWindows();
    }
    const std::int64_t closed = engine::Clock::UtcMillis();
    ASSERT_TRUE(driver.StepUntil([&] { return engine::Clock::UtcMillis() - closed > SubForm::TOUCH_GUARD_MILLIS; }));
    DismissWindows();
    // The view glides to the guest; an event that comes up meanwhile may turn it to another.
    for (int frame = 0; frame < 40; ++frame) {
        follow();
        driver.Step();
        DismissWindows();
    }
    driver.Press(engine::key::RETURN);
    driver.Step(4);
    EXPECT_TRUE(opened()) << "Enter on the floor no longer opens the guest followed";
}

// Return kept up through the month's report, a page at each press, goes on past its close at that pace: on the floor
// it would bring back the cursor or open the guest followed, unseen. The floor holds those presses, with the buzzer,
// as past a talk read on so; Return after a look of three seconds opens the guest at once.
TEST_F(GameScreenTest, ReturnKeptUpThroughTheMonthsReportOpensNothingOnTheFloor) {
    SaveInt(SAVEI_GAME_SPEED) = 0;
    // The first report of a game brings the season's talk after it, which the presses would read on; a later one
    // closes onto the floor.
    Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_FADEIN);
    for (int frame = 0; frame < 2000 && (MonthEndReport::IsShown() || TopWindow()); ++frame) {
        DismissWindows();
        driver.Step();
    }
    ASSERT_FALSE(MonthEndReport::IsShown());
    driver.Step(40);
    for (const int pace : {24, 40, 50}) {  // 1.2 s, 2 s and 2.5 s
        SCOPED_TRACE(testing::Message() << "Return every " << pace << " frames");
        const Ref<Human> guest = FollowAGuest();
        ASSERT_TRUE(guest);
        Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_FADEIN);
        driver.Step(10);
        for (int press = 0; press < 40 && MonthEndReport::IsShown(); ++press) {
            KeyBuzzesAfter(engine::key::RETURN, pace);
        }
        ASSERT_FALSE(MonthEndReport::IsShown());
        ASSERT_FALSE(TopWindow());
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(KeyBuzzesAfter(engine::key::RETURN, pace)) << "press " << i << " past the report";
            EXPECT_FALSE(TopWindow()) << "press " << i << " past the report";
        }
        // A look of three seconds; the guest may leave meanwhile, and the view then follows the next.
        Ref<Human> followed;
        for (int frame = 0; frame < 64; ++frame) {
            followed = FollowAGuest();
            driver.Step();
        }
        EXPECT_FALSE(KeyBuzzesAfter(engine::key::RETURN, 0));
        EXPECT_TRUE(IsOpenFor(followed)) << "Return after a look of three seconds";
        DismissWindows();
        driver.Step(40);
    }
}

// A double click on the report's last look: the first click closes the report, and the second, which lands on the
// floor in the half second after, opens nothing there, here the window of the guest followed under the pointer. Once
// the floor has been in sight for a moment, a click on the guest opens it.
TEST_F(GameScreenTest, DoubleClickAsTheMonthsReportClosesOpensNothingOnTheFloor) {
    constexpr engine::Vec2 kMiddle{640, 360};
    const auto count = [] { return Store().paramI_[PARAMI_ENDMONTH_STATECNT]; };
    SaveInt(SAVEI_GAME_SPEED) = 0;
    const Ref<Human> guest = FollowAGuest();
    ASSERT_TRUE(guest);
    const auto follow = [] { FollowAGuest(); };
    const auto opened = [&] { return IsOpenFor(guest); };
    for (const int framesAfter : {0, 1, 2}) {
        const auto at = testing::Message() << "the second click " << framesAfter << " frames after the report closed";
        follow();
        driver.Step(40);  // the view glides to the guest
        Store().monthEnd_.ChangeEndMonthState(ENDMONTHSTATE_SEASON);
        // Past the page's first moment, where one click closes the report; a talk that comes up by itself over the
        // report holds it, and is read on.
        for (int step = 0; step < 400 && count() < 40; ++step) {
            if (TopWindow()) DismissWindows();
            driver.Step();
        }
        ASSERT_TRUE(MonthEndReport::TakesPressNow()) << at;
        driver.Click(kMiddle);
        ASSERT_TRUE(driver.StepUntil([] { return !MonthEndReport::IsShown(); }, 4)) << at;
        driver.Step(framesAfter);
        driver.Click(kMiddle);
        driver.Step(4);
        EXPECT_FALSE(MonthEndReport::IsShown()) << at;
        EXPECT_FALSE(opened()) << at;
        DismissWindows();
    }
    const std::int64_t closed = engine::Clock::UtcMillis();
    ASSERT_TRUE(driver.StepUntil([&] { return engine::Clock::UtcMillis() - closed > SubForm::TOUCH_GUARD_MILLIS; }));
    DismissWindows();
    follow();
    driver.Step(40);
    driver.Click(kMiddle);
    driver.Step(4);
    EXPECT_TRUE(opened()) << "a click on the guest followed no longer opens it";
}

// A click aimed at the floor as the report comes up, or pressed before it came up, does not turn its first page; a
// click once the report has been seen skips to the page's last look.
TEST_F(GameScreenTest, TheMonthsReportTakesNoTapAimedAtTheFloorAsItCameUp) {
    constexpr engine::Vec2 kMiddle{640, 360};
    constexpr int kLastLook = 70;
    const auto count = [] { return Store().paramI_[PARAMI_ENDMONTH_STATECNT]; };
    const auto onIncome = [] { return Store().paramI_[PARAMI_ENDMONTH_STATE] == ENDMONTHSTATE_INCOME; };
    SaveInt(SAVEI_GAME_SPEED) = 0;

    Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_FADEIN);
    ASSERT_TRUE(driver.StepUntil([&] { return onIncome() && count() > 9; }));
    driver.Click(kMiddle);
    driver.Step(2);
    EXPECT_TRUE(onIncome());
    EXPECT_LT(count(), kLastLook) << "the click came in the report's first moment";
    MonthEndReport::Finish_endMonth();
    driver.Step(2);

    driver.Send(engine::MouseMoveInput{kMiddle});
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
    driver.Step(2);
    Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_FADEIN);
    driver.Step(40);
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
    driver.Step(2);
    EXPECT_TRUE(onIncome());
    EXPECT_LT(count(), kLastLook) << "the press went down before the report came up";

    driver.Click(kMiddle);
    driver.Step(2);
    EXPECT_TRUE(onIncome());
    EXPECT_GE(count(), kLastLook) << "a click on the report once seen skips to its last look";
}

// At double speed a frame runs two steps on one latch of the keys: the first step that asks for the press takes it, so
// one click or one Enter on the report skips to the page's last look, not past it.
TEST_F(GameScreenTest, AtDoubleSpeedOneClickOrEnterTurnsTheReportOnce) {
    constexpr int kLastLook = 70;
    const auto count = [] { return Store().paramI_[PARAMI_ENDMONTH_STATECNT]; };
    const auto onIncome = [] { return Store().paramI_[PARAMI_ENDMONTH_STATE] == ENDMONTHSTATE_INCOME; };
    const std::function<void()> presses[] = {
        [&] {
            driver.Click({640, 360});
        },
        [&] {
            driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
            driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
        },
    };
    SaveInt(SAVEI_GAME_SPEED) = 1;
    for (const auto& press : presses) {
        Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_FADEIN);
        // Past the report's first moment, which is counted in frames, and short of its last look.
        ASSERT_TRUE(driver.StepUntil([&] { return onIncome() && count() >= 62; }));
        ASSERT_LT(count(), kLastLook);
        press();
        driver.Step(2);
        EXPECT_TRUE(onIncome());
        EXPECT_GE(count(), kLastLook);
        EXPECT_LT(count(), kLastLook + 12) << "the second step took the press again";
        MonthEndReport::Finish_endMonth();
        driver.Step(2);
    }
}

// The report's pages turn by themselves after a fixed count of frames each, at the game's frame rate: about five
// seconds for the accounts, four and a half for the customers and five for the top five. Held 4 runs the frames
// faster, and once it is let go the next frame is back at the game's rate, so a report that opens after it takes its
// seconds again.
TEST_F(GameScreenTest, OnceFastForwardIsLetGoTheReportsPagesTakeTheirSecondsAgain) {
    const auto page = [] { return Store().paramI_[PARAMI_ENDMONTH_STATE]; };
    SaveInt(SAVEI_GAME_SPEED) = 0;
    // No talk of the first days comes up over the report, which waits under it.
    for (int id = 0; id < App().eventNum_.Length(); ++id) App().eventNum_[id] = 1;
    driver.Send(engine::KeyInput{.code = '4', .down = true});
    driver.Step(3);
    ASSERT_GT(engine::Engine::Get().GetTargetFrameRate(), BASE_FRAMERATE) << "held 4 runs the game faster";
    driver.Send(engine::KeyInput{.code = '4', .down = false});
    driver.Step();
    EXPECT_EQ(engine::Engine::Get().GetTargetFrameRate(), BASE_FRAMERATE);

    Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_FADEIN);
    std::vector<std::pair<int, int>> frames;
    for (int frame = 0; frame < 400 && page() != ENDMONTHSTATE_NONE; ++frame) {
        if (frames.empty() || frames.back().first != page()) frames.emplace_back(page(), 0);
        ++frames.back().second;
        driver.Step();
        EXPECT_EQ(engine::Engine::Get().GetTargetFrameRate(), BASE_FRAMERATE);
    }
    const std::vector<std::pair<int, int>> expected = {{ENDMONTHSTATE_FADEIN, 5},
                                                       {ENDMONTHSTATE_INCOME, 100},
                                                       {ENDMONTHSTATE_CUSTOMERNUM, 90},
                                                       {ENDMONTHSTATE_POPULAR5, 96}};
    EXPECT_EQ(frames, expected);
}

// Back takes the corner of Menu once the menu is open. The second click of a double click on Menu was aimed at Menu:
// it does not close what the first opened, and the corner shows no Back while it is held.
TEST_F(GameScreenTest, TheSecondClickOfADoubleClickIsNoTapOnWhatTheFirstOpened) {
    constexpr engine::Vec2 kMenuCorner{1200, 680};
    driver.Click(kMenuCorner);
    ASSERT_EQ(TopWindow(), Form().menu_);
    driver.Step(5);
    EXPECT_FALSE(GamePad::GetInstance().GetComponentId(GamePad::ID_SOFT2)) << "the corner is drawn blank";
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true, .clicks = 2});
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
    driver.Step(4);
    EXPECT_EQ(TopWindow(), Form().menu_);
    driver.Click(kMenuCorner);
    EXPECT_FALSE(TopWindow()) << "a click of its own is Back";
}

// Quitting from the floor keeps the saves as they were, so Escape and then Enter must not lose the day's play.
TEST_F(GameScreenTest, EscapeAsksToQuitAndEnterAloneGoesOnPlaying) {
    const auto answer = [&](std::initializer_list<int> keys) {
        driver.Prompts().onPainted = [keys] {
            for (const int key : keys) engine::Input::Get().PostKeyPress(key);
        };
        driver.Press(engine::key::ESCAPE);
        driver.Step(3);
    };
    answer({engine::key::RETURN});
    ASSERT_EQ(driver.Prompts().dialogs.size(), 1);
    EXPECT_TRUE(driver.IsRunning());
    EXPECT_TRUE(Form().IsTopFormMain());
    answer({engine::key::LEFT, engine::key::RETURN});
    EXPECT_FALSE(driver.IsRunning()) << "Yes quits";
}

// The question whether to quit stands over the picture last painted, and no frame runs under it: a notice caught
// rising stood half under the hint until the answer. The floor paints once more before the question, the notice waiting
// under it, and after No the notice rises on from where it was.
TEST_F(GameScreenTest, ANoticeCaughtRisingWaitsUnderTheQuitQuestion) {
    using MediaDiagnostics::Mark;
    ClearPopupMessages();
    AddPopupMessage(PUPID_STORE_CLOSE, "", 0);
    lab::looks::Begin();
    ASSERT_TRUE(driver.StepUntil(IsPopupBarSliding));
    MediaDiagnostics::TakeMarks();
    int counter = 0;
    bool caught = false;
    std::vector<Mark> underQuestion;
    driver.Prompts().onPainted = [&] {
        underQuestion = MediaDiagnostics::TakeMarks();
        counter = GetPopupMessages()[0].counter;
        caught = IsPopupBarSliding();
        engine::Input::Get().PostKeyPress(engine::key::RETURN);
    };
    driver.Press(engine::key::ESCAPE);
    driver.Step(1);
    MediaDiagnostics::KeepMarks(false);
    ASSERT_EQ(driver.Prompts().dialogs.size(), 1);
    EXPECT_TRUE(std::ranges::any_of(underQuestion, [](const Mark& mark) {
        return mark.what.ToUtf8().starts_with("[top_bar.png]");
    })) << "the floor painted before the question";
    for (const Mark& mark : underQuestion) {
        EXPECT_FALSE(mark.sliding) << mark.what.ToUtf8() << " caught part way at " << mark.box.top;
    }
    ASSERT_TRUE(caught) << "the question came as the notice rose";
    driver.Step(2);
    EXPECT_GT(GetPopupMessages()[0].counter, counter) << "the notice rises on after No";
}

// A click that closes a window, or that a window takes, is no tap on the floor under it, in either shape: not the
// clicks that read a talk to its end and close it at their release, nor a click on Back that closes a window, where
// upright the key lies over the floor's corner. A tap on the floor would put its cursor there.
TEST_F(GameScreenTest, AClickThatAWindowTakesIsNoTapOnTheFloor) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        DismissWindows();
        driver.Step(5);
        const Vector3D cursor = Camera::cursor_pos;
        const engine::Vec2 onTheFloor{static_cast<float>(width) * 0.3F, static_cast<float>(height) * 0.6F};

        const Ref<SubForm> talk = Open(SubForm::MakeTalkForm2("Hello there.", "", 0, 0, -1));
        for (int click = 0; click < 6 && IsOpen(talk); ++click) {
            driver.Click(onTheFloor);
            driver.Step(10);
        }
        ASSERT_FALSE(IsOpen(talk)) << width;
        driver.Step(4);
        EXPECT_EQ(Camera::cursor_pos, cursor) << width << ": the talk's clicks reached the floor";
        EXPECT_TRUE(Form().IsTopFormMain()) << width;

        const Ref<SubForm> settings = Open(MakeRef<SubForm>(TYPE_CONFIG));
        const std::optional<engine::Vec2> back = driver.FindArea(GamePad::ID_SOFT2, Canvas::KEY_SOFT2);
        ASSERT_TRUE(back) << width;
        driver.Click(*back);
        driver.Step(6);
        ASSERT_FALSE(IsOpen(settings)) << width;
        EXPECT_EQ(Camera::cursor_pos, cursor) << width << ": Back reached the floor";
        EXPECT_TRUE(Form().IsTopFormMain()) << width;

        // The same click with no window up is a tap there.
        driver.Click(onTheFloor);
        driver.Step(4);
        EXPECT_NE(Camera::cursor_pos, cursor) << width;
        DismissWindows();
    }
}

// An event that would start by itself waits for the step after the one in which the player asked for the menu, or
// its talk would take the menu's place and the press would be lost.
TEST_F(GameScreenTest, TheMenuAskedForAsAnEventIsDueOpensAndTheEventFollows) {
    App().save_->lngs[SAVEL_MONEY] = -1;
    ClickKey(kBack);
    EXPECT_EQ(TopWindow(), Form().menu_);
    EXPECT_FALSE(App().CheckAlreadyEvent(EVENT_MONEY_MINUS));
    ClickKey(kBack);
    driver.Step(2);
    EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_MONEY_MINUS));
    ASSERT_TRUE(TopWindow());
    EXPECT_EQ(TopWindow()->type_, TYPE_TALK);
}

// On a busy machine the second click of a double click on Menu can be read before the menu that the first opened is
// up, or in the frame that brings it up. It was aimed at Menu, and leaves the menu open.
TEST_F(GameScreenTest, ASecondClickReadBeforeTheMenuIsUpLeavesItOpen) {
    constexpr engine::Vec2 kMenuCorner{1200, 680};
    const auto click = [&](int clicks) {
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true, .clicks = clicks});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
    };
    driver.Send(engine::MouseMoveInput{kMenuCorner});
    for (const int framesBetween : {0, 1, 2}) {
        click(1);
        driver.Step(framesBetween);
        click(2);
        driver.Step(10);
        EXPECT_EQ(TopWindow(), Form().menu_) << framesBetween << " frames between the clicks";
        driver.Step(5);  // the corner shows Back half a second after the click on Menu
        driver.Click(kMenuCorner);
        driver.Step(10);
        ASSERT_FALSE(TopWindow());
    }
}

// A paged window's right arrow takes a click on the right half of its title bar, which the store window opens over
// the menu's row that opens it. The second click of a double click on that row, as the window system counts them at
// its usual time and at a slower hand's setting, was aimed at the row within the usual time, and leaves the window on
// its first page; later, the click turns the page, as a click of its own does.
TEST_F(GameScreenTest, TheSecondClickOfADoubleClickOnARowTurnsNoPageOfTheWindowItOpened) {
    constexpr engine::Vec2 kStoreRow{760, 172};
    // From the press of the click on the row to the next, and the system's double-click time.
    constexpr std::pair<int, int> kMoments[] = {{0, 500},   {100, 500}, {300, 500}, {450, 500},
                                                {550, 500}, {300, 900}, {600, 900}, {850, 900}};
    std::int64_t lastDown = -10000;
    int count = 0;
    const auto press = [&](int doubleClickMillis) {
        const std::int64_t now = engine::Clock::UtcMillis();
        count = now - lastDown < doubleClickMillis ? count + 1 : 1;
        lastDown = now;
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true, .clicks = count});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
    };
    for (const auto& [gap, doubleClickMillis] : kMoments) {
        SCOPED_TRACE(testing::Message() << gap << " ms after, double clicks within " << doubleClickMillis << " ms");
        driver.Click({1200, 680});
        driver.Click({400, 473});  // Info
        driver.Step(20);
        driver.Send(engine::MouseMoveInput{kStoreRow});
        press(doubleClickMillis);
        const std::int64_t pressedAt = engine::Clock::UtcMillis();
        while (engine::Clock::UtcMillis() - pressedAt + 20 < gap) driver.Step();
        engine::Clock::Advance(std::max<std::int64_t>(gap - (engine::Clock::UtcMillis() - pressedAt), 0));
        const bool up = TopKind() == TYPE_INFO_TOWN;
        const bool held = gap < MouseInput::SECOND_CLICK_MS;
        press(doubleClickMillis);
        driver.Step(10);
        ASSERT_EQ(TopKind(), TYPE_INFO_TOWN);
        EXPECT_EQ(TopWindow()->page_, up && !held ? 1 : 0) << (up ? "" : "the row still up");
        lab::DiscardWindows(driver);
        driver.Step(5);
    }
}

// The merchant greets the player with a talk the first time the shop opens. A player who clicks through it at one
// spot, fast or at a reader's pace of a click a second, and goes on clicking as it closes would open the list of
// machines under that spot and buy one at the next click, unseen. The shop takes those clicks in for as long as they
// keep coming; once the player has stopped for longer than that pace, a click there opens the list, and buys nothing.
// On a loaded machine a click's press and its release can both reach the game between two of its frames; such a
// click is held as one that spans frames.
TEST_F(GameScreenTest, ClicksGoingOnPastTheMerchantsGreetingBuyNothing) {
    constexpr engine::Vec2 kDoorOfTheMachines{540, 400};
    Store().OnEventFlg(EVENTFLG_MENU_SHOP);
    const auto spanningFrames = [&] { driver.Click(kDoorOfTheMachines); };
    const auto withinAFrame = [&] {
        for (const int action : {MotionEvent::ACTION_DOWN, MotionEvent::ACTION_UP}) {
            Canvas::GetInstance().OnTouchEvent(
                MotionEvent(action, {{0, kDoorOfTheMachines.x, kDoorOfTheMachines.y}}, true));
        }
        driver.Step(2);
    };
    // A click takes four frames of 50 ms, one within a frame two: 0.3 s apart, 0.45 s, 1 s, 1.2 s and 1.4 s, the pace
    // of a reader who looks at each page; and quick ones seen 1.5 s apart, which may have come a frame's length sooner.
    const std::tuple<const char*, std::function<void()>, std::vector<int>> clicks[] = {
        {"spanning frames", spanningFrames, {2, 5, 16, 23}}, {"within a frame", withinAFrame, {4, 7, 18, 21, 25, 27}}};
    for (const auto& [name, click, gaps] : clicks) {
        for (const int framesBetween : gaps) {
            SCOPED_TRACE(testing::Message() << name << ", " << framesBetween << " frames between");
            App().eventNum_[EVENT_INIT_SHOPTOP_RANK0 + Store().nowRank_] = 0;
            PressOnPastTheTalkOf(2, framesBetween, click, TYPE_SHOPPING_TOP, TYPE_SHOPPING_GAME);  // Shop
        }
    }
}

// A slower hand reads the greeting on by clicks that keep no even beat, 2.4 s and 1.8 s by turns, and goes on so at the
// same spot: the shop holds the spot for the slowest of the beats that read the greeting on, where it held it for a
// reader's pace and the next quicker click opened the list of machines under it. A click after a look opens it.
TEST_F(GameScreenTest, UnevenClicksGoingOnPastTheMerchantsGreetingOpenNoDoor) {
    constexpr engine::Vec2 kDoorOfTheMachines{540, 400};
    constexpr int kBeats[] = {44, 32};  // frames between clicks by turns; a click takes four frames of 50 ms
    Store().OnEventFlg(EVENTFLG_MENU_SHOP);
    for (const int first : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "starting on " << kBeats[first] << " frames");
        int clicks = first;
        const auto click = [&] {
            driver.Step(kBeats[clicks++ % 2]);
            driver.Click(kDoorOfTheMachines);
        };
        App().eventNum_[EVENT_INIT_SHOPTOP_RANK0 + Store().nowRank_] = 0;
        ASSERT_TRUE(OpenActionWithItsTalk(2));
        for (int i = 0; i < 20 && TopKind() == TYPE_TALK; ++i) click();
        for (int i = 0; i < 4; ++i) {
            click();
            driver.Step();
            EXPECT_EQ(TopKind(), TYPE_SHOPPING_TOP) << "click " << i << " past the talk";
        }
        driver.Step(64);
        driver.Click(kDoorOfTheMachines);
        driver.Step(5);
        EXPECT_EQ(TopKind(), TYPE_SHOPPING_GAME);
        lab::DiscardWindows(driver);
        driver.Step(5);
    }
}

// A talk of one line that comes up by itself over a window, after the player has rested, is read on by one press, and
// the gap from its coming up to that press is the only beat there is to judge the hand by: clicks or Enters kept at
// that beat, two seconds or two and a half, went on past the close into the window under it, where a click at the
// same spot opened the merchant's door of machines and Enter his first door. The window holds them at that beat as it
// holds those that read a longer talk on; a press after a look of three seconds is taken. Where the talk comes up
// among presses kept at that beat, a second and a half after a click, the press before gives the beat.
TEST_F(GameScreenTest, PressesAtTheBeatOfATalkOfOneLineOpenNoDoorUnderIt) {
    constexpr engine::Vec2 kDoorOfTheMachines{540, 400};
    Store().OnEventFlg(EVENTFLG_MENU_SHOP);
    App().eventNum_[EVENT_INIT_SHOPTOP_RANK0 + Store().nowRank_] = 1;
    const auto click = [&] {
        driver.Click(kDoorOfTheMachines);
        driver.Step();
    };
    const auto enter = [&] {
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
        driver.Step();
    };
    const struct {
        const char* how;
        std::function<void()> press;
        int opened;
    } hands[] = {{"clicks", click, TYPE_SHOPPING_GAME}, {"Enters", enter, TYPE_SHOPPING_ITEMSELECT}};
    const struct {
        int framesBetween;  // a frame lasts 50 ms
        int clickedBefore;  // frames before the talk came up of a click beside the doors, or 0 for a rest
    } beats[] = {{36, 0}, {46, 0}, {46, 30}};
    for (const auto& hand : hands) {
        for (const auto [framesBetween, clickedBefore] : beats) {
            SCOPED_TRACE(testing::Message() << hand.how << " " << framesBetween << " frames apart, clicked "
                                            << clickedBefore << " frames before");
            ASSERT_TRUE(OpenTheShop());
            driver.Step(60);
            if (clickedBefore != 0) {
                driver.Click({640, 690});
                driver.Step(clickedBefore);
                ASSERT_EQ(TopKind(), TYPE_SHOPPING_TOP);
            }
            const Ref<SubForm> talk = SubForm::MakeTalkForm2("Back soon!", "", 0, 0, 0);
            FormManagerBase::RunByItself([&] { FormManager::GetInstance().Push(talk); });
            ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 5));
            driver.Step(framesBetween - clickedBefore);
            hand.press();
            driver.Step();
            ASSERT_FALSE(IsOpen(talk));
            for (int i = 0; i < 3; ++i) {
                driver.Step(framesBetween);
                hand.press();
                driver.Step();
                EXPECT_EQ(TopKind(), TYPE_SHOPPING_TOP) << "press " << i << " past the talk";
            }
            driver.Step(64);
            hand.press();
            driver.Step(5);
            EXPECT_EQ(TopKind(), hand.opened) << "the press after a look";
            lab::DiscardWindows(driver);
            driver.Step(5);
        }
    }
}

// A talk that comes up by itself over a window a moment after a click there was not brought up by that click: it takes
// no click for its first half second from when it shows, as any window that comes up by itself, though the click before
// it was more than half a second before.
TEST_F(GameScreenTest, ATalkThatComesUpByItselfJustAfterAClickTakesNoClickForItsFirstHalfSecond) {
    Store().OnEventFlg(EVENTFLG_MENU_SHOP);
    App().eventNum_[EVENT_INIT_SHOPTOP_RANK0 + Store().nowRank_] = 1;
    ASSERT_TRUE(OpenTheShop());
    driver.Step(60);
    driver.Click({640, 690});
    driver.Step(2);
    ASSERT_EQ(TopKind(), TYPE_SHOPPING_TOP);
    const Ref<SubForm> talk = SubForm::MakeTalkForm2("Back soon!", "", 0, 0, 0);
    FormManagerBase::RunByItself([&] { FormManager::GetInstance().Push(talk); });
    ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 5));
    driver.Step(6);
    ASSERT_TRUE(talk->GetBehaviour<TalkWindow>().GetPage().IsEnd()) << "still typing";
    driver.Click({640, 300});
    driver.Step(3);
    EXPECT_TRUE(IsOpen(talk)) << "closed in its first half second";
    driver.Step(12);
    driver.Click({640, 300});
    driver.Step(3);
    EXPECT_FALSE(IsOpen(talk)) << "a click after its half second";
}

// A talk that comes up by itself takes no click for its first half second, and clicks that go on from then, each a
// tenth, a fifth or three tenths of a second after the last, as the system counts them, are each taken again once
// that moment is over: the first after the line is whole closes the talk, however quick the clicks.
TEST_F(GameScreenTest, QuickClicksBegunInATalksFirstHalfSecondCloseItOnceItsLineIsWhole) {
    constexpr engine::Vec2 kOnTheTalk{640, 300};
    for (const int apart : {2, 4, 6}) {  // frames of 50 ms
        SCOPED_TRACE(testing::Message() << "a click every " << apart << " frames");
        const Ref<SubForm> talk =
            SubForm::MakeTalkForm2("The high-score challenge for Autumn is about to begin.", "", 0, 0, 0);
        FormManagerBase::RunByItself([&] { FormManager::GetInstance().Push(talk); });
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 5));
        const std::int64_t shown = engine::Clock::UtcMillis();
        std::int64_t wholeAt = 0;
        for (int count = 1; count <= 40 && IsOpen(talk); ++count) {
            driver.Send(engine::MouseMoveInput{kOnTheTalk});
            driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true, .clicks = count});
            driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
            for (int frame = 0; frame < apart && IsOpen(talk); ++frame) {
                driver.Step();
                const std::int64_t since = engine::Clock::UtcMillis() - shown;
                if (since < SubForm::TOUCH_GUARD_MILLIS) {
                    ASSERT_TRUE(IsOpen(talk)) << "closed " << since << " ms in";
                }
                if (wholeAt == 0 && talk->GetBehaviour<TalkWindow>().GetPage().IsEnd()) wholeAt = since;
            }
        }
        ASSERT_NE(wholeAt, 0) << "the line never showed whole";
        EXPECT_FALSE(IsOpen(talk)) << "still up after 40 clicks";
        EXPECT_LE(engine::Clock::UtcMillis() - shown - wholeAt, apart * 50 + 100) << "closed late";
        lab::DiscardWindows(driver);
        driver.Step(40);
    }
}

// The clicks that go on past the merchant's greeting are held at the spot where they went on, a resting hand's slack
// round it, and not over the whole door that lies under that spot: a player who reads the greeting with the pointer on
// the edge of the machines' door and then clicks its middle, quickly, opens it at the first click.
TEST_F(GameScreenTest, AClickOnTheDoorAwayFromWhereTheGreetingWasReadOpensItAtOnce) {
    constexpr engine::Vec2 kDoorsEdge{540, 400};
    Store().OnEventFlg(EVENTFLG_MENU_SHOP);
    App().eventNum_[EVENT_INIT_SHOPTOP_RANK0 + Store().nowRank_] = 1;
    ClickKey(kBack);
    ASSERT_TRUE(driver.ClickArea(ID_MAINMENU, VALUE_SELECT | 1));  // Action
    driver.Step(5);
    ASSERT_TRUE(driver.ClickArea(ID_LIST, VALUE_SELECT2 | 2));  // Shop
    driver.Step(20);
    const std::optional<engine::Vec2> doorsMiddle = lab::Driver::FindArea(ID_LIST, VALUE_SELECT | 2);
    ASSERT_TRUE(doorsMiddle);
    lab::DiscardWindows(driver);
    driver.Step(5);

    App().eventNum_[EVENT_INIT_SHOPTOP_RANK0 + Store().nowRank_] = 0;
    ASSERT_TRUE(OpenActionWithItsTalk(2));
    for (int page = 0; page < 20 && TopKind() == TYPE_TALK; ++page) {
        driver.Step(12);
        driver.Click(kDoorsEdge);
    }
    ASSERT_EQ(TopKind(), TYPE_SHOPPING_TOP);
    driver.Step(1);
    driver.Click(*doorsMiddle);
    EXPECT_EQ(TopKind(), TYPE_SHOPPING_GAME);
}

// The merchant says so when nothing is left on sale, in a talk that a press on the shop brings up: on the machines'
// door once every machine has been bought, on the selling door with nothing to sell. Quick presses there, a click
// or an Enter every quarter second, would show its whole text at the next and close it at the one after, before it
// could be read. It takes none of them while they keep coming, for a reader's pace from when it showed; then it reads
// on as before, at the presses that still come or at one after a rest.
TEST_F(GameScreenTest, QuickPressesAtTheMerchantsDoorLeaveHisSoldOutTalkUpForAReadersPace) {
    constexpr engine::Vec2 kDoorOfTheMachines{540, 400};
    Store().OnEventFlg(EVENTFLG_MENU_SHOP);
    App().eventNum_[EVENT_INIT_SHOPTOP_RANK0 + Store().nowRank_] = 1;
    Vector<Ref<GameData>> onSale;
    Set_shop_gameSellList(onSale);
    for (const Ref<GameData>& game : onSale) game->state_ = GameData::STATE_FINDED;
    for (const Ref<ItemData>& item : App().itemData_) item->haveNum_ = 0;
    const auto click = [&] {
        driver.Click(kDoorOfTheMachines);  // four frames of 50 ms
        driver.Step(1);
    };
    const auto enter = [&] {
        driver.Press(engine::key::RETURN);
        driver.Step(4);
    };
    const std::tuple<const char*, std::function<void()>, int> presses[] = {{"clicks", click, -1},
                                                                           {"Enter", enter, Canvas::KEY_DOWN}};
    for (const auto& [name, press, toTheDoor] : presses) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(OpenTheShop());
        if (toTheDoor != -1) ClickKey(toTheDoor);  // the selling door
        for (const bool rests : {false, true}) {
            SCOPED_TRACE(rests ? "then a rest" : "pressed on");
            press();
            ASSERT_EQ(TopKind(), TYPE_TALK);
            const std::int64_t shown = engine::Clock::UtcMillis();
            // Up until two presses short of the pace: the talk was seen a frame or two before `shown`.
            while (engine::Clock::UtcMillis() - shown < SubForm::TALK_PACE_MILLIS - 500) {
                press();
                ASSERT_EQ(TopKind(), TYPE_TALK) << engine::Clock::UtcMillis() - shown << " ms after it showed";
            }
            if (rests) driver.Step(20);
            for (int i = 0; i < 8 && TopKind() == TYPE_TALK; ++i) press();
            EXPECT_EQ(TopKind(), TYPE_SHOPPING_TOP) << "read on";
            driver.Step(40);
        }
        lab::DiscardWindows(driver);
        driver.Step(5);
    }
}

// The secretary's word that every machine is set comes up over Machine Settings a moment after Set All's OK and types
// its line. Once drawn, a click or Enter on it while the line types shows the whole line, and a quick press after that
// leaves it up, as the presses that would close a talk come up over a window unread are held; a press after a rest
// closes it. The OK's own click does nothing on it. Half a second after the OK's press, a click is taken as in any
// talk: one that comes as the line ends by itself, or after it, closes it.
TEST_F(GameScreenTest, APressOnTheTalkThatFollowsAnOkShowsItsWholeLine) {
    constexpr engine::Vec2 kOnTheTalk{640, 300};
    const struct {
        int afterTheTalk;  // ms, from the frame the talk came up in, 0.15 s after the OK's press; -1 for no press
        bool byKey;
        bool wholeLine;
        bool closes = false;
    } cases[] = {{-1, false, false}, {0, false, false}, {50, false, true},         {150, false, true},
                 {300, false, true}, {150, true, true}, {400, false, false, true}, {450, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.byKey ? "Enter " : "a click ") << c.afterTheTalk
                                        << " ms after the talk came up");
        const auto press = [&] { PressOnTheTalk(c.byKey, kOnTheTalk); };
        driver.Press('m');
        driver.Step(4);
        ASSERT_EQ(TopWindow(), Form().menu_);
        Form().menu_->Open(TYPE_INFO_GAMEMACHINE_SETUP_BUNCH);
        driver.Step(20);
        const std::optional<engine::Vec2> ok = lab::Driver::FindArea(ID_DLGSEL, VALUE_SELECT | 1);
        ASSERT_TRUE(ok);
        engine::Input::Get().PostClick(*ok);
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 10));
        const Ref<SubForm> talk = TopWindow();
        const auto lineShown = [&] { return talk->GetBehaviour<TalkWindow>().GetPage().IsEnd(); };
        if (c.afterTheTalk >= 0) {
            driver.Step(c.afterTheTalk / 50);
            ASSERT_FALSE(lineShown()) << "typed out already";
            press();
        } else {
            driver.Step(3);
        }
        if (c.closes) {
            EXPECT_FALSE(IsOpen(talk)) << "the click was lost";
            lab::DiscardWindows(driver);
            driver.Step(20);
            continue;
        }
        ASSERT_TRUE(IsOpen(talk));
        EXPECT_EQ(lineShown(), c.wholeLine);
        if (c.wholeLine) {
            driver.Step(2);
            press();
            EXPECT_TRUE(IsOpen(talk)) << "closed by a quick second press";
        }
        driver.Step(30);
        press();
        EXPECT_FALSE(IsOpen(talk)) << "a press after a rest";
        lab::DiscardWindows(driver);
        driver.Step(20);
    }
}

// A talk that comes up over a window types a long line. A press on it while it types shows the whole line, and
// starts the talk's moment again whether it came in the first half second, after it, or near the end of the talk's
// second and a half: a quick second press, a click or Enter 0.2 s later, is lost rather than close the talk before
// the line can have been read, and is not kept to close it later. A press after a rest closes it.
TEST_F(GameScreenTest, AQuickPressAfterTheOneThatShowedATalksWholeLineLeavesItUp) {
    constexpr engine::Vec2 kOnTheTalk{640, 300};
    const String line =
        "We have some regulars now, and a few of them come every day. How about holding a game event for them this "
        "week?";
    for (const bool byKey : {false, true}) {
        // Frames from the talk's first picture: in its half second, past it, and with the second press past the
        // talk's second and a half.
        for (const int firstAfter : {4, 12, 24}) {
            SCOPED_TRACE(testing::Message() << (byKey ? "Enter " : "a click ") << firstAfter << " frames in");
            const auto press = [&] {
                if (byKey) {
                    driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
                    driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
                } else {
                    engine::Input::Get().PostClick(kOnTheTalk);
                }
            };
            driver.Press('m');
            driver.Step(4);
            ASSERT_EQ(TopWindow(), Form().menu_);
            const Ref<SubForm> talk = Open(SubForm::MakeTalkForm2(line, "", 0, -1, 0));
            const auto lineShown = [&] { return talk->GetBehaviour<TalkWindow>().GetPage().IsEnd(); };
            driver.Step(firstAfter);
            ASSERT_FALSE(lineShown()) << "typed out already";
            press();
            driver.Step(4);
            ASSERT_TRUE(IsOpen(talk));
            EXPECT_TRUE(lineShown());
            press();
            driver.Step(40);
            EXPECT_TRUE(IsOpen(talk)) << "closed by the quick second press";
            press();
            driver.Step(4);
            EXPECT_FALSE(IsOpen(talk)) << "a press after a rest";
            lab::DiscardWindows(driver);
            driver.Step(20);
        }
    }
}

// Clicks on the merchant's door as the window system gives them: each press tells how many quick clicks on one spot
// it ends, so clicks 0.3 s apart come as a double click, then a triple and so on. The second, aimed at the door that
// the first opened the talk from, reaches nothing; the player is still clicking on, and the talk stays up through four
// such clicks, from a hand's 0.3 s to the last moment that still counts as a double click. Clicks a second apart come
// one by one and read it on.
TEST_F(GameScreenTest, ClicksAtTheMerchantsDoorCountedAsTheSystemCountsThemLeaveHisSoldOutTalkUp) {
    constexpr engine::Vec2 kDoorOfTheMachines{540, 400};
    // The system's count goes on while each press comes within its double-click time of the one before.
    constexpr std::int64_t kDoubleClickMillis = 500;
    constexpr std::int64_t kFrameMillis = 50;
    Store().OnEventFlg(EVENTFLG_MENU_SHOP);
    App().eventNum_[EVENT_INIT_SHOPTOP_RANK0 + Store().nowRank_] = 1;
    Vector<Ref<GameData>> onSale;
    Set_shop_gameSellList(onSale);
    for (const Ref<GameData>& game : onSale) game->state_ = GameData::STATE_FINDED;
    ASSERT_TRUE(OpenTheShop());

    int count = 0;
    std::int64_t lastDown = 0;
    // A press and its release `apart` ms after the last press, at that moment within its frame.
    const auto clickAfter = [&](std::int64_t apart) {
        while (engine::Clock::UtcMillis() - lastDown + kFrameMillis <= apart) driver.Step();
        engine::Clock::Advance(std::max<std::int64_t>(apart - (engine::Clock::UtcMillis() - lastDown), 0));
        const std::int64_t now = engine::Clock::UtcMillis();
        count = now - lastDown < kDoubleClickMillis ? count + 1 : 1;
        lastDown = now;
        driver.Send(engine::MouseMoveInput{kDoorOfTheMachines});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true, .clicks = count});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        driver.Step();
    };
    for (const int apart : {300, 350, 400, 450, 499}) {
        SCOPED_TRACE(testing::Message() << apart << " ms apart");
        clickAfter(2 * SubForm::TALK_PACE_MILLIS);
        driver.Step(3);
        ASSERT_EQ(TopKind(), TYPE_TALK);
        for (int i = 2; i <= 4; ++i) {
            clickAfter(apart);
            ASSERT_EQ(count, i) << "counted as the system counts them";
        }
        driver.Step(3);
        EXPECT_EQ(TopKind(), TYPE_TALK) << "up after four clicks";
        for (int i = 0; i < 4 && TopKind() == TYPE_TALK; ++i) {
            clickAfter(1000);
            EXPECT_EQ(count, 1);
            driver.Step(3);
        }
        EXPECT_EQ(TopKind(), TYPE_SHOPPING_TOP) << "read on at a reader's pace";
    }
}

// A click on the merchant's greeting, then the clock set back a minute, then the rest of the greeting read by the
// keys: the click was long ago, and the shop under the talk takes a click at once.
TEST_F(GameScreenTest, AClickOnATalkBeforeTheClockWentBackHoldsNoClickAfterIt) {
    Store().OnEventFlg(EVENTFLG_MENU_SHOP);
    App().eventNum_[EVENT_INIT_SHOPTOP_RANK0 + Store().nowRank_] = 0;
    ASSERT_TRUE(OpenActionWithItsTalk(2));  // Shop
    driver.Step(20);
    driver.Click({540, 400});
    driver.Step(20);
    engine::Clock::UseManual(engine::Clock::UtcMillis() - 60'000);
    for (int page = 0; page < 20 && TopKind() == TYPE_TALK; ++page) {
        ClickKey(Canvas::KEY_SELECT);
        driver.Step(20);
    }
    ASSERT_EQ(TopKind(), TYPE_SHOPPING_TOP);
    EXPECT_EQ(TopWindow()->touchInvalidTime_, 0);
}

// The list of machines on sale opens at a click on its door, and its second row lies under that spot: a click there
// highlights the row and the next buys it. A player who clicks on at the door, as the shop seems slow to open, buys
// and chooses nothing with the clicks that keep coming there, fast or a second apart; after a rest a click there
// highlights the row and one more buys it at once. Enter pressed on from the door to the item list's quantity buys
// nothing either, until the player rests.
TEST_F(GameScreenTest, PressesGoingOnAtTheMerchantsDoorBuyNothingInTheListItOpens) {
    constexpr engine::Vec2 kDoorOfTheMachines{540, 400};
    Store().OnEventFlg(EVENTFLG_MENU_SHOP);
    App().eventNum_[EVENT_INIT_SHOPTOP_RANK0 + Store().nowRank_] = 1;
    const auto openShop = [&] {
        App().save_->lngs[SAVEL_MONEY] = 50000;
        ASSERT_TRUE(OpenTheShop());
    };
    // A click takes four frames of 50 ms: clicks 0.25 s apart, 0.7 s and 1.4 s.
    for (const int framesBetween : {1, 10, 24}) {
        SCOPED_TRACE(testing::Message() << framesBetween << " frames between");
        openShop();
        for (int i = 0; i < 4; ++i) {
            driver.Click(kDoorOfTheMachines);
            driver.Step(framesBetween);
            ASSERT_EQ(TopKind(), TYPE_SHOPPING_GAME) << "click " << i;
            EXPECT_EQ(TopWindow()->select_, 0) << "click " << i;
        }
        EXPECT_EQ(App().GetMoney(), 50000);
        driver.Step(40);  // two seconds
        driver.Click(kDoorOfTheMachines);
        EXPECT_EQ(TopWindow()->select_, 1) << "a click after a rest highlights the row under it";
        EXPECT_EQ(App().GetMoney(), 50000);
        driver.Click(kDoorOfTheMachines);
        EXPECT_LT(App().GetMoney(), 50000) << "one more buys it";
        lab::DiscardWindows(driver);
        driver.Step(5);
    }
    openShop();
    for (int i = 0; i < 2; ++i) {  // within a reader's pace of the door's press
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
        driver.Step(10);
        EXPECT_EQ(App().GetMoney(), 50000) << "Enter " << i;
    }
    EXPECT_EQ(TopKind(), TYPE_SHOPPING_ITEMSELECT);
    lab::DiscardWindows(driver);
    driver.Step(5);
}

// The other windows that pay or use something at a press are held in the same way. Enter pressed on from the list of
// services or the list of machines would start the first service, or use the first item on the first machine, in the
// moment that its question or its list takes to be seen; Enter just after a click on the event plan's Hold button
// would answer the question that it opens, and clicks going on there take nothing. After a rest the same press is
// taken.
TEST_F(GameScreenTest, PressesGoingOnFromAWindowThatOpensAPaymentSpendNothingUntilTheyRest) {
    const auto spent = [&] {
        int items = 0;
        for (const Ref<ItemData>& item : App().itemData_) items += item->haveNum_;
        return std::tuple{App().GetMoney(), Store().Get_researchPoint(RESEARCHPOINT_HEART), items};
    };
    const auto press = [&](std::optional<engine::Vec2> spot) {
        if (spot) {
            driver.Click(*spot);
            driver.Step(1);  // clicks 0.25 s apart
        } else {
            driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
            driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
            driver.Step(5);
        }
    };
    const struct {
        const char* name;
        int kind;
        bool clickedFirst;
        bool clickedOn;
    } cases[] = {
        {"event plan, clicks", TYPE_GAMEROOM2_TOP, true, true},
        {"event plan, a click and Enter", TYPE_GAMEROOM2_TOP, true, false},
        {"services", TYPE_APLAN_TOP_NEWVER, false, false},
        {"items on a machine", TYPE_INFO_GAMEMACHINE_NEW, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App().save_->lngs[SAVEL_MONEY] = 50000;
        Store().researchPoint_[RESEARCHPOINT_HEART] = 500;
        for (const Ref<ItemData>& item : App().itemData_) item->haveNum_ = 5;
        Store().timeBar_.timeBarList_.Clear();  // no event or service under way
        Open(MakeRef<SubForm>(c.kind));
        driver.Step(30);
        std::optional<engine::Vec2> hold;
        if (c.clickedFirst) {
            hold = lab::Driver::FindArea(ID_DLGSEL, VALUE_SELECT | 2);
            ASSERT_TRUE(hold);
        }
        const std::optional<engine::Vec2> spot = c.clickedOn ? hold : std::nullopt;
        const auto before = spent();
        press(hold);
        // Clicks at the spot are held while they keep coming; Enter for a reader's pace from the press that opened
        // the window, which those that it turns away do not lengthen.
        for (int i = 0; i < (spot ? 8 : 4); ++i) press(spot);
        EXPECT_EQ(spent(), before);
        EXPECT_NE(TopKind(), TYPE_TALK) << "nothing was started";
        driver.Step(40);  // two seconds
        // The plan's question and a service's start on No, so Enter takes their Yes only from Left.
        if (c.kind == TYPE_GAMEROOM2_TOP && !spot) {
            ASSERT_EQ(TopKind(), TYPE_DIALOG);
            EXPECT_EQ(TopWindow()->select_, DIALOG_NO);
            ClickKey(Canvas::KEY_LEFT);
        } else if (c.kind == TYPE_APLAN_TOP_NEWVER) {
            ASSERT_EQ(TopKind(), TYPE_APLAN_TOP_NEWVER_P2);
            ClickKey(Canvas::KEY_LEFT);
        }
        // The question's Yes takes a click on its own plate only, which does not lie under Hold.
        press(spot ? lab::Driver::FindArea(ID_DLGSEL, VALUE_SELECT | DIALOG_YES) : spot);
        driver.Step(5);
        EXPECT_NE(spent(), before) << "a press after a rest is taken";
        lab::DiscardWindows(driver);
        driver.Step(5);
    }
}

// A player chooses a service, opens its question with Enter, reads it and presses Enter again: the question turns an
// Enter away for a reader's pace from the one that opened it, with the buzzer, so the press is not lost unheard, and
// that Enter does not start the wait again: the next, 1.9 s after the question showed, pays. Each turned-away Enter
// used to start the wait anew, and a player pressing every second or so was never heard.
TEST_F(GameScreenTest, AnEnterThatAPayingQuestionTurnsAwayBuzzesAndDoesNotLengthenTheWait) {
    const Ref<SoundBase>& buzzer = App().resSound_->sound[RESSOUND_SND_SE_BU];
    App().save_->lngs[SAVEL_MONEY] = 50000;
    Store().timeBar_.timeBarList_.Clear();  // no service under way
    Open(MakeRef<SubForm>(TYPE_APLAN_TOP_NEWVER));
    driver.Step(30);
    driver.Press(engine::key::RETURN);
    ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_APLAN_TOP_NEWVER_P2; }, 5));
    const std::int64_t shown = engine::Clock::UtcMillis();
    ClickKey(Canvas::KEY_LEFT);  // the question starts on "Not now"
    const auto enterAt = [&](int millis) {
        while (engine::Clock::UtcMillis() - shown < millis) driver.Step();
        SoundPlayer::GetInstance().Stop(buzzer);
        driver.Press(engine::key::RETURN);
        driver.Step();
        const bool buzzed = buzzer->GetState() == SoundBase::PLAYING;
        driver.Step(4);
        return buzzed;
    };
    EXPECT_TRUE(enterAt(700)) << "the Enter turned away sounds the buzzer";
    EXPECT_EQ(TopKind(), TYPE_APLAN_TOP_NEWVER_P2);
    EXPECT_EQ(App().GetMoney(), 50000);
    EXPECT_FALSE(enterAt(1900));
    EXPECT_NE(App().GetMoney(), 50000) << "Enter 1.9 s after the question showed pays";
}

// The secretary explains the services the first time their list opens. A player who reads her talk on by Enter and
// goes on pressing as it closes would confirm the list's chosen row and start it at the next press, unseen. The list
// takes no confirm key for a reader's pace from the talk's close; once the player has stopped for longer than that,
// Enter opens the chosen service's question, and nothing has been paid.
TEST_F(GameScreenTest, EnterGoingOnPastTheServicesTalkStartsNothing) {
    // A frame lasts 50 ms: presses 0.3 s apart, 0.45 s, 1 s, 1.2 s and 1.4 s, and ones seen 1.5 s apart, which may
    // have come a frame's length sooner.
    for (const int framesBetween : {6, 9, 20, 23, 27, 29}) {
        SCOPED_TRACE(testing::Message() << framesBetween << " frames between");
        App().eventNum_[EVENT_INIT_SERVICE_WINDOW] = 0;
        const auto enter = [&] {
            driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
            driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
        };
        // The list holds them for a reader's pace after it shows, and one that it turns away does not lengthen that:
        // the presses past the talk keep within it. The talk's own loop sends one press more after the press that
        // closed it, a pace after the list showed, so that one counts against the pace as well.
        const int withinThePace = (SubForm::TALK_PACE_MILLIS - 1) / (50 * (framesBetween + 1)) - 1;
        PressOnPastTheTalkOf(1, framesBetween, enter, TYPE_APLAN_TOP_NEWVER, TYPE_APLAN_TOP_NEWVER_P2,  // Services
                             std::max(0, withinThePace));
    }
}

// A window that a talk read on by Enter leaves turns away, each with the buzzer, the Enters that keep the pace at which
// the talk was read, however long they go on, as the floor does: pressed every 1.05 or 1.25 s, they went on past the
// moment after the close and opened the services' chosen row, or started placement from the build list's, unseen;
// every 1.75 or 2.7 s, they went on past that moment into placement too, and built the Bench and paid for it. A talk
// read slowly, as one of a single page is at one press, gives them no pace: then they keep the one at which they go
// on into the moment after the close, every 0.9 s. A player who stops to look for longer than the beat, two seconds
// after the quicker ones, three after the slower, takes the row at the first Enter, and nothing has been paid.
TEST_F(GameScreenTest, SteadyEntersPastATalkTakeNothingInTheWindowItLeaves) {
    const auto services = [&] {
        App().eventNum_[EVENT_INIT_SERVICE_WINDOW] = 0;
        return OpenActionWithItsTalk(1);
    };
    const auto buildList = [&] {
        App().eventNum_[EVENT_INIT_BUILD_WINDOW] = 0;
        driver.Press('m');
        driver.Step(4);
        if (TopWindow() != Form().menu_) return false;
        Form().menu_->Open(TYPE_BUILD);
        return driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 20);
    };
    const struct {
        const char* name;
        std::function<bool()> open;
        int held;
        std::function<bool()> taken;
    } windows[] = {
        {"services", services, TYPE_APLAN_TOP_NEWVER, [] { return TopKind() == TYPE_APLAN_TOP_NEWVER_P2; }},
        {"build list", buildList, TYPE_BUILD,
         [] { return !TopWindow() && GameForm::GetInstance().GetState() == GameForm::STATE_BUILD; }},
    };
    for (const auto& w : windows) {
        const struct {
            int readEvery, framesBetween, look;
        } beats[] = {{21, 21, 40}, {25, 25, 40}, {34, 34, 60}, {53, 53, 60}, {60, 18, 40}};
        for (const auto& [readEvery, framesBetween, look] : beats) {
            SCOPED_TRACE(testing::Message()
                         << w.name << ", read every " << readEvery << " frames, then every " << framesBetween);
            App().save_->lngs[SAVEL_MONEY] = 50000;
            ASSERT_TRUE(w.open());
            // Whether Enter, pressed after `frames` of 50 ms, sounded the buzzer.
            const auto enter = [&](int frames) { return KeyBuzzesAfter(engine::key::RETURN, frames); };
            for (int i = 0; i < 20 && TopKind() == TYPE_TALK; ++i) enter(readEvery);
            ASSERT_EQ(TopKind(), w.held);
            for (int i = 0; i < 6; ++i) {
                EXPECT_TRUE(enter(framesBetween)) << "press " << i << " past the talk";
                EXPECT_EQ(TopKind(), w.held) << "press " << i << " past the talk";
            }
            EXPECT_FALSE(enter(look));
            driver.Step(4);
            EXPECT_TRUE(w.taken()) << "Enter after a look of " << look << " frames";
            EXPECT_EQ(App().GetMoney(), 50000);
            lab::DiscardWindows(driver);
            Form().ChangeState(GameForm::STATE_MAIN);
            driver.Step(5);
        }
    }
}

// On a loaded machine a frame's own work, between taking in the input and drawing, can run from nothing to a few
// tenths of a second, and a click that goes down while it runs is taken in only by the next frame. The services' talk
// read on by clicks at the spot of the list's chosen row, each 1.45 s after the last, on such frames: each click is
// judged by when it went down, and those that go on past the talk start no service. After a rest, one click opens the
// chosen service's question, and nothing has been paid. Upright as over the view: there the pad's strip lies below
// the view, and a click on the talk is no click on the strip.
TEST_F(GameScreenTest, ClicksAtAReadersPaceOnSlowFramesPastTheServicesTalkStartNothing) {
    constexpr int kClickEvery = 1450, kClicksPastTheTalk = 4;
    App().save_->lngs[SAVEL_MONEY] = 50000;
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(480, 720)}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        driver.Resize(width, height);
        driver.Step(5);
        lab::DiscardWindows(driver);
        driver.Step(5);
        App().eventNum_[EVENT_INIT_SERVICE_WINDOW] = 0;
        ASSERT_TRUE(OpenActionWithItsTalk(1));  // Services
        for (int page = 0; page < 20 && TopKind() == TYPE_TALK; ++page) {
            ClickKey(Canvas::KEY_SELECT);
            driver.Step(20);
        }
        ASSERT_EQ(TopKind(), TYPE_APLAN_TOP_NEWVER);
        const std::optional<engine::Vec2> chosenRow = driver.FindArea(ID_LIST, VALUE_SELECT | 0);
        ASSERT_TRUE(chosenRow);
        // How long the frame's work runs on after each click goes down, in turn.
        const std::vector<int> cases[] = {{0, 400}, {400, 0}, {100, 450}, {0, 0, 300}, {250, 250}};
        for (const std::vector<int>& work : cases) {
            SCOPED_TRACE(testing::Message() << "work " << testing::PrintToString(work));
            lab::DiscardWindows(driver);
            driver.Step(5);
            App().eventNum_[EVENT_INIT_SERVICE_WINDOW] = 0;
            ASSERT_TRUE(OpenActionWithItsTalk(1));
            {
                const test::PacedClicks clicks(*chosenRow, kClickEvery, kClickEvery, work);
                ASSERT_TRUE(driver.StepUntil([] { return TopKind() != TYPE_TALK; }, 2000));
                const int pastTheTalk = clicks.Count();
                while (clicks.Count() < pastTheTalk + kClicksPastTheTalk) {
                    driver.Step();
                    ASSERT_EQ(TopKind(), TYPE_APLAN_TOP_NEWVER)
                        << "click " << clicks.Count() - pastTheTalk << " past the talk";
                }
                driver.Step(5);
            }
            ASSERT_EQ(TopKind(), TYPE_APLAN_TOP_NEWVER);
            const std::int64_t restFrom = engine::Clock::UtcMillis();
            driver.StepUntil([&] { return engine::Clock::UtcMillis() - restFrom >= 2000; }, 500);
            driver.Click(*chosenRow);
            EXPECT_EQ(TopKind(), TYPE_APLAN_TOP_NEWVER_P2);
            EXPECT_EQ(App().GetMoney(), 50000);
        }
    }
}

// The talk takes a click anywhere but on the blank plates of the corners, where the window that it leaves shows its
// Back key. A player who clicks there, about one a second, reads no page on, so no click that goes on past the talk
// closes the list that it leaves unseen; once the talk has been read on, a click there goes back.
TEST_F(GameScreenTest, ClicksAtTheBackKeysBlankCornerReadNoTalkOnAndGoBackOnceItHasClosed) {
    App().eventNum_[EVENT_INIT_SERVICE_WINDOW] = 1;
    ASSERT_TRUE(OpenActionWithItsTalk(1) || TopKind() == TYPE_APLAN_TOP_NEWVER);
    driver.Step(5);
    const GamePad& pad = GamePad::GetInstance();
    const Ref<TouchComponent> key = pad.GetComponentId(GamePad::ID_SOFT2);
    ASSERT_TRUE(key);
    const TouchPosition middle = pad.LocalTouchToScreen(key->x + key->width / 2, key->y + key->height / 2);
    const engine::Vec2 backKey{static_cast<float>(middle.x), static_cast<float>(middle.y)};
    lab::DiscardWindows(driver);
    driver.Step(5);

    App().eventNum_[EVENT_INIT_SERVICE_WINDOW] = 0;
    ASSERT_TRUE(OpenActionWithItsTalk(1));
    // A click takes four frames of 50 ms: one a second.
    for (int i = 0; i < 6; ++i) {
        driver.Step(16);
        driver.Click(backKey);
        ASSERT_EQ(TopKind(), TYPE_TALK) << "click " << i << " on the blank corner";
    }
    for (int page = 0; page < 20 && TopKind() == TYPE_TALK; ++page) {
        driver.Step(16);
        ClickKey(kSelect);
    }
    ASSERT_EQ(TopKind(), TYPE_APLAN_TOP_NEWVER);
    driver.Step(30);
    driver.Click(backKey);
    driver.Step(5);
    EXPECT_NE(TopKind(), TYPE_APLAN_TOP_NEWVER);
}

// What the player aims at once a talk has closed is taken at once: a click on another door of the merchant's than the
// spot that read the talk on opens it, and an arrow moves the services' choice, after which Enter opens that row.
TEST_F(GameScreenTest, APressAimedElsewhereRightAfterATalkIsTaken) {
    Store().OnEventFlg(EVENTFLG_MENU_SHOP);
    App().eventNum_[EVENT_INIT_SHOPTOP_RANK0 + Store().nowRank_] = 0;
    ASSERT_TRUE(OpenActionWithItsTalk(2));  // Shop
    for (int page = 0; page < 20 && TopKind() == TYPE_TALK; ++page) {
        driver.Step(16);
        driver.Click({540, 400});  // the door of the machines
    }
    ASSERT_EQ(TopKind(), TYPE_SHOPPING_TOP);
    driver.Step(6);
    ASSERT_TRUE(driver.ClickArea(ID_LIST, VALUE_SELECT | 0));
    driver.Step(5);
    EXPECT_EQ(TopKind(), TYPE_SHOPPING_ITEMSELECT);
    lab::DiscardWindows(driver);
    driver.Step(5);

    App().eventNum_[EVENT_INIT_SERVICE_WINDOW] = 0;
    ASSERT_TRUE(OpenActionWithItsTalk(1));  // Services
    for (int page = 0; page < 20 && TopKind() == TYPE_TALK; ++page) {
        driver.Step(20);
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
    }
    driver.Step();
    ASSERT_EQ(TopKind(), TYPE_APLAN_TOP_NEWVER);
    const int first = TopWindow()->select_;
    driver.Step(6);
    driver.Press(engine::key::DOWN);
    driver.Step(6);
    EXPECT_NE(TopWindow()->select_, first);
    driver.Press(engine::key::RETURN);
    driver.Step(6);
    EXPECT_EQ(TopKind(), TYPE_APLAN_TOP_NEWVER_P2);
}

// A talk that comes up over the floor and is read on by Enter at a reader's pace closes onto the floor, where Enter
// opens the window of the guest followed, or builds and pays in placement: the Enters that go on at that pace open
// nothing; once they have rested for longer than that pace, Enter is taken again.
TEST_F(GameScreenTest, EnterGoingOnPastATalkOverTheFloorOpensNothing) {
    const auto guest =
        std::ranges::find_if(App().humans_, [](const Ref<Human>& h) { return !h->Is_charaType_passer(); });
    ASSERT_NE(guest, App().humans_.end());
    Camera::GetInstance().subPlayer_ = *guest;
    Camera::GetInstance().ChangeState(Camera::STATE_CHASE);
    const auto enter = [&] {
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
    };
    ASSERT_TRUE(StartTheTalkOfDebt());
    App().save_->lngs[SAVEL_MONEY] = 1000;
    for (int page = 0; page < 20 && TopWindow(); ++page) {
        driver.Step(20);  // a frame lasts 50 ms
        enter();
        driver.Step();
    }
    ASSERT_FALSE(TopWindow());
    for (const int frames : {5, 10}) {  // within a reader's pace of the talk's close
        driver.Step(frames);
        enter();
        driver.Step();
        EXPECT_FALSE(TopWindow()) << "Enter " << frames << " frames after the talk";
    }
    driver.Step(30);
    enter();
    driver.Step(5);
    EXPECT_TRUE(TopWindow());
}

// z pressed on at a steady pace through a talk over the floor, with a guest followed, goes on past its close: the
// presses that keep the pace at which the talk was read open nothing, however long they go on, and each one buzzes,
// at a beat slower than the moment after the close too, every 1.7 or 2.7 s, where the first press past that moment
// opened the guest's profile. A player who stops to look for longer than that pace meets nothing more than the moment
// after the talk's close: z within that moment buzzes, the next is taken, and z after a longer look, of three seconds
// past a talk read at the slowest beat, is taken at once.
TEST_F(GameScreenTest, ZKeptUpAtTheTalksPaceOpensNothingOnTheFloor) {
    const auto guest =
        std::ranges::find_if(App().humans_, [](const Ref<Human>& h) { return !h->Is_charaType_passer(); });
    ASSERT_NE(guest, App().humans_.end());
    App().eventNum_[EVENT_INIT_GUEST1] = 1;  // the first guest's talk, which would come up by itself
    // Whether z, pressed after `frames` of 50 ms, opened a window or sounded the buzzer.
    const auto z = [&](int frames) {
        const bool buzzed = ZBuzzesAfter(frames);
        return std::pair(TopWindow() != nullptr, buzzed);
    };
    const struct {
        int pace;                     // frames between the presses that read the talk on
        std::vector<int> onTheFloor;  // frames before each press past the talk's close
        int opensAt;                  // the press that opens the guest's window, or -1 for none
    } cases[] = {
        {18, {18, 18, 18, 18, 18, 18}, -1},  // 0.9 s, as a player who keeps pressing
        {12, {12, 12, 12, 12, 12, 12, 12}, -1},
        {18, {18, 18, 18, 40}, 3},  // a look of two seconds after them
        {18, {26, 10}, 1},          // a look of 1.3 s: the moment after the close turns z away, once
        {12, {40}, 0},
        {34, {34, 34, 34, 34, 34}, -1},  // 1.7 s, slower than the moment after the close
        {54, {54, 54, 54, 54}, -1},      // 2.7 s, a hand of 2.5 s on a busy machine
        {34, {34, 60}, 1},
        {54, {60}, 0},
        {60, {18, 18, 18, 18, 18, 18}, -1},  // read slowly, then pressed on at 0.9 s into the moment after the close
        {60, {18, 18, 40}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "read every " << c.pace << " frames, then "
                                        << testing::PrintToString(c.onTheFloor));
        Camera::GetInstance().subPlayer_ = *guest;
        Camera::GetInstance().ChangeState(Camera::STATE_CHASE);
        ASSERT_TRUE(StartTheTalkOfDebt());
        App().save_->lngs[SAVEL_MONEY] = 1000;
        driver.Step(10);
        for (int page = 0; page < 30 && TopWindow(); ++page) z(c.pace);
        ASSERT_FALSE(TopWindow());
        for (int i = 0; i < static_cast<int>(c.onTheFloor.size()); ++i) {
            const auto [opened, buzzed] = z(c.onTheFloor[i]);
            EXPECT_EQ(opened, i == c.opensAt) << "press " << i << " past the talk";
            EXPECT_EQ(buzzed, !opened) << "press " << i;
            if (opened) break;
        }
        DismissWindows();
        driver.Step(40);
    }
}

// z kept up at the pace of a talk read over the floor, with a guest followed, crosses what the game brings up by itself
// meanwhile, just after a press: the news and its notice, which the presses read on and close, or a talk of one page,
// which the next of them reads on. The presses that go on at that pace on the floor past it open nothing and buzz; a
// look of two seconds after them, and z opens the guest's window at once.
TEST_F(GameScreenTest, ZKeptUpAcrossWhatTheGameBringsUpOpensNothingOnTheFloor) {
    const auto guest =
        std::ranges::find_if(App().humans_, [](const Ref<Human>& h) { return !h->Is_charaType_passer(); });
    ASSERT_NE(guest, App().humans_.end());
    App().eventNum_[EVENT_INIT_GUEST1] = 1;
    const auto z = [&](int frames) { return ZBuzzesAfter(frames); };
    const std::pair<const char*, std::function<void()>> broughtUp[] = {
        {"the news", [] { App().ShowNews(0, App().GetStoreName()); }},
        {"a talk of one page", [] { App().ExecEvent(EVENT_INIT_GUEST_RETURN); }},
    };
    for (const auto& [what, bringUp] : broughtUp) {
        for (const int pace : {18, 24}) {  // 0.9 s, and 1.2 s, by which the talk's line stands whole for its one press
            SCOPED_TRACE(testing::Message() << what << ", z every " << pace << " frames");
            Camera::GetInstance().subPlayer_ = *guest;
            Camera::GetInstance().ChangeState(Camera::STATE_CHASE);
            ASSERT_TRUE(StartTheTalkOfDebt());
            App().save_->lngs[SAVEL_MONEY] = 1000;
            driver.Step(10);
            for (int page = 0; page < 30 && TopWindow(); ++page) z(pace);
            ASSERT_FALSE(TopWindow());
            for (int i = 0; i < 2; ++i) EXPECT_TRUE(z(pace)) << "press " << i << " past the talk";
            driver.Step();
            FormManagerBase::RunByItself(bringUp);
            ASSERT_TRUE(TopWindow());
            int read = 0;
            for (z(pace - 1); TopWindow() && read < 10; ++read) z(pace);
            ASSERT_FALSE(TopWindow()) << "not read on";
            for (int i = 0; i < 6; ++i) {
                EXPECT_TRUE(z(pace)) << "press " << i << " past it";
                EXPECT_FALSE(TopWindow()) << "press " << i << " past it";
            }
            EXPECT_FALSE(z(40));
            EXPECT_TRUE(TopWindow()) << "z after a look of two seconds";
            DismissWindows();
            driver.Step(40);
        }
    }
}

// Two guests who become friends for the first time tell it in a talk, and hand over their present as it closes: z
// kept up at the pace at which the talk was read goes on through the present, which takes it and closes, and past it
// onto the floor, where the presses that keep that pace open nothing and buzz, as past a talk that closes onto the
// floor. A look longer than that pace after them, of 1.3 s past presses every 0.9 s, and z opens the window of the
// guest followed at once.
TEST_F(GameScreenTest, ZKeptUpThroughAFriendsTalkAndPresentOpensNothingOnTheFloor) {
    FriendBonus& friends = Store().friendBonus_;
    int pair = 0;
    const struct {
        int pace;                      // frames of 50 ms between the presses
        int look;                      // frames before the press after a look
    } hands[] = {{18, 26}, {50, 64}};  // 0.9 s and 2.5 s
    for (const auto [pace, look] : hands) {
        SCOPED_TRACE(testing::Message() << "z every " << pace << " frames");
        const Ref<Human> guest = FollowAGuest();
        ASSERT_TRUE(guest);
        App().eventNum_[EVENT_INIT_GOODFRIEND] = 0;
        friends.friendBonusList_.Clear();
        const int first = App().guestData_[pair]->id_, second = App().guestData_[pair + 1]->id_;
        pair += 2;
        friends.Regist_friendBonus(FRIENDBONUSTYPE_BEFRIEND, first, second, 1, 1, 0);
        friends.friendBonusList_[0].cnt = 9999;  // at its last frame
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 40));
        bool presented = false;
        for (int page = 0; page < 30 && TopWindow(); ++page) {
            presented = presented || TopKind() == TYPE_GET_OBJ_FROM_CHARA;
            ZBuzzesAfter(pace);
        }
        ASSERT_TRUE(presented);
        ASSERT_FALSE(TopWindow());
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(ZBuzzesAfter(pace)) << "press " << i << " past the present";
            EXPECT_FALSE(TopWindow()) << "press " << i << " past the present";
        }
        EXPECT_FALSE(ZBuzzesAfter(look));
        EXPECT_TRUE(IsOpenFor(guest)) << "z after a look of " << look << " frames";
        DismissWindows();
        driver.Step(40);
    }
}

// A window that opens by itself, as a talk, an event or the news, can come up just as the player presses a key for
// the floor. A key pressed before the window can have been seen is the floor's: Escape asks whether to quit, the
// right soft key and m open the menu over the window, which follows; the window's own Back is not pressed. Enter is
// dropped: it would open the window of the guest followed, or follow the one under the cursor, unseen. A talk or
// the news of guests that has just been drawn has not been taken in yet: a frame here lasts 50 ms, and the window
// takes the keys once it has been on the screen for half a second, and so does the news of a guest's friends.
TEST_F(GameScreenTest, AKeyPressedAsAWindowComesUpByItselfIsTheFloors) {
    driver.Prompts().onPainted = [] { engine::Input::Get().PostKeyPress(engine::key::RETURN); };
    const auto open = [&](int kind) {
        if (kind == TYPE_TALK) return StartTheTalkOfDebt();
        driver.Prompts().dialogs.clear();
        if (kind == TYPE_BEFRIEND10) {  // a guest's tenth friend, as the friendship's panel ends
            FormManagerBase::RunByItself(
                [] { OpenWindow({.type = TYPE_BEFRIEND10, .guestData = App().guestData_[0]}); });
        } else {
            Form().AddCommandSubForm(kind);
        }
        return driver.StepUntil([kind] { return TopKind() == kind; }, 10);
    };
    const struct {
        int kind, key, framesSeen;
        std::size_t questions;
        bool menu;
    } cases[] = {{TYPE_TALK, engine::key::ESCAPE, 0, 1, false},
                 {TYPE_TALK, engine::key::RIGHT_SHIFT, 0, 0, true},
                 {TYPE_TALK, 'm', 0, 0, true},
                 {TYPE_TALK, engine::key::RETURN, 0, 0, false},
                 {TYPE_MANYAPPEAHUMAN, engine::key::ESCAPE, 0, 1, false},
                 {TYPE_MANYAPPEAHUMAN, 'm', 0, 0, true},
                 {TYPE_MANYAPPEAHUMAN, engine::key::RETURN, 0, 0, false},
                 {TYPE_DIALOG, engine::key::ESCAPE, 0, 1, false},
                 {TYPE_DIALOG, engine::key::RIGHT_SHIFT, 0, 0, true},
                 {TYPE_DIALOG, 'm', 0, 0, true},
                 {TYPE_TALK, engine::key::ESCAPE, 5, 1, false},
                 {TYPE_TALK, 'm', 5, 0, true},
                 {TYPE_MANYAPPEAHUMAN, engine::key::ESCAPE, 5, 1, false},
                 {TYPE_BEFRIEND10, 'm', 0, 0, true},
                 {TYPE_BEFRIEND10, 'm', 5, 0, true},
                 {TYPE_BEFRIEND10, engine::key::RETURN, 5, 0, false},
                 {TYPE_TALK, engine::key::ESCAPE, 12, 0, false},
                 {TYPE_TALK, engine::key::RIGHT_SHIFT, 12, 0, false},
                 {TYPE_TALK, 'm', 12, 0, false}};
    Camera& camera = Camera::GetInstance();
    const auto guest =
        std::ranges::find_if(App().humans_, [](const Ref<Human>& h) { return !h->Is_charaType_passer(); });
    ASSERT_NE(guest, App().humans_.end());
    for (const auto& c : cases) {
        camera.cursorCnt_ = Camera::CURSOR_MAX;  // nothing is picked
        if (c.key == engine::key::RETURN) {      // a guest is followed, whose window Enter would open
            camera.subPlayer_ = *guest;
            camera.ChangeState(Camera::STATE_CHASE);
        }
        ASSERT_TRUE(open(c.kind)) << c.kind;
        const Ref<SubForm> window = TopWindow();
        driver.Step(c.framesSeen);
        driver.Press(c.key);
        driver.Step(4);
        const auto at = testing::Message() << c.kind << ": " << c.key << " after " << c.framesSeen << " frames";
        EXPECT_EQ(driver.Prompts().dialogs.size(), c.questions) << at;
        EXPECT_EQ(TopWindow() == Form().menu_, c.menu) << at;
        if (c.menu) ClickKey(kBack);
        EXPECT_EQ(TopWindow(), window) << at;
        EXPECT_EQ(Form().GetState(), GameForm::STATE_MAIN) << at;
        camera.subPlayer_ = nullptr;
        App().save_->lngs[SAVEL_MONEY] = 1000;
        if (c.kind == TYPE_MANYAPPEAHUMAN) window->Pop();  // it waits for a crowd that never comes here
        DismissWindows();
        driver.Step(3);  // the floor is seen again before the next window comes up
    }
}

// The friendship's panel ends with the news of a guest's tenth friend, its talk told long ago, just as the player may
// press m for the menu: pressed in the news' first half second, m opens the menu over it, and the news follows.
TEST_F(GameScreenTest, MPressedAsTheNewsOfFriendsComesUpOpensTheMenu) {
    FriendBonus& friends = Store().friendBonus_;
    friends.friendBonusList_.Clear();
    friends.Regist_friendBonus(FRIENDBONUSTYPE_BEFRIEND, App().guestData_[0]->id_, App().guestData_[1]->id_, 10, 2, 0);
    friends.friendBonusList_[0].cnt = 9999;      // at its last frame
    App().eventNum_[EVENT_INIT_GOODFRIEND] = 1;  // its talk has been told before
    ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_BEFRIEND10; }, 40));
    const Ref<SubForm> news = TopWindow();
    driver.Step(5);
    driver.Press('m');
    driver.Step(4);
    EXPECT_EQ(TopWindow(), Form().menu_);
    ClickKey(kBack);
    EXPECT_EQ(TopWindow(), news);
    DismissWindows();
}

// Two guests who become friends for the first time hand the shop a present as the friendship's panel ends, and a
// late shop brings one every few minutes. m pressed in the present's first half second was aimed at the floor: it
// opens the menu over the present, which follows once the menu is closed.
TEST_F(GameScreenTest, MPressedAsAFriendsPresentComesUpOpensTheMenu) {
    App().eventNum_[EVENT_INIT_GOODFRIEND] = 1;  // its talk has been told before
    FriendBonus& friends = Store().friendBonus_;
    int guest = 0;
    for (const int framesSeen : {2, 8}) {
        friends.friendBonusList_.Clear();
        const int first = App().guestData_[guest]->id_, second = App().guestData_[guest + 1]->id_;
        friends.Regist_friendBonus(FRIENDBONUSTYPE_BEFRIEND, first, second, 1, 1, 0);
        friends.friendBonusList_[0].cnt = 9999;  // at its last frame
        guest += 2;
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_GET_OBJ_FROM_CHARA; }, 40));
        const Ref<SubForm> present = TopWindow();
        driver.Step(framesSeen);
        driver.Press('m');
        driver.Step(4);
        EXPECT_EQ(TopWindow(), Form().menu_) << framesSeen << " frames after the present came up";
        if (TopWindow() == Form().menu_) ClickKey(kBack);
        EXPECT_EQ(TopWindow(), present) << framesSeen;
        PressEnterEverySecondUntil([] { return !TopWindow(); });
        driver.Step(20);
    }
}

// A friendship's panel ends with its present (a first friend) or with the news of a fifth or tenth friend and the
// present after it, while the player clicks on Save or Menu. Whenever it comes, before the press, as it goes down or
// a moment after, the click does what its corner showed as it went down: the floor's Save or Menu opens while the
// corner shows it, wide or upright, where the keys stand on a strip of their own below the view, on frames as slow as
// a loaded machine's; a blank corner opens nothing. From the page's first picture on, the corners are blank.
TEST_F(GameScreenTest, AClickOnSaveOrMenuAsAFriendsPageComesUpDoesWhatItsCornerShowed) {
    for (int& told : App().eventNum_) told = 1;  // the story keeps out of the way: no lesson comes up meanwhile
    FriendBonus& friends = Store().friendBonus_;
    constexpr int kFrameMillis = 400;
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(480, 720)}) {
        driver.Resize(width, height);
        driver.Step(5);
        for (const int key : {GamePad::ID_SOFT1, GamePad::ID_SOFT2}) {
            for (const int friendsNow : {1, 5, 10}) {
                // Frames of the page seen before the click goes down; -1 for a click a frame before it comes.
                for (const int framesSeen : {-1, 0, 1, 3}) {
                    const auto at = testing::Message() << width << "x" << height << ", key " << key << ", friend "
                                                       << friendsNow << ", " << framesSeen << " frames seen";
                    driver.Step(2);
                    friends.friendBonusList_.Clear();
                    friends.Regist_friendBonus(FRIENDBONUSTYPE_BEFRIEND, App().guestData_[0]->id_,
                                               App().guestData_[1]->id_, friendsNow, 2, 0);
                    // The panel ends at its 80th step.
                    friends.friendBonusList_[0].cnt = framesSeen < 0 ? 78 : 79;
                    if (framesSeen >= 0) {
                        ASSERT_TRUE(driver.StepUntil([] { return TopKind() != -1; }, 10)) << at;
                        StepFrames(framesSeen, kFrameMillis);
                    }
                    // From the page's first picture on, the corners are its own, blank.
                    EXPECT_EQ(ClickACornerAsItShows(key, kFrameMillis, at), framesSeen < 0) << at;
                    CloseWhatTheCornerOpened();
                    DismissWindows();
                    driver.Step(3);
                }
            }
        }
    }
}

// The merchant's first talk and the boom's page come up by themselves over the floor, the boom's with the rest of its
// lines under it, while the player clicks on Save or Menu. Whether the click goes down as the floor's update brings
// them or frames after, wide or upright, on frames as slow as a loaded machine's, it does what its corner showed as
// it went down: Save or Menu opens while the corner shows it, and a blank corner opens nothing. The corners show Save
// and Menu only until the page's first picture, however short its first line.
TEST_F(GameScreenTest, AClickOnSaveOrMenuAsAPageComesUpByItselfDoesWhatItsCornerShowed) {
    for (int& told : App().eventNum_) told = 1;  // the story keeps out of the way: no lesson comes up meanwhile
    const struct {
        const char* what;
        std::function<void()> bring;  // the page comes up at the floor's next update
    } pages[] = {
        {"the merchant's first talk",
         [] {
             App().eventNum_[EVENT_INIT_MERCHANT] = 0;
             App().QueueEvent(EVENT_INIT_MERCHANT);
         }},
        {"the boom's page",
         [] {
             for (const auto& bonus : App().popularBonusData_) bonus->state_ = BaseData::STATE_FINDED;
             Store().paramI_[PARAMI_POPULARBONUS_LASTVALUE] = -200;  // the gauge has passed a new hundred
         }},
    };
    constexpr int kFrameMillis = 400;
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(480, 720)}) {
        driver.Resize(width, height);
        driver.Step(5);
        for (const auto& [what, bring] : pages) {
            for (const int key : {GamePad::ID_SOFT1, GamePad::ID_SOFT2}) {
                // Frames that the floor runs after the page is due before the click goes down.
                for (const int framesBefore : {0, 1, 2, 4}) {
                    const auto at = testing::Message() << width << "x" << height << ", " << what << ", key " << key
                                                       << ", " << framesBefore << " frames before the click";
                    driver.Step(2);
                    bring();
                    StepFrames(framesBefore, kFrameMillis);
                    // The page comes up in the first frame, and from its first picture on the corners are blank.
                    EXPECT_EQ(ClickACornerAsItShows(key, kFrameMillis, at), framesBefore == 0) << at;
                    CloseWhatTheCornerOpened();
                    EXPECT_TRUE(TopWindow()) << at << ": the page came up";
                    for (int round = 0; round < 2; ++round) {  // the boom's lines, and the shop after the talk
                        DismissWindows();
                        driver.Step(20);
                    }
                    App().delayEvents_.Clear();
                }
            }
        }
    }
}

// Back closes the menu, and Save, which stands in the other corner over the menu and over the floor alike, is clicked
// a moment later, wide or upright, on frames of a quick machine and of a loaded one: the click does what its corner
// showed as it went down, even where the menu closes while it is held.
TEST_F(GameScreenTest, AClickOnSaveJustAfterBackClosedTheMenuDoesWhatItsCornerShowed) {
    for (int& told : App().eventNum_) told = 1;  // the story keeps out of the way: no lesson comes up meanwhile
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(480, 720)}) {
        driver.Resize(width, height);
        driver.Step(5);
        for (const int frameMillis : {16, 50, 150}) {
            // Frames from the release of Back to the press on Save; in the frame between, the corner is blank.
            for (const int framesBefore : {0, 1, 3, 6}) {
                const auto at = testing::Message() << width << "x" << height << ", frames of " << frameMillis << " ms, "
                                                   << framesBefore << " frames after Back";
                ClickKey(kBack);
                ASSERT_EQ(TopWindow(), Form().menu_) << at;
                driver.Step(20);
                const Ref<TouchComponent> back = GamePad::GetInstance().GetComponentId(GamePad::ID_SOFT2);
                ASSERT_TRUE(back) << at;
                const TouchPosition middle =
                    GamePad::GetInstance().LocalTouchToScreen(back->x + back->width / 2, back->y + back->height / 2);
                driver.Send(engine::MouseMoveInput{{static_cast<float>(middle.x), static_cast<float>(middle.y)}});
                driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
                StepFrames(1, frameMillis);
                driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
                StepFrames(framesBefore, frameMillis);
                EXPECT_TRUE(ClickACornerAsItShows(GamePad::ID_SOFT1, frameMillis, at)) << at;
                CloseWhatTheCornerOpened();
                DismissWindows();
                driver.Step(20);
            }
        }
    }
}

// The menu closed by a click on its Back, which stands in Menu's corner, and Menu clicked a moment later with the
// pointer resting there. The window system counts the clicks: a press within its double-click time of the one before
// comes as the second click of a double click, at its usual time and at a slower hand's setting. The day may open as
// the menu closes, with its notice, or another notice rise then. Wide or upright, the click does what the corner showed
// as it went down: while that second click is held the corner is blank, and once it shows Menu a click opens the menu.
TEST_F(GameScreenTest, AClickOnMenuJustAfterItsCornersBackClosedTheMenuDoesWhatTheCornerShowed) {
    for (int& told : App().eventNum_) told = 1;  // the story keeps out of the way: no lesson comes up meanwhile
    constexpr int kUnitsPerMinute = 300;
    const struct {
        const char* what;
        std::function<void()> atTheClose;
        int notice;  // the notice that comes with the close; -1 for none
    } closes[] = {
        {"nothing else", [] {}, -1},
        {"a notice", [] { AddPopupMessage(PUPID_STORE_CLOSE, "", 0); }, PUPID_STORE_CLOSE},
        {"the day's opening",
         [] {
             const int units = GameForm::TIME_STORE_OPEN * kMinutesPerHour * kUnitsPerMinute - 1;
             SaveInt(SAVEI_WEEK) = units / WEEK_SECOND;
             SaveInt(SAVEI_TIME) = units % WEEK_SECOND;
         },
         PUPID_STORE_OPEN},
    };
    // From the release of Back to the next press, and the system's double-click time.
    constexpr std::pair<int, int> kMoments[] = {{100, 500}, {200, 500}, {300, 500}, {400, 500},
                                                {500, 500}, {600, 500}, {400, 900}, {600, 900}};
    GamePad& pad = GamePad::GetInstance();
    std::int64_t lastDown = -10000;
    int count = 0;
    const auto press = [&](engine::Vec2 at, int doubleClickMillis) {
        const std::int64_t now = engine::Clock::UtcMillis();
        count = now - lastDown < doubleClickMillis ? count + 1 : 1;
        lastDown = now;
        driver.Send(engine::MouseMoveInput{at});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true, .clicks = count});
        driver.Step(2);
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
    };
    const auto menuUp = [] { return FormManager::GetInstance().GetFormIndex(Form().menu_) >= 0; };
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(480, 720)}) {
        driver.Resize(width, height);
        driver.Step(5);
        const Ref<TouchComponent> key = pad.GetComponentId(GamePad::ID_SOFT2);
        ASSERT_TRUE(key) << width;
        const TouchPosition middle = pad.LocalTouchToScreen(key->x + key->width / 2, key->y + key->height / 2);
        const engine::Vec2 corner{static_cast<float>(middle.x), static_cast<float>(middle.y)};
        for (const auto& [what, atTheClose, notice] : closes) {
            for (const auto& [gap, doubleClickMillis] : kMoments) {
                const auto at = testing::Message() << width << "x" << height << ", " << what << ", " << gap
                                                   << " ms after, double clicks within " << doubleClickMillis << " ms";
                press(corner, doubleClickMillis);
                ASSERT_TRUE(driver.StepUntil(menuUp, 10)) << at;
                driver.Step(20);  // seen, and the next press a click of its own
                ClearPopupMessages();
                atTheClose();
                press(corner, doubleClickMillis);
                const std::int64_t releasedAt = engine::Clock::UtcMillis();
                while (engine::Clock::UtcMillis() - releasedAt < gap) driver.Step();
                ASSERT_FALSE(menuUp()) << at << ": Back closed the menu";
                if (notice >= 0) {
                    EXPECT_TRUE(ChExistPopup(notice)) << at;
                }
                const bool shown = pad.GetComponentId(GamePad::ID_SOFT2) != nullptr;
                press(corner, doubleClickMillis);
                driver.Step(10);
                EXPECT_EQ(menuUp(), shown) << at << ", the corner " << (shown ? "lit" : "blank");
                if (gap >= 600) {
                    EXPECT_TRUE(shown) << at;
                }
                CloseWhatTheCornerOpened();
                driver.Step(20);
            }
        }
    }
}

// m pressed as a talk comes up by itself opens the menu over it. The menu's way back to the floor, which placement
// and following a machine take, closes the menu and leaves the talk to be read; after it the floor is as that way left
// it.
TEST_F(GameScreenTest, ATalkUnderTheMenuComesUpWhenTheMenuGoesBackToTheFloor) {
    ASSERT_TRUE(StartTheTalkOfDebt());
    const Ref<SubForm> talk = TopWindow();
    driver.Press('m');
    driver.Step(4);
    ASSERT_EQ(TopWindow(), Form().menu_);
    Form().menu_->Open(TYPE_CHANGE_MAINFORM);
    driver.Step(5);
    EXPECT_EQ(TopWindow(), talk);
    EXPECT_EQ(FormManager::GetInstance().GetFormIndex(Form().menu_), -1) << "the menu has closed";
    App().save_->lngs[SAVEL_MONEY] = 1000;
    DismissWindows();
    driver.Step(3);
    EXPECT_FALSE(TopWindow());
    EXPECT_EQ(Form().GetState(), GameForm::STATE_MAIN);
}

// Placement's removal, taken from the build list, sets the floor's soft labels on its way back: with a talk left under
// the menu, the talk's corners show its own labels, not placement's Back, until it is read; then placement's.
TEST_F(GameScreenTest, ATalkLeftUnderTheMenuShowsItsOwnSoftLabelsUntilItIsRead) {
    const auto shown = [] {
        const Canvas& canvas = Canvas::GetInstance();
        return std::pair(String(canvas.GetSoftLabelL()), String(canvas.GetSoftLabelR()));
    };
    App().eventNum_[EVENT_INIT_BUILD_WINDOW] = 1;
    ASSERT_TRUE(StartTheTalkOfDebt());
    const Ref<SubForm> talk = TopWindow();
    const auto talksLabels = shown();
    const Ref<SubForm> list = OpenBuildListOnItsFirstTab();
    ASSERT_TRUE(list);
    list->select_ = 1;  // the hammer
    driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
    driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
    driver.Step(5);
    ASSERT_EQ(TopWindow(), talk);
    ASSERT_EQ(Form().GetState(), GameForm::STATE_BUILD);
    EXPECT_EQ(shown(), talksLabels) << "over the talk";
    App().save_->lngs[SAVEL_MONEY] = 1000;
    DismissWindows();
    driver.Step(3);
    ASSERT_FALSE(TopWindow());
    EXPECT_EQ(Form().GetState(), GameForm::STATE_BUILD);
    EXPECT_EQ(shown(), std::pair(Form().GetLeftSoftLabel(), Form().GetRightSoftLabel())) << "on the floor";
    EXPECT_FALSE(Form().GetRightSoftLabel().IsEmpty()) << "placement's Back";
}

// A player reading through a talk presses Enter again and again. A key that goes down as the talk closes, before
// the floor under it can have been seen, was meant for the talk: Escape does not ask to quit, `m` opens no menu. A
// key pressed once the floor has been seen again is the floor's.
TEST_F(GameScreenTest, AKeyPressedAsATalkClosesIsNotTheFloors) {
    driver.Prompts().onPainted = [] { engine::Input::Get().PostKeyPress(engine::key::RETURN); };
    const auto tap = [&](int key) {
        driver.Send(engine::KeyInput{.code = key, .down = true});
        driver.Send(engine::KeyInput{.code = key, .down = false});
    };
    const struct {
        int key, framesAfter;
        bool acts;
    } cases[] = {{engine::key::ESCAPE, 0, false}, {'m', 0, false}, {engine::key::ESCAPE, 3, true}, {'m', 3, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(StartTheTalkOfDebt());
        const Ref<SubForm> talk = TopWindow();
        driver.Step(5);
        App().save_->lngs[SAVEL_MONEY] = 1000;
        for (int i = 0; i < 40 && IsOpen(talk); ++i) {
            tap(engine::key::RETURN);
            driver.Step();
            if (IsOpen(talk)) driver.Step(2);
        }
        ASSERT_FALSE(IsOpen(talk));
        ASSERT_FALSE(TopWindow());
        driver.Step(c.framesAfter);
        tap(c.key);
        driver.Step(4);
        const auto at = testing::Message() << c.key << " " << c.framesAfter << " frames after the talk closed";
        EXPECT_EQ(!driver.Prompts().dialogs.empty() || TopWindow() == Form().menu_, c.acts) << at;
        DismissWindows();
    }
}

// The notice that the floor's Save leaves, "Game saved.", closes at Enter or Back and has no use for m. m pressed as
// Enter closes it, before the floor can have been seen again, is the floor's: it opens the menu. Escape then was
// meant for the notice, which it too would have closed, and asks nothing; once the floor has been seen, it asks
// whether to quit. Where a window has come up in the notice's place as it closed, m is not the floor's: the player
// pressed it for the floor that they saw under the notice, not for a menu over a window that they have not seen.
TEST_F(GameScreenTest, AKeyThatTheSaveNoticeHasNoUseForGoesToTheFloorAsItCloses) {
    driver.Prompts().onPainted = [] { engine::Input::Get().PostKeyPress(engine::key::RETURN); };
    const auto tap = [&](int key) {
        driver.Send(engine::KeyInput{.code = key, .down = true});
        driver.Send(engine::KeyInput{.code = key, .down = false});
    };
    const Vector<Ref<GuestData>> applicants = GuestData::GetClerkList();
    const struct {
        int key, framesAfter;
        bool windowComesUp, acts;
    } cases[] = {{'m', 0, false, true},
                 {engine::key::ESCAPE, 0, false, false},
                 {'m', 3, false, true},
                 {engine::key::ESCAPE, 3, false, true},
                 {'m', 0, true, false}};
    for (const auto& c : cases) {
        const auto at = testing::Message() << c.key << " " << c.framesAfter << " frames after the notice closed"
                                           << (c.windowComesUp ? ", with a window come up in its place" : "");
        ClickKey(Canvas::KEY_SOFT1);  // Save
        ASSERT_EQ(TopKind(), TYPE_SAVE) << at;
        const Ref<SubForm> notice = TopWindow();
        driver.Step(15);
        tap(engine::key::RETURN);
        driver.Step();
        ASSERT_FALSE(IsOpen(notice)) << at;
        if (c.windowComesUp) {
            FormManagerBase::RunByItself(
                [&] { OpenWindow({.type = TYPE_CLERK_INFO_RECRUIT, .guestList = applicants}); });
        }
        driver.Step(c.framesAfter);
        tap(c.key);
        driver.Step(4);
        EXPECT_EQ(!driver.Prompts().dialogs.empty() || TopWindow() == Form().menu_, c.acts) << at;
        driver.Prompts().dialogs.clear();
        if (TopWindow() == Form().menu_) ClickKey(kBack);
        if (c.windowComesUp && TopWindow()) TopWindow()->Pop();
        driver.Step(10);
    }
}

// The shop brings a window up by itself in the frame after the player clicked the floor, and the player's next key,
// pressed before the window can have been seen, is still the floor's: m and the right soft key open the menu over
// the window, Escape asks whether to quit. The click came before the window and did not ask for it.
TEST_F(GameScreenTest, AWindowThatComesUpByItselfJustAfterAClickLeavesTheNextKeyToTheFloor) {
    const struct {
        int kind, key;
        bool menu;
    } cases[] = {{TYPE_TALK, 'm', true},
                 {TYPE_TALK, engine::key::RIGHT_SHIFT, true},
                 {TYPE_TALK, engine::key::ESCAPE, false},
                 {TYPE_MANYAPPEAHUMAN, 'm', true},
                 {TYPE_MANYAPPEAHUMAN, engine::key::ESCAPE, false}};
    driver.Send(engine::MouseMoveInput{{640, 110}});  // the grass behind the shop
    for (const auto& c : cases) {
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        driver.Step();
        if (c.kind == TYPE_TALK) {
            App().eventNum_[EVENT_INIT_LVUP] = 0;
            Form().AddCommandEvent(EVENT_INIT_LVUP);
        } else {
            Form().AddCommandSubForm(c.kind);
        }
        driver.Step();
        ASSERT_EQ(TopKind(), c.kind);
        const Ref<SubForm> window = TopWindow();
        driver.Press(c.key);
        driver.Step(4);
        const auto at = testing::Message() << c.kind << ": " << c.key;
        EXPECT_EQ(TopWindow() == Form().menu_, c.menu) << at;
        EXPECT_EQ(driver.Prompts().dialogs.size(), c.menu ? 0u : 1u) << at;
        if (c.menu) ClickKey(kBack);
        EXPECT_EQ(TopWindow(), window) << at;
        driver.Prompts().dialogs.clear();
        if (c.kind == TYPE_MANYAPPEAHUMAN) window->Pop();  // it waits for a crowd that never comes here
        DismissWindows();
        driver.Step(3);
    }
}

// The merchant's first talk comes up by itself as the clock strikes ten. A click on Menu in the frame before, read
// by the frame of the talk's arrival, was aimed at the floor's Menu: the menu opens, and the talk follows.
TEST_F(GameScreenTest, AClickOnMenuAsATalkComesUpByItselfOpensTheMenu) {
    constexpr int kTen = 10 * kMinutesPerHour;
    const int ticks = (kTen - 2) * (WEEKDAY_NUM * WEEK_SECOND) / (kHoursPerDay * kMinutesPerHour);
    App().save_->ints[SAVEI_MONTH] = 4;
    App().save_->ints[SAVEI_WEEK] = ticks / WEEK_SECOND;
    App().save_->ints[SAVEI_TIME] = ticks % WEEK_SECOND;
    App().eventNum_[EVENT_INIT_MERCHANT] = 0;
    ASSERT_TRUE(driver.StepUntil([] { return CalendarMinute(Form().GetProgressTime()) >= kTen; }, 100));
    ASSERT_FALSE(TopWindow());
    driver.Send(engine::MouseMoveInput{{1185, 670}});
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
    driver.Step(4);
    ASSERT_EQ(TopWindow(), Form().menu_);
    ClickKey(kBack);
    EXPECT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 10));
    EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_INIT_MERCHANT));
}

// The applicants come up by themselves over the floor as a recruitment ends. A click in their first half second was
// aimed at what was there before, as one on a talk is, and is lost: it does not turn them to the second applicant
// before the first can have been seen. Once they have been in sight that long, the same click turns the page.
TEST_F(GameScreenTest, AWindowThatComesUpByItselfTakesNoClickForItsFirstHalfSecond) {
    const Vector<Ref<GuestData>> applicants = GuestData::GetClerkList();
    ASSERT_GE(applicants.Size(), 2);
    const auto open = [&] {
        FormManagerBase::RunByItself([&] { OpenWindow({.type = TYPE_CLERK_INFO_RECRUIT, .guestList = applicants}); });
        EXPECT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_CLERK_INFO_RECRUIT; }, 10));
        return TopWindow();
    };
    const Ref<SubForm> first = open();
    driver.Step(12);
    const auto arrow = lab::Driver::FindArea(ID_DLGPAGE, KEYID_RIGHT);
    ASSERT_TRUE(arrow);
    first->Pop();
    DismissWindows();
    driver.Step(3);

    const Ref<SubForm> window = open();
    driver.Step(3);  // drawn, and in sight for a moment
    driver.Click(*arrow);
    EXPECT_EQ(window->page_, 0);
    driver.Step(12);
    driver.Click(*arrow);
    EXPECT_EQ(window->page_, 1);
    window->Pop();
    DismissWindows();
}

// The applicants come up by themselves, and a player who reads on at a steady beat, by Return or by clicks where their
// Hire lies, meets the question that hires: it starts on No, which the next press there answers, so however long the
// presses go on, at a reader's pace or slower, nobody is hired.
TEST_F(GameScreenTest, PressesKeptUpAtTheApplicantsThatCameByThemselvesHireNobody) {
    const Vector<Ref<GuestData>> applicants = GuestData::GetClerkList();
    ASSERT_GE(applicants.Size(), 2);
    for (const bool click : {false, true}) {
        for (const int pace : {30, 36, 50}) {  // 1.5 s, 1.8 s and 2.5 s
            SCOPED_TRACE(testing::Message() << (click ? "clicks" : "Return") << " every " << pace << " frames");
            const int hired = Store().employClerkDataList_.Size();
            FormManagerBase::RunByItself(
                [&] { OpenWindow({.type = TYPE_CLERK_INFO_RECRUIT, .guestList = applicants}); });
            ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_CLERK_INFO_RECRUIT; }, 10));
            const Ref<SubForm> window = TopWindow();
            driver.Step(12);
            const lab::Driver::Vec2 hire{3.0f * (window->GetBoxLeft() + 120), 3.0f * 207};
            bool asked = false;
            for (int i = 0; i < 12; ++i) {
                driver.Step(pace - 1);
                if (click) {
                    driver.Click(hire);
                } else {
                    driver.Press(engine::key::RETURN);
                }
                driver.Step();
                asked = asked || window->dialog_;
                EXPECT_EQ(Store().employClerkDataList_.Size(), hired) << "press " << i;
            }
            EXPECT_TRUE(asked) << "the presses never reached the question";
            lab::DiscardWindows(driver);
            driver.Step(40);
        }
    }
}

// A window that interrupts play by itself, a talk, the news of guests come in or of a guest's friends, is not taken in
// for its first half second. A click on the corner's Menu that goes down before the window's first picture was aimed
// at the Menu that the player saw there, and opens the menu over it, as m does, the window following once the menu is
// closed, even when the button stays down for a frame or two, as a player's click does, or for longer than the half
// second. So does one whose button went down before the window came at all, as what the clock brings does not wait
// for the click, and is let go well after its first picture. From the window's first picture on, its corners are its
// own, blank, wide or upright, where the keys stand on a strip below the view: a click there opens nothing, in the
// half second as after it.
TEST_F(GameScreenTest, AClickOnMenuAsAWindowInterruptsPlayOpensTheMenu) {
    const auto bringUp = [](int kind) {
        FormManagerBase::RunByItself([kind] {
            if (kind != TYPE_TALK) return OpenWindow({.type = kind, .guestData = App().guestData_[0]});
            App().eventNum_[EVENT_INIT_LVUP] = 0;
            App().ExecEvent(EVENT_INIT_LVUP);
        });
    };
    // Frames of the window drawn before the button goes down, -1 for a press before its first picture; ten frames are
    // half a second. A press made earlier than the window went down that many frames before it came.
    const struct {
        int kind, framesSeen, framesHeld, framesEarlier = 0;
    } cases[] = {{TYPE_TALK, -1, 0},
                 {TYPE_TALK, -1, 3},
                 {TYPE_TALK, -1, 14},
                 {TYPE_TALK, 0, 0},
                 {TYPE_TALK, 2, 1},
                 {TYPE_TALK, 8, 0},
                 {TYPE_TALK, 14, 0},
                 {TYPE_TALK, -1, 2, 1},
                 {TYPE_TALK, -1, 14, 8},
                 {TYPE_MANYAPPEAHUMAN, -1, 1},
                 {TYPE_MANYAPPEAHUMAN, 0, 0},
                 {TYPE_MANYAPPEAHUMAN, 8, 0},
                 {TYPE_MANYAPPEAHUMAN, -1, 14, 8},
                 {TYPE_BEFRIEND10, -1, 0},
                 {TYPE_BEFRIEND10, -1, 14},
                 {TYPE_BEFRIEND10, 0, 1},
                 {TYPE_BEFRIEND10, 5, 0},
                 {TYPE_BEFRIEND10, 14, 0},
                 {TYPE_BEFRIEND10, -1, 20, 14}};
    GamePad& pad = GamePad::GetInstance();
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(480, 720)}) {
        driver.Resize(width, height);
        driver.Step(5);
        const Ref<TouchComponent> corner = pad.GetComponentId(GamePad::ID_SOFT2);
        ASSERT_TRUE(corner) << width;
        const TouchPosition menu =
            pad.LocalTouchToScreen(corner->x + corner->width / 2, corner->y + corner->height / 2);
        for (const auto& c : cases) {
            const auto at = testing::Message()
                            << width << "x" << height << ", " << c.kind << " after " << c.framesSeen << " frames, held "
                            << c.framesHeld << ", down " << c.framesEarlier << " frames before it came";
            const auto pressDown = [&] {
                driver.Send(engine::MouseMoveInput{{static_cast<float>(menu.x), static_cast<float>(menu.y)}});
                driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
            };
            if (c.framesEarlier > 0) {
                // The floor holds a press at the spot where the last rows' clicks went down while they keep their
                // beat, and the last level-up's talks may still come: a longer rest, with what comes put away, makes
                // this press the player's own on a quiet floor.
                for (int frame = 0; frame < 20; ++frame) {
                    DismissWindows();
                    driver.Step();
                }
                ASSERT_FALSE(TopWindow()) << at;
                pressDown();
                driver.Step(c.framesEarlier);
            }
            bringUp(c.kind);
            const Ref<SubForm> window = TopWindow();
            ASSERT_EQ(TopKind(), c.kind) << at;
            if (c.framesSeen >= 0) {
                driver.Step(c.framesSeen + 1);
                EXPECT_FALSE(pad.GetComponentId(GamePad::ID_SOFT2)) << at;
                EXPECT_TRUE(GamePad::GetSoftLabel(Canvas::SOFT_KEY_2).IsNullOrEmpty()) << at;
            }
            if (c.framesEarlier == 0) pressDown();
            driver.Step(c.framesHeld);
            driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
            driver.Step(4);
            EXPECT_EQ(TopWindow() == Form().menu_, c.framesSeen < 0) << at;
            if (TopWindow() == Form().menu_) ClickKey(kBack);
            EXPECT_EQ(TopWindow(), window) << at;
            if (c.kind == TYPE_MANYAPPEAHUMAN) window->Pop();  // it waits for a crowd that never comes here
            DismissWindows();
            // Clicks at one spot soon after one that read a talk or a page on are held when it goes, for up to
            // three seconds after a page: these rest.
            driver.Step(60);
        }
    }
}

// A click on the corner's Menu that went down before a talk came and was held across its coming opens the menu over
// it, however long it was held, even when another click goes down on the talk at once after it is let go: the quick
// second click is judged afresh, and the Menu's own key is answered as the first press went down.
TEST_F(GameScreenTest, AMenuHeldAcrossATalksComingOpensTheMenuThoughAnotherClickFollowsAtOnce) {
    GamePad& pad = GamePad::GetInstance();
    driver.Step(5);
    const Ref<TouchComponent> corner = pad.GetComponentId(GamePad::ID_SOFT2);
    ASSERT_TRUE(corner);
    const TouchPosition menu = pad.LocalTouchToScreen(corner->x + corner->width / 2, corner->y + corner->height / 2);
    // Frames of 50 ms that the Menu is held from just before the talk, then between its release and the next click.
    const struct { int framesHeld, framesApart; } cases[] = {{3, 0}, {14, 0}, {30, 0}, {30, 1}};
    for (const auto& c : cases) {
        const auto at = testing::Message()
                        << "held " << c.framesHeld << ", the next click " << c.framesApart << " frames after";
        driver.Send(engine::MouseMoveInput{{static_cast<float>(menu.x), static_cast<float>(menu.y)}});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        FormManagerBase::RunByItself([] {
            App().eventNum_[EVENT_INIT_LVUP] = 0;
            App().ExecEvent(EVENT_INIT_LVUP);
        });
        const Ref<SubForm> talk = TopWindow();
        ASSERT_EQ(TopKind(), TYPE_TALK) << at;
        driver.Step(c.framesHeld);
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        driver.Step(c.framesApart);
        driver.Send(engine::MouseMoveInput{{640, 300}});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true, .clicks = 2});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        driver.Step(4);
        EXPECT_EQ(TopWindow(), Form().menu_) << at;
        if (TopWindow() == Form().menu_) ClickKey(kBack);
        EXPECT_TRUE(IsOpen(talk)) << at;
        DismissWindows();
        driver.Step(60);
    }
}

// A window that comes up by itself, such as the tip after a guest's level-up or the news of guests come in, may go
// again before the player has taken it in, as a news line rises at the foot. An m or a click on the corner's Menu
// around it, before it comes, while it stands or just after it has gone, was aimed at the floor's Menu: the menu opens
// at once, over the window if it still stands. The window is taken away here as one that goes by itself would be.
TEST_F(GameScreenTest, MOrAClickOnMenuAroundAWindowThatGoesUntakenInOpensTheMenu) {
    App().eventNum_[EVENT_INIT_GUEST1] = 1;  // the first guest's talks, which would come up by themselves meanwhile
    // An event's talk, or a window of its own.
    struct Source {
        int event, window;
    };
    const auto bringUp = [](Source source) {
        Ref<SubForm> window;
        FormManagerBase::RunByItself([&] {
            if (source.event < 0) {
                OpenWindow({.type = source.window});
                window = TopWindow();
            } else {
                App().eventNum_[source.event] = 0;
                window = App().ExecEvent(source.event);
            }
        });
        AddPopupMessage(PUPID_ADD_MENU, String("Staff"));
        return window;
    };
    const auto press = [&](bool click) {
        if (click) driver.Send(engine::MouseMoveInput{{1200, 680}});
        const int code = click ? engine::key::MOUSE_LEFT : int{'m'};
        driver.Send(engine::KeyInput{.code = code, .down = true});
        driver.Send(engine::KeyInput{.code = code, .down = false});
    };
    // Frames are 50 ms, and such a window is taken in after half a second. It goes before the press, with it, or
    // after it.
    for (const Source source : {Source{EVENT_INIT_LVUP, TYPE_TALK}, Source{-1, TYPE_MANYAPPEAHUMAN}}) {
        for (const bool click : {false, true}) {
            for (const int framesUp : {1, 3}) {
                for (const int pressedAt : {-1, 0, framesUp, framesUp + 1}) {
                    const auto at = testing::Message()
                                    << source.event << "/" << source.window << (click ? " click" : " m") << " up "
                                    << framesUp << " frames, pressed at " << pressedAt;
                    // Clicks at one spot within a reader's pace of one on a talk are held when it goes: these rest.
                    driver.Step(click ? 35 : 10);
                    DismissWindows();
                    ASSERT_FALSE(TopWindow()) << at;
                    Ref<SubForm> window;
                    int framesToMenu = -1;
                    for (int frame = -1; frame < 8 && framesToMenu < 0; ++frame) {
                        if (frame == 0) window = bringUp(source);
                        if (frame == pressedAt) press(click);
                        if (window && frame == framesUp && IsOpen(window)) window->Pop();
                        driver.Step();
                        if (TopWindow() == Form().menu_) framesToMenu = frame - pressedAt;
                    }
                    EXPECT_GE(framesToMenu, 0) << at;
                    EXPECT_LE(framesToMenu, 2) << at;
                    if (TopWindow() == Form().menu_) ClickKey(kBack);
                    if (window && IsOpen(window) && source.event < 0) window->Pop();  // it waits for a crowd
                    DismissWindows();
                }
            }
        }
    }
}

// The corners show the floor's Menu over a window that comes up by itself only until its first picture, and the
// window's own blank corners from then on: at every frame from the window's coming to a second after, a click on the
// corner whose button goes down then does what the corner showed when it was pressed, whether the button is let go in
// the same frame or in the next. A press comes between two paints, here most of a frame after the last, and on slow
// frames the window's half second ends between a paint and the press. m, which no corner shows, opens the menu over
// the window for that half second, and does nothing after it.
TEST_F(GameScreenTest, AClickOnMenuDoesWhatTheCornerShowsAsAWindowComesUpByItself) {
    const GamePad& pad = GamePad::GetInstance();
    const auto open = [&](int kind) {
        if (kind == TYPE_TALK) return StartTheTalkOfDebt();
        FormManagerBase::RunByItself([kind] { OpenWindow({.type = kind, .guestData = App().guestData_[0]}); });
        return driver.StepUntil([kind] { return TopKind() == kind; }, 10);
    };
    constexpr int kSlowerBy = 70;
    constexpr int kLateInTheFrame = 60;
    enum class Press { M, Click, ClickLetGoNextFrame };
    const auto press = [&](Press how) {
        if (how == Press::M) return driver.Press('m');
        driver.Send(engine::MouseMoveInput{{1200, 680}});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        if (how == Press::ClickLetGoNextFrame) StepFrames(1, kSlowerBy);
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
    };
    for (const Press how : {Press::M, Press::Click, Press::ClickLetGoNextFrame})
        for (const int kind : {TYPE_TALK, TYPE_BEFRIEND10, TYPE_MANYAPPEAHUMAN}) {
            int shownMenu = 0;
            int openedByM = 0;
            for (int frame = 0; frame <= 14; ++frame) {
                const auto at = testing::Message()
                                << kind << " at frame " << frame << ", press " << static_cast<int>(how);
                ASSERT_TRUE(open(kind)) << at;
                const Ref<SubForm> window = TopWindow();
                StepFrames(frame, kSlowerBy);
                const bool showsMenu = pad.GetComponentId(GamePad::ID_SOFT2) != nullptr;
                shownMenu += showsMenu ? 1 : 0;
                engine::Clock::Advance(kLateInTheFrame);
                press(how);
                driver.Step(4);
                const bool opened = TopWindow() == Form().menu_;
                if (how == Press::M) {
                    // m is the floor's from the window's coming for the half second, and the window's after it.
                    EXPECT_TRUE(!opened || openedByM == frame) << at;
                    openedByM += opened ? 1 : 0;
                } else {
                    EXPECT_EQ(opened, showsMenu) << at;
                }
                if (opened) ClickKey(kBack);
                EXPECT_EQ(TopWindow(), window) << at;
                App().save_->lngs[SAVEL_MONEY] = 1000;
                if (kind == TYPE_MANYAPPEAHUMAN && IsOpen(window)) window->Pop();  // it waits for a crowd
                DismissWindows();
                // Clicks at one spot soon after one that read a talk or a page on are held when it goes, for up to
                // three seconds after a page: these rest.
                driver.Step(how == Press::M ? 3 : kind == TYPE_BEFRIEND10 ? 60 : 35);
            }
            // Menu shows at most before the window's first picture; m opens the menu for the half second, and stops.
            EXPECT_LE(shownMenu, 1) << kind;
            if (how == Press::M) {
                EXPECT_GE(openedByM, 3) << kind;
                EXPECT_LE(openedByM, 12) << kind;
            }
        }
}

// The view glides by itself to the first guest, showing no Save or Menu, and the guest's talk comes up as it arrives,
// the floor back in play under it. For the talk's first half second the keys still go to the floor that the player
// saw, which answers none; from then on they are the talk's, blank too. At every frame a click on either corner does
// what the corner showed: it showed Save and Menu there, and a click on them did nothing.
TEST_F(GameScreenTest, TheCornersOverTheTalkThatEndsAGlideToAGuestDoWhatTheyShow) {
    const GamePad& pad = GamePad::GetInstance();
    const Ref<Human> guest = WaitForAGuest();
    ASSERT_TRUE(guest);
    DismissWindows();
    const struct {
        int button;
        engine::Vec2 at;
    } corners[] = {{GamePad::ID_SOFT1, {80, 680}}, {GamePad::ID_SOFT2, {1200, 680}}};
    for (const auto& corner : corners) {
        for (int frame = 0; frame <= 12; frame += 2) {
            const auto at = testing::Message() << "corner " << corner.button << ", " << frame << " frames in";
            MoveViewTo(
                {static_cast<float>(guest->screen_pos_.X + 300), static_cast<float>(guest->screen_pos_.Y + 200)});
            Store().paramI_[PARAMI_GUEST_FORCUS_ID] = 1;
            Camera& camera = Camera::GetInstance();
            camera.subPlayer_ = guest;
            camera.ChangeState(Camera::STATE_CHASE);
            Form().ChangeState(GameForm::STATE_CHASE_CHARA);
            driver.Step(2);
            ASSERT_EQ(Form().state_, GameForm::STATE_CHASE_CHARA) << at;
            ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 100)) << at;
            const Ref<SubForm> talk = TopWindow();
            driver.Step(frame);
            const bool shown = pad.GetComponentId(corner.button) != nullptr;
            driver.Click(corner.at);
            driver.Step(4);
            EXPECT_EQ(TopWindow() != talk, shown) << at;
            DismissWindows();
            driver.Step(35);  // clicks at one spot within a reader's pace of one on a talk are held when it goes
        }
    }
}

// The secretary's talk is read on by Enter or a click, and a guest's talk comes up by itself as she closes or a moment
// later. Its corners are its own, blank, from its first picture on, though the keys go to the floor for its first
// half second: a click on the corner's Menu a fifth of a second, half a second, a second or a second and a half into
// that talk opens nothing, however the secretary's talk was closed.
TEST_F(GameScreenTest, AClickOnMenuUnderATalkThatFollowsTheSecretarysDoesWhatTheCornerShows) {
    const GamePad& pad = GamePad::GetInstance();
    const auto readOn = [&](bool byClick) {
        if (byClick) driver.Send(engine::MouseMoveInput{{640, 400}});
        const int code = byClick ? engine::key::MOUSE_LEFT : engine::key::RETURN;
        driver.Send(engine::KeyInput{.code = code, .down = true});
        driver.Send(engine::KeyInput{.code = code, .down = false});
    };
    // A frame lasts 50 ms.
    for (const bool byClick : {false, true}) {
        for (const int framesLater : {0, 8}) {
            for (const int framesIn : {4, 10, 20, 30}) {
                const auto at = testing::Message() << (byClick ? "click" : "Enter") << ", the guest " << framesLater
                                                   << " frames later, Menu " << framesIn << " frames in";
                ASSERT_TRUE(StartTheTalkOfDebt()) << at;
                App().save_->lngs[SAVEL_MONEY] = 1000;
                for (int page = 0; page < 40 && TopWindow(); ++page) {
                    driver.Step(20);
                    readOn(byClick);
                    driver.Step();
                }
                ASSERT_FALSE(TopWindow()) << at;
                driver.Step(framesLater);
                Ref<SubForm> guests;
                FormManagerBase::RunByItself([&] {
                    App().eventNum_[EVENT_INIT_LVUP] = 0;
                    guests = App().ExecEvent(EVENT_INIT_LVUP);
                });
                ASSERT_TRUE(guests) << at;
                driver.Step(framesIn);
                const bool showsMenu = pad.GetComponentId(GamePad::ID_SOFT2) != nullptr;
                EXPECT_FALSE(showsMenu) << at;
                ClickMenuHolding(0, 0);
                EXPECT_EQ(TopWindow() == Form().menu_, showsMenu) << at;
                if (TopWindow() == Form().menu_) ClickKey(kBack);
                EXPECT_TRUE(IsOpen(guests)) << at;
                DismissWindows();
                driver.Step(40);
            }
        }
    }
}

// A player reads the secretary's talk on by Enter, and a guest's talk comes up by itself; m in its first half second
// opens the menu over it. The menu was asked for, not left by a talk that closed: the Enter that comes a moment after
// m opens its highlighted category, however lately the last talk was read on.
TEST_F(GameScreenTest, EnterJustAfterMOpensTheMenuOverATalkIsTheMenus) {
    for (const int framesAfterM : {4, 16}) {  // a frame lasts 50 ms
        ASSERT_TRUE(StartTheTalkOfDebt());
        App().save_->lngs[SAVEL_MONEY] = 1000;
        for (int page = 0; page < 40 && TopWindow(); ++page) {
            driver.Step(20);
            driver.Press(engine::key::RETURN);
        }
        ASSERT_FALSE(TopWindow());
        FormManagerBase::RunByItself([] {
            App().eventNum_[EVENT_INIT_LVUP] = 0;
            App().ExecEvent(EVENT_INIT_LVUP);
        });
        driver.Step(2);
        driver.Press('m');
        driver.Step(framesAfterM);
        const Ref<SubForm> menu = TopWindow();
        ASSERT_EQ(menu, Form().menu_) << framesAfterM;
        const int page = menu->page_;
        driver.Press(engine::key::RETURN);
        driver.Step(2);
        EXPECT_NE(menu->page_, page) << "Enter " << framesAfterM << " frames after m";
        lab::DiscardWindows(driver);
        driver.Step(40);
    }
}

// A finger on the corner's Menu as a talk comes up, before its first picture, whose touch the system takes back, ends
// its press as a release that acts on nothing: the menu does not open, and the talk is taken in after its first moment
// as if the corner had not been touched, its corner blank.
TEST_F(GameScreenTest, ACancelledTouchOnMenuAsATalkComesUpOpensNothingAndLetsTheTalkIn) {
    const GamePad& pad = GamePad::GetInstance();
    ASSERT_NE(pad.GetComponentId(GamePad::ID_SOFT2), nullptr);
    FormManagerBase::RunByItself([] {
        App().eventNum_[EVENT_INIT_LVUP] = 0;
        App().ExecEvent(EVENT_INIT_LVUP);
    });
    ASSERT_EQ(TopKind(), TYPE_TALK);
    const Ref<SubForm> talk = TopWindow();
    driver.Send(engine::TouchInput{1, engine::TouchPhase::Began, {1200, 680}});
    driver.Step(3);
    driver.Send(engine::TouchInput{1, engine::TouchPhase::Canceled, {1200, 680}});
    driver.Step(14);
    EXPECT_EQ(TopWindow(), talk);
    EXPECT_EQ(pad.GetComponentId(GamePad::ID_SOFT2), nullptr);
}

// The talk's first frame decides the keys once more as it starts; a key read there is still the floor's, and opens
// the menu once.
TEST_F(GameScreenTest, AKeyPressedAsATalkStartsOpensTheMenu) {
    for (const int key : {int{'m'}, engine::key::RIGHT_SHIFT}) {
        for (const int wait : {0, 1}) {
            const Ref<SubForm> talk = App().ExecEvent(EVENT_MONEY_MINUS);
            driver.Step(wait);
            driver.Press(key);
            driver.Step(4);
            const auto at = testing::Message() << key << " after " << wait << " frames";
            EXPECT_EQ(TopWindow(), Form().menu_) << at;
            ClickKey(kBack);
            EXPECT_EQ(TopWindow(), talk) << at;
            DismissWindows();
            driver.Step(3);
        }
    }
}

// The ⏩'s key is not among those: pressed as a talk comes up, it brings no merchant's window over the talk, which
// stays on top, and pressed on the floor it still offers the shoes.
TEST_F(GameScreenTest, TheFastForwardKeyAsATalkStartsLeavesTheTalkOnTop) {
    for (const int wait : {0, 1, 10}) {
        const Ref<SubForm> talk = App().ExecEvent(EVENT_MONEY_MINUS);
        driver.Step(wait);
        driver.Press('2');
        driver.Step(4);
        EXPECT_EQ(TopWindow(), talk) << "after " << wait << " frames";
        DismissWindows();
        driver.Step(3);
    }
    driver.Press('2');
    ASSERT_TRUE(driver.StepUntil([] { return TopWindow() != nullptr; }, 10));
    DismissWindows();
    EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_INIT_SELL_SPEEDUPMODE));
}

// A guest's first level-up starts its talk from the floor's own step. An m pressed in that step, or just before it
// and just after an Escape closed the menu, opens the menu, even on slow frames; the talk follows once the menu is
// closed.
TEST_F(GameScreenTest, TheMenuAskedForAsAGuestFirstLevelsUpOpens) {
    const Ref<Human> person = WaitForAGuest();
    ASSERT_TRUE(person);
    const auto dueToLevelUp = [&] { DueToLevelUp(person); };
    int frameMillis = 0;
    const auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) engine::Clock::Advance(frameMillis), driver.Step();
    };
    for (const int slow : {0, 120, 400}) {
        for (const bool afterEscape : {false, true}) {
            for (const int framesBefore : {0, 1, 2}) {
                frameMillis = slow;
                const auto at = testing::Message() << framesBefore << " frames before, after Escape " << afterEscape
                                                   << ", frames of " << slow << " ms";
                if (afterEscape) {
                    ClickKey(kBack);
                    ASSERT_EQ(TopWindow(), Form().menu_) << at;
                    driver.Press(engine::key::ESCAPE);
                    step(framesBefore);
                }
                dueToLevelUp();
                if (!afterEscape) step(framesBefore);
                engine::Clock::Advance(frameMillis);
                driver.Press('m');
                step(4);
                frameMillis = 0;
                EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_INIT_LVUP)) << at;
                EXPECT_EQ(TopWindow(), Form().menu_) << at;
                if (TopWindow() == Form().menu_) ClickKey(kBack);
                ASSERT_TRUE(TopWindow()) << at;
                EXPECT_EQ(TopWindow()->type_, TYPE_TALK) << at;
                DismissWindows();
                ASSERT_EQ(Form().state_, GameScreen::STATE_MAIN) << at;
                driver.Step(3);
            }
        }
    }
}

// The lesson about the first guest opens with a guest's line. A clerk whom the view reaches while it is due is not
// handed it; it comes once the view reaches a guest, who speaks it.
TEST_F(GameScreenTest, TheFirstGuestsLessonWaitsForTheViewToReachAGuest) {
    App().eventNum_[EVENT_INIT_GUEST1] = 1;
    const Ref<Human> guest = WaitForAGuest();
    ASSERT_TRUE(guest);
    DismissWindows();
    const Ref<Human> clerk =
        UserData::AppearHuman(Human::CHARATYPE_CLERK, Human::GetHumanUniqueId(), GuestData::GetHeroData(0)->id_);
    UserData::SetInitPosData(guest->address_, *clerk);
    clerk->OnFlag(Human::FLAG_STORE_IN);
    App().humans_.AddElement(clerk);
    Group::Create({clerk});

    Store().paramI_[PARAMI_GUEST_FORCUS_ID] = 1;
    const auto viewReaches = [&](const Ref<Human>& person) {
        Camera& camera = Camera::GetInstance();
        camera.subPlayer_ = person;
        camera.ChangeState(Camera::STATE_CHASE);
        Form().ChangeState(GameForm::STATE_CHASE_CHARA);
        driver.StepUntil([&] { return Form().state_ == GameForm::STATE_MAIN; });
    };
    viewReaches(clerk);
    EXPECT_FALSE(App().CheckAlreadyEvent(EVENT_INIT_GUEST2));
    EXPECT_FALSE(TopWindow());
    DismissWindows();

    viewReaches(guest);
    EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_INIT_GUEST2));
    ASSERT_TRUE(TopWindow());
    EXPECT_EQ(TopWindow()->type_, TYPE_TALK);
    EXPECT_EQ(TopWindow()->guestData_, guest->Get_guestData());
}

// A new game, in the upright window, with its opening talks still to come.
class GameScreenFromItsOpeningTest : public GameScreenTest {
protected:
    void SetUp() override {
        Boot();
        driver.Resize(480, 720);
        lab::BeginNewGame(driver);
    }
};

// A player who reads the opening talks on at a reader's pace, by clicks on the floor below the talk or by Enter, and
// goes on at that pace on the floor while the clock runs to the first guest, is shown that guest as a player who sits
// back is: the view goes to a guest in the store, who says their own line, and the secretary's lesson on following
// guests comes after it. The first guest walks along the store's edge to its door, crossing into the store by a hair
// for a single step before walking in, and the view was sent to a guest in the store only once that step had passed.
TEST_F(GameScreenFromItsOpeningTest, TheFirstGuestsLessonComesToAPlayerWhoKeepsPressing) {
    const struct {
        const char* way;
        int pace;  // frames of 50 ms between the presses
    } cases[] = {{"click", 20}, {"click", 50}, {"click", 80}, {"Enter", 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.way << " every " << c.pace << " frames");
        if (&c != cases) {
            lab::DiscardWindows(driver);
            lab::BeginNewGame(driver);
        }
        const bool clicks = std::string_view(c.way) == "click";
        Ref<Human> reached;
        Ref<GuestData> speaker;
        for (int frame = 0; frame < 2400 && !App().CheckAlreadyEvent(EVENT_INIT_GUEST3); ++frame) {
            if (frame % c.pace == c.pace - 1) {
                clicks ? driver.Click({240, 420}) : driver.Press(engine::key::RETURN);
            }
            driver.Step();
            if (!reached && App().CheckAlreadyEvent(EVENT_INIT_GUEST2)) {
                reached = Camera::GetInstance().subPlayer_;
                if (TopWindow()) speaker = TopWindow()->guestData_;
            }
        }
        ASSERT_TRUE(App().CheckAlreadyEvent(EVENT_INIT_GUEST1));
        EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_INIT_GUEST2));
        EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_INIT_GUEST3));
        EXPECT_TRUE(reached && reached->Is_charaType_guest());
        EXPECT_TRUE(reached && speaker == reached->Get_guestData());
        EXPECT_EQ(Store().paramI_[PARAMI_GUEST_FORCUS_ID], 0);
    }
}

// The secretary's opening talk comes up over the floor by itself and turns its pages at a click. A press on a later
// page while its line types, soon after the turn or near the line's end, shows the whole line and leaves the page up,
// however the line would have ended by itself after it; a press after a rest turns it.
TEST_F(GameScreenFromItsOpeningTest, APressOnALaterPageWhileItsLineTypesShowsItsWholeLine) {
    constexpr engine::Vec2 kOnTheTalk{240, 360};
    const struct {
        int afterTheTurn;  // frames of 50 ms from the frame in which the page turned
        bool byKey;
    } cases[] = {{0, false}, {3, false}, {6, false}, {9, false}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.byKey ? "Enter " : "a click ") << c.afterTheTurn
                                        << " frames after the turn");
        if (&c != cases) {
            lab::DiscardWindows(driver);
            lab::BeginNewGame(driver);
        }
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 400));
        const Ref<SubForm> talk = TopWindow();
        const TextLayout& page = talk->GetBehaviour<TalkWindow>().GetPage();
        ASSERT_TRUE(driver.StepUntil([&] { return page.IsEnd(); }, 40));
        driver.Step(10);
        const String first = page.GetText();
        engine::Input::Get().PostClick(kOnTheTalk);
        ASSERT_TRUE(driver.StepUntil([&] { return !(page.GetText() == first); }, 10)) << "the first page stayed";
        const String later = page.GetText();
        // The talk goes on to the next page or closes onto the talk that follows.
        const auto onTheLaterPage = [&] { return IsOpen(talk) && page.GetText() == later; };
        driver.Step(c.afterTheTurn);
        ASSERT_FALSE(page.IsEnd()) << "typed out already";
        PressOnTheTalk(c.byKey, kOnTheTalk);
        EXPECT_TRUE(page.IsEnd()) << "the press left the line typing";
        driver.Step(20);
        EXPECT_TRUE(onTheLaterPage()) << "turned once the line had ended";
        engine::Input::Get().PostClick(kOnTheTalk);
        driver.Step(3);
        EXPECT_FALSE(onTheLaterPage()) << "a click after a rest";
    }
}

// A click on Menu, or on a side menu button, in the step in which a guest first levels up, or in the step before,
// and one whose button is still down then, opens the menu, at the button's category for a side menu button: the
// level-up's talk waits for the click and follows, unread, once the menu is closed. Its window would have taken the
// place of what the button went down on. A side menu button's release reaches it only with the touches of the frame
// after the one that reads it, and the talk waits through that step too.
TEST_F(GameScreenTest, AClickOnMenuOrTheSideMenuAsAGuestFirstLevelsUpOpensTheMenu) {
    const auto system = driver.FindArea(ID_KEYCLICK, MyFormBase::Tv(VALUE_MINIMENU_INDEX, 4));
    ASSERT_TRUE(system);
    const struct {
        const char* what;
        engine::Vec2 at;
        std::optional<int> category;
    } clicks[] = {{"Menu", {1200, 680}, std::nullopt}, {"the side menu's System", *system, 4}};
    for (const auto& click : clicks) {
        // Each from a new game, whose first guest comes as a player finds it.
        if (&click != clicks) {
            lab::DiscardWindows(driver);
            StartNewGame();
        }
        const Ref<Human> person = WaitForAGuest();
        ASSERT_TRUE(person) << click.what;
        for (const int frameMillis : {0, 120, 400}) {
            for (const int framesBefore : {0, 1}) {
                for (const int framesHeld : {0, 3}) {
                    const auto at = testing::Message() << click.what << ", " << framesBefore << " frames before, held "
                                                       << framesHeld << " frames, frames of " << frameMillis << " ms";
                    DueToLevelUp(person);
                    StepFrames(framesBefore, frameMillis);
                    ClickHolding(click.at, framesHeld, frameMillis);
                    EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_INIT_LVUP)) << at;
                    ASSERT_EQ(TopWindow(), Form().menu_) << at;
                    if (click.category) {
                        EXPECT_EQ(Form().menu_->select_, *click.category) << at;
                    }
                    ClickKey(kBack);
                    driver.Step(3);
                    ASSERT_TRUE(TopWindow()) << at;
                    EXPECT_EQ(TopWindow()->type_, TYPE_TALK) << at;
                    EXPECT_EQ(TopWindow()->page_, 0) << at;
                    DismissWindows();
                    ASSERT_EQ(Form().state_, GameScreen::STATE_MAIN) << at;
                    driver.Step(3);
                }
            }
        }
    }
}

// What the floor's step brings up by itself at a moment of its own: a friendship's talk as its panel ends, a
// popularity bonus as the gauge reaches its mark, and a machine's opening talk as its building ends. A click on Menu
// in that step, or one whose button is still down then, at either speed, opens the menu; what came up waits and
// follows, unread, once the menu is closed. Its window would have taken the place of the Menu that the button went
// down on. Each case starts on the same morning, as what the clock brings does not wait.
TEST_F(GameScreenTest, AClickOnMenuAsTheFloorBringsUpATalkOpensTheMenu) {
    Ref<GameMachine> crane;
    Map::ForEachTile([&](const Ref<Mapchip>& tile) {
        if (crane || tile->gameMachine_ || tile->GetMapchipData()->buildAreaInfo_ != MapchipData::BUILDAREAINFO_BASE)
            return;
        for (const Ref<GameData>& row : App().gameData_) {
            if (row->tag_ == "plush_crane") crane = GameData::Build(tile->address_, row, 0, false);
        }
    });
    ASSERT_TRUE(crane);
    const auto nextBonus = [] {
        const auto& bonuses = App().popularBonusData_;
        const auto* next =
            std::ranges::find(bonuses, BaseData::STATE_UNFINDED, [](const auto& b) { return b->state_; });
        return next != bonuses.end() ? *next : nullptr;
    };
    struct Coming {
        const char* what;
        std::function<void()> due;  // comes up in the next step of the floor
        std::function<bool()> came;
    };
    const Ref<PopularBonusData> bonus = nextBonus();
    ASSERT_TRUE(bonus);
    const int week = App().save_->ints[SAVEI_WEEK];
    const int time = App().save_->ints[SAVEI_TIME];
    const int monthCount = UserData::GetInstance().paramI_[PARAMI_MONTHCNT];
    const Coming comings[] = {
        {"friendship",
         [] {
             App().eventNum_[EVENT_INIT_GOODFRIEND] = 0;
             FriendBonus& friends = UserData::GetInstance().friendBonus_;
             friends.Regist_friendBonus(0, App().guestData_[0]->id_, App().guestData_[1]->id_, 2, 2, 0);
             friends.friendBonusList_[friends.friendBonusList_.Size() - 1].cnt = 79;  // the panel ends at its 80th step
         },
         [] { return App().CheckAlreadyEvent(EVENT_INIT_GOODFRIEND); }},
        {"popularity bonus",
         [&] {
             bonus->state_ = BaseData::STATE_UNFINDED;
             bonus->termValue_ = 0;
         },
         [&] { return bonus->state_ == BaseData::STATE_FINDED; }},
        {"a crane opens",
         [&] {
             App().eventNum_[EVENT_INIT_SET_UFO] = 0;
             crane->ChangeState(GameMachine::STATE_BUILD);
             crane->stateCnt_ = crane->Get_gameData()->buildTime_;
         },
         [] { return App().CheckAlreadyEvent(EVENT_INIT_SET_UFO); }},
    };
    for (const Coming& coming : comings) {
        for (const int frameMillis : {0, 400}) {
            for (const int framesHeld : {0, 3}) {
                for (const int speed : {0, 1}) {
                    const auto at = testing::Message()
                                    << coming.what << ", held " << framesHeld << " frames, frames of " << frameMillis
                                    << " ms, speed " << speed;
                    App().save_->ints[SAVEI_GAME_SPEED] = speed;
                    App().save_->ints[SAVEI_WEEK] = week;
                    App().save_->ints[SAVEI_TIME] = time;
                    UserData::GetInstance().paramI_[PARAMI_MONTHCNT] = monthCount;
                    UserData::GetInstance().paramI_[PARAMI_MONTHCNT_OLD] = monthCount;
                    coming.due();
                    ClickMenuHolding(framesHeld, frameMillis);
                    EXPECT_EQ(TopWindow(), Form().menu_) << at;
                    if (TopWindow() == Form().menu_) ClickKey(kBack);
                    EXPECT_TRUE(driver.StepUntil([] { return TopWindow() != nullptr; }, 10)) << at;
                    EXPECT_TRUE(coming.came()) << at;
                    DismissWindows();
                    ASSERT_EQ(Form().state_, GameScreen::STATE_MAIN) << at;
                    driver.Step(3);
                }
            }
        }
    }
}

// A window comes up by itself as the button is let go, and the release is dropped with the frame's touches. The press
// is over all the same: the talk of the debt, which waits while a press is down on the floor, comes up once the
// window is closed, and the view holds no press for the holds that presses renew.
TEST_F(GameScreenTest, AReleaseDroppedAsAWindowComesUpEndsThePress) {
    driver.Send(engine::MouseMoveInput{{640, 300}});
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
    driver.Step(2);
    ASSERT_TRUE(GameView::GetInstance().IsPressDown());
    FormManagerBase::RunByItself([] { App().ExecEvent(EVENT_INIT_MERCHANT); });
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
    driver.Step(3);
    EXPECT_FALSE(GameView::GetInstance().IsPressDown());
    DismissWindows();
    driver.Step(3);
    EXPECT_TRUE(StartTheTalkOfDebt());
}

// Under a talk that has been taken in, the Save key is blank and takes no click, over the view's corner as on the strip
// below it upright: the talk is read on by Return. A player who clicked that key meanwhile read nothing on by it, and
// the floor that the talk leaves saves at the next click there, at whatever pace the clicks came.
TEST_F(GameScreenTest, ClicksOnTheBlankSaveKeyUnderATalkLeaveTheFloorsSaveToTheNextClick) {
    App().eventNum_[EVENT_INIT_GUEST1] = 1;
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(480, 720)}) {
        driver.Resize(width, height);
        driver.Step(5);
        GamePad& pad = GamePad::GetInstance();
        const Ref<TouchComponent> save = pad.GetComponentId(GamePad::ID_SOFT1);
        ASSERT_TRUE(save);
        const TouchPosition middle = pad.LocalTouchToScreen(save->x + save->width / 2, save->y + save->height / 2);
        const engine::Vec2 at{static_cast<float>(middle.x), static_cast<float>(middle.y)};
        for (const int framesBetween : {18, 29}) {  // 0.9 and 1.45 s
            SCOPED_TRACE(testing::Message()
                         << width << "x" << height << ", clicks every " << framesBetween << " frames");
            ASSERT_TRUE(StartTheTalkOfDebt());
            App().save_->lngs[SAVEL_MONEY] = 1000;
            driver.Step(14);
            for (int page = 0; page < 30 && TopKind() == TYPE_TALK; ++page) {
                driver.Click(at);
                driver.Step(framesBetween / 2);
                EXPECT_NE(TopKind(), TYPE_SAVE) << "a click on the blank key, page " << page;
                driver.Press(engine::key::RETURN);
                driver.Step(framesBetween - framesBetween / 2);
            }
            ASSERT_FALSE(TopWindow());
            driver.Click(at);
            driver.Step(4);
            EXPECT_EQ(TopKind(), TYPE_SAVE);
            lab::DiscardWindows(driver);
            DismissWindows();
            driver.Step(40);
        }
    }
}

// A talk that comes up by itself over the floor hides the side menu at once. From its first picture on, as the corners
// go dark, a click where a side menu button stood opens no menu over it, held or not, in its first half second or
// after, and the talk waits unread.
TEST_F(GameScreenTest, AClickOnTheSideMenuAsATalkComesUpOpensNothing) {
    const auto button = driver.FindArea(ID_KEYCLICK, MyFormBase::Tv(VALUE_MINIMENU_INDEX, 2));
    ASSERT_TRUE(button);
    const struct {
        int framesBefore, framesHeld;
        bool onButton;
    } cases[] = {{0, 0, true}, {0, 3, true}, {1, 0, true}, {3, 0, true}, {3, 3, true}, {0, 0, false}, {40, 0, true}};
    for (const auto& c : cases) {
        const auto at = testing::Message() << c.framesBefore << " frames after the talk, held " << c.framesHeld
                                           << (c.onButton ? ", on the button" : ", on the floor");
        App().QueueEvent(EVENT_INIT_GUEST2);
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 10)) << at;
        StepFrames(c.framesBefore, 16);
        const Ref<SubForm> talk = TopWindow();
        driver.Send(engine::MouseMoveInput{c.onButton ? *button : engine::Vec2{640, 400}});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        StepFrames(c.framesHeld, 16);
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        StepFrames(4, 16);
        EXPECT_NE(TopWindow(), Form().menu_) << at;
        // Past its half second the talk takes the click itself.
        if (c.framesBefore < 30) {
            EXPECT_EQ(TopWindow(), talk) << at;
            EXPECT_EQ(talk->page_, 0) << at;
        }
        DismissWindows();
        driver.Step(3);
    }

    // The first guest's talk sets the view gliding to that guest as it comes up, and the glide has no corners and no
    // side menu; but the player saw the floor's. So m as the talk comes up opens the menu over it, and the glide waits
    // under both: once the menu is closed and the talk read, the view reaches the guest, who gives the lesson. A click
    // where the side menu stood or on the Menu corner, both gone from the talk's first picture, or on the floor then
    // opens nothing.
    const auto aGuestIsIn = [] {
        return std::ranges::any_of(App().humans_,
                                   [](const Ref<Human>& h) { return h->Is_charaType_guest() && h->Is_inStore(); });
    };
    const std::function<void()> presses[] = {[&] { driver.Click(*button); }, [&] { driver.Press('m'); },
                                             [&] { ClickMenuHolding(0, 0); },
                                             [&] {
                                                 driver.Click({640, 400});
                                             }};
    for (std::size_t way = 0; way < std::size(presses); ++way) {
        const bool opens = way == 1;
        ASSERT_TRUE(driver.StepUntil(aGuestIsIn)) << way;
        App().eventNum_[EVENT_INIT_GUEST1] = App().eventNum_[EVENT_INIT_GUEST2] = 0;
        // Away from the guest whom the last glide reached, so that the view glides again.
        Camera::pos.x_ += 200;
        App().QueueEvent(EVENT_INIT_GUEST1);
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 10)) << way;
        ASSERT_EQ(Form().state_, GameScreen::STATE_CHASE_CHARA) << way;
        const Ref<SubForm> talk = TopWindow();
        driver.Send(engine::MouseMoveInput{*button});
        presses[way]();
        StepFrames(4, 16);
        EXPECT_EQ(TopWindow() == Form().menu_, opens) << way;
        if (TopWindow() == Form().menu_) {
            EXPECT_EQ(Form().menu_->select_, 0) << way;
            ClickKey(kBack);
            EXPECT_EQ(TopWindow(), talk) << way;
            EXPECT_EQ(talk->page_, 0) << way;
            EXPECT_EQ(Form().state_, GameScreen::STATE_CHASE_CHARA) << way;
        }
        DismissWindows();
        EXPECT_TRUE(driver.StepUntil([] { return Form().state_ == GameScreen::STATE_MAIN; })) << way;
        EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_INIT_GUEST2)) << way;
        DismissWindows();
        driver.Step(3);
    }
}

// A press on a side menu button that the player saw goes down before a talk that comes up by itself is shown: some
// frames before, with the button held as the talk comes, or in the very frame the talk is put up, before its first
// picture. The click is the floor's no more than any other click but the corners': it opens nothing, and the talk
// waits unread.
TEST_F(GameScreenTest, ASideMenuPressThatWentDownBeforeATalkCameUpOpensNothing) {
    const auto button = driver.FindArea(ID_KEYCLICK, MyFormBase::Tv(VALUE_MINIMENU_INDEX, 2));
    ASSERT_TRUE(button);
    for (const int framesBefore : {2, 0}) {
        for (const int framesHeld : {0, 3}) {
            const auto at = testing::Message() << "down " << framesBefore << " frames before, held " << framesHeld;
            driver.Send(engine::MouseMoveInput{*button});
            driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
            StepFrames(framesBefore, 16);
            const Ref<SubForm> talk = SubForm::MakeTalkForm2("Back soon!", "", 0, 0, 0);
            FormManagerBase::RunByItself([&] { FormManager::GetInstance().Push(talk); });
            StepFrames(1 + framesHeld, 16);
            driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
            StepFrames(4, 16);
            EXPECT_LT(FormManager::GetInstance().GetFormIndex(Form().menu_), 0) << at;
            EXPECT_EQ(TopWindow(), talk) << at;
            EXPECT_EQ(talk->page_, 0) << at;
            DismissWindows();
            driver.Step(3);
        }
    }
}

// A talk that comes up by itself after the build list has been open over the floor: the view lends its touch areas out
// again to each window drawn, and the list's rows and arrows have stood where the side menu's buttons stand. A press
// where the list's first cell or a button stood opens nothing: the talk's first picture has hidden the side menu.
TEST_F(GameScreenTest, TheSideMenuAsATalkComesUpAfterTheBuildListOpensNothing) {
    const auto button = driver.FindArea(ID_KEYCLICK, MyFormBase::Tv(VALUE_MINIMENU_INDEX, 3));
    ASSERT_TRUE(button);
    const Ref<SubForm> list = OpenBuildListOnItsFirstTab();
    ASSERT_TRUE(list);
    // The list explains itself the first time.
    for (int press = 0; press < 50 && TopWindow() != list; ++press) ClickKey(kSelect);
    ASSERT_EQ(TopWindow(), list);
    driver.Step(2);
    const auto cell = driver.FindArea(ID_SLIST_2LINE, VALUE_SELECT | 0);
    ASSERT_TRUE(cell);
    for (const bool onButton : {false, true}) {
        const Ref<SubForm> open = onButton ? OpenBuildListOnItsFirstTab() : list;
        ASSERT_TRUE(open) << onButton;
        open->Pop();
        Form().menu_->Pop();
        App().QueueEvent(EVENT_INIT_GUEST2);
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 10)) << onButton;
        driver.Click(onButton ? *button : *cell);
        StepFrames(4, 16);
        EXPECT_NE(TopWindow(), Form().menu_) << onButton;
        DismissWindows();
        driver.Step(3);
    }
}

// The store's growth starts with the secretary's talk, and the floor goes over to the building work as it comes up. A
// press on the floor's menu then, m, a click on the side menu or on the Menu corner, opens nothing: the menu over the
// work would let placement start in the middle of it. The work goes on to its end once the talk is read.
TEST_F(GameScreenTest, NoMenuOpensAsTheTalkOfTheStoresGrowthComesUp) {
    const auto button = driver.FindArea(ID_KEYCLICK, MyFormBase::Tv(VALUE_MINIMENU_INDEX, 2));
    ASSERT_TRUE(button);
    const std::function<void()> presses[] = {[&] { driver.Click(*button); }, [&] { driver.Press('m'); },
                                             [&] { ClickMenuHolding(0, 0); }};
    const Ref<ExtendData> growth = App().extendData_[0];
    for (std::size_t way = 0; way < std::size(presses); ++way) {
        FormManagerBase::RunByItself([&] {
            App().ExecEvent(EVENT_ACTIVITY_EXTEND_FINISH);
            UserData::ch_extension_direct = growth->directInfo_;
            UserData::ch_extension_dis = growth->extendW_;
            Form().ChangeState(GameScreen::STATE_EXTENSION);
        });
        driver.Step();
        ASSERT_EQ(TopKind(), TYPE_TALK) << way;
        presses[way]();
        StepFrames(4, 16);
        EXPECT_NE(TopWindow(), Form().menu_) << way;
        DismissWindows();
        EXPECT_TRUE(driver.StepUntil([] { return Form().state_ == GameScreen::STATE_MAIN; }, 400)) << way;
        DismissWindows();
        driver.Step(3);
    }
}

TEST_F(GameScreenTest, TheSideMenuOpensTheMainMenu) {
    ASSERT_TRUE(driver.ClickArea(ID_KEYCLICK, MyFormBase::Tv(VALUE_MINIMENU_INDEX, 3)));
    driver.Step(2);
    EXPECT_EQ(TopWindow(), Form().menu_);
    EXPECT_EQ(Store().miniMenu_[MINIMENU_TOUCH], 0);
}

// The side menu's buttons light nothing as the pointer comes onto them and open the menu at a click alone. A press on
// one that slides onto another, or off the bar onto the floor, and is let go there opens nothing, leaves no category
// for Enter to open, and slides no view; the next click on a button opens that button's category.
TEST_F(GameScreenTest, ASlideFromASideMenuButtonOpensNothingAndLeavesNoCategory) {
    const auto button = [](int slot) {
        return lab::Driver::FindArea(ID_KEYCLICK, MyFormBase::Tv(VALUE_MINIMENU_INDEX, slot));
    };
    const auto action = button(1);
    const auto info = button(3);
    ASSERT_TRUE(action && info);
    const struct {
        const char* slide;
        engine::Vec2 to;
    } slides[] = {{"onto Info", *info}, {"off the bar onto the floor", {action->x + 300, action->y}}};
    constexpr int kBefore = 4;
    for (const auto& [slide, to] : slides) {
        Store().miniMenu_[MINIMENU_INDEX] = kBefore;
        const Vector3D view = Camera::pos;
        driver.Drag(*action, to, 12);
        driver.Step(3);
        EXPECT_NE(TopWindow(), Form().menu_) << slide;
        EXPECT_EQ(Store().miniMenu_[MINIMENU_INDEX], kBefore) << slide;
        EXPECT_EQ(Store().miniMenu_[MINIMENU_TOUCH], 0) << slide;
        EXPECT_EQ(Camera::pos.x_, view.x_) << slide;
        ClickKey(kSelect);
        driver.Step(3);
        EXPECT_NE(TopWindow(), Form().menu_) << slide << ", then Enter";
        DismissWindows();
        driver.Step(3);
    }
    ASSERT_TRUE(driver.ClickArea(ID_KEYCLICK, MyFormBase::Tv(VALUE_MINIMENU_INDEX, 2)));
    driver.Step(2);
    ASSERT_EQ(TopWindow(), Form().menu_);
    EXPECT_EQ(Form().menu_->select_, 2);
}

// The side bar's buttons stand two units apart, the last row of each picture a faint shadow. Each took its whole
// picture and a unit over and under it, so that a click in the thin gap between two opened one of them. A button takes
// its plate and, past the bar's ends, a unit; a click in a gap opens nothing, in either shape.
// Right of the bar is the floor: each picture ran four transparent columns past its plate, and the button reached five
// units further, so a click on a machine 14 to 19 pixels right of the wide window's plates opened the menu. A button
// reaches a unit past its plate's drawn edge, and no further.
TEST_F(GameScreenTest, TheSideMenusButtonsTakeNoClickInTheGapsBetweenThemNorOnTheFloorBeside) {
    constexpr int kNone = -1;
    constexpr float kShadow = 1;  // the picture's last row
    // The plate's outline and shadow end four columns short of the picture's right end.
    constexpr float kPlateShort = 4;
    constexpr float kMiddle = -100;  // across the plate's middle
    struct Spot {
        const char* where;
        int button;   // whose picture the spot is measured from
        bool top;     // from the picture's top, else its bottom
        float units;  // downward from there
        float right;  // units right of the plate's drawn edge, or its middle
        int opened;
    };
    constexpr Spot kSpots[] = {{"on Games' plate", 0, true, 3, kMiddle, 0},
                               {"half a unit over Games' plate", 0, true, -0.5F, kMiddle, 0},
                               {"low on Games' plate", 0, false, -kShadow - 0.5F, kMiddle, 0},
                               {"on Games' shadow", 0, false, -kShadow + 0.5F, kMiddle, kNone},
                               {"just over Action", 1, true, -0.5F, kMiddle, kNone},
                               {"high on Action's plate", 1, true, 0.5F, kMiddle, 1},
                               {"in the gap under Info", 3, false, 0, kMiddle, kNone},
                               {"half a unit under System's plate", 4, false, -kShadow + 0.5F, kMiddle, 4},
                               {"three units under System's plate", 4, false, -kShadow + 3, kMiddle, kNone},
                               {"on Games' right edge", 0, true, 16, -0.5F, 0},
                               {"half a unit right of Action", 1, true, 16, 0.5F, 1},
                               {"a unit and a half right of Rivals", 2, true, 16, 1.5F, kNone},
                               {"14 pixels right of Rivals on the wide window", 2, true, 16, 14 / 3.0F, kNone},
                               {"five units right of Info", 3, true, 16, 5, kNone},
                               {"19 pixels right of Info on the wide window", 3, true, 16, 19 / 3.0F, kNone},
                               {"a unit and a half right of System", 4, true, 3, 1.5F, kNone}};
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        driver.Step(10);
        std::vector<RectangleF> buttons;
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.what.ToUtf8().starts_with("[minimenu01")) buttons.push_back(mark.box);
        }
        ASSERT_EQ(buttons.size(), 5U) << width;
        std::ranges::sort(buttons, {}, &RectangleF::top);
        const float unit = GameView::GetInstance().GetScaleRatio() / 100;
        for (const auto& [where, button, top, units, right, opened] : kSpots) {
            const RectangleF& picture = buttons[button];
            const float x =
                right == kMiddle ? (picture.left + picture.right) / 2 : picture.right + (right - kPlateShort) * unit;
            // Beside the bar a click that opens nothing is the floor's: it shows the floor's cursor, hidden before.
            Camera::GetInstance().cursorCnt_ = Camera::CURSOR_MAX;
            Store().miniMenu_[MINIMENU_INDEX] = kNone;
            driver.Click({x, (top ? picture.top : picture.bottom) + units * unit});
            driver.Step(3);
            EXPECT_EQ(TopWindow() == Form().menu_ ? Store().miniMenu_[MINIMENU_INDEX] : kNone, opened)
                << width << ", " << where;
            if (right != kMiddle) {
                EXPECT_EQ(Camera::GetInstance().IsCursorShown(), opened == kNone)
                    << width << ", " << where << ", floor";
            }
            lab::DiscardWindows(driver);
            driver.Step(3);
        }
    }
}

// The tab's picture keeps a blank unit right of its plate; past that is the floor, where its reach of fifteen units
// hid the bar at a click on a machine beside it. It takes its picture, in either shape.
TEST_F(GameScreenTest, TheSideMenusTabTakesNoClickOnTheFloorBesideIt) {
    struct Spot {
        const char* where;
        float right;  // units right of the picture's right end, or left of it when negative
        bool toggles;
    };
    constexpr Spot kSpots[] = {{"on the tab", -4, true},
                               {"on its blank column", -0.5F, true},
                               {"a unit right of it", 1, false},
                               {"ten units right of it", 10, false}};
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        driver.Step(10);
        const float unit = GameView::GetInstance().GetScaleRatio() / 100;
        for (const auto& [where, right, toggles] : kSpots) {
            std::optional<RectangleF> tab;
            for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
                if (mark.what.ToUtf8().starts_with("[minimenu00")) tab = mark.box;
            }
            ASSERT_TRUE(tab) << width;
            const int state = Store().miniMenu_[MINIMENU_STATE];
            driver.Click({tab->right + right * unit, (tab->top + tab->bottom) / 2});
            driver.Step(8);
            EXPECT_EQ(Store().miniMenu_[MINIMENU_STATE] != state, toggles) << width << ", " << where;
            lab::DiscardWindows(driver);
            Store().miniMenu_[MINIMENU_STATE] = MINIMENUSTATE_DISP;
            driver.Step(8);
        }
    }
}

TEST_F(GameScreenTest, TheSideMenusTabLeavesTheSpeedUpButtonItsWholeFace) {
    const int sideMenu = Store().miniMenu_[MINIMENU_STATE];
    driver.Click({36, 48});
    driver.Step(2);
    EXPECT_EQ(Store().miniMenu_[MINIMENU_STATE], sideMenu);
    EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_INIT_SELL_SPEEDUPMODE));
}

// The speed-up button stands in the corner with the floor right of it, where its reach of five units took a click on a
// machine beside it and brought the merchant's offer. It reaches a unit past its face, in either shape.
TEST_F(GameScreenTest, TheSpeedUpButtonTakesNoClickOnTheFloorBesideIt) {
    constexpr std::pair<float, bool> kSpots[] = {{-3, true}, {0.5F, true}, {1.5F, false}, {4, false}};
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        driver.Step(10);
        const Rect button = Form().GetSpeedUpButtonRect();
        const float zoom = GameView::GetInstance().GetScaleRatio() / 100;
        for (const auto& [right, offered] : kSpots) {
            driver.Click({(button.X + button.Width + right) * zoom, (button.Y + button.Height / 2.0F) * zoom});
            EXPECT_EQ(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 5), offered) << width << ", " << right;
            lab::DiscardWindows(driver);
            driver.Step(8);
        }
    }
}

// On the wide window the corner keys stand in their corners' plates over the view, with the floor above them, where
// their reach of ten units over the key ran past the plate's top edge and a click on a machine by the corner saved or
// opened the menu. A key reaches a unit over its plate. Upright they stand on the strip below the view.
TEST_F(GameScreenTest, TheCornerKeysTakeNoClickOnTheFloorAboveTheirPlates) {
    constexpr std::pair<float, bool> kSpots[] = {{-3, true}, {2, false}, {9, false}};
    driver.Resize(1280, 720);
    driver.Step(10);
    for (const int id : {GamePad::ID_SOFT1, GamePad::ID_SOFT2}) {
        for (const auto& [above, opened] : kSpots) {
            const GamePad& pad = GamePad::GetInstance();
            const Ref<TouchComponent> key = pad.GetComponentId(id);
            ASSERT_TRUE(key) << id;
            const float plateTop = static_cast<float>(key->paintY - GamePad::kCornerKeyBelowPlateTop);
            const TouchPosition at = pad.LocalTouchToScreen(key->x + key->width * 3 / 4, ToInt(plateTop - above));
            driver.Click({static_cast<float>(at.x), static_cast<float>(at.y)});
            driver.Step(4);
            EXPECT_EQ(TopWindow() != nullptr, opened) << id << ", " << above << ": " << TopKind();
            lab::DiscardWindows(driver);
            driver.Step(8);
        }
    }
}

class SpeedUpOfferTest : public test::GameTestInLanguage {
protected:
    void SetUp() override { StartNewGame(); }
};

// With no pair of shoes each press of the speed-up button brings the merchant's offer, not the speed: his line at the
// later presses says what the button wants, or the offer seems to come up at random.
TEST_P(SpeedUpOfferTest, TheMerchantsRepeatedOfferSaysDoubleSpeedTakesTheShoes) {
    const std::string said = std::string(GetParam()) == "ja" ? "倍速" : "Double speed";
    App().eventNum_[EVENT_INIT_SELL_SPEEDUPMODE] = 1;
    for (int press = 0; press < 2; ++press) {
        driver.Press('2');
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 5)) << "press " << press;
        driver.Step(60);
        ASSERT_EQ(TopKind(), TYPE_TALK);
        const std::string page = TopWindow()->GetBehaviour<TalkWindow>().GetPage().GetText().ToUtf8();
        EXPECT_NE(page.find(said), std::string::npos) << "press " << press << ": " << page;
        EXPECT_NE(page.find(LT(ItemData::data_gameSpeedUp->name_).ToUtf8()), std::string::npos) << page;
        lab::DiscardWindows(driver);
        driver.Step(5);
    }
    EXPECT_EQ(Store().speedUp_.Get_speedUpModeNum(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, SpeedUpOfferTest, testing::Values("en", "ja"));

// A notice of the system's stands centred a little above the foot. Upright, where the view is narrow, a failed
// automatic save's four lines reached the popularity gauge's left end and hid its label and meter: where the view has
// room the notice stands above the gauge, as it does beside it on a wide one.
class FloorToastTest : public test::GameTestInLanguage {
protected:
    void SetUp() override { StartNewGame(); }
};

TEST_P(FloorToastTest, AFailedAutosavesNoticeStandsClearOfThePopularityGauge) {
    const engine::FileError full("write", "/tmp/brixolade-full/rs", ENOSPC);
    const String notice = MyFormBase::LT("オートセーブに失敗しました。<br>前のセーブは残っています。") + "<br>" +
                          FileFailure::ReasonForPlayer(full);
    VeltoPlugin::ShowToast(notice.Replace("<br>", "\n"), 1);
    for (const auto& [width, height] : {std::pair{480, 720}, {504, 720}, {540, 960}, {1280, 720}}) {
        const auto at = testing::Message() << width << "x" << height;
        driver.Resize(width, height);
        driver.Step(2);
        const std::optional<engine::Box> toast = driver.Prompts().toastFrame;
        ASSERT_TRUE(toast) << at;
        const float unit = static_cast<float>(width) / static_cast<float>(GameForm::GetInstance().GetGameWidth());
        const Rect gauge = GameForm::GetInstance().GetPopularityGaugeRect();
        const RectangleF gaugeShown(gauge.X * unit, gauge.Y * unit, (gauge.X + gauge.Width) * unit,
                                    (gauge.Y + gauge.Height) * unit);
        EXPECT_FALSE(
            test::Overlaps({toast->x, toast->y, toast->x + toast->width, toast->y + toast->height}, gaugeShown))
            << at;
        EXPECT_GE(toast->y, 0) << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FloorToastTest, testing::Values("en", "ja"));

// The figure on the speed-up button is the pairs of shoes held, after a times sign as an item's stock is counted, in
// the button's lower half below the arrows: its white face spans the sign and the digits, and no more.
TEST_F(GameScreenTest, TheSpeedUpButtonsFigureIsTheShoesHeldAfterATimesSign) {
    for (const int pairs : {1, 3, 12}) {
        Store().speedUp_.speedUpAry_ = {};
        Store().speedUp_.Add_speedUpMode(pairs);
        driver.Step(3);
        const Rect button = Form().GetSpeedUpButtonRect();
        const engine::Bitmap shot = lab::Driver::Screenshot();
        const float zoom = 720.0f / Form().GetGameHeight();
        int left = button.X + button.Width, right = -1;
        for (int x = button.X; x < button.X + button.Width; ++x) {
            for (int y = button.Y + button.Height / 2; y < button.Y + button.Height; ++y) {
                const engine::Color pixel =
                    shot.At(static_cast<int>((x + 0.5f) * zoom), static_cast<int>((y + 0.5f) * zoom));
                if (pixel.r < 240 || pixel.g < 240 || pixel.b < 240) continue;
                left = std::min(left, x), right = std::max(right, x);
            }
        }
        ASSERT_GE(right, left) << pairs << ": no figure";
        const int digits = GetNumImageWidth(pairs, RESCOM_SEB_NUMBER32);
        EXPECT_GT(right - left + 1, digits) << pairs << ": no sign before the count";
        EXPECT_LE(right - left + 1, digits + 2 + GetDigitWidth(RESCOM_SEB_NUMBER32)) << pairs;
    }
}

// The friends' panel is only a picture: it lays no touch area, and a click on the speed-up button or the side menu's
// first button beside it goes to the button.
TEST_F(GameScreenTest, TheFriendsPanelLeavesTheButtonsBesideItTheirClicks) {
    FriendBonus& friends = Store().friendBonus_;
    const auto showPanel = [this, &friends] {
        friends.friendBonusList_.Clear();
        friends.Regist_friendBonus(FRIENDBONUSTYPE_BEFRIEND, App().guestData_[0]->id_, App().guestData_[1]->id_, 2, 2,
                                   100);
        friends.friendBonusList_[0].cnt = 20;
        driver.Step(2);
    };
    showPanel();
    ASSERT_FALSE(Store().friendBonus_.GetPanelRect().IsEmpty());
    driver.Click({36, 48});
    driver.Step(2);
    EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_INIT_SELL_SPEEDUPMODE));
    EXPECT_FALSE(friends.friendBonusList_.IsEmpty()) << "the panel was still up";
    DismissWindows();

    showPanel();
    ASSERT_TRUE(driver.ClickArea(ID_KEYCLICK, MyFormBase::Tv(VALUE_MINIMENU_INDEX, 0)));
    driver.Step(2);
    EXPECT_EQ(TopWindow(), Form().menu_);
    DismissWindows();
}

// Its rule put it over the speed-up button's foot, the side menu's tab and, on the wide window, the menu's first
// button, hiding them for as long as pair after pair showed. It stands right of them, and slides in from under their
// edge, in either shape and with the menu shown or hidden.
TEST_F(GameScreenTest, TheFriendsPanelStandsClearOfTheCornersButtons) {
    using MediaDiagnostics::Mark;
    FriendBonus& friends = Store().friendBonus_;
    const auto overlap = [](const RectangleF& a, const RectangleF& b) {
        return std::min(a.right, b.right) > std::max(a.left, b.left) &&
               std::min(a.bottom, b.bottom) > std::max(a.top, b.top);
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}, std::pair{540, 960}}) {
        driver.Resize(width, height);
        for (const int menu : {MINIMENUSTATE_DISP, MINIMENUSTATE_HIDE}) {
            Store().miniMenu_[MINIMENU_STATE] = menu;
            driver.Step(10);
            for (const int count : {5, 40}) {
                friends.friendBonusList_.Clear();
                friends.Regist_friendBonus(FRIENDBONUSTYPE_BEFRIEND, App().guestData_[0]->id_, App().guestData_[1]->id_,
                                           2, 2, 100);
                friends.friendBonusList_[0].cnt = count;
                const std::vector<Mark> marks = SettledFrameMarks();
                const auto panel = std::ranges::find_if(
                    marks, [](const Mark& mark) { return mark.what.ToUtf8().starts_with("[guestbonus_back"); });
                ASSERT_NE(panel, marks.end()) << width << ", at " << count;
                int buttons = 0;
                for (const Mark& mark : marks) {
                    const std::string what = mark.what.ToUtf8();
                    if (!what.starts_with("[minimenu0") && !what.starts_with("[speedup_")) continue;
                    ++buttons;
                    EXPECT_FALSE(overlap(panel->shown, mark.box))
                        << width << "x" << height << ", menu " << menu << ", at " << count << ": over " << what;
                }
                EXPECT_GE(buttons, 3) << width;
            }
        }
    }
}

// On a wide view the menu's panel stands over the top bar's lower rows and the popularity meters: a picture of
// theirs lies wholly on one side of the panel's edge, never half under it.
TEST_F(GameScreenTest, TheMenusPanelCutsNoPictureOfTheGaugesInHalf) {
    using MediaDiagnostics::Mark;
    ASSERT_TRUE(driver.ClickArea(ID_KEYCLICK, MyFormBase::Tv(VALUE_MINIMENU_INDEX, 1)));
    driver.Step(10);
    ASSERT_EQ(TopWindow(), Form().menu_);
    const std::vector<Mark> marks = SettledFrameMarks();
    MediaDiagnostics::KeepMarks(false);
    const auto area = [](const RectangleF& r) { return (r.right - r.left) * (r.bottom - r.top); };
    const Mark* panel = nullptr;
    for (const Mark& mark : marks) {
        if (mark.kind == Mark::Kind::Frame && (!panel || area(mark.box) > area(panel->box))) panel = &mark;
    }
    ASSERT_NE(panel, nullptr);
    const RectangleF& edge = panel->box;
    for (const Mark& mark : marks) {
        const RectangleF& seen = mark.shown;
        if (mark.kind != Mark::Kind::Art || mark.scenery || mark.form >= panel->form || area(seen) <= 0) continue;
        const bool apart =
            seen.right <= edge.left || edge.right <= seen.left || seen.bottom <= edge.top || edge.bottom <= seen.top;
        const bool within =
            edge.left <= seen.left && seen.right <= edge.right && edge.top <= seen.top && seen.bottom <= edge.bottom;
        EXPECT_TRUE(apart || within) << mark.what.ToUtf8() << " at " << seen.left << ", " << seen.top;
        // Nor does the band's foot, which runs on beside the panel, cut one: the popularity gauge shows whole or
        // not.
        const RectangleF& drawn = mark.box;
        EXPECT_FALSE(drawn.top < edge.bottom && edge.bottom < drawn.bottom)
            << mark.what.ToUtf8() << " crosses the band's foot at " << drawn.left << ", " << drawn.top;
    }
}

// A question over the menu hides the menu, band and all: the top bar and the popularity gauge show whole again.
TEST_F(GameScreenTest, AQuestionOverTheMenuLeavesTheGaugesWhole) {
    using MediaDiagnostics::Mark;
    ASSERT_TRUE(driver.ClickArea(ID_KEYCLICK, MyFormBase::Tv(VALUE_MINIMENU_INDEX, 1)));
    driver.Step(10);
    Open(SubForm::MakeDialog("?"));
    const std::vector<Mark> marks = SettledFrameMarks();
    MediaDiagnostics::KeepMarks(false);
    std::set<std::string> whole;
    for (const Mark& mark : marks) {
        const std::string name = mark.what.ToUtf8();
        if (name.find("top_bar") == std::string::npos && name.find("btmbar_popular") == std::string::npos) continue;
        const RectangleF &drawn = mark.box, &seen = mark.shown;
        EXPECT_TRUE(seen.left == drawn.left && seen.top == drawn.top && seen.right == drawn.right &&
                    seen.bottom == drawn.bottom)
            << name << " at " << drawn.left << ", " << drawn.top;
        whole.insert(name);
    }
    EXPECT_EQ(whole.size(), 3u);
}

// A window centred on a wide view reaches the left ends of the top bar and of the popularity gauge, and upright the
// town map reaches the bar's last row: the clock read "1:50" at 11:50 beside the map. Each piece of the two shows
// whole, or waits whole under the window; where nothing reaches the bar, or only its rim as the upright Ticket
// Shop's top edge does, it stays, with the money and tickets that the shop spends and adds to. Upright on a screen
// a little wider than half its height, the view holds fewer units of height, and the merchant's windows, which ask
// their prices against that money, stand lower where the view has room, clear of the bar. On the wide view the
// shop stands left of the bar and the gauge, and both stay; the menu's band there crosses the bar's tickets, and the
// bar, cut above it, showed the money without its foot and the floor in place of the tickets. On a squarish view the
// build list's tabs reach the bar's money, which showed only its last figures beside them. By night the strip at the
// foot lifts the gauge into the merchant's lists, centred upright, which hid it though they fit under the closed sign.
TEST_F(GameScreenTest, WindowsOverTheFloorCutNoPieceOfTheTopBarOrTheGauge) {
    const auto town = [this] {
        Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
        driver.Step(10);
    };
    const auto storeOverTown = [&] {
        town();
        Open(MakeRef<SubForm>(TYPE_INFO_TOWN));
    };
    const auto store = [this] { Open(MakeRef<SubForm>(TYPE_INFO_TOWN)); };
    const auto tickets = [this] { Open(MakeRef<SubForm>(TYPE_TICKET_SHOP)); };
    const auto items = [this] { Open(MakeRef<SubForm>(TYPE_SHOPPING_ITEMSELECT, ItemData::PRICEMODE_BUY)); };
    const auto sales = [this] { Open(MakeRef<SubForm>(TYPE_SHOPPING_ITEMSELECT, ItemData::PRICEMODE_SELL)); };
    const auto games = [this] { Open(MakeRef<SubForm>(TYPE_SHOPPING_GAME)); };
    // The closed sign hangs under the bar, and counts as part of it.
    const auto closed = [](const std::function<void()>& open) {
        return [open] {
            App().save_->ints[SAVEI_MONTH] = 4;
            Store().paramI_[PARAMI_STORE_OPENSTATE] = STORE_OPENSTATE_CLOSE;
            open();
        };
    };
    const auto menu = [this] {
        ASSERT_TRUE(driver.ClickArea(ID_KEYCLICK, MyFormBase::Tv(VALUE_MINIMENU_INDEX, 1)));
        driver.Step(10);
    };
    const auto build = [this] { ASSERT_TRUE(OpenBuildListOnItsFirstTab()); };
    const auto nothing = [] {};
    enum Keeps { kNeither, kTheBar, kBoth };
    const std::tuple<int, const char*, std::function<void()>, Keeps> cases[] = {
        {1280, "the floor", nothing, kTheBar},
        {1280, "the town", town, kNeither},
        {1280, "the store over the town", storeOverTown, kNeither},
        {1280, "the store", store, kNeither},
        {1280, "the ticket shop", tickets, kTheBar},
        {1280, "the menu", menu, kNeither},
        {480, "the town", town, kNeither},
        {480, "the store", store, kTheBar},
        {480, "the menu", menu, kTheBar},
        {480, "the ticket shop", tickets, kTheBar},
        {504, "the ticket shop", tickets, kTheBar},
        {540, "the ticket shop", tickets, kTheBar},
        {1280, "the build list", build, kTheBar},
        {720, "the build list", build, kNeither},
        {600, "the build list", build, kNeither},
        {480, "the build list", build, kTheBar},
        {480, "the ticket shop after closing", closed(tickets), kTheBar},
        {504, "the ticket shop after closing", closed(tickets), kTheBar},
        {600, "the merchant's items after closing", closed(items), kTheBar},
        // By night the strip lifts the gauge into a centred list's reach; the list rises clear of it, under the sign.
        {480, "the merchant's items after closing", closed(items), kBoth},
        {480, "the merchant's sale after closing", closed(sales), kBoth},
        {480, "the merchant's games after closing", closed(games), kBoth},
    };
    for (const auto& [width, what, open, keeps] : cases) {
        SCOPED_TRACE(testing::Message() << what << " at " << width);
        driver.Resize(width, 720);
        driver.Step(2);
        open();
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        MediaDiagnostics::KeepMarks(false);
        ExpectGaugesWholeOrHidden(marks);
        const auto shows = [&](const char* piece) {
            return std::ranges::any_of(marks, [&](const auto& mark) { return mark.what.ToUtf8().starts_with(piece); });
        };
        if (keeps != kNeither) {
            EXPECT_TRUE(shows("[top_bar.png]"));
        }
        if (keeps == kBoth) {
            EXPECT_TRUE(shows("[btmbar_popular"));
        }
        FormManager::GetInstance().Push(MakeRef<SubForm>(TYPE_CHANGE_MAINFORM));
        ASSERT_TRUE(driver.StepUntil([] { return !TopWindow(); }, 100));
    }
}

// The floor's marks slide out from under what the screen lays over the floor, the top bar among it: every pixel of the
// bar's picture, its outline and the rim under its last row too. Kept clear of the figures' rows alone, takings
// standing just under the bar had the tops of their digits hidden under its rim ("100G" read as "1UUG").
TEST_F(GameScreenTest, TheFloorKeepsClearOfEveryPixelOfTheTopBar) {
    for (const int width : {1280, 480}) {
        SCOPED_TRACE(testing::Message() << "at " << width);
        driver.Resize(width, 720);
        driver.Step(2);
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        MediaDiagnostics::KeepMarks(false);
        const float unit = std::min(static_cast<float>(width) / static_cast<float>(GameForm::VIEW_W),
                                    720.0f / static_cast<float>(GameForm::VIEW_H));
        const std::vector<Rect> covers = Form().GetFloorCovers(std::nullopt, false);
        constexpr float kSliver = 0.01f;
        int rows = 0;
        for (const MediaDiagnostics::Mark& mark : marks) {
            if (!mark.what.ToUtf8().starts_with("[top_bar.png]") || !mark.ink) continue;
            ++rows;
            // The bar's right end runs past the view's last whole pixel, which the floor's last column fills.
            const float right = static_cast<float>(GameForm::VIEW_W) * unit;
            const RectangleF ink(mark.ink->left, mark.ink->top, std::min(mark.ink->right, right), mark.ink->bottom);
            EXPECT_TRUE(std::ranges::any_of(
                covers,
                [&](const Rect& cover) {
                    return ink.left >= static_cast<float>(cover.X) * unit - kSliver &&
                           ink.top >= static_cast<float>(cover.Y) * unit - kSliver &&
                           ink.right <= static_cast<float>(cover.X + cover.Width) * unit + kSliver &&
                           ink.bottom <= static_cast<float>(cover.Y + cover.Height) * unit + kSliver;
                }))
                << "the bar's ink at " << ink.left << "," << ink.top << " to " << ink.right << "," << ink.bottom;
        }
        EXPECT_GT(rows, 30);
    }
}

// Each comma of the top bar's money stands in a column of its own after the figure before it, in the black as in the
// red: laid in the gap between two figures, it read as a thin tick under their outlines, "1,238,240G" as one run of
// figures. The sum still ends where it did, at the bar's right end.
TEST_F(GameScreenTest, TheTopBarsMoneyGivesEachCommaAColumnOfItsOwn) {
    const auto setMoney = [](std::int64_t money) {
        App().AddMoney(static_cast<int>(money - App().GetMoney()), RECORD_ID_SHOP);
    };
    for (const int width : {1280, 480}) {
        driver.Resize(width, 720);
        driver.Step(2);
        const float unit = std::min(static_cast<float>(width) / static_cast<float>(GameForm::VIEW_W),
                                    720.0f / static_cast<float>(GameForm::VIEW_H));
        const float figure = 8 * unit;
        for (const std::int64_t money : {1238240LL, 123456789LL, -45678LL}) {
            SCOPED_TRACE(testing::Message() << money << " at " << width);
            setMoney(money);
            const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
            std::vector<RectangleF> figures, others;  // the others: the commas and the money's mark
            for (const MediaDiagnostics::Mark& mark : marks) {
                const bool inPurse = mark.box.top >= 15 * unit && mark.box.top < 28 * unit &&
                                     mark.box.left >= static_cast<float>(GameForm::VIEW_W - 120) * unit;
                if (!inPurse || mark.scenery || mark.what.ToUtf8().find("[number") != 0) continue;
                (mark.box.right - mark.box.left == figure ? figures : others).push_back(mark.ink.value_or(mark.box));
            }
            std::ranges::sort(figures, {}, &RectangleF::left);
            std::ranges::sort(others, {}, &RectangleF::left);
            const int digits = GetFig(money < 0 ? -money : money);
            // The minus sign is a figure's width, before the figures.
            ASSERT_EQ(static_cast<int>(figures.size()), digits + (money < 0 ? 1 : 0));
            ASSERT_EQ(static_cast<int>(others.size()), (digits - 1) / 3 + 1);
            if (money < 0) {
                EXPECT_LE(figures[0].right, figures[1].left) << "the sign before the figures";
                figures.erase(figures.begin());
            }
            EXPECT_LE(others.back().right, static_cast<float>(GameForm::VIEW_W - 1) * unit + 0.01f)
                << "the money's mark at the bar's right end";
            others.pop_back();
            for (const RectangleF& comma : others) {
                const auto after =
                    std::ranges::find_if(figures, [&](const RectangleF& f) { return f.left > comma.left; });
                ASSERT_TRUE(after != figures.begin() && after != figures.end());
                const RectangleF& before = *(after - 1);
                // It shares a column of outline with the figure on either side, and no more.
                EXPECT_GE(comma.left, before.right - unit) << "the comma lies over the figure before it";
                EXPECT_LE(comma.right, after->left + unit) << "the comma lies over the figure after it";
                EXPECT_GE(after->left, before.right + 2 * unit) << "no column for the comma";
            }
        }
    }
    MediaDiagnostics::KeepMarks(false);
}

// The side menu's buttons run off the screen's left edge; their new badges stay whole on it, and slide with them.
TEST_F(GameScreenTest, TheSideMenusNewBadgesStayWholeOnTheScreen) {
    ASSERT_TRUE(Is_menuNewMark(MENU_GAMEMACHINE));
    driver.Step(10);
    std::vector<float> lefts;
    for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
        if (mark.kind == MediaDiagnostics::Mark::Kind::Art && mark.what.ToUtf8().find("wnd_new") != std::string::npos)
            lefts.push_back(mark.box.left);
    }
    MediaDiagnostics::KeepMarks(false);
    ASSERT_FALSE(lefts.empty());
    for (const float left : lefts) EXPECT_GE(left, 0);
}

// A boom's confetti falls in front of the floor: a guest's balloon under it is the scene's depth, no overlap, even
// where it lies across two pieces of the confetti.
TEST_F(GameScreenTest, TheConfettiOfABoomFallsInFrontOfTheFloor) {
    using MediaDiagnostics::Mark;
    Store().timeBar_.Proc_startStorePopularUp_timeBar(TIMEBAR_STOREPOPULARUP_TYPE_RANKUP);
    ASSERT_TRUE(Store().Is_boom());
    ASSERT_FALSE(App().humans_.IsEmpty());
    for (const Ref<Human>& human : App().humans_) human->Regist_charaFukidashi(Human::CF_ID_BENCH, 0, false);
    const auto acrossPieces = [](const std::vector<Mark>& marks, const Mark& text) {
        int pieces = 0;
        for (const Mark& piece : marks) {
            pieces += piece.what.ToUtf8().find("confetti") != std::string::npos && text.box.left < piece.box.right &&
                      piece.box.left < text.box.right && text.box.top < piece.box.bottom &&
                      piece.box.top < text.box.bottom;
        }
        return text.kind == Mark::Kind::Text && text.scenery && pieces > 1;
    };
    std::vector<Mark> marks;
    // The camera moves the floor under the confetti until a balloon lies across a seam of it.
    for (int shift = 0; shift < 12; ++shift) {
        Camera::pos.x_ += 10;
        marks = SettledFrameMarks();
        if (std::ranges::any_of(marks, [&](const Mark& text) { return acrossPieces(marks, text); })) break;
    }
    ASSERT_TRUE(std::ranges::any_of(marks, [&](const Mark& text) { return acrossPieces(marks, text); }));
    for (const std::string& overlap : lab::looks::Inspect(marks, 1280, 720, false).overlaps) {
        EXPECT_EQ(overlap.find("confetti"), std::string::npos) << overlap;
    }
}

// What a guest says on a bench, in the game's language.
std::set<std::string> BenchLines() {
    std::set<std::string> lines;
    for (const char* line : {"ふぅ～", "いっぷく", "お休み中", "回復!!", "お尻に優しい"})
        lines.insert(LT(line).ToUtf8());
    return lines;
}

// As the view slides across the floor, a guest's balloon at its left or right edge slides in and is read whole.
TEST_F(GameScreenTest, AGuestsBalloonAtTheViewsEdgeStandsWholeOnTheScreen) {
    using MediaDiagnostics::Mark;
    ASSERT_FALSE(App().humans_.IsEmpty());
    const std::set<std::string> lines = BenchLines();
    constexpr float kWidth = 1280, kNearEdge = 40;
    // The menu's column stands over the floor's left edge while the menu shows, and the top bar and the gauge over
    // its corners: a balloon under one would be read only in part.
    const float unit = kWidth / static_cast<float>(GameForm::VIEW_W);
    ASSERT_GT(Form().GetMiniMenuRight(), 0);
    std::vector<Rect> covers = Form().GetTopBarOutline();
    covers.push_back(Form().GetPopularityGaugeRect());
    const std::size_t barAndGauge = covers.size();
    const auto meets = [&](const RectangleF& box, float margin) {
        return std::ranges::any_of(covers, [&](const Rect& cover) {
            return box.left < static_cast<float>(cover.X + cover.Width) * unit + margin &&
                   static_cast<float>(cover.X) * unit - margin < box.right &&
                   box.top < static_cast<float>(cover.Y + cover.Height) * unit + margin &&
                   static_cast<float>(cover.Y) * unit - margin < box.bottom;
        });
    };
    const Vector3D start = Camera::pos;
    int nearSide = 0, nearCover = 0, bodiesNearSide = 0;
    const auto sweep = [&](const float across, const std::string& zoom) {
        for (float shift = -400; shift <= 400; shift += 20) {
            Camera::pos.x_ = Camera::cursor_pos.x_ = start.x_ + shift * across;
            Camera::pos.y_ = Camera::cursor_pos.y_ = start.y_ + shift * (1 - across);
            for (const Ref<Human>& human : App().humans_) human->Regist_charaFukidashi(Human::CF_ID_BENCH, 0, false);
            const std::vector<Mark> marks = SettledFrameMarks();
            // The menu is settled, as the frame drew it.
            const int menu = Form().GetMiniMenuRight();
            const float menuRight = static_cast<float>(menu) * unit;
            covers.resize(barAndGauge);
            if (menu > 0) covers.emplace_back(0, 0, menu, GameForm::VIEW_H);
            for (const Mark& mark : marks) {
                if (mark.kind != Mark::Kind::Text || !mark.scenery || !lines.contains(mark.what.ToUtf8())) continue;
                // The floor's picture also fills the view's last column and row, where its balloons are clipped away.
                if (mark.clip.right <= mark.clip.left || mark.clip.bottom <= mark.clip.top) continue;
                const std::string where = mark.what.ToUtf8() + ", " + zoom + ", view moved " +
                                          (across > 0 ? "across" : "down") + " by " + std::to_string(shift);
                EXPECT_GE(mark.box.left, 0) << where;
                EXPECT_LE(mark.box.right, kWidth) << where;
                EXPECT_GE(mark.box.top, 0) << where;
                EXPECT_FALSE(meets(mark.box, 0)) << where;
                nearSide += mark.box.left < menuRight + kNearEdge || mark.box.right > kWidth - kNearEdge;
                nearCover += meets(mark.box, kNearEdge);
            }
            // Their bodies stop a clear pixel of the floor's picture inside the view's edges, as its marks do: flush
            // against the edge, the outline runs into the screen's border and reads as cut by it.
            const float pixel = kWidth / static_cast<float>(Form().GetGameWidth());
            for (const Mark& piece : marks) {
                if (!piece.aloft || piece.inPicture || !piece.scenery || piece.shown.right <= piece.shown.left ||
                    piece.shown.bottom <= piece.shown.top) {
                    continue;
                }
                const std::string where = piece.what.ToUtf8() + ", " + zoom + ", view moved " +
                                          (across > 0 ? "across" : "down") + " by " + std::to_string(shift);
                EXPECT_GE(piece.box.left, pixel - 0.01F) << where;
                EXPECT_LE(piece.box.right, kWidth - pixel + 0.01F) << where;
                EXPECT_GE(piece.box.top, pixel - 0.01F) << where;
                bodiesNearSide += piece.box.left < pixel + kNearEdge || piece.box.right > kWidth - pixel - kNearEdge;
            }
        }
    };
    for (int notch = 0; notch < 4; ++notch) driver.Wheel(5), driver.Step(2);
    for (const float across : {0.0F, 1.0F}) sweep(across, "zoomed in");
    for (int notch = 0; notch < 4; ++notch) driver.Wheel(-5), driver.Step(2);
    for (const float across : {0.0F, 1.0F}) sweep(across, "zoomed out");
    Camera::pos = Camera::cursor_pos = start;
    MediaDiagnostics::KeepMarks(false);
    EXPECT_GT(nearSide, 0) << "no balloon came to a side";
    EXPECT_GT(bodiesNearSide, 0) << "no balloon's body came to a side";
    EXPECT_GT(nearCover, 0) << "no balloon came to the bar or the gauge";
}

// What the screen lays over the floor for good: the top bar and the meter under it, the side menu, the speed-up
// button and the popularity gauge. A guest's balloon that comes under one moves out from under it onto the floor in
// sight, upright and wide, and at the view's top edge slides down into it.
TEST_F(GameScreenTest, AGuestsBalloonStandsClearOfTheBarsAndPlatesOverTheFloor) {
    using MediaDiagnostics::Mark;
    ASSERT_FALSE(App().humans_.IsEmpty());
    const std::set<std::string> lines = BenchLines();
    Store().timeBar_.Proc_startStorePopularUp_timeBar(TIMEBAR_STOREPOPULARUP_TYPE_POPULAR);
    for (const auto& [width, height] : {std::pair{480, 720}, std::pair{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        driver.Resize(width, height);
        driver.Step(2);
        Store().miniMenu_[MINIMENU_STATE] = MINIMENUSTATE_DISP;
        for (int notch = 0; notch < 4; ++notch) driver.Wheel(5), driver.Step(2);
        const float unit = static_cast<float>(width) / static_cast<float>(GameForm::VIEW_W);
        int nearCover = 0;
        SweepTheView(240, 80, 80, [&](float dx, float dy) {
            for (const Ref<Human>& human : App().humans_) human->Regist_charaFukidashi(Human::CF_ID_BENCH, 0, false);
            const std::vector<Mark> marks = SettledFrameMarks();
            const auto covers = CoversOverTheFloor(marks, width);
            for (const Mark& text : marks) {
                if (text.kind != Mark::Kind::Text || !text.scenery || !lines.contains(text.what.ToUtf8())) continue;
                EXPECT_GE(text.box.top, 0) << text.what.ToUtf8() << ", view moved by " << dx << "," << dy;
                for (const auto& [what, box] : covers) {
                    EXPECT_FALSE(Meets(text.box, box))
                        << text.what.ToUtf8() << " under " << what << ", view moved by " << dx << "," << dy;
                    const RectangleF near(box.left - 20, box.top - 20, box.right + 20, box.bottom + 20);
                    nearCover += Meets(text.box, near);
                }
            }
            // The balloons' bodies keep a clear pixel off what lies over the floor: flush against the top bar's
            // clock, a rim read as part of the bar.
            for (const Mark& piece : marks) {
                if (!piece.aloft || piece.inPicture || !piece.scenery || piece.shown.right <= piece.shown.left ||
                    piece.shown.bottom <= piece.shown.top) {
                    continue;
                }
                for (const auto& [what, box] : covers) {
                    const RectangleF around(box.left - unit, box.top - unit, box.right + unit, box.bottom + unit);
                    EXPECT_FALSE(Meets(piece.box, around))
                        << piece.what.ToUtf8() << " against " << what << ", view moved by " << dx << "," << dy;
                }
            }
        });
        EXPECT_GT(nearCover, 0) << "no balloon came beside what lies over the floor";
    }
    MediaDiagnostics::KeepMarks(false);
}

// A guest's balloon that a window's frame reaches, or comes within a clear pixel of, waits under the window until it
// closes. Upright, the balloons slid up out from under the strip at the view's foot stood against the foot of the
// merchant's list with their outline under its border, which then read as the balloon's own; on a wide view the
// window's sides cut them. The balloons clear of the window still show beside it.
TEST_F(GameScreenTest, AGuestsBalloonThatAWindowReachesWaitsUnderIt) {
    using MediaDiagnostics::Mark;
    ASSERT_FALSE(App().humans_.IsEmpty());
    for (const auto& [width, across] : {std::pair{480, 0.0F}, std::pair{1280, 1.0F}}) {
        SCOPED_TRACE(testing::Message() << width << "x720");
        driver.Resize(width, 720);
        driver.Step(2);
        const float unit = static_cast<float>(width) / static_cast<float>(GameForm::VIEW_W);
        int beside = 0, near = 0;
        const PointF start(Camera::pos.x_, Camera::pos.y_);
        for (float shift = -300; shift <= 300; shift += 15) {
            MoveViewTo({start.X + shift * across, start.Y + shift * (1 - across)});
            for (const Ref<Human>& human : App().humans_) human->Regist_charaFukidashi(Human::CF_ID_BENCH, 0, false);
            driver.Step(2);
            const auto list = MakeRef<SubForm>(TYPE_SHOPPING_ITEMSELECT);
            list->value1_ = ItemData::PRICEMODE_BUY;
            Open(list);
            const std::vector<Mark> marks = SettledFrameMarks();
            MediaDiagnostics::KeepMarks(false);
            for (const Mark& piece : marks) {
                if (!piece.aloft || piece.inPicture || !piece.scenery || piece.shown.right <= piece.shown.left ||
                    piece.shown.bottom <= piece.shown.top) {
                    continue;
                }
                beside += piece.kind == Mark::Kind::Text;
                for (const Mark& frame : marks) {
                    if (frame.kind != Mark::Kind::Frame || frame.form <= piece.form) continue;
                    const RectangleF& box = frame.box;
                    EXPECT_FALSE(Meets(
                        piece.box, RectangleF(box.left - unit, box.top - unit, box.right + unit, box.bottom + unit)))
                        << piece.what.ToUtf8() << " at " << piece.box.left << "," << piece.box.top
                        << " against a frame at " << box.left << "," << box.top << " to " << box.right << ","
                        << box.bottom << ", view moved by " << shift;
                    near += Meets(piece.box, RectangleF(box.left - 20, box.top - 20, box.right + 20, box.bottom + 20));
                }
            }
            lab::DiscardWindows(driver);
        }
        MoveViewTo(start);
        EXPECT_GT(beside, 0) << "no balloon showed beside the window";
        EXPECT_GT(near, 0) << "no balloon came near the window";
    }
}

// The menu's reputation box, which stands over the floor just above the panel's left end, is one of the frames that
// the floor's balloons wait under: a guest's call over the menu's corner stood with its right end cut by the box.
TEST_F(GameScreenTest, AGuestsBalloonWaitsUnderTheMenusReputationBox) {
    using MediaDiagnostics::Mark;
    ASSERT_FALSE(App().humans_.IsEmpty());
    int menus = 0, near = 0;
    for (const int width : {1280, 480}) {
        SCOPED_TRACE(testing::Message() << width << "x720");
        driver.Resize(width, 720);
        driver.Step(2);
        const float unit = static_cast<float>(width) / static_cast<float>(GameForm::VIEW_W);
        SweepTheView(240, 60, 60, [&](float dx, float dy) {
            for (const Ref<Human>& human : App().humans_) human->Regist_charaFukidashi(Human::CF_ID_BENCH, 0, false);
            driver.Step(2);
            ClickKey(kBack);
            driver.Step(10);
            const std::vector<Mark> marks = SettledFrameMarks();
            MediaDiagnostics::KeepMarks(false);
            lab::DiscardWindows(driver);
            const MediaDiagnostics::Mark* panel = MenusPanel(marks);
            if (!panel) return;
            ++menus;
            const RectangleF box(panel->box.left - unit, panel->box.top - 21 * unit, panel->box.left + 120 * unit,
                                 panel->box.top + unit);
            for (const Mark& piece : marks) {
                if (!piece.aloft || piece.inPicture || !piece.scenery || piece.shown.right <= piece.shown.left ||
                    piece.shown.bottom <= piece.shown.top) {
                    continue;
                }
                EXPECT_FALSE(Meets(piece.box, box)) << piece.what.ToUtf8() << " at " << piece.box.left << ","
                                                    << piece.box.top << ", view moved by " << dx << "," << dy;
                near += Meets(piece.box, RectangleF(box.left - 40, box.top - 40, box.right + 40, box.bottom + 40));
            }
        });
    }
    EXPECT_GT(menus, 100);
    EXPECT_GT(near, 0) << "no balloon came near the box";
}

// A guest's plate that a window's frame reaches, or comes within a clear pixel of, waits under the window as his
// balloon does: the talk window's title bar cut a plate in half, its upper half drawn against the border. Plates that
// the window does not reach still show beside it.
TEST_F(GameScreenTest, AGuestsPlateThatAWindowReachesWaitsUnderIt) {
    using MediaDiagnostics::Mark;
    ASSERT_FALSE(App().humans_.IsEmpty());
    const auto showPlates = [] {
        for (const Ref<Human>& human : App().humans_) {
            human->Remove_fukidashiAll();
            human->medal_.held = 40;
            human->medal_.phase = MedalDisplay::kPausing;
            human->medal_.count = 0;
        }
    };
    for (const int width : {480, 1280}) {
        SCOPED_TRACE(testing::Message() << width << "x720");
        driver.Resize(width, 720);
        driver.Step(2);
        const float perPixel = ScreenPixelsPerPicturePixel(width);
        const auto onScreen = [&] { return PlatesOnScreen(perPixel); };
        int waited = 0, beside = 0;
        SweepTheView(300, 100, 100, [&](float dx, float dy) {
            showPlates();
            driver.Step(2);
            const std::vector<RectangleF> before = onScreen();
            const auto list = MakeRef<SubForm>(TYPE_SHOPPING_ITEMSELECT);
            list->value1_ = ItemData::PRICEMODE_BUY;
            Open(list);
            const std::vector<Mark> marks = SettledFrameMarks();
            MediaDiagnostics::KeepMarks(false);
            std::vector<RectangleF> frames;
            for (const Mark& frame : marks) {
                if (frame.kind != Mark::Kind::Frame || frame.form == marks.front().form) continue;
                const RectangleF& box = frame.box;
                frames.emplace_back(box.left - perPixel, box.top - perPixel, box.right + perPixel,
                                    box.bottom + perPixel);
            }
            const auto reached = [&](const RectangleF& plate) {
                return std::ranges::any_of(frames, [&](const RectangleF& frame) { return Meets(plate, frame); });
            };
            for (const RectangleF& plate : onScreen()) {
                EXPECT_FALSE(reached(plate))
                    << "a plate at " << plate.left << "," << plate.top << ", view moved by " << dx << "," << dy;
                ++beside;
            }
            waited += static_cast<int>(std::ranges::count_if(before, reached));
            lab::DiscardWindows(driver);
        });
        EXPECT_GT(waited, 0) << "no plate stood where the window came";
        EXPECT_GT(beside, 0) << "no plate showed beside the window";
    }
}

// The question whether to quit stands over the picture painted just before it, the last until the answer: a guest's
// balloon or plate that its box reaches, or comes within a clear pixel of, waits under it as under a window's frame.
// The floor knew only the windows' frames, and a balloon stood cut by the box's edge until the answer. Those clear of
// the box still show beside it.
TEST_F(GameScreenTest, AGuestsBalloonOrPlateThatTheQuitQuestionReachesWaitsUnderIt) {
    using MediaDiagnostics::Mark;
    ASSERT_FALSE(App().humans_.IsEmpty());
    for (const int width : {480, 1280}) {
        SCOPED_TRACE(testing::Message() << width << "x720");
        driver.Resize(width, 720);
        driver.Step(2);
        const float perPixel = ScreenPixelsPerPicturePixel(width);
        int near = 0, beside = 0;
        SweepTheView(240, 80, 80, [&](float dx, float dy) {
            lab::DiscardWindows(driver);
            const std::size_t asked = driver.Prompts().dialogs.size();
            for (const Ref<Human>& human : App().humans_) {
                if (human->uid_ % 2 == 0) {
                    human->Regist_charaFukidashi(Human::CF_ID_BENCH, 0, false);
                    continue;
                }
                human->Remove_fukidashiAll();
                human->medal_.held = 40;
                human->medal_.phase = MedalDisplay::kPausing;
                human->medal_.count = 0;
            }
            driver.Step(2);
            lab::looks::Begin();
            MediaDiagnostics::TakeMarks();
            std::vector<RectangleF> shown;
            driver.Prompts().onPainted = [&] {
                for (const Mark& piece : MediaDiagnostics::TakeMarks()) {
                    if (piece.aloft && !piece.inPicture && piece.scenery && piece.shown.right > piece.shown.left &&
                        piece.shown.bottom > piece.shown.top)
                        shown.push_back(piece.box);
                }
                const std::vector<RectangleF> plates = PlatesOnScreen(perPixel);
                shown.insert(shown.end(), plates.begin(), plates.end());
                engine::Input::Get().PostKeyPress(engine::key::ESCAPE);
            };
            driver.Press(engine::key::ESCAPE);
            driver.Step(1);
            driver.Prompts().onPainted = nullptr;
            MediaDiagnostics::KeepMarks(false);
            ASSERT_EQ(driver.Prompts().dialogs.size(), asked + 1) << "view moved by " << dx << "," << dy;
            const engine::Box box = engine::Prompts::FrameOf(driver.Prompts().dialogs.back());
            const RectangleF frame(box.x - perPixel, box.y - perPixel, box.x + box.width + perPixel,
                                   box.y + box.height + perPixel);
            for (const RectangleF& piece : shown) {
                EXPECT_FALSE(Meets(piece, frame))
                    << "at " << piece.left << "," << piece.top << ", view moved by " << dx << "," << dy;
                near += Meets(piece, RectangleF(frame.left - 30, frame.top - 30, frame.right + 30, frame.bottom + 30));
                ++beside;
            }
            driver.Step(2);
        });
        EXPECT_GT(near, 0) << "no balloon or plate came near the question";
        EXPECT_GT(beside, 0) << "no balloon or plate showed beside the question";
    }
}

// On a wide view the menu's dark band carries its panel on to the screen's edges, with a line along its top and foot:
// a guest's balloon or plate that one of the lines would cross waits under the menu, as under its panel. A line ran
// through a balloon's words. Those clear of the lines, over the floor above the band or darkened under it, show.
TEST_F(GameScreenTest, TheMenusBandLinesCrossNoGuestsBalloonOrPlate) {
    using MediaDiagnostics::Mark;
    ASSERT_FALSE(App().humans_.IsEmpty());
    constexpr int kWidth = 1280;
    driver.Resize(kWidth, 720);
    driver.Step(2);
    const float unit = static_cast<float>(kWidth) / static_cast<float>(GameForm::VIEW_W);
    const float perPixel = ScreenPixelsPerPicturePixel(kWidth);
    int menus = 0, shown = 0, near = 0;
    SweepTheView(240, 80, 80, [&](float dx, float dy) {
        for (const Ref<Human>& human : App().humans_) {
            if (human->uid_ % 2 == 0) {
                human->Regist_charaFukidashi(Human::CF_ID_BENCH, 0, false);
            } else {
                human->medal_.held = 40;
                human->medal_.phase = MedalDisplay::kPausing;
                human->medal_.count = 0;
            }
        }
        driver.Step(2);
        ClickKey(kBack);
        driver.Step(10);
        const std::vector<Mark> marks = SettledFrameMarks();
        MediaDiagnostics::KeepMarks(false);
        std::vector<RectangleF> pieces = PlatesOnScreen(perPixel);
        for (const Mark& piece : marks) {
            if (piece.aloft && !piece.inPicture && piece.scenery && piece.shown.right > piece.shown.left &&
                piece.shown.bottom > piece.shown.top) {
                pieces.push_back(piece.box);
            }
        }
        lab::DiscardWindows(driver);
        // The lines, two units high, run along the panel's top and foot from the screen's edges to its sides. A unit
        // more each way is the clear pixel.
        const MediaDiagnostics::Mark* panel = MenusPanel(marks);
        if (!panel) return;
        ++menus;
        const RectangleF& box = panel->box;
        std::vector<RectangleF> lines;
        for (const float top : {box.top, box.bottom - 2 * unit}) {
            lines.emplace_back(0, top - unit, box.left, top + 3 * unit);
            lines.emplace_back(box.right, top - unit, static_cast<float>(kWidth), top + 3 * unit);
        }
        for (const RectangleF& piece : pieces) {
            ++shown;
            for (const RectangleF& line : lines) {
                EXPECT_FALSE(Meets(piece, line)) << "at " << piece.left << "," << piece.top << " to " << piece.right
                                                 << "," << piece.bottom << ", view moved by " << dx << "," << dy;
                near += Meets(piece, RectangleF(line.left, line.top - 40, line.right, line.bottom + 40));
            }
        }
    });
    EXPECT_GT(menus, 0) << "the menu drew no band";
    EXPECT_GT(shown, 0) << "nothing showed with the menu up";
    EXPECT_GT(near, 0) << "nothing came near the band's lines";
}

// The meters under the top bar cover their icons too, which stand out past the strips' top and left edges: the boom's
// face and the sign-ups' game, one row under the other.
TEST_F(GameScreenTest, TheMetersUnderTheBarCoverTheirIcons) {
    Store().timeBar_.Proc_startStorePopularUp_timeBar(TIMEBAR_STOREPOPULARUP_TYPE_POPULAR);
    Store().timeBar_.Proc_pripareGameEvent_timeBar();
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const std::vector<MediaDiagnostics::Mark> marks = MarksAtSize(width, height, 3);
        // A unit spans as many pixels as fit both ways.
        const float unit = std::min(static_cast<float>(width) / static_cast<float>(GameForm::VIEW_W),
                                    static_cast<float>(height) / static_cast<float>(GameForm::VIEW_H));
        const Rect meters = Form().GetMetersRect();
        int drawn = 0;
        for (const MediaDiagnostics::Mark& mark : marks) {
            const std::string what = mark.what.ToUtf8();
            const bool meterPart =
                std::ranges::any_of(std::array{"businessact_meter", "icon_nico", "icon_genre"},
                                    [&](const char* name) { return what.find(name) != std::string::npos; });
            if (mark.scenery || !meterPart) continue;
            ++drawn;
            // Within the rounding of a unit to whole pixels.
            EXPECT_GE(mark.box.left, static_cast<float>(meters.X) * unit - 1) << what;
            EXPECT_GE(mark.box.top, static_cast<float>(meters.Y) * unit - 1) << what;
            EXPECT_LE(mark.box.right, static_cast<float>(meters.X + meters.Width) * unit + 1) << what;
            EXPECT_LE(mark.box.bottom, static_cast<float>(meters.Y + meters.Height) * unit + 1) << what;
        }
        EXPECT_GE(drawn, 4);
    }
}

// Near a square the view is narrower than wide, and a window centred in it reaches the meters under the bar's left end,
// whose strips and words its frame cut: the machine's title lay over the sign-ups' words. They wait whole under such a
// window, as the bar does; beside it, on a wider view or upright, they stay, and so they do with no window up.
TEST_F(GameScreenTest, TheMetersUnderTheBarWaitWholeUnderAWindowThatReachesThem) {
    using MediaDiagnostics::Mark;
    Store().timeBar_.Proc_pripareGameEvent_timeBar();
    const auto machine = [this] {
        const auto window = MakeRef<SubForm>(TYPE_TENANT_INFO_NEWVER);
        window->machineList_ = Store().gameMachineList_;
        window->gameMachine_ = window->machineList_[0];
        window->gameData_ = window->gameMachine_->Get_gameData();
        Open(window);
    };
    const auto nothing = [] {};
    const std::tuple<int, const char*, std::function<void()>, bool> cases[] = {
        {720, "the floor", nothing, true},  {720, "a machine", machine, false}, {960, "a machine", machine, true},
        {1280, "a machine", machine, true}, {480, "a machine", machine, true},
    };
    for (const auto& [width, what, open, shown] : cases) {
        SCOPED_TRACE(testing::Message() << what << " at " << width << "x720");
        driver.Resize(width, 720);
        driver.Step(2);
        open();
        const std::vector<Mark> marks = SettledFrameMarks();
        MediaDiagnostics::KeepMarks(false);
        std::vector<const Mark*> meters;
        for (const Mark& mark : marks) {
            const std::string name = mark.what.ToUtf8();
            if (!mark.scenery && (name.starts_with("Sign-ups") || name.find("businessact_meter") != std::string::npos))
                meters.push_back(&mark);
        }
        EXPECT_EQ(!meters.empty(), shown);
        for (const Mark* meter : meters) {
            for (const Mark* later = meter + 1; later != marks.data() + marks.size(); ++later) {
                if (later->kind != Mark::Kind::Frame || later->form == meter->form) continue;
                EXPECT_FALSE(Meets(later->box, meter->box)) << meter->what.ToUtf8() << " under a frame";
            }
        }
        if (TopWindow()) {
            FormManager::GetInstance().Push(MakeRef<SubForm>(TYPE_CHANGE_MAINFORM));
            ASSERT_TRUE(driver.StepUntil([] { return !TopWindow(); }, 100));
        }
    }
}

// On a wide view the soft keys stand over the floor's bottom corners, and what is drawn into the floor keeps out from
// under them as from the rest that the screen lays over it; upright they stand below the floor.
TEST_F(GameScreenTest, TheSoftKeysOverTheFloorAreAmongItsCovers) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const std::vector<MediaDiagnostics::Mark> marks = MarksAtSize(width, height, 4);
        const float unit = static_cast<float>(width) / static_cast<float>(GameForm::VIEW_W);
        const std::vector<Rect> covers = Form().GetFloorCovers(std::nullopt, false);
        int keys = 0;
        for (const auto& [what, box] : CoversOverTheFloor(marks, width)) {
            if (what != "the soft keys") continue;
            ++keys;
            EXPECT_TRUE(std::ranges::any_of(
                covers,
                [&](const Rect& cover) {
                    // Only the part on the screen.
                    return static_cast<float>(cover.X) * unit <= std::max(box.left, 0.0F) + 1 &&
                           static_cast<float>(cover.Y) * unit <= box.top + 1 &&
                           static_cast<float>(cover.X + cover.Width) * unit >= std::min(box.right, 1.0F * width) - 1 &&
                           static_cast<float>(cover.Y + cover.Height) * unit >= box.bottom - 1;
                }))
                << "the key at " << box.left << "," << box.top;
        }
        EXPECT_EQ(keys, width > height ? 2 : 0);
    }
}

// Under a menu on a wide view the pad's watch and battery stand over the floor above the right soft key; a guest's
// balloon painted there stood under the figures of the watch. They are among the floor's covers while the menu is up,
// in either watch, and not on the floor alone.
TEST_F(GameScreenTest, TheWatchAndBatteryOverAMenuAreAmongTheFloorsCovers) {
    const ScopedValue twelveHours(GamePad::GetInstance().twelveHourWatch_, false);
    for (const bool twelve : {false, true}) {
        SCOPED_TRACE(twelve ? "twelve hours" : "twenty-four hours");
        GamePad::GetInstance().twelveHourWatch_ = twelve;
        EXPECT_LE(GameView::GetInstance().GetMenuReadoutFrame().Width, 0);
        ClickKey(kBack);
        ASSERT_EQ(TopWindow(), Form().menu_);
        const std::vector<MediaDiagnostics::Mark> marks = MarksAtSize(1280, 720, 4);
        const float unit = GameView::GetInstance().GetScaleRatio() / 100;
        const std::vector<Rect> covers = Form().GetFloorCovers(std::nullopt, false);
        const std::vector<Rect> keys = GameView::GetInstance().GetSoftKeyFrames();
        ASSERT_EQ(keys.size(), 2U);
        const float keyTop = static_cast<float>(keys[1].Y) * unit;
        int pieces = 0;
        for (const MediaDiagnostics::Mark& mark : marks) {
            // The pad's pictures carry no name: the readout's are those over the view above the right key.
            const bool readout = mark.what.ToUtf8().starts_with("[]") && mark.box.left > 640 && mark.box.top > 360 &&
                                 mark.box.bottom <= keyTop + 1;
            if (!readout) continue;
            ++pieces;
            EXPECT_TRUE(
                std::ranges::any_of(covers,
                                    [&](const Rect& cover) {
                                        return static_cast<float>(cover.X) * unit <= mark.box.left + 1 &&
                                               static_cast<float>(cover.Y) * unit <= mark.box.top + 1 &&
                                               static_cast<float>(cover.X + cover.Width) * unit >= mark.box.right - 1 &&
                                               static_cast<float>(cover.Y + cover.Height) * unit >= mark.box.bottom - 1;
                                    }))
                << "the piece at " << mark.box.left << "," << mark.box.top;
        }
        // Four or five figures, the colon and the battery, and the afternoon's mark.
        EXPECT_GE(pieces, twelve ? 6 : 5);
        ClickKey(kBack);
        ASSERT_FALSE(TopWindow());
    }
}

// The build list's balloon over its bottom bar, which tells what the chosen piece is good for, opens to the right of
// the bar's left end: its left cap keeps clear of a wide view's left soft key and of an upright view's edge.
TEST_F(GameScreenTest, TheBuildListsBalloonKeepsClearOfTheLeftSoftKey) {
    App().eventNum_[EVENT_INIT_BUILD_WINDOW] = 1;
    const Ref<SubForm> list = OpenBuildListOnItsFirstTab();
    ASSERT_TRUE(list);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        int balloons = 0;
        for (int select = 0; select < 4; ++select) {
            list->select_ = select;
            const std::vector<MediaDiagnostics::Mark> marks = MarksAtSize(width, height, 3);
            const auto covers = CoversOverTheFloor(marks, width);
            for (const MediaDiagnostics::Mark& mark : marks) {
                const std::string what = mark.what.ToUtf8();
                if (what.find("fukidashi_back") == std::string::npos) continue;
                ++balloons;
                EXPECT_GE(mark.box.left, 0) << what << " of row " << select;
                for (const auto& [cover, box] : covers) {
                    EXPECT_FALSE(cover == "the soft keys" && Meets(mark.box, box)) << what << " of row " << select;
                }
            }
        }
        EXPECT_GT(balloons, 0);
    }
}

// While a photo is framed, its caption across the view's top and its button above the foot stand over the floor, and
// what is drawn into the floor keeps out from under them as from the rest that the screen lays over it.
TEST_F(GameScreenTest, ThePhotosCaptionAndButtonAreAmongTheFloorsCovers) {
    const std::set<std::string> caption{LT("店内の写真を撮って").ToUtf8(), LT("SNSでシェアしよう!").ToUtf8()};
    Form().CaptureMode();
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const std::vector<MediaDiagnostics::Mark> marks = MarksAtSize(width, height, 3);
        const float unit = static_cast<float>(width) / static_cast<float>(GameForm::VIEW_W);
        const std::vector<Rect> covers = Form().GetFloorCovers(std::nullopt, false);
        // Each line is drawn again under itself for its outline.
        std::set<std::string> parts;
        for (const MediaDiagnostics::Mark& mark : marks) {
            const std::string what = mark.what.ToUtf8();
            if (mark.scenery || (!caption.contains(what) && what.find("capture") == std::string::npos)) continue;
            parts.insert(what);
            const RectangleF ink = mark.ink.value_or(mark.box);
            EXPECT_TRUE(test::LiesUnderACover(ink, covers, unit)) << what << " at " << ink.left << "," << ink.top;
        }
        EXPECT_EQ(parts.size(), 3U);
    }
    Form().ChangeState(GameForm::STATE_MAIN);
}

// The month's report lies over the middle of the floor while it is up, with its details button below it on the first
// page: a guest's balloon that comes under it moves out from under it, upright and wide, and balloons come beside it.
TEST_F(GameScreenTest, AGuestsBalloonStandsClearOfTheMonthsReport) {
    using MediaDiagnostics::Mark;
    ASSERT_FALSE(App().humans_.IsEmpty());
    const std::set<std::string> lines = BenchLines();
    const auto report = [&](int page) {
        return [=] {
            Store().monthEnd_.Start_endMonth(page);
            std::vector<Rect> parts{MonthEndReport::GetReportRect()};
            // The details button: 78 wide and 26 high, centred 70 below the report's middle.
            const int middle = Form().GetGameWidth() / 2;
            if (page == ENDMONTHSTATE_INCOME)
                parts.emplace_back(middle - 39, MonthEndReport::GetCentreY() + 70, 78, 26);
            return parts;
        };
    };
    const std::tuple<const char*, std::function<std::vector<Rect>()>, std::function<void()>> scenes[] = {
        {"the report's first page", report(ENDMONTHSTATE_INCOME), MonthEndReport::Finish_endMonth},
        {"the report's rivals", report(ENDMONTHSTATE_RIVAL3), MonthEndReport::Finish_endMonth},
    };
    for (const auto& [scene, bringUp, leave] : scenes) {
        for (const auto& [width, height] : {std::pair{480, 720}, std::pair{1280, 720}}) {
            SCOPED_TRACE(testing::Message() << scene << ", " << width << "x" << height);
            driver.Resize(width, height);
            driver.Step(2);
            const float unit = static_cast<float>(width) / static_cast<float>(GameForm::VIEW_W);
            int nearCover = 0, looks = 0, seen = 0;
            SweepTheView(160, 40, 40, [&](float dx, float dy) {
                // The month's end may start the store's own events, which leave the floor: it is brought back.
                if (TopWindow()) lab::DiscardWindows(driver);
                if (Form().GetState() != GameForm::STATE_MAIN) {
                    Form().ChangeState(GameForm::STATE_MAIN);
                    Camera::GetInstance().ChangeState(Camera::STATE_NORMAL);
                    Camera::GetInstance().subPlayer_ = nullptr;
                }
                const std::vector<Rect> parts = bringUp();
                for (const Ref<Human>& human : App().humans_)
                    human->Regist_charaFukidashi(Human::CF_ID_BENCH, 0, false);
                const std::vector<Mark> marks = SettledFrameMarks();
                if (TopWindow()) return;
                ++looks;
                std::vector<RectangleF> covers;
                for (const Rect& part : parts) {
                    covers.emplace_back(part.X * unit, part.Y * unit, (part.X + part.Width) * unit,
                                        (part.Y + part.Height) * unit);
                }
                for (const Mark& text : marks) {
                    if (text.kind != Mark::Kind::Text || !text.scenery || !lines.contains(text.what.ToUtf8())) continue;
                    ++seen;
                    for (const RectangleF& box : covers) {
                        EXPECT_FALSE(Meets(text.box, box)) << text.what.ToUtf8() << " under the cover at " << box.left
                                                           << "," << box.top << ", view moved by " << dx << "," << dy;
                        const RectangleF near(box.left - 20, box.top - 20, box.right + 20, box.bottom + 20);
                        nearCover += Meets(text.box, near);
                    }
                }
            });
            EXPECT_GT(nearCover, 0) << "no balloon came beside it, of " << seen << " in " << looks << " looks";
            leave();
            driver.Step(2);
        }
    }
    MediaDiagnostics::KeepMarks(false);
}

// What the screen lays over the floor for a while: the strip of a picked machine at the view's foot, the hint on it
// and the notices standing on the hint, the friends' panel at the top left and the side menu's tab at the left edge,
// the menu's column being away. A guest's balloon that comes under one moves out from under it, upright and wide;
// each of them has balloons come beside it, the strip and the hint where nothing stands on them.
TEST_F(GameScreenTest, AGuestsBalloonStandsClearOfTheStripNoticesHintPanelAndTab) {
    using MediaDiagnostics::Mark;
    ASSERT_FALSE(App().humans_.IsEmpty());
    App().tutorialData_[0]->ChangeState(TutorialData::STATE_DISP);
    const std::set<std::string> lines = BenchLines();
    const std::pair<const char*, const char*> kinds[] = {{"the strip", "btmbar0"},
                                                         {"the hint", "tutorial_bar"},
                                                         {"the notices", "hisho_talk"},
                                                         {"the friends' panel", "guestbonus_back"},
                                                         {"the menu's tab", "minimenu00"}};
    const std::array<std::string, 2> kAlwaysReachable = {"the friends' panel", "the menu's tab"};
    const auto meets = [](const RectangleF& a, const RectangleF& b) {
        return std::min(a.right, b.right) - std::max(a.left, b.left) > 1 &&
               std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > 1;
    };
    Camera& camera = Camera::GetInstance();
    camera.flg_disp = false;
    Store().miniMenu_[MINIMENU_STATE] = MINIMENUSTATE_HIDE;
    Store().friendBonus_.Regist_friendBonus(FRIENDBONUSTYPE_BEFRIEND, 1, 2, 3, 4, 5);
    const auto notices = [] {
        AddPopupMessage(PUPID_STORE_OPEN, LT("開店しました"), 1, 1000000);
        AddPopupMessage(PUPID_STORE_CLOSE, LT("閉店しました"), 1, 1000000);
    };
    const auto hintAlone = [] { ClearPopupMessages(); };
    const auto stripAlone = [] {
        for (const Ref<TutorialData>& hint : App().tutorialData_) {
            if (hint->paramI_[TutorialData::PARAMI_STATE] == TutorialData::STATE_DISP)
                hint->paramI_[TutorialData::PARAMI_STATE] = TutorialData::STATE_FINISH;
        }
    };
    const std::tuple<const char*, std::function<void()>, const char*> scenes[] = {
        {"notices on the hint", notices, "the notices"},
        {"the hint on the strip", hintAlone, "the hint"},
        {"the strip alone", stripAlone, "the strip"}};
    std::map<std::string, int> nearCover;
    for (const auto& [scene, bringUp, topmost] : scenes) {
        bringUp();
        for (const auto& [width, height] : {std::pair{480, 720}, std::pair{1280, 720}}) {
            SCOPED_TRACE(testing::Message() << scene << ", " << width << "x" << height);
            driver.Resize(width, height);
            camera.subGameMachine_ = Store().gameMachineList_[0];
            driver.Step(10);
            ASSERT_EQ(TutorialData::GetShownBanner().has_value(), scene != std::get<0>(scenes[2]));
            for (int notch = 0; notch < 4; ++notch) driver.Wheel(5), driver.Step(2);
            const PointF start(Camera::pos.x_, Camera::pos.y_);
            SweepTheView(240, 80, 40, [&](float dx, float dy) {
                // The store's own events may talk or follow a guest meanwhile; the floor is brought back each time.
                if (TopWindow()) lab::DiscardWindows(driver);
                if (Form().GetState() != GameForm::STATE_MAIN) {
                    Form().ChangeState(GameForm::STATE_MAIN);
                    camera.ChangeState(Camera::STATE_NORMAL);
                    camera.subPlayer_ = nullptr;
                }
                // Bringing the floor back may move the view: it is moved again.
                MoveViewTo({start.X + dx, start.Y + dy});
                camera.subGameMachine_ = Store().gameMachineList_[0];
                // The panel stands at its place for the whole sweep.
                Store().friendBonus_.friendBonusList_[0].cnt = 30;
                for (const Ref<Human>& human : App().humans_)
                    human->Regist_charaFukidashi(Human::CF_ID_BENCH, 0, false);
                const std::vector<Mark> marks = SettledFrameMarks();
                if (TopWindow()) return;
                std::vector<std::pair<std::string, RectangleF>> covers;
                for (const Mark& mark : marks) {
                    if (mark.scenery || mark.kind != Mark::Kind::Art) continue;
                    for (const auto& [what, name] : kinds) {
                        if (mark.what.ToUtf8().find(name) != std::string::npos) covers.emplace_back(what, mark.shown);
                    }
                }
                for (const Mark& text : marks) {
                    if (text.kind != Mark::Kind::Text || !text.scenery || !lines.contains(text.what.ToUtf8())) continue;
                    for (const auto& [what, box] : covers) {
                        EXPECT_FALSE(meets(text.box, box))
                            << text.what.ToUtf8() << " under " << what << ", view moved by " << dx << "," << dy;
                        const RectangleF near(box.left - 20, box.top - 20, box.right + 20, box.bottom + 20);
                        // At the foot, balloons come beside only what stands highest there.
                        const bool reachable = what == topmost;
                        if (reachable || std::ranges::find(kAlwaysReachable, what) != kAlwaysReachable.end())
                            nearCover[what] += meets(text.box, near);
                    }
                }
            });
        }
    }
    MediaDiagnostics::KeepMarks(false);
    for (const auto& [what, name] : kinds) EXPECT_GT(nearCover[what], 0) << "no balloon came beside " << what;
}

// The picture balloons over the machines, drawn into the floor's picture, move out from under what the screen lays
// over the floor as the guests' balloons do: the top bar, the side menu, the speed-up button and the gauge.
TEST_F(GameScreenTest, AMachinesPictureBalloonStandsClearOfTheBarsAndMenuOverTheFloor) {
    using MediaDiagnostics::Mark;
    ASSERT_FALSE(Store().gameMachineList_.IsEmpty());
    for (const auto& [width, height] : {std::pair{480, 720}, std::pair{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        driver.Resize(width, height);
        driver.Step(2);
        Store().miniMenu_[MINIMENU_STATE] = MINIMENUSTATE_DISP;
        const PointF start(Camera::pos.x_, Camera::pos.y_);
        int balloons = 0, nearCover = 0;
        const auto look = [&](const std::string& where) {
            // A window over the floor keeps the floor's picture as it was, and the balloons in it where they were.
            DismissWindows();
            ASSERT_TRUE(Form().Active()) << where;
            for (const Ref<GameMachine>& machine : Store().gameMachineList_) {
                machine->gameMachineFukidashi.Clear();
                machine->RegistFukidashi(GameMachine::TF_TYPE_UP_POPULAR, 0, 1200, 0);
            }
            lab::looks::Begin(true);
            driver.Step(1);
            (void)MediaDiagnostics::TakeMarks();
            driver.Step(1);
            const std::vector<Mark> marks = MediaDiagnostics::TakeMarks();
            const auto covers = CoversOverTheFloor(marks, width);
            for (const Mark& balloon : marks) {
                if (!balloon.aloft) continue;
                ++balloons;
                // A machine whose middle is in sight shows its balloon whole, slid down from the view's top.
                EXPECT_GE(balloon.box.top, 0) << balloon.what.ToUtf8() << " cut by the view's top, " << where;
                for (const auto& [what, box] : covers) {
                    EXPECT_FALSE(Meets(balloon.box, box))
                        << balloon.what.ToUtf8() << " under " << what << ", " << where;
                    nearCover += Meets(balloon.box, {box.left - 30, box.top - 30, box.right + 30, box.bottom + 30});
                }
            }
            // The tours judge the same by the pictures' ink: beside the bar's steps, a balloon lies under none of it.
            // A guest walking by may say something over a machine's balloon, as two balloons of the floor may meet;
            // what this asks is only the screen's own parts.
            for (const std::string& found : lab::looks::Inspect(marks, width, height, false).overlaps) {
                const bool underWords = found.find(" under \"") != std::string::npos;
                EXPECT_FALSE(found.starts_with("balloon ") && !underWords) << found << ", " << where;
            }
        };
        SweepTheView(280, 40, 40, [&](float dx, float dy) {
            look(testing::PrintToString(dx) + "," + testing::PrintToString(dy) + " from the start");
        });
        // A machine whose middle stands just below the view's top, across the view.
        const Ref<GameMachine> machine = Store().gameMachineList_[0];
        for (int x = 0; x <= GameScreen::GAME_VIEW_W; x += 12) {
            const Point middle = Camera::ConvertScreenToCamera(machine->GetCenterSpos());
            Camera::pos.x_ = Camera::cursor_pos.x_ = Camera::pos.x_ + static_cast<float>(middle.X - x);
            Camera::pos.y_ = Camera::cursor_pos.y_ = Camera::pos.y_ + static_cast<float>(20 - middle.Y);
            look("a machine's middle at " + testing::PrintToString(x) + ",20");
        }
        EXPECT_GT(balloons, 0) << "no balloon was drawn into the floor's picture";
        EXPECT_GT(nearCover, 0) << "no balloon came beside what lies over the floor";
        MoveViewTo(start);
    }
    MediaDiagnostics::KeepMarks(false);
}

// Someone a few pixels beyond the view's side, a shoulder in sight, or standing just above its top, says nothing, and
// nor does a machine whose middle lies there: the balloon, slid in whole, would stand over whoever is in sight beside
// or below them. Inside the edge, it slides in (someone whose feet are at the very top is not drawn at all). The side
// menu is put away, so that the view's left edge is the floor's: under its buttons a guest says nothing.
TEST_F(GameScreenTest, NoBalloonShowsForWhatStandsJustOutOfSight) {
    using MediaDiagnostics::Mark;
    ASSERT_FALSE(App().humans_.IsEmpty());
    ASSERT_FALSE(Store().gameMachineList_.IsEmpty());
    Store().miniMenu_[MINIMENU_STATE] = MINIMENUSTATE_HIDE;
    driver.Step(10);
    // Zoomed in, the view has room to slide either way within the store's bounds.
    for (int notch = 0; notch < 4; ++notch) driver.Wheel(5), driver.Step(2);
    // The view slides down until the highest of them stands above it.
    const Ref<Human> highestGuest = *std::ranges::max_element(
        App().humans_, {}, [](const Ref<Human>& human) { return Camera::ConvertGlobalToScreen(human->pos_).Y; });
    const Ref<GameMachine> highestMachine = *std::ranges::max_element(
        Store().gameMachineList_, {}, [](const Ref<GameMachine>& each) { return each->GetCenterSpos().Y; });
    Ref<Human> guest;
    Ref<GameMachine> machine;
    for (const Ref<GameMachine>& each : {Store().gameMachineList_[0], highestMachine})
        each->flag_ |= GameMachine::FLAG_BREAKDOWN;
    const std::set<std::string> guestLines = BenchLines(), machineLines = {LT("故障中").ToUtf8()};
    const struct {
        const char* who;
        const std::set<std::string>& lines;
        std::function<Point()> screenPoint;
        std::function<Point()> paintedAt;
    } speakers[] = {
        {"guest", guestLines, [&] { return Camera::ConvertGlobalToScreen(guest->pos_); },
         [&] { return guest->camera_pos; }},
        {"machine", machineLines, [&] { return machine->GetCenterSpos(); },
         [&] { return Camera::ConvertScreenToCamera(machine->GetCenterSpos()); }},
    };
    const int width = GameScreen::GAME_VIEW_W;
    struct Place {
        bool down;
        int at;
        bool seen;
    };
    const Place places[] = {{false, -4, false},        {false, 4, true},  {false, width - 4, true},
                            {false, width + 4, false}, {true, -4, false}, {true, 12, true}};
    for (const auto& speaker : speakers) {
        // The view follows the speaker, as the guest walks on, so that at each paint it stands at `at` across the
        // view, or down it, or a pixel or two from it.
        const auto standAt = [&](const Place& place) {
            const Point seen = Camera::ConvertScreenToCamera(speaker.screenPoint());
            // Where the speaker stands in the view goes against the view's x and follows its y.
            const int across = place.down ? width / 2 : place.at;
            const int down = place.down ? place.at : GameScreen::GAME_VIEW_H / 2;
            Camera::pos.x_ = Camera::cursor_pos.x_ = Camera::pos.x_ + float(seen.X - across);
            Camera::pos.y_ = Camera::cursor_pos.y_ = Camera::pos.y_ + float(down - seen.Y);
        };
        for (const Place& place : places) {
            guest = place.down ? highestGuest : App().humans_[0];
            machine = place.down ? highestMachine : Store().gameMachineList_[0];
            SCOPED_TRACE(testing::Message() << speaker.who << " at " << place.at << (place.down ? " down" : " across"));
            for (const Ref<Human>& human : App().humans_) human->Remove_fukidashiAll();
            guest->Regist_charaFukidashi(Human::CF_ID_BENCH, 0, false);
            lab::looks::Begin();
            standAt(place);
            driver.Step(1);
            MediaDiagnostics::TakeMarks();
            standAt(place);
            driver.Step(1);
            const bool shown = std::ranges::any_of(MediaDiagnostics::TakeMarks(), [&](const Mark& mark) {
                return mark.kind == Mark::Kind::Text && mark.scenery && speaker.lines.contains(mark.what.ToUtf8());
            });
            MediaDiagnostics::KeepMarks(false);
            const Point at = speaker.paintedAt();
            ASSERT_NEAR(place.down ? at.Y : at.X, place.at, 2);
            EXPECT_EQ(shown, place.seen);
        }
    }
}

TEST_F(GameScreenTest, APhotoRestoresTheQualityAndEndsInTheSaveWindow) {
    SaveInt(SAVEI_QUALITY) = 0;
    Form().CaptureMode();
    driver.Step(2);
    EXPECT_EQ(SaveInt(SAVEI_QUALITY), 1);
    ClickKey(Canvas::KEY_SELECT);
    DismissWindows();
    ASSERT_TRUE(driver.StepUntil([] { return SubForm::Is_topForm_subFormAndType(TYPE_SAVE); }, 100));
    EXPECT_EQ(SaveInt(SAVEI_QUALITY), 0);
    EXPECT_FALSE(Form().IsTakingPicture());
}

TEST_F(GameScreenTest, LeavingThePhotoUntakenRestoresTheQualityAndOpensNothing) {
    SaveInt(SAVEI_QUALITY) = 0;
    Form().CaptureMode();
    driver.Step(2);
    ClickKey(Canvas::KEY_SOFT2);
    EXPECT_EQ(Form().state_, GameForm::STATE_MAIN);
    EXPECT_EQ(SaveInt(SAVEI_QUALITY), 0);
    driver.Step(80);
    EXPECT_FALSE(TopWindow());
}

// The town's panel, centred, reaches the floor's top bar, which waits under it whole; a challenge there asks for
// five tickets, and the player saw none held. Where only the panel reaches it the bar stands over the town's
// corner, its clock, money and points whole and uncut by what lies over the town; a window over the town that
// reaches it hides it.
TEST_F(GameScreenTest, TheTownShowsTheTicketsItsChallengesAskFor) {
    using MediaDiagnostics::Mark;
    const auto isBar = [](const Mark& mark) { return mark.what.ToUtf8().starts_with("[top_bar.png]"); };
    // Within it, or wholly apart.
    const auto cuts = [](const RectangleF& cover, const RectangleF& piece) {
        const bool apart = piece.right <= cover.left || cover.right <= piece.left || piece.bottom <= cover.top ||
                           cover.bottom <= piece.top;
        return !apart && !(cover.left <= piece.left && piece.right <= cover.right && cover.top <= piece.top &&
                           piece.bottom <= cover.bottom);
    };
    for (const auto& [width, question, showsBar] :
         {std::tuple{1280, true, true}, {480, true, true}, {1280, false, false}}) {
        SCOPED_TRACE(testing::Message() << width << (question ? " a question" : " the store"));
        driver.Resize(width, 720);
        driver.Step(2);
        Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
        driver.Step(10);
        Open(question ? SubForm::MakeDialog("?") : MakeRef<SubForm>(TYPE_INFO_TOWN));
        const std::vector<Mark> marks = SettledFrameMarks();
        MediaDiagnostics::KeepMarks(false);
        const auto bar = std::ranges::find_if(marks, isBar);
        ASSERT_EQ(bar != marks.end(), showsBar);
        if (showsBar) {
            EXPECT_GT(bar->form, marks.front().form) << "over the town";
            const float pointsRow = bar->box.top + (bar->box.bottom - bar->box.top) * 30 / 46;
            EXPECT_TRUE(std::ranges::any_of(marks, [&](const Mark& mark) {
                return mark.form == bar->form && mark.what.ToUtf8().starts_with("[number08.png]") &&
                       mark.box.top >= pointsRow && mark.shown == mark.box;
            })) << "the tickets and hearts";
            for (const Mark& piece : marks) {
                if (piece.form != bar->form || piece.box.top >= bar->box.bottom || piece.box.left < bar->box.left) {
                    continue;
                }
                for (const Mark& later : marks) {
                    if (later.form <= piece.form || later.kind == Mark::Kind::Text) continue;
                    EXPECT_FALSE(cuts(later.shown, piece.shown))
                        << piece.what.ToUtf8() << " under " << later.what.ToUtf8();
                }
            }
        }
        FormManager::GetInstance().Push(MakeRef<SubForm>(TYPE_CHANGE_MAINFORM));
        ASSERT_TRUE(driver.StepUntil([] { return !TopWindow(); }, 100));
    }
}

// A new game starts on the title: the player clicks Start the Game, the welcome plays, the floor comes, and the
// greeting's event brings up its talks at once, the first on top.
class NewGameGreeting : public test::GameTest {
protected:
    static Ref<SubForm> Lost(const char* what) {
        ADD_FAILURE() << "no " << what;
        return nullptr;
    }

    Ref<SubForm> StartToTheGreeting() {
        if (!IApplication::GetCurrentApp()) Boot();
        FormManager& forms = FormManager::GetInstance();
        if (!lab::IsOnTop(FORMID_TITLE)) forms.ChangeCurrentForm(App().frmTitle_);
        if (!driver.StepUntil([] { return lab::IsOnTop(FORMID_TITLE); }, 50)) return Lost("the title");
        FormManagerBase::NoteInput();  // the click on a slot
        App().frmTitle_->Proc_gameStartSetting(false);
        if (!driver.StepUntil([] { return TopKind() == TYPE_NEWGAME; }, 10)) return Lost("New Game");
        driver.Step(2);
        if (!driver.ClickArea(ID_SLIST, VALUE_SELECT | NewGameWindow::START)) return Lost("Start the Game");
        if (!driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 200)) return Lost("the greeting");
        return TopWindow();
    }
};

// Escape, right Shift or m pressed as the greeting comes up is the floor's, as for any talk that comes up by
// itself; the talks that came with it under it, hidden, do not take the key either.
TEST_F(NewGameGreeting, AKeyPressedAsTheGreetingComesUpIsTheFloors) {
    const struct {
        int key;
        std::size_t questions;
        bool menu;
    } cases[] = {{engine::key::ESCAPE, 1, false}, {engine::key::RIGHT_SHIFT, 0, true}, {'m', 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        const Ref<SubForm> greeting = StartToTheGreeting();
        ASSERT_TRUE(greeting);
        ASSERT_GT(FormManager::GetInstance().GetFormsNum(), 2) << "the greeting came alone";
        driver.Prompts().dialogs.clear();
        driver.Step(4);  // drawn, seen, and still short of its half second
        driver.Press(c.key);
        driver.Step(4);
        EXPECT_EQ(driver.Prompts().dialogs.size(), c.questions);
        EXPECT_EQ(TopWindow() == GameForm::GetInstance().menu_, c.menu);
        if (c.menu) ClickKey(kBack);
        EXPECT_EQ(TopWindow(), greeting);
    }
}

// As a talk closes, until the player can have seen what it leaves, a key is meant for the talk that went and does
// nothing, and the corners show no Menu, whether the floor is left or a talk that follows. A talk that follows gives
// the rest of its first half second to the floor, where m opens the menu over it, though the corners are the talk's
// own, blank, from its first picture; after that m does nothing. Over the floor the corner and m agree at every frame.
TEST_F(GameScreenTest, TheMenuCornerAndMAgreeAsATalkCloses) {
    const auto tap = [&](int key) {
        driver.Send(engine::KeyInput{.code = key, .down = true});
        driver.Send(engine::KeyInput{.code = key, .down = false});
    };
    const String menu = softLabels_[SOFT_MENU];
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        driver.Step(2);
        for (const bool followed : {false, true}) {
            for (const int framesAfter : {0, 1, 2, 5, 14}) {
                const auto at = testing::Message() << width << "x" << height << (followed ? ", a talk follows" : "")
                                                   << ", m " << framesAfter << " frames after the first talk closed";
                Camera::GetInstance().cursorCnt_ = Camera::CURSOR_MAX;
                ASSERT_TRUE(StartTheTalkOfDebt()) << at;
                App().save_->lngs[SAVEL_MONEY] = 1000;
                if (followed) {
                    App().eventNum_[EVENT_INIT_LVUP] = 0;
                    Form().AddCommandEvent(EVENT_INIT_LVUP);
                }
                const Ref<SubForm> first = TopWindow();
                driver.Step(12);
                for (int i = 0; i < 40 && IsOpen(first); ++i) {
                    tap(engine::key::RETURN);
                    driver.Step();
                    if (IsOpen(first)) driver.Step(12);
                }
                ASSERT_FALSE(IsOpen(first)) << at;
                if (followed) {
                    ASSERT_EQ(TopKind(), TYPE_TALK) << at;
                } else {
                    ASSERT_FALSE(TopWindow()) << at;
                }
                driver.Step(framesAfter);
                // What the corner showed in the frame just painted, which the player pressed m on.
                const bool menuShown = GamePad::GetSoftLabel(Canvas::SOFT_KEY_2) == menu;
                driver.Press('m');
                driver.Step(4);
                const bool menuOpened = TopWindow() == Form().menu_;
                // The talk that follows has blank corners from its first picture, while m still goes to the floor.
                EXPECT_EQ(menuShown, menuOpened && !followed) << at;
                EXPECT_EQ(menuOpened, framesAfter >= 1 && (!followed || framesAfter <= 5)) << at;
                if (menuOpened) ClickKey(kBack);
                DismissWindows();
                driver.Step(3);
            }
        }
    }
}

// The merchant greets the player with a talk of two pages the first time the shop opens. Enter pressed on through it
// at a steady beat a little slower than a reader's pace, every 1.45 to 1.75 s, or as slowly as 2.7 s, went on through
// his doors, the list of items and an item's quantity, each window held just too briefly for the next press, and
// bought an item at each round. The presses keep the beat at which they read the talk, and the doors that the talk
// leaves turn each away, as any window a talk leaves does. A press after a rest, or after an arrow, is the player's
// own.
TEST_F(GameScreenTest, EnterAtATalksSteadyBeatBuysNothingInTheMerchantsLists) {
    Store().OnEventFlg(EVENTFLG_MENU_SHOP);
    const auto enter = [&] {
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
        driver.Step();
    };
    // A frame lasts 50 ms. An uneven hand, 2.4 s and 1.8 s by turns, is held by its slower gap.
    const std::vector<std::vector<int>> hands = {{28}, {30}, {34}, {53}, {47, 35}, {35, 47}};
    for (const std::vector<int>& hand : hands) {
        for (const bool arrow : {false, true}) {
            SCOPED_TRACE(testing::Message() << "Enters " << hand.front() << " and " << hand.back() << " frames apart"
                                            << (arrow ? ", then Down" : ""));
            const int framesBetween = hand.front();
            App().eventNum_[EVENT_INIT_SHOPTOP_RANK0 + Store().nowRank_] = 0;
            App().save_->lngs[SAVEL_MONEY] = 50000;
            ASSERT_TRUE(OpenActionWithItsTalk(2));  // Shop
            for (int i = 0; i < 12; ++i) {
                driver.Step(hand[i % hand.size()]);
                enter();
            }
            EXPECT_EQ(App().GetMoney(), 50000);
            EXPECT_EQ(TopKind(), TYPE_SHOPPING_TOP);
            if (arrow) {
                // Down, and back up to the first door, which buys.
                driver.Step(framesBetween);
                driver.Press(engine::key::DOWN);
                driver.Step();
                driver.Press(engine::key::UP);
                driver.Step();
            } else {
                driver.Step(60);  // three seconds
            }
            enter();
            driver.Step(5);
            EXPECT_EQ(TopKind(), TYPE_SHOPPING_ITEMSELECT) << "the next Enter is taken";
            lab::DiscardWindows(driver);
            driver.Step(5);
        }
    }
}

// A machine opened from the floor the first time comes with a talk, and its window starts on Use an Item and the list
// it opens on its first item, which Enter uses at once. z kept up through that talk at a slower beat, every two or
// two and a half seconds, went on into the window, the list and the item, and used the cloth, unseen. The window that
// the talk leaves turns away the presses that keep its beat, and z after a look of three seconds opens the list. The
// talk is of one page, so its beat is that of the press that opened it, a click on the machine too.
TEST_F(GameScreenTest, ZAtAMachinesFirstTalksBeatUsesNoItem) {
    const Ref<GameMachine> machine = Store().gameMachineList_[0];
    ASSERT_GT(HeldItems(), 0);
    const auto z = [&](int frames) {
        driver.Step(frames);
        driver.Press('z');
        driver.Step();
    };
    for (const auto& [framesBetween, clicked] : {std::pair(40, false), std::pair(50, false), std::pair(51, true)}) {
        SCOPED_TRACE(testing::Message() << framesBetween << " frames between"
                                        << (clicked ? ", opened by a click" : ""));
        const int have = HeldItems();
        App().eventNum_[EVENT_INIT_WIN_SETUP] = 0;
        ASSERT_NO_FATAL_FAILURE(PickWithTheView(machine));
        if (clicked) {
            driver.Click({640, 360});
            driver.Step();
        } else {
            z(0);
        }
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 5));
        for (int i = 0; i < 20 && TopKind() == TYPE_TALK; ++i) z(framesBetween);
        ASSERT_EQ(TopKind(), TYPE_TENANT_INFO_NEWVER);
        for (int i = 0; i < 4; ++i) {
            z(framesBetween);
            EXPECT_EQ(TopKind(), TYPE_TENANT_INFO_NEWVER) << "z " << i << " past the talk";
        }
        EXPECT_EQ(HeldItems(), have);
        z(60);
        driver.Step(3);
        EXPECT_EQ(TopKind(), TYPE_TENANT_INFO_ITEMSELECT) << "z after a look";
        EXPECT_EQ(HeldItems(), have);
        lab::DiscardWindows(driver);
        driver.Step(5);
    }
}

// The merchant offers the shoes in one line, over his buy window, whose Enter buys a pair at once. Return kept every
// 2.5 s, the first of them 1.5 s or 1.8 s after the line came up, read it on, went on into the window and bought a pair
// for a ticket, whether the offer came at the key 2 or at a click on the speed-up button; so did the same Returns
// after a look of four or six seconds at the line. The line gives no beat of the presses, only how long it stood; the
// window holds the Returns that come on at the beat of a run, and buys at the one after a look of three seconds, or
// at once at a click on Buy.
TEST_F(GameScreenTest, ReturnKeptUpPastTheMerchantsOneLineOfferBuysNoShoes) {
    const Ref<GameMachine> machine = Store().gameMachineList_[0];
    const auto enter = [&](int frames) {
        driver.Step(frames);
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
        driver.Step();
    };
    // Frames of 50 ms from the offer to the first Return, whether a click on the speed-up button brought it, and
    // whether the player buys by a click on Buy rather than by Return after a look.
    const struct {
        int firstAfter;
        bool clicked;
        bool buysByAClick;
    } cases[] = {{30, false, false}, {36, false, false}, {30, true, false},
                 {80, false, false}, {120, false, true}, {80, true, false}};
    for (const auto& [firstAfter, clicked, buysByAClick] : cases) {
        SCOPED_TRACE(testing::Message() << "first Return " << firstAfter << " frames after the offer"
                                        << (clicked ? ", brought by a click" : ""));
        Store().speedUp_.speedUpAry_ = {};
        Store().researchPoint_[RESEARCHPOINT_TICKET] = 82;
        App().eventNum_[EVENT_INIT_SELL_SPEEDUPMODE] = 1;
        ASSERT_NO_FATAL_FAILURE(PickWithTheView(machine));
        driver.Step(60);
        if (clicked) {
            const Rect button = Form().GetSpeedUpButtonRect();
            driver.Click(
                {(static_cast<float>(button.X) + static_cast<float>(button.Width) / 2) * 1280 / Form().GetGameWidth(),
                 (static_cast<float>(button.Y) + static_cast<float>(button.Height) / 2) * 720 /
                     Form().GetGameHeight()});
        } else {
            driver.Press('2');
        }
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 5));
        enter(firstAfter);
        ASSERT_EQ(TopKind(), TYPE_SHOPPING_ITEMSELECT2);
        for (int i = 0; i < 3; ++i) {
            enter(50);
            EXPECT_EQ(TopKind(), TYPE_SHOPPING_ITEMSELECT2) << "Return " << i << " past the offer";
        }
        EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), 82);
        if (buysByAClick) {
            driver.Step(10);
            ASSERT_TRUE(driver.ClickArea(ID_DLGSEL));  // Buy
            driver.Step(3);
            EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), 81) << "a click on Buy";
        } else {
            enter(64);
            driver.Step(3);
            EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), 81) << "Return after a look";
        }
        lab::DiscardWindows(driver);
        driver.Step(5);
    }
}

// The same offer read on by a click where his Buy then lies, 1.5 s or 3 s after the line came up: the next click there,
// 2.5 s later, bought a pair for a ticket. The line's one click gives no beat of the hand, only how long it stood, so
// the window holds that spot while the clicks come on at the beat of a run, as it holds the Returns, and buys at a
// click there after a look of three seconds.
TEST_F(GameScreenTest, ClicksKeptUpWhereTheMerchantsOneLineOfferWasClickedBuyNoShoes) {
    const Ref<GameMachine> machine = Store().gameMachineList_[0];
    const auto offer = [&] {
        Store().speedUp_.speedUpAry_ = {};
        Store().researchPoint_[RESEARCHPOINT_TICKET] = 82;
        App().eventNum_[EVENT_INIT_SELL_SPEEDUPMODE] = 1;
        ASSERT_NO_FATAL_FAILURE(PickWithTheView(machine));
        driver.Step(60);
        driver.Press('2');
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 5));
    };
    // Where Buy lies, once the offer has been read on by Return after a look.
    ASSERT_NO_FATAL_FAILURE(offer());
    driver.Step(80);
    driver.Press(engine::key::RETURN);
    driver.Step(40);
    ASSERT_EQ(TopKind(), TYPE_SHOPPING_ITEMSELECT2);
    const std::optional<lab::Driver::Vec2> buy = lab::Driver::FindArea(ID_DLGSEL);
    ASSERT_TRUE(buy);
    lab::DiscardWindows(driver);
    driver.Step(5);
    // Frames of 50 ms from the offer to the click that reads it on, a click itself taking four frames: 1.5 s and 3 s.
    for (const int firstAfter : {26, 56}) {
        SCOPED_TRACE(testing::Message() << "clicked " << firstAfter << " frames after the offer");
        ASSERT_NO_FATAL_FAILURE(offer());
        driver.Step(firstAfter);
        driver.Click(*buy);
        ASSERT_EQ(TopKind(), TYPE_SHOPPING_ITEMSELECT2);
        for (int i = 0; i < 3; ++i) {
            driver.Step(46);
            driver.Click(*buy);
            EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), 82) << "click " << i << " past the offer";
        }
        driver.Step(64);
        driver.Click(*buy);
        driver.Step(3);
        EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), 81) << "a click after a look";
        lab::DiscardWindows(driver);
        driver.Step(5);
    }
}

// The Speedy Shoes' window, opened from the floor by 2 or by a click on the ⏩, buys at a click on Buy and closes onto
// the floor: clicks kept at Buy's spot, 150 ms or 1.2 s apart, picked the machine under it and opened its page. The
// floor holds the spot while they keep coming, in either shape: the view's cursor stays on the machine it rested on
// and nothing opens. A click there after a look of three and a half seconds is taken, and so is Menu just after Back.
TEST_F(GameScreenTest, ClicksKeptAtTheShoesBuyAreNotTakenByTheFloor) {
    const Ref<GameMachine> machine = Store().gameMachineList_[0];
    for (int& times : App().eventNum_) times = std::max(times, 1);  // no first-time talk comes up among the clicks
    float shape = 1280;                                             // the window's width
    const auto click = [&](lab::Driver::Vec2 at, int frames) { ClickAmongNoPeople(at, frames); };
    // The shoes' window, read on from the offer after a look; Buy's spot on it.
    const auto offer = [&](bool byTheButton) -> std::optional<lab::Driver::Vec2> {
        Store().speedUp_.speedUpAry_ = {};
        Store().researchPoint_[RESEARCHPOINT_TICKET] = 82;
        App().eventNum_[EVENT_INIT_SELL_SPEEDUPMODE] = 1;
        if (byTheButton) {
            const Rect button = Form().GetSpeedUpButtonRect();
            driver.Click(
                {(static_cast<float>(button.X) + static_cast<float>(button.Width) / 2) * shape / Form().GetGameWidth(),
                 (static_cast<float>(button.Y) + static_cast<float>(button.Height) / 2) * 720 /
                     Form().GetGameHeight()});
        } else {
            driver.Press('2');
        }
        if (!driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 5)) return std::nullopt;
        driver.Step(80);
        driver.Press(engine::key::RETURN);
        driver.Step(70);
        if (TopKind() != TYPE_SHOPPING_ITEMSELECT2) return std::nullopt;
        return lab::Driver::FindArea(ID_DLGSEL);
    };
    const struct {
        int width;
        bool byTheButton;
        int beat;  // frames of 50 ms from one click to the next
    } cases[] = {{1280, false, 3}, {1280, true, 3}, {1280, false, 24}, {480, false, 3}, {480, true, 24}};
    for (const auto& [width, byTheButton, beat] : cases) {
        SCOPED_TRACE(testing::Message() << width << "x720, " << (byTheButton ? "the ⏩ clicked" : "2 pressed")
                                        << ", clicks " << beat * 50 << " ms apart");
        driver.Resize(width, 720);
        shape = static_cast<float>(width);
        driver.Step(5);
        ASSERT_NO_FATAL_FAILURE(PickWithTheView(machine));
        driver.Step(20);
        const std::optional<lab::Driver::Vec2> buy = offer(byTheButton);
        ASSERT_TRUE(buy) << "no shoes' window, over " << TopKind();
        const PointF cursor = ViewCursor();  // where it stood as Buy was clicked
        click(*buy, beat);
        EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), 81) << "a click on Buy after a look";
        ExpectKeptClicksTakenOnlyAfterALook(*buy, beat, cursor, "Buy");
        EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), 81);
    }
    // Back, in Menu's corner, buys nothing: Menu clicked there a moment after it opens the menu.
    driver.Resize(1280, 720);
    shape = 1280;
    driver.Step(5);
    ASSERT_TRUE(offer(false));
    ExpectMenuOpensAfterBackInItsCorner("the shoes' window");
    EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), 82);
}

// A question or a notice over the floor closes at a click on its answer, and skipping the season's Score Challenge
// closes the list under the question with it: clicks kept at the answer's spot every 150 ms answered it, then picked
// the machine under the spot and opened its page. The floor holds the spot while they keep coming, as after the shoes'
// Buy, in either shape; a click there after a look is taken. Back, in Menu's corner, answers nothing: Menu clicked
// there a moment after it opens the menu.
TEST_F(GameScreenTest, ClicksKeptAtAQuestionsAnswerAreNotTakenByTheFloor) {
    const Ref<GameMachine> machine = Store().gameMachineList_[0];
    for (int& times : App().eventNum_) times = std::max(times, 1);  // no first-time talk comes up among the clicks
    const auto notice = [&] { Open(SubForm::MakeDialog("!")); };
    const auto question = [&] { Open(SubForm::MakeDialog("?", BUTTONSTR_HAI_IIE, DIALOG_NO)); };
    const auto saved = [&] { OpenWindow({.type = TYPE_SAVE}); };
    const auto skipTheChallenge = [&] {
        OpenWindow({.type = TYPE_HIGHSCORE_CHALLENGE_TOP, .value1 = 0});
        driver.Step(20);
        driver.Press(engine::key::ESCAPE);
    };
    const struct {
        const char* what;
        std::function<void()> open;
        int answer;
        int width;
        int beat;  // frames of 50 ms from one click to the next
    } cases[] = {{"a notice's OK", notice, DIALOG_YES, 1280, 3},
                 {"a question's No", question, DIALOG_NO, 480, 3},
                 {"a question's Yes", question, DIALOG_YES, 1280, 24},
                 {"Yes to skipping the Score Challenge", skipTheChallenge, DIALOG_YES, 1280, 3},
                 {"Yes to skipping the Score Challenge", skipTheChallenge, DIALOG_YES, 480, 3},
                 {"the save's OK", saved, DIALOG_YES, 1280, 3}};
    for (const auto& [what, open, answer, width, beat] : cases) {
        SCOPED_TRACE(testing::Message() << what << ", " << width << "x720, clicks " << beat * 50 << " ms apart");
        driver.Resize(width, 720);
        driver.Step(5);
        ASSERT_NO_FATAL_FAILURE(PickWithTheView(machine));
        driver.Step(20);
        open();
        driver.Step(20);
        const int kind = TopKind();
        ASSERT_TRUE(kind == TYPE_DIALOG || kind == TYPE_SAVE);
        const std::optional<lab::Driver::Vec2> spot = lab::Driver::FindArea(ID_DLGSEL, VALUE_SELECT | answer);
        ASSERT_TRUE(spot);
        const PointF cursor = ViewCursor();  // where it stood as the answer was clicked
        while (TopWindow() != nullptr && TopKind() == kind) ClickAmongNoPeople(*spot, beat);  // lights it, then answers
        ASSERT_EQ(TopWindow(), nullptr) << "the answer closes onto the floor";
        ExpectKeptClicksTakenOnlyAfterALook(*spot, beat, cursor, "the answer");
    }
    driver.Resize(1280, 720);
    driver.Step(5);
    question();
    driver.Step(20);
    ExpectMenuOpensAfterBackInItsCorner("the question");
}

// A talk that comes up by itself is read on by Returns that nobody aimed at what comes after it. Kept every 1.8 s or
// 2.5 s past the line of a store grown popular, over the floor with the view's cursor on a machine, they went on onto
// the floor, named the machine, opened its page and Use an Item, and used the lit item. The floor that the event's
// stage leaves turns them away while they keep their beat; a look of three seconds, and the same Returns open the
// machine's page, its items and use the lit one. A click on the floor is the player's own: the Returns after it, at
// the same pace, use the item at once, also once the wheel has zoomed the view in and out: the pinch that a turn of it
// makes lifts both its fingers, and leaves no press held that the windows' pace would take for one more.
TEST_F(GameScreenTest, ReturnKeptUpPastATalkThatCameByItselfSpendsNothing) {
    const Ref<GameMachine> machine = Store().gameMachineList_[0];
    const auto enter = [&](int frames) {
        driver.Step(frames);
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
        driver.Step();
    };
    // Frames of 50 ms between the Returns, whether the machine is clicked on once the floor is on top, and whether the
    // wheel zoomed the view first.
    const struct {
        int pace;
        bool clicked;
        bool zoomed;
    } cases[] = {{50, false, false}, {36, false, false}, {36, true, false}, {36, true, true}};
    for (const auto& [pace, clicked, zoomed] : cases) {
        SCOPED_TRACE(testing::Message() << "Return every " << pace << " frames" << (clicked ? ", a click" : "")
                                        << (zoomed ? ", after the wheel" : ""));
        if (zoomed) {
            driver.Wheel(1);
            driver.Step(2);
            driver.Wheel(-1);
            driver.Step(20);
        }
        ASSERT_GT(HeldItems(), 0);
        const int have = HeldItems();
        std::vector<int> held;  // given back after each case, as the last of an item leaves none to use
        for (const Ref<ItemData>& item : App().itemData_) held.push_back(item->haveNum_);
        App().eventNum_[EVENT_INIT_WIN_SETUP] = 1;  // the machine's page has told of itself long ago
        App().eventNum_[EVENT_INIT_GUEST1] = 1;     // and the first guest's talk would come up by itself
        ASSERT_NO_FATAL_FAILURE(PickWithTheView(machine));
        driver.Step(60);
        App().eventNum_[EVENT_TOWNPOPULAR100] = 0;
        FormManagerBase::RunByItself([] { App().ExecEvent(EVENT_TOWNPOPULAR100, App().GetStoreName()); });
        ASSERT_TRUE(driver.StepUntil([] { return TopWindow() != nullptr; }, 10));
        enter(30);
        if (clicked) {
            for (int i = 0; i < 8 && TopWindow() != nullptr; ++i) enter(pace);
            ASSERT_EQ(TopWindow(), nullptr);
            driver.Step(5);
            driver.Click({640, 360});
            for (int i = 0; i < 3; ++i) enter(pace);
            driver.Step(3);
            EXPECT_EQ(HeldItems(), have - 1) << "page, Use an Item, and the lit item, after the click";
        } else {
            for (int i = 0; i < 8; ++i) enter(pace);
            EXPECT_EQ(TopWindow(), nullptr) << "over " << TopKind();
            EXPECT_EQ(HeldItems(), have);
            enter(64);
            for (int i = 0; i < 4 && HeldItems() == have; ++i) enter(pace);
            driver.Step(3);
            EXPECT_EQ(HeldItems(), have - 1) << "Returns after a look";
        }
        for (int i = 0; i < 3; ++i) {  // and what the use brings after it
            lab::DiscardWindows(driver);
            driver.Step(40);
        }
        for (std::size_t i = 0; i < held.size(); ++i) App().itemData_[i]->haveNum_ = held[i];
    }
}

// The page of a special corner just found and the rank-up terms that an event shows, which start on their OK, close at
// Enter, and a game event's stage turns its show's page on at it; none spends or chooses anything. Enter kept at the
// beat of a talk over them, every 2.6 s, was turned away for as long as it went on, with the buzzer alone; each takes
// the first that comes once the talk has closed.
TEST_F(GameScreenTest, PagesThatOnlyReadOnTakeEnterAtTheBeatOfTheTalkOverThem) {
    const struct {
        const char* name;
        WindowRequest request;
        std::function<bool(const Ref<SubForm>&)> readOn;
    } cases[] = {
        {"a corner just found",
         {.type = TYPE_INFO_SPCORNER_DISCOVER, .spCornerData = App().spCornerData_[0]},
         [](const Ref<SubForm>& page) { return !IsOpen(page); }},
        {"a game event's stage",
         {.type = TYPE_GAMEROOM2_FINISH},
         [](const Ref<SubForm>& page) { return page->page_ != GameEventWindow::PAGE_GAMEROOM_P00_START; }},
        {"the rank-up terms an event shows",
         {.type = TYPE_AS_RANKUP_TOWN_AUTO},
         [](const Ref<SubForm>& page) { return !IsOpen(page); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lab::DiscardWindows(driver);
        OpenWindow(c.request);
        driver.Step(45);  // past the stage's opening line
        const Ref<SubForm> page = TopWindow();
        ASSERT_EQ(TopKind(), c.request.type);
        App().eventNum_[EVENT_INIT_SPCORNER] = 0;
        App().ExecEvent(EVENT_INIT_SPCORNER);
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 10));
        for (int i = 0; i < 20 && TopKind() == TYPE_TALK; ++i) KeyBuzzesAfter(engine::key::RETURN, 51);
        ASSERT_EQ(TopWindow(), page);
        EXPECT_FALSE(KeyBuzzesAfter(engine::key::RETURN, 51));
        driver.Step(3);
        EXPECT_TRUE(c.readOn(page));
    }
    lab::DiscardWindows(driver);
}

// A click on one of the merchant's doors is no key, and leaves the beat of the Enters that read his greeting on
// running: the list of items that the click opens holds Enter for a reader's pace from the click, and no longer, so
// Enter kept at the greeting's beat, every 1.7 or 2.5 s, went on past that hold into the list and then the quantity,
// and bought a bear. The list turns each such Enter away with the buzzer; Enter after a look of three seconds is
// taken.
TEST_F(GameScreenTest, EnterAtTheGreetingsBeatBuysNothingPastAClickedDoor) {
    Store().OnEventFlg(EVENTFLG_MENU_SHOP);
    // Whether Enter, pressed after `frames` of 50 ms, sounded the buzzer.
    const auto enter = [&](int frames) { return KeyBuzzesAfter(engine::key::RETURN, frames); };
    for (const int framesBetween : {34, 50}) {
        SCOPED_TRACE(testing::Message() << framesBetween << " frames between");
        App().eventNum_[EVENT_INIT_SHOPTOP_RANK0 + Store().nowRank_] = 0;
        App().save_->lngs[SAVEL_MONEY] = 50000;
        ASSERT_TRUE(OpenActionWithItsTalk(2));  // Shop
        for (int i = 0; i < 20 && TopKind() == TYPE_TALK; ++i) enter(framesBetween);
        ASSERT_EQ(TopKind(), TYPE_SHOPPING_TOP);
        driver.Step(10);
        ASSERT_TRUE(driver.ClickArea(ID_LIST, VALUE_SELECT | 0));  // Buy items
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_SHOPPING_ITEMSELECT; }, 10));
        driver.Step(framesBetween - 15);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(enter(i == 0 ? 0 : framesBetween)) << "Enter " << i << " past the click";
            driver.Step(3);
            EXPECT_EQ(TopKind(), TYPE_SHOPPING_ITEMSELECT) << "Enter " << i << " past the click";
        }
        EXPECT_EQ(App().GetMoney(), 50000);
        EXPECT_FALSE(enter(60));
        driver.Step(5);
        EXPECT_EQ(TopKind(), TYPE_SHOPPING_ITEMSELECT2) << "Enter after a look";
        lab::DiscardWindows(driver);
        driver.Step(5);
    }
}

// The pages that come up by themselves over the floor in a grown store, each read on by a press: the lucky cat that a
// guest's tenth friend hands over after the friends' page, a boom with its stage and prize, a friends' page alone, the
// merchant's talk with the parts he hands over, and a month's report. The view rests on a machine, whose page a press
// on the floor opens with Use an Item lit, one press from the item list and two from using its first row.
class PagesByThemselvesTest : public GameScreenTest {
protected:
    struct Page {
        const char* name;
        std::function<void()> bringUp;
    };
    // A page stands while a window is up, or the month's report, which is drawn over the floor.
    static bool PageStands() { return TopWindow() != nullptr || MonthEndReport::IsShown(); }
    static std::vector<Page> Pages() {
        const auto gives = [](int opcode) {
            return [opcode](const Script& script) {
                if (script.IsNull()) return false;
                return std::ranges::any_of(
                    script, [&](const ScriptLine& line) { return !line.IsNullOrEmpty() && line[0] == opcode; });
            };
        };
        const auto giver = std::ranges::find_if(App().guestData_, [&](const Ref<GuestData>& guest) {
            return guest && gives(EventData::SCR_GUEST_GF_ITEM)(guest->execsScript_goodFriend3_);
        });
        const auto merchant = std::ranges::find_if(App().eventData_, [&](const Ref<EventData>& event) {
            return event && gives(EventData::SCR_PRIZE_ITEM_MANY)(event->execsScript_);
        });
        EXPECT_NE(giver, App().guestData_.end());
        EXPECT_NE(merchant, App().eventData_.end());
        return {
            {"an item from a tenth friend",
             [guest = *giver] {
                 OpenWindow({.type = TYPE_BEFRIEND10, .guestData = guest});
                 App().ExecuteScript(guest->execsScript_goodFriend3_, App().GetStoreName());
             }},
            {"a boom",
             [] {
                 // The bonuses that bring a new guest with their page have been had: what is left is the prize.
                 for (const Ref<PopularBonusData>& bonus : App().popularBonusData_) {
                     bonus->ChangeState(BaseData::STATE_FINDED);
                 }
                 // The gauge gives it in the floor's own step, at the next hundred that it shows, which stacks the
                 // windows as play does: the stage on top, then the prize, then the gauge set going and the boom.
                 const int shown = Store().paramI_[PARAMI_POPULARALL_DISPVALUE];
                 Store().paramI_[PARAMI_POPULARBONUS_LASTVALUE] = (shown / 100 - 1) * 100;
             }},
            {"a friends' page", [] { OpenWindow({.type = TYPE_BEFRIEND5, .guestData = App().guestData_[0]}); }},
            {"the merchant's parts",
             [event = *merchant] { App().ExecuteScript(event->execsScript_, App().GetStoreName()); }},
            {"a month's report", [] { Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_FADEIN); }},
        };
    }

    // On a screen of `width` x 720, the page brought up by itself over the floor, read on after a look of three and a
    // half seconds by `press`, and pressed on `frames` apart while pages stand and three times past them: no window is
    // left open and no item has been used.
    void PressOnPast(const Page& page, int width, const std::function<void()>& press, int frames) {
        driver.Resize(width, 720);
        const Ref<GameMachine> machine = Store().gameMachineList_[0];
        std::vector<int> held;  // given back after each case, as the last of an item leaves none to use
        for (const Ref<ItemData>& item : App().itemData_) held.push_back(item->haveNum_ = std::max(item->haveNum_, 1));
        // The first-time talks have all been had, and none comes up among the presses.
        for (int& times : App().eventNum_) times = std::max(times, 1);
        for (int i = 0; i < 5 && (TopWindow() || Camera::GetInstance().subGameMachine_ != machine); ++i) {
            lab::DiscardWindows(driver);
            driver.Step(20);
            App().humans_.Clear();
            const Point at = machine->GetCenterSpos();
            GameForm::SetCameraPosition(at.X, at.Y);
            Camera::GetInstance().cursorCnt_ = 0;
            driver.Step(3);
        }
        ASSERT_EQ(Camera::GetInstance().subGameMachine_, machine) << "over " << TopKind();
        spot_ = FindTheSpotThatPicks(machine, width);
        ASSERT_TRUE(spot_) << "no spot near the middle picks the machine";
        driver.Step(60);
        FormManagerBase::RunByItself(page.bringUp);
        ASSERT_TRUE(driver.StepUntil(PageStands, 10));
        driver.Step(70);
        press();
        for (int i = 0; i < 16 && PageStands(); ++i) driver.Step(frames), press();
        ASSERT_FALSE(PageStands()) << "the pages were not read on, over " << TopKind();
        const int have = HeldItems();
        for (int i = 0; i < 3; ++i) {
            driver.Step(frames);
            press();
            EXPECT_EQ(TopWindow(), nullptr) << "press " << i << " past the pages, over " << TopKind();
        }
        driver.Step(5);
        EXPECT_EQ(HeldItems(), have);
        for (int i = 0; i < 3; ++i) {  // and what the pages bring after them
            lab::DiscardWindows(driver);
            driver.Step(40);
        }
        for (std::size_t i = 0; i < held.size(); ++i) App().itemData_[i]->haveNum_ = held[i];
    }

    // A spot in the window, near the middle of the view that rests on the machine, where a click picks it; none when
    // no spot there does. The clicks are a second apart, and what they open is closed.
    std::optional<engine::Vec2> FindTheSpotThatPicks(const Ref<GameMachine>& machine, int width) {
        for (const float dy : {0.f, -40.f, 40.f, -80.f, 80.f, -120.f}) {
            for (const float dx : {0.f, -40.f, 40.f}) {
                const engine::Vec2 at{static_cast<float>(width) / 2 + dx, 360 + dy};
                App().humans_.Clear();  // the guests that a boom brings in
                driver.Click(at);
                driver.Step(2);
                const bool picked =
                    Camera::GetInstance().subGameMachine_ == machine || TopKind() == TYPE_TENANT_INFO_NEWVER;
                lab::DiscardWindows(driver);
                driver.Step(20);
                if (picked) return at;
            }
        }
        return std::nullopt;
    }
    std::optional<engine::Vec2> spot_;

    // Presses `press`, which takes `framesTaken` frames of 50 ms, at each reader's beat, 1.2, 2 and 2.85 s, past each
    // page in either shape. The slowest is a frame short of 2.9 s, where the hold itself ends and a frame's timing
    // decides.
    void PressOnPastEachPage(const std::function<void()>& press, int framesTaken) {
        for (const Page& page : Pages()) {
            for (const int width : {480, 1280}) {
                for (const int frames : {24, 40, 57}) {
                    SCOPED_TRACE(testing::Message()
                                 << page.name << " at " << width << "x720, " << frames * 50 << " ms");
                    PressOnPast(page, width, press, frames - framesTaken);
                }
            }
        }
    }
};

TEST_F(PagesByThemselvesTest, ReturnAtAReadersBeatPastThemUsesNoItemAndOpensNoMachine) {
    PressOnPastEachPage(
        [&] {
            driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
            driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
            driver.Step();
        },
        1);
}

// The clicks land at one spot, where the page lies over the machine that the view rests on.
TEST_F(PagesByThemselvesTest, ClicksAtOneSpotAtAReadersBeatPastThemUseNoItemAndOpenNoMachine) {
    PressOnPastEachPage(
        [&] {
            driver.Click(*spot_);  // four frames, the press and its release
            driver.Step();
        },
        5);
}

// A store with a row of the machines' list, and of the items' list, under every spot of the report's Details button.
class ReportClicksTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        const Ref<GameMachine> first = Store().gameMachineList_[0];
        for (int i = 0; i < 4; ++i) {
            const auto machine = MakeRef<GameMachine>();
            machine->Init(first->Get_gameData(), first->baseAddress_);
            machine->state_ = GameMachine::STATE_NORMAL;
            Store().gameMachineList_.AddElement(machine);
        }
        for (const Ref<ItemData>& item : App().itemData_) item->haveNum_ = std::max(item->haveNum_, 1);
        // The hint, which comes and goes, would move the report and the windows with it.
        for (const auto& hint : App().tutorialData_) hint->ChangeState(TutorialData::STATE_FINISH);
        SaveInt(SAVEI_GAME_SPEED) = 0;
    }

    // A spot, in the screen's pixels, just inside the top of the report's Details button.
    Point DetailsSpot(int height) {
        Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_INCOME);
        driver.Step(2);
        const std::optional<engine::Vec2> middle = lab::Driver::FindArea(ID_KEYCLICK, KEYID_1);
        const std::optional<Rect> button = MonthEndReport::GetDetailsButton();
        MonthEndReport::Finish_endMonth();
        driver.Step(40);
        if (!middle || !button) return {};
        const int rise = (button->Height / 2 - 2) * height / Form().GetGameHeight();
        return {static_cast<int>(middle->x), static_cast<int>(middle->y) - rise};
    }

    // Clicks at `spot`, in the screen's pixels, `frames` of 50 ms from the frame before.
    void ClickAfter(int frames, Point spot) {
        driver.Step(frames - 1);
        driver.Click({static_cast<float>(spot.X), static_cast<float>(spot.Y)});
        driver.Step();
    }

    // On a screen of `width` x `height` with no window up, the month's report started at `state`: the Details
    // button's spot, and the items held before it.
    std::pair<Point, int> StartTheReport(int width, int height, int state) {
        driver.Resize(width, height);
        DismissWindows();
        driver.Step(5);
        const Point spot = DetailsSpot(height);
        const int have = HeldItems();
        Store().monthEnd_.Start_endMonth(state);
        return {spot, have};
    }

    void EndTheReport() {
        lab::DiscardWindows(driver);
        MonthEndReport::Finish_endMonth();
        driver.Step(40);
    }
};

// Upright, the report's Details button lies where a reader's hand rests on the report, over a row of the machines'
// list that it opens and the machine page's stats, just over its Use an Item. Clicks kept there every 1.8 s from the
// report's coming up opened the list, chose and opened the machine, its item list, and used an item, none of it asked
// for. They stop at the list, which holds the spot while they keep their beat; in landscape no window on the way has
// what spends under the spot. Details clicked after a look, then each window after a look at the same spot, opens the
// machine's page, whose stats take no click: Use an Item no longer reaches up under the spot.
TEST_F(ReportClicksTest, ClicksKeptAtOneSpotThroughTheMonthsReportUseNoItem) {
    for (const auto& [width, height] : {std::pair{480, 720}, std::pair{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const auto [spot, have] = StartTheReport(width, height, ENDMONTHSTATE_FADEIN);
        ASSERT_NE(spot, Point());
        driver.Step(2);
        for (int i = 0; i < 20; ++i) {
            ClickAfter(36, spot);
            EXPECT_EQ(HeldItems(), have) << "click " << i << ", over " << TopKind();
        }
        EXPECT_NE(TopKind(), TYPE_TENANT_INFO_ITEMSELECT);
        EndTheReport();
    }
    // Upright, the first of those clicks may land on Details as the report's page comes up, before anything was read.
    {
        const auto [spot, have] = StartTheReport(480, 720, ENDMONTHSTATE_INCOME);
        ClickAfter(12, spot);
        ASSERT_EQ(TopKind(), TYPE_INFO_GAMEMACHINE_NEW);
        for (int i = 0; i < 12; ++i) ClickAfter(36, spot);
        EXPECT_EQ(HeldItems(), have) << "over " << TopKind();
        EndTheReport();
    }
    // Upright, a player who looks at each window clicks there on purpose.
    const auto [spot, have] = StartTheReport(480, 720, ENDMONTHSTATE_INCOME);
    for (int i = 0; i < 8 && HeldItems() == have; ++i) ClickAfter(60, spot);
    EXPECT_EQ(TopKind(), TYPE_TENANT_INFO_NEWVER);
    EXPECT_EQ(HeldItems(), have);
    EndTheReport();
}

}  // namespace

}  // namespace brix::game
