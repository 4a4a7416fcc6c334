// Announces good or bad news, with three figures who act it out.
#pragma once

#include "framework/base/string.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class EventWindow final : public WindowBehaviour {
public:
    // Any other mood has neither figures nor a jingle.
    enum Mood { HAPPY, SAD };

    explicit EventWindow(int mood = HAPPY, const String& text = "") : mood_(mood), text_(text) {}

    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    void DrawText(Graphics& g, int frame) const;

    int mood_;
    String text_;
};

// The three who pop up under the bunting, and the mark that blinks once the text is complete.
void DrawHappyFigures(Graphics& g, int frame);
void DrawEventNextMark(Graphics& g, int frame);

}  // namespace brix::game
