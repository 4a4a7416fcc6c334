// A selection list at a fixed pitch that the keys walk and a finger slides. Its window calls Update and CameraUpdate
// every frame, draws the items offset by the camera, and passes the events of the drag area on.
#pragma once

#include <array>
#include <functional>

#include "framework/base/object.h"
#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/app/draw/slip_camera.h"

namespace brix::game {

class ScrollList : public SlipCamera {
public:
    using Items = Vector<Ref<Object>>;

    // `showMax` items in view, `div` of them a line, `step` pixels from line to line and `stepX` across.
    ScrollList(Items list, int showMax, int step, int div, int stepX);
    ScrollList(const std::function<Items()>& getList, int showMax, int step, int div, int stepX)
        : ScrollList(getList(), showMax, step, div, stepX) {}
    void Init(Items list, int showMax, int step, int div, int stepX);
    void ResetCamera();
    void Update();

    // The keys move `value` and the view follows. Answers the new index; without a value they move the selection.
    int SlipScrollControl(int listSize, int showMax, int stepH, int div, int value);
    void SlipScrollControl(int listSize, int showMax, int stepH, std::optional<int> div = {});
    int SlipHorizontallScrollControl(int listSize, int showMax, int stepW, int div, int value);
    void SlipHorizontallScrollControl(int listSize, int showMax, int stepW, int div = 1);
    // Moves the view and the selection by `add` lines.
    void SlipScrollControl(int add);

    // Only brings the item `value` into view.
    void SlipScrollUpdate(int value, int listSize, int showMax, int stepH, int div = 1);
    void SlipScrollUpdate(int listSize, int showMax, int stepH) { SlipScrollUpdate(select_, listSize, showMax, stepH); }
    void SlipHorizontallScrollUpdate(int value, int listSize, int showMax, int stepW, int div = 1);
    void SlipHorizontallScrollUpdate(int listSize, int showMax, int stepW) {
        SlipHorizontallScrollUpdate(select_, listSize, showMax, stepW);
    }

    // The first line in view.
    int GetSlipScrollValue(int stepH) const { return _getSlipScrollValue(stepH, true); }
    int GetSlipHorizontallScrollValue(int stepW) const { return _getSlipScrollValue(stepW, false); }

    // Null outside the list.
    Ref<Object> GetSelectItem(int index) const;
    template <class T>
    Ref<T> GetSelectItem() const {
        return GetSelectItem(select_).template Cast<T>();
    }

    void AddTouchSlipScroll(Graphics& g, int x, int y, int w, int h, int step, int num, int showMax, int div = 1) const;
    void OnTouchCamera(int type, int value, const TouchEvent& e);

    // The list has no bar of its own; these note the index that a window's bar should stand at.
    void DrawScrollBar();
    void DrawSlipScroll(std::optional<int> focus = {}) { drawSlipScrollTmp_ = focus.value_or(select_); }
    void DrawHorizontallScroll(std::optional<int> focus = {}) { drawHorizontallScrollTmp_ = focus.value_or(select_); }
    // Drawing the items and taking taps on them is left to the window.
    void DrawList(Graphics& /*g*/) const {}
    void AddTouchSlipClick(Graphics& /*g*/) const {}
    void AddTouchSlipEnter(Graphics& /*g*/) const {}
    void CameraClick() const {}

    Items list_;
    int showMax_ = 0;
    int STEP_Y = 0;
    int STEP_X = 0;
    int div_ = 1;
    int select_ = 0;
    // The first item in view.
    int scrollValue_ = 0;
    // The current press has moved too far to be a tap.
    bool touchCommandCnacel_ = false;
    int drawSlipScrollTmp_ = 0;
    int drawHorizontallScrollTmp_ = 0;
    // Up, down, left and right as the last key control saw them.
    std::array<bool, 4> slipScrollControlKeyState_{};

private:
    int KeyControl(bool vertical, int listSize, int div, int value);
    void Follow(bool vertical, int value, int listSize, int showMax, int step, int div);
    int _getSlipScrollValue(int step, bool vertical) const;
    void Drag(int limit, const TouchEvent& e);
};

}  // namespace brix::game
