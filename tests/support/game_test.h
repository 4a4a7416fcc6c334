// The real game with its real content, running without a display on the manual clock.
#pragma once

#include <initializer_list>

#include <gtest/gtest.h>

#include "framework/base/ref.h"
#include "framework/graphics/canvas.h"
#include "lab/driver.h"
#include "support/temp_folder.h"

namespace brix::game {
class SubForm;
}

namespace brix::test {

// The helpers throw when the game does not get where they lead it.
class GameTest : public testing::Test {
protected:
    // The options' data folder is filled in.
    explicit GameTest(lab::DriverOptions options = {});

    // Starts the application and runs it to the title screen.
    void Boot();
    // Boots if need be, starts a game in the first slot without the setup window, and closes the opening talks.
    void StartNewGame();
    // Runs frames of the game screen, closing every window that opens.
    void Play(int frames);
    // Presses keys until the game screen or the title is on top.
    void DismissWindows();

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

    // The keys by what they do in a window.
    static constexpr int kUp = Canvas::KEY_UP;
    static constexpr int kDown = Canvas::KEY_DOWN;
    static constexpr int kLeft = Canvas::KEY_LEFT;
    static constexpr int kRight = Canvas::KEY_RIGHT;
    static constexpr int kSelect = Canvas::KEY_SELECT;
    static constexpr int kLeftSoftKey = Canvas::KEY_SOFT1;
    static constexpr int kBack = Canvas::KEY_SOFT2;

    TempFolder folder;
    lab::Driver driver;
};

}  // namespace brix::test
