/*
 * Keeps two lists: the doors, and the queue points where guests line up. AddDoor fills both from
 * the map, and Update_autoDoor then moves each door one step per call according to who stands
 * near. The other methods are lookups by tile, which scan a list and give the first match, or
 * choices of a tile for a guest or clerk. Loading takes two stages, because the lines refer to
 * people by uid: Deserialize keeps the uids aside, and DeserializeFinal turns them into people
 * once those exist.
 */
#include "game/sim/auto_doors.h"

#include <algorithm>
#include <cstdlib>

#include "framework/io/stream_util.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/data/store_streams.h"
#include "game/sim/camera.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"

namespace brix::game {
namespace {

// From a door's first tile to its second, by the kind of the first.
constexpr Table<Point, 3> kSecondTile = {{{1, 0}, {0, 1}, {2, 0}}};

// First tiles have the even kinds 0, 2 and 4, so halving gives the table's index. A WIDE door at
// (5, 8) has 4 / 2 = 2, hence the step (2, 0) and the second tile (7, 8). The kind must stay below
// KIND_MAX.
Point SecondTileOf(const AutoDoor& door) {
    return Point(door.x, door.y) + kSecondTile[door.info / 2];
}

int Distance(const Point& a, const Point& b) {
    return std::abs(a.X - b.X) + std::abs(a.Y - b.Y);
}

// Passers-by never open a door, guests do so only when guestsCount is set, and everyone else
// always does. The area is the door's two tiles and one tile around them: for an ALONG_X door at
// (5, 8), X from 4 to 7 and Y from 7 to 9.
bool IsAnyoneNear(const AutoDoor& door, bool guestsCount) {
    const Point last = SecondTileOf(door);
    return std::ranges::any_of(AppData::GetInstance().humans_, [&](const Ref<Human>& human) {
        if (human->Is_charaType_passer() || (human->Is_charaType_guest() && !guestsCount)) return false;
        const Point& at = human->address_;
        return at.X >= door.x - AUTODOOR_AROUNDLEN && at.X <= last.X + AUTODOOR_AROUNDLEN &&
               at.Y >= door.y - AUTODOOR_AROUNDLEN && at.Y <= last.Y + AUTODOOR_AROUNDLEN;
    });
}

// Null for a door without a shutter, or at the edge of the map.
Ref<Mapchip> ShutterTileOf(const AutoDoor& door) {
    if (door.info == AutoDoor::ALONG_X) return Map::Get_mapchip(door.x + 1, door.y - 1);
    if (door.info == AutoDoor::ALONG_Y) return Map::Get_mapchip(door.x + 1, door.y);
    return nullptr;
}

template <class T>
T* FindFirst(Vector<T>& list, auto matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

// The kind of a second tile falls to the default and returns before anything is added, so a pair
// of tiles makes one door.
void AutoDoors::AddDoor(int x, int y, int info) {
    const auto addLine = [&](int dx, int dy, int direct) {
        autoDoorOrderList_.AddElement({{x + dx, y + dy}, direct, {}});
    };
    switch (info) {
        case AutoDoor::ALONG_X:
            addLine(-1, -1, DIRECT_LEFT);
            addLine(2, -1, DIRECT_RIGHT);
            break;
        case AutoDoor::ALONG_Y:
            addLine(1, -1, DIRECT_DOWN);
            addLine(1, 2, DIRECT_UP);
            break;
        case AutoDoor::WIDE:
            // Both entries name the door's own tile. With this door alone,
            // Get_autoDoorOrderAddress still has two addresses to draw from, and either gives the
            // same place.
            addLine(0, 0, DIRECT_UP);
            addLine(0, 0, DIRECT_UP);
            break;
        default: return;
    }
    autoDoorList_.AddElement({.x = x, .y = y, .info = info});
}

// With someone near, doorCnt falls from 10 to 0 in ten steps, and openWait is set to 40 on each
// step that the door is fully open. Once they leave, the wait runs down for 40 steps, then doorCnt
// climbs back to 10. If they leave while the door is half open, no wait was set and it starts to
// close at once.
void AutoDoors::Update_autoDoor() {
    const bool open = store::Is_storeOpenState(STORE_OPENSTATE_OPEN);
    const bool guestsCount = GameScreen::Get().Is_timeJudge(GameScreen::TIMEJUDGE_SHUTTER_OPEN);
    for (AutoDoor& door : autoDoorList_) {
        // Without this a door would stay open for the rest of its wait after the store closes.
        if (!open) door.openWait = 0;
        if (open && IsAnyoneNear(door, guestsCount)) {
            door.doorCnt = ClampMin(door.doorCnt - 1, 0);
            if (door.doorCnt == 0) door.openWait = AUTODOOR_OPENWAIT;
        } else if (door.openWait > 0) {
            --door.openWait;
        } else {
            door.doorCnt = ClampMax(door.doorCnt + 1, AUTODOOR_OPENTIME);
        }
    }
}

AutoDoor* AutoDoors::GetAutoDoorData(const Mapchip& mapchip) {
    return GetAutoDoorData(mapchip.address_.X, mapchip.address_.Y);
}

AutoDoor* AutoDoors::GetAutoDoorData(int x, int y) {
    return FindFirst(autoDoorList_, [&](const AutoDoor& door) {
        return (door.x == x && door.y == y) || SecondTileOf(door) == Point(x, y);
    });
}

QueuePoint* AutoDoors::Get_orderObj(int x, int y) {
    return FindFirst(autoDoorOrderList_, [&](const QueuePoint& line) { return line.address == Point(x, y); });
}

std::optional<Vector3D> AutoDoors::Get_orderPos(int n, int x, int y) {
    // The head of a line from its tile's corner, by the line's direction.
    constexpr Table<Vector3D, 4> kHead = {{{19.999998f, 0, -50}, {0, 0, 80}, {19.999998f, 0, 100}, {150, 0, 80}}};
    constexpr int kSpacing = 30;
    const QueuePoint* line = Get_orderObj(x, y);
    if (line == nullptr) return std::nullopt;
    // Places are 30 units apart along the line's direction, so n = 2 stands 60 units from the
    // head.
    const Point along = GameUtil::DIRECT[line->direct];
    return Camera::ConvertAddressToGlobal(line->address) + kHead[line->direct] +
           Vector3D(static_cast<float>(n * kSpacing * along.X), 0, static_cast<float>(n * kSpacing * along.Y));
}

// The line grows away from its head and people face back towards it: of four directions, 3 becomes
// (3 + 2) % 4 = 1. The 0 for a tile without a line is also a real direction, so use Get_orderObj
// to tell them apart.
int AutoDoors::Get_orderDirect(int x, int y) {
    const QueuePoint* line = Get_orderObj(x, y);
    return line == nullptr ? 0 : (line->direct + 2) % GameUtil::DIRECT.Length();
}

Point AutoDoors::Get_autoDoorOrderAddress(int x, int y) const {
    Vector<Point> addresses;
    for (const QueuePoint& line : autoDoorOrderList_) addresses.AddElement(line.address);
    GameUtil::SortAscending(addresses, [&](const Point& address) { return Distance(address, {x, y}); });
    // Arrivals from the upper right part of the map are spread over the two nearest lines; all
    // others take the nearest. There must be at least one door, which brings the two entries
    // needed.
    const bool takesNearest = x < Map::MAPCHIP_WNUM / 2 || y > Map::MAPCHIP_HNUM / 2;
    return addresses[takesNearest ? 0 : GameUtil::Random(2)];
}

Ref<Mapchip> AutoDoors::Get_shutterWorkMapchip() const {
    for (const AutoDoor& door : autoDoorList_) {
        if (door.info != AutoDoor::ALONG_X) continue;
        if (Ref<Mapchip> tile = ShutterTileOf(door)) return tile;
    }
    return nullptr;
}

Ref<Mapchip> AutoDoors::Get_shutterPosMapchip() const {
    // Shuffles a copy, because the order of the real list decides which door the lookups find
    // first and pointers into it may be held.
    Vector<AutoDoor> doors = autoDoorList_;
    GameUtil::Shuffle(doors);
    for (const AutoDoor& door : doors) {
        if (Ref<Mapchip> tile = ShutterTileOf(door)) return tile;
    }
    return nullptr;
}

AutoDoor* AutoDoors::Get_shutterPosMapchip_autoDoorInfo(int x, int y) {
    // Two steps just cover the tiles of ShutterTileOf: (x + 1, y - 1) is at distance 2 and (x + 1,
    // y) at distance 1.
    constexpr int kReach = 2;
    return FindFirst(autoDoorList_, [&](const AutoDoor& door) {
        return (door.info == AutoDoor::ALONG_X || door.info == AutoDoor::ALONG_Y) &&
               Distance({door.x, door.y}, {x, y}) <= kReach;
    });
}

void AutoDoors::Serialize(OutputStream& out) const {
    StoreWriter writer(out);
    writer.List(autoDoorList_, [&](const AutoDoor& d) { writer.Shorts(d.x, d.y, d.info, d.doorCnt, d.openWait); });
    writer.List(autoDoorOrderList_, [&](const QueuePoint& line) {
        writer.Shorts(line.address.X, line.address.Y, line.direct);
        writer.List(line.humanList, [&](const Ref<Human>& human) { writer.Ints(human->uid_); });
    });
}

void AutoDoors::Deserialize(InputStream& in) {
    StoreReader reader(in);
    reader.List(autoDoorList_, [&](AutoDoor& door) {
        reader.Shorts(door.x, door.y, door.info, door.doorCnt, door.openWait);
        // The kind later indexes kSecondTile, so a damaged record has to be caught here.
        CheckIndex(door.info, AutoDoor::KIND_MAX);
    });
    deserialize_orderHumanUidList_.Clear();
    reader.List(autoDoorOrderList_, [&](QueuePoint& line) {
        reader.Shorts(line.address.X, line.address.Y, line.direct);
        CheckIndex(line.direct, GameUtil::DIRECT.Length());
        Vector<int> uids;
        reader.List(uids, [&](int& uid) { reader.Ints(uid); });
        // One entry per line, even an empty one, since DeserializeFinal matches the two lists by
        // index. The lines must not be reordered in between.
        deserialize_orderHumanUidList_.AddElement(uids);
    });
}

void AutoDoors::DeserializeFinal() {
    for (int i = 0; i < Min(autoDoorOrderList_.Size(), deserialize_orderHumanUidList_.Size()); ++i) {
        for (const int uid : deserialize_orderHumanUidList_[i]) {
            if (const Ref<Human> human = Human::Get_humanFromUid(uid)) {
                autoDoorOrderList_[i].humanList.AddElement(human);
            } else {
                // A missing person is left out and those behind move up: uids 7, 9, 12 without 9
                // become a line of 7 and 12.
                Log::Info(String("■UserData DeserializeFinal() uid=") + uid + "のhumanがいなくなりました");
            }
        }
    }
    // Emptied so that a second call does not put the same people in line twice.
    deserialize_orderHumanUidList_.Clear();
}

}  // namespace brix::game
