// The game's install bonus, which is paid in tickets.
#pragma once

#include "game/services/install_manager.h"

namespace brix::game {

class MyInstall final : public InstallManager {
public:
    static MyInstall& GetInstance();

    Array<Array<int>> GetBonusItemRateTable() const override;
    // The amount is not lowered here: the ticket counter has its own limit.
    bool ExecuteApplyBonus(const Ref<BonusItem>& item) override;

private:
    MyInstall();

    void Provisioning(const Ref<BonusItem>& item) override;
};

}  // namespace brix::game
