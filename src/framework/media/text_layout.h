// Rich text: translates a text with inline tags, lays it out into blocks, and draws them with a
// typewriter effect. The static calls draw or measure a tagged string in one go, through a cache.
//
// Tags: <br> line break, <ff> page break, <co=RRGGBB> colour, <si=N> size, <st=N> style, <bl=N>
// blink, <po=lcrtmb> alignment, <bo=RRGGBB> border, <pic=key,frame,wait,x,y> pictograph,
// <btn=frame,layer> controller button, <kr=N> Korean particle, <em> emphasis, <ruby=reading>.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/object.h"
#include "framework/base/rect.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/media/font.h"
#include "framework/media/text_block.h"

namespace brix {

class Graphics;
class Seb;
class TextFormat;
struct Pictograph;

class TextLayout : public Object {
public:
    // As a width or height.
    static constexpr float UNBOUNDED = -1;
    static constexpr int DEFAULT_CACHE_SIZE = 20;

    // A reading that a ruby tag asks for, with the base characters that it covers.
    struct MacroRuby {
        String src_ = "";
        String ruby_;
        std::vector<String> rubyAry_;
        int index_ = -1;
    };

    // Shrinks to fit in every language but Japanese.
    TextLayout();
    TextLayout(bool autoScale, bool localizeFontEnable);

    void Init();
    void Dispose();

    void SetText(const String& text);
    // Without the replace words.
    void SetPreparedText(const String& text);
    const String& GetText() const { return text_; }

    // These take effect at the next SetText.
    void SetColor(int color) { color_ = color; }
    int GetColor() const { return color_; }
    void SetFontSize(int size);
    void SetFont(const Font& font);
    Font& GetFont() { return font_; }
    void SetAnchor(int anchor) { anchor_ = anchor; }
    int GetAnchor() const { return anchor_; }
    void SetSize(float width, float height);
    void SetLineSpace(int lineSpace) { lineSpace_ = lineSpace; }
    int GetLineSpace() const { return lineSpace_; }
    void SetTextFormat(bool enable) { format_ = enable; }
    void SetLocalizeFontEnable(bool enable) { localizeFontEnable_ = enable; }
    void SetGraphicsScale(float scaleRatio) { scaleRatio_ = scaleRatio; }
    void SetRubyEnable(bool enable) { rubyEnable_ = enable; }
    void SetTextCheckSize(int size);

    // Measures
    int GetHeight() const;
    int GetTextWidth() const;
    float GetTextWidthF() const { return textWidth_; }
    int GetRenderingFontSize() const;
    int GetRenderingRequestFontSize() const;
    int GetRenderingWidth() const { return static_cast<int>(width_); }
    int GetRenderingHeight() const { return static_cast<int>(height_); }
    float GetRenderingWidthF() const { return width_; }
    float GetRenderingHeightF() const { return height_; }
    int GetLineHeight() const;
    int GetLineStep() const { return GetLineHeight() + lineSpace_; }
    // Snaps the height to a whole number of lines.
    void AdjustSize();
    const std::vector<TextBlock>& GetBlocks() const { return textBlocks_; }
    int GetDrawCount() const { return draw_; }

    void Draw(Graphics& g, float x, float y, float scroll = 0);

    // Typewriter. The speed is in thousandths of a character per 50 ms.
    void Frame();
    void Reset();
    void Flush();
    bool IsEnd() const;
    void SetSpeed(int speed);
    int GetSpeed() const { return speed_; }
    int GetNextHeight() const;
    int StringWidth() const;

