// Decorative lettering that was rendered beforehand: a picture for each key and language, at twice its size, in
// "graphics_font/<language>/". In the editor, missing ones are queued for the GraphicsFontForm.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/base/color_f.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"

namespace brix {

class Graphics;
class Image;

class GraphicsFont {
public:
    static constexpr int ANY_HASH = 0;
    static constexpr int ANY_WIDTH = -1;

    struct Data {
        Data();
        Data(const String& file, const String& text, int fontSize, int wideSize, std::vector<ColorF> fontColors,
             std::vector<int> easing, ColorF shadowColor, std::vector<ColorF> outlineColors);
        // With ARGB colours.
        Data(const String& file, const String& text, int fontSize, int wideSize, const Array<int>& fontColors,
             std::vector<int> easing, int shadowColor, const Array<int>& outlineColors);
        // With colours as for GetColor, and "|" between those of a list.
        Data(const String& file, const String& text, int fontSize, int wideSize, const String& fontColors,
             const String& easing, const String& shadowColor, const String& outlineColors);

        // Of everything that decides the picture; or what the hash file said.
        int GetHashCode() const;
        void Dispose();

        String File;
        String Text = "";
        int FontSize = 12;
        int WideSize = 0;                              // Extra thickness, to the right.
        std::vector<ColorF> FontColors{{0, 0, 0, 1}};  // From top to bottom.
        std::vector<int> FontColorEasing;
        std::vector<ColorF> OutlineColors;  // The outer one first.
        ColorF ShadowColor;
        Ref<Image> image_;
        String langCode_;
        int hashCode_ = ANY_HASH;
    };

    static String GetFolder();
    // Null if the current language has no picture for the key.
    static Ref<Data> Search(const String& file) { return Find(file, std::nullopt); }
    // The same, but also null if the picture was made with another hash.
    static Ref<Data> Search(const String& file, int hashCode) { return Find(file, hashCode); }
    // At half size, or less to fit. False if there is no picture.
    static bool Draw(Graphics& g, const String& file, float x, float y, int widthMax, int anchor);
    // Queues the description unless its picture is up to date and `enforce` is off.
    static void Create(const Ref<Data>& data, bool enforce);

    // "red,green,blue[,alpha]", each to 255; no text is transparent.
    static ColorF GetColor(const String& s);
    static std::vector<int> GetInts(const String& s);

    static inline Vector<Ref<Data>> taskList_;

private:
    // Without a hash the hash file is not read.
    static Ref<Data> Find(const String& file, std::optional<int> hashCode);

    static inline std::map<String, Ref<Data>> renderData_;
};

}  // namespace brix
