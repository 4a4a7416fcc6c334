/*
 * Finds a place in the atlas for each picture, copies its pixels there and takes them out again.
 * Pack enters the picture in regions_, then Place tries a hinted place, a snug free slot, the
 * height map and lastly a looser slot. Placed pictures, free slots and hinted entries are all
 * listed in the cells of bspMap_ around them, and IsFree asks only those cells. Pixels written to
 * the atlas still need an Apply, which Pack leaves to its caller. Compaction clears the atlas and
 * places everything again, tallest first.
 */
#include "framework/media/image_atlas.h"

#include <algorithm>
#include <new>

#include "engine/texture.h"
#include "framework/app/application.h"
#include "framework/base/exceptions.h"
#include "framework/base/scope_exit.h"
#include "framework/media/image.h"
#include "framework/media/image_atlas_manager.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

constexpr int TRANSPARENT = 0;
// Heights outweigh widths by this much, in the order of pictures and of the height map.
constexpr int HEIGHT_WEIGHT = 100;
// A free slot that wastes less is taken without looking further.
constexpr std::int64_t SNUG_WASTE = 5000;
constexpr std::int64_t WASTE_WEIGHT = 1001;

Rect RectOf(const AtlasRegion& region) {
    return {region.X, region.Y, region.Width, region.Height};
}

// Height decides unless widths differ greatly: 20 by 12 gives 1220 and outranks 90 by 11 with
// 1190, but 300 by 10 gives 1300 and outranks both.
int SizeKey(int width, int height) {
    return width + HEIGHT_WEIGHT * height;
}

// The 64-bit weight stands first, so the whole product is computed in 64 bits. Against SNUG_WASTE,
// a leftover width times leftover height of 4 is snug (4004) and 5 is not (5005).
std::int64_t Waste(const AtlasRegion& slot, const AtlasRegion& region) {
    return WASTE_WEIGHT * (slot.Width - region.Width) * (slot.Height - region.Height);
}

// Null when nothing fits. The strict comparison keeps the earliest of equally good slots.
Ref<AtlasRegion> BestSlot(const Vector<Ref<AtlasRegion>>& slots, const AtlasRegion& region) {
    Ref<AtlasRegion> best;
    for (const Ref<AtlasRegion>& slot : slots) {
        if (slot->Width < region.Width || slot->Height < region.Height) continue;
        if (!best || Waste(*slot, region) < Waste(*best, region)) best = slot;
    }
    return best;
}

// From the atlas or from the picture's own texture, whichever has them.
void SavePixels(AtlasRegion& region) {
    // Pixels already held must win, since Repack clears the atlas after saving them.
    if (region.Pixels.empty()) region.Pixels = region.Image->GetNativePixels(0, 0, region.Width, region.Height);
}

}  // namespace

void AtlasRegion::Dispose() {
    // Cut while Image is still set; Enter refuses a picture that has a region.
    if (Image) Image->atlasRegion_ = nullptr;
    Pixels = {};
    Valid = Hint = false;
    Atlas = nullptr;
    Image = AtlasImage = nullptr;
}

Ref<ImageAtlas> ImageAtlas::CreateImageAtlas(int id, int width, int height, int format, int filterMode) {
    auto atlas = MakeRef<ImageAtlas>(id, Image::GetPowerOf2Value(width), Image::GetPowerOf2Value(height));
    // During loading the atlas stays without a picture until SetImage, which Load calls. Apply and
    // Dispose allow for the null.
    if (ImageAtlasManager::GetInstance().IsAtlasLoading()) return atlas;
    if (format == Image::Format::Default) format = Image::Format::ARGB32;
    atlas->SetImage(Image::CreateImage(atlas->width_, atlas->height_, format, filterMode));
    atlas->imgAtlas_->Clear(TRANSPARENT);
    return atlas;
}

ImageAtlas::ImageAtlas(int id, int width, int height) : id_(id), width_(width), height_(height) {
    if (width < BSP_WIDTH || height < BSP_HEIGHT) throw ArgumentException("An atlas is at least one cell large.");
    ClearPlacements();
}

void ImageAtlas::SetImage(const Ref<Image>& image) {
    imgAtlas_ = image;
    imgAtlas_->SetName(Concat("ImageAtlas", id_));
}

Ref<AtlasRegion> ImageAtlas::ImageToAtlas(const Ref<Image>& image) {
    // A picture of another atlas goes on to Enter, which throws.
    if (image->atlasRegion_ && image->atlasRegion_->Atlas == this) return image->atlasRegion_;
    Ref<AtlasRegion> region = Pack(image);
    if (!region->Valid) return region;
    if (ImageAtlasManager::GetInstance().LockApply) {
        reservedApply_ = true;
    } else {
        Apply();
    }
    return region;
}

