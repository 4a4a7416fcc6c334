#include "framework/platform/log.h"
#include "game/app/soft_label.h"
#include "game/data/game_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/sp_corner_data.h"
#include "game/screens/game_form.h"
#include "game/screens/game_form_support.h"
#include "game/screens/game_view.h"
#include "game/sim/game_machine.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/sim/route_links.h"
#include "ids/events.h"
#include "ids/sound.h"

namespace brix::game {

using namespace screen;

namespace {

constexpr int kDirections = 4;

// A refusal may come without a reason.
struct Verdict {
    bool allowed;
    const char* reason = nullptr;
};

Verdict Judge(const Mapchip& tile, int mode) {
    const Point at = tile.address_;
    const Ref<MapchipData> chip = tile.GetMapchipData();
    const bool isBuildArea = chip->buildAreaInfo_ == MapchipData::BUILDAREAINFO_BASE;
    const Verdict onPremises = {Map::IsInMap(at.X, at.Y), GameData::TBMODE_HELPMSG_OUTTOWN};
    const Verdict offEntrance = {!App().map_->Is_storeEntrance(at.X, at.Y), GameData::TBMODE_HELPMSG_STOREENTRANCE};

    switch (mode) {
        case GameData::TBMODE_B_TENANT:
            if (!isBuildArea) return {false, GameData::TBMODE_HELPMSG_NOTSELECT};
            return offEntrance.allowed ? onPremises : offEntrance;
        case GameData::TBMODE_D_TENANT: return onPremises;
        case GameData::TBMODE_B_ROAD1:
            if (!onPremises.allowed) return onPremises;
            return {(chip->flag_ & MapchipData::FLAG_BUILDABLE_ROAD) != 0, GameData::TBMODE_HELPMSG_NOTSELECT};
        case GameData::TBMODE_M_TENANT1: return {tile.GetGameMachine() != nullptr};
        case GameData::TBMODE_M_TENANT2:
            if (at == GameData::firstSelectAddress) return {true};
            if (!isBuildArea || tile.GetGameMachine()) return {false, GameData::TBMODE_HELPMSG_NOTMOVE};
            return offEntrance;
        default: return {true};
    }
}

template <class Predicate>
void MarkBuildable(Predicate isBuildable) {
    for (const Array<Ref<Mapchip>>& row : App().mapchip_) {
        for (const Ref<Mapchip>& tile : row) {
            tile->flag_ &= ~Mapchip::FLAG_BUILD_ABLE;
            if (isBuildable(*tile)) tile->flag_ |= Mapchip::FLAG_BUILD_ABLE;
        }
    }
}

void RefreshFloor(Point address) {
    Update_isNotRoute();
    SpCornerData::Update_spCorner(Map::Get_mapchip(address));
}

void ReportBuilt() {
    GameData::SetHelpMsg(GameData::TBMODE_HELPMSG_BUILD);
    App().PlaySe(RESSOUND_SND_SE_PUT);
}

void PlaceMachine(Point address, const Ref<GameData>& game, int frame, bool isPayTicket) {
    GameData::Build(address, game, frame, true);
    ReportBuilt();
    if (!isPayTicket) {
        const int price = game->IsLocationTestGameData() ? 0 : game->Get_buildCost();
        Store().CheckPay_costType_value(COSTTYPE_MONEY, price, false, true, RECORD_ID_BUILD);
    }
    GameView::GetInstance().AddEffect(TouchEffect::ID_MAPCHIP, 0, 0, GameView::TEX_NONE, nullptr)->arg_ =
        TouchEffect::Chip{address.X, address.Y, game->mapchipDataId_, frame};
    RefreshFloor(address);
    if (game->Is_playInfo_gameMachine()) ++Store().paramI_[PARAMI_GAME_BUILDNUM];
}

// A stretch whose tiles all carry this floor already, or take none, lays nothing and costs nothing; "Placed" and the
// sound of building told of floor that had not been laid. The help line gives the refusal of a tile that takes no
// floor instead, and the next stretch starts from a new first corner, as after one that was laid.
void LayRoad(Point corner, const Ref<GameData>& road, bool isPayTicket) {
    const int tiles = GameData::BuildRoad(corner, road, true);
    GameData::ChangeTBMode(GameData::TBMODE_B_ROAD1);
    if (tiles == 0) return GameData::SetHelpMsg(GameData::TBMODE_HELPMSG_NOTSELECT);
    if (!isPayTicket) App().SubMoney(tiles * road->Get_buildCost(), RECORD_ID_BUILD);
    ReportBuilt();
}

void MoveMachine(Point destination, bool isPayTicket) {
    const Ref<GameMachine> original = Map::Get_mapchip(GameData::firstSelectAddress)->GetGameMachine();
    const auto copy = MakeRef<GameMachine>();
    GameData::CopyGameMachine(original, copy);
    GameData::DestructTenant(GameData::firstSelectAddress, false);

    const Ref<GameMachine> moved =
        GameData::Build(destination, original->Get_gameData(), GameData::buildMapchipFrame, true);
    moved->isTenantMove_ = true;
    GameData::CopyGameMachine(copy, moved);
    GameData::ChangeTBMode(GameData::TBMODE_M_TENANT1);
    App().PlaySe(RESSOUND_SND_SE_PUT);
    if (!isPayTicket) App().SubMoney(GameData::COST_MOVE, RECORD_ID_BUILD);
    RefreshFloor(destination);
}

}  // namespace

Ref<GameData> GameForm::GetSelectGame() const {
    return GameData::buildMode == GameData::TBMODE_M_TENANT1 ? nullptr : GameData::buildGameData;
}

Ref<GameData> GameForm::GetPlacedGame() const {
    return GameData::buildMode == GameData::TBMODE_D_TENANT ? nullptr : GetSelectGame();
}

bool GameForm::CanRotate() const {
    const Ref<GameData> game = GetPlacedGame();
    return game && Check(game->flag_, GameData::FLAG_ROTATE);
}

// The cursor stays on the machine just placed, as placing goes on for the next one: that tile takes nothing now, but
// it is no refusal of what the player did, so the help line names no reason. Where a taken tile keeps its reason on
// the help line while the cursor rests there, this one keeps "Placed": the prompt for the next machine would invite a
// second build on it. "Placed" shows no price, as the help line's rules set, for OK there takes nothing; so the hold
// ends as the cursor moves on, where OK builds and pays again: "Placed" lasts only what is left of its twenty steps
// from the OK, and once they have run the prompt for the next machine comes back at once with the price that OK then
// takes. Started again on leaving, it showed no price for a second over a tile where OK charged the full one. Over the
// machine just placed the preview stays shown rather than blink.
bool GameForm::ChBuild(int ax, int ay) {
    return ChBuild(ax, ay, GameData::buildMode, !IsJustBuilt({ax, ay}) && !IsStartTile({ax, ay}));
}

bool GameForm::IsJustBuilt(Point tile) const {
    return builtTile_ == tile && tile == Camera::camera_address && state_ == STATE_BUILD &&
           GameData::buildMode == GameData::TBMODE_B_TENANT;
}

// Placing starts wherever the view's cursor stood, often on a machine in a full arcade. Until the player moves the
// cursor off that tile, or presses OK on it, the help line keeps asking where the machine goes: a reason named at once
// reads as a build that failed before anything was tried. The cannot-place cross still marks the tile.
bool GameForm::IsStartTile(Point tile) const {
    return startTile_ == tile && state_ == STATE_BUILD;
}

bool GameForm::ChBuild(int ax, int ay, int buildMode, bool updateHelpMsg) {
    if (!Map::InMap(ax, ay)) return false;
    const Verdict verdict = Judge(*Map::Get_mapchip(ax, ay), buildMode);
    if (!verdict.allowed && verdict.reason && updateHelpMsg) GameData::SetHelpMsg(verdict.reason);
    return verdict.allowed;
}

int GameForm::Get_buildCost(bool isPayTicket) const {
    const Ref<GameData> game = GetSelectGame();
    if (game && game->IsLocationTestGameData()) return 0;
    switch (GameData::buildMode) {
        case GameData::TBMODE_B_ROAD2: {
            const int price = game->Get_buildCost() * GameData::BuildRoad(Camera::camera_address, game, false);
            return isPayTicket ? UserData::Get_enConvertTicket(price) : price;
        }
        case GameData::TBMODE_D_TENANT: return GameData::COST_DESTRUCT;
        case GameData::TBMODE_M_TENANT1:
        case GameData::TBMODE_M_TENANT2: return GameData::COST_MOVE;
        default: return game ? game->Get_buildCost(isPayTicket) : 0;
    }
}

GameForm::Step GameForm::UpdateBuild() {
    if (Store().Proc_payTicket_update(CHECKPAYTICKET::BUILD)) {
        ProcBuild(Camera::camera_address, GameData::buildMapchipFrame, true);
        return Step::EndFrame;
    }

    if (builtTile_ != Camera::camera_address) builtTile_.reset();
    if (startTile_ != Camera::ConvertScreenToAddress(Camera::Truncate(Camera::cursor_pos))) startTile_.reset();
    if (IsJustBuilt(Camera::camera_address)) GameData::HoldHelpMsg(GameData::TBMODE_HELPMSG_BUILD);
    GameData::UpdateHelpMsg();
    Update_rotateInfo();
    for (const Ref<GameMachine>& machine : Store().gameMachineList_) machine->Update_fukidashi();

    if (Pressed(Canvas::KEY_SELECT)) return ConfirmBuild() ? Step::EndFrame : Step::Continue;
    if (IsPushSoftLabel(SOFT_MODORU)) CancelBuild();
    return Step::Continue;
}

// False when the place or the price stands in the way. Every tile of the machine's footprint is judged, not only the
// one under the cursor, so a machine that is larger than a tile is refused on a free tile when a tile beside it is
// taken; the refusal then stays on the hint line for its while even after the cursor has moved on. The footprint is
// that of the machine's turn: the tiles that the build will take.
// OK with the cursor still on the machine just placed asks for nothing new: a tap of an arrow moves the cursor a few
// pixels, within the tile, so OK after a tap or two lands there again. It is neither a second build nor a refusal, and
// the hint line goes on saying "Placed".
// In removal the cursor starts where the view's cursor stood, as in every build mode, so it may start on a machine the
// player has not pointed at yet; OK takes that machine away at once, with no question, and pays nothing back.
bool GameForm::ConfirmBuild() {
    const Point cursor = Camera::camera_address;
    if (IsJustBuilt(cursor)) return false;
    if (const Ref<GameData> game = GetSelectGame()) {
        const int pattern = game->mapchipPattern_;
        const auto& footprint = GameData::SETMAPCHIP_ADDRESS[pattern][GameData::buildMapchipFrame % 2];
        for (int i = 0; i < GameData::SETMAPCHIP_SIZE[pattern]; ++i) {
            const Point offset = GetPlacedGame() ? footprint[i] : Point();
            if (!ChBuild(cursor.X + offset.X, cursor.Y + offset.Y, GameData::buildMode, true)) {
                builtTile_.reset();
                startTile_.reset();
                return false;
            }
        }
    }

    const int price = GameData::buildMode == GameData::TBMODE_B_ROAD1 ? 0 : Get_buildCost(false);
    if (price > 0 && !App().ChPayMoney(price)) {
        App().ExecEvent(EVENT_NONE_MONEY);
        // The tickets are offered however many are held, on purpose: a Yes with too few is answered by the talk of
        // the shortage, and nothing is built or taken.
        Store().Proc_payTicket_check(CHECKPAYTICKET::BUILD, Get_buildCost(true));
        return false;
    }
    ProcBuild(cursor, GameData::buildMapchipFrame, false);
    return true;
}

void GameForm::CancelBuild() {
    const int mode = GameData::buildMode;
    if (mode == GameData::TBMODE_B_ROAD2) return GameData::ChangeTBMode(GameData::TBMODE_B_ROAD1);
    if (mode == GameData::TBMODE_M_TENANT2) {
        GameData::ChangeTBMode(GameData::TBMODE_M_TENANT1);
        return SetSoftLabels(softLabels_[STATE_BUILD].left, softLabels_[STATE_BUILD].right);
    }

    ChangeState(STATE_MAIN);
    MarkBuildable([](const Mapchip&) { return false; });
    if (mode == GameData::TBMODE_B_TENANT && GetSelectGame()->IsLocationTestGameData()) {
        App().ExecEvent(EVENT_INIT_LOCATE_CANCEL);
    }
}

void GameForm::ProcBuild(Point address, int mapchipFrame, bool isPayTicket) {
    const Ref<Mapchip> tile = Map::Get_mapchip(address);
    if (!tile) return;
    SetAllDraw();

    const Ref<GameMachine> machine = tile->GetGameMachine();
    switch (GameData::buildMode) {
        case GameData::TBMODE_B_TENANT:
            PlaceMachine(address, GetSelectGame(), mapchipFrame, isPayTicket);
            builtTile_ = address;
            break;
        case GameData::TBMODE_B_ROAD1:
            GameData::BuildRoadFirstSelect(address);
            GameData::ChangeTBMode(GameData::TBMODE_B_ROAD2);
            break;
        case GameData::TBMODE_B_ROAD2: LayRoad(address, GetSelectGame(), isPayTicket); break;
        case GameData::TBMODE_D_TENANT:
            if (machine && machine->Get_gameData()->IsLocationTestGameData()) {
                App().ExecEvent(EVENT_LOCATIONTEST_NOTDESTRUCT);
            } else if (machine) {
                Destruct_gameMachine(address, machine->Get_gameData(), true);
            }
            break;
        case GameData::TBMODE_M_TENANT1:
            if (machine) PickMachine(address, *machine);
            break;
        case GameData::TBMODE_M_TENANT2: MoveMachine(address, isPayTicket); break;
        default: break;
    }
}

void GameForm::PickMachine(Point address, const GameMachine& machine) {
    if (machine.Get_gameData()->IsLocationTestGameData()) {
        App().ExecEvent(EVENT_LOCATIONTEST_NOTMOVE);
        return;
    }
    GameData::buildGameData = machine.Get_gameData();
    GameData::MoveTenantFirstSelect(address);
    GameData::ChangeTBMode(GameData::TBMODE_M_TENANT2);
    Update_buildable();
    Update_rotateInfo();
}

void GameForm::Destruct_gameMachine(Point address, const Ref<GameData>& gameData, bool isGameForm) {
    Log::Info(Concat("GameForm: removing ", gameData->name_, " at ", address.X, ",", address.Y));
    GameData::DestructTenant(address, true);
    if (isGameForm) {
        GameData::SetHelpMsg(GameData::TBMODE_HELPMSG_DESTRUCT);
        App().PlaySe(RESSOUND_SND_SE_DESTRUCT);
        // Removing is free and pays nothing back, as the game's own guide tells; the entry keeps the month's
        // accounts of building.
        App().SubMoney(GameData::COST_DESTRUCT, RECORD_ID_BUILD);
    }
    TheCamera().subGameMachine_ = nullptr;
    RefreshFloor(address);
}

void GameForm::Update_buildable() {
    MarkBuildable([](const Mapchip& tile) { return Judge(tile, GameData::buildMode).allowed; });
}

void GameForm::Update_rotateInfo() {
    if (!Map::InMap(Camera::camera_address)) return;
    const int left = CanRotate() ? SOFT_ROTATE : SOFT_NONE;
    if (GetLeftSoftLabel() != game::softLabels_[left]) SetSoftLabels(left, SOFT_MODORU);
    if (!IsPushSoftLabel(SOFT_ROTATE)) return;

    int& direction = GameData::buildMapchipFrame;
    if (direction < 0 || direction >= kDirections) direction = 0;
    direction = (direction + 1) % kDirections;
    stateCnt_ = 0;  // The preview blinks, and so starts again visible.
    // Turned from the corner or by its key as from the view's button: the player has looked at placement since the
    // click that slid the view, and the next click at that click's spot is the player's own.
    buildSlideClick_.reset();
    App().PlaySe(RESSOUND_SND_06DECIDE);
}

}  // namespace brix::game
