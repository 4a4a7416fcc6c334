// A font of some size and style, measuring in logical pixels with the typeface of the current
// language. A plain value; any thread may use one.
#pragma once

#include "framework/base/string.h"

namespace brix::engine {
class FontFace;
enum class FontStyle;
}  // namespace brix::engine

namespace brix {

class GUIStyle;
class Graphics;
class TextFormat;

class Font {
public:
    using Typeface = const engine::FontFace*;

    static constexpr int SIZE_SMALL = 0;
    static constexpr int SIZE_MEDIUM = 1;
    static constexpr int SIZE_LARGE = 2;
    static constexpr int STYLE_PLAIN = 0;
    static constexpr int STYLE_BOLD = 1;
    static constexpr int STYLE_ITALIC = 2;
    static constexpr int FACE_SYSTEM = 0;
    static constexpr int FACE_MONOSPACE = 1;
    static constexpr int FACE_PROPORTIONAL = 2;
    static constexpr int HEIGHT[] = {12, 24, 30};
    static constexpr int WIDTH[] = {6, 12, 15};

    Font() = default;
    // A new font of the other's size and style, under the font scale requested now.
    static Font Like(const Font& font);

    // Takes the style of the current language's typeface.
    void Init();
    // Takes size and style, keeping this font's own scale and face.
    void Set(const Font& font);
    void Copy(const Font& font) { *this = font; }
    // A disposed font measures nothing; its style stays shared by the others.
    void Dispose() { guiStyleId_ = DISPOSED; }
    bool Equals(const Font& font) const;

    // With usePreset, sizes 0 to 2 are SIZE_SMALL to SIZE_LARGE; any other is a height in pixels.
    void SetSize(int size, bool usePreset = true);
    int GetSize() const { return size_; }
    int GetHeight() const { return usedSize_; }
    float GetWidth() const { return static_cast<float>(usedSize_) * 0.5f; }
    float GetOffset() const;
    void SetStyle(int style);
    int GetStyle() const { return style_; }
    engine::FontStyle GetFontStyle() const;
    void SetFace(int face) { face_ = face; }
    int GetFace() const { return face_; }
    void AdjustFontSize(float scaleRatio);
    void UpdateFontScale();
    static void SetScale(int percent) { requestFontScale_ = percent; }
    static void SetOffset(float offset) { requestFontOffset_ = offset; }

    // The typeface to draw with; null stands for the engine's built-in one. A font set up under another language
    // moves to the typeface of the current one as it is next used.
    Typeface GetFont() const { return UpdateGUIFont(); }
    Typeface UpdateGUIFont() const;
    static Typeface GetDefaultGUIFont();
    // Fonts of one typeface share one style, found by its place in a table that never shrinks.
    static int GetGUIStyleId(Typeface typeface);
    GUIStyle* GetGUIStyle() const;
    static GUIStyle& GetGUIStyle(Typeface typeface);
    static GUIStyle* GetGUIStyle(int id);
    // The typeface's name, or "*" for the built-in one.
    static String GetFontKey(Typeface typeface);
    static int GetFontTextureScale();
    void Draw(Graphics& g, const String& text, float x, float y) const;

    // The "2" forms always honour inline tags; the others only under automatic text layout.
    int StringWidth(const String& text) const { return StringWidth(nullptr, text); }
    int StringWidth(const TextFormat* format, const String& text) const;
    float StringWidthF(const String& text) const { return StringWidthF(nullptr, text); }
    float StringWidthF(const TextFormat* format, const String& text) const;
    int StringWidth2(const String& text) const { return StringWidth2(nullptr, text); }
    int StringWidth2(const TextFormat* format, const String& text) const;
    float StringWidthF2(const String& text) const { return StringWidthF(nullptr, text); }
    float StringWidthF2(const TextFormat* format, const String& text) const;
    // The width of exactly these characters at exactly this size: no translation, tags or scaling.
    float MeasureAsIs(const String& text) const;
    // The pixel size at which its texts' widths are measured: the size the screen shows it at, taken up by the
    // shortfall where the screen shows it more than half a pixel smaller.
    float MeasuredSize() const { return static_cast<float>(ShownSize()) * ShownSizeShortfall(); }
    // The whole pixel size that the screen draws this font at: its size at the screen's scale, cut to a whole pixel.
    // A line is laid out at this size, and its float widths are taken at it.
    int ShownSize() const;

    // Languages other than Japanese may be drawn a little smaller.
    // ForText answers this font at the size that a text is set in: the format's, else the localised one.
    Font ForText(const TextFormat* format) const;
    bool IsNeedLocalizeScale() const;
    int GetLocalizeScale() const;
    static void PushLocalizeSetting(bool on);
    static void PopLocalizeSetting();
    static void ClearLocalizeSettings();
    static void LockLocalizeSetting();
    static void UnlockLocalizeSetting();

    static inline int requestFontScale_ = 100;
    static inline float requestFontOffset_ = 0;
    static inline bool FONT_CANCEL = false;

    // For reading; the setters keep them in step.
    int size_ = SIZE_SMALL;
    int style_ = STYLE_PLAIN;
    int fontScale_ = requestFontScale_;
    int usedSize_ = HEIGHT[SIZE_SMALL] * fontScale_ / 100;
    bool usePreset_ = true;
    float scale_ = 1;

    bool useFontTexture_ = false;

private:
    // Where the screen draws this font more than half a pixel below its size at the screen's scale, that size over
    // the size drawn, by which its texts' whole widths are taken wider; else 1.
    float ShownSizeShortfall() const;

    static constexpr int DISPOSED = -1;
    static constexpr int UNASSIGNED = -2;  // The current language's style, taken at first use.

    int face_ = FACE_PROPORTIONAL;
    mutable int guiStyleId_ = UNASSIGNED;
};

}  // namespace brix