Ref<AtlasRegion> ImageAtlas::Pack(const Ref<Image>& image, int width, int height) {
    image->GetAlphaType();  // While it still has its texture.
    Ref<AtlasRegion> region = Enter(image, width != 0 ? width : image->width_, height != 0 ? height : image->height_);
    Place(region);
    return region;
}

Ref<AtlasRegion> ImageAtlas::Enter(const Ref<Image>& image, int width, int height) {
    if (image->atlasRegion_) throw ArgumentException(image->GetFullName() + " is in an atlas already.");
    auto region = MakeRef<AtlasRegion>();
    region->Atlas = this;
    region->Image = image;
    region->AtlasImage = imgAtlas_;
    region->Width = width;
    region->Height = height;
    // Listed before a place is sought and left there if none is found, so that Compaction can try
    // again.
    regions_.Add(region);
    image->atlasRegion_ = region;
    return region;
}

void ImageAtlas::Apply() {
    reservedApply_ = false;
    if (imgAtlas_) imgAtlas_->Apply();
}

void ImageAtlas::Place(const Ref<AtlasRegion>& region) {
    // Runs on every way out. A picture that Repack took from the atlas has no texture left, so
    // without a new place it gets one from its saved pixels, which are dropped only afterwards. On
    // a first packing that fails, nothing was saved and GiveTexture does nothing.
    const ScopeExit dropPixels([&] {
        if (!region->Valid) GiveTexture(*region);
        region->Pixels = {};
    });
    if (PlaceByHint(*region)) return;

    // Hinted placements return before this, so they alone give Compaction nothing to do.
    change_ = true;
    const Ref<AtlasRegion> slot = BestSlot(spaces_, *region);
    const bool snug = slot && Waste(*slot, *region) < SNUG_WASTE;
    // A loose slot is the last choice, because its rest is lost. If this fails too, the region
    // stays invalid.
    if (!snug && PlaceOnHeightMap(region)) return;
    if (slot) PlaceInSlot(region, slot);
}

// The entry has reserved the area, so the region need not.
bool ImageAtlas::PlaceByHint(AtlasRegion& region) {
    if (hintRegions_.empty()) return false;
    const auto found = hintRegions_.find(HintKey(region.Image->GetFullName(), region.Width, region.Height));
    if (found == hintRegions_.end()) return false;
    const AtlasRegion& entry = *found->second;
    // Of two pictures of one name and size, only the first can have the place.
    const auto isTaken = [&](const Ref<AtlasRegion>& other) { return other->Valid && RectOf(*other) == RectOf(entry); };
    if (std::ranges::any_of(regions_.List(), isTaken)) return false;

    region.Hint = true;
    region.X = entry.X;
    region.Y = entry.Y;
    // A kept-out entry also ends the search: the region stays invalid, and Place looks no further.
    if (entry.X != AtlasRegion::KEPT_OUT) MoveIn(region, entry.X, entry.Y);
    return true;
}

bool ImageAtlas::PlaceOnHeightMap(const Ref<AtlasRegion>& region) {
    const auto found = std::ranges::find_if(heightMap_, [&](const HeightPoint& point) {
        return IsFree({point.X, point.Y, region->Width, region->Height});
    });
    if (found == heightMap_.end()) return false;
    MoveIn(*region, found->X, found->Y);
    RegistBSP(region);

    // The covered columns get their next candidate below the picture. One of 10 by 20 at 0,0 moves
    // columns 0 to 9 down to 21. The next picture is refused at 10,0, where its margin overlaps
    // the first, and can start at 11,0.
    for (HeightPoint& point : heightMap_) {
        if (region->X <= point.X && point.X < region->X + region->Width) point.Y = region->Y + region->Height + MARGIN;
    }
    std::ranges::stable_sort(heightMap_, {}, [](const HeightPoint& point) { return SizeKey(point.X, point.Y); });
    return true;
}

// The rest of the slot is given up.
void ImageAtlas::PlaceInSlot(const Ref<AtlasRegion>& region, const Ref<AtlasRegion>& slot) {
    MoveIn(*region, slot->X, slot->Y);
    // The slot is listed in its cells and in spaces_ and must leave both, or its ground could be
    // given out twice.
    UnregistBSP(slot);
    spaces_.Remove(slot);
    RegistBSP(region);
}

void ImageAtlas::MoveIn(AtlasRegion& region, int x, int y) {
    // Must come before Release, after which the picture no longer has its own texture to read.
    SavePixels(region);
    imgAtlas_->SetNativePixels(x, y, region.Width, region.Height, region.Pixels);
    region.X = x;
    region.Y = y;
    region.Valid = true;
    region.Image->Release();
}

