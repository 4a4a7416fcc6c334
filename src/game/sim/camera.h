// The player's view of the map: where it is centred, the cursor and what lies under it, and the conversions between
// tile addresses, map positions, screen positions (y upwards) and view positions (y downwards).
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/point.h"
#include "framework/base/rect.h"
#include "framework/base/ref.h"
#include "framework/base/vector3d.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class GameMachine;
class Human;

class Camera {
public:
    enum { STATE_NORMAL, STATE_CHASE, STATE_MOVE };
    enum { CAMERA_MODE_FREE, CAMERA_MODE_BALL, CAMERA_MODE_AUTO };

    static constexpr int CURSOR_MAX = 80;
    static constexpr int SUBCURSOR_MAX = 100;

    // A tile's size on the map and on the screen, in the store and on the world map.
    static constexpr float MAP_STEP_GW = 100;
    static constexpr float MAP_STEP_GH = 100;
    static constexpr int MAP_STEP_SW = 60;
    static constexpr int MAP_STEP_SH = 30;
    static constexpr float WM_MAP_STEP_GW = 100;
    static constexpr float WM_MAP_STEP_GH = 100;
    static constexpr int WM_MAP_STEP_SW = 40;
    static constexpr int WM_MAP_STEP_SH = 19;

    // In screen units.
    struct Limits {
        int left;
        int top;
        int right;
        int bottom;
    };

    static Camera& GetInstance();
    // Forgets the cursor, its selection and its touch, for a run that follows another in the same process.
    static void Forget();
    void Init();
    // Only the view's positions start again; the cursor's state is the camera's own and carries on.
    void NewGame() { Init(); }
    void ChangeState(int state) { state_ = state; }
    void ChangeMode(int mode) { mode_ = mode; }

    void Update_pos();
    void Update_normal();
    // The view as the player saw it when the pointer's latest press or release was read: a touch reaches the floor a
    // frame after it was read, when the view has taken one more step, of a glide or of a guest being followed.
    static Vector3D GetViewSeenByTheTouch();
    // Keeps the view inside the limits and the cursor inside the view.
    void SetCameraRect();
    // Where the view would stand, kept inside the limits, at `position`.
    static Vector3D WithinLimits(Vector3D position);
    // Moves the cursor to the view's middle when the tile under it is not wholly in sight above `clearBelow`, a height
    // in the view's map units under which something stands over the floor, or when it lies partly under one of
    // `covers`, in the same units.
    void BringCursorTileIntoView(int clearBelow, const std::vector<Rect>& covers = {});
    // Sets the limits from the store's size.
    void UpdateCameraRect();
    // Selects the machine whose level-up mark is at a screen position, else the person there, else the machine.
    void Collision(int sx, int sy);
    bool IsCursorShown() const { return flg_disp && cursorCnt_ < CURSOR_MAX; }
    // Hides the cursor as its time running out would, so that what lies under it is not picked until it moves again.
    void EndCursor();
    // Brings the faded cursor back where it rested, for its while, and picks what lies under it at once. Answers true
    // when the player asks again for the machine last named (`PicksAgain`).
    bool ShowCursorAgain();
    // What has just been picked, by the faded cursor's return or by a click, names it to the player at the foot of the
    // view. Answers true when it is the machine that the last such pick named and the cursor rested where that pick
    // left it until this one (`rested`, before a click moved it): nothing else was picked, dragged or steered between,
    // and the player, shown it named, asks for it again though the pick has faded meanwhile.
    bool PicksAgain(const Vector3D& rested);
    // The next pick names afresh.
    void ForgetNamed() { named_ = nullptr; }
    // Of a glide that has so far to go.
    static float GetGlideSpeed(float distance);

    static void SetDrawCenter(int viewX, int viewY, int viewW, int viewH);
    void Draw_cameraPos(Graphics& g) const;

    void Serialize(OutputStream& out) const;
    void Deserialize(InputStream& in);

