// The one figure, UserData::dispHuman_, that stands in for whoever a window or a show draws: dress it, then draw it.
// In the developers' walk mode the arrow keys move it over the floor.
#pragma once

#include "framework/base/ref.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class GuestData;

void SetDispPlayerData(int seb, int faceImg, int bodyImg, int animeIndex, int direct, int updateCnt);
// A clerk gets the uniform, and the clerks' own walk and cheer.
void SetDispPlayerData(int seb, const Ref<GuestData>& guest, int animeIndex, int direct, int updateCnt);
// (x, y) is under its feet.
void DrawDispPlayer(Graphics& g, int x, int y);
// Among the people of the floor.
void DrawDispPlayerZSort(Graphics& g, int x, int y, int depth);

void Set_userPlayerMode();
void Update_userPlayerMode();
void Draw_userPlayerMode(Graphics& g, int frame);

// 0 and 1 by turns, three frames each.
constexpr int GetAuraFrame(int frame) {
    return frame % 6 / 3;
}

}  // namespace brix::game
