// The figures that only a real window shows, by the real clock: when the title is first on screen, how long a new
// game takes to reach the floor, and how soon a click is answered. The clicks come through the X server, as a
// mouse's would, from a thread of their own, so that they fall at any moment of the frame.
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/input_event.h"
#include "engine/keys.h"
#include "engine/screen.h"
#include "framework/base/scope_exit.h"
#include "game/app/app_data.h"
#include "game/app/form_id.h"
#include "game/app/main.h"
#include "game/app/touch_ids.h"
#include "game/data/extend_data.h"
#include "game/data/rank_up_term.h"
#include "game/screens/game_pad.h"
#include "game/screens/title_form.h"
#include "game/windows/menus/new_game_window.h"
#include "lab/commands.h"
#include "lab/play/controls.h"
#include "lab/play/fault_log.h"
#include "lab/play/process_figures.h"
#include "lab/play/shorthands.h"
#include "lab/play/staged_game.h"

namespace brix::lab {
namespace {

using namespace game;

constexpr int kClicks = 20;
constexpr int kFrameMillis = 50;
// A finger rests on the button about this long, and a little more at random.
constexpr int kHoldMillis = 90;
constexpr int kMostFramesToAnswer = 20;
// The window system reads a press near the last one and soon after it as the second click of a double click, and the
// game lets such a click reach nothing when the first one changed the screen. A player who opens the menu again after
// closing it comes later than that, and so do the bench's clicks: the window system's usual span is half a second.
constexpr double kClicksApartSeconds = 1;
constexpr int kMostFramesApart = 100;
constexpr int kMostFramesToFloor = 400;
// For the newcomers to spread out before the clicks.
constexpr int kSettlingFrames = 50;
constexpr int kMachines = 200;
constexpr int kPeople = 260;

// The two calls of the X test extension that a click needs, found when the bench runs, as no part of the game
// needs X itself.
class XPointer {
public:
    XPointer() {
        x11_ = dlopen("libX11.so.6", RTLD_NOW);
        xtest_ = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11_ || !xtest_) throw std::runtime_error("the clicks need libX11 and libXtst");
        open_ = Find<void* (*)(const char*)>(x11_, "XOpenDisplay");
        close_ = Find<int (*)(void*)>(x11_, "XCloseDisplay");
        sync_ = Find<int (*)(void*, int)>(x11_, "XSync");
        move_ = Find<int (*)(void*, int, int, int, unsigned long)>(xtest_, "XTestFakeMotionEvent");
        button_ = Find<int (*)(void*, unsigned, int, unsigned long)>(xtest_, "XTestFakeButtonEvent");
        display_ = open_(nullptr);
        if (!display_) throw std::runtime_error("the clicks cannot reach the display");
    }
    XPointer(const XPointer&) = delete;
    XPointer& operator=(const XPointer&) = delete;
    ~XPointer() {
        if (display_) close_(display_);
        dlclose(xtest_);
        dlclose(x11_);
    }

    // Returns once the server has sent the event on.
    void Press(int x, int y) {
        move_(display_, -1, x, y, 0);
        button_(display_, 1, 1, 0);
        sync_(display_, 0);
    }
    void Release() {
        button_(display_, 1, 0, 0);
        sync_(display_, 0);
    }

private:
    template <class Function>
    static Function Find(void* library, const char* name) {
        void* found = dlsym(library, name);
        if (!found) throw std::runtime_error(std::string("no ") + name);
        return reinterpret_cast<Function>(found);
    }

    void* x11_ = nullptr;
    void* xtest_ = nullptr;
    void* (*open_)(const char*) = nullptr;
    int (*close_)(void*) = nullptr;
    int (*sync_)(void*, int) = nullptr;
    int (*move_)(void*, int, int, int, unsigned long) = nullptr;
    int (*button_)(void*, unsigned, int, unsigned long) = nullptr;
    void* display_ = nullptr;
};

void SleepMillis(double millis) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(millis));
}

