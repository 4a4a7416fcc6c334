// The surface on which the game is drawn and touched, as the drawing toolkit, the floor and the bars see it: its size,
// the soft keys at its sides, the last touch, and the touch areas that they register. GameView is that surface and
// implements this header; the folders below the screens reach it only through here.
#pragma once

#include "framework/base/ref.h"
#include "framework/forms/surface_base.h"
#include "framework/forms/touch_value.h"
#include "game/app/touch_ids.h"

namespace brix {
class Graphics;
class TouchComponent;
class TouchOption;
}  // namespace brix

namespace brix::game {

// The view; it is made on first use.
SurfaceBase& GetGameSurface();

// As the view's AddTouch, which also draws what the kind shows; null when the area is refused. Over the whole game
// area, or over a rectangle.
Ref<TouchComponent> AddGameTouch(int kind, int value = 0);
Ref<TouchComponent> AddGameTouch(Graphics& g, int kind, int x, int y, int w, int h, int value = 0,
                                 const Ref<TouchOption>& option = nullptr);

}  // namespace brix::game
