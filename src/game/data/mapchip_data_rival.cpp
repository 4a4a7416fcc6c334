/*
 * Reads a town map tile, finds the rival it shows, and picks the shared green and sea tiles from
 * the loaded rows, so Setting must run after loading.
 */
#include "game/data/mapchip_data_rival.h"

#include "game/app/app_data.h"
#include "game/data/rival_data.h"
#include "game/data/row_queries.h"
#include "game/data/row_reader.h"

namespace brix::game {

void MapchipDataRival::Load(const String& line) {
    RowReader(line).Read(id_, name_, img_, seb_, posData_, makerData_, drawPattern_, groundInfo_, flag_);
}

void MapchipDataRival::Setting() {
    const auto& chips = AppData::GetInstance().mapchipDataRival_;
    mapchipDataRival_green = FindRow(chips, [](const BaseData& chip) { return chip.Check(FLAG_MAPCHIP_GREEN); });
    // A row with both flags counts as green, so it can't become the sea tile.
    mapchipDataRival_sea = FindRow(
        chips, [](const BaseData& chip) { return chip.Check(FLAG_MAPCHIP_SEA) && !chip.Check(FLAG_MAPCHIP_GREEN); });
}

Ref<RivalData> MapchipDataRival::GetMakerData() const {
    return RowOrNone(AppData::GetInstance().rivalData_, makerData_);
}

}  // namespace brix::game
