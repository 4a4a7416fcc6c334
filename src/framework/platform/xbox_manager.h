// The console platform's services. None is linked, so all that remains is its start-up error dialog.
#pragma once

#include "framework/base/string.h"

namespace brix {

class Graphics;

class XboxManager {
public:
    static void Create() {}
    static void Initialize() { initialized_ = true; }
    static void Update() {}
    static void Finish();
    static void DrawGamerTag(Graphics& /*g*/, int /*offset*/ = 0) {}
    // Blocks until a second after the dialog has closed: for workers only.
    static void ShowErrorDialog(const String& title, int code);

    static inline bool initialized_ = false;
    static inline bool stopExecution_ = false;
};

}  // namespace brix
