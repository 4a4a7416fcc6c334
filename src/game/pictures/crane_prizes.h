// A crane's prize as the machine lists show it: the item and its stock, in a balloon.
#pragma once

#include "framework/base/ref.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class ItemData;

void Draw_ufoItemInfo(Graphics& g, int x, int y, const Ref<ItemData>& item);

}  // namespace brix::game
