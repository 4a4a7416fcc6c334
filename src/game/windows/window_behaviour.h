// What the windows of one kind, or of one family of kinds, show and do. A behaviour lives as long as its window and
// keeps its own state. It reads the opener's arguments in Init or later, and Init may run more than once.
#pragma once

#include <memory>
#include <optional>

#include "framework/base/rect.h"

namespace brix {
class Graphics;
struct TouchEvent;
}  // namespace brix

namespace brix::game {

class SubForm;

class WindowBehaviour {
public:
    WindowBehaviour() = default;
    WindowBehaviour(const WindowBehaviour&) = delete;
    WindowBehaviour& operator=(const WindowBehaviour&) = delete;
    virtual ~WindowBehaviour() = default;

    // May push other windows, or pop this one, which is then never drawn.
    virtual void Init(SubForm& /*window*/) {}
    // False asks for another update within the same frame.
    virtual bool Update(SubForm& window) = 0;
    virtual void Draw(SubForm& /*window*/, Graphics& /*g*/) {}
    // False keeps the event from the game view.
    virtual bool OnTouchEvent(SubForm& /*window*/, const TouchEvent& /*e*/) { return true; }

    // The world map and the tournament show stay in sight under the windows above them. The origin is (0, 0).
    virtual void DrawBehind(SubForm& /*window*/, SubForm& /*upper*/, Graphics& /*g*/) {}
    // Steps a stage of SubForm::anime_ that has no fixed length, and answers whether it is over.
    virtual bool UpdateOpenStage(SubForm& /*window*/) { return false; }
    // The touch values that the shell does not keep itself; null for a type that is not the behaviour's.
    virtual int* FindTouchValue(int /*type*/) { return nullptr; }
    // Whether the key would do anything in the window (`FormBase::HasUseForKey`).
    virtual bool HasUseForKey(int /*code*/) const { return true; }
    // The frame, in the square's units, of a window that asks a price against the money in the top bar; none for
    // the others.
    virtual std::optional<Rect> GetFrameAskingAPrice() const { return std::nullopt; }
};

// From the table in window_table.cpp. A window of a kind that is not listed there draws nothing and stays open.
std::unique_ptr<WindowBehaviour> MakeWindowBehaviour(int type);
bool HasWindowBehaviour(int type);

}  // namespace brix::game
