/*
 * Turns a decaying speed into whole-pixel moves of a two-axis scroll position, kept between 0 and
 * one limit that both axes share. A drag runs through BeginDrag, RecordMovement and EndDrag in
 * that order, and CameraUpdate then spends the remaining speed one step a call.
 */
#include "game/app/draw/slip_camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/app/game_surface.h"

namespace brix::game {

void SlipCamera::CameraUpdate() {
    constexpr float kFriction = 1.25f;
    if (touchCameraSpeed_.x_ == 0 && touchCameraSpeed_.z_ == 0) return;

    touchCameraDecimal_.Add(touchCameraSpeed_);
    touchCameraSpeed_ = touchCameraSpeed_ / kFriction;
    for (float* speed : {&touchCameraSpeed_.x_, &touchCameraSpeed_.z_}) {
        if (std::abs(*speed) < kRestSpeed) *speed = 0;
    }
    // Truncation towards zero treats both directions alike: 2.7 moves 2 and keeps 0.7, -2.7 moves
    // -2 and keeps -0.7. The kept part counts in the next step, so a slow glide loses no
    // fractions.
    const float dx = std::trunc(touchCameraDecimal_.x_);
    const float dy = std::trunc(touchCameraDecimal_.z_);
    touchCameraDecimal_.Add(-dx, 0, -dy);
    SetCamera(camX_ + dx, camY_ + dy);
}

void SlipCamera::SetCamera(float x, float y) {
    // A negative limit counts as 0, because std::clamp needs an upper bound that is not below the
    // lower one.
    const auto limit = static_cast<float>(std::max(setCameraTmp_, 0));
    camX_ = std::clamp(x, 0.f, limit);
    camY_ = std::clamp(y, 0.f, limit);
}

void SlipCamera::SetCamera(float x, float y, int max) {
    setCameraTmp_ = max;
    SetCamera(x, y);
}

void SlipCamera::ResetSlipCameraValue() {
    touchCameraSpeed_ = touchCameraDecimal_ = {};
    touchCameraPoint_.clear();
    touchDragCamera_ = false;
    touchDrugStart_.reset();
    camX_ = camY_ = 0;
    ForceUpdateSlipScroll();
}

void SlipCamera::ForceUpdateSlipScroll() {
    _slipScrollUpdateValueTmp_ = _slipScrollUpdateSizeTmp_ = INT_MAX;
}

void SlipCamera::AddDragArea(Graphics& g, const Rect& area, int value, int flag) {
    constexpr Rect kEverywhere(-1000, -1000, 2000, 2000);
    const SurfaceBase& view = GetGameSurface();
    const bool pressed = view.CheckFirstTouch(ID_CAMERA);
    // While the press lasts, the caller's flag is replaced as well, not combined with the new one.
    const Rect& covered = pressed ? kEverywhere : area;
    AddGameTouch(g, ID_CAMERA, covered.X, covered.Y, covered.Width, covered.Height, value,
                 TouchOption::Drag(1, 1, pressed ? TouchOption::FLAG_CANCEL_SCREEN_LIMIT : flag));
}

void SlipCamera::BeginDrag() {
    touchCameraPoint_.clear();
    touchDragCamera_ = true;
}

void SlipCamera::RecordMovement(const TouchEvent& e) {
    constexpr std::size_t kKept = 5;
    touchCameraPoint_.insert(touchCameraPoint_.begin(), {e.dx, e.dy});
    if (touchCameraPoint_.size() > kKept) touchCameraPoint_.pop_back();
}

std::optional<Point> SlipCamera::EndDrag(const TouchEvent& e) {
    // The exchange comes first, so the drag is over even if no movement was recorded; a second
    // call answers nullopt.
    if (!std::exchange(touchDragCamera_, false) || touchCameraPoint_.empty()) return std::nullopt;
    return Point(e.dx, e.dy) - touchCameraPoint_.front();
}

}  // namespace brix::game