void ImageAtlas::GiveTexture(AtlasRegion& region) {
    if (region.Pixels.empty() || region.Image->image_) return;
    const auto texture = std::make_shared<engine::Texture>(region.Width, region.Height);
    texture->SetPixels({0, 0, region.Width, region.Height}, region.Pixels);
    region.Image->SetTexture(texture);
}

bool ImageAtlas::IsFree(const Rect& rect) {
    // Height points are never negative, so only the far sides need a test. The margin may hang
    // over the edge of the atlas.
    if (rect.Right() > width_ || rect.Bottom() > height_) return false;
    const Rect widened(rect.X - MARGIN, rect.Y - MARGIN, rect.Width + 2 * MARGIN, rect.Height + 2 * MARGIN);
    const auto isInTheWay = [&](const Ref<AtlasRegion>& other) {
        // Free slots are Valid and hinted entries have Hint, so both block the height map just as
        // placed pictures do.
        return (other->Valid || other->Hint) && CheckHitRect(widened, RectOf(*other));
    };
    bool free = true;
    ForEachCell(rect, [&](const Cell& cell) { free = free && std::ranges::none_of(cell.List(), isInTheWay); });
    return free;
}

bool ImageAtlas::CheckHitRect(const Rect& a, const Rect& b) {
    return b.Right() > a.X && b.Bottom() > a.Y && a.Right() > b.X && a.Bottom() > b.Y;
}

void ImageAtlas::RaiseHeightMap() {
    // Y grows downwards: heights of 0, 21 and 41 all become 41. At equal heights, order by X is
    // also the SizeKey order that PlaceOnHeightMap keeps.
    const int floor = std::ranges::max(heightMap_, {}, &HeightPoint::Y).Y;
    for (HeightPoint& point : heightMap_) point.Y = floor;
    std::ranges::sort(heightMap_, {}, &HeightPoint::X);
}

void ImageAtlas::SortForAtlas(std::vector<Ref<Image>>& images) {
    std::ranges::stable_sort(images, std::greater(), [](const Ref<Image>& image) {
        return image && image->imageAtlasId_ != Image::NO_ATLAS ? SizeKey(image->width_, image->height_) : 0;
    });
}

void ImageAtlas::AtlasToImage(const Ref<Image>& image) {
    if (!image) return;
    if (!image->IsDisposed() && image->IsInAtlas() && image->atlasRegion_->Atlas == this) {
        // Must come before RemoveAtlas, which clears the area. A disposed picture gets no texture
        // but is still taken out.
        SavePixels(*image->atlasRegion_);
        GiveTexture(*image->atlasRegion_);
    }
    RemoveAtlas(image);
}

void ImageAtlas::AtlasToImages() {
    // Walks a copy, since the calls remove regions from regions_. The picture is held by a Ref of
    // its own because disposing the region clears region->Image.
    for (const Ref<AtlasRegion>& region : regions_.ToArray()) AtlasToImage(Ref(region->Image));
}

void ImageAtlas::RemoveAtlas(const Ref<Image>& image) {
    image->imageAtlasId_ = Image::NO_ATLAS;
    const Ref<AtlasRegion> region = image->atlasRegion_;
    if (!region || !regions_.Remove(region)) return;
    if (region->Valid) {
        const auto slot = MakeRef<AtlasRegion>();
        slot->X = region->X;
        slot->Y = region->Y;
        slot->Width = region->Width;
        slot->Height = region->Height;
        // Makes IsFree see the slot as occupied, so that only BestSlot hands it out.
        slot->Valid = true;
        UnregistBSP(region);
        // A hinted place stays reserved for its picture.
        if (!region->Hint) {
            spaces_.Add(slot);
            RegistBSP(slot);
        }
        // A loaded atlas keeps the pixels, since LoadImageFromAtlas may hand out the same area
        // again.
        if (type_ == Types::Create) imgAtlas_->Clear(slot->X, slot->Y, slot->Width, slot->Height, TRANSPARENT);
        change_ = true;
    }
    region->Dispose();
}

void ImageAtlas::Reset() {
    // Gives no pixels back; SetHint and Dispose run AtlasToImages first where that is wanted.
    for (const Ref<AtlasRegion>& region : regions_) region->Dispose();
    regions_.Clear();
    ClearPlacements();
    change_ = false;
}

// All but what the hint reserves.
void ImageAtlas::ClearPlacements() {
    spaces_.Clear();
    // A 1024 by 512 atlas has 16 rows of 32 cells. Cells and heights must be fresh before
    // ReserveHinted writes into both.
    bspMap_.assign(static_cast<std::size_t>(height_ / BSP_HEIGHT) * (width_ / BSP_WIDTH), {});
    heightMap_.resize(width_);
    for (int x = 0; x < width_; ++x) heightMap_[x] = {x, 0};
    if (!hintRegions_.empty()) ReserveHinted();
}