    // One-call drawing and measuring
    static RectF Draw(const TextFormat* format, Graphics& g, const String& text, float x, float y, float w, float h,
                      int color, int lineSpace, int anchor, bool ruby = false);
    static RectF Draw(Graphics& g, const String& text, float x, float y, float w, float h, int color, int lineSpace,
                      int anchor, bool ruby = false);
    static RectF Draw(const TextFormat* format, Graphics& g, const String& text, float x, float y, int color,
                      int anchor, bool ruby = false);
    static RectF Draw(Graphics& g, const String& text, float x, float y, int color, int anchor, bool ruby = false);
    // The size that a one-call text is fitted to in its area, without drawing it.
    static int FittedSize(Graphics& g, const String& text, float w, float h, int color, int lineSpace, int anchor);
    static float StringWidthF(const TextFormat* format, const Font& font, const String& text);
    static float StringWidthF(const Font& font, const String& text);
    static int StringWidth(const TextFormat* format, const Font& font, const String& text);
    static int StringWidth(const Font& font, const String& text);
    static void ClearCache();
    static void SetCacheSize(int size);
    static int GetCacheSize();

    // Replace words and tag removal
    static String Replace(const String& text, const String& args);
    static void SetReplaceWord(const String& from, const String& to);
    static String RemoveTag(const String& text);
    static String RemovePositionTag(const String& text);
    static String RemoveColorTag(const String& text);

    // Pictographs
    static Ref<Pictograph> AddPictograph(const String& key, const Ref<Seb>& seb, int frame, int wait, int x, int y,
                                         int margin, int scale = 100, int enableColor = 0);
    static Ref<Pictograph> GetPictograph(const String& key);
    static void RemovePictograph(const String& key);
    static void ClearPictographs();

    static void SetPictographVisible(bool visible) { pictographVisible_ = visible; }
    static bool IsPictographVisible() { return pictographVisible_; }
    static void SetButtonVisible(bool visible) { buttonVisible_ = visible; }
    static bool IsButtonVisible() { return buttonVisible_; }
    static void SetRenderRectVisible(bool visible) { renderRectVisible_ = visible; }
    static bool GetRenderRectVisible() { return renderRectVisible_; }
    // The dictionary of the layouts that have rubies enabled. A reading is one for the word, or one for each of its
    // characters with "/" between; a source has lines of "word|reading".
    static void AddRuby(const String& word, const String& ruby);
    static void AddRuby(const String& source);
    static void ClearRuby();
    static constexpr int GetRubyFontScale() { return 40; }
    static constexpr int GetEmphasisFontScale() { return 75; }

    static inline bool pictographVisible_ = true;
    static inline bool buttonVisible_ = true;

private:
    friend class TextBlockMaker;
    friend class TextLayoutCache;

    static constexpr int POS_PER_CHARACTER = 1000;

    Font WithRequestScale(Font font) const;
    Font Localized(const Font& font) const;
    void MakeTextBlocks();
    void MakeTextRubies();
    void ShrinkToFit();
    bool ShrinkOnce();
    bool ExceedsArea() const;
    void DrawDebugOutlines(Graphics& g, float x, float y) const;
    int RevealedBy(std::int64_t elapsedMillis) const;

    static inline bool renderRectVisible_ = false;

    std::vector<TextBlock> textBlocks_;
    Font font_;
    // The base font as fitting left it for the current text.
    Font fittedFont_;
    int color_ = 0;
    String text_;
    int length_ = 0;
    float width_ = UNBOUNDED;
    float height_ = UNBOUNDED;
    int pos_ = 0;
    int speed_ = 0;
    std::int64_t beginTime_ = 0;
    int timeOffset_ = 0;
    std::int64_t lastAppFrame_ = -1;
    int lineSpace_ = 0;
    int anchor_ = 0;
    float textWidth_ = 0;
    // Lets an ideographic comma or full stop hang past the margin instead of opening a line.
    bool format_ = false;
    int draw_ = 0;
    bool autoScale_;
    float scaleRatio_ = 100;
    int textCheckSize_ = 0;
    bool multiLine_ = true;
    bool localizeFontEnable_;
    bool adjustFontSize_ = false;
    bool overArea_ = false;
    int requestFontSize_ = 0;
    bool rubyEnable_ = false;
    std::vector<MacroRuby> macroRubiesTemp_;
};

}  // namespace brix
