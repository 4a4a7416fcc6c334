// The store's popularity, the bonuses that it earns, and its repute.
#include <algorithm>

#include "game/app/app_data.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/popular_bonus_data.h"
#include "game/sim/game_machine.h"
#include "game/sim/mapchip.h"
#include "game/state/icon_tag.h"
#include "game/state/user_data.h"
#include "ids/events.h"

namespace brix::game {
namespace {

// Adds what a row is worth with each generation and gender to the breakdown, and answers the sum.
int TallyAudiences(const GameData& game, int copies = 1) {
    int sum = 0;
    for (int slot = STOREPOPULAR_GENE00; slot <= STOREPOPULAR_GENDER01; ++slot) {
        const int points = slot <= STOREPOPULAR_GENE05 ? game.Get_generationPopular(slot - STOREPOPULAR_GENE00)
                                                       : game.Get_genderPopular(slot - STOREPOPULAR_GENDER00);
        UserData::storePopularData_[slot] += copies * points;
        sum += copies * points;
    }
    return sum;
}

// Further copies of a game cost ever more, cranes half as fast, but each stays worth at least 1.
// A copy costs from the moment it is placed, while it is still being built, but its own popularity counts only once
// it runs, as the total's rule sets: building a second of a game already on the floor first takes a point off, and the
// machine's popularity comes when the building is done.
int GetCopyPenalty(const GameData& game) {
    const int copiesPerStep = game.playHow_ == GameData::PLAYHOW_UFO ? 4 : 2;
    const int copies = game.Get_inStore_buildNum();
    int penalty = 0;
    for (int copy = 1; copy < copies; ++copy) penalty += Min(copy / copiesPerStep + 1, game.GetPopular() - 1);
    return penalty;
}

bool IsStoreFloor(const MapchipData& chip) {
    return chip.Check(MapchipData::FLAG_BASE_ROAD) || chip.buildAreaInfo_ == MapchipData::BUILDAREAINFO_BASE;
}

// This runs in every step, so the tiles are only counted, and each floor is valued once.
int TallyFloors() {
    const AppData& app = AppData::GetInstance();
    const auto& chips = app.mapchipData_;
    const auto isFloor = [&](int id) { return id != DATA_NONE && IsStoreFloor(*chips[id]); };
    std::vector<int> tiles(chips.Length());
    for (const auto& row : app.mapchip_) {
        for (const Ref<Mapchip>& tile : row) {
            if (isFloor(tile->mapchipDataId_)) {
                ++tiles[tile->mapchipDataId_];
            } else if (isFloor(tile->mapchipRoadDataId_)) {
                ++tiles[tile->mapchipRoadDataId_];
            }
        }
    }
    int sum = 0;
    for (int id = 0; id < chips.Length(); ++id) {
        if (tiles[id] == 0) continue;
        sum += TallyAudiences(*app.gameData_[GameData::gameData_initBaseRoad->id_ + chips[id]->dataIndex_], tiles[id]);
    }
    return sum;
}

// The next bonus once its mark is reached; before that, or when none is left, the last one at every new hundred.
Ref<PopularBonusData> FindDueBonus(int popular, int lastRewarded) {
    const auto& bonuses = AppData::GetInstance().popularBonusData_;
    const auto* next = std::ranges::find(bonuses, BaseData::STATE_UNFINDED, [](const auto& b) { return b->state_; });
    if (next != bonuses.end() && popular >= (*next)->termValue_) return *next;
    return popular / 100 > lastRewarded / 100 ? bonuses[bonuses.Length() - 1] : nullptr;
}

// The newest game machine, or failing that the newest of any kind.
String NameNewestGame(const Vector<Ref<GameMachine>>& machines) {
    if (machines.IsEmpty()) return "";
    Ref<GameData> game = machines.LastElement()->Get_gameData();
    for (const Ref<GameMachine>& machine : machines) {
        if (machine->Get_gameData()->Is_playInfo_gameMachine()) game = machine->Get_gameData();
    }
    return IconTag("genre", game->icon_) + game->Get_name();
}

}  // namespace

int UserData::Get_storePopular() {
    storePopularData_ = {};
    for (const Ref<GameMachine>& machine : gameMachineList_) {
        if (machine->state_ != GameMachine::STATE_BUILD) {
            storePopularData_[STOREPOPULAR_GAMEMACHINE] += machine->GetPopular();
        }
        // For the breakdown only: the machine's popularity has it in already.
        TallyAudiences(*machine->Get_gameData());
    }
    storePopularData_[STOREPOPULAR_ACTBONUS] = storePopularCommon_;

    int total = paramI_[PARAMI_POPULARALL_INIT_MINUSVALUE] + storePopularData_[STOREPOPULAR_GAMEMACHINE] +
                storePopularCommon_ + TallyFloors();
    for (const Ref<GameData>& game : AppData::GetInstance().gameData_) {
        if (game->Is_playInfo_gameMachine()) total -= GetCopyPenalty(*game);
    }
    return save_storePopular_ = ClampMin(total, 0);
}

void UserData::Set_storePopular_initMinusValue() {
    paramI_[PARAMI_POPULARALL_INIT_MINUSVALUE] = INIT_STOREPULAR - Get_storePopular();
}

void UserData::Add_storePopularCommon(int amount, int wait) {
    if (wait == 0) {
        storePopularCommon_ += amount;
    } else {
        addStorePopularList_.AddElement({amount, wait});
    }
}

void UserData::Update_addStorePopularList() {
    for (int i = addStorePopularList_.Size() - 1; i >= 0; --i) {
        if (--addStorePopularList_[i].wait > 0) continue;
        Add_storePopularCommon(addStorePopularList_[i].amount);
        addStorePopularList_.RemoveElementAt(i);
    }
}

void UserData::Check_storePopularEvent(int popular) {
    constexpr int kFamous = 10000;
    const Ref<PopularBonusData> bonus = FindDueBonus(popular, paramI_[PARAMI_POPULARBONUS_LASTVALUE]);
    if (!bonus) return;

    AppData& app = AppData::GetInstance();
    app.ExecEvent(EVENT_TOWNPOPULAR100, app.GetStoreName());
    app.ExecuteScript(bonus->execsScript_, app.GetStoreName() + "\t" + NameNewestGame(gameMachineList_));
    app.ExecEvent(EVENT_TP_LOCKOFF);
    app.ExecEvent(EVENT_BOOM);
    app.ExecEventOnce(EVENT_INIT_BOOM);
    bonus->ChangeState(BaseData::STATE_FINDED);
    paramI_[PARAMI_POPULARALL_METERLOCK] = ON;
    paramI_[PARAMI_POPULARBONUS_LASTVALUE] = Max(paramI_[PARAMI_POPULARBONUS_LASTVALUE], popular);
    if (popular >= kFamous) app.ExecEventOnce(EVENT_INIT_POPULAR10000);
}

int UserData::GetReputeIcon() const {
    return Is_boom() ? GameData::REPUTEICON_BOOM : GameData::Get_reputeIconIndex(Get_storeRepute());
}

void UserData::Add_reputeElse(int add) {
    paramI_[PARAMI_REPUTE_ELSE] = Clamp(paramI_[PARAMI_REPUTE_ELSE] + add, GameData::REPUTE_MIN, GameData::REPUTE_MAX);
}

void UserData::Progress_month_reputeElse() {
    constexpr int kKeptPercent = 70;
    paramI_[PARAMI_REPUTE_ELSE] = paramI_[PARAMI_REPUTE_ELSE] * kKeptPercent / 100;
}

}  // namespace brix::game
