/*
 * Loads and shows one advert by polling the plugin's state from a blocked worker thread, while
 * DrawLoading paints the matching overlay from flags. Load starts the request and waits; Show
 * waits again if need be, runs the count-down, shows the advert until it closes and then disposes
 * of it. The flags and the count-down's start are static and atomic, since the drawing side has no
 * advert object to ask. All adverts share them, so only one should be loading or showing at a
 * time.
 */
#include "framework/services/interstitial_ad.h"

#include <algorithm>

#include "framework/app/ad_unit_id.h"
#include "framework/app/application.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/surface_base.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/i18n/language.h"

namespace brix {
namespace {

constexpr int POLL_MILLIS = 10;
// Applies to each wait, so Load followed by Show can wait this long twice.
constexpr int LOAD_TIMEOUT_MILLIS = 20'000;
constexpr int SHADE = Graphics::GetColorOfRGB(0, 0, 0, 128);
constexpr int LETTERING = Graphics::GetColorOfRGB(255, 255, 255);

// The scale is in percent: at 200, 300 pixels are 150 units. The cast comes first so that the
// division keeps its fraction.
float ToUnits(const Graphics& g, int pixels) {
    return static_cast<float>(pixels) * 100 / g.GetScale();
}

// In the lower right corner of the game view, left of a soft key drawn over that corner, as the count-down's layout
// sets it: a half-shaded box over whatever the game shows there, the popularity panel's figures showing through it,
// for the three seconds before the advert.
void DrawCountDown(Graphics& g, std::int64_t millisLeft) {
    constexpr int HEIGHT = 17;
    const String text = Language::LT("広告まで <0>秒", std::max<std::int64_t>(0, (millisLeft + 1000) / 1000));
    const Ref<SurfaceBase> view = Canvas::GetInstance().GetFirstSurface();
    const int width = g.StringWidth(text) + 20;
    const float softKey =
        view ? ToUnits(g, static_cast<int>(view->GetSideSoftWidth() * view->GetScaleRatio() / 100)) : 0;
    // With a text 80 wide and the edge at 320, the box is 100 wide and starts at 230. The text
    // then ends at 315, and the box's right border falls beyond the edge.
    const float x = ToUnits(g, IApplication::GetWidth()) - softKey - width + 10;
    const float y = ToUnits(g, view ? view->GetY() + view->GetHeight() : IApplication::GetHeight()) - HEIGHT - 5;
    g.FillRect(x, y, width, HEIGHT, SHADE);
    g.DrawRect(x, y, width, HEIGHT, LETTERING);
    g.DrawString(text, x + 5, y + 4, Graphics::ANCHOR_DEFAULT, LETTERING);
}

void DrawWaitingNotice(Graphics& g, std::int64_t now) {
    constexpr int DOT_MILLIS = 200;
    const String text = Language::LT("広告読み込み中");
    // Measured with all three dots, so that the box and the text stay in place while the dots come
    // and go.
    const int width = g.StringWidth(text + "...");
    const int height = g.GetFont().GetHeight();
    const float x = ToUnits(g, IApplication::GetWidth()) / 2 - width / 2;
    const float y = ToUnits(g, IApplication::GetHeight()) / 2 - height / 2;
    g.FillRect(x - 12, y - 2, width + 24, height + 4, SHADE);
    g.DrawRect(x - 13, y - 3, width + 26, height + 6, LETTERING);
    // Cycles through 0 to 3 dots every 800 ms; at 1000 ms, 5 % 4 gives one dot.
    g.DrawString(text + String(u'.', static_cast<int>(now / DOT_MILLIS % 4)), x, y, Graphics::ANCHOR_DEFAULT,
                 LETTERING);
}

}  // namespace

void InterstitialAd::SetAdUnitId(const String& id) {
    adUnitId_ = PickAdUnitId(id);
}

bool InterstitialAd::Load() {
    // Checked before the flag is set, so a missing ad unit leaves no notice on the screen.
    if (adUnitId_.IsNullOrEmpty()) throw ArgumentException("広告IDが未設定");
    showLoading_ = true;
    object_ = AdMobPlugin::LoadInterstitialAd(adUnitId_);
    WaitWhileLoading();
    // Tells only that there is an advert object. After a time-out it may still be loading, and
    // Show then waits for it once more.
    return object_ != nullptr;
}

void InterstitialAd::WaitWhileLoading() const {
    showLoading_ = true;
    // Hides the notice however the wait ends, by success, failure or time-out.
    const ScopeExit hide(DisableShowLoading);
    std::int64_t begin = JSystem::CurrentTimeMillis();
    while (GetState() == State::Load && JSystem::MillisSince(begin) <= LOAD_TIMEOUT_MILLIS) {
        JThread::Sleep(POLL_MILLIS);
    }
}

bool InterstitialAd::IsLoaded() const {
    const State state = GetState();
    return state == State::Loaded || state == State::Show;
}

void InterstitialAd::Show() {
    if (!object_) return;
    WaitWhileLoading();
    if (isEnabledCountDown_) {
        // Set before the flag, or a frame drawn in between would count from an earlier advert's
        // start.
        showCountBegin_ = JSystem::CurrentTimeMillis();
        showCountDown_ = true;
        JThread::Sleep(COUNTDOWN_MILISECOND);
        showCountDown_ = false;
    }
    AdMobPlugin::ShowInterstitialAd(object_);
    while (GetState() == State::Show) JThread::Sleep(POLL_MILLIS);
    // The object serves for one showing; another needs a new Load, and until then Show returns at
    // once.
    Dispose();
}

void InterstitialAd::Dispose() {
    showLoading_ = showCountDown_ = false;
    object_ = nullptr;
}

void InterstitialAd::DrawLoading(Graphics& g) {
    // The count-down takes precedence over the loading notice, and switching it off hides it even
    // while Show sleeps.
    const bool counting = isEnabledCountDown_ && showCountDown_;
    if (!counting && !showLoading_) return;
    try {
        g.Scale(IApplication::GetInstance().GetScaleRatio());
        g.PushFont(counting ? 9 : 10);
        const ScopeExit popFont([&] { g.PopFont(); });
        const std::int64_t now = JSystem::CurrentTimeMillis();
        // The count is slept out whatever the clock says; one set back meanwhile shows no more than it.
        const std::int64_t left =
            std::clamp<std::int64_t>(showCountBegin_ + COUNTDOWN_MILISECOND - now, 0, COUNTDOWN_MILISECOND);
        counting ? DrawCountDown(g, left) : DrawWaitingNotice(g, now);
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
}

}  // namespace brix