void ImageAtlas::ReserveHinted() {
    for (const auto& [key, entry] : hintRegions_) {
        if (entry->X != AtlasRegion::KEPT_OUT) RegistBSP(entry);
    }
    std::copy_n(hintHeightMap_.begin(), std::min(hintHeightMap_.size(), heightMap_.size()), heightMap_.begin());
}

void ImageAtlas::Dispose() {
    // Cleared first, or Reset would reserve the hinted places again.
    hintRegions_.clear();
    const IApplication* app = IApplication::GetCurrentApp();
    const bool ending = app != nullptr && app->IsTermination();
    if (type_ == Types::Create && !ending) AtlasToImages();
    Reset();
    if (imgAtlas_) imgAtlas_->Dispose();
    imgAtlas_ = nullptr;
    type_ = Types::Create;
}

void ImageAtlas::Compaction() {
    if (!change_) return;
    const ScopeExit finish([this] {
        for (const Ref<AtlasRegion>& region : regions_) region->Pixels = {};
        Apply();
    });
    try {
        Repack();
        // Not reached when memory runs out, so the next call tries again.
        change_ = false;
    } catch (const std::bad_alloc&) {
        Log::Info("ImageAtlas.Compaction : OutOfMemory");
    }
}

void ImageAtlas::Repack() {
    std::vector<Ref<AtlasRegion>> waiting = regions_.List();
    for (const Ref<AtlasRegion>& region : waiting) SavePixels(*region);
    std::ranges::stable_sort(waiting, std::greater(),
                             [](const Ref<AtlasRegion>& region) { return SizeKey(region->Width, region->Height); });
    ClearPlacements();
    // PlaceByHint treats a valid region's rectangle as taken, so old places must not count.
    for (const Ref<AtlasRegion>& region : waiting) region->Valid = false;
    imgAtlas_->Clear(TRANSPARENT);

    for (const Ref<AtlasRegion>& region : waiting) Place(region);
    std::erase_if(waiting, [](const Ref<AtlasRegion>& region) { return region->Valid; });
    // The leftovers get a second try from the lowest edge. Place has dropped their saved pixels,
    // so they are read again from the textures it gave them.
    if (!waiting.empty()) RaiseHeightMap();
    for (const Ref<AtlasRegion>& region : waiting) Place(region);
}

// totalImages includes pictures without a place. Margins and the lost rests of slots count as
// neither used nor fragment pixels.
ImageAtlas::Info ImageAtlas::GetAtlasInfo() const {
    Info info{.totalPixels = width_ * height_, .totalImages = regions_.Size()};
    for (const Ref<AtlasRegion>& slot : spaces_) info.fragmentPixels += slot->Width * slot->Height;
    for (const Ref<AtlasRegion>& region : regions_) {
        if (!region->Valid) continue;
        info.usedPixels += region->Width * region->Height;
        ++info.atlasImages;
    }
    return info;
}

// With X 40 and width 30, left is 39 / 32 = 1 and right is 70 / 32 + 1 = 3, so the cells are
// columns 1 to 3. The clamps keep the range on the map.
Rect ImageAtlas::GetBspRect(const Rect& rect) const {
    const int left = std::max((rect.X - MARGIN) / BSP_WIDTH, 0);
    const int top = std::max((rect.Y - MARGIN) / BSP_HEIGHT, 0);
    const int right = std::min(rect.Right() / BSP_WIDTH + 1, width_ / BSP_WIDTH - 1);
    const int bottom = std::min(rect.Bottom() / BSP_HEIGHT + 1, height_ / BSP_HEIGHT - 1);
    return {left, top, right - left + 1, bottom - top + 1};
}

// A region spanning several cells is met once in each of them, so a visitor must bear repeats.
template <class Visit>
void ImageAtlas::ForEachCell(const Rect& rect, Visit visit) {
    const Rect cells = GetBspRect(rect);
    for (int y = cells.Top(); y < cells.Bottom(); ++y) {
        for (int x = cells.Left(); x < cells.Right(); ++x) visit(bspMap_[y * (width_ / BSP_WIDTH) + x]);
    }
}

void ImageAtlas::RegistBSP(const Ref<AtlasRegion>& region) {
    ForEachCell(RectOf(*region), [&](Cell& cell) { cell.Add(region); });
}

// Finds the cells by the region's rectangle, which must be the same as when it was registered.
void ImageAtlas::UnregistBSP(const Ref<AtlasRegion>& region) {
    ForEachCell(RectOf(*region), [&](Cell& cell) { cell.Remove(region); });
}

}  // namespace brix
