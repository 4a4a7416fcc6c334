// A row of "mapchip_rival.txt": one kind of tile of the town map, on which the rival stores stand.
#pragma once

#include "framework/base/point.h"
#include "game/data/base_data.h"

namespace brix::game {

class RivalData;

class MapchipDataRival final : public BaseData {
public:
    static constexpr int FLAG_MAPCHIP_GREEN = 1, FLAG_MAPCHIP_SEA = 2;
    static constexpr int GROUNDINFO_NONE = -1, GROUNDINFO_GREEN = 0, GROUNDINFO_SEA = 1;
    static constexpr int DRAWPATTERN_NONE = -1, DRAWPATTERN_11 = 0, DRAWPATTERN_22 = 1, DRAWPATTERN_12 = 2,
                         DRAWPATTERN_31 = 3, DRAWPATTERN_33 = 4, DRAWPATTERN_21 = 5;

    // By footprint: how many tiles, which, and the offset and size of the picture.
    static constexpr Table DRAWPATTERN_DATANUM = {1, 4, 2, 3, 9, 2};
    static constexpr Table<Table<Point, 9>, 6> DRAWPATTERN_ADDRESS = {{
        {{{0, 0}}},
        {{{0, 0}, {-1, 0}, {0, 1}, {1, 1}}},
        {{{0, 0}, {-1, 0}}},
        {{{0, 0}, {1, 0}, {2, 0}}},
        {{{0, 0}, {-1, 0}, {-2, 0}, {0, 1}, {-1, 1}, {-2, 1}, {0, 2}, {-1, 2}, {-2, 2}}},
        {{{0, 0}, {0, 1}}},
    }};
    static constexpr Table<Point, 6> DRAWPATTERN_STARTOFF = {
        {{-14, -7}, {-14, 0}, {-7, -3}, {-28, 0}, {-14, 7}, {-21, -3}}};
    static constexpr Table<Point, 6> DRAWPATTERN_SIZE = {{{28, 14}, {56, 28}, {42, 21}, {56, 28}, {84, 42}, {42, 21}}};

    MapchipDataRival() = default;
    explicit MapchipDataRival(const String& line) { Load(line); }

    void Load(const String& line);
    static void Setting();
    Ref<RivalData> GetMakerData() const;

    String name_;
    int img_ = 0;
    int seb_ = 0;
    int posData_ = DATA_NONE;    // the rival whose place this tile marks
    int makerData_ = DATA_NONE;  // the rival whose store it shows
    int drawPattern_ = DRAWPATTERN_NONE;
    int groundInfo_ = GROUNDINFO_NONE;

    static inline Ref<MapchipDataRival> mapchipDataRival_green, mapchipDataRival_sea;
};

}  // namespace brix::game
