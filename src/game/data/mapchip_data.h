// A row of "mapchip_main.txt": one kind of tile of the store's map, with how it is drawn and how it may be crossed.
#pragma once

#include <optional>
#include <vector>

#include "framework/base/point.h"
#include "framework/base/rect.h"
#include "framework/base/vector3d.h"
#include "game/data/base_data.h"
#include "game/data/game_display.h"

namespace brix::game {

class GameData;

class MapchipData final : public BaseData {
public:
    static constexpr int FLAG_GROUND = 1 << 0, FLAG_ROAD = 1 << 1, FLAG_OUTMAP = 1 << 2, FLAG_INSTORE = 1 << 3,
                         FLAG_INSTORE_LIGHT = 1 << 4, FLAG_BUILDABLE_ROAD = 1 << 5, FLAG_CLERKUSEPOS = 1 << 6,
                         FLAG_BASE_ROAD = 1 << 7, FLAG_BASE_ROAD_OUT = 1 << 8, FLAG_BASE_ROAD_OUTWALK = 1 << 9,
                         FLAG_BASE_BUILDAREA = 1 << 10, FLAG_GM_DISPLAYANIME = 1 << 11, FLAG_GM_UPDOWN = 1 << 12,
                         FLAG_GM_COVERDRAW = 1 << 13, FLAG_GM_ANIMEDRAW = 1 << 14, FLAG_ENTRANCE_GROUND = 1 << 15,
                         FLAG_BASE_OUT_TREE = 1 << 16, FLAG_BASE_OUT_ROAD = 1 << 17, FLAG_SET_CHAIR = 1 << 18,
                         FLAG_INSTORE_RIGHTBTM = 1 << 19;
    static constexpr int MOVABLEBLOCKTYPE_ROAD = 0, MOVABLEBLOCKTYPE_GAMEMACHINE = 1, MOVABLEBLOCKTYPE_OUTOBJ = 2;
    static constexpr int WALLINFO_NONE = -1, WALLINFO_UP = 0, WALLINFO_LEFT = 1, WALLINFO_LEFTDOWN = 2,
                         WALLINFO_DOWN = 3, WALLINFO_RIGHT = 4, WALLINFO_RIGHTUP = 5;
    static constexpr int BUILDAREAINFO_NONE = -1, BUILDAREAINFO_BASE = 0, BUILDAREAINFO_OUT1 = 1,
                         BUILDAREAINFO_OUT2 = 2;
    static constexpr int MAPCHIPANIMETYPE_NONE = -1, MAPCHIPANIMETYPE_ANIME = 0, MAPCHIPANIMETYPE_BIG00 = 1;
    static constexpr int BUILDLAYOUTPATTERN_NORMAL = 0, BUILDLAYOUTPATTERN_BIG = 1, BUILDLAYOUTPATTERN_FLOOR = 2;
    static constexpr int SEASONINFO_TYPE = 0, SEASONINFO_INDEX = 1;
    static constexpr int SEASONINFOTYPE_NONE = 0, SEASONINFOTYPE_SPRING_WINTER = 1, SEASONINFOTYPE_YEAR = 2;
    static constexpr int WALLPUTINFO_TYPE = 0, WALLPUTINFO_INDEX = 1;
    static constexpr int WALLPUTINFOTYPE_NONE = 0, WALLPUTINFOTYPE_TRUMPET = 1, WALLPUTINFOTYPE_TRUMPET_CORNER = 2,
                         WALLPUTINFOTYPE_BAND = 3;
    static constexpr int BOOMCHANGETYPE_WALL_LEFTBTM = 0, BOOMCHANGETYPE_WALL_RIGHTBTM = 1;
    static constexpr int ROUTE_PASS = 0, ROUTE_NOT_PASS = 1;
    static constexpr int USEDIRECT_NG = 0, USEDIRECT_OK = 1;
    static constexpr int SPINFO_NONE = 0, SPINFO_ENTRANCE_LEFT = 1, SPINFO_ENTRANCE_RIGHT = 2;
    static constexpr int SPDRAWINFO_NORMAL = -1, SPDRAWINFO_BIG00 = 0;
    static constexpr int GROUNDMAPCHIPINFO_NONE = 0, GROUNDMAPCHIPINFO_INSTORE = 1, GROUNDMAPCHIPINFO_OUTSTORE = 2,
                         GROUNDMAPCHIPINFO_OUTSTOREWALK = 3, GROUNDMAPCHIPINFO_OUT_SP1 = 4,
                         GROUNDMAPCHIPINFO_OUT_SP2 = 5, GROUNDMAPCHIPINFO_ENTRANCE00 = 6,
                         GROUNDMAPCHIPINFO_ENTRANCE01 = 7, GROUNDMAPCHIPINFO_ENTRANCE02 = 8,
                         GROUNDMAPCHIPINFO_ENTRANCE03 = 9;
    // Filed in the depth-sorted list, or drawn at once.
    static constexpr int DISPMODE_INSERT = 0, DISPMODE_NOW = 1;

    // Where a piece is drawn, from its tile's place and depth.
    struct PieceOffset {
        int x;
        int y;
        int depth;
    };
    struct WallOrnament {
        PieceOffset offset;
        int img;
        int seb;
    };

