// The logical keys. As on a keypad phone, each is one bit of a 32-bit key word.
#pragma once

namespace brix {

// Canvas inherits these, so they are written Canvas::KEY_SELECT.
struct KeyConstants {
    // The KEYID values are bit positions, not masks: the KEY constants below shift 1 by them. Two
    // keys must not share a position, or a key word could not tell them apart. Positions 14 and 15
    // have no KEYID, but KEY_BACK uses bit 15.
    static constexpr int KEYID_0 = 0;
    static constexpr int KEYID_1 = 1;
    static constexpr int KEYID_2 = 2;
    static constexpr int KEYID_3 = 3;
    static constexpr int KEYID_4 = 4;
    static constexpr int KEYID_5 = 5;
    static constexpr int KEYID_6 = 6;
    static constexpr int KEYID_7 = 7;
    static constexpr int KEYID_8 = 8;
    static constexpr int KEYID_9 = 9;
    static constexpr int KEYID_ASTERISK = 10;
    static constexpr int KEYID_POUND = 11;
    // These two bits mark a value as a controller key. With one of them set, the low bits name a
    // button or stick direction instead of a digit.
    static constexpr int KEYID_GAMEPAD1 = 12;
    static constexpr int KEYID_GAMEPAD2 = 13;
    static constexpr int KEYID_LEFT = 16;
    static constexpr int KEYID_UP = 17;
    static constexpr int KEYID_RIGHT = 18;
    static constexpr int KEYID_DOWN = 19;
    static constexpr int KEYID_SELECT = 20;
    static constexpr int KEYID_SOFT1 = 21;
    static constexpr int KEYID_SOFT2 = 22;
    static constexpr int KEYID_SOFT3 = 23;
    static constexpr int KEYID_SOFT4 = 24;
    static constexpr int KEYID_USER1 = 25;
    static constexpr int KEYID_USER2 = 26;
    static constexpr int KEYID_USER3 = 27;
    static constexpr int KEYID_USER4 = 28;
    static constexpr int KEYID_USER5 = 29;
    static constexpr int KEYID_USER6 = 30;
    static constexpr int KEYID_B_BACK = 31;

    // Each mask has a single bit, so several keys fit in one word and are joined with |.
    // KEY_SELECT, for example, is 1 << 20, or 0x100000.
    static constexpr int KEY_0 = 1 << KEYID_0;
    static constexpr int KEY_1 = 1 << KEYID_1;
    static constexpr int KEY_2 = 1 << KEYID_2;
    static constexpr int KEY_3 = 1 << KEYID_3;
    static constexpr int KEY_4 = 1 << KEYID_4;
    static constexpr int KEY_5 = 1 << KEYID_5;
    static constexpr int KEY_6 = 1 << KEYID_6;
    static constexpr int KEY_7 = 1 << KEYID_7;
    static constexpr int KEY_8 = 1 << KEYID_8;
    static constexpr int KEY_9 = 1 << KEYID_9;
    static constexpr int KEY_ASTERISK = 1 << KEYID_ASTERISK;
    static constexpr int KEY_POUND = 1 << KEYID_POUND;
    static constexpr int KEY_GAMEPAD1 = 1 << KEYID_GAMEPAD1;
    static constexpr int KEY_GAMEPAD2 = 1 << KEYID_GAMEPAD2;
    static constexpr int KEY_LEFT = 1 << KEYID_LEFT;
    static constexpr int KEY_UP = 1 << KEYID_UP;
    static constexpr int KEY_RIGHT = 1 << KEYID_RIGHT;
    static constexpr int KEY_DOWN = 1 << KEYID_DOWN;
    static constexpr int KEY_SELECT = 1 << KEYID_SELECT;
    // Keypad drops this key and KEY_SOFT2 from its work word after each latch, so they cannot be
    // held for a repeat. KEY_SOFT3 and KEY_SOFT4 get no such treatment.
    static constexpr int KEY_SOFT1 = 1 << KEYID_SOFT1;
    static constexpr int KEY_SOFT2 = 1 << KEYID_SOFT2;
    static constexpr int KEY_SOFT3 = 1 << KEYID_SOFT3;
    static constexpr int KEY_SOFT4 = 1 << KEYID_SOFT4;
    static constexpr int KEY_USER1 = 1 << KEYID_USER1;
    static constexpr int KEY_USER2 = 1 << KEYID_USER2;
    static constexpr int KEY_USER3 = 1 << KEYID_USER3;
    static constexpr int KEY_USER4 = 1 << KEYID_USER4;
    static constexpr int KEY_USER5 = 1 << KEYID_USER5;
    static constexpr int KEY_USER6 = 1 << KEYID_USER6;
    // Bit 31 is the sign bit, so this mask is negative. Test a masked word with != 0, since > 0
    // would miss this key.
    static constexpr int KEY_B_BACK = 1 << KEYID_B_BACK;

    // Never stored in a key word: a keypad answers it from its own back flag.
    static constexpr int KEY_BACK = 0x8001;

