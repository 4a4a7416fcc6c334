// The panel beside the main menu that shows the store's popularity and the services in preparation.
#pragma once

namespace brix {
class Graphics;
}

namespace brix::game {

void Draw_btmBarActivityInfo2(Graphics& g, int ox, int oy, int subFormType);
void Draw_activityBar(Graphics& g, int ox, int oy, int point, int pointMin, int pointMax);
void Draw_activityBar(Graphics& g, int ox, int oy, int meterRate);

}  // namespace brix::game
