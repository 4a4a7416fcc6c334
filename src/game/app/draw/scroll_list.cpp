/*
 * Moves a selection by key and keeps the camera on it. Update reads the keys through KeyControl
 * and stores the new index in select_, and Follow shifts the camera when that index's line or the
 * list size has changed. Touch events move the same camera through Drag, and Follow derives
 * scrollValue_ from it, so keys and finger share one position.
 */
#include "game/app/draw/scroll_list.h"

#include <algorithm>

#include "framework/base/arithmetic.h"
#include "framework/base/velto_math.h"
#include "framework/forms/touch_event.h"
#include "framework/graphics/canvas.h"

namespace brix::game {

ScrollList::ScrollList(Items list, int showMax, int step, int div, int stepX) {
    Init(std::move(list), showMax, step, div, stepX);
}

void ScrollList::Init(Items list, int showMax, int step, int div, int stepX) {
    list_ = std::move(list);
    showMax_ = showMax;
    STEP_Y = step;
    div_ = div;
    STEP_X = stepX;
    ResetCamera();
}

void ScrollList::ResetCamera() {
    ForceUpdateSlipScroll();
    Update();
}

void ScrollList::Update() {
    SlipScrollControl(list_.Size(), showMax_, STEP_Y);
}

int ScrollList::SlipScrollControl(int listSize, int showMax, int stepH, int div, int value) {
    value = KeyControl(true, listSize, div, value);
    SlipScrollUpdate(value, listSize, showMax, stepH, div);
    return value;
}

void ScrollList::SlipScrollControl(int listSize, int showMax, int stepH, std::optional<int> div) {
    select_ = SlipScrollControl(listSize, showMax, stepH, div.value_or(div_), select_);
}

int ScrollList::SlipHorizontallScrollControl(int listSize, int showMax, int stepW, int div, int value) {
    value = KeyControl(false, listSize, div, value);
    SlipHorizontallScrollUpdate(value, listSize, showMax, stepW, div);
    return value;
}

void ScrollList::SlipHorizontallScrollControl(int listSize, int showMax, int stepW, int div) {
    select_ = SlipHorizontallScrollControl(listSize, showMax, stepW, div, select_);
}

void ScrollList::SlipScrollControl(int add) {
    camY_ = static_cast<float>((GetSlipScrollValue(STEP_Y) + add) * STEP_Y);
    select_ = std::min(select_ + add * div_, list_.Size() - 1);
    Update();
}

void ScrollList::SlipScrollUpdate(int value, int listSize, int showMax, int stepH, int div) {
    Follow(true, value, listSize, showMax, stepH, div);
}

void ScrollList::SlipHorizontallScrollUpdate(int value, int listSize, int showMax, int stepW, int div) {
    Follow(false, value, listSize, showMax, stepW, div);
}

int ScrollList::KeyControl(bool vertical, int listSize, int div, int value) {
    Canvas& canvas = Canvas::GetInstance();
    slipScrollControlKeyState_ = {canvas.CheckKeyRepeat(Canvas::KEY_UP), canvas.CheckKeyRepeat(Canvas::KEY_DOWN),
                                  canvas.CheckKeyRepeat(Canvas::KEY_LEFT), canvas.CheckKeyRepeat(Canvas::KEY_RIGHT)};
    const auto [up, down, left, right] = slipScrollControlKeyState_;
    const bool previous = vertical ? left : up;
    const bool next = vertical ? right : down;
    const int last = listSize - 1;

    // Sideways keys wrap inside the line: with div 3, index 5 goes right to 3 and index 3 goes
    // left to 5. Adding div keeps the remainder from going negative.
    if (div > 1 && (previous || next)) {
        value = value / div * div + (value + div + next - previous) % div;
    } else if (vertical ? up : left) {
        value = value - div < 0 ? last : value - div;
    } else if (vertical ? down : right) {
        value = value + div > last ? 0 : value + div;
    }
    // The max comes last so that an empty list, whose last index is -1, answers 0. The min matters
    // on a short last line.
    return std::max(std::min(value, last), 0);
}

void ScrollList::Follow(bool vertical, int value, int listSize, int showMax, int step, int div) {
    float& camera = vertical ? camY_ : camX_;
    const int line = Div(value, div);
    const bool resized = listSize != _slipScrollUpdateSizeTmp_;
    // Without a change the camera is left alone, so a finger can slide the list away from the
    // selection.
    if (resized || line != _slipScrollUpdateValueTmp_) {
        _slipScrollUpdateValueTmp_ = line;
        _slipScrollUpdateSizeTmp_ = listSize;
        // After a change of size scrollValue_ belongs to the old list, so the view starts again at
        // the top.
        if (resized) camera = 0;
        const int lineInView = line - (resized ? 0 : Div(scrollValue_, div));
        if (lineInView < 0) {
            camera = static_cast<float>(line * step);
        } else if (lineInView >= Div(showMax, div)) {
            camera = static_cast<float>(Div(value - showMax + div, div) * step);
        }
        camera = std::max(camera, 0.f);
    }
    // Refreshed even when the selection stays, because dragging moves the camera too.
    scrollValue_ = div * _getSlipScrollValue(step, vertical);
}

int ScrollList::_getSlipScrollValue(int step, bool vertical) const {
    return Div(ToInt(vertical ? camY_ : camX_), step);
}

Ref<Object> ScrollList::GetSelectItem(int index) const {
    return index >= 0 && index < list_.Size() ? list_[index] : nullptr;
}

void ScrollList::AddTouchSlipScroll(Graphics& g, int x, int y, int w, int h, int step, int num, int showMax,
                                    int div) const {
    const int partialLine = div > 1 && num % div != 0 ? 1 : 0;
    // Ten items, 4 in view, one a line at a pitch of 20 give 20 * (10 - 4 + 1) = 140. Lists much
    // shorter than the view are held at 0.
    const int largestOffset = std::max(step * (Div(num - showMax + div, div) + partialLine), 0);
    AddDragArea(g, {x, y, w, h}, largestOffset, 0);
}

void ScrollList::OnTouchCamera(int type, int value, const TouchEvent& e) {
    if (type == TouchEvent::TYPE_DOWN) {
        BeginDrag();
        touchCameraSpeed_ = {};
        // Drag dereferences this point, so a press has to come before the movement.
        touchDrugStart_ = Point(e.x, e.y);
        touchCommandCnacel_ = false;
    } else if (type == TouchEvent::TYPE_GRID_DRAG) {
        if (touchDragCamera_) Drag(value, e);
        RecordMovement(e);
    } else if (type == TouchEvent::TYPE_UP) {
        if (const auto speed = EndDrag(e)) {
            touchCameraSpeed_.Set(speed->X, 0, speed->Y);
            touchCameraDecimal_ = {};
        }
        touchDrugStart_.reset();
        touchCommandCnacel_ = false;
    }
}

void ScrollList::Drag(int limit, const TouchEvent& e) {
    SetCamera(camX_ - e.dx, camY_ - e.dy, limit);
    const Point moved = Point(e.x, e.y) - *touchDrugStart_;
    // The flag stays set when the finger comes back, until the release or the next press.
    if (VeltoMath::Sqrt(moved.Dot(moved)) > kTapSlack) touchCommandCnacel_ = true;
}

void ScrollList::DrawScrollBar() {
    if (!touchDragCamera_) DrawSlipScroll();
}

}  // namespace brix::game
