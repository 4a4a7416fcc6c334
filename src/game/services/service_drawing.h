// What the service screens draw alike.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {
class Graphics;
class Seb;
struct TouchEvent;
}  // namespace brix

namespace brix::game {

// Moves the origin to a 240 x 240 screen in the middle of the game view, for the rest of a block.
class [[nodiscard]] CentredScreen {
public:
    static constexpr int SIZE = 240;

    explicit CentredScreen(Graphics& g, int offsetY = 0);
    CentredScreen(const CentredScreen&) = delete;
    CentredScreen& operator=(const CentredScreen&) = delete;
    ~CentredScreen();

private:
    Graphics& g_;
};

// A button of the framework's package, known by the value of its touch area.
struct LibraryButton {
    // At half scale, whatever the origin; it swells and glows while it is held.
    void Draw(Graphics& g, const Ref<Seb>& face, int x, int y) const;
    bool Owns(const TouchEvent& e) const;
    // Fed every event of the button: whether this one is the release of a press that went down on it.
    static bool IsTap(const TouchEvent& e);

    int value;
};

// No dots to three, one more with every step.
inline String WaitingDots(int step) {
    return String(u'.', step % 4);
}

}  // namespace brix::game
