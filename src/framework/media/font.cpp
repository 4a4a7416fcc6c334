#include "framework/media/font.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/system_info.h"
#include "engine/text.h"
#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/arithmetic.h"
#include "framework/i18n/language.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/gui_style.h"
#include "framework/media/screen_scale.h"
#include "framework/media/text_format.h"
#include "framework/media/text_layout.h"
#include "framework/platform/velto_plugin.h"

namespace brix {
namespace {

constexpr int PRESET_COUNT = std::size(Font::HEIGHT);
constexpr engine::FontStyle STYLE[] = {engine::FontStyle::Plain, engine::FontStyle::Bold, engine::FontStyle::Italic};

constexpr float LOCALIZE_FACTOR = 0.83f;
constexpr float ASIAN_LOCALIZE_FACTOR = 0.98f;
constexpr int SMALLEST_LOCALIZED_SIZE = 5;
// Up to this size, localisation takes off one pixel at most.
constexpr int SMALL_SIZE = 9;
constexpr int EDITOR_FONT_TEXTURE_SCALE = 75;

Font::Typeface defaultTypeface = nullptr;
String defaultTypefaceLanguage;
bool typefaceLoaded = false;

// The styles and the typefaces of languages left behind. Measuring may run on any thread.
std::mutex styleLock;
std::vector<std::unique_ptr<GUIStyle>> guiStyleTable;
std::vector<String> invalidFontNames;
std::unordered_map<Font::Typeface, bool> invalidFontCache;

int FindOrAddStyle(Font::Typeface typeface) {
    const auto found = std::ranges::find(guiStyleTable, typeface, [](const auto& style) { return style->font; });
    if (found != guiStyleTable.end()) return static_cast<int>(found - guiStyleTable.begin());
    guiStyleTable.push_back(std::make_unique<GUIStyle>(typeface));
    return static_cast<int>(guiStyleTable.size()) - 1;
}

bool IsNamedInvalid(Font::Typeface typeface) {
    return std::ranges::find(invalidFontNames, Font::GetFontKey(typeface)) != invalidFontNames.end();
}

bool IsInvalid(Font::Typeface typeface) {
    if (!typeface) return IsNamedInvalid(nullptr);
    const auto [cached, added] = invalidFontCache.try_emplace(typeface, false);
    if (added) cached->second = IsNamedInvalid(typeface);
    return cached->second;
}

bool localizeSettingLock = false;
std::vector<bool> localizeSettingStack;

Font::Typeface LoadPackaged(const String& suffix) {
    return engine::LoadFont(engine::AssetFolder() + "/Fonts/default" + suffix.ToUtf8() + ".ttf");
}

// For "zh-TW": Fonts/default-zh-tw, Fonts/default-zh, Fonts/default. The built-in fonts stand behind the Japanese and
// the general name.
Font::Typeface LoadTypeface(const String& languageCode) {
    const Array<String> parts = languageCode.ToLower().Trim().Split(u'-');
    Font::Typeface face = parts.Length() >= 2 ? LoadPackaged("-" + parts[0] + "-" + parts[1]) : nullptr;
    if (!face) face = LoadPackaged("-" + parts[0]);
    if (!face && Language::Japanese()) face = engine::GetBuiltInFont(engine::BuiltInFont::Monospaced);
    if (!face) face = LoadPackaged("");
    return face ? face : engine::GetBuiltInFont(engine::BuiltInFont::Proportional);
}

bool GoesToTextLayout(const String& translated) {
    return Graphics::PeekAutoTextLayout() && translated.Contains(u'<');
}

int WholeWidth(float width) {
    return ToInt(width + 0.01f);
}

}  // namespace

Font Font::Like(const Font& font) {
    Font copy;
    copy.face_ = FACE_SYSTEM;
    copy.Set(font);
    return copy;
}

// The style is settled at first use rather than here, so that setting a font up never waits for the main thread.
void Font::Init() {
    guiStyleId_ = UNASSIGNED;
    face_ = FACE_PROPORTIONAL;
    SetSize(SIZE_SMALL);
    SetStyle(STYLE_PLAIN);
}

void Font::Set(const Font& font) {
    guiStyleId_ = font.guiStyleId_ == DISPOSED ? UNASSIGNED : font.guiStyleId_;
    useFontTexture_ = font.useFontTexture_;
    SetSize(font.size_, font.usePreset_);
    SetStyle(font.style_);
}

bool Font::Equals(const Font& font) const {
    return face_ == font.face_ && size_ == font.size_ && style_ == font.style_;
}

void Font::SetSize(int size, bool usePreset) {
    const int pixels = usePreset && size < PRESET_COUNT ? HEIGHT[CheckIndex(size, PRESET_COUNT)] : size;
    size_ = size;
    usePreset_ = usePreset;
    usedSize_ = pixels * fontScale_ / 100;
}

void Font::SetStyle(int style) {
    style_ = CheckIndex(style, std::size(STYLE));
}

engine::FontStyle Font::GetFontStyle() const {
    return STYLE[style_];
}

float Font::GetOffset() const {
    return requestFontOffset_ * usedSize_ / HEIGHT[SIZE_SMALL];
}

void Font::AdjustFontSize(float scaleRatio) {
    UpdateFontScale();
    scale_ = scaleRatio / 100;
}

void Font::UpdateFontScale() {
    if (fontScale_ == requestFontScale_) return;
    fontScale_ = requestFontScale_;
    SetSize(size_);
}

Font::Typeface Font::UpdateGUIFont() const {
    if (FONT_CANCEL) return nullptr;
    const Typeface current = GetDefaultGUIFont();
    const std::scoped_lock lock(styleLock);
    if (guiStyleId_ < 0) {
        if (guiStyleId_ == DISPOSED) return current;
        guiStyleId_ = FindOrAddStyle(current);
    }
    Typeface typeface = guiStyleTable.at(guiStyleId_)->font;
    if (IsInvalid(typeface)) {
        guiStyleId_ = FindOrAddStyle(current);
        typeface = current;
    }
    return typeface;
}

Font::Typeface Font::GetDefaultGUIFont() {
    return MainThread::RunOnUiThread([] {
        const String code = Language::GetLanguageCode();
        if (typefaceLoaded && code == defaultTypefaceLanguage) return defaultTypeface;
        if (typefaceLoaded) {
            const std::scoped_lock lock(styleLock);
            invalidFontNames.push_back(GetFontKey(defaultTypeface));
            invalidFontCache.clear();
        }
        Graphics::SetEnableFontOffsetEngine6(true);
        defaultTypeface = LoadTypeface(code);
        defaultTypefaceLanguage = code;
        typefaceLoaded = true;
        {
            const std::scoped_lock lock(styleLock);
            if (const auto again = std::ranges::find(invalidFontNames, GetFontKey(defaultTypeface));
                again != invalidFontNames.end()) {
                invalidFontNames.erase(again);
            }
            invalidFontCache.clear();
        }
        TextLayout::ClearCache();
        return defaultTypeface;
    });
}

int Font::GetGUIStyleId(Typeface typeface) {
    const std::scoped_lock lock(styleLock);
    return FindOrAddStyle(typeface);
}

GUIStyle* Font::GetGUIStyle() const {
    if (guiStyleId_ == DISPOSED) return nullptr;
    if (guiStyleId_ == UNASSIGNED) UpdateGUIFont();
    return GetGUIStyle(guiStyleId_);
}

GUIStyle& Font::GetGUIStyle(Typeface typeface) {
    const std::scoped_lock lock(styleLock);
    return *guiStyleTable[FindOrAddStyle(typeface)];
}

GUIStyle* Font::GetGUIStyle(int id) {
    const std::scoped_lock lock(styleLock);
    return id >= 0 && id < std::ssize(guiStyleTable) ? guiStyleTable[id].get() : nullptr;
}

String Font::GetFontKey(Typeface typeface) {
    return typeface ? String(engine::GetFontName(*typeface)) : String("*");
}

int Font::GetFontTextureScale() {
    return Config::ENGINE_EDITOR ? EDITOR_FONT_TEXTURE_SCALE : 100;
}

void Font::Draw(Graphics& g, const String& text, float x, float y) const {
    MainThread::RunOnUiThread([&] {
        const FontScope font(g, *this);
        g.DrawString(text, x, y);
    });
}

// The whole widths lay out what follows a text: an icon one unit after a word, a number one unit before its unit. Where
// the scale brings a font's size to most of a pixel past a whole one, as on a screen near a square, the screen shows it
// at the whole size below, a few hundredths narrower than at the scales where the size comes out whole, and the cut of
// the width's fraction then took most of the unit between the word and what follows: an icon stood against the word.
// The whole width there is the text's at the font's own size, so that the layout is that of the other scales, and what
// the screen shows stays inside it. Half a pixel or less is the rounding that the layouts have at every scale (an odd
// size at two and a half times), and they stay as they are.
int Font::StringWidth(const TextFormat* format, const String& text) const {
    return WholeWidth(StringWidthF(format, text) * ForText(format).ShownSizeShortfall());
}

int Font::StringWidth2(const TextFormat* format, const String& text) const {
    return WholeWidth(StringWidthF2(format, text) * ForText(format).ShownSizeShortfall());
}

int Font::ShownSize() const {
    return ToInt(ScreenScaleRatio() * static_cast<float>(usedSize_) / 100 + 0.001f);
}

float Font::ShownSizeShortfall() const {
    const float exact = ScreenScaleRatio() * static_cast<float>(usedSize_) / 100;
    const int shown = ShownSize();
    constexpr float kRounding = 0.5f;
    return shown > 0 && exact - static_cast<float>(shown) > kRounding + 0.001f ? exact / static_cast<float>(shown) : 1;
}

float Font::StringWidthF(const TextFormat* format, const String& text) const {
    if (text.IsNull() || guiStyleId_ == DISPOSED) return 0;
    return MainThread::RunOnUiThread([&] {
        const String translated = Language::TranslateText(text, true);
        if (GoesToTextLayout(translated)) return StringWidthF2(format, translated);
        return ForText(format).MeasureAsIs(Language::UnicodeToChanakya(translated));
    });
}

float Font::StringWidthF2(const TextFormat* format, const String& text) const {
    if (text.IsNull() || guiStyleId_ == DISPOSED) return 0;
    return MainThread::RunOnUiThread([&] { return TextLayout::StringWidthF(format, *this, text); });
}

// Measured at the size that the screen shows, so that the width matches what is drawn.
float Font::MeasureAsIs(const String& text) const {
    const float ratio = ScreenScaleRatio();
    const int deviceSize = ShownSize();
    if (deviceSize <= 0) return 0;
    if (useFontTexture_) {
        return VeltoPlugin::GetFontTextureSize(text, deviceSize * GetFontTextureScale() / 100).Width * 100 / ratio;
    }
    const String measured = text.Contains(u' ') ? text.Replace(u' ', u'.') : text;
    // The shared style is only read: the size and style of this font go on a copy.
    GUIStyle style(UpdateGUIFont());
    style.fontSize = deviceSize;
    style.fontStyle = GetFontStyle();
    return style.CalcSize(measured.View()).x * 100 / ratio;
}

Font Font::ForText(const TextFormat* format) const {
    Font font = *this;
    if (format && format->font_ != TextFormat::UNSET) {
        if (!Language::Japanese() && format->font_ != size_) font.SetSize(format->font_);
    } else if (IsNeedLocalizeScale()) {
        font.SetSize(GetLocalizeScale());
    }
    return font;
}

bool Font::IsNeedLocalizeScale() const {
    const bool on = localizeSettingStack.empty() ? Config::LOCALIZE_FONT_SCALE : localizeSettingStack.back();
    return on && !localizeSettingLock && !Language::Japanese() && usedSize_ > SMALLEST_LOCALIZED_SIZE;
}

int Font::GetLocalizeScale() const {
    const String code = Language::GetLanguageCode().ToLower();
    const bool asian = Config::ASIA_FONT_SCALE && (code.StartsWith("ko") || code.StartsWith("zh"));
    const int size = static_cast<int>((asian ? ASIAN_LOCALIZE_FACTOR : LOCALIZE_FACTOR) * usedSize_ + 0.1f);
    return usedSize_ <= SMALL_SIZE ? std::max(size, usedSize_ - 1) : size;
}

void Font::PushLocalizeSetting(bool on) {
    localizeSettingStack.push_back(on);
}

void Font::PopLocalizeSetting() {
    if (!localizeSettingStack.empty()) localizeSettingStack.pop_back();
}

void Font::ClearLocalizeSettings() {
    localizeSettingStack.clear();
}

void Font::LockLocalizeSetting() {
    localizeSettingLock = true;
}

void Font::UnlockLocalizeSetting() {
    localizeSettingLock = false;
}

}  // namespace brix
