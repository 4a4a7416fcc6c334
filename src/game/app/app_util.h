// Small utilities of the application that need no class.
#pragma once

#include "framework/base/string.h"

namespace brix::game::AppUtil {

// 0 to n - 1 from a generator apart from the simulation's; any non-negative int for 0.
int Random(int n);
void LogOut(const String& text);
// The layout works the scale out anew in every frame, so a change of settings needs no action.
inline void UpdateResolutionScaleRatio() {}
void ChangeMap(int mapId);

}  // namespace brix::game::AppUtil
