/*
 * Draws the top-level forms scaled into the view's rectangle, with debug readouts over them, and
 * converts the pad's measures into the view's units. Scale ratios are percentages: a view unit
 * times scaleRatio_ / 100, plus x_ or y_, gives a screen pixel. One shared GameView serves the
 * static helpers and the free functions at the end, through which other code registers touches
 * without naming the class.
 */
#include "game/screens/game_view.h"

#include <cmath>

#include "framework/app/config.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_manager_base.h"
#include "framework/media/draw_scopes.h"
#include "game/app/game_surface.h"
#include "game/screens/game_pad.h"
#include "game/screens/game_pad_textures.h"

namespace brix::game {
namespace {

Ref<GameView> instance_;

// White text on a half-transparent black plate.
void DrawReadout(Graphics& g, const String& text, int x, int y, int width) {
    constexpr int kHeight = 14;
    // Black adds nothing, so the plate merely dims what is beneath to 127/255. The mode is popped
    // before the text, which would otherwise be blended too.
    g.PushRenderMode(Graphics::OP_ADD, 128, 127);
    g.FillRect(x, y, width, kHeight, Graphics::BLACK);
    g.PopRenderMode();
    g.DrawString(text, x + 1, y + 1, Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
}

}  // namespace

GameView& GameView::GetInstance() {
    // Created on first use; ClearMarker tests the same reference so as not to create a view just
    // to clear it.
    if (!instance_) instance_ = MakeRef<GameView>();
    return *instance_;
}

TouchValueAccessor& GameView::GetTouchValueAccessor() {
    // A form must be up, as the result is dereferenced at once.
    return *FormManagerBase::FindTopForm();
}

int GameView::Get(int valueType) {
    // Only the kind part of the argument selects the value, so a whole joined value may be passed,
    // as Decorate does.
    return GetTouchValueAccessor().GetTouchValue(TouchValueKind(valueType), 0);
}

void GameView::Set(int value, const TouchComponent& component) {
    Set(GetTouchValueAccessor(), value, TouchValueLow(value), component);
}

void GameView::Set(TouchValueAccessor& accessor, int type, int value, const TouchComponent& component) {
    component.ApplyValue(accessor, type, value);
}

void GameView::ClearMarker() {
    if (!instance_) return;
    instance_->markComponentKey_ = kNoMarker;
    // The pulse takes its step from this count, so the next marker starts at rest.
    instance_->markComponentFrame_ = 0;
}

int GameView::GetSideSoftWidth() const {
    const GamePad& pad = GamePad::GetInstance();
    if (pad.GetMode() != GamePad::MODE_OVERLAP) return 0;
    // Both ratios are percentages and cancel out. The 0.01 keeps a whole result that floating
    // point left just short, such as 59.999, from being cut to 59.
    return static_cast<int>(pad.GetScaleRatio() * static_cast<float>(GamePad::SIDE_KEY_WIDTH) / scaleRatio_ + 0.01f);
}

std::vector<Rect> GameView::GetSoftKeyFrames() const {
    const GamePad& pad = GamePad::GetInstance();
    if (pad.GetMode() != GamePad::MODE_OVERLAP) return {};
    const auto inViewUnits = [&](int padUnits) {
        // Rounded up so that the frame covers the key: 85 units at a pad ratio of 150 and a view
        // ratio of 200 make 63.75, hence 64.
        return static_cast<int>(std::ceil(pad.GetScaleRatio() * static_cast<float>(padUnits) / scaleRatio_));
    };
    const SheetTexture left = pad::GetTexture(pad::TEX_SOFT1_FRAME);
    const SheetTexture right = pad::GetTexture(pad::TEX_SOFT2_FRAME);
    const int width = GetGameWidth();
    const int height = GetGameHeight();
    return {
        Rect(0, height - inViewUnits(left.h), inViewUnits(left.w), inViewUnits(left.h)),
        Rect(width - inViewUnits(right.w), height - inViewUnits(right.h), inViewUnits(right.w), inViewUnits(right.h))};
}

Rect GameView::GetMenuReadoutFrame() const {
    const RectF box = GamePad::GetInstance().GetMenuReadoutBox();
    if (box.Width <= 0 || box.Height <= 0) return {};
    const auto inViewUnits = [&](float pixels, int origin) {
        // The box comes in screen pixels, so the view's corner is taken off before the scale is
        // undone.
        return (pixels - static_cast<float>(origin)) * 100 / scaleRatio_;
    };
    // Edges are rounded outward and the size is taken from them afterwards. With x_ at 0 and a
    // ratio of 150, pixels 100 to 150 become 66 to 100, a width of 34.
    const int left = static_cast<int>(std::floor(inViewUnits(box.X, x_)));
    const int top = static_cast<int>(std::floor(inViewUnits(box.Y, y_)));
    const int right = static_cast<int>(std::ceil(inViewUnits(box.X + box.Width, x_)));
    const int bottom = static_cast<int>(std::ceil(inViewUnits(box.Y + box.Height, y_)));
    return {left, top, right - left, bottom - top};
}

void GameView::Draw(Graphics& g) {
    FormManagerBase& forms = *FormManagerBase::GetInstance();
    {
        const FontScope font(g, font_);
        // Set up before the rectangle and the scale, so that they are undone however the block is
        // left.
        const ScopeExit restore([&] {
            g.Scale(100);
            g.ClearRenderRect();
        });
        g.SetRenderRect(x_, y_, width_, height_);
        g.Scale(scaleRatio_);
        forms.Draw(g);
    }
    // Runs after the block has restored the scale, since the overlay works in screen pixels.
    if (!forms.IsPause() && !GamePad::GetInstance().hide_) DrawDebugOverlay(g);
}

void GameView::DrawDebugOverlay(Graphics& g) const {
    if (GamePad::GetInstance().visibleTouchRange_) {
        // The last touch is in view units: with y_ at 20 and a ratio of 150, a touch at 80 puts
        // the line at 140.
        g.FillRect(x_, y_ + scaleRatio_ * lastTouchY / 100, width_, 1, Graphics::RED);
        g.FillRect(x_ + scaleRatio_ * lastTouchX / 100, y_, 1, height_, Graphics::RED);
    }
    if (Config::SHOW_FPS) {
        constexpr int kRateWidth = 14;
        const String memory = Concat(JRuntime::GetRuntime().FreeMemory());
        DrawReadout(g, Concat(FormManagerBase::GetInstance()->GetFps()), x_, y_, kRateWidth);
        // Starts one pixel past the rate's plate; the extra 2 leaves a pixel on either side of the
        // text.
        DrawReadout(g, memory, x_ + kRateWidth + 1, y_, g.StringWidth(memory) + 2);
    }
}

SurfaceBase& GetGameSurface() {
    return GameView::GetInstance();
}

Ref<TouchComponent> AddGameTouch(int kind, int value) {
    return GameView::GetInstance().AddTouch(kind, value);
}

Ref<TouchComponent> AddGameTouch(Graphics& g, int kind, int x, int y, int w, int h, int value,
                                 const Ref<TouchOption>& option) {
    return GameView::GetInstance().AddTouch(g, kind, x, y, w, h, value, option);
}

}  // namespace brix::game