    // By side: the nodes that stay open when the side is blocked.
    static constexpr Table<Table<int, 3>, 4> ROUTENOTDIRECT_PASSDATA = {{{6, 7, 8}, {2, 5, 8}, {0, 1, 2}, {0, 3, 6}}};
    static constexpr Table<PieceOffset, 6> AUTODOOR_OFFPOS_CLOSE = {
        {{35, 19, -1}, {23, 13, -1}, {36, 11, -1}, {24, 17, -1}, {60, 19, 0}, {19, -2, 0}}};
    static constexpr Table<PieceOffset, 6> AUTODOOR_OFFPOS_OPEN = {
        {{19, 11, -61}, {37, 20, -61}, {20, 19, -61}, {40, 9, -61}, {46, 12, -1}, {35, 6, -1}}};
    static constexpr Table<PieceOffset, 3> WINDOWINFO_POS = {{{19, -23, 0}, {12, -23, 1}, {-1, -29, 1}}};
    static constexpr Table<PieceOffset, 2> WINDOWINFO_POS_CORNER = {{{31, -29, 0}, {1, -30, 1}}};
    static constexpr Table<PieceOffset, 2> WINDOWINFO_POS_AUTODOOR = {{{44, 11, 2}, {38, 7, 2}}};
    static const Table<Table<WallOrnament, 2>, 3> WALLPUTINFO_POS;
    static constexpr int AUTODOOR_ALPHA = 200, WINDOW_ALPHA = 200;

    MapchipData() = default;
    explicit MapchipData(const String& line) { Load(line); }

    void Load(const String& line);
    // Work out every row's pass nodes, and its anchor points in the world.
    static void Setting();
    // Defined with the camera that it projects through, in sim/mapchip_data_offsets.cpp.
    static void Setting_mapchipDataOffGPos();

    Ref<GameData> Get_gameData() const;
    Ref<GameData> GetRoadGameData() const;
    static constexpr int GetDirectChange(int direct) { return (direct + 2) % 4; }
    static constexpr int GetDirectFromMapchipFrame(int frame) { return frame == 1 || frame == 3 ? 4 - frame : frame; }
    int GetAnimeStep(int frameCount) const;

    // Draws the kind at once, as it looks with no machine on it.
    static void DrawMapchip(Graphics& g, int x, int y, int id, int frame);
    static void DrawMapchip2(Graphics& g, int centerX, int y, int id, int frame);
    // The same, moved the least, and shrunk where it is larger than the box, so that its picture lies whole in it.
    static void DrawMapchipWithin(Graphics& g, const Rect& box, int x, int y, int id, int frame,
                                  std::optional<GameDisplay> display = {});
    // What the kind's picture in this turn, every part and step of it, covers when drawn at (0, 0).
    Rect GetPictureRect(int frame) const;
    // The frames that make up that picture: the turn's parts, screens and steps, and its covers.
    std::vector<int> GetPictureFrames(int frame) const;
    // `display` is absent where no machine stands.
    static void Draw_mapchip(Graphics& g, int x, int y, int frame, const Ref<MapchipData>& chip,
                             int dispMode = DISPMODE_NOW, std::optional<GameDisplay> display = {}, int depth = 0,
                             bool dark = false);
    static void Draw_mapchip_staticRender(Graphics& g, int x, int y, int frame, const Ref<MapchipData>& chip,
                                          int dispMode, std::optional<GameDisplay> display, int depth,
                                          bool isStaticRender);
    static void Draw_mapchip2(Graphics& g, int x, int y, int frame, const Ref<MapchipData>& chip, int dispMode,
                              std::optional<GameDisplay> display, int depth, bool dark, bool isStaticRender);

    String name_;
    int img_ = 0;
    int seb_ = 0;
    int depth_ = 0;
    Table<Array<int>, 4> depthOption_;  // by turn, then by cover part
    int coverDrawFrameOff_ = 0;
    int coverDrawNum_ = 0;
    int animeStartFrame_ = 0;
    int animeDrawNum_ = 0;
    int animeDrawMa_ = 0;  // frames in a step
    int gameDataId_ = DATA_NONE;
    Table<Point, 4> offPos_{};  // where its users stand, on the screen
    Array<int> routeNotDirect_;
    int movableBlockType_ = 0;
    int groundMapchipDataId_ = DATA_NONE;  // despite the name, a machine kind: the floor that the tile stands for
    int autoDoorInfo_ = DATA_NONE;
    int wallInfo_ = WALLINFO_NONE;
    int buildAreaInfo_ = BUILDAREAINFO_NONE;
    int floorColorInfo_ = DATA_NONE;
    int buildAreaColorInfo_ = DATA_NONE;
    int windowInfo_ = 0;
    int mapchipAnimeType_ = MAPCHIPANIMETYPE_NONE;
    int buildLayoutPattern_ = 0;
    int clerkUsePosDataId_ = 0;
    int buildMathDataId_ = 0;
    Table<int, 2> seasonInfo_{};
    Table<int, 2> wallPutInfo_{};
    int dataIndex_ = 0;
    int nightImg_ = DATA_NONE;
    int entranceUnderImg_ = 0;
    int fenceUnderImg_ = 0;
    Array<int> chairPos_;
    int routeCost_ = 0;
    int boomChangeType_ = DATA_NONE;

    Table<bool, 9> isPassInfo_{};  // three rows of three nodes
    Table<Vector3D, 4> offGPos{};

    // Rows with a role, which the store's setup picks.
    static inline Ref<MapchipData> mapchipData_outMap, clerkUsePosMapchipData, baseOut_tree_mapchipData,
        baseOut_road_mapchipData, baseRoadOutMapchipData, baseRoadOutWalkMapchipData;
    static inline Array<Ref<MapchipData>> baseRoadMapchipData, buildAreaMapchipData;
    static inline Table<Ref<MapchipData>, 6> wallDatas, autoDoorDatas;

    static inline Table<int, 4> COUNTER_DEPTH;
    static inline Point effect_pos;
};

}  // namespace brix::game
