/*
 * Turns a pointer position into drag events and scroll bar presses into touch values. A drag tries
 * whole grid cells first, then a cell layout, then the plain offset from the start. Scroll
 * positions and selections are read and written through the area's UI component or, failing that,
 * the top form. A grid drag changes state as it goes: it fills in missing bounds on the option and
 * moves the drag base of the touch.
 */
#include "framework/forms/touch_drag.h"

#include <algorithm>
#include <cmath>

#include "framework/base/arithmetic.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/surface_base.h"
#include "framework/forms/ui_component.h"

namespace brix {

namespace {

constexpr int GRID_KIND_MASK = 0x7FFF0000;

// The arguments of a scroll bar's option.
constexpr int ARG_COUNT = 0;
constexpr int ARG_VISIBLE = 1;
constexpr int ARG_SELECTION = 2;
// Those of its background's.
constexpr int ARG_COLUMNS = 0;
constexpr int ARG_HORIZONTAL = 1;

Ref<FormBase> TopForm() {
    const FormManagerBase* forms = FormManagerBase::GetInstance();
    return forms != nullptr ? forms->GetTopForm() : nullptr;
}

// An area's UI component has the first say on a touch value, then the top form.
int ReadValue(const TouchComponent& area, int kind) {
    if (area.component) {
        if (const TouchValue answer = area.component->DoGetTouchValue(kind, 0)) return answer.Value;
    }
    const Ref<FormBase> form = TopForm();
    // With neither an answer from the component nor a top form, the value reads as 0.
    return form ? form->DoGetTouchValue(kind, 0) : 0;
}

void WriteValue(const TouchComponent& area, int kind, int value) {
    if (area.component && area.component->DoSetTouchValue(kind, value)) return;
    if (const Ref<FormBase> form = TopForm()) form->DoSetTouchValue(kind, value);
}

// Bounds the drag so that the scroll position which the area stands for stays in its range.
void DeriveGridBounds(const TouchComponent& area, TouchOption& option, const TouchPoint& start) {
    // Bounds that are already set, by the caller or by an earlier call, are kept.
    if (option.dragTop || option.dragLeft || area.value == 0 || area.value == -1 || option.args.IsNull()) return;

    const int position = ReadValue(area, area.value & GRID_KIND_MASK);
    const auto before = static_cast<float>(position);
    const auto after = static_cast<float>(option.args[ARG_COUNT] - position - option.args[ARG_VISIBLE]);
    if (option.dragGridH > 0) {
        option.dragTop = std::trunc(start.dragBaseY - option.dragGridH * before - 1);
        option.dragBottom = std::trunc(option.dragGridH * after + start.dragBaseY + 1);
    } else {
        option.dragLeft = std::trunc(start.dragBaseX - option.dragGridW * before - 1);
        option.dragRight = std::trunc(start.dragBaseX + option.dragGridW * after + 1);
    }
}

// Moves the base by whole cells only, so the rest of the distance counts towards the next one.
// With a grid of 20 and a base of 100, position 148 gives 2 cells and a base of 140; position 161
// then gives 1 more.
int TakeGridCells(int position, std::optional<float> low, std::optional<float> high, float grid, float& base) {
    if (grid <= 0) return 0;
    if (low) position = std::max(position, ToInt(*low));
    if (high) position = std::min(position, ToInt(*high));
    const int cells = ToInt((static_cast<float>(position) - base) / grid);
    base += static_cast<float>(cells) * grid;
    return cells;
}

int CellAt(int offset, int length, int cells, const DragCell& layout) {
    // Also keeps a count of zero out of the division below.
    if (cells < 2) return 0;
    int cell = ToInt(static_cast<float>(offset) / (static_cast<float>(length) / static_cast<float>(cells)));
    // The cells of the gap share one index and those behind it close up. With gapStart 2 and
    // gapLength 3, cells 2 to 4 become 2 and cell 5 becomes 3. The default length of 1 changes
    // nothing.
    if (cell >= layout.gapStart + layout.gapLength) {
        cell -= layout.gapLength - 1;
    } else if (cell > layout.gapStart) {
        cell = layout.gapStart;
    }
    // A pointer outside the rectangle counts as being on the first or last cell.
    return std::clamp(cell, 0, cells - 1);
}

TouchEvent Moved(int type, const Ref<TouchComponent>& component, int dx, int dy) {
    TouchEvent event(type, component);
    event.dx = dx;
    event.dy = dy;
    return event;
}

}  // namespace

TouchEvent MakeDragEvent(const Ref<TouchComponent>& component, TouchPoint& start, TouchPosition at) {
    if (const Ref<TouchOption>& option = component->option) {
        if (option->dragGridW > 0 || option->dragGridH > 0) {
            DeriveGridBounds(*component, *option, start);
            const int dx = TakeGridCells(at.x, option->dragLeft, option->dragRight, option->dragGridW, start.dragBaseX);
            const int dy = TakeGridCells(at.y, option->dragTop, option->dragBottom, option->dragGridH, start.dragBaseY);
            // Until a whole cell has been crossed, control falls through, and the drag is reported
            // as a cell or plain drag instead.
            if (dx != 0 || dy != 0) return Moved(TouchEvent::TYPE_GRID_DRAG, component, dx, dy);
        }
        if (const std::optional<DragCell>& cell = option->dragCell) {
            return Moved(TouchEvent::TYPE_CELL_DRAG, component, CellAt(at.x - cell->x, cell->w, cell->xcells, *cell),
                         CellAt(at.y - cell->y, cell->h, cell->ycells, *cell));
        }
    }
    return Moved(TouchEvent::TYPE_DRAG, component, at.x - ToInt(start.x), at.y - ToInt(start.y));
}

bool JumpScrollBar(const TouchComponent& bar, const TouchEvent& press) {
    // The third argument must be present even for a bar without a selection, which gives -1 there.
    // The background needs an option with two arguments of its own, which are read unchecked.
    if (!bar.option || bar.option->args.IsNull() || bar.option->args.Length() <= ARG_SELECTION) return false;
    const int count = bar.option->args[ARG_COUNT];
    const int visible = bar.option->args[ARG_VISIBLE];
    const int selectionKind = bar.option->args[ARG_SELECTION];
    // Besides having nothing to scroll, such a bar would give the clamp below an upper limit under
    // 0.
    if (visible >= count) return false;

    const TouchComponent& background = *press.component;
    const int columns = background.option->args[ARG_COLUMNS];
    const bool horizontal = background.option->args[ARG_HORIZONTAL] != 0;
    const int offset = horizontal ? press.x - background.x : press.y - background.y;
    const int length = horizontal ? background.width : background.height;
    // For 20 rows, 5 visible, and a press at 50 of 100, the row is 10 and the window starts at 8.
    // A press at 95 gives 17, clamped to 15.
    const int first = std::clamp(Div(offset * count, length) - visible / 2, 0, count - visible);

    if (selectionKind != -1) {
        const int selection = ReadValue(bar, TouchValueKind(selectionKind));
        // The selection counts items and first counts rows, hence the factor. With 2 columns and
        // rows 8 to 12 visible, items 16 to 25 are in view; selection 5 moves to 17, the same
        // column of the first visible row.
        if (selection < columns * first || selection >= columns * (first + visible)) {
            const int sameColumn = columns * first + Mod(selection, columns);
            WriteValue(bar, TouchValueKind(selectionKind), std::min(sameColumn, count * columns - 1));
        }
    }
    WriteValue(bar, TouchValueKind(bar.value), first);
    return true;
}

}  // namespace brix
