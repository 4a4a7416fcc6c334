// Whole strings rendered once by the plug-in and kept as pictures while they are in use. They are opaque: whoever
// draws one supplies the alpha.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {

class Image;

namespace FontTexture {

// Null when the plug-in makes none. Sizes and widths are device pixels.
Ref<Image> GetFontTexture(const String& text, int size, int rgb);
Ref<Image> GetFontTextureBold(const String& text, int size, int rgb, int outlineWidth, int outlineQuality);
// Due after every update.
void RemoveExpiredFontTextures();

}  // namespace FontTexture
}  // namespace brix
