#include "framework/app/application_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/files.h"
#include "engine/preferences.h"
#include "engine/screen.h"
#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/arithmetic.h"
#include "framework/base/j_system.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/media/veltolib.h"
#include "framework/platform/display_metrics.h"
#include "framework/platform/velto_plugin.h"

namespace brix {
namespace {

namespace screen = engine::screen;
using engine::Orientation;

// Keeps a size that should be whole from being truncated to one less.
constexpr float ROUNDING_SLACK = 0.01F;
constexpr int PASSES_SKIPPED_AFTER_RESOLUTION = 10;
constexpr int SETTLING_FRAMES = 20;
constexpr int BATTERY_STATUS = 0;
constexpr int BATTERY_LEVEL = 1;
constexpr int BATTERY_CHARGING = 2;
constexpr char16_t IDEOGRAPHIC_SPACE = u'\u3000';

int ToOrientationCode(Orientation orientation) {
    switch (orientation) {
        case Orientation::LandscapeRight: return ApplicationScreen::ORIENTATION_LANDSCAPE_RIGHT;
        case Orientation::PortraitUpsideDown: return ApplicationScreen::ORIENTATION_UPSIDE_DOWN;
        case Orientation::LandscapeLeft: return ApplicationScreen::ORIENTATION_LANDSCAPE_LEFT;
        default: return ApplicationScreen::ORIENTATION_PORTRAIT;
    }
}

Orientation ToEngineOrientation(int codeOrDegrees) {
    switch (codeOrDegrees) {
        case ApplicationScreen::ORIENTATION_PORTRAIT: return Orientation::Portrait;
        case ApplicationScreen::ORIENTATION_LANDSCAPE_RIGHT:
        case 90: return Orientation::LandscapeRight;
        case ApplicationScreen::ORIENTATION_UPSIDE_DOWN:
        case 180: return Orientation::PortraitUpsideDown;
        case ApplicationScreen::ORIENTATION_LANDSCAPE_LEFT:
        case 270: return Orientation::LandscapeLeft;
        default: return Orientation::AutoRotation;
    }
}

bool IsSwitchOn(const char* preference, const char* fallback) {
    return engine::Preferences::Get().GetString(preference, fallback) == "on";
}

}  // namespace

float ApplicationScreen::GetScaleRatio(bool forceAuto) const {
    if (!forceAuto && !std::isnan(fixedScaleRatio_)) return fixedScaleRatio_ * resolutionScaleRatio_ / 100;
    return VeltoPlugin::GetScaleRatio(DESIGN_SIZE, DESIGN_SIZE);
}

int ApplicationScreen::GetWidth() {
    return VeltoPlugin::GetAppWidth();
}

int ApplicationScreen::GetHeight() {
    return VeltoPlugin::GetAppHeight();
}

int ApplicationScreen::GetWidth2() const {
    return ToFullResolution(GetWidth());
}

int ApplicationScreen::GetHeight2() const {
    return ToFullResolution(GetHeight());
}

int ApplicationScreen::ToFullResolution(int pixels) const {
    return ToInt(static_cast<float>(pixels) * 100 / resolutionScaleRatio_ + ROUNDING_SLACK);
}

// About half, chosen so that the shorter side comes to a multiple of the design size.
float ApplicationScreen::GetHalfResolutionScaleRatio() const {
    const int shorter = std::min(GetWidth2(), GetHeight2());
    const int multiple = (shorter * 100 / (2 * DESIGN_SIZE) + 99) / 100;
    return std::min(static_cast<float>(multiple * DESIGN_SIZE * 100) / static_cast<float>(shorter), 100.0F);
}

void ApplicationScreen::SetResolutionScaleRatio(float scaleRatio) {
    MainThread::RunOnUiThread([&] {
        const float target = resolutionScaleMax_ < scaleRatio ? resolutionScaleMax_ : scaleRatio;
        if (target == (changeResolution_ ? changeResolutionScaleRatio_ : resolutionScaleRatio_)) return;
        const auto rescale = [&](int size) {
            return ToInt(static_cast<float>(size) * 100 / resolutionScaleRatio_ * target / 100 + ROUNDING_SLACK);
        };
        changeResolution_ = true;
        changeResolutionWidth_ = rescale(screen::Width());
        changeResolutionHeight_ = rescale(screen::Height());
        changeResolutionScaleRatio_ = target;
        screen::SetResolution(changeResolutionWidth_, changeResolutionHeight_);
        UpdateResolution();
    });
}

void ApplicationScreen::ApplyResolutionScaleMax() {
    if (!std::isnan(resolutionScaleMax_)) SetResolutionScaleRatio(resolutionScaleMax_);
}

void ApplicationScreen::UpdateResolution() {
    VeltoPlugin::UpdateAppSize();
    if (!changeResolution_ || screen::Width() != changeResolutionWidth_ ||
        screen::Height() != changeResolutionHeight_) {
        return;
    }
    resolutionScaleRatio_ = changeResolutionScaleRatio_;
    DisplayMetrics::Update();
    VeltoPlugin::ResetResolution();
    resolutionChangedWait_ = PASSES_SKIPPED_AFTER_RESOLUTION;
    changeResolution_ = false;
}

void ApplicationScreen::AdoptScreenSize() {
    // Any size but the one asked for is the player's doing, and brings the window back to its full resolution.
    if (screen::Width() != changeResolutionWidth_ || screen::Height() != changeResolutionHeight_) {
        changeResolution_ = false;
        resolutionScaleRatio_ = 100;
    }
    VeltoPlugin::ResetAppSize();
    DisplayMetrics::Update();
}

bool ApplicationScreen::SkipPassForResolution() {
    if (resolutionChangedWait_ == 0) return changeResolution_;
    --resolutionChangedWait_;
    return true;
}

void ApplicationScreen::SetViewport(int width, int height) {
    viewportWidth_ = width;
    viewportHeight_ = height;
}

void ApplicationScreen::SetScreenLimit(bool enable) {
    screenLimit_ = enable;
    if (SurfaceManagerBase* surfaces = Canvas::GetInstance().GetSurfaceManager()) surfaces->DoAdjustSurfaceLayout();
}

void ApplicationScreen::TrackPortraitSize() {
    const bool portrait = screen::Width() < screen::Height();
    if (!portrait) updatePortraitSize_ = false;
    if (!portrait || Canvas::IsFullscreen()) return;
    if (updatePortraitSize_) {
        portraitHeight_ = screen::Height();
    } else if (portraitHeight_ && screen::Height() > *portraitHeight_) {
        IsIllegalHiddenStatusBar = true;
    }
}

void ApplicationScreen::TrackScreenHeight(int totalFrames) {
    if (lastScreenHeight_ == 0) lastScreenHeight_ = screen::Height();
    if (lastScreenHeight_ == screen::Height() || totalFrames >= SETTLING_FRAMES) return;
    TouchOffset = true;
    lastScreenHeight_ = screen::Height();
}

int ApplicationScreen::GetOrientation() {
    if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM) return ORIENTATION_LANDSCAPE_RIGHT;
    return ToOrientationCode(screen::GetOrientation());
}

