// People and fighters as the windows show them: a guest or a clerk standing, a portrait, a fighter, and two faces that
// look at each other. Facings and the portrait's measures are those of app/draw/characters.h.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/app/draw/characters.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class ActCharaData;
class GuestData;

// A fighter standing.
void Draw_actChara(Graphics& g, int ox, int oy, const Ref<ActCharaData>& actCharaData, int direct, bool is2P,
                   int updateCnt);

// A guest or clerk, animated by a running counter.
enum class Pose { Walk, Cheer, Sad };
void DrawPerson(Graphics& g, int x, int y, const Ref<GuestData>& person, int direct, Pose pose = Pose::Walk,
                int frame = 0);

// Portraits, from their top left corners.
void Draw_charaClip(Graphics& g, int dx, int dy, int faceId, int imgId, int direct, int clipW, int clipH);

// The guests, or the clerks, who have been met; in table order.
Vector<Ref<GuestData>> GetRegisteredPeople(int charaType);

// Two faces that look at each other.
class TwoFaces {
public:
    // Draws lots among the registered people of a type.
    void SetTwoFaceChara(int charaType);
    void Draw_twoFaceCharaIcon(Graphics& g, int dx1, int dx2, int dy, int charaType) const;

    int twoFaceChara1_ = 0;
    int twoFaceChara2_ = 0;
};

}  // namespace brix::game
