// A crane's prize as the machine lists show it: the item and its stock, in a balloon.
#pragma once

#include "framework/base/ref.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class ItemData;

void Draw_ufoItemInfo(Graphics& g, int x, int y, const Ref<ItemData>& item);
// The prize of the crane chosen in a list of machines, in the line of the list's headings, after that of the names,
// which is drawn at (x, y). The lists' rule sets it over the row above the chosen one, and over the headings for the
// first row, where it hid the start of a name or the heading itself; in the headings' line it covers no word.
void Draw_chosenCranePrize(Graphics& g, int x, int y, const Ref<ItemData>& item);

}  // namespace brix::game
