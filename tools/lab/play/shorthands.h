// Short names for the keys and the two objects that every driven run uses.
#pragma once

#include "framework/graphics/canvas.h"
#include "game/app/app_data.h"
#include "game/state/user_data.h"

namespace brix::lab {

inline constexpr int kUp = Canvas::KEY_UP;
inline constexpr int kDown = Canvas::KEY_DOWN;
inline constexpr int kLeft = Canvas::KEY_LEFT;
inline constexpr int kRight = Canvas::KEY_RIGHT;
inline constexpr int kSelect = Canvas::KEY_SELECT;
inline constexpr int kLeftSoftKey = Canvas::KEY_SOFT1;
inline constexpr int kBack = Canvas::KEY_SOFT2;

inline game::AppData& App() {
    return game::AppData::GetInstance();
}
inline game::UserData& Store() {
    return game::UserData::GetInstance();
}

}  // namespace brix::lab
