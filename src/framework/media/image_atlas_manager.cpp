/*
 * Fills numbered texture atlases with pictures and takes pictures out of them again. CheckAtlas
 * puts an atlas of the wanted size into a slot through CreateImageAtlas, which reuses or disposes
 * the one before. Filling from a list and loading a prebuilt atlas both hold LockApply while they
 * place pictures, and end in ApplyReserved, which uploads what was put off. LoadImageFromAtlas
 * answers only once a prebuilt atlas has been loaded.
 */
#include "framework/media/image_atlas_manager.h"

#include <algorithm>

#include "framework/app/main_thread.h"
#include "framework/base/exceptions.h"
#include "framework/base/scope_exit.h"
#include "framework/io/storage.h"
#include "framework/media/image.h"

namespace brix {
namespace {

constexpr int DEFAULT_SIZE = 512;
constexpr const char* DUMP_FOLDER = "atlas/";

// Leaves the pictures that found no room.
void PlaceAll(int id, std::vector<Ref<Image>>& images) {
    // Null entries go too, and so do pictures whose result is Failure: only Over earns another
    // try, in this atlas or the next.
    std::erase_if(images,
                  [id](const Ref<Image>& image) { return !image || image->SetImageAtlasId(id) != AtlasResult::Over; });
}

String ListOverflow(const ImageAtlas& atlas) {
    StringBuilder names;
    for (const Ref<AtlasRegion>& region : atlas.GetRegions()) {
        if (!region->Valid) names.Append(names.Length() > 0 ? "\n" : "").Append(region->Image->GetFullName());
    }
    return names.ToString();
}

String ListDuplicates(const ImageAtlas& atlas) {
    StringBuilder lines;
    std::map<String, int> seen;
    for (const Ref<AtlasRegion>& region : atlas.GetRegions()) {
        const String name = region->Image->GetFullName();
        const String line = Concat(name, " (", region->Width, "x", region->Height, ")\n");
        // Listed when the count reaches 2, so three regions with the same name and size give one
        // line. The same name at another size is a different line.
        if (!name.IsNullOrEmpty() && ++seen[line] == 2) lines.Append(line);
    }
    return lines.ToString();
}

void Dump(const ImageAtlas& atlas) {
    const String base = DUMP_FOLDER + atlas.GetImage()->GetName();
    const auto write = [&](const String& suffix, const Bytes& data) {
        if (data.Length() > 0) Storage::Write(Storage::MEDIA_DATAFOLDER, false, base + suffix, data);
    };
    write(".png", atlas.GetPng(true));
    write("_check.png", atlas.GetPng());
    write(".txt", Bytes::From(atlas.GetHint().ToUtf8()));
    write("_over.txt", Bytes::From(ListOverflow(atlas).ToUtf8()));
    write("_重複.txt", Bytes::From(ListDuplicates(atlas).ToUtf8()));
}

}  // namespace

// Never destroyed: pictures may leave their atlases until the very end.
ImageAtlasManager& ImageAtlasManager::GetInstance() {
    static auto* const instance = new ImageAtlasManager;
    return *instance;
}

Ref<ImageAtlas> ImageAtlasManager::FindAtlas(int id) const {
    return id >= 0 && id < GetAtlasCount() ? GetAtlas(id) : nullptr;
}

std::vector<Ref<ImageAtlas>> ImageAtlasManager::Select(int id) const {
    std::vector<Ref<ImageAtlas>> atlases = id == ALL ? imageAtlas_.List() : std::vector{FindAtlas(id)};
    // Empty slots and unknown ids drop out here, so callers may dereference whatever they get.
    std::erase(atlases, nullptr);
    return atlases;
}

void ImageAtlasManager::CreateImageAtlas(int id, int width, int height, int format, int filterMode) {
    if (!enable_) return;
    if (format == Image::Format::Default) format = Image::Format::ARGB32;
    if (filterMode == Image::Filter::Default) filterMode = Image::DEFAULT_FILTER;
    MainThread::RunOnUiThread([&] {
        if (id >= GetAtlasCount()) imageAtlas_.SetSize(id + 1);
        if (const Ref<ImageAtlas> old = GetAtlas(id); old && old->GetType() == ImageAtlas::Types::Create) {
            Image& image = *old->GetImage();
            // An atlas of the same size and format is emptied and kept. The filter mode is not
            // compared, as it can be changed on the existing image.
            if (image.width_ == width && image.height_ == height && image.GetFormat() == format) {
                old->AtlasToImages();
                old->Reset();
                image.SetFilterMode(filterMode);
                return;
            }
        }
        Dispose(id);
        imageAtlas_[id] = ImageAtlas::CreateImageAtlas(id, width, height, format, filterMode);
    });
}

void ImageAtlasManager::CheckAtlas(int id, int size) {
    if (const Ref<ImageAtlas> atlas = FindAtlas(id)) {
        // Without a wanted size any atlas will do; with one, both sides must match. Size 1024
        // replaces a 512x512 atlas, while ANY_SIZE keeps it and asks for 512x512 only when the
        // slot is empty.
        if (size < 1 || (atlas->GetImage()->width_ == size && atlas->GetImage()->height_ == size)) return;
    }
    const int side = size < 1 ? DEFAULT_SIZE : size;
    CreateImageAtlas(id, side, side, Image::Format::ARGB32, Image::Filter::Default);
}

AtlasResult ImageAtlasManager::ImageToAtlas(int id, const Ref<Image>& image) {
    try {
        return MainThread::RunOnUiThread([&] {
            CheckAtlas(id, ANY_SIZE);
            const Ref<AtlasRegion> region = GetAtlas(id)->ImageToAtlas(image);
            return region->Hint || region->Valid ? AtlasResult::Success : AtlasResult::Over;
        });
    } catch (const std::exception& error) {
        ReportIgnored(error);
        return AtlasResult::Failure;
    }
}

void ImageAtlasManager::ImageToAtlas(int id, int max, int size, std::vector<Ref<Image>> images, const String& hint) {
    if (!enable_) return;
    LockApply = true;
    // Runs on every way out, an exception included; otherwise LockApply would stay set and the
    // reserved uploads would be left waiting.
    const ScopeExit unlock([this] { ApplyReserved(); });
    // The atlas must be settled before SetHint, since CreateImageAtlas may put a new object in the
    // slot. Only the first atlas gets the hint; null leaves the present one alone, an empty string
    // replaces it.
    CheckAtlas(id, size);
    if (!hint.IsNull()) GetAtlas(id)->SetHint(hint);
    // Sorting once is enough: erase_if in PlaceAll keeps the order of what is left.
    ImageAtlas::SortForAtlas(images);

    // At least one atlas is tried, even for a max of 0. With id 3 and max 2 the loop visits 3 and
    // 4, and stops early once nothing is left.
    for (int current = id; !images.empty() && current < id + std::max(max, 1); ++current) {
        CheckAtlas(current, size);
        PlaceAll(current, images);
        if (images.empty()) break;
        MainThread::RunOnUiThread([&] { GetAtlas(current)->RaiseHeightMap(); });
        PlaceAll(current, images);
    }
}

void ImageAtlasManager::ApplyReserved() {
    LockApply = false;
    for (const Ref<ImageAtlas>& atlas : Select(ALL)) {
        if (atlas->IsApplyReserved()) atlas->Apply();
    }
}

void ImageAtlasManager::AtlasToImage(const Ref<Image>& image) {
    MainThread::RunOnUiThread([&] {
        // The test sits inside the main thread call, so that no other change made there can come
        // between test and use.
        if (image->atlasRegion_) image->atlasRegion_->Atlas->AtlasToImage(image);
    });
}

void ImageAtlasManager::RemoveAtlas(const Ref<Image>& image) {
    MainThread::RunOnUiThread([&] {
        if (image->atlasRegion_) image->atlasRegion_->Atlas->RemoveAtlas(image);
    });
}

void ImageAtlasManager::Compaction(int id) {
    if (!enable_) return;
    MainThread::RunOnUiThread([&] {
        if (id != ALL) CheckIndex(id, GetAtlasCount());
        for (const Ref<ImageAtlas>& atlas : Select(id)) atlas->Compaction();
    });
}

void ImageAtlasManager::Dispose(int id) {
    MainThread::RunOnUiThread([&] {
        for (int slot = GetAtlasCount() - 1; slot >= 0; --slot) {
            // The slot is emptied before Dispose runs, so code reached from there no longer finds
            // the atlas by this id.
            if ((id == ALL || id == slot) && imageAtlas_[slot]) std::exchange(imageAtlas_[slot], nullptr)->Dispose();
        }
    });
}

void ImageAtlasManager::LoadImageAtlas(int id, const Ref<Image>& image, const String& hint,
                                       const Vector<String>& excludeFiles) {
    if (!enable_) return;
    LockApply = isAtlasLoading_ = true;
    const ScopeExit finish([this] {
        isAtlasLoading_ = false;
        ApplyReserved();
    });
    // The atlas is square, with the power of two that holds the longer side: a 600x300 picture
    // asks for 1024x1024.
    CheckAtlas(id, Image::GetPowerOf2Value(std::max(image->width_, image->height_)));
    GetAtlas(id)->Load(image, hint, excludeFiles);
    // Reached only if Load did not throw. Nothing sets it back, so LoadImageFromAtlas keeps
    // searching even after Dispose.
    loadAtlas_ = true;
}

Ref<Image> ImageAtlasManager::LoadImageFromAtlas(const String& file, const Bytes& data) {
    if (!loadAtlas_) return nullptr;
    for (const Ref<ImageAtlas>& atlas : Select(ALL)) {
        if (Ref<Image> image = atlas->LoadImageFromAtlas(file, data)) return image;
    }
    return nullptr;
}

void ImageAtlasManager::SavePng(int id) const {
    // Clears out earlier dumps, so that they do not mix with the output of this call.
    Storage::Delete(Storage::MEDIA_DATAFOLDER, DUMP_FOLDER);
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, DUMP_FOLDER, nullptr);
    for (const Ref<ImageAtlas>& atlas : Select(id)) {
        if (!atlas->GetRegions().IsEmpty()) Dump(*atlas);
    }
}

}  // namespace brix
