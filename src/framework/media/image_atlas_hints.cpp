// An atlas as text and as a picture: placement hints, and atlases that were built beforehand.
//
// A hint's lines are the number of height-map points, each point as "x,y", the number of pictures, and each picture as
// "name,x,y,width,height,alpha type".
#include <algorithm>

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/media/image.h"
#include "framework/media/image_atlas.h"
#include "framework/platform/engine_util.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

// Positions within a picture's line; GetHint has to write the values in this order.
enum Field { NAME, X, Y, WIDTH, HEIGHT, ALPHA_TYPE };

int Number(const String& text) {
    return JInteger::ParseInt(text.Trim());
}

// An exclusion may be a full path or a bare file name, and without a dot it also stands for its
// .png: "button" excludes "ui/button.png" through the leaf "button.png".
bool IsExcluded(const String& name, const Vector<String>& excludeFiles) {
    const String leaf = name.Substring(std::max(name.LastIndexOf(u'/'), name.LastIndexOf(u'\\')) + 1);
    return std::ranges::any_of(excludeFiles.List(), [&](const String& file) {
        const String picture = file.Contains(u'.') ? file : file + ".png";
        return name == file || leaf == file || name == picture || leaf == picture;
    });
}

// Subtracts rather than adds, so that a huge X from a hint can't overflow. In a width of 1024, an
// X of 1000 leaves room for 24.
bool LiesWithin(const AtlasRegion& entry, int width, int height) {
    return entry.X >= 0 && entry.Y >= 0 && entry.Width > 0 && entry.Height > 0 && entry.Width <= width - entry.X &&
           entry.Height <= height - entry.Y;
}

}  // namespace

// With the size in the key, a picture whose size has changed no longer matches its old place. A
// key looks like "ui/a.png,32,16".
String ImageAtlas::HintKey(const String& name, int width, int height) {
    return Concat(name, ',', width, ',', height);
}

String ImageAtlas::GetHint() const {
    StringBuilder points;
    // The order is kept, since the first free point wins when packing goes on from the hint.
    for (const HeightPoint& point : heightMap_) points.Append(Concat(point.X, ',', point.Y, '\n'));

    StringBuilder pictures;
    int count = 0;
    for (const Ref<AtlasRegion>& region : regions_) {
        Image& image = *region->Image;
        // A hint finds its pictures by name, so one without a name is left out of the count as
        // well.
        if (image.name_.IsNullOrEmpty()) {
            Log::Info("GetHint : 名前が設定されてないイメージがあります");
            continue;
        }
        // Written as kept out, an unplaced picture is not tried again by PlaceByHint.
        const Point at =
            region->Valid ? Point(region->X, region->Y) : Point(AtlasRegion::KEPT_OUT, AtlasRegion::KEPT_OUT);
        pictures.Append(Concat('\n', image.GetFullName(), ',', at.X, ',', at.Y, ',', region->Width, ',', region->Height,
                               ',', image.GetAlphaType()));
        ++count;
    }
    return Concat(heightMap_.size(), '\n', points.ToString(), count, pictures.ToString());
}

void ImageAtlas::SetHint(const String& data, const Vector<String>& excludeFiles) {
    // The old hint goes first, or Reset would reserve it again. Packed pictures then get their
    // pixels back before Reset drops their regions.
    hintRegions_.clear();
    if (type_ == Types::Create) AtlasToImages();
    Reset();
    try {
        ReadHint(data, excludeFiles);
        // Runs only once the whole text is read, so a broken hint leaves nothing reserved.
        ReserveHinted();
    } catch (const std::exception& error) {
        ReportIgnored(error);
        hintRegions_.clear();
    }
}

