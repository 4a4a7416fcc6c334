// Shorthands shared by the source files of the game screen.
#pragma once

#include "framework/graphics/canvas.h"
#include "game/app/app_data.h"
#include "game/sim/camera.h"
#include "game/state/user_data.h"

namespace brix::game::screen {

inline constexpr int kMinutesPerHour = 60;
inline constexpr int kHoursPerDay = 24;
inline constexpr int kPercent = 100;

inline AppData& App() {
    return AppData::GetInstance();
}

inline UserData& Store() {
    return UserData::GetInstance();
}

inline Camera& TheCamera() {
    return Camera::GetInstance();
}

// A save replaces the record, so the reference must not outlive the statement.
inline int& SaveInt(int index) {
    return App().save_->ints[index];
}

inline bool Pressed(int key) {
    return Canvas::GetInstance().CheckKeyPulse(key);
}

// The minute of the displayed day that the calendar shows `ahead` clock units from now.
int CalendarMinute(int ahead = 0);

}  // namespace brix::game::screen