void ApplicationScreen::SetOrientation(int orientation) {
    screen::RequestOrientation(ToEngineOrientation(orientation));
}

bool ApplicationScreen::IsAutoOrientation() {
    return screen::GetRequestedOrientation() == Orientation::AutoRotation;
}

void ApplicationScreen::RecordDefaultOrientation() {
    defaultOrientation_ = ToOrientationCode(screen::GetOrientation());
}

void ApplicationScreen::ResetOrientation() const {
    SetOrientation(defaultOrientation_);
}

bool ApplicationScreen::IsSide() {
    const int orientation = GetOrientation();
    return Config::ENGINE_EDITOR || orientation == ORIENTATION_LANDSCAPE_RIGHT ||
           orientation == ORIENTATION_LANDSCAPE_LEFT;
}

bool ApplicationScreen::IsTablet() {
    return VeltoPlugin::IsTablet();
}

int ApplicationScreen::GetSystemBarHeight() {
    return VeltoPlugin::GetSystemBarHeight();
}

int ApplicationScreen::GetBattery() {
    return VeltoPlugin::GetBatteryInfo()[BATTERY_LEVEL];
}

bool ApplicationScreen::IsBatteryCharging() {
    return VeltoPlugin::GetBatteryInfo()[BATTERY_STATUS] == BATTERY_CHARGING;
}

String ApplicationScreen::GetPackageName() {
    return VeltoPlugin::GetPackageName();
}

String ApplicationScreen::GetProperty(const String& key) {
    return JSystem::GetProperty(key);
}

const std::vector<String>& ApplicationScreen::GetLaunchArguments() {
    if (!launchArguments_) launchArguments_ = ParseLaunchArguments(VeltoPlugin::GetLaunchArguments());
    return *launchArguments_;
}

std::vector<String> ApplicationScreen::ParseLaunchArguments(const String& text) {
    std::vector<String> words;
    std::u16string word;
    const auto endWord = [&](bool evenIfBlank) {
        if (evenIfBlank || !String(word).Trim().IsEmpty()) words.emplace_back(word);
        word.clear();
    };
    bool quoted = false;
    for (const char16_t c : text.ViewOrEmpty()) {
        if (c == u'"') {
            endWord(quoted);
            quoted = !quoted;
        } else if (!quoted && (c == u' ' || c == IDEOGRAPHIC_SPACE)) {
            endWord(false);
        } else {
            word += c;
        }
    }
    endWord(false);
    return words;
}

Bytes ApplicationScreen::LoadBytes(const String& path) {
    return Bytes::From(engine::files::Read(path.ToPath()));
}

Ref<ResourceManager> ApplicationScreen::GetResource() {
    return Veltolib::resource;
}

bool ApplicationScreen::IsPaintModeEnable() {
    static const bool enabled = Config::ENGINE_EDITOR && IsSwitchOn("DEVCMD_PAINTMODE", "off");
    return enabled;
}

bool ApplicationScreen::IsMetaKeyEnable() {
    return !Config::ENGINE_EDITOR || IsSwitchOn("DEVCMD_METAKEY", "on");
}

bool ApplicationScreen::IsTimeSkipEnable() {
    return Config::ENGINE_EDITOR && IsSwitchOn("DEVCMD_TIMESKIP", "on");
}

void ApplicationScreen::SetMouseCursor(const Point& p) {
    mouseCursor_ = p;
}

Point ApplicationScreen::GetMouseCursor() {
    const bool shown = Config::APPLI_TYPE == Config::APPLITYPE_STEAM &&
                       Canvas::GetInstance().GetCurrentInputDevice() == InputDevices::Mouse;
    return shown ? mouseCursor_ : Point::Null;
}

}  // namespace brix
