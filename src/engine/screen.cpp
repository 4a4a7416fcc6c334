/*
 * Answers questions about the screen and its window from the state in Engine::Devices, and passes
 * requests on to the window if one is visible. Without one, the window's size and the clipboard
 * are kept in Devices instead, while the cursor, keep-awake, icon and text input calls do nothing.
 */
#include "engine/screen.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/devices.h"
#include "engine/texture.h"

namespace brix::engine::screen {
namespace {

constexpr float USUAL_DPI = 96;

Engine::Devices& Devices() {
    return Engine::Devices::Get();
}

PixelSize Within(int least, int width, int height) {
    return {std::clamp(width, least, Texture::MAX_SIZE), std::clamp(height, least, Texture::MAX_SIZE)};
}

}  // namespace

std::optional<std::string> ReadSize(const std::string& text, int& width, int& height) {
    char extra = 0;
    // Exactly 2 means both numbers and nothing after them: "1280x720p" gives 3. Five digits at
    // most are read for a side, so none overflows, and a sixth digit of the height lands in
    // `extra`. Width and height may be overwritten even when the text is refused.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) == 2 && width >= MIN_SIZE &&
        height >= MIN_SIZE && Texture::IsValidSize(width, height)) {
        return std::nullopt;
    }
    return "expected a size such as 1280x720, with sides from " + std::to_string(MIN_SIZE) + " to " +
           std::to_string(Texture::MAX_SIZE) + ", not " + (text.empty() ? "\"\"" : text);
}

int Width() {
    // Each call loads the size anew, so on another thread a width and a height read in turn may
    // belong to different sizes.
    return Devices().screenSize.load().width;
}

int Height() {
    return Devices().screenSize.load().height;
}

int WindowWidth() {
    return Devices().windowSize.load().width;
}

int WindowHeight() {
    return Devices().windowSize.load().height;
}

PixelRect WindowBounds() {
    const Window* window = Devices().VisibleWindow();
    return window ? window->Bounds() : PixelRect{0, 0, WindowWidth(), WindowHeight()};
}

float Dpi() {
    const Window* window = Devices().VisibleWindow();
    const float dpi = window ? window->Dpi() : 0;
    // Also covers a window that reports no usable density.
    return dpi > 0 ? dpi : USUAL_DPI;
}

void ResizeWindow(int width, int height) {
    // Out-of-range sides are moved to the nearest limit, not refused: a width of 300 becomes 480.
    const PixelSize size = Within(MIN_SIZE, width, height);
    if (Window* window = Devices().VisibleWindow()) {
        window->Resize(size);
    } else {
        Devices().headlessWindowSize = size;
    }
}

void SetResolution(int width, int height) {
    // The least side is 1 here, as MIN_SIZE binds only the window. The size in use stays as it is
    // for now.
    Devices().nextScreenSize = Within(1, width, height);
}

bool IsFullscreen() {
    return Devices().fullscreen;
}

void SetFullscreen(bool fullscreen) {
    Devices().fullscreen = fullscreen;
}

Orientation GetOrientation() {
    // A square counts as Portrait.
    return Width() > Height() ? Orientation::LandscapeLeft : Orientation::Portrait;
}

Orientation GetRequestedOrientation() {
    return Devices().requestedOrientation;
}

void RequestOrientation(Orientation orientation) {
    Devices().requestedOrientation = orientation;
}

void SetCursorVisible(bool visible) {
    if (Devices().VisibleWindow()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SetKeepAwake(bool keepAwake) {
    if (Devices().VisibleWindow()) keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void SetIcon(const Bitmap& icon) {
    if (Window* window = Devices().VisibleWindow()) window->SetIcon(icon);
}

void StartTextInput(Box field) {
    if (Window* window = Devices().VisibleWindow()) window->StartTextInput(field, Devices().screenSize);
}

void StopTextInput() {
    if (Devices().VisibleWindow()) SDL_StopTextInput();
}

std::string GetClipboardText() {
    if (!Devices().VisibleWindow()) return Devices().headlessClipboard;
    // SDL allocates this text and the caller must free it with SDL_free, which happens after the
    // returned string has copied it. A std::string cannot be made from null, hence the test below.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) {
    if (Devices().VisibleWindow()) {
        SDL_SetClipboardText(text.c_str());
    } else {
        Devices().headlessClipboard = text;
    }
}

}  // namespace brix::engine::screen
