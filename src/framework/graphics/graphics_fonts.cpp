// The current font and its stack, measuring, and the switches of text drawing.
#include <algorithm>

#include "framework/app/config.h"
#include "framework/graphics/graphics_internal.h"
#include "framework/i18n/language.h"
#include "framework/platform/engine_util.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

// Labels are reduced to this size at the least, even if they do not fit at it.
constexpr int REDUCED_SIZE_MIN = 5;

// One stack per thread, shared by the Graphics objects used on it. While it is empty,
// autoTextLayout_ applies.
thread_local std::vector<bool> autoTextLayoutStack;

}  // namespace

void Graphics::SetFont(const Font& font) {
    // The font texture switch has its own stack, so it is carried over the copy; otherwise
    // PushFont or PopFont inside a PushFontTexture pair would change it.
    const bool useFontTexture = font_.useFontTexture_;
    font_.Copy(font);
    font_.useFontTexture_ = useFontTexture;
    font_.AdjustFontSize(scale_);
}

void Graphics::PushFont() {
    fontStack_.push_back(font_);
}

void Graphics::PushFont(const Font& font) {
    PushFont();
    SetFont(font);
}

void Graphics::PushFont(int size) {
    Font font = font_;
    font.SetSize(size, true);
    PushFont(font);
}

void Graphics::PopFont() {
    if (const auto saved = PopSaved(fontStack_)) SetFont(*saved);
}

void Graphics::PushFontTexture(bool use) {
    useFontTextureStack_.push_back(font_.useFontTexture_);
    font_.useFontTexture_ = use;
}

void Graphics::PopFontTexture() {
    font_.useFontTexture_ = PopSaved(useFontTextureStack_).value_or(font_.useFontTexture_);
}

int Graphics::StringWidth(const TextFormat* format, const String& text) {
    return font_.StringWidth(format, text);
}

float Graphics::StringWidthF(const TextFormat* format, const String& text) {
    return font_.StringWidthF(format, text);
}

// Returns -1 when the translated strings already fit, else the largest smaller size at which they
// do. From a used size of 12 it tries 11 down to 6, then returns 5 without measuring. It works on
// a copy, so the current font is untouched.
int Graphics::GetFontSize(int widthMax, std::span<const String> strings) {
    Font font = font_;
    auto allFit = [&] {
        return std::ranges::all_of(strings,
                                   [&](const String& s) { return font.StringWidth(Language::LT(s)) <= widthMax; });
    };
    if (allFit()) return -1;
    for (int size = font_.usedSize_ - 1; size > REDUCED_SIZE_MIN; --size) {
        font.SetSize(size, true);
        if (allFit()) return size;
    }
    return REDUCED_SIZE_MIN;
}

// Returns by how much the size was reduced, so 12 down to 9 gives 3, and 0 when no font was
// pushed. The state is one flag, not a stack: a pair must be ended before the next begins.
int Graphics::BeginReduceFont(int widthMax, std::span<const String> strings) {
    const int size = Language::IsShortWords() ? -1 : GetFontSize(widthMax, strings);
    if (size == -1) return 0;
    const int reduction = font_.usedSize_ - size;
    PushFont(size);
    beginReduceFont_ = true;
    return reduction;
}

void Graphics::EndReduceFont() {
    // Pops only if BeginReduceFont pushed, so callers may end a pair without looking at its
    // result.
    if (std::exchange(beginReduceFont_, false)) PopFont();
}

void Graphics::PushAutoTextLayout(bool enable) {
    autoTextLayoutStack.push_back(enable);
}

bool Graphics::PopAutoTextLayout() {
    // Returns the setting that was removed, not the one now in force; PeekAutoTextLayout gives
    // that.
    return PopSaved(autoTextLayoutStack).value_or(autoTextLayout_);
}

bool Graphics::PeekAutoTextLayout() {
    return autoTextLayoutStack.empty() ? autoTextLayout_ : autoTextLayoutStack.back();
}

void Graphics::ClearAutoTextLayout() {
    autoTextLayoutStack.clear();
}

void Graphics::SetEnableFontOffsetEngine6(bool enable) {
    enable = enable && EngineUtil::CheckEngineVersion("6000.0.0");
    // The exchange stores the new value and yields the old one, so the style is touched only on a
    // change.
    if (enableFontOffsetEngine6_.exchange(enable) == enable) return;
    if (enable && Config::PRINT) Log::Info("enableFontOffsetEngine6=true");
    ResetDefaultGUIStyleAlignment();
}

// A label centred on its line sits in the middle of its box.
void Graphics::ResetDefaultGUIStyleAlignment() {
    if (!defaultGuiStyle_) return;
    defaultGuiStyle_->alignment =
        enableFontOffsetEngine6_ ? GUIStyle::Alignment::MiddleLeft : GUIStyle::Alignment::UpperLeft;
}

}  // namespace brix
