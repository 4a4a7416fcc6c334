// Owns the game's surfaces and lays them out at the start of every painted frame, for the screen's shape and the
// pad's mode. It also draws the touch effects above them.
#pragma once

#include "framework/base/size.h"
#include "framework/forms/surface_manager_base.h"

namespace brix::game {

class SurfaceManager final : public SurfaceManagerBase {
public:
    SurfaceManager();
    // Creates the manager once. Every call hands it to the canvas and reads the surfaces' pictures again.
    static void Setup();
    static SurfaceManager& GetInstance();

    void AdjustSurfaceLayout() override;
    void UpdateAdMobView();
    void Draw(Graphics& g) override;
    void DrawComponents(Graphics& g) override;

    // Limits the view to the height of the logical viewport.
    void SetLayoutMode(bool enable) { layoutMode_ = enable; }
    bool IsLayoutMode() const { return layoutMode_; }

private:
    // Some devices go on reporting the size that they had before they were turned.
    bool IsReportedTurned(Size screen) const;
    void PlaceSurfaces(int width, int height, int padHeight) const;

    bool wide_;
    bool layoutMode_ = false;
    bool adsSuspended_ = false;
    // Whether the application's scale is one that the layout set, smaller than the automatic one.
    bool shrunk_ = false;
};

}  // namespace brix::game
