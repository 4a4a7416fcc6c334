// The game's wallet. Nothing in the game earns or spends coins.
#pragma once

#include "framework/services/coin_manager.h"

namespace brix::game {

class MyCoin final : public CoinManager {
public:
    static MyCoin& GetInstance() {
        static MyCoin wallet;
        return wallet;
    }

    bool IsErr() const { return GetCoinList().IsEmpty(); }

private:
    MyCoin() = default;
};

}  // namespace brix::game
