// The framework's dealings with the engine that are not drawing: its version, screenshots and picture files.
#pragma once

#include <cstdint>

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix {

namespace engine {
class Texture;
}

namespace EngineUtil {

// Whether the engine is at least `version`, as far as both have parts. On any thread.
bool CheckEngineVersion(const String& version);

// Writes the screen as it stands to a PNG file.
void CaptureScreenshot(const String& path);
Bytes EncodeToPNG(const engine::Texture& texture);
// PNG or JPEG. A failure leaves the texture as it was.
bool LoadImage(engine::Texture& texture, const Bytes& data);
bool Resize(engine::Texture& texture, int width, int height);

inline std::int64_t GetManagedHeapSize() {
    return 0;
}
inline std::int64_t GetManagedUsedSize() {
    return 0;
}

// Build settings, which only an engine's editor has: in the game each of these throws.
String bundleIdentifier();
void bundleIdentifier(const String& identifier);
bool showEngineSplashScreen();
void showEngineSplashScreen(bool show);
void iPhoneBundleIdentifier(const String& identifier);
String AndroidBundleIdentifier();
void SetScriptingBackend(int targetGroup, int scriptingImplementation);
void SetAndroidArchitecture(int architecture);
void SwitchActiveBuildTarget(int buildTarget);
void SetiPhoneTargetOSVersion(int targetGroup, int osVersion);
bool SetArchitecture(int targetGroup, int architecture);

}  // namespace EngineUtil
}  // namespace brix
