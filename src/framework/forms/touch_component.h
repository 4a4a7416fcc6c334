// A touch area: a rectangle that is registered while a frame is drawn and takes the pointer input
// of the next update. Its id and value together identify it from one frame to the next.
#pragma once

#include <climits>
#include <cstdint>
#include <span>

#include "framework/base/ref.h"
#include "framework/forms/touch_option.h"

namespace brix {

class SurfaceBase;
class TouchValueAccessor;
class UIComponent;

class TouchComponent {
public:
    static constexpr int PAINT_UNSET = INT_MAX;

    TouchComponent() = default;
    // The copy is outside the pool and has an option of its own.
    TouchComponent(const TouchComponent& source);

    void Init();
    void SetPaint(int paintedX, int paintedY);
    void SetPaint(int paintedX, int paintedY, int frame);

    static constexpr std::int64_t GetKey(int id, int value) {
        return std::int64_t{id} << 32 | static_cast<std::uint32_t>(value);
    }
    static constexpr int GetId(std::int64_t key) { return static_cast<int>(key >> 32); }
    static constexpr int GetValue(std::int64_t key) { return static_cast<int>(key); }
    std::int64_t GetKey() const { return GetKey(id, value); }

    bool Check(int bit) const { return option && option->Check(bit); }
    // Areas of a higher priority see the pointer first.
    int GetPriority() const;
    // Ascending; areas of equal priority keep their order.
    static void SortByPriority(std::span<Ref<TouchComponent>> components);
    bool Contains(int localX, int localY) const;

    // The key that the area stands for: the first of its option, else `defaultKey`.
    int GetKeyCode(int defaultKey) const;
    // Writes a value, when `type` names a kind, and then the option's extended values.
    void ApplyValue(TouchValueAccessor& accessor, int type, int newValue) const;

    SurfaceBase* surface_ = nullptr;
    int id = -1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int value = 0;
    Ref<TouchOption> option;
    // Where the area's picture was painted, for touch feedback.
    int paintX = PAINT_UNSET;
    int paintY = PAINT_UNSET;
    int paintFrame = 0;
    bool isLock = false;
    // How far up and down a list may stretch the area at its ends: the frame of the window it lies in.
    int reachTop = INT_MIN;
    int reachBottom = INT_MAX;
    // The number of cached drawings that refer to this area.
    int hasCount = 0;
    // The UI component that was drawing when the area was registered.
    Ref<UIComponent> component;

private:
    TouchComponent& operator=(const TouchComponent&) = default;
};

}  // namespace brix
