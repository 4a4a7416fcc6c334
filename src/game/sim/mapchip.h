// One tile of the store's map: the chip it shows, the floor under it, the machine on it and its pass points.
#pragma once

#include "framework/base/point.h"
#include "framework/base/ref.h"
#include "framework/base/table.h"
#include "framework/base/vector3d.h"
#include "game/sim/route_node.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class GameData;
class GameMachine;
class MapchipData;

class Mapchip : public SearchFields<Mapchip> {
public:
    enum { TYPE_TENANT, TYPE_ROAD, TYPE_OBJ };

    static constexpr int FLAG_BUILD_ABLE = 1;
    static constexpr int FLAG_BUILDAREA_OUTSET = 4;

    // The pass points lie in three rows of three; row 0 is on the +y side.
    static constexpr int kPassPoints = 9;
    static constexpr int kCentrePassPoint = 4;
    // From the tile's corner on the map (X, and z as Y), and from its screen position.
    static constexpr Table<Point, kPassPoints> MAPCHIP_PASS_OFF_GPOS = {
        {{1, 99}, {50, 99}, {99, 99}, {1, 50}, {50, 50}, {99, 50}, {1, 1}, {50, 1}, {99, 1}}};
    static constexpr Table<Point, kPassPoints> MAPCHIP_PASS_OFF = {
        {{30, -3}, {42, -9}, {55, -15}, {17, -9}, {30, -15}, {42, -21}, {5, -15}, {17, -21}, {30, -27}}};
    // The points on the side of each direction, and those in front of a machine by its frame.
    static constexpr Table<Table<int, 3>, 4> BLOCKINFO_MOVEOKINDEX = {{{0, 1, 2}, {2, 5, 8}, {6, 7, 8}, {0, 3, 6}}};
    static constexpr Table<Table<int, 3>, 4> PASSABLE_DIRECT_DATA = {{{6, 7, 8}, {2, 5, 8}, {0, 1, 2}, {0, 3, 6}}};
    static constexpr Table<Point, kPassPoints> BLOCKINFO_OFFPOS = {
        {{-48, -48}, {0, -48}, {48, -48}, {-48, 0}, {0, 0}, {48, 0}, {-48, 48}, {0, 48}, {48, 48}}};

    Mapchip(int x, int y);
    void Init();

    // Null for the id -1.
    Ref<MapchipData> GetMapchipData() const;
    Ref<MapchipData> GetRoadMapchipData() const;
    Ref<MapchipData> GetMapchipDataExtensionMax() const;
    Ref<GameMachine> GetGameMachine() const { return gameMachine_; }
    void SetGameMachine(const Ref<GameMachine>& machine) { gameMachine_ = machine; }

    // Also lays the floor that the chip stands on, if it names one.
    void Set_mapchipDataId(int id);
    void BuildRoad(const Ref<GameData>& road);
    void BuildGameMachine(const Ref<GameMachine>& machine, int gameDataId, int frame);
    void DestructGameMachine(bool effect);
    void DestructRoad() {}
    void ChangeState(int /*next*/) {}
    // Records the door and the entrance of a door chip.
    void BuildObj_loadMap();

    // Whether a machine is used from this tile.
    bool Is_orderMapchip() const;
    bool Is_inStore() const;
    bool Is_passIndexAble(int passIndex) const;

    static Vector3D Get_mapchipPass_gpos(Point address, int passIndex);
    static Point Get_mapchipPass_spos(Point address, int passIndex);
    // Prefers a node that has links.
    RouteNode& Get_nearRouteNode(const Vector3D& pos);
    // A node of the nearest tile that has links; throws when none has.
    static RouteNode& Get_nearRouteNode_all(const Vector3D& pos);

    // The debugging overlay with the last search's cost.
    void Draw_afterZSort(Graphics& g) const;

    void Serialize(OutputStream& out) const;
    void Deserialize(InputStream& in);
    // Once the machines are loaded.
    void DeserializeFinal();

    // The store's list owns the machines.
    WeakRef<GameMachine> gameMachine_;
    int mapchipDataId_ = 0;
    int mapchipRoadDataId_ = 0;
    int mapchipFrame_ = 0;
    Point address_;
    // The tile form of the graph: the barred directions, and the points that may be stood on.
    Table<bool, 4> isNotRoute_{};
    Table<bool, kPassPoints> movableBlockInfo_{};
    // The chip that the tile has in the fully extended store.
    int extensionMaxData_ = 0;
    int flag_ = 0;
    Table<RouteNode, kPassPoints> routeNodeAry_{};

private:
    int deserialize_gameMachine_ = -1;
};

}  // namespace brix::game
