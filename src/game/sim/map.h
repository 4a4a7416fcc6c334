// The store's map. The tiles themselves are AppData's grid; this class loads, saves, queries and draws them.
//
// A tile address counts columns and rows. A map position has 100 units to a tile in x and z. A screen position is
// isometric, with y growing upwards; a tile's is the left end and the upper edge of its diamond.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/rect.h"
#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class GameData;
class GameMachine;
class Mapchip;
class RivalData;

class Map {
public:
    static constexpr int STEP_W = 60;
    static constexpr int STEP_H = 30;
    static constexpr int RIVAL_MAPCHIP_W = 28;
    static constexpr int RIVAL_MAPCHIP_H = 14;
    // How far in front of its ground a standing thing sorts.
    static constexpr int kRaisedDepth = 115;
    // The percentage of the outskirts' trees that a new game clears.
    static constexpr int GAMESTART_TREE_CHANGERATE = 0;

    void Init();

    // --- Tiles ---

    // Null outside the map.
    static Ref<Mapchip> Get_mapchip(int x, int y);
    static Ref<Mapchip> Get_mapchip(Point address) { return Get_mapchip(address.X, address.Y); }
    // Null for an empty tile too.
    static Ref<GameMachine> GetMachineAt(Point address);
    // Row by row from y = 0.
    static void ForEachTile(const std::function<void(const Ref<Mapchip>&)>& visit);
    // By the grid's own size, and by the size last read.
    static bool InMap(int x, int y);
    static bool InMap(Point address) { return InMap(address.X, address.Y); }
    static bool IsInMap(int x, int y);
    static Point GetScreenPos(Point address) { return MAPCHIP_SPOS[address.Y][address.X]; }
    // A tile's corner and its centre, at height 0.
    static Vector3D GetGlobalPosFromAddress(int x, int y);
    static Vector3D GetGlobalPosFromAddress(Point address) { return GetGlobalPosFromAddress(address.X, address.Y); }
    static Vector3D GetGlobalPosFromAddressCenter(int x, int y);
    static Vector3D GetGlobalPosFromAddressCenter(Point at) { return GetGlobalPosFromAddressCenter(at.X, at.Y); }
    static Vector3D ChangeScreenToGlobal(int sx, int sy);
    bool Is_storeEntrance(int x, int y) const { return entranceAddressList_.Contains({x, y}); }

    // --- Machines that are played in pairs ---

    // The kind of pair that a new machine would make, or -1. `list` gets its address and its partner's.
    static int Get_build_cooperateInfo(const Ref<GameData>& gameData, Point address, int direct,
                                       Vector<Point>* list = nullptr);
    static void Proc_cooperateInfo();
    // Pairs and special corners.
    static void Proc_updateGameMapInfo();
    void Update_mapEva() {}

    // --- Files. CreateMap, LoadMap and LoadMapMax throw when a plan is broken ---

    static void CreateMap();
    void LoadMap(const Bytes& plan);
    static void LoadMapMax(const Bytes& plan);
    static void LoadMapRival(const Bytes& plan);
    // From the game's map archive; a failure is only logged.
    static void LoadMapRival();

    void Serialize(OutputStream& out) const;
    void Deserialize(InputStream& in);

    // --- Drawing: both layers only file requests in the depth-sorted list ---

    static void Draw(Graphics& g, bool isStaticRender);
    static void Draw_searchRoutePass();
    // Of the machines whose picture shows at the view point, the one drawn in front, with the depth it is drawn at.
    static Ref<GameMachine> FindMachineDrawnAt(Point view, int* depth = nullptr);
    // The box round the machine's picture as the floor draws it now, at the view point of its tile; none when its tile
    // is gone.
    static std::optional<Rect> GetMachinePictureBox(const GameMachine& machine);

    // --- The rivals' town ---

    static Point GetRivalWindowSPos(int x, int y);
    static Point GetRivalWindowAddress(int sx, int sy);
    // -1 outside the town.
    static int Get_rivalMapchipDataId(int x, int y);
    static Point GetRivalMakerPos(const Ref<RivalData>& rival);
    // The rival whose building is at or next to the cell, or null.
    static Ref<RivalData> Get_makerData_fromAroundAddress(int x, int y);
    static void Draw_mapRival(Graphics& g, const Vector3D& cameraPos);
    static void Draw_rivalStore2(Graphics& g, int ox, int oy, int makerDataId);

    // Where people enter the map. Every machine should be reachable from the first.
    Array<Point> appearPoint_;
    Vector<Point> entranceAddressList_;

    static inline int MAPCHIP_WNUM = 0;
    static inline int MAPCHIP_HNUM = 0;
    static inline int MAPCHIP_WNUM2 = 0;
    static inline int MAPCHIP_HNUM2 = 0;
    // By y, then x.
    static inline Array<Array<Point>> MAPCHIP_SPOS;
    // Areas that a plan may mark by two corners. No rule reads them.
    static inline Array<std::array<Point, 2>> TOWN_ADDRESS;
    static inline Array<std::array<Point, 2>> MONSTERAPPEAR_ADDRESS;
    static inline int DISP_BUILDAREA = 1;
    static inline bool DISP_ENEMYAREA = false;

private:
    // Replaces the grid by one of blank tiles.
    static void CreateGrid(int width, int height);
};

}  // namespace brix::game
