/*
 * Draws still or swaying fighters from the resVelto_ package. Each call works out the number of an
 * animation from fighter, pose and facing, reads from the animation which image it uses, and swaps
 * that image for the second player's colours if needed. Nothing checks the fighter number, so it
 * has to be one that the package holds.
 */
#include "game/app/draw/fighter_figures.h"

#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/app/app_data.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/sprite_drawing.h"

namespace brix::game {
namespace {

constexpr int kAnimationsPerFighter = 22;
constexpr int kSecondColoursOffset = 400;

// Each fighter owns a block of 22 animations, and the left-facing one follows its right-facing
// twin: fighter 2 standing and facing left is 2 * 22 + 14 + 1 = 59.
const Ref<Seb>& GetAnimation(int fighter, FighterPose pose, bool facingLeft) {
    const int first = fighter * kAnimationsPerFighter + static_cast<int>(pose);
    return AppData::GetInstance().resVelto_->GetSeb(facingLeft ? first + 1 : first);
}

void DrawFighter(Graphics& g, int x, int y, const Ref<Seb>& animation, int frame, bool is2P) {
    // Both players share the animation; the other colours are images numbered 400 higher. The
    // image is taken from the frame's first sprite.
    const int image = animation->GetSprite(frame, 0).TexId() + (is2P ? kSecondColoursOffset : 0);
    DrawSeb(g, x, y, animation, AppData::GetInstance().resVelto_->GetImage(image), frame);
}

}  // namespace

void DrawStandingFighter(Graphics& g, int x, int y, int fighter, bool facingLeft, bool is2P, int count) {
    DrawFighter(g, x, y, GetAnimation(fighter, FighterPose::Stand, facingLeft), LoopPicture(count, 2, 9), is2P);
}

Rect GetStandingFighterRect(int fighter) {
    return GetAnimation(fighter, FighterPose::Stand, false)->GetPixelRect();
}

void DrawFighterFromTop(Graphics& g, int x, int y, int fighter, FighterPose pose, bool is2P) {
    constexpr int kPortraitFrame = 2;
    constexpr int kPortraitRise = 15;
    const Ref<Seb>& animation = GetAnimation(fighter, pose, is2P);
    // Taking away the sprite's own Y cancels its offset from the feet, so different poses line up
    // by their top edge, 15 pixels above y.
    DrawFighter(g, x, y - kPortraitRise - animation->GetSprite(kPortraitFrame, 0).Y(), animation, kPortraitFrame, is2P);
}

}  // namespace brix::game
