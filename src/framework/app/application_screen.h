// What the application answers about its screen and its device. IApplication inherits all of this.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {

class ResourceManager;

class ApplicationScreen {
public:
    static constexpr int ORIENTATION_PORTRAIT = 0;
    static constexpr int ORIENTATION_LANDSCAPE_RIGHT = 1;
    static constexpr int ORIENTATION_UPSIDE_DOWN = 2;
    static constexpr int ORIENTATION_LANDSCAPE_LEFT = 3;

    // The side of the square that a scale ratio of 100 percent shows pixel for pixel.
    static constexpr int DESIGN_SIZE = 240;
    static constexpr float UNSET = std::numeric_limits<float>::quiet_NaN();

    // Scale and size. Ratios are percentages.
    float GetScaleRatio(bool forceAuto = false) const;
    void SetScaleRatio(float scaleRatio) { fixedScaleRatio_ = scaleRatio; }
    static int GetWidth();
    static int GetHeight();
    // The size at the device's full resolution.
    int GetWidth2() const;
    int GetHeight2() const;
    float GetResolutionScaleRatio() const { return resolutionScaleRatio_; }
    float GetHalfResolutionScaleRatio() const;
    // From any thread. Takes effect once the screen reports the new size.
    void SetResolutionScaleRatio(float scaleRatio);
    void UpdateResolution();
    void SetViewport(int width, int height);
    std::array<int, 2> GetViewport() const { return {viewportWidth_, viewportHeight_}; }
    static void SetScreenLimit(bool enable);

    // Orientation.
    static int GetOrientation();
    // Takes an ORIENTATION_ code or degrees; anything else lets the device rotate freely.
    static void SetOrientation(int orientation);
    static bool IsAutoOrientation();
    void ResetOrientation() const;
    static bool IsSide();
    static bool GetRotateCheck() { return false; }
    static void SetRotateCheck(bool /*flag*/) {}

    // Device.
    static bool IsTablet();
    static int GetSystemBarHeight();
    static int GetBattery();
    static bool IsBatteryCharging();
    static String GetPackageName();
    static String GetProperty(const String& key);
    const std::vector<String>& GetLaunchArguments();
    static std::vector<String> ParseLaunchArguments(const String& text);
    static Bytes LoadBytes(const String& path);
    // The framework's own resource package.
    static Ref<ResourceManager> GetResource();
    static void SetReadyAd(bool ready) { readyAd_ = ready; }
    static bool GetReadyAd() { return readyAd_; }

    // Developer switches, which only the editor can change.
    static bool IsPaintModeEnable();
    static bool IsMetaKeyEnable();
    static bool IsTimeSkipEnable();

    static void SetMouseCursor(const Point& p);
    // Empty but on the desktop application type while the mouse is in use.
    static Point GetMouseCursor();

    static inline bool screenLimit_ = false;
    static inline bool ImeComposition = false;

    float fixedScaleRatio_ = UNSET;
    float resolutionScaleMax_ = UNSET;
    bool TouchOffset = false;               // The screen's height changed in the first frames.
    bool IsIllegalHiddenStatusBar = false;  // The status bar vanished without full-screen mode.

protected:
    void RecordDefaultOrientation();
    void ApplyResolutionScaleMax();
    void AdoptScreenSize();
    void TrackPortraitSize();
    void TrackScreenHeight(int totalFrames);
    // Counts one GUI pass off the pause that follows a change of resolution.
    bool SkipPassForResolution();

private:
    int ToFullResolution(int pixels) const;

    static inline bool readyAd_ = true;
    static inline Point mouseCursor_ = Point::Null;

    int viewportWidth_ = DESIGN_SIZE;
    int viewportHeight_ = DESIGN_SIZE;
    float resolutionScaleRatio_ = 100;
    bool changeResolution_ = false;
    int changeResolutionWidth_ = 0;
    int changeResolutionHeight_ = 0;
    float changeResolutionScaleRatio_ = 0;
    int resolutionChangedWait_ = 0;
    int defaultOrientation_ = ORIENTATION_PORTRAIT;
    bool updatePortraitSize_ = true;
    std::optional<int> portraitHeight_;
    int lastScreenHeight_ = 0;
    std::optional<std::vector<String>> launchArguments_;
};

}  // namespace brix
