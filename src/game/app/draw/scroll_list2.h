// The geometry, scroll offset and key cursor of a grid of equal elements. It holds no elements: its window draws
// those in view between ClipRect and PopClip, registers their touches, and passes the touch events on.
#pragma once

#include "framework/forms/touch_option.h"
#include "game/app/draw/slip_camera.h"
#include "game/app/touch_ids.h"

namespace brix::game {

class ScrollList2 : public SlipCamera {
public:
    static constexpr int DEFAULT_VALUE_TYPE = VALUE_SELECT;
    enum Orientations { OrientationVertical, OrientationHorizontal };

    // `width` elements a line and `height` lines in view; the grid is laid out for `elementsMaxNum` elements.
    ScrollList2(int width, int height, int elementsNum, int elementsMaxNum, int lineHeight, int lineSpace,
                int valueType, int columnSpace, bool drawsScrollBar);

    ScrollList2& SetElementSize(int width, int height);
    ScrollList2& Margin(int left, int right, int top, int bottom) { return With(margin_, {left, right, top, bottom}); }
    ScrollList2& SetScrollBarOffset(int offset) { return With(scrollBarOffset_, offset); }
    ScrollList2& SetOrientation(Orientations orientation) { return With(orientation_, orientation); }
    ScrollList2& SetListAreaWidthMax(int width) { return With(listAreaWidthMax_, {width}); }
    ScrollList2& SetListAreaHeightMax(int height) { return With(listAreaHeightMax_, {height}); }
    ScrollList2& SetDrawsScrollBar(bool draws) { return With(drawsScrollBar_, draws); }
    ScrollList2& SetListAreaOffsetX(int offset) { return With(listAreaOffsetX_, offset); }
    ScrollList2& SetListAreaOffsetY(int offset) { return With(listAreaOffsetY_, offset); }
    ScrollList2& SetTouchOptionFlag(int flag) { return With(touchOptionFlag_, flag); }
    ScrollList2& AddTouchOptionFlag(int flag) { return SetTouchOptionFlag(touchOptionFlag_ | flag); }
    void SetElementsNum(int count) { elementsNum_ = count; }
    void SetElementsMaxNum(int count) { elementsMaxNum_ = count; }
    void SetWidth(int width) { width_ = width; }
    void SetHeight(int height) { height_ = height; }
    void SetCursorIndex(int index);

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    int GetLineHeight() const { return lineHeight_; }
    int GetLineSpace() const { return lineSpace_; }
    int GetColumnSpace() const { return columnSpace_; }
    const TouchMargin& GetMargin() const { return margin_; }
    // In pixels: 0 at the start and negative from there.
    int GetScroll() const { return touchScroll_; }
    int GetScrollValue() const { return scrollValue_; }
    int GetScrollBarAlpha() const { return scrollBarAlpha_; }
    int GetTouchOptionFlag() const { return touchOptionFlag_; }
    int elementWidth() const { return elementWidth_; }
    int elementHeight() const { return elementHeight_; }
    int elementsNum() const { return elementsNum_; }
    int scrollBarOffset() const { return scrollBarOffset_; }
    bool drawsScrollBar() const { return drawsScrollBar_; }
    Orientations Orientation() const { return orientation_; }

    // The steps from line to line and from column to column.
    int GetElementHeight() const { return lineHeight_ + lineSpace_; }
    int GetElementWidth() const { return elementWidth_ + columnSpace_; }
    int GetAreaHeight() const { return height_ * GetElementHeight() - lineSpace_; }
    int GetAreaWidth() const { return width_ * GetElementWidth() - columnSpace_; }
    int GetColumnsNum() const;
    int GetLinesNum() const;
    int GetLineElementsNum(int line) const;
    int GetCursorIndex() const { return cursorX_ + cursorY_ * width_; }
    int GetCurrentLineElementsNum() const { return GetLineElementsNum(cursorY_); }
    int GetCurrentColumnElementsNum() const;

    // One frame. Answers the directions in which the cursor moved, as key bits.
    int Update(bool keyInput);
    void ScrollUnit();
    void ResetScroll();

    // For the events of ID_CAMERA and of ID_LIST.
    void OnTouchCamera(int type, int value, const TouchEvent& e);
    void OnTouchList(int type, int value, const TouchEvent& e);
    // The element under the latest press, and the one held now; -1 for none.
    int GetTouchingElementIndex() const { return touchingElementIndex_; }
    int GetTouchingElementIndex(int tx, int ty) const;

    void ClipRect(Graphics& g, int x, int y, int w) const { ClipRect(g, x, y, w, GetAreaHeight() + 1); }
    void ClipRect(Graphics& g, int x, int y, int w, int h) const;
    static void PopClip(Graphics& g);
    static void ClearClip(Graphics& g);
    // A window that wants a bar draws its own, with GetScrollBarAlpha.
    void DrawScrollBar(Graphics& /*g*/, int /*x*/, int /*y*/) const {}

    void AddAreaTouch(Graphics& g, int x, int y, int w, int value = 0) const;
    // An element's area is cut to the part of the list that is in view from `topY` or `leftX`.
    void AddElementTouch(Graphics& g, int x, int y, int w, int topY, int index) const;
    void AddElementTouch(Graphics& g, int x, int y, int w, int h, int topY, int index,
                         std::optional<int> flag = {}) const;
    void AddElementTouch(Graphics& g, int x, int y, int w, int h, int topY, int areaH, int index, int flag,
                         std::optional<int> value = {}, int id = ID_LIST) const;
    void AddElementTouchHorizontal(Graphics& g, int x, int y, int w, int h, int leftX, int areaW, int index,
                                   int flag) const;

    // The window's own switch for leaving the next element without a touch area.
    bool addTouchEnabled_ = true;

private:
    static constexpr int kScrollBarFadeFrames = 10;

    template <class T>
    ScrollList2& With(T& field, T value) {
        field = value;
        return *this;
    }

    bool IsVertical() const { return orientation_ == OrientationVertical; }
    int LastLineElementsNum() const;
    int MoveCursorVertically(bool down, int firstLine);
    void MoveCursorHorizontally(bool right);
    void Glide();
    void ClampScroll();
    void FadeScrollBar();

    int width_;
    int height_;
    int elementsNum_;
    int elementsMaxNum_;
    int lineHeight_;
    int lineSpace_;
    int valueType_;
    int columnSpace_;
    bool drawsScrollBar_;
    int elementWidth_ = 0;
    int elementHeight_ = 0;
    TouchMargin margin_;
    Orientations orientation_ = OrientationVertical;
    int listAreaOffsetX_ = 0;
    int listAreaOffsetY_ = 0;
    std::optional<int> listAreaWidthMax_;
    std::optional<int> listAreaHeightMax_;

    int cursorX_ = 0;
    int cursorY_ = 0;
    int scrollValue_ = 0;
    int touchScroll_ = 0;
    float touchScrollSpeed_ = 0;
    float touchScrollDecimal_ = 0;
    float touchDragDistance_ = 0;
    bool listTouchComponentEnable_ = true;
    int touchingElementIndex_ = -1;
    int touchOptionFlag_ = TouchOption::FLAG_THROUGH | TouchOption::FLAG_MAX_PRIORITY;

    int scrollBarOffset_ = 3;
    int scrollBarFrame_ = -kScrollBarFadeFrames;
    int scrollBarAlpha_ = 255;
};

}  // namespace brix::game
