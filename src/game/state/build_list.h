// What the build window offers.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/table.h"
#include "framework/base/vector.h"

namespace brix::game {

class GameData;

inline constexpr int BUILD_TAB_COUNT = 3;
inline constexpr int BUILD_COLUMNS = 2;
inline constexpr int BUILD_VISIBLE_ROWS = 3;

// An entry is the id of a catalogue row, one of the TENANTID_ tools of GameData, or this.
inline constexpr int TENANTID_EMPTY = -99;

// The entries of each tab, two to a row, padded with empty ones to whole rows and a whole page.
inline Table<Vector<int>, BUILD_TAB_COUNT> buildList_;

// Rebuilds `buildList_`, and counts the installed machines of every row anew.
void CreateBuldList();

}  // namespace brix::game
