/*
 * Converts between tile addresses, map positions, screen positions and view positions through one
 * isometric projection, held in two constant sets of tile sizes, for the store and for the world
 * map. The map position is the hub: a screen position becomes an address by way of it. View
 * positions come last, from screen positions shifted by the shared `pos` and flipped, so they
 * change as the view scrolls.
 */
#include "game/sim/camera.h"
#include "game/sim/map.h"

namespace brix::game {
namespace {

// An isometric projection, by the size of one tile on the map and on the screen.
struct Projection {
    float mapW;
    float mapH;
    int screenW;
    int screenH;

    Point ToScreen(const Vector3D& global) const {
        // An integer division made before the float conversion: a tile 19 high gives a half of 9,
        // not 9.5.
        const float halfW = screenW / 2;
        const float halfH = screenH / 2;
        const float height = ToInt(global.y_);
        return {ToInt(global.x_ * halfW / mapW + global.z_ * halfW / mapH),
                ToInt(global.z_ * halfH / mapH - global.x_ * halfH / mapW + height)};
    }

    Vector3D ToGlobal(Point screen) const {
        const float sx = screen.X;
        const float sy = screen.Y;
        // Solves `ToScreen` for a point at height 0, as the height cannot be told from the screen.
        // The factor 2 holds for tiles about twice as wide as high: in the store (30, -15) gives x
        // = 60 * 100 / 60 = 100 and z = 0.
        return {(sx - 2 * sy) * mapW / screenW, 0, (sx / 2 + sy) * mapH / screenH};
    }

    Point ToAddress(const Vector3D& global) const { return {ToInt(global.x_ / mapW), ToInt(global.z_ / mapH)}; }
};

constexpr Projection kStore = {Camera::MAP_STEP_GW, Camera::MAP_STEP_GH, Camera::MAP_STEP_SW, Camera::MAP_STEP_SH};
constexpr Projection kWorld = {Camera::WM_MAP_STEP_GW, Camera::WM_MAP_STEP_GH, Camera::WM_MAP_STEP_SW,
                               Camera::WM_MAP_STEP_SH};

}  // namespace

Point Camera::Truncate(const Vector3D& screen) {
    return {ToInt(screen.x_), ToInt(screen.y_)};
}

Point Camera::ConvertGlobalToScreen(const Vector3D& global) {
    return kStore.ToScreen(global);
}

Vector3D Camera::ConvertScreenToGlobal(Point screen) {
    return kStore.ToGlobal(screen);
}

Point Camera::ConvertGlobalToAddress(const Vector3D& global) {
    return kStore.ToAddress(global);
}

Point Camera::ConvertGlobalToAddress2(const Vector3D& global) {
    // Doubling first makes each step half a tile: x = 150 gives 3.
    return kStore.ToAddress(global * 2);
}

Point Camera::ConvertScreenToAddress(Point screen) {
    return kStore.ToAddress(kStore.ToGlobal(screen));
}

Vector3D Camera::ConvertAddressToGlobal(Point address) {
    return {address.X * MAP_STEP_GW, 0, address.Y * MAP_STEP_GH};
}

Point Camera::ConvertScreenToCamera_staticRender(Point screen) {
    return {screen.X + DRAW_CENTER_X, DRAW_VIEW_Y + DRAW_VIEW_H - DRAW_CENTER_Y - screen.Y};
}

Point Camera::ConvertScreenToCamera(Point screen) {
    // `pos` is cut to whole pixels by itself, so every point shifts by the same amount and
    // distances between points hold while scrolling.
    return ConvertScreenToCamera_staticRender({screen.X - ToInt(pos.x_), screen.Y - ToInt(pos.y_)});
}

Point Camera::ConvertGlobalToCamera(const Vector3D& global) {
    return ConvertScreenToCamera(ConvertGlobalToScreen(global));
}

Point Camera::ConvertGlobalToCamera_staticRender(const Vector3D& global) {
    return ConvertScreenToCamera_staticRender(ConvertGlobalToScreen(global));
}

Point Camera::ConvertAddressToCamera(int x, int y) {
    return ConvertScreenToCamera(Map::GetScreenPos({x, y}));
}

Point Camera::ConvertGlobalToScreen_worldMap(const Vector3D& global) {
    return kWorld.ToScreen(global);
}

Vector3D Camera::ConvertScreenToGlobal_worldMap(Point screen) {
    return kWorld.ToGlobal(screen);
}

Point Camera::ConvertScreenToAddress_worldMap(Point screen) {
    return kWorld.ToAddress(kWorld.ToGlobal(screen));
}

}  // namespace brix::game
