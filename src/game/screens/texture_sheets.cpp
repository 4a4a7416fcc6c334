/*
 * Loads a set of pictures and turns nominal texture rectangles into real pixels, in one conversion
 * that drawing and button effects share.
 */
#include "game/screens/texture_sheets.h"

#include "framework/base/exceptions.h"
#include "framework/io/jar_inflater.h"
#include "framework/media/image.h"

namespace brix::game {

void TextureSheets::Load(JarInflater& archive) {
    // Cleared before the loop, since an exception ends it: later sheets then stay null instead of
    // keeping old pictures.
    for (Sheet& sheet : sheets_) sheet.image = nullptr;
    try {
        for (Sheet& sheet : sheets_) {
            if (archive.GetSize(sheet.file) != -1) sheet.image = Image::Load(archive.GetData(sheet.file));
        }
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
}

void TextureSheets::Draw(Graphics& g, const SheetTexture& texture, const RectF& area) const {
    AsButton(texture, 1).Draw(g, area);
}

TouchEffect::Button TextureSheets::AsButton(const SheetTexture& texture, float scale) const {
    const Sheet& sheet = sheets_.at(texture.image);
    // A picture 512 wide with nominal width 256 gives 2, so u = 10 is cut from pixel 20.
    const float resolution = sheet.image ? static_cast<float>(sheet.image->GetWidth()) / sheet.nominalWidth : 0;
    return {sheet.image, scale * texture.w, scale * texture.h,
            Rect(texture.u, texture.v, texture.w, texture.h) * resolution};
}

}  // namespace brix::game
