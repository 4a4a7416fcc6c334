// The "new" marks of the menus: whether any row of a table carries one, and clearing them once they have been seen.
#pragma once

namespace brix::game {

bool IsExistNew_activity();
void RefreshNew_activity();

bool IsExistNew_spCornerData();
void RefreshNew_spCornerData();

bool IsExistNew_tm();
void RefreshNew_tm();

// Among the shop's items, and among the known ones.
bool IsExistNew_item();
bool IsExistItemNew();
void RefreshNewItem();
inline void RefreshNew_item() {
    RefreshNewItem();
}

bool IsExistGuestNew();
bool IsExistClerktNew();
// Clerks too.
void RefreshNewGuest();

// Recounts the machines of each row, and rebuilds UserData::buildList and isBuildNew.
void SetIsExistBuildNew();
bool IsExistBuildNew();
void RefreshNewGameData();

}  // namespace brix::game
