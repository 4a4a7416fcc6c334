/*
 * Answers the framework's native calls with the game's window, its data folder, its prompts and a
 * DesktopServices object. OnFrame drives what is timed: it hands due notifications to the services
 * and moves the rumble pattern on, so both wait for the next frame. Due times are compared with
 * UTC time, while the rumble and a clock that has been set run on the steady one. Screenshots and
 * the plug-in's own preferences claim the data folder again before they are written. Text pictures
 * and text sizes leave as blocks of big-endian 32-bit words, and a share request ends as clipboard
 * text, a copied picture, both or neither.
 */
#include "engine/desktop_plugin.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <ctime>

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
// Answered until SetNotificationFilter has stored a level.
constexpr int DEFAULT_NOTIFICATION_FILTER = 3;
constexpr const char* IDEOGRAPHIC_SPACE = "\u3000";
constexpr const char* PICTURES_SUBFOLDER = "/Brixolade";

// Most significant byte first, whatever the machine's own order: 0x01020304 is appended as 01 02
// 03 04.
void AppendBigEndian(NativePlugin::Block& block, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) block.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The block holds the width, the height and then one ARGB word for each pixel, so a picture of 2
// by 1 takes 16 bytes. An empty picture gives an empty block without even the two sizes.
NativePlugin::Block ToPictureBlock(const Bitmap& coverage, Color color) {
    NativePlugin::Block block;
    if (coverage.pixels.empty()) return block;
    AppendBigEndian(block, coverage.width);
    AppendBigEndian(block, coverage.height);
    for (const Color pixel : coverage.pixels) {
        // Only the alpha of the coverage counts; red, green and blue come from `color`. The two
        // alphas are multiplied as ints, so nothing overflows before the division: 128 and 128
        // give 16384 / 255 = 64.
        AppendBigEndian(block, color.WithAlpha(static_cast<std::uint8_t>(pixel.a * color.a / 255)).ToArgb());
    }
    return block;
}

// Spreads the picture by `radius` in every direction, so it grows by that much on each side.
Bitmap Thicken(const Bitmap& source, int radius) {
    // An empty picture must stay empty: spread by a radius above 0 it would gain blank pixels, and
    // ToPictureBlock would then send them with a size.
    if (source.pixels.empty()) return source;
    Bitmap thick(source.width + 2 * radius, source.height + 2 * radius);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Rounds the brush. Radius 1 has the limit 2, so the corners (1, 1) stay and the brush
            // is a full 3 by 3; radius 2 has the limit 6, so (2, 1) with 5 stays and (2, 2) with 8
            // is cut. Radius 0 leaves just the offset (0, 0), a plain copy.
            if (dx * dx + dy * dy > radius * (radius + 1)) continue;
            for (int y = 0; y < source.height; ++y) {
                for (int x = 0; x < source.width; ++x) {
                    // Adding the radius keeps the index in range: the first column with dx =
                    // -radius lands on 0, and the last with dx = radius lands on the last column
                    // of the grown picture.
                    std::uint8_t& alpha = thick.At(x + radius + dx, y + radius + dy).a;
                    // Many source pixels reach the same target; the strongest wins, so soft edges
                    // stay soft and the sum cannot overflow a byte.
                    alpha = std::max(alpha, source.At(x, y).a);
                }
            }
        }
    }
    return thick;
}

// An extra that is absent and one that holds another type than text both read as empty, which
// StartChooser takes as nothing to share.
std::string TextExtra(const Intent& intent, const char* name) {
    const auto extra = intent.extras.find(name);
    if (extra == intent.extras.end()) return "";
    const auto* text = std::get_if<std::string>(&extra->second);
    return text ? *text : "";
}

// The share request puts a tab between the text and its link; pasted, the link reads better on a line of its own.
std::string AsPasted(std::string text) {
    // The last tab is the one before the link, so earlier tabs in the text itself stay.
    const std::size_t tab = text.rfind('\t');
    if (tab == std::string::npos) return text;
    // "Hi\tlink" becomes "Hi\nlink", and "Hi\n\tlink" becomes the same, without a blank line. The
    // test for 0 must come first, as there is no character before the first one.
    const bool onItsOwnLine = tab == 0 || text[tab - 1] == '\n';
    return text.replace(tab, 1, onItsOwnLine ? "" : "\n");
}

