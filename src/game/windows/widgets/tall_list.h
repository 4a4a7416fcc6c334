// The layout that the lists of people, games, prizes, services and corners share: five rows with room for a figure.
#pragma once

#include "game/app/draw/window_drawing.h"
#include "game/windows/widgets/list_cursor.h"

namespace brix::game {

inline constexpr int kTallListWidth = 220;
inline constexpr int kTallListHeight = 181;

constexpr ListCursor MakeTallList(int touchFlags, bool highlight = true, int highlightHeight = 19) {
    return {.top = 89,
            .height = 19,
            .pitch = 22,
            .highlight = highlight,
            .highlightHeight = highlightHeight,
            .handY = 11,
            // The box ends nearer the last row's foot than the other lists' do.
            .newsBelowY = -2,
            .touchFlags = touchFlags,
            .barTop = 79,
            .barHeight = 123};
}

// In the first a tap chooses at once; in the second it only moves the cursor, and another chooses.
inline constexpr ListCursor kTallList = MakeTallList(0);
inline constexpr ListCursor kMarkedTallList = MakeTallList(TouchOption::FLAG_MARKER);

// The second with a slimmer highlight.
inline constexpr ListCursor kSlimTallList = MakeTallList(TouchOption::FLAG_MARKER, true, 17);

// Stands for the name of something not found yet.
inline constexpr const char* kUnknownName = "？？？？";

inline void DrawTallListFrame(Graphics& g, const String& title) {
    DrawWindow(g, kTallListWidth, kTallListHeight, 0, title);
    DrawBox(g, 17, 68, 219, 191);
}

}  // namespace brix::game
