// Packs of tickets for money, and the banner that confirms one.
#pragma once

#include "framework/base/ref.h"
#include "game/app/draw/scroll_list2.h"
#include "game/windows/widgets/window_input.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

Ref<SubForm> CreateTicketShop();
Ref<SubForm> CreateGetInstallBonus(int ticketNum);

class TicketShopWindow final : public WindowBehaviour {
public:
    TicketShopWindow();
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
    std::optional<Rect> GetFrameAskingAPrice() const override;

private:
    void DrawScrollList(const SubForm& window, Graphics& g, int x, int y);

    ScrollList2 scrollList_;
    int boughtPack_ = 0;
    RowAfterPurchase afterPurchase_;
};

// `value1_` is the number of tickets.
class TicketBannerWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    int wipeFrame_ = 0;
    // In percent of the banner's height.
    int wipeRatio_ = 0;
};

}  // namespace brix::game