// Named by the local time, such as brixolade-20260301-154502.png, and never over an earlier picture.
std::string FreePictureName(const std::string& folder, const std::string& extension) {
    const std::time_t seconds = Clock::UtcMillis() / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", &local);
    std::string path = folder + "/brixolade-" + stamp + extension;
    // Pictures of the same second share a stamp: the second gets "-2" before its extension, the
    // third "-3".
    for (int copy = 2; files::IsFile(path); ++copy) {
        path = folder + "/brixolade-" + stamp + "-" + std::to_string(copy) + extension;
    }
    return path;
}

}  // namespace

// The parameter has been moved from once dataFolder_ is set, so the later initializers read the
// member. That needs dataFolder_ to stay declared before services_ and preferences_.
DesktopPlugin::DesktopPlugin(std::string dataFolder, std::unique_ptr<DesktopServices> services)
    : dataFolder_(std::move(dataFolder)),
      services_(services ? std::move(services) : DesktopServices::Make(true, dataFolder_)),
      preferences_(dataFolder_ + "/plugin_preferences") {}

void DesktopPlugin::OnFrame() {
    const std::int64_t now = Clock::UtcMillis();
    for (Notification& entry : notifications_) {
        if (entry.shown || entry.dueTime > now) continue;
        // Set whatever the service answers, so a notification that could not be shown is not tried
        // again each frame. The entry stays in the list until CancelNotifications drops it, which
        // needs shownAs to close it.
        entry.shown = true;
        entry.shownAs = services_->ShowNotification(std::string(PRODUCT_NAME), entry.text);
    }
    PlayRumble(Clock::SteadyMillis());
}

