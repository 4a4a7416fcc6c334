/*
 * Answers the game's questions about the screen: app size, system bars, picture scale and safe
 * area. Lengths come from the engine or, in device pixels, from the native plug-in, and the latter
 * pass through ScalePixels to match the app's resolution. The app size and some bar values rest in
 * caches until ResetResolution or ForgetScreen empties them, and UpdateAppSize swaps a cached size
 * after a rotation. GetScaleRatio builds on that app size and remembers its last answer.
 */
#include <algorithm>
#include <atomic>

#include "engine/screen.h"
#include "framework/app/application.h"
#include "framework/base/arithmetic.h"
#include "framework/forms/fep_panel.h"
#include "framework/forms/form_manager_base.h"
#include "framework/platform/plugin_call.h"
#include "framework/platform/velto_plugin.h"
#include "framework/services/service_hooks.h"

namespace brix::VeltoPlugin {
namespace {

namespace screen = engine::screen;

constexpr int LAST_SDK_WITH_STATUS_BAR = 25;
constexpr int LAST_ENGINE_WITHOUT_STATUS_BAR = 529;
constexpr int WIDEST_PERCENT_OF_HEIGHT = 250;
constexpr int TALLEST_PERCENT_OF_WIDTH = 75;
constexpr int NOTCHED_EDITOR_PIXELS = 1125 * 2436;
constexpr int NOTCH = 44;
constexpr int PORTRAIT_HOME_BAR = 34;
constexpr int LANDSCAPE_HOME_BAR = 21;

// The key of the remembered ratio. The frame count is part of it, so an answer serves repeated
// calls within one frame and is worked out anew in the next.
struct ScaleQuestion {
    int scaleRatioReqWidth_ = 0;
    int scaleRatioReqHeight_ = 0;
    int scaleRatioAppWidth_ = 0;
    int scaleRatioAppHeight_ = 0;
    int scaleRatioFrame_ = 0;

