// The look that the framework's own windows share.
#pragma once

#include "framework/base/scope_exit.h"
#include "framework/base/size.h"
#include "framework/base/string.h"
#include "framework/graphics/graphics.h"

namespace brix::LibraryWindow {

inline constexpr int TITLE_COLOR = Graphics::GetColorOfRGB(250, 250, 225);
inline constexpr int TEXT_COLOR = Graphics::GetColorOfRGB(44, 21, 10);
inline constexpr int HIGHLIGHT_COLOR = Graphics::GetColorOfRGB(48, 181, 236);
inline constexpr int INK_COLOR = Graphics::GetColorOfRGB(30, 30, 30);
inline constexpr int TITLE_H = 21;

inline constexpr const char* BACK_LABEL = "戻る";
inline constexpr const char* CANCEL_LABEL = "ｷｬﾝｾﾙ";

// The frames of the window sprite.
enum class Bar { Normal = 1, Highlighted, Current };

// The size of what `g` draws on, in logical pixels.
Size GetScreenSize(const Graphics& g);
// Puts the origin at the corner of the screen until the result goes out of scope.
[[nodiscard]] inline auto UseScreenOrigin(Graphics& g) {
    g.PushOrigin(0, 0, false);
    return ScopeExit([&g] { g.PopOrigin(); });
}
// While it lives, and if `on`, what is drawn is lighter and a tenth larger.
class PressedLook {
public:
    PressedLook(Graphics& g, bool on, float pivotX = 0, float pivotY = 0);
    PressedLook(const PressedLook&) = delete;
    PressedLook& operator=(const PressedLook&) = delete;
    ~PressedLook();

private:
    Graphics* g_;
};

void DarkenScreen(Graphics& g, int alpha);

// The frame lies around the rectangle, and the title bar along its top.
void Draw(Graphics& g, int x, int y, int width, int height, const String& title);
void DrawBar(Graphics& g, int x, int y, int width, Bar kind);
void DrawCenteredText(Graphics& g, const String& text, int x, int y, int width, int height, bool highlighted = false);
void DrawButton(Graphics& g, const String& label, int x, int y, int width, bool highlighted);

}  // namespace brix::LibraryWindow
