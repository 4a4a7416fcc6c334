// A controller's buttons by name, and the glyphs that show the player which one to press.
#pragma once

#include "framework/base/string.h"

namespace brix {

class Graphics;

class Joystick {
public:
    // The values are the canvas's controller indices.
    enum class Buttons { None = -1, A = 0, B = 1, X = 2, Y = 3, L = 6, R = 7, ZL = 8, ZR = 9 };

    static constexpr const char* ONCEBUTTON_PREF_KEY = "@ONCE_BUTTONS2";

    // When set, showing a face button's glyph suspends the key that the form gives it by default.
    static inline bool AutoDisplayAssign = false;

    static bool CheckKeyPulse(Buttons button);
    static bool CheckKeyState(Buttons button);
    static bool CheckKeyRepeat(Buttons button);

    static bool IsShown();
    static void ShowButton(Graphics& g, Buttons button, float x, float y, int scaleRatio = 100);
    // The canvas draws this one at the end of the frame, fainter each time its button is used.
    static void ShowFadeButton(Graphics& g, Buttons button, float x, float y, int registerID, int scaleRatio = 100);

    // Guides are glyphs that never come back, even in later runs, once their form has closed.
    static void ShowOnceButton(Graphics& g, Buttons button, float x, float y, const String& key, int scaleRatio = 100);
    static void ShowOnceButtonZLZR(Graphics& g, float x, float y, float width, const String& key, int scaleRatio = 100);
    static void UpdateOnceButtons();
    static void SaveOnceButtons();
    static void ResetOnceButtons();
    // Reads the guides from the preferences again next time, for a run that follows another in the same process.
    static void ForgetOnceButtons();
};

}  // namespace brix
