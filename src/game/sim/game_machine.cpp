// A machine's life cycle: setting up, the step, the end of construction and its balloons.
#include "game/sim/game_machine.h"

#include <algorithm>

#include "game/app/app_data.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/app/geometry.h"
#include "game/app/my_config.h"
#include "game/app/popup_ids.h"
#include "game/app/window_kind.h"
#include "game/app/window_request.h"
#include "game/data/game_data.h"
#include "game/data/generation_data.h"
#include "game/data/item_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/sp_corner_data.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "ids/events.h"

namespace brix::game {
namespace {

const std::vector<Ref<GameMachine>>& Machines() {
    return std::as_const(store::GameMachineList()).List();
}

// The smallest number that no machine holds.
int FirstFreeNumber(auto holds) {
    // With 0, 1 and 3 held the result is 2, so a number comes free again once its machine leaves
    // the list.
    int number = 0;
    while (std::ranges::any_of(Machines(), [&](const Ref<GameMachine>& other) { return holds(*other, number); })) {
        ++number;
    }
    return number;
}

// At most one milestone for each age group.
void ShowGenerationMilestones() {
    AppData& app = AppData::GetInstance();
    bool anyShown = false;
    for (const Ref<GenerationData>& generation : app.generationData_) {
        // A reference into the group's own record: the next++ below hands the window the present
        // index and moves the stored one on. A group that has passed two thresholds at once shows
        // the second at the next opening.
        int& next = generation->eventOccurIndex_;
        if (next >= GenerationData::EVENTOCCUR_DATA.Length()) continue;
        const int needed = GenerationData::EVENTOCCUR_DATA[next][GenerationData::EVENTOCCURIDX_TERMVALUE];
        if (store::StorePopularData()[STOREPOPULAR_GENE00 + generation->id_] < needed) continue;
        OpenWindow({.type = TYPE_GENERATION_BONUSUP, .value1 = generation->id_, .value2 = next++});
        anyShown = true;
    }
    if (anyShown) OpenWindow({.type = TYPE_GENERATION_ALLINFO});
}

void WarnWhenFloorIsFull() {
    AppData& app = AppData::GetInstance();
    if (store::NowRank() != 0 || app.CheckAlreadyEvent(EVENT_BUILDSPACE_NONE)) return;
    bool hasRoom = false;
    Map::ForEachTile([&](const Ref<Mapchip>& tile) {
        hasRoom |= !tile->gameMachine_ && tile->GetMapchipData()->buildAreaInfo_ == MapchipData::BUILDAREAINFO_BASE;
    });
    if (!hasRoom) app.ExecEvent(EVENT_BUILDSPACE_NONE);
}

}  // namespace

// gameAnime_ is a const pointer, so it is made here and stays for the machine's life; SetGameData
// only hands it another row.
GameMachine::GameMachine() : gameAnime_(std::make_unique<GameAnime>(*this)) {}

void GameMachine::Init(const Ref<GameData>& gameData, Point baseAddress) {
    SetGameData(gameData);
    baseAddress_ = baseAddress;
    uid_ = GetUniqueId();
    gameMachineUId_ = GetGameMachineUniqueId(gameData->id_);
    // Init leaves the machine open for play. One that is to be built over time has to be put into
    // STATE_BUILD afterwards, since Update calls BuildFinish from that state alone.
    ChangeState(STATE_NORMAL);
    if (gameData->playHow_ == GameData::PLAYHOW_UFO) ChooseFirstPrize(*gameData);
    if (gameData->Is_playInfo_gameMachine()) {
        // BuildFinish raises buildNum_, so this counts copies that have opened, not those still
        // under construction.
        const bool isFirstCopy = gameData->buildNum_ == 0;
        gameData->Add_repute(isFirstCopy ? GameData::ADDREPUTE::BUILD_NEW : GameData::ADDREPUTE::BUILD_NORMAL);
    }
    paramI_[PARAMI_ENDURANCE] = ENDURANCE_MAX;
    if (MyConfig::DEBUG_WORK_GAMEMACHINE_ANIME) gameAnime_->Init_main();
    UpdateParam();
}

// Cranes built one after another start with different prizes.
void GameMachine::ChooseFirstPrize(const GameData& row) {
    const bool sweets = row.Check(GameData::FLAG_UFO_SWEET);
    const Vector<Ref<ItemData>>& prizes = sweets ? ItemData::ufoSweetInitList : ItemData::ufoInitList;
    // Leaves ufoItem_ as it was, and keeps the remainder below from dividing by zero.
    if (prizes.IsEmpty()) return;
    const auto cranes = std::ranges::count_if(Machines(), [](const Ref<GameMachine>& other) {
        return other->Get_gameData()->playHow_ == GameData::PLAYHOW_UFO;
    });
    // Sweets are drawn at random, so they may repeat. Other cranes go round the list: with three
    // prizes and two cranes standing, (2 + 1) % 3 picks the first. The count takes in sweet cranes
    // too.
    ufoItem_ = prizes[sweets ? GameUtil::Random(prizes.Size()) : (cranes + 1) % prizes.Size()]->id_;
}

// The id and the animation's row have to change together. The parameters are not worked out again
// here; Init calls UpdateParam for that.
void GameMachine::SetGameData(const Ref<GameData>& gameData) {
    gameDataId_ = gameData->id_;
    gameAnime_->Set_gameData(gameData);
}

Ref<GameData> GameMachine::Get_gameData() const {
    return AppData::GetInstance().gameData_[gameDataId_];
}

int GameMachine::GetUniqueId() {
    return FirstFreeNumber([](const GameMachine& other, int number) { return other.uid_ == number; });
}

// Numbers each row's copies apart from other rows' copies, while uid_ is unique over all machines.
int GameMachine::GetGameMachineUniqueId(int gameDataId) {
    return FirstFreeNumber([&](const GameMachine& other, int number) {
        return other.gameDataId_ == gameDataId && other.gameMachineUId_ == number;
    });
}

Ref<GameMachine> GameMachine::Get_gameMachine_fromUid(int uid) {
    const auto found = std::ranges::find(Machines(), uid, &GameMachine::uid_);
    return found != Machines().end() ? *found : nullptr;
}

Ref<GameMachine> GameMachine::Get_breakDownGameMachine() {
    const auto found = std::ranges::find_if(Machines(), &GameMachine::Is_breakDown);
    return found != Machines().end() ? *found : nullptr;
}

// Build time and the blinking and hopping of marks are measured from stateCnt_, so even a change
// to the same state starts them afresh.
void GameMachine::ChangeState(int nextState) {
    state_ = nextState;
    stateCnt_ = 0;
}

void GameMachine::Update() {
    ++stateCnt_;
    if (paramI_[PARAMI_BUILDBONUSAROUND_CNT] > 0) --paramI_[PARAMI_BUILDBONUSAROUND_CNT];
    Update_fukidashi();
    if (MyConfig::DEBUG_WORK_GAMEMACHINE_ANIME) gameAnime_->Update_main();
    Proc_checkUserAddress();
    // A machine's opening brings up talks and windows by itself (a special corner found, a pair, a full floor): while
    // the player's press holds them back, it opens at a later step.
    if (state_ == STATE_BUILD && stateCnt_ >= Get_gameData()->buildTime_ &&
        !GameScreen::Get().HoldsTalksForThePlayer()) {
        BuildFinish();
    }
}

void GameMachine::BuildFinish() {
    AppData& app = AppData::GetInstance();
    const Ref<GameData> row = Get_gameData();
    if (!row->IsLocationTestGameData()) AnnounceOpening();
    // Has to leave STATE_BUILD, or the next Update would open the machine again and count it
    // twice.
    ChangeState(STATE_NORMAL);
    GameScreen::Get().SetAllDraw();
    ++row->buildNum_;
    ++store::BuildNum();

    if (row->playHow_ == GameData::PLAYHOW_UFO) app.ExecEventOnce(EVENT_INIT_SET_UFO, row->Get_iconAndName());
    SpCornerData::Update_spCorner(Map::Get_mapchip(baseAddress_));
    ShowGenerationMilestones();
    if (row->IsLocationTestGameData()) AddPopupMessage(PUPID_START_LOCATIONTEST, "");
    WarnWhenFloorIsFull();
}

// The puff stands off the base tile's point on the map, where y runs upward: at the tile's front corner, its foot,
// from which the picture rises over the machine, as the site's cloud did. It plays out in a moment, but stays as it
// is while a window holds the floor still.
void GameMachine::AnnounceOpening() {
    const Point foot = Map::GetScreenPos(baseAddress_) + Point(SIZE_W / 2, -SIZE_H);
    AddEffectAnime(EFFID_BUILD, foot.X, foot.Y, 0, 0);
    // The exchange clears the move flag, so the moved sign is used for one opening. Place 0 puts
    // the sign ahead of balloons already queued, and the popularity balloon joins at the end, to
    // start its own time when its turn comes.
    RegistFukidashi(std::exchange(isTenantMove_, false) ? TF_TYPE_OPEN_MOVEFINISH : TF_TYPE_OPEN, 0, 0,
                    BUILD_ANIME_TIME);
    RegistFukidashi(TF_TYPE_UP_POPULAR, kLastInQueue, Get_gameData()->Get_dispPopular(), 0);
}

bool GameMachine::RegistFukidashi(int type, int insertIndex, int value, int wait) {
    // The kind alone is compared, not the value: a second balloon of a queued kind is dropped even
    // with a new figure. TF_TYPE_GENEUP may queue several times.
    if (type != TF_TYPE_GENEUP && std::ranges::count(gameMachineFukidashi.List(), type, &Fukidashi::type) > 0)
        return false;
    // The count starts at minus the wait and the balloon stays hidden below zero: a wait of 10
    // with an end time of 44 holds the front for 54 steps.
    gameMachineFukidashi.InsertElementAt({type, -wait, value},
                                         insertIndex == kLastInQueue ? gameMachineFukidashi.Size() : insertIndex);
    return true;
}

void GameMachine::Update_fukidashi() {
    if (gameMachineFukidashi.IsEmpty()) return;
    Fukidashi& front = gameMachineFukidashi[0];
    // A balloon pushed back by an insertion at the front keeps its count and resumes later.
    // TF_END_TIME is indexed by kind, so a new kind needs its entry there. `front` is not valid
    // after the removal.
    if (++front.count >= TF_END_TIME[front.type]) gameMachineFukidashi.RemoveElementAt(0);
}

}  // namespace brix::game
