// The place of a picture in a shared atlas texture, and what pictures ask of whoever packs them.
#pragma once

#include <vector>

#include "framework/base/array.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {

class Image;

enum class AtlasResult { Success, Failure, Over };

struct AtlasRegion {
    // The whole atlas as a picture; a valid region is drawn and read from it at X, Y.
    Ref<Image> AtlasImage;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool Valid = false;
};

class AtlasPacker {
public:
    virtual ~AtlasPacker() = default;

    virtual AtlasResult ImageToAtlas(int id, const Ref<Image>& image) = 0;
    virtual void GroupToAtlas(int id, const std::vector<Ref<Image>>& images) = 0;
    // Both take the picture out of its atlas; the first gives it its pixels back.
    virtual void AtlasToImage(const Ref<Image>& image) = 0;
    virtual void RemoveAtlas(const Ref<Image>& image) = 0;
    // The picture of a file in a pre-built atlas, or null.
    virtual Ref<Image> LoadImageFromAtlas(const String& file, const Bytes& data) = 0;

    // Null while atlases are off: every picture then keeps a texture of its own.
    static inline AtlasPacker* enabled = nullptr;
};

}  // namespace brix
