// What the shop has for sale.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"

namespace brix::game {

class GameData;

// Appends the machine kinds that the store lacks and whose rank it has reached.
void Set_shop_gameSellList(Vector<Ref<GameData>>& list);

}  // namespace brix::game