std::string DesktopPlugin::GetParam(const std::string& key) {
    // Looked up with find, since the index operator would add an empty entry for a key that was
    // never set.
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

// The percentage at which the given size fits the window in both directions, so the tighter one
// decides. A window of 1000 by 500 and a size of 500 by 500 give 200 and 100, hence 100. The
// result is never below SMALLEST_SCALE_RATIO.
float DesktopPlugin::GetScaleRatio(int width, int height, int extraWidth, int extraHeight) {
    const auto percent = [](int room, int size) {
        // A size of 0 or less counts as 1, which avoids dividing by zero.
        return static_cast<float>(room) * 100 / static_cast<float>(std::max(size, 1));
    };
    return std::max(std::min(percent(GetAppWidth() + extraWidth, width), percent(GetAppHeight() + extraHeight, height)),
                    SMALLEST_SCALE_RATIO);
}

void DesktopPlugin::SetClockTime(std::int64_t time, int /*precision*/) {
    // Kept as an offset, so the time runs on by itself: 10000 set at steady time 4000 stores 6000,
    // and at steady time 5000 GetClockTime answers 11000.
    clockAtSteadyZero_ = time - Clock::SteadyMillis();
}

std::int64_t DesktopPlugin::GetClockTime() {
    return clockAtSteadyZero_ ? *clockAtSteadyZero_ + Clock::SteadyMillis() : Clock::UtcMillis();
}

// Written in the data folder, which the write would make anew, unclaimed, where it was removed while the game runs: it
// is claimed again first. Where another copy has taken it meanwhile, that copy's file is left alone and ours stay in
// memory, to be written at the next change once it has closed; they are only what the servers sent, which come again.
void DesktopPlugin::SaveOwnPreferences() {
    try {
        if (Engine::Exists()) Engine::Get().HoldDataFolder();
    } catch (const DataFolderError& error) {
        // Any other cause goes on to the caller of PutPreference or RemovePreference, whose change
        // is already made in memory by then.
        if (error.GetCause() != DataFolderError::Cause::Taken) throw;
        console::Warning("Another copy of Brixolade is using " + ShowableText(error.Folder()) +
                             ": what the servers sent is kept until it closes.",
                         "別のブリクソレードが " + ShowableText(error.Folder()) +
                             " を使っているので、サーバーから届いたものはそれが終わるまでセーブしません。");
        return;
    }
    preferences_.Save();
}

void DesktopPlugin::PutPreference(const std::string& key, std::span<const std::uint8_t> data) {
    // Built from the range of bytes, so a zero byte in the data does not end the string early.
    preferences_.SetString(key, {data.begin(), data.end()});
    SaveOwnPreferences();
}

NativePlugin::Block DesktopPlugin::GetPreference(const std::string& key) {
    const std::string bytes = preferences_.GetString(key);
    return {bytes.begin(), bytes.end()};
}

void DesktopPlugin::RemovePreference(const std::string& key) {
    preferences_.DeleteKey(key);
    SaveOwnPreferences();
}

bool DesktopPlugin::FileExists(const std::string& path) {
    return files::IsFile(path);
}

NativePlugin::Block DesktopPlugin::ReadFile(const std::string& path) {
    return files::Read(path);
}

// Written in the data folder, which the write would make anew, unclaimed, where it was removed while the game runs: it
// is claimed again first, and where another copy has taken it meanwhile nothing is written there.
bool DesktopPlugin::SaveToSd(const std::string& name, std::span<const std::uint8_t> data) {
    // Tested before anything else because the name is joined to the folder's path unchanged.
    if (!files::IsPlainName(name)) return false;
    try {
        if (Engine::Exists()) Engine::Get().HoldDataFolder();
        files::Write(dataFolder_ + "/screenshots/" + name, data);
        return true;
    } catch (const Error& error) {
        console::Warning("The screenshot could not be saved.", "スクリーンショットを保存できませんでした。", error);
        return false;
    }
}

DialogAnswer DesktopPlugin::ShowDialog(const DialogRequest& request) {
    return Prompts::Get().Ask(request);
}

std::optional<Box> DesktopPlugin::GetDialogFrame(const DialogRequest& request) {
    return Prompts::FrameOf(request);
}

std::string DesktopPlugin::ImeOnBlock(const std::string& text, int /*displayMode*/, int inputMode) {
    const TextAnswer answer = ShowInputPanel({.text = text, .mode = inputMode});
    // A cancelled panel gives back the text that came in, so the caller cannot tell it from a
    // confirmed text without changes.
    return answer.confirmed ? answer.text : text;
}

TextAnswer DesktopPlugin::ShowInputPanel(const TextRequest& request) {
    return Prompts::Get().AskText(request);
}

// The counterpart of ShowInputPanel that does not return the answer itself: the caller starts it,
// asks IsInputPanelFinish and then fetches the answer with GetInputPanelResult.
void DesktopPlugin::StartInputPanel(const TextRequest& request) {
    Prompts::Get().OpenText(request);
}

bool DesktopPlugin::IsInputPanelFinish() {
    return !Prompts::Get().IsTextOpen();
}

std::optional<TextAnswer> DesktopPlugin::GetInputPanelResult() {
    return Prompts::Get().GetTextAnswer();
}

// A new pattern replaces the one playing, and stops the motors if that had started them.
void DesktopPlugin::Vibrator(const std::vector<std::int64_t>& pattern) {
    const std::int64_t now = Clock::SteadyMillis();
    // `next` counts the entries already taken. Entry 0 is a pause and entry 1 the first run, so
    // from 2 on the motors may be turning.
    const bool hadStarted = rumble_.next >= 2;
    rumble_ = {pattern, 0, now};
    if (hadStarted) services_->Rumble(0);
    // Played at once, so that a pattern with a first pause of 0 does not wait for the next frame.
    PlayRumble(now);
}

// Starts each run of the motors as its time comes; SDL stops it once its length is over.
void DesktopPlugin::PlayRumble(std::int64_t now) {
    // Several entries can be due after a slow frame, hence a loop. With {0, 200, 100, 300} started
    // at 1000, the first run starts at 1000 for 200, the pause at 1200 and the second run at 1300.
    while (rumble_.next < rumble_.lengths.size() && rumble_.nextStartsAt <= now) {
        // A negative length counts as 0; otherwise it would move the next start back in time.
        const std::int64_t length = std::max<std::int64_t>(rumble_.lengths[rumble_.next], 0);
        // Odd entries are runs. One of length 0 is skipped, because Rumble(0) is the call that
        // stops the motors.
        if (rumble_.next % 2 == 1 && length > 0)
            services_->Rumble(static_cast<int>(std::min<std::int64_t>(length, INT_MAX)));
        // Added to the planned start and not to `now`, so late frames do not add up over the
        // pattern.
        rumble_.nextStartsAt += length;
        ++rumble_.next;
    }
}

void DesktopPlugin::ShowToast(const std::string& text, int duration) {
    console::Info("[Toast] " + text);
    // Only a duration of 0 is short; every other value gives the long toast.
    Prompts::Get().Toast(text, duration == 0 ? SHORT_TOAST_MILLISECONDS : LONG_TOAST_MILLISECONDS);
}

NativePlugin::Block DesktopPlugin::MakeFontTexture(const std::string& text, std::uint32_t argb, int size) {
    return MakeFontTextureBold(text, argb, size, 0, 0);
}

NativePlugin::Block DesktopPlugin::MakeFontTextureBold(const std::string& text, std::uint32_t argb, int size,
                                                       int outlineWidth, int /*outlineQuality*/) {
    // Besides giving no picture, this keeps the clamp below valid, whose upper bound may not lie
    // under 0.
    if (size < 1) return {};
    const Bitmap coverage = RenderText(Utf8ToUtf16(text), {.size = size});
    // The outline is at most as wide as the text size, which bounds the work in Thicken: size 20
    // with outline 50 spreads by 20, so the picture grows by 40 in width and in height.
    return ToPictureBlock(Thicken(coverage, std::clamp(outlineWidth, 0, size)), Color::FromArgb(argb));
}

NativePlugin::Block DesktopPlugin::GetFontTextureSize(const std::string& text, int size) {
    const std::u16string units = Utf8ToUtf16(text);
    Block block;
    // bit_cast passes the 32 bits of the measure as they stand instead of converting the number.
    // The width goes first, then the height.
    AppendBigEndian(block, std::bit_cast<std::uint32_t>(MeasureWidth(units, {.size = size})));
    AppendBigEndian(block, std::bit_cast<std::uint32_t>(MeasureHeight(units, {.size = size})));
    return block;
}

void DesktopPlugin::SendNotification(std::int64_t dueTime, const std::string& text, const std::string& option) {
    // Only queued here; one whose time has already passed is shown at the next OnFrame.
    notifications_.push_back({dueTime, text, option});
}

void DesktopPlugin::CancelNotifications(bool notify, bool alarm) {
    const std::int64_t now = Clock::UtcMillis();
    std::erase_if(notifications_, [&](const Notification& entry) {
        // The due time decides, not whether it was shown: at 5000, an entry due at 4000 follows
        // `notify` and one due at 6000 follows `alarm`. One that came due since the last frame can
        // thus go without ever being shown.
        const bool cancelled = entry.dueTime <= now ? notify : alarm;
        // shownAs is empty for an entry not yet shown and for one that got no number from the
        // service; there is nothing to close then.
        if (cancelled && entry.shownAs) services_->CloseNotification(*entry.shownAs);
        return cancelled;
    });
}

ShareReceipt DesktopPlugin::StartChooser(const Intent& intent) {
    ShareReceipt receipt;
    // Other actions leave the clipboard and the pictures folder alone and get an empty receipt.
    if (intent.action != Intent::ACTION_SEND) return receipt;
    if (const std::string text = TextExtra(intent, Intent::EXTRA_TEXT); !text.empty()) {
        services_->CopyText(AsPasted(text));
        receipt.textCopied = true;
    }
    if (const std::string picture = TextExtra(intent, Intent::EXTRA_STREAM); !picture.empty()) {
        receipt.savedPicture = SavePicture(picture);
    }
    return receipt;
}

// Empty when there is nowhere to put it or it cannot be copied.
std::string DesktopPlugin::SavePicture(const std::string& path) {
    const std::string folder = services_->PicturesFolder();
    if (folder.empty()) return "";
    try {
        const std::size_t dot = path.rfind('.');
        // A dot counts only when no slash follows it: "/a/photo.png" gives ".png", while the dot
        // in "/a.b/photo" belongs to a folder.
        const bool hasExtension = dot != std::string::npos && path.find('/', dot) == std::string::npos;
        const std::string saved = FreePictureName(folder + PICTURES_SUBFOLDER, hasExtension ? path.substr(dot) : "");
        // The source is read in full before the write begins, so a read that throws leaves no file
        // under the new name.
        files::Write(saved, files::Read(path));
        return saved;
    } catch (const FileError& error) {
        console::Warning("The picture could not be copied into the pictures folder.",
                         "写真をピクチャフォルダにコピーできませんでした。", error);
        return "";
    }
}

void DesktopPlugin::SetNotificationFilter(int level) {
    // Kept in the shared Preferences::Get() and not in preferences_, where the framework's own
    // keys are stored.
    Preferences::Get().SetInt(NOTIFICATION_FILTER_KEY, level);
    SavePreferences();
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
        // An empty first argument has already become two quotes, so the text is not empty and the
        // blank still follows. The arguments "a b", an empty one and c come out as "a b" "" c.
        if (!text.empty()) text += ' ';
        text += needsQuotes(argument) ? '"' + argument + '"' : argument;
    }
    return text;
}

}  // namespace brix::engine
