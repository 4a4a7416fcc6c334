/*
 * Runs a grid list whose scroll offset touchScroll_ is 0 at the start and negative further on.
 * Update applies the keys or lets the last swipe glide on, then clamps the offset and fades the
 * bar; drags change the offset in OnTouchCamera. Elements are registered for touch through
 * AddElementTouch, which cuts them to the view, and GetTouchingElementIndex and OnTouchList turn
 * touches back into an index.
 */
#include "game/app/draw/scroll_list2.h"

#include <algorithm>
#include <cmath>

#include "framework/base/arithmetic.h"
#include "framework/base/graph.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "game/app/game_surface.h"

namespace brix::game {
namespace {

struct Span {
    int start, length;
};

// The part of an element that may be touched in a view of `limit` pixels from `viewStart`.
Span CutToView(Span element, int viewStart, int limit) {
    constexpr int kAllowance = 2;
    // With a view of 60 pixels from 100, touches reach from 98 to 162: an element at 90 of length
    // 20 becomes 12 pixels from 98. One lying wholly before that range gets a length of 0 or less,
    // which the callers drop.
    const int first = viewStart - kAllowance;
    if (element.start < first) return {first, element.length - (first - element.start)};
    return {element.start, std::min(element.length, viewStart + limit + kAllowance - element.start)};
}

void AddElement(Graphics& g, int id, Span across, Span down, int value, int flag) {
    AddGameTouch(g, id, across.start, down.start, across.length, down.length, value,
                 TouchOption::Create(flag)->Margin(0, 0, 0, 0));
}

}  // namespace

ScrollList2::ScrollList2(int width, int height, int elementsNum, int elementsMaxNum, int lineHeight, int lineSpace,
                         int valueType, int columnSpace, bool drawsScrollBar)
    : width_(width),
      height_(height),
      elementsNum_(elementsNum),
      elementsMaxNum_(elementsMaxNum),
      lineHeight_(lineHeight),
      lineSpace_(lineSpace),
      valueType_(valueType),
      columnSpace_(columnSpace),
      drawsScrollBar_(drawsScrollBar) {}

ScrollList2& ScrollList2::SetElementSize(int width, int height) {
    elementWidth_ = width;
    return With(elementHeight_, height);
}

void ScrollList2::SetCursorIndex(int index) {
    cursorX_ = Mod(index, width_);
    cursorY_ = Div(index, width_);
}

int ScrollList2::GetColumnsNum() const {
    return Div(elementsMaxNum_, height_);
}

int ScrollList2::GetLinesNum() const {
    // Rounds up: 7 elements in lines of 3 take 3 lines, and an empty list has 0.
    return Div(elementsMaxNum_ + width_ - 1, width_);
}

int ScrollList2::LastLineElementsNum() const {
    const int rest = Mod(elementsMaxNum_, width_);
    // A remainder of 0 means a full last line, not an empty one.
    return rest == 0 ? width_ : rest;
}

int ScrollList2::GetLineElementsNum(int line) const {
    return line < GetLinesNum() - 1 ? width_ : LastLineElementsNum();
}

int ScrollList2::GetCurrentColumnElementsNum() const {
    if (width_ == 0) return -1;
    // With 7 elements in lines of 3, column 0 holds 3 and the other two hold 2.
    return cursorX_ < LastLineElementsNum() ? GetLinesNum() : GetLinesNum() - 1;
}

int ScrollList2::Update(bool keyInput) {
    const auto pressedOf = [&](int first, int second) {
        if (!keyInput) return 0;
        Canvas& canvas = Canvas::GetInstance();
        return canvas.CheckKeyRepeat(first) ? first : canvas.CheckKeyRepeat(second) ? second : 0;
    };
    // Down wins over up, and right over left, when both repeat; 0 stands for no key.
    const int vertical = pressedOf(Canvas::KEY_DOWN, Canvas::KEY_UP);
    const int horizontal = pressedOf(Canvas::KEY_RIGHT, Canvas::KEY_LEFT);

    int firstLine = Div(std::abs(touchScroll_), GetElementHeight());
    if (vertical) {
        firstLine = MoveCursorVertically(vertical == Canvas::KEY_DOWN, firstLine);
    } else {
        Glide();
    }
    if (horizontal) MoveCursorHorizontally(horizontal == Canvas::KEY_RIGHT);

    scrollValue_ = std::max(std::min(firstLine, elementsNum_ - (IsVertical() ? height_ : width_)), 0);
    ClampScroll();
    FadeScrollBar();
    return vertical | horizontal;
}

// Answers the first line in view.
int ScrollList2::MoveCursorVertically(bool down, int firstLine) {
    const int lastLine = std::max(GetLinesNum() - 1, 0);
    cursorY_ += down ? 1 : -1;
    if (cursorY_ > lastLine) cursorY_ = 0;
    if (cursorY_ < 0) cursorY_ = lastLine;
    // The last line may be short, so the column is pulled back: with 7 elements in lines of 3,
    // column 2 becomes 0.
    if (cursorY_ == lastLine) cursorX_ = std::min(cursorX_, LastLineElementsNum() - 1);

    if (cursorY_ == 0) firstLine = 0;
    if (cursorY_ == GetLinesNum() - 1) firstLine = GetLinesNum() - height_;
    const int shown = std::min(std::max(firstLine, cursorY_ - height_ + 1), cursorY_);
    // The offset keeps its exact pixel while the cursor is already in view, but snaps to a line at
    // either end. A list shorter than the view can give a positive offset here, which ClampScroll
    // brings back to 0.
    if (shown != firstLine || cursorY_ == 0 || cursorY_ == lastLine) touchScroll_ = -shown * GetElementHeight();
    // A cursor move ends a running glide, which would otherwise carry the view off again.
    touchScrollSpeed_ = 0;
    return firstLine;
}

void ScrollList2::MoveCursorHorizontally(bool right) {
    const int lastLine = std::max(GetLinesNum() - 1, 0);
    cursorX_ += right ? 1 : -1;
    if (right && cursorX_ >= GetCurrentLineElementsNum()) {
        cursorX_ = 0;
        cursorY_ = cursorY_ < lastLine ? cursorY_ + 1 : 0;
    } else if (cursorX_ < 0) {
        // The line changes first because the column is taken from the new line's length.
        cursorY_ = cursorY_ > 0 ? cursorY_ - 1 : lastLine;
        cursorX_ = GetCurrentLineElementsNum() - 1;
    }
}

void ScrollList2::Glide() {
    constexpr float kFriction = 1.2f;
    if (touchScrollSpeed_ == 0) return;
    // The fraction of a pixel is carried over, so slow glides still move. Dividing by the friction
    // alone would take long to reach 0, hence the cut at kRestSpeed.
    touchScrollDecimal_ += touchScrollSpeed_;
    touchScrollSpeed_ /= kFriction;
    if (std::abs(touchScrollSpeed_) < kRestSpeed) touchScrollSpeed_ = 0;
    const int pixels = ToInt(touchScrollDecimal_);
    touchScrollDecimal_ -= static_cast<float>(pixels);
    touchScroll_ -= pixels;
}

void ScrollList2::ClampScroll() {
    int lowest = 0;
    if (IsVertical() && GetLinesNum() >= height_) {
        // The gap after the last line does not count: an area of 100 with 10 lines at a pitch of
        // 20 and a gap of 4 gives 100 - 196 = -96.
        lowest = listAreaHeightMax_.value_or(GetAreaHeight()) - (GetLinesNum() * GetElementHeight() - lineSpace_);
    } else if (!IsVertical() && GetColumnsNum() >= width_) {
        lowest = listAreaWidthMax_.value_or(GetAreaWidth()) - (GetColumnsNum() * GetElementWidth() - columnSpace_);
    }
    // The min with 0 comes last, so content smaller than the area stays at 0 even if `lowest` is
    // positive.
    touchScroll_ = std::min(std::max(touchScroll_, lowest), 0);
}

void ScrollList2::FadeScrollBar() {
    const bool moving = touchScrollSpeed_ > 0 || touchDragCamera_ ||
                        Canvas::GetInstance().CheckKeyState(Canvas::KEY_DOWN | Canvas::KEY_UP);
    // Held at the negative end while `moving`, then raised by one per update up to the positive
    // end, which takes twice kScrollBarFadeFrames updates.
    scrollBarFrame_ = moving ? -kScrollBarFadeFrames : std::min(scrollBarFrame_ + 1, kScrollBarFadeFrames);
    scrollBarAlpha_ = Graph::Easing(255, 128, kScrollBarFadeFrames, scrollBarFrame_, -80);
}

void ScrollList2::ScrollUnit() {
    touchScroll_ -= IsVertical() ? GetElementHeight() : GetElementWidth();
    Update(true);
}

void ScrollList2::ResetScroll() {
    scrollValue_ = touchScroll_ = cursorX_ = cursorY_ = 0;
    touchScrollSpeed_ = touchScrollDecimal_ = 0;
    // Keys are left out so that one still held cannot move the cursor just reset.
    Update(false);
}

void ScrollList2::OnTouchCamera(int type, int /*value*/, const TouchEvent& e) {
    if (type == TouchEvent::TYPE_DOWN) {
        BeginDrag();
        listTouchComponentEnable_ = true;
    } else if (type == TouchEvent::TYPE_GRID_DRAG) {
        if (touchDragCamera_) {
            const int moved = IsVertical() ? e.dy : e.dx;
            touchScroll_ += moved;
            ClampScroll();
            touchDragDistance_ += static_cast<float>(moved);
            // Once the slide is more than a tap, elements are no longer registered, and they stay
            // off until the next press.
            if (std::abs(touchDragDistance_) > kTapSlack) listTouchComponentEnable_ = false;
        }
        RecordMovement(e);
    } else if (type == TouchEvent::TYPE_UP) {
        if (const auto speed = EndDrag(e)) {
            touchScrollSpeed_ = static_cast<float>(IsVertical() ? speed->Y : speed->X);
            touchScrollDecimal_ = 0;
        }
        touchDragDistance_ = 0;
    }
}

void ScrollList2::OnTouchList(int type, int /*value*/, const TouchEvent& e) {
    if (type == TouchEvent::TYPE_DOWN || type == TouchEvent::TYPE_ENTER) {
        touchingElementIndex_ = TouchValueIndex(e.component->value);
    }
}

int ScrollList2::GetTouchingElementIndex(int /*tx*/, int /*ty*/) const {
    for (int index = 0; index < elementsNum_; ++index) {
        // Matches the value under which AddElementTouch registers by default. The index is ORed
        // with valueType_, so it must not reach into that value's bits.
        if (GetGameSurface().CheckTouch(ID_LIST, index | valueType_)) return index;
    }
    return -1;
}

void ScrollList2::ClipRect(Graphics& g, int x, int y, int w, int h) const {
    // A list area limit, where set, replaces the size passed in; in AddAreaTouch it can only
    // shrink it.
    g.ClipRect(x + listAreaOffsetX_, y + listAreaOffsetY_, listAreaWidthMax_.value_or(w),
               listAreaHeightMax_.value_or(h));
}

void ScrollList2::PopClip(Graphics& g) {
    g.PopClip();
}

void ScrollList2::ClearClip(Graphics& g) {
    g.ClearClip();
}

void ScrollList2::AddAreaTouch(Graphics& g, int x, int y, int w, int value) const {
    const int width = std::min(w, listAreaWidthMax_.value_or(INT_MAX));
    const int height = std::min(GetAreaHeight(), listAreaHeightMax_.value_or(INT_MAX));
    AddDragArea(g, {x, y, width, height}, value, TouchOption::FLAG_THROUGH);
}

void ScrollList2::AddElementTouch(Graphics& g, int x, int y, int w, int topY, int index) const {
    AddElementTouch(g, x, y, w, GetElementHeight(), topY, index);
}

void ScrollList2::AddElementTouch(Graphics& g, int x, int y, int w, int h, int topY, int index,
                                  std::optional<int> flag) const {
    AddElementTouch(g, x, y, w, h, topY, GetAreaHeight(), index, flag.value_or(touchOptionFlag_));
}

void ScrollList2::AddElementTouch(Graphics& g, int x, int y, int w, int h, int topY, int areaH, int index, int flag,
                                  std::optional<int> value, int id) const {
    const Span down = CutToView({y, h}, topY, listAreaHeightMax_.value_or(areaH));
    if (listTouchComponentEnable_ && down.length > 0) {
        AddElement(g, id, {x, w}, down, index | value.value_or(valueType_), flag);
    }
}

void ScrollList2::AddElementTouchHorizontal(Graphics& g, int x, int y, int w, int h, int leftX, int areaW, int index,
                                            int flag) const {
    const Span across = CutToView({x, w}, leftX, listAreaWidthMax_.value_or(areaW));
    if (listTouchComponentEnable_ && across.length > 0)
        AddElement(g, ID_LIST, across, {y, h}, index | valueType_, flag);
}

}  // namespace brix::game
