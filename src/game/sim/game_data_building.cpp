/*
 * Puts machines and floors on the map, takes them away again, and keeps the help line shown while
 * building. A build collects the tiles a machine covers, links machine and tiles to each other,
 * and only then adds it to the store's list, which the counts and the news read. Floors are laid
 * over the rectangle between firstSelectAddress and a second corner, but removed along a straight
 * line from it, so that address must be set before either. The help line falls back to the build
 * mode's prompt when the hold on another text runs out.
 */
#include "game/data/game_data.h"

#include <algorithm>
#include <cstdlib>

#include "framework/graphics/graphics.h"
#include "game/app/app_data.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/data/mapchip_data.h"
#include "game/data/row_queries.h"
#include "game/data/store.h"
#include "game/data/test_log.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "ids/events.h"

namespace brix::game {
namespace {

// Every message holds the help line for this many steps, a refusal too, so that each can be read: it still shows for
// a moment after the cursor has moved on to a cell where the machine can go.
constexpr int kHelpMsgUpdates = 20;
constexpr int kCranesForNews = 3;

// The tiles from one corner to the other, both included.
struct TileRange {
    Point from;
    Point to;

    // Sorts the corners, so `from` is never greater than `to` on either axis. Without this, a
    // selection dragged left or up would leave Count's loops empty.
    TileRange(Point a, Point b) : from(Min(a.X, b.X), Min(a.Y, b.Y)), to(Max(a.X, b.X), Max(a.Y, b.Y)) {}

