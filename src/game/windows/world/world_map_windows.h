// The windows that show the town: the map that the player browses, and its short scenes.
#pragma once

#include "framework/base/point.h"
#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class RivalData;

// Dragged, flung or tapped to a store, whose button leads to its tournament.
class WorldMapWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
    void DrawBehind(SubForm& window, SubForm& upper, Graphics& g) override;
    bool OnTouchEvent(SubForm& window, const TouchEvent& e) override;

private:
    void OnDown(const TouchEvent& e);
    void OnDrag(const TouchEvent& e);
    void OnUp(const TouchEvent& e);
    void OnClick();
    // The store that a press there picks, if any.
    Ref<RivalData> GetStoreUnder(const Vector3D& position) const;
    bool FollowWheel();
    void Fling();
    void _Draw_worldMap_info(const SubForm& window, Graphics& g) const;

    // Those that have appeared.
    Vector<Ref<RivalData>> stores_;
    Ref<RivalData> tapped_;
    // The press went down on the ringed store; its release, if it does not drag, glides the map there.
    Ref<RivalData> pressedOnRinged_;
    // Null while the camera is free.
    Ref<RivalData> glideGoal_;

    bool touchDragCamera_ = false;
    // The press went down on the store panel, and none of it is the map's.
    bool pressOnPanel_ = false;
    Point touch_startDragPos;
    Point touch_startDragSPosCenter;
    // The latest steps of the drag, newest first.
    Vector<Point> touchCameraPoint_;
    PointF touchCameraSpeed_;
    PointF touchCameraDecimal_;
    bool camera_flg_disp = false;
    int cursorCnt_ = 0;
};

// The camera glides to `rivalData_`, whose building springs up.
class RivalArrivalWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    bool UpdateOpenStage(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
    void DrawBehind(SubForm& window, SubForm& upper, Graphics& g) override;
};

// Holds the camera on `rivalData_` for the length of its stages.
class RivalDamageWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
};

}  // namespace brix::game
