#include "support/game_test.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/keys.h"
#include "engine/prompts.h"
#include "framework/forms/form_manager_base.h"
#include "framework/graphics/canvas.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/main.h"
#include "game/app/translate.h"
#include "game/screens/game_pad.h"
#include "game/screens/game_view.h"
#include "game/screens/touch_effect_manager.h"
#include "game/services/migration.h"
#include "game/services/ranking_form.h"
#include "game/sim/camera.h"
#include "game/windows/sub_form.h"
#include "lab/play/controls.h"
#include "lab/play/looks.h"

namespace brix::test {

using namespace game;
using lab::GiveUp;

namespace {

lab::DriverOptions InFolder(lab::DriverOptions options, const TempFolder& folder) {
    options.dataFolder = options.dataFolder.empty() ? folder.Path() : folder / options.dataFolder;
    return options;
}

// Whether `cover` lies over a part of `piece` and not over the whole of it, so that its edge crosses the piece.
bool CutsAcross(const RectangleF& cover, const RectangleF& piece) {
    const bool apart = piece.right <= cover.left || cover.right <= piece.left || piece.bottom <= cover.top ||
                       cover.bottom <= piece.top;
    const bool whole = cover.left <= piece.left && piece.right <= cover.right && cover.top <= piece.top &&
                       piece.bottom <= cover.bottom;
    return !apart && !whole;
}

}  // namespace

// The notices, the touch effects, the migration under way, the ranking's last error, the camera's cursor, the form
// last seen on top and the pad's latest click on a corner are the game's for as long as the process lives; a process of
// its own starts with none of them. Each run starts its clock at the same moment, so a corner clicked in the run before
// would pass for one clicked a moment ago, and hold the corner as after the first click of a double click.
GameTest::GameTest(lab::DriverOptions options) : driver(InFolder(std::move(options), folder)) {
    FormManager::GetInstance().ForgetLastTop();
    GamePad::GetInstance().ForgetCornerClick();
    ClearPopupMessages();
    Migration::Forget();
    RankingForm::Forget();
    TouchEffectManager::GetInstance().Clear();
    Camera::Forget();
}

void GameTest::Boot() {
    lab::BootToTitle(driver);
}

void GameTest::StartNewGame() {
    if (!IApplication::GetCurrentApp()) Boot();
    lab::BeginNewGame(driver);
    constexpr int kFramesPastTheWelcome = 35;
    Play(kFramesPastTheWelcome);
    if (!lab::IsOnTop(FORMID_GAME)) GiveUp("start");
}

void GameTest::Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        driver.Step();
        DismissWindows();
    }
}

void GameTest::CloseRefusedAndGoOn() {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small{1000, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    engine::Prompts::Get().GetScript().dialogAnswers = {engine::DialogAnswer::No};
    driver.AskToClose();
    setrlimit(RLIMIT_FSIZE, &usual);
    if (!driver.IsRunning()) GiveUp("go on after a refused close");
    driver.Step(2);
}

// Most windows close on the select key; a menu that goes round in circles with it closes on its back key. Back waits
// for a window that shows it: the circle of the speed-up's offer, whose select brings up the merchant's talk and then
// the offer again, took six presses, and Back on each eighth press fell on the talk, which shows no Back, every time.
void GameTest::DismissWindows() {
    constexpr int kMaxPresses = 2000;
    constexpr int kPressesBeforeBack = 8;
    int sinceBack = 0;
    for (int press = 1; FormManagerBase::FindTopForm().Is<SubForm>() || !FormManagerBase::FindTopForm(); ++press) {
        if (press > kMaxPresses || !driver.IsRunning()) GiveUp("return from its windows");
        const int back = Canvas::GetInstance().GetShowBackSoftKey();
        const bool goesBack = ++sinceBack >= kPressesBeforeBack && back != Keys::None;
        if (goesBack) sinceBack = 0;
        Canvas::GetInstance().KeyClick(goesBack ? back : Canvas::KEY_SELECT);
        driver.Step();
        if (TopWindow()) driver.Step();
    }
}

Ref<SubForm> GameTest::TopWindow() {
    return lab::TopWindow();
}

int GameTest::TopKind() {
    const Ref<SubForm> window = TopWindow();
    return window ? window->type_ : -1;
}

bool GameTest::IsOpen(const Ref<SubForm>& window) {
    return window->GetProcessMode() != MODE_FINISH;
}

Ref<SubForm> GameTest::Open(const Ref<SubForm>& window) {
    FormManagerBase::NoteInput();  // the player asked for it
    FormManager::GetInstance().Push(window);
    if (!driver.StepUntil([&] { return window->updated_; }, 100)) GiveUp("open the window");
    driver.Step();
    return window;
}

void GameTest::ClickKey(int key) {
    FormManagerBase::NoteInput();  // a press of the player's, as the keyboard's are
    Canvas::GetInstance().KeyClick(key);
    driver.Step(2);
}

void GameTest::Press(std::initializer_list<int> keys) {
    for (const int key : keys) ClickKey(key);
}

std::int64_t GameTest::PressEnterEverySecondUntil(const std::function<bool()>& done) {
    constexpr std::int64_t kLongest = 20'000;
    const std::int64_t start = engine::Clock::UtcMillis();
    std::int64_t pressedAfter = 0;
    while (!done() && pressedAfter < kLongest) {
        driver.Step(20);  // a frame lasts 50 ms
        pressedAfter = engine::Clock::UtcMillis() - start;
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
        driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
        driver.Step();
    }
    return done() ? pressedAfter : std::max(pressedAfter, kLongest);
}

std::vector<MediaDiagnostics::Mark> GameTest::SettledFrameMarks() {
    lab::looks::Begin();
    driver.Step(1);
    MediaDiagnostics::TakeMarks();
    driver.Step(1);
    return MediaDiagnostics::TakeMarks();
}

engine::Vec2 GameTest::SpotBetweenPlates(const std::vector<MediaDiagnostics::Mark>& marks, const char* left,
                                         const char* right, float fromLeft, float fromRight) {
    const auto box = [&](const char* text) {
        const auto mark = std::ranges::find_if(marks, [&](const auto& m) { return m.what == LT(text); });
        EXPECT_NE(mark, marks.end()) << text;
        return mark != marks.end() ? mark->box : RectangleF{};
    };
    const RectangleF first = box(left), second = box(right);
    const float unit = GameView::GetInstance().GetScaleRatio() / 100;
    const float leftEdge = first.right + 8 * unit, rightEdge = second.left - 8 * unit;
    EXPECT_GT(rightEdge - leftEdge, 8 * unit) << left << " and " << right;
    float x = (leftEdge + rightEdge) / 2;
    if (fromLeft != 0) x = leftEdge + fromLeft * unit;
    if (fromRight != 0) x = rightEdge - fromRight * unit;
    return {x, (first.top + first.bottom) / 2};
}

std::optional<MediaDiagnostics::Mark> GameTest::WaitForMark(const String& what, int frames,
                                                            std::vector<MediaDiagnostics::Mark>& marks) {
    for (int frame = 0; frame < frames; ++frame) {
        marks = SettledFrameMarks();
        for (const MediaDiagnostics::Mark& mark : marks) {
            if (mark.what == what) return mark;
        }
    }
    return std::nullopt;
}

void GameTest::ExpectAColumnAtOneSize(const std::set<std::string>& names, float left, float right, int rows) {
    std::map<std::string, std::pair<RectangleF, RectangleF>> drawn;  // the line and the ink
    for (int row = 0; row < rows; ++row, Press({kDown})) {
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.kind == MediaDiagnostics::Mark::Kind::Text && names.contains(mark.what.ToUtf8()) &&
                std::abs(mark.box.left - left) <= 1) {
                drawn[mark.what.ToUtf8()] = {mark.box, mark.ink.value_or(mark.box)};
            }
        }
    }
    ASSERT_EQ(drawn.size(), names.size());
    const float size = drawn.begin()->second.first.Height();
    for (const auto& [name, marks] : drawn) {
        EXPECT_EQ(marks.first.Height(), size) << name;
        EXPECT_LT(marks.second.right, right) << name;
    }
}