// Hints come back from a save, so whatever lies outside the atlas is dropped.
void ImageAtlas::ReadHint(const String& data, const Vector<String>& excludeFiles) {
    const Array<String> lines = data.Split(u'\n');
    int next = 0;
    hintHeightMap_.clear();
    for (int left = Number(lines[next++]); left > 0; --left) {
        const Array<String> point = lines[next++].Split(u',');
        // A picture that ends at the bottom edge leaves its points at height_ + MARGIN, hence the
        // higher limit for Y.
        hintHeightMap_.push_back(
            {std::clamp(Number(point[0]), 0, width_), std::clamp(Number(point[1]), 0, height_ + MARGIN)});
    }

    for (int left = Number(lines[next++]); left > 0; --left) {
        const Array<String> fields = lines[next++].Split(u',');
        if (IsExcluded(fields[NAME], excludeFiles)) continue;
        const auto entry = MakeRef<AtlasRegion>();
        entry->Atlas = this;
        entry->X = Number(fields[X]);
        entry->Y = Number(fields[Y]);
        entry->Width = Number(fields[WIDTH]);
        entry->Height = Number(fields[HEIGHT]);
        // A line of five fields has no alpha type and counts as opaque.
        entry->AlphaType = fields.Length() > ALPHA_TYPE ? Number(fields[ALPHA_TYPE]) : Image::ALPHATYPE_OPAQUE;
        // Makes IsFree respect the entry although it is not Valid.
        entry->Hint = true;
        if (entry->X != AtlasRegion::KEPT_OUT && !LiesWithin(*entry, width_, height_)) continue;
        // Of two lines with the same key, the later one wins.
        hintRegions_[HintKey(fields[NAME], entry->Width, entry->Height)] = entry;
    }
}

void ImageAtlas::Load(const Ref<Image>& image, const String& hint, const Vector<String>& excludeFiles) {
    // Sets type_ back to Create and drops the atlas picture, so both are assigned after it.
    Dispose();
    SetImage(image);
    type_ = Types::Load;
    SetHint(hint, excludeFiles);
    reservedApply_ = false;
}

Ref<Image> ImageAtlas::LoadImageFromAtlas(const String& file, const Bytes& data) {
    if (type_ != Types::Load) return nullptr;
    const Size size = Image::GetAreaSize(data);
    const auto found = hintRegions_.find(HintKey(file, size.Width, size.Height));
    // ReadHint checked the entry against width_ and height_, but the loaded picture may have
    // another size.
    if (found == hintRegions_.end() || !LiesWithin(*found->second, imgAtlas_->width_, imgAtlas_->height_))
        return nullptr;
    const AtlasRegion& entry = *found->second;

    auto image = MakeRef<Image>();
    image->SetName(file);
    image->SetAlphaType(entry.AlphaType);
    image->width_ = entry.Width;
    image->height_ = entry.Height;
    image->imageAtlasId_ = id_;
    const Ref<AtlasRegion> region = Enter(image, entry.Width, entry.Height);
    // Nothing is copied, as the pixels are in the atlas already. Hint keeps RemoveAtlas from
    // turning the area into a free slot.
    region->X = entry.X;
    region->Y = entry.Y;
    region->Valid = region->Hint = true;
    RegistBSP(region);
    return image;
}

Bytes ImageAtlas::GetPng(bool trim) const {
    Size used;
    for (const Ref<AtlasRegion>& region : regions_) {
        if (!region->Valid) continue;
        // Pictures of 100 by 50 at 0,0 and 20 by 80 at 101,0 give 121 by 80.
        used.Width = std::max(used.Width, region->X + region->Width);
        used.Height = std::max(used.Height, region->Y + region->Height);
    }
    if (!trim || used.Width == 0) return EngineUtil::EncodeToPNG(*imgAtlas_->image_);

    // The trimmed picture is only a convenience: whatever stops it, the whole atlas is shown instead.
    try {
        const Ref<Image> part = Image::CreateImage(used.Width, used.Height, Image::Format::ARGB32);
        part->SetPixels(0, 0, used.Width, used.Height, imgAtlas_->GetPixels(0, 0, used.Width, used.Height));
        return EngineUtil::EncodeToPNG(*part->image_);
    } catch (const std::exception& error) {
        ReportIgnored(error);
        // Goes no deeper, since without trim the whole atlas is encoded before this block.
        return GetPng(false);
    }
}

}  // namespace brix
