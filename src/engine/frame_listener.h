// What the engine calls, always on the main thread. A frame is: input and window events (the question whether a closed
// window may end the game among them), HandleUpdate, HandleLateUpdate, the cameras, HandlePreRender on a cleared
// screen, then the GUI pass, after whose repaint the picture is shown unless the repaint has shown it already
// (Engine::ShowFrame). An exception that escapes one of these is logged and counted, and the frame goes on.
#pragma once

#include <exception>

namespace brix::engine {

// The GUI pass has at most one pointer event, when fingers or mouse buttons did something, and then the repaint.
enum class GuiEvent { PointerDown, PointerDrag, PointerUp, Repaint };

class FrameListener {
public:
    virtual ~FrameListener() = default;

    virtual void HandleCreate() {}
    virtual void HandleStart() {}
    virtual void HandleUpdate() {}
    virtual void HandleLateUpdate() {}
    virtual void HandlePreRender() {}
    virtual void HandleGui(GuiEvent /*event*/) {}
    // The screen has a new size.
    virtual void HandleResize() {}
    // The window reports these two; a headless engine never does. Minimising pauses.
    virtual void HandleFocus(bool /*focused*/) {}
    virtual void HandlePause(bool /*paused*/) {}
    // The player asked to close the window. False keeps the game going, as if nothing had been asked.
    virtual bool HandleCloseRequest() { return true; }
    // The display has gone away, and the game ends next as a closed window does. True when the listener has told the
    // player so, in the game's own language; otherwise the engine tells it, in the system's.
    virtual bool HandleDisplayLost() { return false; }
    // The preferences could not be written as the game ended, after HandleQuit. True when the listener has told the
    // player why, in the game's own language; otherwise the engine logs the error in the system's.
    virtual bool HandlePreferencesUnkept(const std::exception& /*error*/) { return false; }
    // The disk refused a write of the preferences during play, which goes on with them unsaved. True when the listener
    // has told the player why, in the game's own language; otherwise the engine warns in the system's. Only for a
    // write on the main thread; the engine warns of one on another thread itself.
    virtual bool HandlePreferencesRefused(const std::exception& /*error*/) { return false; }
    virtual void HandleQuit() {}
};

}  // namespace brix::engine