    // A screen position that is kept as floats, as `pos` and `cursor_pos` are.
    static Point Truncate(const Vector3D& screen);
    static Point ConvertGlobalToScreen(const Vector3D& global);
    static Vector3D ConvertScreenToGlobal(Point screen);
    static Point ConvertGlobalToAddress(const Vector3D& global);
    // In half tiles.
    static Point ConvertGlobalToAddress2(const Vector3D& global);
    static Point ConvertScreenToAddress(Point screen);
    static Vector3D ConvertAddressToGlobal(Point address);
    static Point ConvertScreenToCamera(Point screen);
    static Point ConvertScreenToCamera(int sx, int sy) { return ConvertScreenToCamera(Point(sx, sy)); }
    static Point ConvertGlobalToCamera(const Vector3D& global);
    static Point ConvertAddressToCamera(int x, int y);
    // As if the view were centred on the screen's origin, which is how the static layer is drawn.
    static Point ConvertScreenToCamera_staticRender(Point screen);
    static Point ConvertGlobalToCamera_staticRender(const Vector3D& global);
    static Point ConvertGlobalToScreen_worldMap(const Vector3D& global);
    static Vector3D ConvertScreenToGlobal_worldMap(Point screen);
    static Point ConvertScreenToAddress_worldMap(Point screen);

    static inline Vector3D pos;
    static inline Vector3D old_pos;
    static inline Vector3D cursor_pos;
    // Where `pos` waits while the static layer is drawn.
    static inline Vector3D staticRender_cameraPos_;
    // The view before the first update of the frame that is numbered beside it.
    static inline Vector3D posBeforeFrame_;
    static inline std::int64_t posBeforeFrameNumber_ = -1;
    // The cursor as of the last update, and its tile of the update before.
    static inline Point camera_spos;
    static inline Vector3D camera_gpos;
    static inline Point camera_address;
    static inline Point camera_address_old;
    // A glide's goal, and how far it has come.
    static inline Point camera_gopos;
    static inline Vector3D camera_movePos;
    static inline Limits CAMERA_RECT = {0, 420, 1380, -330};
    static inline int DRAW_VIEW_X = 0;
    static inline int DRAW_VIEW_Y = 0;
    static inline int DRAW_VIEW_W = 0;
    static inline int DRAW_VIEW_H = 0;
    static inline int DRAW_CENTER_X = 0;
    static inline int DRAW_CENTER_Y = 0;

    int state_ = STATE_NORMAL;
    int mode_ = CAMERA_MODE_FREE;
    // What is under the cursor or being followed, and what was before the current touch.
    Ref<Human> subPlayer_;
    Ref<GameMachine> subGameMachine_;
    Ref<Human> old_subPlayer_;
    Ref<GameMachine> old_subGameMachine_;
    // The touch went down on the machine that was already selected.
    bool subTenant_touchOk_ = false;
    // The machine that the last press on the floor picked, and where in the view and when that press went down.
    Ref<GameMachine> pressPicked_;
    Point pressPickedAt_;
    std::int64_t pressPickedSince_ = 0;
    // The cursor stands where a loaded game left it, and neither a key nor a click has moved it since.
    bool cursorRestored_ = false;
    // The step of this update.
    Vector3D v;
    // Grows while no arrow key is held; at CURSOR_MAX the cursor hides.
    int cursorCnt_ = 0;
    int subCursorCnt_ = 0;
    int cursorPressCnt_ = 0;
    bool flg_disp = true;

private:
    Camera() { Init(); }

    void UpdateClock();
    void UpdateFree();
    void UpdateChase();
    void UpdateGlide();
    void UpdateFlick();
    void DropSelection();

    // What the last pick by a click or by the faded cursor's return named, and where it left the cursor.
    Ref<GameMachine> named_;
    Vector3D namedAt_;
    std::int64_t lastKeyTime_ = 0;
    std::int64_t diffKeyTime_ = 0;
    // Makes up for slow frames.
    float cursorAccel_ = 1;
};

}  // namespace brix::game