    // Controller buttons and stick directions: a gamepad bit plus one low bit.
    static constexpr int KEY_GAMEPAD = KEY_GAMEPAD1 | KEY_GAMEPAD2;
    // The shift binds tighter than the |, so KEY_A is 0x1000 | 1 = 0x1001 and KEY_B is 0x1002. The
    // two share the gamepad bit, and KEY_A shares bit 0 with KEY_0, so a test for any common bit
    // cannot tell them apart; compare the whole value.
    static constexpr int KEY_A = KEY_GAMEPAD1 | 1 << 0;
    static constexpr int KEY_B = KEY_GAMEPAD1 | 1 << 1;
    static constexpr int KEY_X = KEY_GAMEPAD1 | 1 << 2;
    static constexpr int KEY_Y = KEY_GAMEPAD1 | 1 << 3;
    // The low bits do not follow Joystick::Buttons from here on: L is bit 4 here but 6 there, and
    // ZL is bit 6 here but 8 there. Converting between the two needs a mapping, not a shift.
    static constexpr int KEY_L = KEY_GAMEPAD1 | 1 << 4;
    static constexpr int KEY_R = KEY_GAMEPAD1 | 1 << 5;
    static constexpr int KEY_ZL = KEY_GAMEPAD1 | 1 << 6;
    static constexpr int KEY_ZR = KEY_GAMEPAD1 | 1 << 7;
    static constexpr int KEY_PLUS = KEY_GAMEPAD1 | 1 << 8;
    static constexpr int KEY_MINUS = KEY_GAMEPAD1 | 1 << 9;
    // The sticks count left, right, up, down, whereas the KEYIDs of the pad run left, up, right,
    // down, so shifting one does not give the other. KEY_LSTICK_LEFT is 0x2001 and differs from
    // KEY_A only in its gamepad bit.
    static constexpr int KEY_LSTICK_LEFT = KEY_GAMEPAD2 | 1 << 0;
    static constexpr int KEY_LSTICK_RIGHT = KEY_GAMEPAD2 | 1 << 1;
    static constexpr int KEY_LSTICK_UP = KEY_GAMEPAD2 | 1 << 2;
    static constexpr int KEY_LSTICK_DOWN = KEY_GAMEPAD2 | 1 << 3;
    static constexpr int KEY_RSTICK_LEFT = KEY_GAMEPAD2 | 1 << 4;
    static constexpr int KEY_RSTICK_RIGHT = KEY_GAMEPAD2 | 1 << 5;
    static constexpr int KEY_RSTICK_UP = KEY_GAMEPAD2 | 1 << 6;
    static constexpr int KEY_RSTICK_DOWN = KEY_GAMEPAD2 | 1 << 7;

    // Positions of the soft-key labels.
    static constexpr int SOFT_KEY_1 = 0;
    // These are plain indices from 0 to 3, not bits, and must not be used as key masks.
    static constexpr int SOFT_KEY_2 = 1;
    static constexpr int SOFT_KEY_3 = 2;
    static constexpr int SOFT_KEY_4 = 3;
};

// The same values by short names; they convert to int.
struct Keys {
    // The enum is unscoped with int as its fixed type, so its values combine with key words
    // without a cast, and the negative BBack fits. The controller keys have no short names here.
    enum : int {
        // As a mask, -1 has all bits set and would match whatever key is down, so check for None
        // before masking.
        None = -1,
        Num0 = KeyConstants::KEY_0,
        Num1 = KeyConstants::KEY_1,
        Num2 = KeyConstants::KEY_2,
        Num3 = KeyConstants::KEY_3,
        Num4 = KeyConstants::KEY_4,
        Num5 = KeyConstants::KEY_5,
        Num6 = KeyConstants::KEY_6,
        Num7 = KeyConstants::KEY_7,
        Num8 = KeyConstants::KEY_8,
        Num9 = KeyConstants::KEY_9,
        Asterisk = KeyConstants::KEY_ASTERISK,
        Pound = KeyConstants::KEY_POUND,
        Left = KeyConstants::KEY_LEFT,
        Up = KeyConstants::KEY_UP,
        Right = KeyConstants::KEY_RIGHT,
        Down = KeyConstants::KEY_DOWN,
        Select = KeyConstants::KEY_SELECT,
        Soft1 = KeyConstants::KEY_SOFT1,
        Soft2 = KeyConstants::KEY_SOFT2,
        Soft3 = KeyConstants::KEY_SOFT3,
        Soft4 = KeyConstants::KEY_SOFT4,
        User1 = KeyConstants::KEY_USER1,
        User2 = KeyConstants::KEY_USER2,
        User3 = KeyConstants::KEY_USER3,
        User4 = KeyConstants::KEY_USER4,
        User5 = KeyConstants::KEY_USER5,
        User6 = KeyConstants::KEY_USER6,
        BBack = KeyConstants::KEY_B_BACK,
        // Shares bit 0 with Num0, so it has to be recognised by equality, as Keypad::GetKeyPulse
        // does, before any masking.
        Back = KeyConstants::KEY_BACK,
    };
};

// Unknown comes first and is therefore 0, the value that a zero-initialized device has.
enum class InputDevices { Unknown, Touch, Keyboard, Mouse, Joystick };

}  // namespace brix
