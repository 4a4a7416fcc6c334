#include "engine/desktop_plugin.h"

#include <algorithm>
#include <bit>

#include "engine/bitmap.h"
#include "engine/charset.h"
#include "engine/clock.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/gpu.h"
#include "engine/prompts.h"
#include "engine/screen.h"
#include "engine/system_info.h"
#include "engine/text.h"

namespace brix::engine {
namespace {

constexpr float DENSITY = 1.6f;
constexpr int DENSITY_DPI = 240;
constexpr float SMALLEST_SCALE_RATIO = 1;
constexpr int SHORT_TOAST_MILLISECONDS = 2000;
constexpr int LONG_TOAST_MILLISECONDS = 3500;
constexpr const char* NOTIFICATION_FILTER_KEY = "plugin.notification_filter";
constexpr int DEFAULT_NOTIFICATION_FILTER = 3;
constexpr const char* IDEOGRAPHIC_SPACE = "\u3000";

void AppendBigEndian(NativePlugin::Block& block, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) block.push_back(static_cast<std::uint8_t>(value >> shift));
}

NativePlugin::Block ToPictureBlock(const Bitmap& coverage, Color color) {
    NativePlugin::Block block;
    if (coverage.pixels.empty()) return block;
    AppendBigEndian(block, coverage.width);
    AppendBigEndian(block, coverage.height);
    for (const Color pixel : coverage.pixels) {
        AppendBigEndian(block, color.WithAlpha(static_cast<std::uint8_t>(pixel.a * color.a / 255)).ToArgb());
    }
    return block;
}

// Spreads the picture by `radius` in every direction, so it grows by that much on each side.
Bitmap Thicken(const Bitmap& source, int radius) {
    if (source.pixels.empty()) return source;
    Bitmap thick(source.width + 2 * radius, source.height + 2 * radius);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy > radius * (radius + 1)) continue;
            for (int y = 0; y < source.height; ++y) {
                for (int x = 0; x < source.width; ++x) {
                    std::uint8_t& alpha = thick.At(x + radius + dx, y + radius + dy).a;
                    alpha = std::max(alpha, source.At(x, y).a);
                }
            }
        }
    }
    return thick;
}

}  // namespace

DesktopPlugin::DesktopPlugin(std::string dataFolder)
    : dataFolder_(std::move(dataFolder)), preferences_(dataFolder_ + "/plugin_preferences") {}

std::string DesktopPlugin::GetParam(const std::string& key) {
    const auto entry = params_.find(key);
    return entry == params_.end() ? "" : entry->second;
}

std::string DesktopPlugin::GetModel() {
    return std::string(DEVICE_MODEL);
}

bool DesktopPlugin::SupportsDepth24() {
    return Gpu::DEPTH_BITS >= 24;
}

DisplayInfo DesktopPlugin::GetDisplayInfo() {
    const int width = GetAppWidth();
    const int height = GetAppHeight();
    return {DENSITY, DENSITY_DPI, DENSITY, screen::Dpi(), screen::Dpi(), width, height, width, height};
}

int DesktopPlugin::GetAppWidth() {
    return screen::WindowWidth();
}

int DesktopPlugin::GetAppHeight() {
    return screen::WindowHeight();
}

float DesktopPlugin::GetScaleRatio(int width, int height, int extraWidth, int extraHeight) {
    const auto percent = [](int room, int size) {
        return static_cast<float>(room) * 100 / static_cast<float>(std::max(size, 1));
    };
    return std::max(std::min(percent(GetAppWidth() + extraWidth, width), percent(GetAppHeight() + extraHeight, height)),
                    SMALLEST_SCALE_RATIO);
}

void DesktopPlugin::SetClockTime(std::int64_t time, int /*precision*/) {
    clockAtSteadyZero_ = time - Clock::SteadyMillis();
}

std::int64_t DesktopPlugin::GetClockTime() {
    return clockAtSteadyZero_ ? *clockAtSteadyZero_ + Clock::SteadyMillis() : Clock::UtcMillis();
}

void DesktopPlugin::PutPreference(const std::string& key, std::span<const std::uint8_t> data) {
    preferences_.SetString(key, {data.begin(), data.end()});
    preferences_.Save();
}

NativePlugin::Block DesktopPlugin::GetPreference(const std::string& key) {
    const std::string bytes = preferences_.GetString(key);
    return {bytes.begin(), bytes.end()};
}

