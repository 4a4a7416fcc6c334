// One large texture into which small pictures are packed, so that they draw from a single texture. A picture that is
// placed gives up its own. For the main thread; ImageAtlasManager carries the calls of other threads there.
#pragma once

#include <map>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/rect.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"
#include "framework/media/atlas_region.h"

namespace brix {

class ImageAtlas {
public:
    enum class Types { Create, Load };  // Packed here, or built beforehand.
    static constexpr int BSP_WIDTH = 32;
    static constexpr int BSP_HEIGHT = 32;
    static constexpr int MARGIN = 1;

    struct Info {
        int totalPixels = 0;
        int usedPixels = 0;
        int fragmentPixels = 0;
        int totalImages = 0;
        int atlasImages = 0;
    };

    // The sides become powers of two.
    static Ref<ImageAtlas> CreateImageAtlas(int id, int width, int height, int format, int filterMode);
    ImageAtlas(int id, int width, int height);
    ImageAtlas(const ImageAtlas&) = delete;
    ImageAtlas& operator=(const ImageAtlas&) = delete;

    // The region is not valid if the picture found no room; it then keeps its own texture.
    Ref<AtlasRegion> ImageToAtlas(const Ref<Image>& image);
    // A side of 0 is the picture's own.
    Ref<AtlasRegion> Pack(const Ref<Image>& image, int width = 0, int height = 0);
    void Apply();
    // Both take a picture out and leave a free slot; the first gives it its pixels back.
    void AtlasToImage(const Ref<Image>& image);
    void RemoveAtlas(const Ref<Image>& image);
    void AtlasToImages();
    // Forgets the pictures, but not the hint.
    void Reset();
    void Dispose();
    // Packs everything afresh, if anything has changed.
    void Compaction();
    // From here on pictures go below everything placed so far.
    void RaiseHeightMap();
    // Tallest first; pictures that ask for no atlas go last.
    static void SortForAtlas(std::vector<Ref<Image>>& images);
    static bool CheckHitRect(const Rect& a, const Rect& b);

    // A text of the height map and of every picture's place. Given back before the next packing, it reserves them.
    String GetHint() const;
    void SetHint(const String& data, const Vector<String>& excludeFiles = {});
    void Load(const Ref<Image>& image, const String& hint, const Vector<String>& excludeFiles);
    // The picture of a file whose encoded bytes are `data`; null unless this is a loaded atlas that holds it.
    Ref<Image> LoadImageFromAtlas(const String& file, const Bytes& data);

    Bytes GetPng(bool trim = false) const;
    const Ref<Image>& GetImage() const { return imgAtlas_; }
    const Vector<Ref<AtlasRegion>>& GetRegions() const { return regions_; }
    Info GetAtlasInfo() const;
    Types GetType() const { return type_; }
    bool IsApplyReserved() const { return reservedApply_; }

private:
    // A candidate for a picture's top left corner.
    struct HeightPoint {
        int X = 0;
        int Y = 0;
    };
    using Cell = Vector<Ref<AtlasRegion>>;

    static String HintKey(const String& name, int width, int height);
    void SetImage(const Ref<Image>& image);
    Ref<AtlasRegion> Enter(const Ref<Image>& image, int width, int height);

    void Place(const Ref<AtlasRegion>& region);
    bool PlaceByHint(AtlasRegion& region);
    bool PlaceOnHeightMap(const Ref<AtlasRegion>& region);
    void PlaceInSlot(const Ref<AtlasRegion>& region, const Ref<AtlasRegion>& slot);
    void MoveIn(AtlasRegion& region, int x, int y);
    static void GiveTexture(AtlasRegion& region);
    bool IsFree(const Rect& rect);
    void ClearPlacements();
    void Repack();
    void ReadHint(const String& data, const Vector<String>& excludeFiles);
    void ReserveHinted();

    // The cells that a rectangle and its margin may touch.
    Rect GetBspRect(const Rect& rect) const;
    template <class Visit>
    void ForEachCell(const Rect& rect, Visit visit);
    void RegistBSP(const Ref<AtlasRegion>& region);
    void UnregistBSP(const Ref<AtlasRegion>& region);

    int id_;
    int width_;
    int height_;
    Vector<Ref<AtlasRegion>> regions_;  // Of every picture that belongs here, placed or not.
    Vector<Ref<AtlasRegion>> spaces_;
    Ref<Image> imgAtlas_;
    std::vector<HeightPoint> heightMap_;  // A point for each column, the highest first.
    bool change_ = false;
    bool reservedApply_ = false;
    Types type_ = Types::Create;
    std::vector<Cell> bspMap_;  // Row by row.
    std::map<String, Ref<AtlasRegion>> hintRegions_;
    std::vector<HeightPoint> hintHeightMap_;
};

}  // namespace brix
