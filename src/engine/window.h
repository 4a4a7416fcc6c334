// The SDL window with its GL context, and the translation of its events. Private to the engine.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/geometry.h"

struct SDL_Window;
union SDL_Event;

namespace brix::engine {

struct Bitmap;
class Input;

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

class Window {
public:
    // Headless, it exists only to hold the context.
    Window(const std::string& title, PixelSize size, bool headless);

    // Posts what has happened since the last call, with positions scaled to a screen of the given size.
    void PumpEvents(Input& input, PixelSize screen);
    void Swap();
    // Frames each swap waits for: 0 presents at once, 1 waits for every vertical blank.
    void SetSwapInterval(int count);

    PixelSize DrawableSize() const;
    PixelRect Bounds() const;
    // Whether the player has asked to close the window since the last call.
    bool TakeCloseRequest() { return std::exchange(closeAsked_, false); }
    // Someone else destroyed it, and nobody can be asked anything in it any more.
    bool IsDestroyed() const;
    bool IsFocused() const { return focused_; }
    bool IsMinimised() const { return minimised_; }
    float Dpi() const;

    void Resize(PixelSize size);
    void SetIcon(const Bitmap& icon);
    void StartTextInput(Box field, PixelSize screen);

private:
    struct Library {
        explicit Library(bool headless);
        ~Library();
    };

    struct Deleter {
        void operator()(SDL_Window* window) const;
        void operator()(void* context) const;
    };

    Vec2 ScreenPixelsPerPoint(PixelSize screen) const;
    void HandleWindowEvent(int kind);

    Library library_;
    std::unique_ptr<SDL_Window, Deleter> window_;
    std::unique_ptr<void, Deleter> context_;
    bool closeAsked_ = false;
    bool focused_ = true;
    bool minimised_ = false;
};

// Posts the input events, if any, that an SDL event stands for.
void TranslateEvent(const SDL_Event& event, PixelSize screen, Vec2 pixelsPerPoint, Input& input);

}  // namespace brix::engine
