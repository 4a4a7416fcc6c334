#include "engine/camera.h"

#include <algorithm>

#include "engine/devices.h"

namespace brix::engine {

Camera::Camera(int order, std::function<void()> lateUpdate, std::function<void()> render)
    : turn_(std::make_shared<Turn>(Turn{order, std::move(lateUpdate), std::move(render)})) {
    auto& cameras = Engine::Devices::Get().cameras;
    cameras.insert(std::ranges::upper_bound(cameras, order, {}, &Turn::order), turn_);
}

// The frame loop drops the turn, since this may be running inside it, or after the engine has gone.
Camera::~Camera() {
    turn_->active = false;
}

}  // namespace brix::engine
