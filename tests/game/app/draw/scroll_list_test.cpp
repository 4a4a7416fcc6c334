/*
 * Drives two list classes with key clicks and touch events, and checks where the cursor and the
 * scroll offset end up. The key tests put the list's update into the easel's callback, so that a
 * click can reach it. The touch tests hand events straight to the list and then call its update in
 * a loop to let the slide play out. Touch areas are registered while drawing, so Show has to come
 * before a component is looked up.
 */
#include "game/app/draw/scroll_list.h"

#include "framework/forms/touch_event.h"
#include "game/app/draw/scroll_list2.h"
#include "game/screens/game_view.h"
#include "support/easel_test.h"

namespace brix::game {
namespace {

constexpr int kPitch = 20;

class ScrollLists : public test::EaselTest {
protected:
    template <class List>
    static void Touch(List& list, int type, int dy = 0, int limit = 0) {
        // The movement goes into both y and dy. The grid's calls leave limit at 0, while the slip
        // list is given the value of its camera component.
        TouchEvent event(type);
        event.y = event.dy = dy;
        list.OnTouchCamera(type, limit, event);
    }

    static ScrollList2 Grid(int elements) { return {3, 2, elements, elements, kPitch - 2, 2, VALUE_SELECT, 0, false}; }
    static ScrollList TenItems(int showMax, int div) {
        return {ScrollList::Items::From(std::vector<Ref<Object>>(10)), showMax, kPitch, div, 0};
    }
};

TEST_F(ScrollLists, TheGridsCursorWrapsAndTheViewFollows) {
    ScrollList2 grid = Grid(10);
    easel->update = [&] { grid.Update(true); };
    // Ten elements in threes make four lines, of which two are in view, so the furthest scroll is
    // two lines. Up from 1 would need an element 10 and lands on 9 instead. Left and right leave
    // the scroll alone, even where they wrap between 0 and 9.
    const struct {
        int key, index, linesScrolled;
    } moves[] = {{Canvas::KEY_RIGHT, 1, 0}, {Canvas::KEY_UP, 9, 2},   {Canvas::KEY_UP, 6, 2},
                 {Canvas::KEY_UP, 3, 1},    {Canvas::KEY_LEFT, 2, 1}, {Canvas::KEY_RIGHT, 3, 1},
                 {Canvas::KEY_DOWN, 6, 1},  {Canvas::KEY_DOWN, 9, 2}, {Canvas::KEY_DOWN, 0, 0},
                 {Canvas::KEY_LEFT, 9, 0},  {Canvas::KEY_RIGHT, 0, 0}};
    for (const auto& [key, index, linesScrolled] : moves) {
        ClickKey(key);
        EXPECT_EQ(grid.GetCursorIndex(), index);
        EXPECT_EQ(grid.GetScroll(), -linesScrolled * kPitch) << "at " << index;
    }
}

TEST_F(ScrollLists, ADraggedGridGlidesAndTakesNoTaps) {
    ScrollList2 grid = Grid(60);
    const GameView& view = GameView::GetInstance();
    Show([&](Graphics& g) {
        for (int line = 0; line < 4; ++line) grid.AddElementTouch(g, 0, 50 + line * (kPitch + 1), 30, 50, line);
    });
    EXPECT_TRUE(view.GetComponent(ID_LIST, VALUE_SELECT | 1));
    EXPECT_FALSE(view.GetComponent(ID_LIST, VALUE_SELECT | 2));

    Touch(grid, TouchEvent::TYPE_DOWN);
    Touch(grid, TouchEvent::TYPE_GRID_DRAG, -10);
    Touch(grid, TouchEvent::TYPE_UP);
    driver.Step(2);
    EXPECT_FALSE(view.GetComponentId(ID_LIST));
    for (int frame = 0; frame < 30; ++frame) grid.Update(false);
    // The drag itself moves 10 and the glide after release adds 57; the sum is no multiple of the
    // pitch, so the grid does not snap to a line.
    EXPECT_EQ(grid.GetScroll(), -10 - 57);

    // Three elements fill a single line, so there is nothing to scroll and the drag has no effect.
    ScrollList2 small = Grid(3);
    Touch(small, TouchEvent::TYPE_DOWN);
    Touch(small, TouchEvent::TYPE_GRID_DRAG, -10);
    EXPECT_EQ(small.GetScroll(), 0);
}

TEST_F(ScrollLists, TheSlipListWrapsAroundItselfAndWithinALine) {
    ScrollList list = TenItems(4, 1);
    easel->update = [&] { list.Update(); };
    ClickKey(Canvas::KEY_UP);
    EXPECT_EQ(list.select_, 9);
    // With four of ten lines shown, the last item is in view once six lines have passed.
    EXPECT_EQ(list.camY_, 6 * kPitch);
    ClickKey(Canvas::KEY_DOWN);
    EXPECT_EQ(list.select_, 0);
    EXPECT_EQ(list.camY_, 0);

    list = TenItems(6, 3);
    for (const auto& [from, to] : {std::pair{8, 6}, {9, 9}}) {
        list.select_ = from;
        ClickKey(Canvas::KEY_RIGHT);
        EXPECT_EQ(list.select_, to);
    }
}

TEST_F(ScrollLists, ASlideBeyondATapStopsAtTheAreasLimit) {
    ScrollList list = TenItems(4, 1);
    Show([&](Graphics& g) { list.AddTouchSlipScroll(g, 0, 0, 100, 80, kPitch, 10, 4); });
    const int limit = GameView::GetInstance().GetComponentId(ID_CAMERA)->value;

    Touch(list, TouchEvent::TYPE_DOWN);
    Touch(list, TouchEvent::TYPE_GRID_DRAG, -2, limit);
    EXPECT_FALSE(list.touchCommandCnacel_);
    Touch(list, TouchEvent::TYPE_GRID_DRAG, -50, limit);
    EXPECT_TRUE(list.touchCommandCnacel_);
    Touch(list, TouchEvent::TYPE_UP);
    for (int frame = 0; frame < 30; ++frame) list.CameraUpdate();
    // The slide rests at seven lines, one further than the six that the cursor keys reach with ten
    // items and four shown.
    EXPECT_EQ(list.camY_, 7 * kPitch);
}

}  // namespace
}  // namespace brix::game
