// The layout that the lists of games, prizes and special corners share: five rows with room for a figure in each.
#pragma once

#include "game/app/draw/window_drawing.h"
#include "game/windows/widgets/list_cursor.h"

namespace brix::game {

inline constexpr int kTallListWidth = 220;
inline constexpr int kTallListHeight = 181;

constexpr ListCursor MakeTallList(int touchFlags, bool highlight = true) {
    return {.top = 89,
            .height = 19,
            .pitch = 22,
            .highlight = highlight,
            .handY = 11,
            .touchFlags = touchFlags,
            .barTop = 79,
            .barHeight = 123};
}

// In the first a tap chooses at once; in the second it only moves the cursor, and another chooses.
inline constexpr ListCursor kTallList = MakeTallList(0);
inline constexpr ListCursor kMarkedTallList = MakeTallList(TouchOption::FLAG_MARKER);

// Stands for the name of something not found yet.
inline constexpr const char* kUnknownName = "？？？？";

inline void DrawTallListFrame(Graphics& g, const String& title) {
    DrawWindow(g, kTallListWidth, kTallListHeight, 0, title);
    DrawBox(g, 17, 68, 219, 191);
}

}  // namespace brix::game
