// What the two scroll lists share: a scroll position that glides on after a drag, and the drag's touch area.
#pragma once

#include <climits>
#include <optional>
#include <vector>

#include "framework/base/point.h"
#include "framework/base/rect.h"
#include "framework/base/vector3d.h"

namespace brix {
class Graphics;
struct TouchEvent;
}  // namespace brix

namespace brix::game {

class SlipCamera {
public:
    // One step of the glide.
    void CameraUpdate();
    void SetCamera(float x, float y);
    void SetCamera(float x, float y, int max);
    void ResetSlipCameraValue();
    // Makes the view follow the selection at the next update even if that has not moved.
    void ForceUpdateSlipScroll();

    // In pixels, from 0 to `setCameraTmp_`.
    float camX_ = 0;
    float camY_ = 0;
    int setCameraTmp_ = 0;
    // x is horizontal, z vertical.
    Vector3D touchCameraSpeed_;
    bool touchDragCamera_ = false;

protected:
    // A glide ends once its speed in pixels a frame falls below this.
    static constexpr float kRestSpeed = 0.5f;
    // A press that moves further than this is no tap.
    static constexpr int kTapSlack = 3;

    // Once pressed, the area covers everything, so that the drag goes on outside the list.
    static void AddDragArea(Graphics& g, const Rect& area, int value, int flag);
    void BeginDrag();
    void RecordMovement(const TouchEvent& e);
    // Ends the drag. Answers the speed at which it leaves the list gliding, if it moved at all.
    std::optional<Point> EndDrag(const TouchEvent& e);

    Vector3D touchCameraDecimal_;
    std::optional<Point> touchDrugStart_;
    // The selection's line and the list's size when the view last followed.
    int _slipScrollUpdateValueTmp_ = INT_MAX;
    int _slipScrollUpdateSizeTmp_ = INT_MAX;

private:
    // The last few movements of the drag, newest first.
    std::vector<Point> touchCameraPoint_;
};

}  // namespace brix::game
