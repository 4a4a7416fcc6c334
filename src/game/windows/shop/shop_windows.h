// The merchant's shop: its front, the items to buy or sell, the quantity of a deal, and the machines on sale.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/widgets/window_input.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class GameData;
class ItemData;

// A `value1_` of 1 leaves the greeting out.
class ShopFrontWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
};

// `value1_` is ItemData's price mode, buying or selling.
class ShopItemsWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
    std::optional<Rect> GetFrameAskingAPrice() const override;

private:
    Vector<Ref<ItemData>> items_;
};

// Deals in `itemData_`, by the price mode in `value1_`. Its result is DIALOG_YES after a purchase.
class ShopQuantityWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
    std::optional<Rect> GetFrameAskingAPrice() const override;

private:
    void Deal(SubForm& window) const;
    void DrawQuantity(const SubForm& window, Graphics& g) const;

    int quantity_ = 1;
};

class ShopGamesWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
    std::optional<Rect> GetFrameAskingAPrice() const override;

private:
    Vector<Ref<GameData>> games_;
    RowAfterPurchase afterPurchase_;
};

}  // namespace brix::game
