/*
 * Walks the machine kinds in table order and appends those still unfound that IsSoldAtRank accepts
 * for the store's present rank, without clearing the list.
 */
#include "game/data/shop_list.h"

#include "game/app/app_data.h"
#include "game/data/game_data.h"
#include "game/data/store.h"

namespace brix::game {

void Set_shop_gameSellList(Vector<Ref<GameData>>& list) {
    const int storeRank = store::NowRank();
    for (const auto& kind : AppData::GetInstance().gameData_) {
        if (kind->state_ == GameData::STATE_UNFINDED && kind->IsSoldAtRank(storeRank)) list.Add(kind);
    }
}

}  // namespace brix::game
