// One pass of laying out a text: walks its characters and tags, breaks the lines and makes the blocks.
#pragma once

#include <string>
#include <vector>

#include "framework/media/text_layout.h"

namespace brix {

struct TextTag;

class TextBlockMaker {
public:
    TextBlockMaker(const TextLayout& layout, const Font& baseFont);

    void Run();

    std::vector<TextBlock> blocks;
    std::vector<TextLayout::MacroRuby> rubies;
    float textWidth = 0;

private:
    // Consumes the tag at the index, if there is one.
    bool ReadTag();
    void Apply(const TextTag& tag, std::size_t tagStart);
    void SetFontSize(int size, bool usePreset = true);
    void Align(const String& letters);

    void AddCharacter();
    void AddPicture(const TextTag& tag, float width);
    void Advance(float width);
    void OpenRuby(const String& reading);
    void CaptureRubyBase(char16_t c, bool combining);
    TextBlock& CurrentBlock();

    enum class Combining { None, Single, Double };

    float WidthAt(std::size_t index) const;
    float GrowthBy(std::size_t index) const;
    Combining CombiningAt(std::size_t index) const;
    bool JoinsItsLetter(float width) const;
    bool Overflows(float width) const;
    bool WrapsBeforeWord(std::size_t start, float pictureWidth);
    float WordWidth(std::size_t start, std::size_t end, float pictureWidth) const;
    bool HasVisibleTextBefore(std::size_t index) const;

    void PlaceLine();
    void FinishLine();
    void SkipToNextPage();
    void FinishText();

    const TextLayout& layout_;
    const Font baseFont_;
    const bool breaksAtSpaces_;
    const char16_t lastSimpleCharacter_;
    std::u16string text_;
    std::size_t index_ = 0;

    // The font, colour and flags that the next block gets.
    TextBlock style_;
    int horizontalAlignment_;
    int verticalAlignment_;
    bool blockPending_ = true;
    bool pageBreakPending_ = false;
    bool rubyOpen_ = false;
    bool wordWrap_;
    bool atWordStart_ = true;

    std::size_t firstBlockOfLine_ = 0;
    float lineX_ = 0;
    float lineTop_ = 0;
    int lineHeight_;
};

}  // namespace brix
