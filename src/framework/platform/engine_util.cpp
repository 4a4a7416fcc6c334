/*
 * Wraps engine services for the framework: version checks, screenshots, and turning textures into
 * picture files and back. Picture and size problems are answered with false before the texture is
 * touched. The build settings at the end share one helper that throws.
 */
#include "framework/platform/engine_util.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "engine/files.h"
#include "engine/gpu.h"
#include "engine/system_info.h"
#include "engine/texture.h"
#include "framework/app/main_thread.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/platform/log.h"

namespace brix::EngineUtil {
namespace {

// The leading digits and dots, split at the dots.
Array<String> PartsOf(const String& version) {
    const String trimmed = version.Trim();
    // "5.6.1f1" is cut at the f and gives 5, 6 and 1. Text with no other characters is kept whole,
    // since substr accepts npos as a length.
    return String(trimmed.View().substr(0, trimmed.View().find_first_not_of(u"0123456789."))).Split(u'.');
}

// Compares part by part as numbers, not as text, so 5.10 is newer than 5.9. The first difference
// decides.
bool IsAtLeast(const String& running, const String& wanted) {
    const Array<String> have = PartsOf(running);
    const Array<String> need = PartsOf(wanted);
    for (int i = 0; i < std::min(have.Length(), need.Length()); ++i) {
        const int difference = JInteger::ParseInt(have[i]) - JInteger::ParseInt(need[i]);
        if (difference != 0) return difference > 0;
    }
    // The shared parts are equal. A longer version on either side makes no difference: 5.6
    // satisfies a wanted 5.6.1.
    return true;
}

// Being noreturn, it lets the functions below that declare a result end without a return
// statement.
[[noreturn]] void NoEditor(const char* typeName = "ProjectSettings") {
    throw Exception(Concat("クラスが見つかりません:", typeName));
}

}  // namespace

bool CheckEngineVersion(const String& version) {
    static std::mutex mutex;
    static std::unordered_map<String, bool> checkEngineVersionCache;

    // Held for the comparison as well, so that threads asking together neither disturb the map nor
    // work out the same answer twice. Entries are kept for good, which relies on the engine's
    // version staying the same while the game runs.
    const std::scoped_lock lock(mutex);
    const auto known = checkEngineVersionCache.find(version);
    if (known != checkEngineVersionCache.end()) return known->second;
    const bool answer = IsAtLeast(engine::VERSION, version);
    checkEngineVersionCache.emplace(version, answer);
    return answer;
}

void CaptureScreenshot(const String& path) {
    Log::Info("CaptureScreenshot: Gpu::Screenshot");
    // Only the capture needs the main thread; encoding and writing the file stay on the caller's.
    const engine::Bitmap picture = MainThread::RunOnUiThread([] { return engine::Gpu::Get().Screenshot(); });
    engine::files::Write(path.ToPath(), engine::EncodePng(picture));
}

Bytes EncodeToPNG(const engine::Texture& texture) {
    return Bytes::From(engine::EncodePng(texture.ToBitmap()));
}

bool LoadImage(engine::Texture& texture, const Bytes& data) {
    // Null data skips the decoder and ends in the same false as a picture that cannot be decoded.
    std::optional<engine::Bitmap> picture = data ? engine::DecodeImage(data.Span()) : std::nullopt;
    // Checked before Assign, which is what leaves the old picture in place on failure.
    if (!picture || !engine::Texture::IsValidSize(picture->width, picture->height)) return false;
    texture.Assign(std::move(*picture));
    return true;
}

bool Resize(engine::Texture& texture, int width, int height) {
    if (!engine::Texture::IsValidSize(width, height)) return false;
    texture.Resize(width, height);
    return true;
}

String bundleIdentifier() {
    NoEditor();
}

void bundleIdentifier(const String& /*identifier*/) {
    NoEditor();
}

bool showEngineSplashScreen() {
    NoEditor();
}

void showEngineSplashScreen(bool /*show*/) {
    NoEditor();
}

void iPhoneBundleIdentifier(const String& /*identifier*/) {
    NoEditor();
}

String AndroidBundleIdentifier() {
    NoEditor();
}

void SetScriptingBackend(int /*targetGroup*/, int /*scriptingImplementation*/) {
    NoEditor();
}

void SetAndroidArchitecture(int /*architecture*/) {
    NoEditor();
}

void SwitchActiveBuildTarget(int /*buildTarget*/) {
    // Names another class in the message than its neighbours do.
    NoEditor("BuildSettings");
}

void SetiPhoneTargetOSVersion(int /*targetGroup*/, int /*osVersion*/) {
    NoEditor();
}

bool SetArchitecture(int /*targetGroup*/, int /*architecture*/) {
    NoEditor();
}

}  // namespace brix::EngineUtil
