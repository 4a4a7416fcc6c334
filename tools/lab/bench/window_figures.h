// What the bench measures in real windows, each against a bare window of the same size started the same way.
#pragma once

#include <optional>
#include <string>

namespace brix::lab {

struct WindowFigures {
    double start = 0;
    double bareStart = 0;
    double newGame = 0;
    double click = 0;
    int bareResidentMib = 0;
};

// Under the display that is named, or else under a virtual one of its own; nothing when neither is there.
std::optional<WindowFigures> MeasureWindows(const std::string& dataFolder, int width, int height);

}  // namespace brix::lab
