// The view of the town that all world-map windows share: its camera, its cursor and its picture. Positions are in map
// space, whose y points up.
#pragma once

#include "framework/base/point.h"
#include "framework/base/ref.h"
#include "framework/base/vector3d.h"

namespace brix {
class Graphics;
class Offscreen;
}  // namespace brix

namespace brix::game {

class RivalData;

class WorldMapView {
public:
    static WorldMapView& GetInstance();

    // Reads the town. False when there is none to show.
    bool Load();
    void LookAt(const Vector3D& position) { wm_cameraPos_ = wm_cursorPos_ = position; }
    void LookAt(const Ref<RivalData>& store);
    // Keeps the camera over the town, and the cursor on the screen.
    void SetCameraRect();
    // One step of a glide. True on arrival.
    bool MoveCameraInRivalWindow(const Ref<RivalData>& store);

    // Null where no building is near, whether or not its store has appeared.
    static Ref<RivalData> GetStoreAround(const Vector3D& position);
    // Within the 240 x 240 window.
    Point ToWindow(Point position) const;

    // The picture is painted anew before the next frame; until asked again, it is then kept.
    void Repaint();
    // The veil, the panel and the town, with the origin at the window's corner.
    void Draw(Graphics& g) const;
    void Draw_worldMap_talkBack(Graphics& g, const Ref<RivalData>& rival);

    Vector3D wm_cameraPos_;
    Vector3D wm_cursorPos_;
    Vector3D wm_cursorGoalPos_;
    // The store last chosen with the keys.
    int LASTSELECT_MAKERID = 0;
    bool isLoaded_ = false;

private:
    WorldMapView() = default;

    void Init_subWindowBack();
    bool _Draw_worldMap(Graphics& g, Offscreen& offscreen);

    Ref<Offscreen> offscreen_subWindowBack_;
    bool outdated_ = false;
};

}  // namespace brix::game
