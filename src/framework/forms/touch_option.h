// The settings of one touch area. Options come from a pool and chain:
//     TouchOption::Create(TouchOption::FLAG_THROUGH)->Margin(20, 20, 10, 10)->Keys(key)
#pragma once

#include <functional>
#include <optional>

#include "framework/base/array.h"
#include "framework/base/object.h"
#include "framework/base/ref.h"

namespace brix {

struct TouchEvent;

// Extra room around a touch area.
struct TouchMargin {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// A rectangle divided into cells; a drag reports the cell under the pointer.
struct DragCell {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int xcells = 0;
    int ycells = 0;
    // A run of cells that counts as one.
    int gapStart = 0;
    int gapLength = 1;
};

// The gamepad button that clicks a touch area, and where its glyph goes.
struct TouchButton {
    int button = -1;
    int x = 0;
    int y = 0;
    int anchor = 0;
    int scale = 0;
};

// What a copy of an option takes over.
struct TouchSettings {
    using OnTouchEventDelegate = std::function<void(const TouchEvent&)>;

    int flag = 0;
    int denyFlag = 0;

    // A grid drag reports whole cells of this size; 0 is no grid on that axis.
    float dragGridW = 0;
    float dragGridH = 0;
    std::optional<float> dragTop;
    std::optional<float> dragBottom;
    std::optional<float> dragLeft;
    std::optional<float> dragRight;
    std::optional<DragCell> dragCell;

    // For scroll bars: the item count, the visible count and optionally the kind of the selection.
    Array<int> args;
    std::optional<TouchMargin> margin;
    int collisionBits = 0;
    // Further touch values that are set along with the area's own.
    Array<int> extendValues;
    Array<int> keys;
    std::optional<TouchButton> button;
    // Receives the area's events in place of the surface.
    OnTouchEventDelegate onTouchEvent;
};

class TouchOption final : public Object, public TouchSettings {
public:
    static constexpr int FLAG_THROUGH = 1;
    static constexpr int FLAG_MIN_PRIORITY = 2;
    static constexpr int FLAG_MAX_PRIORITY = 4;
    static constexpr int FLAG_TOP_PRIORITY = 8;
    static constexpr int FLAG_MARKER = 16;
    static constexpr int FLAG_CANCEL_SCREEN_LIMIT = 32;
    static constexpr int FLAG_CANCEL_COMPONENT = 64;
    static constexpr int FLAG_TOUCH_RECT = 128;
    static constexpr int FLAG_TOUCH_F_RECT = 256;
    static constexpr int FLAG_SCROLL_BAR_ADD_MARGIN = 512;
    static constexpr int FLAG_SAME_ID = 1024;
    static constexpr int FLAG_TOUCH_LIGHT = 2048;
    static constexpr int FLAG_RIGHT_CLICK = 4096;
    static constexpr int FLAG_CANCEL_TOUCH = 8192;
    // With FLAG_MARKER: a click on the entry drawn as chosen marks it first, as a finger's tap does, and only a click
    // on the marked entry confirms it.
    static constexpr int FLAG_MARK_CHOSEN_FIRST = 16384;
    // A key that is drawn with what a click on it does, such as a corner's soft key, takes the second click of a
    // double click as a click of its own: the player aimed at what it shows. Where that second click must be held,
    // the key is drawn blank.
    static constexpr int FLAG_TAKES_A_SECOND_CLICK = 32768;
    // A control of a window whose reach passes the window's frame on purpose: the rest stop at it.
    static constexpr int FLAG_REACHES_PAST_FRAME = 65536;

    // Constructed options stay outside the pool.
    TouchOption() = default;
    TouchOption(const TouchOption& source);
    TouchOption& operator=(const TouchOption&) = delete;

    // A pooled option is good until the next draw pass, and longer while its area is touched or
    // held by a cached drawing. For a single argument write Create()->Arg({n}): Create({n}) is a flag.
    static Ref<TouchOption> Create(int flag = 0);
    static Ref<TouchOption> Create(const Array<int>& args, int flag = 0);
    static Ref<TouchOption> Drag(float gridX, float gridY, int flag = 0);
    static Ref<TouchOption> Drag(int x, int y, int w, int h, int xcells, int ycells, int flag = 0);
    // Frees every pooled option that no cached drawing holds.
    static void ReleasePool();

    Ref<TouchOption> Arg(const Array<int>& values);
    Ref<TouchOption> Flag(int bits);
    Ref<TouchOption> DenyFlag(int bits);
    Ref<TouchOption> Margin(int left, int right, int top, int bottom);
    Ref<TouchOption> Collision(int bits);
    Ref<TouchOption> ExtendValues(const Array<int>& values);
    Ref<TouchOption> ExtendValues(int value);
    Ref<TouchOption> Keys(const Array<int>& values);
    Ref<TouchOption> Keys(int key);
    Ref<TouchOption> OnTouchEvent(OnTouchEventDelegate callback);
    // A button of -1 removes the binding.
    Ref<TouchOption> Button(int btn, int x, int y, int anchor, int scale);

    void Init();
    void Dispose();
    bool Check(int bit) const { return (bit & flag & ~denyFlag) != 0; }

    bool Lock = false;
    // The number of cached drawings that refer to this option.
    int hasCount = 0;

private:
    Array<int> keysBuf_;
};

}  // namespace brix
