// The picture shown during the boot: guests hurrying to an arcade on a cabinet's screen, under a progress bar.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {
class Graphics;
class ResourceManager;
}  // namespace brix

namespace brix::game {

class LoadingScreen {
public:
    // Loads the pictures and picks a cast of walkers.
    LoadingScreen();
    ~LoadingScreen();

    // Fills a column 240 wide and `height` high, and moves the walkers on. A `maximum` of 0 shows no bar.
    void LoadBox(Graphics& g, int height, const String& label, int count, int maximum);

private:
    void DrawTown(Graphics& g, int height) const;
    void DrawWalkers(Graphics& g, int height);

    Ref<ResourceManager> resLoad_;
    int charaCnt = 0;
    int charaAppearPattern;
};

}  // namespace brix::game
