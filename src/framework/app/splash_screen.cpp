/*
 * Shows a picture for three seconds at a fixed frame rate and then runs a callback. Start saves
 * the engine's frame settings and replaces them; each Draw paints for the time since the first
 * one, and the Draw that reaches the end restores the settings. Paint picks between a still
 * picture that fills the screen and a smaller one that fades over a plain background.
 */
#include "framework/app/splash_screen.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/screen.h"
#include "framework/base/graph.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/veltolib.h"

namespace brix {
namespace {

constexpr int FRAME_RATE = 60;
constexpr int FADE_IN_MS = 300;
constexpr int FADE_OUT_MS = 2000;
constexpr int FADE_LENGTH_MS = 500;
constexpr int DURATION_MS = 3000;
// A picture of this size is meant to fill the screen.
constexpr int FULL_W = 1920;
constexpr int FULL_H = 1080;

void DrawPiece(Graphics& g, const Ref<Image>& picture, const Rect& to, const Rect& from) {
    g.DrawScaledImage(picture, to.X, to.Y, to.Width, to.Height, from.X, from.Y, from.Width, from.Height);
}

// The outermost pixels are stretched to the edges of the screen.
void DrawFull(Graphics& g, const Ref<Image>& picture, const Rect& area, const Size& screen) {
    // The smaller ratio keeps the whole picture visible. With an area and screen of 2400 by 1080
    // the scale is min(1.25, 1) = 1, so x is 240 and strips of 240 and 241 pixels fill the sides.
    const float scale = std::min(static_cast<float>(area.Width) / FULL_W, static_cast<float>(area.Height) / FULL_H);
    const int w = static_cast<int>(scale * FULL_W);
    const int h = static_cast<int>(scale * FULL_H);
    const int x = area.Center().X - w / 2;
    const int y = area.Center().Y - h / 2;
    const int right = x + w - 1;
    const int bottom = y + h - 1;
    if (y >= 1) DrawPiece(g, picture, {x, 0, w, y + 1}, {0, 0, FULL_W, 1});
    if (y + h < screen.Height)
        DrawPiece(g, picture, {x, bottom, w, screen.Height - bottom}, {0, FULL_H - 1, FULL_W, 1});
    if (x >= 1) DrawPiece(g, picture, {0, y, x, h}, {0, 0, 1, FULL_H});
    if (x + w < screen.Width) DrawPiece(g, picture, {right, y, screen.Width - right, h}, {FULL_W - 1, 0, 1, FULL_H});
    // Drawn last, so that it covers the one-pixel overlap of the strips.
    DrawPiece(g, picture, {x, y, w, h}, {0, 0, FULL_W, FULL_H});
}

void DrawFading(Graphics& g, const Ref<Image>& picture, const Rect& area, const Size& screen, int time) {
    g.FillRect(0, 0, screen.Width, screen.Height, picture->GetARGBPixel(0, 0));
    // The time given is relative to the fade's start: negative before 300 ms, and beyond the
    // fade's length between 800 and 2000 ms.
    const int opacity = time < FADE_OUT_MS ? Graph::Easing(0, 255, FADE_LENGTH_MS, time - FADE_IN_MS, 0)
                                           : Graph::Easing(255, 0, FADE_LENGTH_MS, time - FADE_OUT_MS, 0);
    const Rect whole(0, 0, picture->GetWidth(), picture->GetHeight());
    const int w = area.Width / 2;
    const int h = whole.Height * w / whole.Width;
    // The two weights add up to 255, so the picture blends with the background instead of only
    // brightening it.
    g.PushRenderMode(Graphics::OP_ADD, opacity, 255 - opacity);
    DrawPiece(g, picture, {area.Center().X - area.Width / 4, area.Center().Y - h / 2, w, h}, whole);
    g.PopRenderMode();
}

void Paint(int time) {
    const Ref<Image> picture = Veltolib::img()[Veltolib::Splash()->GetSprite(0, 0).TexId()];
    picture->Use();
    Canvas& canvas = Canvas::GetInstance();
    Graphics* g = canvas.BeginPaint();
    if (g == nullptr) return;
    // Set up only after BeginPaint has given a target, so a skipped frame gets no EndPaint, while
    // an exception below still does.
    const ScopeExit endPaint([&] { canvas.EndPaint(); });

    const Size screen(engine::screen::Width(), engine::screen::Height());
    const Rect area((screen.Width - canvas.GetWidth()) / 2, (screen.Height - canvas.GetHeight()) / 2, canvas.GetWidth(),
                    canvas.GetHeight());
    if (picture->GetWidth() == FULL_W && picture->GetHeight() == FULL_H) {
        DrawFull(*g, picture, area, screen);
    } else {
        DrawFading(*g, picture, area, screen, time);
    }
}

}  // namespace

std::unique_ptr<SplashScreen> SplashScreen::Start() {
    engine::Engine& engine = engine::Engine::Get();
    auto splash = std::make_unique<SplashScreen>();
    splash->bkVSyncCount_ = engine.GetVSyncCount();
    splash->bkTargetFrameRate_ = engine.GetTargetFrameRate();
    engine.SetVSyncCount(0);
    engine.SetTargetFrameRate(FRAME_RATE);
    return splash;
}

void SplashScreen::Draw() {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    // The clock starts with the first Draw, not in Start, and starts again if the system time is
    // set back.
    if (beginTime_ <= 0 || now < beginTime_) beginTime_ = now;
    const int time = static_cast<int>(std::min<std::int64_t>(now - beginTime_, DURATION_MS));
    Paint(time);
    if (time < DURATION_MS) return;
    IsDisposed = true;
    engine::Engine::Get().SetVSyncCount(bkVSyncCount_);
    engine::Engine::Get().SetTargetFrameRate(bkTargetFrameRate_);
    // Comes last, so the callback finds the old frame settings in place and IsDisposed set.
    // Another Draw would run this ending again, so the caller must stop once IsDisposed is true.
    if (OnFinishedMethod) OnFinishedMethod();
}

}  // namespace brix
