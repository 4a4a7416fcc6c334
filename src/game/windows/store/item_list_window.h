// The items that the store holds, and the switch that restocks a prize by itself.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class ItemData;

class ItemListWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    Vector<Ref<ItemData>> items_;
};

// Shows the restock soft key while the item has that switch, and throws the switch when the key is pressed.
void UpdateAutoStockKey(SubForm& window, ItemData& item);

}  // namespace brix::game