    // Visits those that are on the map, and counts the ones for which `visit` is true.
    int Count(auto visit) const {
        int count = 0;
        for (int y = from.Y; y <= to.Y; ++y) {
            for (int x = from.X; x <= to.X; ++x) {
                // A selection may reach past the map's edge; those tiles are neither visited nor
                // counted.
                const Ref<Mapchip> tile = Map::IsInMap(x, y) ? Map::Get_mapchip(x, y) : nullptr;
                if (tile && visit(*tile)) ++count;
            }
        }
        return count;
    }
};

// From the first corner along the axis on which `end` is further away.
TileRange RemovalLine(Point end) {
    const Point start = GameData::firstSelectAddress;
    // A tie goes to the Y axis. From (2, 2) to (7, 4) the X distance of 5 beats 2, and the line
    // ends at (7, 2).
    const bool alongX = std::abs(end.X - start.X) > std::abs(end.Y - start.Y);
    return {start, alongX ? Point(end.X, start.Y) : Point(start.X, end.Y)};
}

// The tile at the address comes first.
Array<Ref<Mapchip>> GetFootprint(Point address, int pattern, int frame) {
    // The address itself must be on the map, for Build calls every tile in this list.
    Vector<Ref<Mapchip>> tiles = {Map::Get_mapchip(address)};
    // Two layouts serve all frames: frames 0 and 2 share one, 1 and 3 the other.
    const auto& offsets = GameData::SETMAPCHIP_ADDRESS[pattern][frame % 2];
    for (int i = 0; i < GameData::SETMAPCHIP_SIZE[pattern]; ++i) {
        const Ref<Mapchip> tile = Map::Get_mapchip(address + offsets[i]);
        // Offsets that lead off the map or to a tile already listed are dropped, so that each tile
        // is linked to the machine once.
        if (tile && !tiles.Contains(tile)) tiles.Add(tile);
    }
    return tiles.ToArray();
}

// Call it after the new machine is in the store's list, since the crane's count has to include it.
// The conditions don't exclude each other, so one build can bring more than one piece of news.
void RunBuildNews(const Ref<GameData>& kind) {
    AppData& app = AppData::GetInstance();
    if (kind == GameData::data_ufoData && kind->Get_inStore_buildNum() >= kCranesForNews) {
        app.ExecEventOnce(EVENT_NEWS_BUILD_UFO3);
    }
    if (kind == GameData::data_oshiboriData) app.ExecEventOnce(EVENT_NEWS_BUILD_OSHIBORI);
    if (kind == GameData::data_takoyakiData) app.ExecEventOnce(EVENT_NEWS_BUILD_TAKOYAKI);
    if (kind->playHow_ == GameData::PLAYHOW_MEDAL) app.ExecEventOnce(EVENT_NEWS_BUILD_MEDAL);
}

// The two NORMAL settings each leave out the side computed from `direct` and accept the rest. An
// unknown setting has no entrance.
bool IsEntrance(int access, int side, int direct) {
    switch (access) {
        case GameData::USEDIRECTINFO_ALL: return true;
        case GameData::USEDIRECTINFO_NORMAL_REVERSE: return side != MapchipData::GetDirectChange(direct);
        case GameData::USEDIRECTINFO_NORMAL: return side != MapchipData::GetDirectFromMapchipFrame(direct);
        default: return false;
    }
}

}  // namespace

// Creates the machine, links it to its tiles and enters it in the store. With `startConstruction`
// false, its state is left as Init set it, and the caller has to see to the rest.
Ref<GameMachine> GameData::Build(Point address, const Ref<GameData>& kind, int frame, bool startConstruction) {
    auto machine = MakeRef<GameMachine>();
    machine->Init(kind, address);
    machine->mapchipFrame_ = frame;
    machine->mapchips_ = GetFootprint(address, kind->mapchipPattern_, frame);
    if (startConstruction) {
        const bool takesTime = kind->Check(FLAG_BUILDANIME);
        machine->ChangeState(takesTime ? GameMachine::STATE_BUILD : GameMachine::STATE_NORMAL);
        // A kind without a building animation is finished on the spot; for the others BuildFinish
        // is not called here.
        if (!takesTime) machine->BuildFinish();
    }
    for (const auto& tile : machine->mapchips_) tile->BuildGameMachine(machine, kind->id_, frame);

    store::GameMachineList().Add(machine);
    RunBuildNews(kind);
    store::Count_testLogParam(TESTLOG_30_BUILD_NUM, 1);
    return machine;
}

// A tile that already has this floor is refused, so laying the same floor again counts as nothing
// to do.
bool GameData::TakesRoad(const Mapchip& tile, const GameData& floor) {
    const Ref<MapchipData> chip = tile.GetMapchipData();
    return chip && chip->Check(MapchipData::FLAG_BUILDABLE_ROAD) && tile.mapchipRoadDataId_ != floor.mapchipDataId_;
}

// With `isBuild` false it only counts the tiles that would change. Both ways use the same test, so
// the count matches what a build then does.
int GameData::BuildRoad(Point end, const Ref<GameData>& floor, bool isBuild) {
    return TileRange(firstSelectAddress, end).Count([&](Mapchip& tile) {
        if (!TakesRoad(tile, *floor)) return false;
        if (isBuild) tile.BuildRoad(floor);
        return true;
    });
}

// Counts each tile of the line that is on the map, whether or not it had a floor to remove.
int GameData::DestructRoad(Point end) {
    return RemovalLine(end).Count([](Mapchip& tile) {
        tile.DestructRoad();
        return true;
    });
}

// Draws only the two long sides of the strip, from the first tile's corners to the last tile's.
void GameData::Draw_roadDestructLine(Graphics& g, Point end) {
    const TileRange line = RemovalLine(end);
    const Point first = Camera::ConvertScreenToCamera(Map::GetScreenPos(line.from));
    const Point last = Camera::ConvertScreenToCamera(Map::GetScreenPos(line.to));
    const auto drawEdge = [&](Point firstCorner, Point lastCorner) {
        g.DrawLine(first.X + firstCorner.X, first.Y + firstCorner.Y, last.X + lastCorner.X, last.Y + lastCorner.Y);
    };

    // The corners of a tile's diamond.
    constexpr Point kLeft(0, STEP_Y), kTop(STEP_X, 0), kRight(2 * STEP_X, STEP_Y), kBottom(STEP_X, 2 * STEP_Y);
    g.SetColor(255, 0, 0);
    // Equal X means the line runs along Y. A single tile comes here too and gets its left-top and
    // bottom-right edges.
    if (line.from.X == line.to.X) {
        drawEdge(kLeft, kTop);
        drawEdge(kBottom, kRight);
    } else {
        drawEdge(kTop, kRight);
        drawEdge(kLeft, kBottom);
    }
}

// Any tile of the machine will do as the address. Where there is none, nothing happens.
void GameData::DestructTenant(Point address, bool withEffect) {
    const Ref<Mapchip> picked = Map::Get_mapchip(address);
    // This reference keeps the machine alive after the tiles and the list have let go of it, as
    // its data is still needed below.
    const Ref<GameMachine> machine = picked ? picked->GetGameMachine() : nullptr;
    if (!machine) return;
    for (const auto& tile : machine->mapchips_) tile->DestructGameMachine(withEffect);
    store::GameMachineList().RemoveElement(machine);
    machine->Get_gameData()->Add_repute(ADDREPUTE::BUILD_DESTRUCT);
    GameScreen::Get().SetAllDraw();
}

// Carries over identity, settings and records. The target's tiles and frame are not assigned here,
// so it can stand in another place or direction than the source.
void GameData::CopyGameMachine(const Ref<GameMachine>& source, const Ref<GameMachine>& target) {
    target->SetGameData(source->Get_gameData());
    target->uid_ = source->uid_;
    target->gameMachineUId_ = source->gameMachineUId_;
    target->flag_ = source->flag_;
    target->records_ = source->records_;
    target->recordsTotal_ = source->recordsTotal_;
    target->data_ = source->data_;
    target->paramUp_ = source->paramUp_;
    target->popular_ = source->popular_;
    target->gameLoseNum_ = source->gameLoseNum_;
    target->playData_ = source->playData_;
    target->difficultSetting_ = source->difficultSetting_;
    target->ufoItem_ = source->ufoItem_;
    target->playUfoItem_ = source->playUfoItem_;
    target->yearMedal_ = source->yearMedal_;
    target->yearMedalTotal_ = source->yearMedalTotal_;
    target->yearPrize_ = source->yearPrize_;
}

Vector<GameData::BuildInfo> GameData::Get_entranceAddressList(int addressType, int direct) const {
    Vector<BuildInfo> entrances;
    // Other address types have no entries and give an empty list.
    if (addressType != ADDRESSTYPE_ENTRANCE) return entrances;
    for (int side = 0; side < GameUtil::DIRECT.Length(); ++side) {
        if (!IsEntrance(useDirectInfo_, side, direct)) continue;
        entrances.Add({GameUtil::DIRECT[side], BUILDINFO_TYPE_ENTRANCE, MapchipData::GetDirectChange(side), false});
    }

    BuildInfo* main = nullptr;
    for (BuildInfo& entrance : entrances) {
        const Point at = entrance.offset;
        // The main entrance has the smallest Y and, among equals, the greatest X: (0, -1) beats
        // (1, 0), and (1, 0) beats (-1, 0). The pointer stays valid because nothing is added to
        // the list after this loop.
        if (!main || at.Y < main->offset.Y || (at.Y == main->offset.Y && at.X > main->offset.X)) main = &entrance;
    }
    if (main) main->mark = true;
    return entrances;
}

Vector<GameData::BuildInfo> GameData::Get_buildInfoList(int direct) const {
    return Get_entranceAddressList(ADDRESSTYPE_ENTRANCE, direct);
}

// Counts the tiles on the whole map that have this floor.
int GameData::Get_massNum() const {
    int count = 0;
    for (const auto& row : AppData::GetInstance().mapchip_) {
        count += CountRows(row, [this](const Mapchip& tile) { return tile.mapchipRoadDataId_ == mapchipDataId_; });
    }
    return count;
}

// The mode must be an index of TBMODE_HELPMSGS. A message still being held gives way to the new
// mode's prompt.
void GameData::ChangeTBMode(int mode) {
    buildMode = mode;
    SetHelpMsgInit();
}

void GameData::SetHelpMsgInit() {
    tbmode_helpMsg = TBMODE_HELPMSGS[buildMode];
    // At 0 there is no time limit: UpdateHelpMsg leaves the prompt alone until another text is
    // set.
    tbmode_helpMsgCnt = 0;
    tbmode_helpMsgId = 0;
}

void GameData::SetHelpMsg(const String& text) {
    tbmode_helpMsg = text;
    tbmode_helpMsgCnt = kHelpMsgUpdates;
    tbmode_helpMsgId = text == TBMODE_HELPMSG_NOTSELECT || text == TBMODE_HELPMSG_NOTMOVE ? 0 : DATA_NONE;
}

void GameData::HoldHelpMsg(const String& text) {
    // A text that isn't showing yet gets the full hold, so even one asked for in a single step can
    // be read.
    if (tbmode_helpMsg != text) return SetHelpMsg(text);
    // Two, for this step's UpdateHelpMsg takes one: the text stays, and once the hold stops, the next step's update
    // brings the prompt back at once.
    tbmode_helpMsgCnt = std::max(tbmode_helpMsgCnt, 2);
}

void GameData::UpdateHelpMsg() {
    // The first test keeps the count from going below 0. After a hold of 20, the twentieth call
    // brings back the prompt.
    if (tbmode_helpMsgCnt > 0 && --tbmode_helpMsgCnt == 0) SetHelpMsgInit();
}

// Goes through the store's list on every call. Machines still being built are included, as Build
// adds them at once.
int GameData::Get_inStore_buildNum() const {
    return CountRows(store::GameMachineList(),
                     [this](const GameMachine& machine) { return machine.gameDataId_ == id_; });
}

}  // namespace brix::game