std::vector<std::string> GameTest::TextsCutByLaterFrames(const std::vector<MediaDiagnostics::Mark>& marks) {
    std::vector<std::string> cut;
    for (const MediaDiagnostics::Mark& text : marks) {
        if (text.kind != MediaDiagnostics::Mark::Kind::Text) continue;
        for (const MediaDiagnostics::Mark& frame : marks) {
            if (frame.kind == MediaDiagnostics::Mark::Kind::Frame && frame.form > text.form &&
                CutsAcross(frame.box, text.box)) {
                cut.push_back(text.what.ToUtf8());
            }
        }
    }
    return cut;
}

void GameTest::ExpectGaugesWholeOrHidden(const std::vector<MediaDiagnostics::Mark>& marks) {
    using MediaDiagnostics::Mark;
    const auto area = [](const RectangleF& r) {
        return std::max(r.right - r.left, 0.0f) * std::max(r.bottom - r.top, 0.0f);
    };
    // The floor is painted first; the show's stage has a top bar of its own.
    const auto isBar = [&](const Mark& piece) {
        return piece.form == marks.front().form && piece.what.ToUtf8().find("top_bar") != std::string::npos;
    };
    // The bar's picture is 46 rows high, and its last two are its plain fill and rim: a window's edge may lie on them.
    float barTop = 1e9f, barFoot = -1e9f;
    for (const Mark& piece : marks) {
        if (!isBar(piece)) continue;
        barTop = std::min(barTop, piece.box.top);
        barFoot = std::max(barFoot, piece.box.bottom);
    }
    const float rimTop = barFoot - (barFoot - barTop) * 2 / 46;
    for (const Mark& piece : marks) {
        const std::string name = piece.what.ToUtf8();
        if (piece.form != marks.front().form) continue;
        if (!isBar(piece) && name.find("btmbar_popular") == std::string::npos) continue;
        EXPECT_TRUE(piece.shown == piece.box) << name << " clipped at " << piece.box.left << ", " << piece.box.top;
        RectangleF seen = piece.box;
        if (isBar(piece)) seen.bottom = std::min(seen.bottom, rimTop);
        for (const Mark& over : marks) {
            if (over.form <= piece.form || over.kind == Mark::Kind::Text || area(over.shown) <= 0) continue;
            const RectangleF& edge = over.shown;
            EXPECT_FALSE(CutsAcross(edge, seen))
                << name << " at " << seen.left << ", " << seen.top << " partly under " << over.what.ToUtf8() << " at "
                << edge.left << ", " << edge.top << " to " << edge.right << ", " << edge.bottom;
        }
    }
}

}  // namespace brix::test
