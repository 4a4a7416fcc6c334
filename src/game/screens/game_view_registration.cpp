#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_manager_base.h"
#include "framework/graphics/graphics.h"
#include "framework/i18n/language.h"
#include "framework/media/seb.h"
#include "game/screens/game_view.h"
#include "game/screens/menu_windows.h"
#include "game/screens/touch_layout.h"

namespace brix::game {
namespace {

constexpr int kLeftArrowFrame = 3;

bool IsTopFormDrawing() {
    const FormManagerBase& forms = *FormManagerBase::GetInstance();
    return forms.GetCurrentForm() == forms.GetTopForm();
}

// A menu under a menu keeps its areas.
bool DrawingFormMayRegister() {
    const FormManagerBase& forms = *FormManagerBase::GetInstance();
    return IsTopFormDrawing() || (IsMenuWindow(forms.GetCurrentForm()) && IsMenuWindow(forms.GetTopForm()));
}

void ReportBadValue(int value) {
    ui::Dialog dialog(ui::Dialog::DIALOG_ERROR, "GameTouch._addTouch");
    dialog.SetText(Language::LT("valueの値が不正です(value=<0>)", value));
    dialog.Show();
    IApplication::GetInstance().Terminate();
}

Rect Grown(const Rect& area, const TouchMargin& by) {
    return {area.X - by.left, area.Y - by.top, area.Width + by.left + by.right, area.Height + by.top + by.bottom};
}

// The margins that grow `area` by `reach` but no further than `frame`.
TouchMargin MarginWithin(const TouchMargin& reach, const Rect& area, const Rect& frame) {
    const Rect grown = Grown(area, reach);
    const int left = std::max(grown.X, frame.X);
    const int top = std::max(grown.Y, frame.Y);
    const int right = std::min(grown.Right(), frame.Right());
    const int bottom = std::min(grown.Bottom(), frame.Bottom());
    return {area.X - left, right - area.Right(), area.Y - top, bottom - area.Bottom()};
}

void MoveLeftEdge(Rect& area, int left) {
    area.Width -= left - area.X;
    area.X = left;
}

void MoveTopEdge(Rect& area, int top) {
    area.Height -= top - area.Y;
    area.Y = top;
}

// The controls that a window lays on itself: their reach, a finger's, stops at the window's frame, so that a click on
// the floor beside a window acts on nothing in it. The page arrows, the title's entries and the menus cut theirs at
// frames of their own. A scroll bar's thumb stops there too, until a press on it starts a drag: that goes on past any
// frame, as the track bar's does.
bool StaysInItsWindow(int kind, bool dragged) {
    if (IsScrollBarKind(kind)) return !dragged;
    switch (kind) {
        case ID_DLGCMD:
        case ID_DLGSEL:
        case ID_LIST:
        case ID_SLIST:
        case ID_SLIST_2LINE:
        case ID_RECT:
        case ID_ARROW:
        case ID_ARROWPRESS_L:
        case ID_ARROWPRESS_R:
        case ID_ARROWPRESS2:
        case ID_ARROW_UD:
        case ID_PLUS:
        case ID_MINUS: return true;
        default: return false;
    }
}

// The frame, in the units of `area`, of the window that the form now drawing laid `area` on: the first of the form's
// frames that holds it whole. An area that reaches past every frame, as the message box's lone OK does on purpose,
// lies in none.
std::optional<Rect> WindowFrameAround(const Graphics& g, const Rect& area) {
    if (area.Width <= 0 || area.Height <= 0) return std::nullopt;
    const RectangleF drawn = g.GetTransRect(static_cast<float>(area.X), static_cast<float>(area.Y),
                                            static_cast<float>(area.Width), static_cast<float>(area.Height));
    const float unitX = (drawn.right - drawn.left) / static_cast<float>(area.Width);
    const float unitY = (drawn.bottom - drawn.top) / static_cast<float>(area.Height);
    const float slack = std::max(unitX, unitY) / 2;
    for (const RectangleF& frame : g.GetFormFrames()) {
        if (frame.left > drawn.left + slack || frame.top > drawn.top + slack || frame.right < drawn.right - slack ||
            frame.bottom < drawn.bottom - slack) {
            continue;
        }
        const int left = area.X + ToInt(std::round((frame.left - drawn.left) / unitX));
        const int top = area.Y + ToInt(std::round((frame.top - drawn.top) / unitY));
        const int right = area.X + ToInt(std::round((frame.right - drawn.left) / unitX));
        const int bottom = area.Y + ToInt(std::round((frame.bottom - drawn.top) / unitY));
        return Rect{left, top, right - left, bottom - top};
    }
    return std::nullopt;
}

// `reach` cut at `frame`, though never inside the control's own `area`.
Rect KeptWithin(const Rect& reach, const Rect& area, const Rect& frame) {
    const int left = std::max(reach.X, std::min(frame.X, area.X));
    const int top = std::max(reach.Y, std::min(frame.Y, area.Y));
    const int right = std::min(reach.Right(), std::max(frame.Right(), area.Right()));
    const int bottom = std::min(reach.Bottom(), std::max(frame.Bottom(), area.Bottom()));
    return {left, top, right - left, bottom - top};
}

int SideArrow(bool left, bool touched) {
    if (left) return touched ? GameView::TEX_LEFT_ARW_L : GameView::TEX_LEFT_ARW;
    return touched ? GameView::TEX_RIGHT_ARW_L : GameView::TEX_RIGHT_ARW;
}

int UprightArrow(bool up, bool touched) {
    if (up) return touched ? GameView::TEX_UP_ARW_L : GameView::TEX_UP_ARW;
    return touched ? GameView::TEX_DOWN_ARW_L : GameView::TEX_DOWN_ARW;
}

// Answers the area of the knob.
Rect DrawTrackBar(Graphics& g, const Rect& bar, int position, int columns) {
    constexpr int kKnobReach = 15;
    constexpr int kKnobWidth = 32;
    const int top = bar.Y + (bar.Height - 4) / 2;
    const int knobX = bar.X + position * Div(bar.Width - 2, columns - 1);
    g.SetColor(30, 30, 30);
    g.FillRect(bar.X + 1, top, bar.Width - 2, 4);
    g.FillRect(bar.X, top + 1, bar.Width, 2);
    GameView::DrawImage(g, knobX, top + 2, GameView::TEX_TRACK_BAR);
    return {knobX - kKnobReach, bar.Y, kKnobWidth, bar.Height};
}

// A button that a scroll control's reach stops at: a tap that takes only what hits nothing else, as a window's tap
// anywhere to confirm, is none.
bool IsButtonOver(const TouchComponent& button, const Rect& area) {
    if (button.id != ID_DLGCMD && button.id != ID_DLGSEL) return false;
    if (button.Check(TouchOption::FLAG_MIN_PRIORITY)) return false;
    return GameView::CheckHitRect(area.X, area.Y, area.Width, area.Height, button.x, button.y, button.width,
                                  button.height);
}

}  // namespace

void GameView::Request::AddFlag(int flag) {
    if (!option) option = TouchOption::Create();
    option->flag |= flag;
}

Ref<TouchComponent> GameView::AddTouch(int kind, int value, const Ref<TouchOption>& option) {
    return _addTouch(nullptr, kind, 0, 0, GetGameWidth(), GetGameHeight(), value, option);
}

Ref<TouchComponent> GameView::AddTouch(Graphics& g, int kind, int x, int y, int w, int h, int value,
                                       const Ref<TouchOption>& option) {
    return _addTouch(&g, kind, x, y, w, h, value, option);
}

Ref<TouchComponent> GameView::AddTouchWithin(Graphics& g, int kind, const Rect& area, const Rect& frame, int value) {
    // The margins may come out below zero where the area itself is wider than the window.
    const TouchMargin margin = MarginWithin(GetTouchParams(kind).margin, area, frame);
    const Ref<TouchOption> option = TouchOption::Create()->Margin(margin.left, margin.right, margin.top, margin.bottom);
    return AddTouch(g, kind, area.X, area.Y, area.Width, area.Height, value, option);
}

Ref<TouchComponent> GameView::AddTouchWithin(Graphics& g, int kind, int x, int y, const Ref<Seb>& seb, int frame,
                                             int value, const Rect& within) {
    const Rect box = seb->GetBoundingRect(frame);
    TouchMargin margin =
        MarginWithin(GetTouchParams(kind).margin, {x + box.X, y + box.Y, box.Width, box.Height}, within);
    for (int* side : {&margin.left, &margin.right, &margin.top, &margin.bottom}) *side = std::max(*side, 0);
    const Ref<TouchOption> option = TouchOption::Create()->Margin(margin.left, margin.right, margin.top, margin.bottom);
    return AddTouch(g, kind, x, y, seb, frame, value, option);
}

Ref<TouchComponent> GameView::AddTouch(Graphics& g, int kind, const Ref<Image>& image, int x, int y, int u, int v,
                                       int w, int h, int value, const Ref<TouchOption>& option) {
    g.DrawImage(image, x, y, u, v, w, h);
    Ref<TouchComponent> component = AddTouch(g, kind, x, y, w, h, value, option);
    if (component) component->SetPaint(x + g.GetOriginX(), y + g.GetOriginY());
    return component;
}

Ref<TouchComponent> GameView::AddTouch(Graphics& g, int kind, int x, int y, const Ref<Seb>& seb, int frame, int value,
                                       const Ref<TouchOption>& option) {
    const Rect box = seb->GetBoundingRect(frame);
    const bool touched = CheckTouch(kind, value);
    Rect area(x + box.X, y + box.Y, box.Width, box.Height);
    std::optional<Rect> drawn;
    if (kind == ID_DLGPAGE) {
        DrawImage(g, x, y, SideArrow(frame == kLeftArrowFrame, touched));
    } else if (kind == ID_ARROW_UD) {
        DrawImage(g, x, y, UprightArrow(frame == 0, touched));
    } else if (kind == ID_ARROW || kind == ID_ARROWPRESS_L || kind == ID_ARROWPRESS_R || kind == ID_ARROWPRESS2) {
        // Frame 0 points left too: arrow buttons come from the small arrows' set, 0 left and 1 right.
        const bool left = frame == kLeftArrowFrame || frame == 0;
        const int texture = SideArrow(left, touched);
        const RectF arrow = GetImageRect(texture);
        x += ToInt(box.Center().X - arrow.Center().X);
        y += ToInt(box.Center().Y - arrow.Center().Y);
        DrawImage(g, x, y, texture);
        area = Rect(RectF(x + arrow.X, y + arrow.Y, arrow.Width, arrow.Height));
        if (kind == ID_ARROW) {
            drawn = area;
            area = Grown(area, ArrowButtonReach(left));
        }
    }
    Ref<TouchComponent> component = _addTouch(&g, kind, area.X, area.Y, area.Width, area.Height, value, option, drawn);
    if (component) component->SetPaint(x + g.GetOriginX(), y + g.GetOriginY(), frame);
    return component;
}

Ref<TouchOption> GameView::UnitRound(const TouchMargin& held) {
    return TouchOption::Create()->Margin(1 - held.left, 1 - held.right, 1 - held.top, 1 - held.bottom);
}

Ref<TouchComponent> GameView::_addTouch(Graphics* g, int kind, int x, int y, int w, int h, int value,
                                        Ref<TouchOption> option, std::optional<Rect> drawn) {
    Request request{kind, {x, y, w, h}, value, std::move(option), {}};
    request.drawn = drawn;
    if (kind == ID_DLGCMD) request.AddFlag(TouchOption::FLAG_SAME_ID | TouchOption::FLAG_TOUCH_LIGHT);
    if (g) {
        request.origin = {g->GetOriginX(), g->GetOriginY()};
        DrawKind(*g, request);
    }
    if (!DrawingFormMayRegister() || request.Has(TouchOption::FLAG_CANCEL_COMPONENT)) return nullptr;
    if (value < 0 && Config::PRINT) {
        ReportBadValue(value);
        return nullptr;
    }
    if (!g) return Register(request, scaleRatio_);

    if (StaysInItsWindow(kind, CheckFirstTouch(kind, value)) && !request.Has(TouchOption::FLAG_REACHES_PAST_FRAME))
        request.window = WindowFrameAround(*g, request.drawn.value_or(request.area));
    for (std::optional<Rect>* rect : {&request.window, &request.drawn}) {
        if (*rect) {
            (*rect)->X += request.origin.X;
            (*rect)->Y += request.origin.Y;
        }
    }
    request.area.X += request.origin.X;
    request.area.Y += request.origin.Y;
    g->PushOrigin(0, 0, false);
    const ScopeExit restore([&] { g->PopOrigin(); });
    if (request.option) Decorate(*g, request);
    return Register(request, g->GetScale());
}

void GameView::DrawKind(Graphics& g, Request& request) {
    constexpr int kSignInset = 15;
    Rect& area = request.area;
    if (IsScrollBarKind(request.kind)) {
        DrawScrollBarKind(g, request);
    } else if (request.kind == ID_TRACKBAR) {
        area = DrawTrackBar(g, area, Get(request.value), request.option->dragCell.value().xcells);
    } else if (request.kind == ID_PLUS || request.kind == ID_MINUS) {
        const bool plus = request.kind == ID_PLUS;
        const int texture =
            CheckTouch(request.kind, request.value) ? (plus ? TEX_PLUS_L : TEX_MINUS_L) : (plus ? TEX_PLUS : TEX_MINUS);
        const int x = plus ? area.X + kSignInset : area.Right() - kSignInset;
        const int y = area.Center().Y;
        DrawImage(g, x, y, texture);
        // The button's area runs on past its round plate, the settings' plus twenty units past its window: the window
        // is the one found round the plate, and the reach stops at its frame.
        const RectF plate = GetImageRect(texture);
        request.drawn = Rect(RectF(x + plate.X, y + plate.Y, plate.Width, plate.Height));
    }
}

void GameView::DrawScrollBarKind(Graphics& g, Request& request) {
    constexpr int kThumbWidth = 5;
    TouchOption& option = *request.option;
    const Rect bar = request.area;
    const int total = option.args[0];
    const int visible = option.args[1];
    const bool dragging = visible < total && CheckFirstTouch(request.kind, request.value);
    if (dragging) ClearMarker();
    addScrollMargin_ = option.Check(TouchOption::FLAG_SCROLL_BAR_ADD_MARGIN);
    if (request.kind == ID_VSCROLLBAR3) return;

    const Thumb thumb = DrawVerticalScroll(g, bar.X, bar.Y, bar.Width, bar.Height, Get(request.value), total - 1,
                                           visible, dragging, request.kind != ID_VSCROLLBAR);
    if (!dragging) {
        request.area = {bar.X, thumb.top, kThumbWidth, thumb.height};
        return;
    }
    request.AddFlag(TouchOption::FLAG_MAX_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT);
    if (visible == 1) {
        option.dragCell = {bar.X + request.origin.X, bar.Y + request.origin.Y, bar.Width, bar.Height, 0, total};
    } else {
        const float perRow = static_cast<float>(bar.Height - thumb.height) / static_cast<float>(total - visible);
        option.dragGridH = perRow > 0 ? perRow : 1;
    }
    // The drag goes on when the finger leaves the bar.
    request.area = {bar.X - 30, -1000, 125, 2000};
}

Rect GameView::Surround(Request& request) const {
    constexpr int kScrollRowReach = 120;
    constexpr int kThumbReach = 20;
    const int kind = request.kind;
    const bool ownMargin = request.option && request.option->margin;
    TouchMargin margin = ownMargin ? *request.option->margin : GetTouchParams(kind).margin;
    if (kind == ID_MAINMENU && !IsTopFormDrawing()) margin.right = 0;
    if (kind == ID_SUBMENU && GetComponentId(ID_MAINMENU)) margin.left = 0;
    if (IsScrollRowKind(kind) && addScrollMargin_) margin.right += kScrollRowReach;

    Rect area = Grown(request.area, margin);
    if (kind == ID_VSCROLLBTN || kind == ID_VSCROLLBTN_2LINE) {
        KeepClearOfButtons(area, TouchValueLow(request.value) == 1);
    } else if ((IsScrollBarKind(kind) || kind == ID_TRACKBAR) && CheckFirstTouch(kind, request.value)) {
        request.AddFlag(TouchOption::FLAG_TOP_PRIORITY);
        if (kind == ID_TRACKBAR) area = {0, 0, GetGameWidth(), GetGameHeight()};
    } else if (IsScrollBarKind(kind)) {
        area = Grown(area, {0, 0, kThumbReach, kThumbReach});
        KeepThumbClearOfButtons(area, request.area);
    }
    return area;
}

// The reach over and under a thumb stops at a button beside it, as the tabs over the build list's cells: reaching up
// onto their plates, a thumb at the top of its track took the clicks on the right tab's right half.
void GameView::KeepThumbClearOfButtons(Rect& area, const Rect& thumb) const {
    for (const Ref<TouchComponent>& button : components_) {
        if (!IsButtonOver(*button, area)) continue;
        if (button->y + button->height <= thumb.Y) {
            MoveTopEdge(area, std::max(area.Y, button->y + button->height));
        } else if (button->y >= thumb.Bottom()) {
            area.SetBottom(std::min(area.Bottom(), button->y));
        }
    }
}

// A tap that takes only what hits nothing else, as a window's tap anywhere to confirm, is no button to keep clear of:
// cut at it, the room past a list's end would shrink to nothing and the list would not scroll by a slide past its end.
void GameView::KeepClearOfButtons(Rect& area, bool downward) const {
    for (const Ref<TouchComponent>& button : components_) {
        if (!IsButtonOver(*button, area)) continue;
        if (downward) {
            area.SetBottom(button->y);
        } else {
            MoveTopEdge(area, button->y + button->height);
        }
    }
}

Ref<TouchComponent> GameView::Register(Request& request, float scale) {
    if (!registTouch()) return nullptr;
    Rect area = Surround(request);
    if (request.window) area = KeptWithin(area, request.drawn.value_or(request.area), *request.window);
    if (GetTouchParams(request.kind).clipped && !request.Has(TouchOption::FLAG_CANCEL_SCREEN_LIMIT)) {
        area.SetRight(std::min(area.Right(), ToInt(width_ * 100 / scale + 0.01f)));
        area.SetBottom(std::min(area.Bottom(), ToInt(height_ * 100 / scale + 0.01f)));
        MoveLeftEdge(area, std::max(area.X, 0));
        MoveTopEdge(area, std::max(area.Y, 0));
    }
    std::optional<Rect> window = request.window;
    if (scale != scaleRatio_) {
        const auto rescaled = [ratio = double{scale} / scaleRatio_](int length) { return ToInt(ratio * length); };
        const Point origin = request.origin;
        const auto rescale = [&](const Rect& r) {
            return Rect{origin.X + rescaled(r.X - origin.X), origin.Y + rescaled(r.Y - origin.Y), rescaled(r.Width),
                        rescaled(r.Height)};
        };
        area = rescale(area);
        if (window) window = rescale(*window);
    }
    Ref<TouchComponent> component =
        AddTouchComponent(request.kind, area.X, area.Y, area.Width, area.Height, request.value, request.option);
    if (window) {
        component->reachTop = std::min(window->Y, area.Y);
        component->reachBottom = std::max(window->Bottom(), area.Bottom());
    }
    component->SetPaint(request.area.X, request.area.Y);
    ResolveCollisions(*this, *component);
    return component;
}

void GameView::EndTouchRegist(Graphics& g) {
    CompleteScrollLists(*this);
    if (std::ranges::any_of(components_, [](const auto& area) { return area->Check(TouchOption::FLAG_MARKER); })) {
        AddTouch(ID_UNMARKER, TouchOption::Create(TouchOption::FLAG_THROUGH));
    }
    loopFrame_ = (loopFrame_ + 1) % INT_MAX;
    PaintMarkers(g);
    SurfaceBase::EndTouchRegist(g);
}

}  // namespace brix::game