    bool operator==(const ScaleQuestion&) const = default;
};

struct ScaleMemo {
    ScaleQuestion question;
    float scaleRatio_ = 0;
    // The length that the ratio scales to 100 percent.
    float scaleRatioBase_ = 0;
};

constinit Cached<int> systemBarHeight_;
constinit Cached<int> statusBarPosition_;
constinit Cached<int> appWidth_;
constinit Cached<int> appHeight_;
constinit Cached<ScaleMemo> lastScale_;
// The window's size as last read with no text panel open; 0 until then.
constinit std::atomic<int> lastCanvasWidth_ = 0;
constinit std::atomic<int> lastCanvasHeight_ = 0;

bool IsTextPanelOpen() {
    return FepPanel::Current() != nullptr;
}

bool IsPortrait() {
    return screen::Width() < screen::Height();
}

bool IgnoresStatusBar() {
    return Config::APPLI_TYPE == Config::APPLITYPE_STEAM || (OnAndroid() && GetSDK() > LAST_SDK_WITH_STATUS_BAR);
}

// The measured value is rescaled, but `otherwise` is passed on as it stands, so it must already be
// in the app's resolution.
int AskPixels(int (Plugin::*measure)(), int otherwise) {
    return Ask([=](Plugin& plugin) { return ScalePixels((plugin.*measure)()); }, otherwise);
}

float Percent(int length, float of) {
    return static_cast<float>(length) * 100 / of;
}

// Outside Android the smaller of the two ratios wins, so that the picture fits both ways: 720 x
// 1080 in an app area of 1080 x 1920 gives 150 and 177.8, hence 150.
float ComputeScaleRatio(int width, int height) {
    if (!OnAndroid()) {
        return std::min(Percent(GetAppWidth(), static_cast<float>(width)),
                        Percent(GetAppHeight(), static_cast<float>(height)));
    }
    const int bannerHeight = Config::ADMOB_ENABLE ? ServiceHooks::GetInstance().GetAdHeight() : 0;
    return Plugin::Get().GetScaleRatio(width, height, 0, -bannerHeight) * ResolutionScaleRatio() / 100;
}

}  // namespace

// A percentage. Without a running app it is 100, which leaves lengths unchanged.
float ResolutionScaleRatio() {
    const IApplication* app = IApplication::GetCurrentApp();
    return app ? app->GetResolutionScaleRatio() : 100;
}

// The 0.01 lifts a product that float rounding left just under a whole number: 200 pixels at 75
// percent reach ToInt as 150.01.
int ScalePixels(int devicePixels) {
    return ToInt(ResolutionScaleRatio() * static_cast<float>(devicePixels) / 100 + 0.01f);
}

int GetSystemBarHeight() {
    return systemBarHeight_.Get([] { return AskPixels(&Plugin::GetSystemBarHeight, 0); });
}

// Asked afresh on each call, unlike the other bar values; a negative answer counts as 0.
int GetStatusBarHeight() {
    if (IgnoresStatusBar() || GetEngineVersion() <= LAST_ENGINE_WITHOUT_STATUS_BAR) return 0;
    return std::max(AskPixels(&Plugin::GetStatusBarHeight, 0), 0);
}

int GetStatusBarPosition() {
    if (IgnoresStatusBar()) return 0;
    return statusBarPosition_.Get([] { return Ask(&Plugin::GetStatusBarPosition, 0); });
}

void Fullscreen(bool enable) {
    if (Config::FULLSCREEN) return;
    MainThread::RunOnUiThread([=] {
        screen::SetFullscreen(enable);
        if (OnAndroid()) Plugin::Get().Fullscreen(enable);
    });
}

bool IsFullscreen() {
    return MainThread::RunOnUiThread(screen::IsFullscreen);
}

int GetWidth() {
    if (!IsTextPanelOpen()) lastCanvasWidth_ = screen::Width();
    return lastCanvasWidth_;
}

int GetHeight() {
    if (!IsTextPanelOpen()) lastCanvasHeight_ = screen::Height();
    return lastCanvasHeight_;
}

int GetAppWidth() {
    // In the editor the cached size is dropped before each read, so a resized window is noticed at
    // once.
    if (Config::ENGINE_EDITOR) appWidth_.Set(std::nullopt);
    return appWidth_.Get([] { return AskPixels(&Plugin::GetAppWidth, screen::Width()); });
}

int GetAppHeight() {
    if (Config::ENGINE_EDITOR) appHeight_.Set(std::nullopt);
    return appHeight_.Get([] {
        const bool fillsScreen = Config::BUILD_TYPE == Config::BUILDTYPE_SUGO && GetSDK() > LAST_SDK_WITH_STATUS_BAR;
        return fillsScreen ? screen::Height() : AskPixels(&Plugin::GetAppHeight, screen::Height());
    });
}

// Follows a rotation without asking the plug-in again. A cached 1080 x 1920 becomes 1920 x 1080
// once the window is no longer portrait. Peek computes nothing, so while either length is missing
// the caches are left alone.
void UpdateAppSize() {
    const std::optional<int> width = appWidth_.Peek();
    const std::optional<int> height = appHeight_.Peek();
    if (!width || !height || (*width < *height) == IsPortrait()) return;
    appWidth_.Set(height);
    appHeight_.Set(width);
}

void ResetAppSize() {
    ResetResolution();
    GetAppWidth();
    GetAppHeight();
}

void ResetResolution() {
    appWidth_.Set(std::nullopt);
    appHeight_.Set(std::nullopt);
}

// The canvas size kept for an open text panel is not cleared here.
void ForgetScreen() {
    ResetResolution();
    systemBarHeight_.Set(std::nullopt);
    statusBarPosition_.Set(std::nullopt);
    lastScale_.Set(std::nullopt);
}

Size GetSteamScreenSize() {
    const int width = screen::Width();
    const int height = screen::Height();
    // With a height of 1000 the widest picture is 2500, so a width of 3000 is cut to 2500 if the
    // limit is on. The height is cut without asking the limit: 1200 is below 1000 * 100 / 75 =
    // 1333, so the height becomes 1200 * 75 / 100 = 900.
    const int widest = height * WIDEST_PERCENT_OF_HEIGHT / 100;
    if (widest < width && IApplication::screenLimit_) return {widest, height};
    const bool tooTall = width < height * 100 / TALLEST_PERCENT_OF_WIDTH;
    return {width, tooTall ? width * TALLEST_PERCENT_OF_WIDTH / 100 : height};
}

float GetScaleRatio(int width, int height) {
    const ScaleQuestion question{width, height, GetAppWidth(), GetAppHeight(), IApplication::TotalFrames()};
    ScaleMemo memo = lastScale_.Peek().value_or(ScaleMemo{});
    if (question == memo.question) return memo.scaleRatio_;

    const int length = Config::LANDSCAPE_GAME ? height : width;
    // A soft keyboard shrinks the window, and the picture must not shrink with it.
    if (IsTextPanelOpen() && memo.scaleRatioBase_ > 0) {
        // Just the frame is renewed. The base has to stay the one measured before the panel
        // opened, or the ratio would follow the shrunken window.
        memo.question.scaleRatioFrame_ = question.scaleRatioFrame_;
        lastScale_.Set(memo);
        return Percent(length, memo.scaleRatioBase_);
    }
    const float ratio = MainThread::RunOnUiThread([=] { return ComputeScaleRatio(width, height); });
    // The base is what gives the ratio back for the same length: 720 at 150 percent stores 480,
    // and 720 * 100 / 480 is 150 again.
    lastScale_.Set(ScaleMemo{question, ratio, Percent(length, ratio)});
    return ratio;
}

bool IsBezelless() {
    if (GetModel() == "CPH1851") return true;
    // Comparing the product of the sides matches the notched size in portrait and landscape alike.
    // The notch is left out while the forms are capturing.
    const FormManagerBase* forms = FormManagerBase::GetInstance();
    return Config::ENGINE_EDITOR && screen::Width() * screen::Height() == NOTCHED_EDITOR_PIXELS &&
           !(forms && forms->IsCapturing());
}

Array<int> GetSafeArea(bool /*asymmetrical*/) {
    if (!IsBezelless()) return nullptr;
    // The insets run left, top, right, bottom. In landscape both sides keep the notch's width,
    // whichever side it is on.
    if (IsPortrait()) return {0, NOTCH, 0, PORTRAIT_HOME_BAR};
    return {NOTCH, 0, NOTCH, LANDSCAPE_HOME_BAR};
}

Alignment GetSensorHousing() {
    if (!IsBezelless()) return Alignment::None;
    if (IsPortrait()) return Alignment::Top;
    if (Config::ENGINE_EDITOR) return sensorHousingAlignment_;
    return screen::GetOrientation() == engine::Orientation::LandscapeLeft ? Alignment::Left : Alignment::Right;
}

}  // namespace brix::VeltoPlugin
