/*
 * Edits one line of UTF-16 text, of which either everything or nothing is selected. Type and
 * PressKey turn input into calls to Insert, Erase and MoveCaret, which keep the caret and the
 * selection in step with the text. The unfinished composition stays out of text_ and joins it only
 * in Paint. Paint also settles scroll_, which PlaceCaret needs to turn a click into a position.
 */
#include "engine/text_field.h"

#include <algorithm>

#include "engine/charset.h"
#include "engine/clock.h"
#include "engine/gui.h"
#include "engine/keys.h"
#include "engine/prompt_style.h"

namespace brix::engine {
namespace {

using namespace prompt_style;

constexpr int BLINK_MILLISECONDS = 530;
constexpr float PADDING = 7;

}  // namespace

// npos stands for no limit. The first text passes through Insert, so it is filtered and cut like
// typed text.
TextField::TextField(const std::string& text, int maxLength, bool wideCountsTwo)
    : maxLength_(maxLength > 0 ? maxLength : std::u16string::npos), wideCountsTwo_(wideCountsTwo) {
    Insert(Utf8ToUtf16(text));
    allSelected_ = !text_.empty();
}

std::string TextField::GetText() const {
    return Utf16ToUtf8(text_);
}

void TextField::Type(const TextInput& input) {
    composition_ = input.composing ? Utf8ToUtf16(input.text) : u"";
    // Starting a composition inserts nothing, but the call still erases selected text. An empty
    // event leaves the selection alone.
    if (!input.text.empty()) Insert(input.composing ? u"" : Utf8ToUtf16(input.text));
}

void TextField::PressKey(int code, bool withControl) {
    if (withControl) {
        if (code == 'a') allSelected_ = !text_.empty();
        // Copy and cut take the whole text, selected or not; cut must copy before it erases.
        if (code == 'c' || code == 'x') screen::SetClipboardText(GetText());
        if (code == 'x') Erase(0, text_.size());
        if (code == 'v') Insert(Utf8ToUtf16(screen::GetClipboardText()));
        return;
    }
    switch (code) {
        // At either end of the text the range is empty and nothing goes. With everything selected,
        // Erase widens the range to the whole text.
        case key::BACKSPACE: Erase(Before(caret_), caret_); break;
        case key::DELETE: Erase(caret_, After(caret_)); break;
        case key::LEFT: MoveCaret(allSelected_ ? 0 : Before(caret_)); break;
        case key::RIGHT: MoveCaret(allSelected_ ? text_.size() : After(caret_)); break;
        case key::HOME: MoveCaret(0); break;
        case key::END: MoveCaret(text_.size()); break;
        default: break;
    }
}

void TextField::PlaceCaret(float x, Box box, const TextStyle& style) {
    const float offset = x - box.x - Pixels(PADDING) + scroll_;
    // The caret passes a character once the click lies beyond its middle: with edges at 10 and 20,
    // an offset of 14 stops before it and 16 goes past.
    const auto edge = [&](std::size_t position) { return MeasureWidth(text_.substr(0, position), style); };
    std::size_t position = 0;
    while (position < text_.size() && (edge(position) + edge(After(position))) / 2 < offset) position = After(position);
    MoveCaret(position);
}

void TextField::Paint(Box box, const TextStyle& style) {
    PaintPlate(box, Pixels(4), WHITE);
    Box inner{box.x + Pixels(PADDING), box.y + Pixels(4), box.width - 2 * Pixels(PADDING), box.height - 2 * Pixels(4)};
    if (maxLength_ != std::u16string::npos) {
        // Only committed text is counted; the composition is not.
        const std::size_t length = Length(text_);
        const std::u16string count = Utf8ToUtf16(std::to_string(length) + "/" + std::to_string(maxLength_));
        const float width = Pixels(30);
        inner.width -= width;
        PaintCentred({inner.x + inner.width + Pixels(3), inner.y, width, inner.height}, count, Lettering(9),
                     length >= maxLength_ ? RED : LILAC_SHADE);
    }

    const std::u16string shown = text_.substr(0, caret_) + composition_ + text_.substr(caret_);
    const float compositionX = MeasureWidth(text_.substr(0, caret_), style);
    const float caretX = compositionX + MeasureWidth(composition_, style);
    const float stroke = Pixels(1);
    // The outer max wins, so the caret stays visible even when the composition is wider than the
    // box. With a width of 100 and a stroke of 1, a caret at 130 scrolls to 31; moving it back to
    // 20 scrolls to 20.
    scroll_ = std::max(std::min(scroll_, compositionX), std::max(caretX + stroke - inner.width, 0.0f));
    const float left = inner.x - scroll_;

    if (allSelected_) gui::FillRect({left, inner.y, MeasureWidth(shown, style), inner.height}, SELECTION, inner);
    gui::DrawLabel({left, inner.y + (inner.height - static_cast<float>(style.size)) / 2}, shown, style, INK, inner);
    gui::FillRect({left + compositionX, inner.y + inner.height - stroke, caretX - compositionX, stroke}, BLUE, inner);
    if (!allSelected_ && Clock::SteadyMillis() / BLINK_MILLISECONDS % 2 == 0) {
        gui::FillRect({left + caretX, inner.y, stroke, inner.height}, BLUE, inner);
    }
    screen::StartTextInput({left + compositionX, box.y, stroke, box.height});
}

// Control characters are dropped, and what does not fit is cut off between characters.
void TextField::Insert(std::u16string_view text) {
    if (allSelected_) Erase(0, text_.size());
    while (!text.empty()) {
        const std::u16string_view before = text;
        // TakeCodePoint shortens `text`, so the units it took are the front of `before`.
        if (TakeCodePoint(text) < U' ') continue;
        const std::size_t units = before.size() - text.size();
        // The first character that does not fit ends the insertion, even if a narrower one
        // follows: with 4 of 5 places used, a character of two places stops it.
        if (Length(text_) + Length(before.substr(0, units)) > maxLength_) return;
        text_.insert(caret_, before.substr(0, units));
        caret_ += units;
    }
}

void TextField::Erase(std::size_t from, std::size_t to) {
    if (allSelected_) {
        from = 0;
        to = text_.size();
    }
    text_.erase(from, to - from);
    MoveCaret(from);
}

void TextField::MoveCaret(std::size_t to) {
    caret_ = to;
    allSelected_ = false;
}

std::size_t TextField::Before(std::size_t position) const {
    if (position == 0) return 0;
    // A surrogate pair is stepped over whole, so the caret never splits it. The test for position
    // > 1 keeps a lone low surrogate at the start from stepping below 0.
    return position - (position > 1 && IsLowSurrogate(text_[position - 1]) ? 2 : 1);
}

std::size_t TextField::Length(std::u16string_view text) const {
    return wideCountsTwo_ ? HalfWidthLength(text) : text.size();
}

std::size_t TextField::After(std::size_t position) const {
    // At the end of the text this reads the string's terminator, and min holds the result at the
    // end, also after a lone high surrogate.
    return std::min(position + (IsHighSurrogate(text_[position]) ? 2 : 1), text_.size());
}

}  // namespace brix::engine
