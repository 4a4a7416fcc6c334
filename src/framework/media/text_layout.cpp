// Setting a text, fitting it to its area, the measures, and the tables that all layouts share.
#include "framework/media/text_layout.h"

#include <algorithm>
#include <map>

#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/arithmetic.h"
#include "framework/base/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/i18n/language.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/pictograph.h"
#include "framework/media/screen_scale.h"
#include "framework/media/text_block_maker.h"
#include "framework/media/text_tags.h"

namespace brix {
namespace {

// In thousandths of a character per 50 ms step, so one character a step, or 20 a second.
constexpr int DEFAULT_SPEED = 1000;
constexpr int NOT_LAID_OUT = -1;

// Built on first use, and shared by all layouts.
std::map<String, Ref<Pictograph>>& Pictographs() {
    static std::map<String, Ref<Pictograph>> pictographs;
    return pictographs;
}

// In the order of their first setting.
std::vector<std::pair<String, String>> replaceTable;

int RoundedUp(float size) {
    return ToInt(size + 0.9f);
}

}  // namespace

TextLayout::TextLayout() : TextLayout(!Language::Japanese(), true) {}

TextLayout::TextLayout(bool autoScale, bool localizeFontEnable)
    : autoScale_(autoScale), localizeFontEnable_(localizeFontEnable) {
    Init();
}

void TextLayout::Init() {
    font_ = Font();
    color_ = Graphics::BLACK;
    text_ = "";
    width_ = height_ = UNBOUNDED;
    pos_ = timeOffset_ = 0;
    beginTime_ = 0;
    speed_ = DEFAULT_SPEED;
    anchor_ = Graphics::ANCHOR_DEFAULT;
    textWidth_ = 0;
    format_ = false;
    multiLine_ = true;
    lineSpace_ = Graphics::lineSpacing_;
    scaleRatio_ = ScreenScaleRatio();
}

// The settings stay. Without blocks GetHeight returns 0 and the rendering font sizes return
// NOT_LAID_OUT.
void TextLayout::Dispose() {
    textBlocks_.clear();
    text_ = "";
}

// Clearing the flag marks the size as the caller's own, so the next text takes the font scale out
// of it once.
void TextLayout::SetFontSize(int size) {
    adjustFontSize_ = false;
    font_.SetSize(size);
}

void TextLayout::SetFont(const Font& font) {
    adjustFontSize_ = false;
    font_ = Font::Like(font);
}

void TextLayout::SetSize(float width, float height) {
    width_ = width;
    height_ = height;
}

void TextLayout::SetTextCheckSize(int size) {
    // A size of -1 makes the debug outlines compare with the base font's size instead of a fixed
    // one.
    if (Config::DEBUG) textCheckSize_ = size;
}

void TextLayout::SetText(const String& text) {
    SetPreparedText(Replace(text.IsNull() ? "" : text, nullptr));
}

// One trip to the main thread for the whole layout, rather than one for each character measured.
void TextLayout::SetPreparedText(const String& text) {
    MainThread::RunOnUiThread([&] {
        text_ = NormalizePageBreaks(Language::TranslateConsoleText(text).value_or(text));
        pos_ = timeOffset_ = 0;
        // Zero means that the typewriter's clock has not started; the first Frame starts it.
        beginTime_ = 0;
        // Both fonts are set, which drops any shrinking done for the previous text. The flag is
        // raised only afterwards, because WithRequestScale reads it: a second text in the same
        // font must not be scaled down again.
        fittedFont_ = font_ = WithRequestScale(font_);
        adjustFontSize_ = true;
        requestFontSize_ = Localized(font_).usedSize_;

        MakeTextBlocks();
        // An unbounded height is negative, so such a text is never shrunk.
        if (autoScale_ && height_ > 0) ShrinkToFit();
        if (width_ > 0) MediaDiagnostics::CheckTextFits(text_, textWidth_, width_);

        // Counted after fitting, since every shrink rebuilds the blocks. The typewriter ends at
        // this count.
        length_ = 0;
        for (const TextBlock& block : textBlocks_) length_ += block.CharacterCount();
    });
}

// Takes the language pack's font scale out again: running text is fitted instead of scaled.
Font TextLayout::WithRequestScale(Font font) const {
    const int scale = Font::requestFontScale_;
    // The scale is divided out twice: at a scale of 125, size 50 becomes 40 and then 32.
    // Single-line texts keep their size.
    if (!adjustFontSize_ && multiLine_) font.SetSize(Div(Div(font.usedSize_ * 100, scale) * 100, scale), false);
    return font;
}

Font TextLayout::Localized(const Font& font) const {
    return localizeFontEnable_ ? font.ForText(nullptr) : font;
}

void TextLayout::MakeTextBlocks() {
    // Starts from the fitted font, not the base font, so ShrinkToFit can call this again after
    // each step down. The blocks must be in place before ExceedsArea, which reads them.
    TextBlockMaker maker(*this, Localized(fittedFont_));
    maker.Run();
    textBlocks_ = std::move(maker.blocks);
    macroRubiesTemp_ = std::move(maker.rubies);
    textWidth_ = maker.textWidth;
    overArea_ = ExceedsArea();
    MakeTextRubies();
}

bool TextLayout::ExceedsArea() const {
    // An auto-scaled layout never counts as exceeding its area, so Draw does not clip it. Without
    // a width the height is not checked either.
    if (width_ == UNBOUNDED || autoScale_) return false;
    return std::ranges::any_of(textBlocks_, [this](const TextBlock& block) {
        return block.x_ + block.width_ > width_ || (height_ != UNBOUNDED && block.Bottom() > height_);
    });
}

void TextLayout::ShrinkToFit() {
    // Several lines are judged by height alone, with one pixel of tolerance; a single line is
    // judged by width alone, and fits if it has no width limit.
    const auto fits = [this] { return multiLine_ ? GetHeight() <= height_ + 1 : width_ <= 0 || textWidth_ <= width_; };
    while (!fits() && ShrinkOnce()) MakeTextBlocks();
    // The area grows to hold what fitting accepted: a text 41 high in an area of 40 passes by the
    // tolerance, and the height becomes 41.
    if (multiLine_) height_ = std::max<float>(height_, GetHeight());

    if (fittedFont_.usedSize_ != font_.usedSize_) {
        MediaDiagnostics::Report(MediaDiagnostics::Fault::TextShrunk,
                                 Concat(font_.usedSize_, " to ", fittedFont_.usedSize_, ": ", text_));
    }
}

// Under a font scale above 100, one pixel less than the used size does not yet come out smaller.
bool TextLayout::ShrinkOnce() {
    // Returning true guarantees a strictly smaller used size, which is what ends the loop in
    // ShrinkToFit. If 19 still comes out as 20, then 18 is tried, and so on down to 1.
    const int before = fittedFont_.usedSize_;
    for (int size = before - 1; size >= 1; --size) {
        fittedFont_.SetSize(size, false);
        if (fittedFont_.usedSize_ < before) return true;
    }
    return false;
}

int TextLayout::GetHeight() const {
    float bottom = 0;
    for (const TextBlock& block : textBlocks_) {
        // Blocks without text add no height.
        if (!block.text_.IsEmpty()) bottom = std::max(bottom, block.Bottom());
    }
    return RoundedUp(bottom);
}

int TextLayout::GetTextWidth() const {
    return RoundedUp(textWidth_);
}

int TextLayout::GetRenderingFontSize() const {
    // The first block stands for the whole text, whatever sizes follow it.
    return textBlocks_.empty() ? NOT_LAID_OUT : textBlocks_.front().font_.usedSize_;
}

// The size before fitting, where GetRenderingFontSize gives the size after it.
int TextLayout::GetRenderingRequestFontSize() const {
    return textBlocks_.empty() ? NOT_LAID_OUT : requestFontSize_;
}

int TextLayout::GetLineHeight() const {
    if (!textBlocks_.empty()) return GetRenderingFontSize();
    // Before the first layout, the size is worked out on a copy, so asking for it does not scale
    // the layout's own font.
    return MainThread::RunOnUiThread([this] { return Localized(WithRequestScale(Font::Like(font_))).usedSize_; });
}

void TextLayout::AdjustSize() {
    const int step = GetLineStep();
    // The last line has no space below it, so one space is added before dividing and taken off
    // again. With a height of 100, lines of 20 and a space of 5, the step is 25, four lines fit
    // and the height becomes 95.
    height_ = step * ToInt((height_ + lineSpace_) / step) - lineSpace_;
}

// The table works on the text after args, and each entry on the result of the one before, so a
// later word can also change what an earlier one put in.
String TextLayout::Replace(const String& text, const String& args) {
    String result = StringUtil::Replace(text, args);
    for (const auto& [from, to] : replaceTable) result = StringUtil::Replace(result, from, to);
    return result;
}

void TextLayout::SetReplaceWord(const String& from, const String& to) {
    const auto known = std::ranges::find(replaceTable, from, &std::pair<String, String>::first);
    if (known == replaceTable.end()) {
        replaceTable.emplace_back(from, to);
    } else {
        // A known word keeps its place in the order; only its replacement changes.
        known->second = to;
    }
}

Ref<Pictograph> TextLayout::AddPictograph(const String& key, const Ref<Seb>& seb, int frame, int wait, int x, int y,
                                          int margin, int scale, int enableColor) {
    const Pictograph values(key, seb, frame, wait, x, y, margin, scale, enableColor);
    return MainThread::RunOnUiThread([&] {
        // An unknown key creates an empty reference here, filled below. A known pictograph is
        // overwritten in place, so those who already hold it see the new values.
        Ref<Pictograph>& registered = Pictographs()[key];
        if (registered) {
            *registered = values;
        } else {
            registered = MakeRef<Pictograph>(values);
        }
        return registered;
    });
}

Ref<Pictograph> TextLayout::GetPictograph(const String& key) {
    // Looks up with find, because indexing would add an empty entry for an unknown key.
    const auto entry = Pictographs().find(key);
    return entry == Pictographs().end() ? nullptr : entry->second;
}

// Adding the same key later makes a new object, so references to the removed one no longer follow
// it.
void TextLayout::RemovePictograph(const String& key) {
    Pictographs().erase(key);
}

void TextLayout::ClearPictographs() {
    Pictographs().clear();
}

}  // namespace brix
