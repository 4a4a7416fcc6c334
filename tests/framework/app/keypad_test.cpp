/*
 * Plays short key histories into a Keypad and checks what its repeat, double-press and pulse
 * queries answer. Play writes the raw key bits, lets DecideKeyState turn them into that frame's
 * state and then asks once; the order matters because the queries read the decided state.
 */
#include "framework/app/keypad.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/app/keys.h"

namespace brix {
namespace {

// One character a frame: '5' holds the key under test, 'o' another key, 'b' both. Answers '!' where `query` held.
template <class Query>
std::string Play(const std::string& frames, Query query) {
    Keypad keypad;
    std::string answers;
    for (const char frame : frames) {
        keypad.keyStateWork_ =
            (frame == '5' || frame == 'b' ? Keys::Num5 : 0) | (frame == 'o' || frame == 'b' ? Keys::Up : 0);
        keypad.DecideKeyState();
        answers += query(keypad) ? '!' : '.';
    }
    return answers;
}

TEST(Keypad, RepeatsOnlyAKeyThatHasBeenHeldAlone) {
    const auto repeat = [](Keypad& keypad) { return keypad.CheckKeyRepeat(Keys::Num5, 4); };
    // With interval 4, frame 0 answers, frames 1 to 3 are silent, and from frame 4 on each held
    // frame answers.
    EXPECT_EQ(Play("5555555.5", repeat), "!...!!!.!");
    // The chord at frame 5 still answers, but the count restarts after it: frame 6 answers like a
    // new press and frames 7 to 9 are silent.
    EXPECT_EQ(Play("55555b555555", repeat), "!...!!!...!!");
    EXPECT_EQ(Play(std::string(58, '.') + "555555", repeat).substr(58), "!...!!") << "across the end of the ring";
}

TEST(Keypad, SeesADoublePressOnlyWithinTheInterval) {
    const auto twice = [](Keypad& keypad) { return keypad.CheckKeyDouble(Keys::Num5, 4); };
    EXPECT_EQ(Play("5.55", twice), "..!.");
    EXPECT_EQ(Play("5....5", twice), ".....!");
    EXPECT_EQ(Play("5.....5", twice), ".......");
    // Another key in the frame right after the first press spoils the pair; one frame later it
    // does not.
    EXPECT_EQ(Play("5o.5", twice), "....");
    EXPECT_EQ(Play("5.o5", twice), "...!");
}

TEST(Keypad, GivesEachPulseToOneTaker) {
    Keypad keypad;
    keypad.keyEventState_ = Keys::Select;
    keypad.keyStateWork_ = Keys::Soft1 | Keys::Up | Keys::Num0;
    keypad.keyPulseInvalid_ = Keys::Up;
    keypad.keyBackWork_ = true;
    keypad.DecideKeyState();

    EXPECT_TRUE(keypad.CheckKeyPulse(Keys::Back));
    EXPECT_FALSE(keypad.CheckKeyPulse(Keys::Back));
    EXPECT_TRUE(keypad.CheckKeyPulse(Keys::Num0)) << "the back key shares a bit with it";
    // GetKeyPulse only looks, so the pulse is still there for CheckKeyPulse, which takes it.
    EXPECT_TRUE(keypad.GetKeyPulse(Keys::Select));
    EXPECT_TRUE(keypad.CheckKeyPulse(Keys::Select));
    EXPECT_FALSE(keypad.CheckKeyPulse(Keys::Select));
    EXPECT_FALSE(keypad.CheckKeyPulse(Keys::Up));

    keypad.DecideKeyState();
    EXPECT_EQ(keypad.GetKeyState(), Keys::Up | Keys::Num0) << "a click and a soft key last one frame";
}

}  // namespace
}  // namespace brix
