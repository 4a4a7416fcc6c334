// The real game with its real content, running without a display on the manual clock.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/base/ref.h"
#include "framework/media/media_diagnostics.h"
#include "lab/driver.h"
#include "lab/play/shorthands.h"
#include "support/temp_folder.h"

namespace brix::game {
class SubForm;
}

namespace brix::test {

// The helpers throw when the game does not get where they lead it.
class GameTest : public testing::Test {
protected:
    // The data folder is `folder`, or the one that the options name inside it.
    explicit GameTest(lab::DriverOptions options = {});

    // Starts the application and runs it to the title screen.
    void Boot();
    // Boots if need be, starts a game in the first slot without the setup window, and closes the opening talks.
    void StartNewGame();
    // Runs frames of the game screen, closing every window that opens.
    void Play(int frames);
    // Presses keys until the game screen or the title is on top.
    void DismissWindows();
    // As the window's close button while the disk takes no file as large as a save: the save fails, and the player
    // answers the question that follows with "Go on playing".
    void CloseRefusedAndGoOn();

    static game::AppData& App() { return lab::App(); }
    static game::UserData& Store() { return lab::Store(); }

    // Null while the top form is no window.
    static Ref<game::SubForm> TopWindow();
    // The kind of the top window, or -1.
    static int TopKind();
    // False once the window has been popped.
    static bool IsOpen(const Ref<game::SubForm>& window);
    // Pushes a window and runs until it takes input.
    Ref<game::SubForm> Open(const Ref<game::SubForm>& window);
    // Clicks one of Canvas's keys, and steps until the top form has seen it.
    void ClickKey(int key);
    void Press(std::initializer_list<int> keys);
    // Presses Enter once a second until `done`: how long after the call the press that did it came, 20 s or more
    // when none did.
    std::int64_t PressEnterEverySecondUntil(const std::function<bool()>& done);
    // Starts keeping the marks, and returns those of the frame after the next, by which the screen shows what the test
    // just set.
    std::vector<MediaDiagnostics::Mark> SettledFrameMarks();
    // Where a click lands in the gap between two answers side by side whose plates reach eight units either side of
    // their labels, `left` and `right`: `fromLeft` units right of the left plate's edge or, when that is 0,
    // `fromRight` units left of the right plate's edge; the gap's middle when both are 0. Expects the labels marked
    // and a gap of more than eight units between the plates.
    static engine::Vec2 SpotBetweenPlates(const std::vector<MediaDiagnostics::Mark>& marks, const char* left,
                                          const char* right, float fromLeft, float fromRight);
    // Takes settled frames until one shows a mark named `what`, for at most `frames` of them: that mark, if any, and
    // every mark of the last frame taken in `marks`.
    std::optional<MediaDiagnostics::Mark> WaitForMark(const String& what, int frames,
                                                      std::vector<MediaDiagnostics::Mark>& marks);
    // Walks the list on top down its `rows` rows with Down, and expects every text of `names` drawn in its column, the
    // one whose lines start at `left`, all at one size and each ending before `right`.
    void ExpectAColumnAtOneSize(const std::set<std::string>& names, float left, float right, int rows);
    // The texts among the marks that the frame of a window or menu of a form laid over theirs covers in part.
    static std::vector<std::string> TextsCutByLaterFrames(const std::vector<MediaDiagnostics::Mark>& marks);
    // Each picture of the floor's top bar and popularity gauge in these marks shows whole, neither clipped nor partly
    // under a picture or frame of a form laid over the floor; a piece wholly under one, or not drawn, is no fault, nor
    // the top bar's rim under a window's edge.
    static void ExpectGaugesWholeOrHidden(const std::vector<MediaDiagnostics::Mark>& marks);

    // The lab's names of the keys, for the tests of windows.
    static constexpr int kUp = lab::kUp;
    static constexpr int kDown = lab::kDown;
    static constexpr int kLeft = lab::kLeft;
    static constexpr int kRight = lab::kRight;
    static constexpr int kSelect = lab::kSelect;
    static constexpr int kLeftSoftKey = lab::kLeftSoftKey;
    static constexpr int kBack = lab::kBack;

    TempFolder folder;
    lab::Driver driver;
};

// A game test run once in each language that its suite is instantiated with.
class GameTestInLanguage : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    GameTestInLanguage() : GameTest({.language = GetParam()}) {}
};

}  // namespace brix::test
