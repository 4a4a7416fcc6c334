#include <algorithm>
#include <climits>

#include "framework/base/color.h"
#include "framework/base/fast_math.h"
#include "framework/base/scope_exit.h"
#include "framework/base/table.h"
#include "framework/forms/touch_value.h"
#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "game/screens/game_view.h"
#include "game/screens/texture_sheets.h"
#include "game/screens/touch_effect_manager.h"

namespace brix::game {
namespace {

// The table is in the pad's units, of which four make three of the view's.
constexpr float kTextureScale = 0.75f;
constexpr Table<SheetTexture, GameView::TEX_DOWN_ARW_L + 1> TEXTURES = {{
    {0, -5, -8, 0, 57, 15, 20},     // TEX_LEFT_ARW
    {0, -4, -8, 15, 57, 15, 20},    // TEX_RIGHT_ARW
    {0, -9, -12, 31, 57, 20, 26},   // TEX_LEFT_ARW_L
    {0, -6, -12, 52, 57, 20, 26},   // TEX_RIGHT_ARW_L
    {0, -11, -11, 1, 85, 22, 21},   // TEX_MINUS
    {0, -11, -11, 24, 85, 22, 21},  // TEX_PLUS
    {0, -14, -14, 47, 85, 28, 28},  // TEX_MINUS_L
    {0, -14, -14, 76, 85, 28, 28},  // TEX_PLUS_L
    {0, 0, 0, 70, 1, 7, 26},        // TEX_MARKER_LEFT
    {0, 0, 0, 78, 1, 8, 26},        // TEX_MARKER_CENTER
    {0, 0, 0, 87, 1, 7, 26},        // TEX_MARKER_RIGHT
    {0, -2, -13, 73, 57, 9, 23},    // TEX_TRACK_BAR
    {1, 0, 0, 0, 0, 63, 22},        // TEX_NOTES
    {0, -9, -7, 0, 3, 18, 14},      // TEX_UP_ARW
    {0, -9, 15, 0, 18, 18, 14},     // TEX_DOWN_ARW
    {0, -12, -10, 22, 0, 25, 17},   // TEX_UP_ARW_L
    {0, -12, 15, 22, 21, 25, 17},   // TEX_DOWN_ARW_L
}};

TextureSheets& Sheets() {
    static TextureSheets sheets{{{"buttoneffect.png", 128}, {"notes.png", 63}}};
    return sheets;
}

struct ThumbColors {
    Color cap, shadow, shine, body, side;
};
// Blue and pink, each at rest and while dragged.
constexpr ThumbColors kThumbColors[2][2] = {
    {{{8, 146, 255}, {0, 53, 230}, {156, 223, 255}, {29, 166, 255}, {0, 89, 255}},
     {{41, 247, 255}, {0, 140, 255}, {255, 255, 255}, {88, 251, 255}, {0, 187, 255}}},
    {{{255, 61, 197}, {140, 0, 66}, {255, 174, 230}, {255, 125, 214}, {230, 0, 140}},
     {{255, 134, 233}, {198, 0, 138}, {255, 220, 251}, {255, 187, 243}, {251, 0, 198}}},
};

void DrawThumb(Graphics& g, int x, GameView::Thumb thumb, const ThumbColors& colors) {
    int column = x - 1;
    for (const Color color : {colors.side, colors.cap, colors.shine, colors.body, colors.side}) {
        g.FillRect(column++, thumb.top + 1, 1, thumb.height - 1, color);
    }
    const int bottom = thumb.top + thumb.height;
    g.FillRect(x - 1, bottom, 5, 1, colors.shadow);
    g.FillRect(x, bottom + 1, 3, 1, colors.shadow);
    for (const int y : {thumb.top, bottom}) g.FillRect(x, y, 3, 1, colors.cap);
}

void FillBlended(Graphics& g, const Rect& area, int color, int srcRatio, int dstRatio) {
    g.PushRenderMode(Graphics::OP_ADD, srcRatio, dstRatio);
    g.FillRect(area.X, area.Y, area.Width, area.Height, color);
    g.PopRenderMode();
}

void DrawMarkerFrame(Graphics& g, const Rect& area, int distance) {
    constexpr int kSide = 5;
    const int left = area.X - distance;
    const int top = area.Y - distance;
    const int width = area.Width + 2 * distance;
    const int height = area.Height + 2 * distance;
    GameView::DrawScaledImage(g, left, top, kSide, height, GameView::TEX_MARKER_LEFT);
    GameView::DrawScaledImage(g, left + kSide, top, width - 2 * kSide, height, GameView::TEX_MARKER_CENTER);
    GameView::DrawScaledImage(g, left + width - kSide, top, kSide, height, GameView::TEX_MARKER_RIGHT);
}

}  // namespace

void GameView::Load(JarInflater& archive) {
    Sheets().Load(archive);
}

RectF GameView::GetImageRect(int tex) {
    const SheetTexture& texture = TEXTURES[tex];
    return Rect(texture.x, texture.y, texture.w, texture.h) * kTextureScale;
}

void GameView::DrawImage(Graphics& g, float x, float y, int tex) {
    const RectF area = GetImageRect(tex);
    DrawScaledImage(g, x, y, area.Width, area.Height, tex);
}

void GameView::DrawScaledImage(Graphics& g, float x, float y, float w, float h, int tex) {
    const RectF offset = GetImageRect(tex);
    Sheets().Draw(g, TEXTURES[tex], {x + offset.X, y + offset.Y, w, h});
}

Ref<TouchEffect> GameView::AddEffect(int kind, float x, float y, int tex, const Ref<TouchComponent>& component) {
    TouchEffectManager& effects = TouchEffectManager::GetInstance();
    if (tex == TEX_NONE) return effects.AddEffect(*this, kind, x, y, component);
    const RectF offset = GetImageRect(tex);
    return effects.AddEffect(*this, kind, x + offset.X, y + offset.Y, component,
                             Sheets().AsButton(TEXTURES[tex], kTextureScale));
}

GameView::Thumb GameView::DrawVerticalScroll(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                                             int largeChange, bool touch, bool pink) {
    g.DrawRect(x, y, w - 1, h - 3, Color(213, 199, 102));
    g.FillRect(x + 1, y + 1, w - 2, h - 4, Color(123, 101, 60));

    const int travel = h - 1;
    const int rows = std::max({maximum, largeChange - 1, 0}) + 1;
    const int offset = value * travel / rows;
    const Thumb thumb{y + offset, std::min(largeChange * travel / rows, travel - offset)};
    if (thumb.height > 0) DrawThumb(g, x, thumb, kThumbColors[pink][touch && maximum >= largeChange]);
    return thumb;
}

void GameView::Decorate(Graphics& g, const Request& request) {
    constexpr Color kOrange(239, 154, 22);
    constexpr int kPulseFrames = 45;
    constexpr int kBreathFrames = 12;

    const Array<int>& args = request.option->args;
    const bool ownRect = args && args.Length() >= 4;
    const Rect area =
        ownRect ? Rect(request.origin.X + args[0], request.origin.Y + args[1], args[2], args[3]) : request.area;
    const int value = request.value;

    if (request.Has(TouchOption::FLAG_MARKER) && CheckMarker(request.kind, value) && !IsTouch()) {
        delayPaintBuffer_.push_back({area, g.GetScale(), markerPane_});
    }
    if (request.Has(TouchOption::FLAG_TOUCH_F_RECT) && (value == 0 || Get(value) != TouchValueLow(value))) {
        const int strength = ToInt(96 * FastMath::Sin(loopFrame_ % kPulseFrames * 180.f / kPulseFrames));
        FillBlended(g, area, kOrange, strength, 255 - strength);
    }
    if (request.Has(TouchOption::FLAG_TOUCH_RECT)) {
        const int inset = loopFrame_ / kBreathFrames % 2;
        g.DrawRect(area.X + inset, area.Y + inset, area.Width - 2 * inset, area.Height - 2 * inset, kOrange);
    }
    if (request.Has(TouchOption::FLAG_TOUCH_LIGHT) && CheckTouch(request.kind, value)) {
        FillBlended(g, area, Graphics::WHITE, 64, 255);
    }
}

void GameView::PaintMarkers(Graphics& g) {
    if (delayPaintBuffer_.empty()) return;
    g.PushOrigin();
    const ScopeExit restore([&, scale = g.GetScale()] {
        delayPaintBuffer_.clear();
        overMarkers_.clear();
        g.Scale(scale);
        g.PopOrigin();
    });
    for (const auto& [area, scale, pane] : delayPaintBuffer_) {
        g.Scale(scale);
        g.SetOrigin(ToInt(x_ * 100 / scale + 0.01f), ToInt(y_ * 100 / scale + 0.01f));
        if (!pane) {
            PaintMarker(g, area);
            continue;
        }
        const ClipScope clip(g, pane->X, pane->Y, pane->Width, pane->Height);
        PaintMarker(g, area);
    }
    for (const DelayedDrawing& drawing : overMarkers_) {
        // As the glow, the drawing lands where it would have, with the view's place added as for the glow.
        g.Scale(drawing.scale);
        g.SetOrigin(drawing.originX + ToInt(x_ * 100 / drawing.scale + 0.01f),
                    drawing.originY + ToInt(y_ * 100 / drawing.scale + 0.01f));
        drawing.draw(g);
    }
}

// The glow is painted after every button of the frame and, added light, washes out what lies under its rim: a
// badge there lost its top to it. What must stay readable waits for the glow and is drawn over it.
void GameView::DrawOverMarkers(Graphics& g, Rect area, const std::function<void(Graphics&)>& draw) {
    constexpr int kGlowReach = 8;  // the rim at rest, 3 past the entry, and the pulse's 5 steps beyond it
    area.X += g.GetOriginX();
    area.Y += g.GetOriginY();
    const auto meets = [&](const Rect& other, int reach) {
        return area.X < other.Right() + reach && other.X - reach < area.Right() && area.Y < other.Bottom() + reach &&
               other.Y - reach < area.Bottom();
    };
    const bool underGlow = std::ranges::any_of(delayPaintBuffer_, [&](const DelayedMarker& marker) {
        return marker.scale == g.GetScale() && meets(marker.area, kGlowReach);
    });
    // Drawn at once, it would lie under a waiting one that it was drawn to cover.
    const bool overWaiting = std::ranges::any_of(overMarkers_, [&](const DelayedDrawing& waiting) {
        return waiting.scale == g.GetScale() && meets(waiting.area, 0);
    });
    if (!underGlow && !overWaiting) return draw(g);
    overMarkers_.push_back({area, g.GetOriginFX(), g.GetOriginFY(), g.GetScale(), draw});
}

GameView::MarkerPane::MarkerPane(const Graphics& g, Rect pane) : outer_(GetInstance().markerPane_) {
    pane.X += g.GetOriginX();
    pane.Y += g.GetOriginY();
    GetInstance().markerPane_ = pane;
}

GameView::MarkerPane::~MarkerPane() {
    GetInstance().markerPane_ = outer_;
}

// A frame at rest, and a second one that pulses outward as both fade. Both are painted after every button of the
// frame and the pulse reaches up to eight pixels past the entry, as the view's layout sets, so that an entry beside
// tabs or a scroll bar glows over their edge for a moment, unless its window keeps it inside a pane.
void GameView::PaintMarker(Graphics& g, Rect area) {
    constexpr Table kStrength = {255, 224, 192, 160, 128, 96};
    constexpr int kLargeFrom = 31;
    constexpr int kSurround = 3;

    const bool large = area.Width >= kLargeFrom && area.Height >= kLargeFrom;
    if (large) area = {area.X + 4, area.Y + 3, area.Width - 8, area.Height - 6};
    const int step = markComponentFrame_ / (large ? 3 : 2) % kStrength.Length();
    g.SetRenderMode(Graphics::OP_ADD, kStrength[step]);
    DrawMarkerFrame(g, area, kSurround);
    if (step > 0) DrawMarkerFrame(g, area, kSurround + step);
    g.SetRenderMode();
    markComponentFrame_ = (markComponentFrame_ + 1) % INT_MAX;
}

}  // namespace brix::game