// From the release that ends a click, which is when a button acts, to the end of the first frame that shows the
// window it opens. Each click falls at a moment of the frame drawn at random.
double TimeClick(Driver& driver, XPointer& pointer, std::mt19937& random, const double& presentedAt) {
    const std::optional<engine::Vec2> button = Driver::FindArea(GamePad::ID_SOFT1);
    if (!button) GiveUp("find the menu's button");
    const engine::PixelRect window = engine::screen::WindowBounds();
    const int x = window.x + static_cast<int>(button->x);
    const int y = window.y + static_cast<int>(button->y);
    std::uniform_real_distribution<double> phase(0, kFrameMillis);
    const double pressDelay = phase(random);
    const double holdMillis = kHoldMillis + phase(random);

    std::atomic<double> releasedAt = 0;
    std::thread finger([&] {
        SleepMillis(pressDelay);
        pointer.Press(x, y);
        SleepMillis(holdMillis);
        pointer.Release();
        releasedAt = WallSeconds();
    });
    const auto answered = [&] { return releasedAt > 0 && TopWindow(); };
    const bool shown = driver.StepUntil(answered, kMostFramesToAnswer);
    finger.join();
    if (!shown) {
        GiveUp(engine::Input::Get().GetMouseClicks() > 1
                   ? "answer a click that the window system read as the second of a double click"
                   : "answer a click on the menu's button");
    }
    const double millis = 1000 * (presentedAt - releasedAt);
    DiscardWindows(driver);
    driver.Step(2);
    const double released = releasedAt;
    driver.StepUntil([&] { return WallSeconds() - released >= kClicksApartSeconds; }, kMostFramesApart);
    return millis;
}

// From the release that confirms "Start the Game", which is when a button acts, to the end of the floor's first
// frame. The press comes a frame ahead, as a finger's would, and the release as a frame begins.
double TimeNewGame(Driver& driver, const double& presentedAt) {
    AppData::GetInstance().frmTitle_->Proc_gameStartSetting(false);
    if (!driver.StepUntil([] { return TopWindow() != nullptr; })) GiveUp("open the new game's window");
    driver.Step(2);
    // The first touch picks the button, the second presses it.
    const auto start = Driver::FindArea(ID_SLIST, VALUE_SELECT | NewGameWindow::START);
    if (!start) GiveUp("find the start button");
    driver.Click(*start);
    driver.Send(engine::MouseMoveInput{*start});
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
    driver.Step();
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
    const double confirmedAt = WallSeconds();
    if (!driver.StepUntil([] { return IsOnTop(FORMID_GAME); }, kMostFramesToFloor)) GiveUp("reach the floor");
    return 1000 * (presentedAt - confirmedAt);
}

}  // namespace

bool RunWindowBench(Driver& driver) {
    double presentedAt = 0;
    driver.Start<Main>();
    engine::Engine::Get().onFrameShown = [&] { presentedAt = WallSeconds(); };
    const ScopeExit unhook([] { engine::Engine::Get().onFrameShown = nullptr; });
    if (!driver.StepUntil([] { return IsOnTop(FORMID_TITLE); })) GiveUp("reach the title");
    const double titleShownAt = presentedAt;
    fault_log::Watch();
    driver.Step(2);

    const double newGame = TimeNewGame(driver, presentedAt);
    StageGame(driver, {RankUpTerm::RANK_MAX, App().extendData_.Length(), kMachines, 0});
    LetGuestsIn(kPeople - App().humans_.Size());
    driver.Step(kSettlingFrames);

    XPointer pointer;
    std::mt19937 random(1);
    std::vector<double> clicks;
    for (int i = 0; i < kClicks; ++i) clicks.push_back(TimeClick(driver, pointer, random, presentedAt));
    std::ranges::sort(clicks);
    const double click = (clicks[kClicks / 2 - 1] + clicks[kClicks / 2]) / 2;

    fault_log::PrintNew("window bench");
    std::printf("title_shown_at=%.4f new_game_ms=%.0f click_ms=%.0f click_least_ms=%.0f click_most_ms=%.0f\n",
                titleShownAt, newGame, click, clicks.front(), clicks.back());
    return driver.ErrorCount() == 0;
}

}  // namespace brix::lab