void DesktopPlugin::RemovePreference(const std::string& key) {
    preferences_.DeleteKey(key);
    preferences_.Save();
}

bool DesktopPlugin::FileExists(const std::string& path) {
    return files::IsFile(path);
}

NativePlugin::Block DesktopPlugin::ReadFile(const std::string& path) {
    return files::Read(path);
}

bool DesktopPlugin::SaveToSd(const std::string& name, std::span<const std::uint8_t> data) {
    if (!files::IsPlainName(name)) return false;
    try {
        files::Write(dataFolder_ + "/screenshots/" + name, data);
        return true;
    } catch (const FileError& error) {
        console::Warning(error.what());
        return false;
    }
}

DialogAnswer DesktopPlugin::ShowDialog(const DialogRequest& request) {
    return Prompts::Get().Ask(request);
}

std::string DesktopPlugin::ImeOnBlock(const std::string& text, int /*displayMode*/, int inputMode) {
    const TextAnswer answer = ShowInputPanel({.text = text, .mode = inputMode});
    return answer.confirmed ? answer.text : text;
}

TextAnswer DesktopPlugin::ShowInputPanel(const TextRequest& request) {
    return Prompts::Get().AskText(request);
}

void DesktopPlugin::StartInputPanel(const TextRequest& request) {
    Prompts::Get().OpenText(request);
}

bool DesktopPlugin::IsInputPanelFinish() {
    return !Prompts::Get().IsTextOpen();
}

std::optional<TextAnswer> DesktopPlugin::GetInputPanelResult() {
    return Prompts::Get().GetTextAnswer();
}

void DesktopPlugin::ShowToast(const std::string& text, int duration) {
    console::Info("[Toast] " + text);
    Prompts::Get().Toast(text, duration == 0 ? SHORT_TOAST_MILLISECONDS : LONG_TOAST_MILLISECONDS);
}

NativePlugin::Block DesktopPlugin::MakeFontTexture(const std::string& text, std::uint32_t argb, int size) {
    return MakeFontTextureBold(text, argb, size, 0, 0);
}

NativePlugin::Block DesktopPlugin::MakeFontTextureBold(const std::string& text, std::uint32_t argb, int size,
                                                       int outlineWidth, int /*outlineQuality*/) {
    if (size < 1) return {};
    const Bitmap coverage = RenderText(Utf8ToUtf16(text), {.size = size});
    return ToPictureBlock(Thicken(coverage, std::clamp(outlineWidth, 0, size)), Color::FromArgb(argb));
}

NativePlugin::Block DesktopPlugin::GetFontTextureSize(const std::string& text, int size) {
    const std::u16string units = Utf8ToUtf16(text);
    Block block;
    AppendBigEndian(block, std::bit_cast<std::uint32_t>(MeasureWidth(units, {.size = size})));
    AppendBigEndian(block, std::bit_cast<std::uint32_t>(MeasureHeight(units, {.size = size})));
    return block;
}

void DesktopPlugin::SendNotification(std::int64_t dueTime, const std::string& text, const std::string& option) {
    notifications_.push_back({dueTime, text, option});
}

void DesktopPlugin::CancelNotifications(bool notify, bool alarm) {
    const std::int64_t now = Clock::UtcMillis();
    std::erase_if(notifications_, [&](const Notification& entry) { return entry.dueTime <= now ? notify : alarm; });
}

void DesktopPlugin::SetNotificationFilter(int level) {
    Preferences::Get().SetInt(NOTIFICATION_FILTER_KEY, level);
    Preferences::Get().Save();
}

int DesktopPlugin::GetNotificationFilter() {
    return Preferences::Get().GetInt(NOTIFICATION_FILTER_KEY, DEFAULT_NOTIFICATION_FILTER);
}

// The framework cuts the text at blanks and ideographic spaces outside quotes, and keeps an empty quoted word.
std::string DesktopPlugin::GetLaunchArguments() {
    const auto needsQuotes = [](const std::string& argument) {
        return argument.empty() || argument.find(' ') != std::string::npos ||
               argument.find(IDEOGRAPHIC_SPACE) != std::string::npos;
    };
    std::string text;
    for (const std::string& argument : Engine::Get().Options().launchArguments) {
        if (!text.empty()) text += ' ';
        text += needsQuotes(argument) ? '"' + argument + '"' : argument;
    }
    return text;
}

}  // namespace brix::engine
