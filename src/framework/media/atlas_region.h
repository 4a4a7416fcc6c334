// The place of a picture in a shared atlas texture. Free slots and the entries of a hint are regions without a picture.
#pragma once

#include <vector>

#include "engine/color.h"
#include "framework/base/ref.h"

namespace brix {

class Image;
class ImageAtlas;

enum class AtlasResult { Success, Failure, Over };

struct AtlasRegion {
    // The X and Y of a hint entry that keeps its picture out of the atlas.
    static constexpr int KEPT_OUT = -1;

    bool IsValid() const { return Valid; }
    // Cuts the links to the picture and the atlas.
    void Dispose();

    ImageAtlas* Atlas = nullptr;
    Ref<brix::Image> Image{};
    // The whole atlas as a picture; a valid region is drawn and read from it at X, Y.
    Ref<brix::Image> AtlasImage;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    std::vector<engine::Color> Pixels{};  // Only while the picture is being moved.
    bool Valid = false;                   // It occupies its rectangle.
    bool Hint = false;                    // The placement hint has decided where it goes.
    int AlphaType = 0;
};

}  // namespace brix
