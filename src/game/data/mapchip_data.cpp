/*
 * Loads the map's tile kinds and works out which of a tile's nine nodes can be walked on. Setting
 * has to follow the loading of the whole table, as it derives isPassInfo_ from the blocked sides
 * that each row lists. The lookups and the animation step then read the loaded fields without
 * changing them.
 */
#include "game/data/mapchip_data.h"

#include "framework/base/arithmetic.h"
#include "game/app/app_data.h"
#include "game/app/geometry.h"
#include "game/data/game_data.h"
#include "game/data/row_queries.h"
#include "game/data/row_reader.h"
#include "ids/common.h"

namespace brix::game {

const Table<Table<MapchipData::WallOrnament, 2>, 3> MapchipData::WALLPUTINFO_POS = {{
    {{{{18, -22, 0}, RESCOM_IMG_WALLPUT_TRUMPET, RESCOM_SEB_WALLPUT_TRUMPET},
      {{24, -22, 1}, RESCOM_IMG_WALLPUT_TRUMPET, RESCOM_SEB_WALLPUT_TRUMPET}}},
    {{{{18, -22, 0}, RESCOM_IMG_WALLPUT_TRUMPET, RESCOM_SEB_WALLPUT_TRUMPET},
      {{24, -22, 1}, RESCOM_IMG_WALLPUT_TRUMPET, RESCOM_SEB_WALLPUT_TRUMPET}}},
    {{{{29, -16, 0}, RESCOM_IMG_WALLPUT_TRUMPET_CORNER, RESCOM_SEB_WALLPUT_TRUMPET_CORNER},
      {{23, -16, 1}, RESCOM_IMG_WALLPUT_TRUMPET_CORNER, RESCOM_SEB_WALLPUT_TRUMPET_CORNER}}},
}};

void MapchipData::Load(const String& line) {
    RowReader(line).Read(id_, name_, img_, seb_, depth_, depthOption_, coverDrawFrameOff_, coverDrawNum_,
                         animeStartFrame_, animeDrawNum_, animeDrawMa_, gameDataId_, offPos_, routeNotDirect_,
                         movableBlockType_, groundMapchipDataId_, autoDoorInfo_, wallInfo_, buildAreaInfo_,
                         floorColorInfo_, buildAreaColorInfo_, windowInfo_, mapchipAnimeType_, buildLayoutPattern_,
                         clerkUsePosDataId_, buildMathDataId_, seasonInfo_, wallPutInfo_, dataIndex_, nightImg_,
                         entranceUnderImg_, fenceUnderImg_, chairPos_, routeCost_, boomChangeType_, flag_);
    // Both outer areas are folded into none, so a loaded row holds neither of them.
    if (buildAreaInfo_ == BUILDAREAINFO_OUT1 || buildAreaInfo_ == BUILDAREAINFO_OUT2)
        buildAreaInfo_ = BUILDAREAINFO_NONE;
}

void MapchipData::Setting() {
    for (const auto& chip : AppData::GetInstance().mapchipData_) {
        chip->isPassInfo_.Fill(true);
        // The pass table has four sides, so a row may list at most four entries.
        for (int side = 0; side < chip->routeNotDirect_.Length(); ++side) {
            if (chip->routeNotDirect_[side] != ROUTE_NOT_PASS) continue;
            decltype(isPassInfo_) open{};
            // Copying the earlier value instead of setting true makes blocked sides add up: side 0
            // leaves nodes 6, 7 and 8, and side 1 then leaves just node 8. Blocking the opposite
            // sides 0 and 2 closes all nine.
            for (int node : ROUTENOTDIRECT_PASSDATA[side]) open[node] = chip->isPassInfo_[node];
            chip->isPassInfo_ = open;
        }
    }
}

Ref<GameData> MapchipData::Get_gameData() const {
    return RowOrNone(AppData::GetInstance().gameData_, gameDataId_);
}

Ref<GameData> MapchipData::GetRoadGameData() const {
    return RowOrNone(AppData::GetInstance().gameData_, groundMapchipDataId_);
}

int MapchipData::GetAnimeStep(int frameCount) const {
    // The count wraps after one full cycle, so both factors must be above zero. With 4 steps of 5
    // frames, frame 33 wraps to 13, which is step 2.
    return Div(Mod(frameCount, animeDrawNum_ * animeDrawMa_), animeDrawMa_);
}

}  // namespace brix::game
