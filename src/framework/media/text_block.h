// One positioned piece of a laid-out text: a run of characters of one look, or a single
// pictograph or controller button.
#pragma once

#include <vector>

#include "framework/base/string.h"
#include "framework/media/font.h"

namespace brix {

class Graphics;
class TextLayout;

class TextBlock {
public:
    // One character of a reading set above the block; x_ is its centre.
    struct TextRuby {
        String text_;
        float x_;
        float y_;
    };

    // How many characters of the typewriter the block uses up, and how wide those are.
    struct Extent {
        int length;
        float width;
    };

    // Draws at most len characters and returns how many it used up. Blocks wholly outside the band
    // of height boxH (-1: unbounded) from boxY are skipped.
    int Draw(Graphics& g, const TextLayout& parent, float x, float y, float boxY, float boxH, int len) const;
    Extent StringWidth(const TextLayout& parent, int len) const;
    static void DrawStringBold(Graphics& g, const Font& font, const String& text, float x, float y, int color);

    int CharacterCount() const { return isPictograph_ || isButton_ ? 1 : text_.Length(); }
    float Bottom() const { return y_ + static_cast<float>(font_.usedSize_); }

    Font font_;
    int color_ = 0;
    String text_ = "";
    float x_ = 0;
    float y_ = 0;
    int blink_ = 0;  // typewriter steps shown, then as many hidden
    int blinkCnt_ = 0;
    float width_ = 0;
    bool isButton_ = false;
    bool isPictograph_ = false;
    std::vector<String> pictographParam_;
    int start_ = -1;  // in the translated text
    int length_ = 0;
    int borderColor_ = -1;
    bool isBold_ = false;
    bool isEmphasis_ = false;
    std::vector<TextRuby> textRubies_;
};

}  // namespace brix
