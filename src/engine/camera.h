// A turn in every frame, between the update and the painting of the screen, for drawing into a render target.
// All cameras get `lateUpdate`, then all get `render`, by rising order and then by age. `render` binds its own
// target. Main thread only; a camera may be made or destroyed inside any of these calls.
#pragma once

#include <functional>
#include <memory>

namespace brix::engine {

class Camera {
public:
    struct Turn {
        int order = 0;
        std::function<void()> lateUpdate;
        std::function<void()> render;
        bool active = true;
    };

    Camera(int order, std::function<void()> lateUpdate, std::function<void()> render);
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;
    ~Camera();

private:
    std::shared_ptr<Turn> turn_;
};

}  // namespace brix::engine
