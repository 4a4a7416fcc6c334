// The one figure, UserData::dispHuman_, that stands in for whoever a window or a show draws: dress it, then draw it.
// In the developers' walk mode the arrow keys move it over the floor.
// Its aura steps by GetAuraFrame, as the people's on the floor do (sim/human_overlays.h).
#pragma once

#include "framework/base/ref.h"
#include "game/sim/human_overlays.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class GuestData;
class Human;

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

// The walker's hit boxes: a point of the floor and the box's size. Nothing in the game tests them yet.
struct HitBox {
    float x = 0;
    float z = 0;
    int w = 0;
    int h = 0;
};
inline constexpr int COLLISIONID_PLAYER = 0;
inline constexpr int COLLISIONID_MOVEPOINT = 1;
inline constexpr int COLLISIONID_MAX = 2;

// Also kept in row `retIndex` of the shared boxes.
HitBox GetCollisionData(int retIndex, int collisionId);
// Half a box further along the way the person faces.
HitBox GetCollisionDataWeapon(int retIndex, int collisionId, const Human& human);

}  // namespace brix::game
