#include "framework/media/text_block_maker.h"

#include <algorithm>

#include "framework/base/arithmetic.h"
#include "framework/i18n/language.h"
#include "framework/media/anchors.h"
#include "framework/media/text_tags.h"

namespace brix {
namespace {

using G = GraphicsConstants;
using View = std::u16string_view;

constexpr int LARGEST_TAG_FONT_SIZE = 255;
constexpr int BUTTON_MARGIN = 2;

bool IsHighSurrogate(char16_t c) {
    return (c & 0xFC00) == 0xD800;
}

bool IsLowSurrogate(char16_t c) {
    return (c & 0xFC00) == 0xDC00;
}

bool IsWhiteSpace(char16_t c) {
    return String(c, 1).Trim().IsEmpty();
}

bool StartsWithAny(View text, std::initializer_list<View> prefixes) {
    return std::ranges::any_of(prefixes, [&](View prefix) { return text.starts_with(prefix); });
}

// Where content starts inside an area; an unbounded area is the origin itself.
float AlignedStart(float area, float content, bool centred, bool atEnd) {
    if (area == TextLayout::UNBOUNDED) area = 0;
    return atEnd ? area - content : centred ? area / 2 - content / 2 : 0;
}

}  // namespace

TextBlockMaker::TextBlockMaker(const TextLayout& layout, const Font& baseFont)
    : layout_(layout),
      baseFont_(baseFont),
      breaksAtSpaces_(!Language::IsJapaneseStyleTextLayout()),
      lastSimpleCharacter_(Language::GetLanguageCode() == "hi" ? 0x7F : 0xFF),
      text_(Language::UnicodeToChanakya(Language::TranslateText(layout.text_, true)).Replace("<br>", "\n").View()),
      horizontalAlignment_(layout.anchor_ & HORIZONTAL_ANCHORS),
      verticalAlignment_(layout.anchor_ & VERTICAL_ANCHORS),
      wordWrap_(breaksAtSpaces_ && layout.multiLine_ && text_.find(u' ') != View::npos),
      lineHeight_(baseFont.usedSize_) {
    style_.font_ = Font::Like(baseFont);
    style_.font_.AdjustFontSize(layout.scaleRatio_);
    style_.color_ = layout.color_;
}

void TextBlockMaker::Run() {
    for (; index_ < text_.size(); ++index_) {
        if (text_[index_] != u'<' || !ReadTag()) AddCharacter();
    }
    FinishText();
}

bool TextBlockMaker::ReadTag() {
    const std::size_t start = index_;
    const std::size_t end = text_.find(u'>', start);
    if (end == View::npos) return false;
    if (end - start > TextTag::MAX_SPAN) return true;  // The '<' alone is dropped.

    const std::optional<TextTag> tag = TextTag::Parse(View(text_).substr(start, end - start + 1));
    if (!tag) return false;
    index_ = end;
    blockPending_ = true;
    Apply(*tag, start);
    return true;
}

void TextBlockMaker::Apply(const TextTag& tag, std::size_t tagStart) {
    using enum TextTag::Kind;
    const int number = tag.Number();
    switch (tag.kind) {
        case Color: style_.color_ = tag.Color(); break;
        case ColorEnd: style_.color_ = layout_.color_; break;
        case Size:
            if (number >= 0 && number <= LARGEST_TAG_FONT_SIZE) SetFontSize(number);
            break;
        case SizeEnd: SetFontSize(baseFont_.size_, baseFont_.usePreset_); break;
        case Style:
            if (number >= Font::STYLE_PLAIN && number <= Font::STYLE_ITALIC) style_.font_.SetStyle(number);
            break;
        case StyleEnd: style_.font_.SetStyle(baseFont_.style_); break;
        case Blink: style_.blink_ = number; break;
        case BlinkEnd: style_.blink_ = 0; break;
        case Position: Align(tag.parameter); break;
        case Pictograph: {
            const std::optional<PictographUse> use = PictographUse::Resolve(tag.Parameters());
            AddPicture(tag, use ? use->Advance(style_.font_.usedSize_) : 0);
            break;
        }
        case Border:
            style_.borderColor_ = tag.Color();
            style_.isBold_ = true;
            break;
        case BorderEnd: style_.isBold_ = false; break;
        case Button: AddPicture(tag, style_.font_.usedSize_ + BUTTON_MARGIN); break;
        case PageBreak: pageBreakPending_ = true; break;
        case KoreanParticle:
            text_.insert(index_ + 1, brix::KoreanParticle(number, tagStart > 0 ? text_[tagStart - 1] : u' '));
            break;
        case Emphasis:
        case EmphasisEnd: style_.isEmphasis_ = tag.kind == Emphasis; break;
        case Ruby: OpenRuby(tag.parameter); break;
        case RubyEnd: rubyOpen_ = false; break;
    }
}

void TextBlockMaker::SetFontSize(int size, bool usePreset) {
    style_.font_.SetSize(size, usePreset);
    lineHeight_ = std::max(lineHeight_, style_.font_.usedSize_);
}

void TextBlockMaker::Align(const String& letters) {
    if (letters.Contains(u'l')) horizontalAlignment_ = G::ANCHOR_LEFT;
    if (letters.Contains(u'c')) horizontalAlignment_ = G::ANCHOR_CENTER;
    if (letters.Contains(u'r')) horizontalAlignment_ = G::ANCHOR_RIGHT;
    if (letters.Contains(u't')) verticalAlignment_ = G::ANCHOR_TOP;
    if (letters.Contains(u'm')) verticalAlignment_ = G::ANCHOR_MIDDLE;
    if (letters.Contains(u'b')) verticalAlignment_ = G::ANCHOR_BOTTOM;
    lineTop_ = 0;
}

void TextBlockMaker::OpenRuby(const String& reading) {
    const Array<String> parts = reading.Split(u'/');
    rubies.push_back({"", reading, {parts.begin(), parts.end()}});
    rubyOpen_ = true;
}

void TextBlockMaker::CaptureRubyBase(char16_t c, bool combining) {
    if (!rubyOpen_) return;
    TextLayout::MacroRuby& ruby = rubies.back();
    if (ruby.index_ == -1) ruby.index_ = static_cast<int>(index_);
    if (!combining) ruby.src_ += c;
    if (ruby.rubyAry_.size() > 1 && ruby.src_.Length() == std::ssize(ruby.rubyAry_)) rubyOpen_ = false;
}

void TextBlockMaker::AddCharacter() {
    const char16_t c = text_[index_];
    const bool isSpace = c == u' ';
    const Combining combining = CombiningAt(index_);
    float width = c == u'\n' || c == u'\r' || combining != Combining::None ? 0 : GrowthBy(index_);
    const bool joins = combining != Combining::None || JoinsItsLetter(width);
    const bool overflows = !joins && Overflows(width);
    // A line breaks at a line feed or where the next character would pass the width. In Japanese that is any
    // character, as the layout's rules set: there is no word wrap there and no list of letters that may not open or
    // close a line, so 。, ー or a small kana may begin one and a katakana word or a number with its unit may be split
    // (the README says so). Only with the format switch on does an ideographic comma or full stop that would overflow
    // hang past the margin: it stays on its line and adds no width. It is placed even so, for a mark left out like
    // other characters without width would be lost from the text.
    const bool hangs = overflows && layout_.format_ && (c == u'、' || c == u'。');
    const bool wraps = !isSpace && WrapsBeforeWord(index_, 0);

    if (c == u'\n' || wraps || (overflows && !hangs)) {
        FinishLine();
        if (isSpace && breaksAtSpaces_) width = 0;
    }
    if (isSpace && breaksAtSpaces_) atWordStart_ = true;
    if (width <= 0 && !joins) return;

    TextBlock& block = CurrentBlock();
    if (block.start_ == -1) block.start_ = static_cast<int>(index_);
    block.text_ += c;
    CaptureRubyBase(c, joins);
    // The third of a double combination goes with the other two, and the scan passes over it.
    if (combining == Combining::Double) block.text_ += text_[++index_];
    block.length_ = static_cast<int>(index_) - block.start_ + 1;
    Advance(hangs ? 0 : width);
}

void TextBlockMaker::AddPicture(const TextTag& tag, float width) {
    if (WrapsBeforeWord(index_ + 1, width) || Overflows(width)) FinishLine();

    TextBlock& block = CurrentBlock();
    block.isPictograph_ = tag.kind == TextTag::Kind::Pictograph;
    block.isButton_ = !block.isPictograph_;
    block.isBold_ = block.isEmphasis_ = false;
    block.pictographParam_ = tag.Parameters();
    Advance(width);
    blockPending_ = true;
}

TextBlock& TextBlockMaker::CurrentBlock() {
    if (std::exchange(blockPending_, false)) blocks.push_back(style_);
    return blocks.back();
}

void TextBlockMaker::Advance(float width) {
    blocks.back().width_ += width;
    lineX_ += width;
    textWidth = std::max(textWidth, lineX_);
}

// A surrogate pair's whole width goes to its first half.
float TextBlockMaker::WidthAt(std::size_t index) const {
    if (IsLowSurrogate(text_[index])) return 0;
    return style_.font_.MeasureAsIs(View(text_).substr(index, IsHighSurrogate(text_[index]) ? 2 : 1));
}

// How much wider the current block grows by the character at `index`. A new block, or one after a tag that may
// have changed the font, starts from the character alone.
float TextBlockMaker::GrowthBy(std::size_t index) const {
    if (blockPending_ || blocks.empty() || IsLowSurrogate(text_[index])) return WidthAt(index);
    const TextBlock& block = blocks.back();
    const String grown = block.text_ + String(View(text_).substr(index, IsHighSurrogate(text_[index]) ? 2 : 1));
    return style_.font_.MeasureAsIs(grown) - block.width_;
}

// Beyond the simple characters, one that adds nothing to the width of the one before it combines with it; so may
// the character after it.
TextBlockMaker::Combining TextBlockMaker::CombiningAt(std::size_t index) const {
    const auto beyond = [this](std::size_t k) { return k < text_.size() && text_[k] > lastSimpleCharacter_; };
    if (index == 0 || !beyond(index - 1) || !beyond(index)) return Combining::None;
    if (IsLowSurrogate(text_[index]) && IsHighSurrogate(text_[index - 1])) return Combining::Single;
    const auto widthFrom = [&](std::size_t count) {
        return style_.font_.MeasureAsIs(View(text_).substr(index - 1, count));
    };
    const float alone = widthFrom(1);
    if (widthFrom(2) != alone) return Combining::None;
    return beyond(index + 1) && widthFrom(3) == alone ? Combining::Double : Combining::Single;
}

// A mark of no width after a letter of its block, as an accent after a Latin letter, stays with the letter: left
// out, it would be lost from the end of its block.
bool TextBlockMaker::JoinsItsLetter(float width) const {
    const char16_t c = text_[index_];
    if (width != 0 || index_ == 0 || c == u'\n' || c == u'\r') return false;
    return !blockPending_ && !blocks.empty() && blocks.back().start_ != -1;
}

bool TextBlockMaker::Overflows(float width) const {
    return layout_.multiLine_ && layout_.width_ != TextLayout::UNBOUNDED && lineX_ + width > layout_.width_;
}

// A text whose very first word is too wide gives up on words and breaks by characters throughout.
bool TextBlockMaker::WrapsBeforeWord(std::size_t start, float pictureWidth) {
    if (!wordWrap_ || !std::exchange(atWordStart_, false)) return false;
    const std::size_t end = std::min(text_.find_first_of(u" \n", start), text_.size());
    if (start >= end || !Overflows(WordWidth(start, end, pictureWidth))) return false;
    return wordWrap_ = HasVisibleTextBefore(start);
}

float TextBlockMaker::WordWidth(std::size_t start, std::size_t end, float pictureWidth) const {
    float width = pictureWidth;
    for (std::size_t k = start; k < end; ++k) {
        const View rest = View(text_).substr(k);
        if (!StartsWithAny(rest, {u"<co=", u"<si=", u"<st=", u"<po=", u"<bl=", u"<bo=", u"<ff>", u"</"})) {
            width += WidthAt(k);
        }
        if (StartsWithAny(rest, {u"<pic=", u"<btn="})) width += pictureWidth;
        if (rest[0] == u'<' && rest.find(u'>') != View::npos) k += rest.find(u'>');
    }
    return width;
}

bool TextBlockMaker::HasVisibleTextBefore(std::size_t index) const {
    for (std::size_t k = 0; k < index; ++k) {
        if (text_[k] == u'<') {
            k = text_.find(u'>', k);
            if (k == View::npos) return false;
        } else if (!IsWhiteSpace(text_[k])) {
            return true;
        }
    }
    return false;
}

void TextBlockMaker::PlaceLine() {
    float x = AlignedStart(layout_.width_, lineX_, horizontalAlignment_ == G::ANCHOR_CENTER,
                           horizontalAlignment_ == G::ANCHOR_RIGHT);
    for (; firstBlockOfLine_ < blocks.size(); ++firstBlockOfLine_) {
        TextBlock& block = blocks[firstBlockOfLine_];
        block.x_ = x;
        block.y_ = lineTop_ + (lineHeight_ - block.font_.usedSize_) / 2;
        x += block.width_;
    }
}

void TextBlockMaker::FinishLine() {
    PlaceLine();
    if (pageBreakPending_ && !layout_.autoScale_) {
        SkipToNextPage();
    } else {
        lineTop_ += layout_.lineSpace_ + lineHeight_;
    }
    lineX_ = 0;
    lineHeight_ = style_.font_.usedSize_;
    pageBreakPending_ = false;
    blockPending_ = true;
}

// The line that holds the break is empty, so it may itself become the first of the page.
void TextBlockMaker::SkipToNextPage() {
    const int step = std::max(layout_.lineSpace_ + lineHeight_, 1);
    const int linesPerPage = std::max(ToInt((layout_.height_ + layout_.lineSpace_) / step), 1);
    const int linesUsed = ToInt(lineTop_ / step + 0.1f) % linesPerPage;
    if (linesUsed != 0) lineTop_ += static_cast<float>(linesPerPage - linesUsed) * step;
}

void TextBlockMaker::FinishText() {
    if (firstBlockOfLine_ < blocks.size()) {
        PlaceLine();
        lineTop_ += lineHeight_;
    }
    float offset = AlignedStart(layout_.height_, lineTop_, verticalAlignment_ == G::ANCHOR_MIDDLE,
                                verticalAlignment_ == G::ANCHOR_BOTTOM);
    if (layout_.height_ != TextLayout::UNBOUNDED) offset = std::max(offset, 0.0f);
    for (TextBlock& block : blocks) block.y_ += offset;
}

}  // namespace brix
