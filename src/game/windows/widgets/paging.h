// Windows of several pages: the keys that turn the window's `page_`, the arrows that press them, and the title.
#pragma once

#include "framework/base/rect.h"
#include "framework/base/string.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class SubForm;

// Left and right, with wrap-around. Both answer whether the page changed; a new list starts at its first row.
bool TurnPage(SubForm& window, int pageCount);
bool TurnListPage(SubForm& window, int pageCount);

// "Title 2/5", from an untranslated title.
String PageTitle(const String& title, int page, int pageCount);
// For an untranslated title that places the two numbers itself, as <0> and <1>.
String FillPageTitle(const String& title, int page, int pageCount);

// Each arrow takes a click on its half of the window's `titleBar`, and nowhere beyond the bar but on itself.
void DrawPageArrows(Graphics& g, int leftX, int rightX, int y, const Rect& titleBar);
// The same, drifting outwards.
void DrawDriftingPageArrows(const SubForm& window, Graphics& g, int leftX, int rightX, int y, const Rect& titleBar);
// Called in each update, doubles the speed of that drift.
void HurryPageArrows(SubForm& window);
// Bouncing at the ends of the title bar of a window of that size.
void Draw_titleBarArrow(const SubForm& window, Graphics& g, int windowW, int windowH);

}  // namespace brix::game
