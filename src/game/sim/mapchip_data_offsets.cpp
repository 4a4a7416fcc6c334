// Where each tile kind's offset points stand on the floor, which the camera's projection fixes.
#include "game/app/app_data.h"
#include "game/app/geometry.h"
#include "game/data/mapchip_data.h"
#include "game/sim/camera.h"

namespace brix::game {

void MapchipData::Setting_mapchipDataOffGPos() {
    const Vector3D centre = Camera::ConvertScreenToGlobal({STEP_X, -STEP_Y});
    for (const auto& chip : AppData::GetInstance().mapchipData_) {
        for (int i = 0; i < chip->offPos_.Length(); ++i) {
            const Vector3D anchor = Camera::ConvertScreenToGlobal({chip->offPos_[i].X, -chip->offPos_[i].Y});
            chip->offGPos[i] = {anchor.x_ - centre.x_, anchor.y_, anchor.z_ - centre.z_};
        }
    }
}

}  // namespace brix::game
