// The surface that the game draws on, and the window that shows it. The size may be read on any thread;
// the rest belongs to the main thread.
#pragma once

#include <optional>
#include <string>

#include "engine/geometry.h"

namespace brix::engine {

struct Bitmap;

enum class Orientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

namespace screen {

inline constexpr int MIN_SIZE = 480;

// Reads a window's size, such as "1280x720", into width and height: what is wrong with the text, or nothing.
std::optional<std::string> ReadSize(const std::string& text, int& width, int& height);

int Width();
int Height();
// The window's size, which is the screen's too unless SetResolution is in force.
int WindowWidth();
int WindowHeight();
// Where the window lies on the desktop, from the top left.
PixelRect WindowBounds();
float Dpi();

// Resizes the window, as the player would; the next frame has the new size.
void ResizeWindow(int width, int height);
// From the next frame, draws at this size and stretches the picture over the window, until that is resized.
void SetResolution(int width, int height);

// The flag of a phone's status bar being hidden. A desktop window has none, so it is only remembered.
bool IsFullscreen();
void SetFullscreen(bool fullscreen);

// Portrait or LandscapeLeft, by the window's shape. A request is remembered but turns nothing.
Orientation GetOrientation();
Orientation GetRequestedOrientation();
void RequestOrientation(Orientation orientation);

void SetCursorVisible(bool visible);
void SetKeepAwake(bool keepAwake);
void SetIcon(const Bitmap& icon);

// Text and input-method events arrive only between these. `field` (from the top left) places the candidate list.
void StartTextInput(Box field);
void StopTextInput();

std::string GetClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace screen
}  // namespace brix::engine
