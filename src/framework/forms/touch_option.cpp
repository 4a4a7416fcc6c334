/*
 * Hands out touch options from a pool that grows on demand and fills them through chained setters.
 * Create locks an option, ReleasePool unlocks those that no cached drawing counts, and the next
 * Create may then reset and reuse them. A reference kept beyond that point can find its settings
 * replaced by those of another area.
 */
#include "framework/forms/touch_option.h"

#include <utility>
#include <vector>

namespace brix {

namespace {

std::vector<Ref<TouchOption>>& Pool() {
    static std::vector<Ref<TouchOption>> buffer;
    return buffer;
}

Ref<TouchOption> TakeFromPool() {
    for (const Ref<TouchOption>& option : Pool()) {
        if (!option->Lock) {
            option->Init();
            return option;
        }
    }
    // No option was free, so the pool grows; it never shrinks. The new one is still unlocked, and
    // Create must lock it before the next is taken.
    return Pool().emplace_back(MakeRef<TouchOption>());
}

}  // namespace

// The arrays are cloned so that later writes to the source's, such as its reused key buffer, do
// not reach the copy. The cached count starts at 0 again.
TouchOption::TouchOption(const TouchOption& source) : Object(source), TouchSettings(source), Lock(true) {
    args = args.Clone();
    extendValues = extendValues.Clone();
    keys = keys.Clone();
}

Ref<TouchOption> TouchOption::Create(int flag) {
    Ref<TouchOption> option = TakeFromPool();
    option->Lock = true;
    option->flag = flag;
    return option;
}

Ref<TouchOption> TouchOption::Create(const Array<int>& args, int flag) {
    return Create(flag)->Arg(args);
}

Ref<TouchOption> TouchOption::Drag(float gridX, float gridY, int flag) {
    Ref<TouchOption> option = Create(flag);
    option->dragGridW = gridX;
    option->dragGridH = gridY;
    return option;
}

Ref<TouchOption> TouchOption::Drag(int x, int y, int w, int h, int xcells, int ycells, int flag) {
    Ref<TouchOption> option = Create(flag);
    option->dragCell = DragCell{x, y, w, h, xcells, ycells};
    return option;
}

void TouchOption::ReleasePool() {
    for (const Ref<TouchOption>& option : Pool()) {
        if (option->hasCount < 1) {
            // Only the lock goes; the settings stay readable until the option is taken again.
            option->Lock = false;
        }
    }
}

Ref<TouchOption> TouchOption::Arg(const Array<int>& values) {
    args = values;
    return RefOf(this);
}

Ref<TouchOption> TouchOption::Flag(int bits) {
    // Replaces all flags, including those given to Create, whereas Collision adds its bits to the
    // earlier ones.
    flag = bits;
    return RefOf(this);
}

Ref<TouchOption> TouchOption::DenyFlag(int bits) {
    denyFlag = bits;
    return RefOf(this);
}

Ref<TouchOption> TouchOption::Margin(int left, int right, int top, int bottom) {
    margin = TouchMargin{left, right, top, bottom};
    return RefOf(this);
}

Ref<TouchOption> TouchOption::Collision(int bits) {
    collisionBits |= bits;
    return RefOf(this);
}

Ref<TouchOption> TouchOption::ExtendValues(const Array<int>& values) {
    extendValues = values;
    return RefOf(this);
}

Ref<TouchOption> TouchOption::ExtendValues(int value) {
    return ExtendValues(Array<int>{value});
}

Ref<TouchOption> TouchOption::Keys(const Array<int>& values) {
    keys = values;
    return RefOf(this);
}

Ref<TouchOption> TouchOption::Keys(int key) {
    // The buffer is no part of the settings, so it survives Init, and a reused option sets a
    // single key without a new allocation.
    if (keysBuf_.IsNull()) {
        keysBuf_ = Array<int>(1);
    }
    keysBuf_[0] = key;
    return Keys(keysBuf_);
}

Ref<TouchOption> TouchOption::OnTouchEvent(OnTouchEventDelegate callback) {
    onTouchEvent = std::move(callback);
    return RefOf(this);
}

Ref<TouchOption> TouchOption::Button(int btn, int x, int y, int anchor, int scale) {
    button = btn == -1 ? std::nullopt : std::optional(TouchButton{btn, x, y, anchor, scale});
    return RefOf(this);
}

void TouchOption::Init() {
    // Resets the settings base alone, which is why the lock and the count follow by hand.
    TouchSettings::operator=({});
    Lock = false;
    hasCount = 0;
}

// Drops the callback, arguments, layout and bounds but leaves flags, keys, grid sizes, lock and
// count as they are, so it neither frees the option for the pool nor replaces Init.
void TouchOption::Dispose() {
    onTouchEvent = nullptr;
    args = nullptr;
    margin.reset();
    dragCell.reset();
    button.reset();
    dragTop = dragBottom = dragLeft = dragRight = std::nullopt;
}

}  // namespace brix
