// Owns the atlases, by id. Whatever changes one runs on the main thread, and its caller waits.
#pragma once

#include <atomic>
#include <vector>

#include "framework/media/image_atlas.h"

namespace brix {

class ImageAtlasManager {
public:
    static constexpr int ALL = -1;
    static constexpr int ANY_SIZE = -1;

    static ImageAtlasManager& GetInstance();

    // While it is off, every picture keeps a texture of its own.
    void SetEnable(bool enable) { enable_ = enable; }
    bool IsEnabled() const { return enable_; }
    bool IsAtlasLoading() const { return isAtlasLoading_; }

    int GetAtlasCount() const { return imageAtlas_.Size(); }
    // Null for an empty slot.
    Ref<ImageAtlas> GetAtlas(int id) const { return imageAtlas_[id]; }

    // An atlas that was there gives its pictures their pixels back.
    void CreateImageAtlas(int id, int width, int height, int format, int filterMode);
    // Creates the atlas unless one of that size is there.
    void CheckAtlas(int id, int size);

    // Never throws.
    AtlasResult ImageToAtlas(int id, const Ref<Image>& image);
    // Fills up to `max` atlases from `id` on, uploading each once. What finds no room keeps its own texture.
    void ImageToAtlas(int id, int max, int size, std::vector<Ref<Image>> images, const String& hint = nullptr);
    void ImageToAtlas(int id, int size, const std::vector<Ref<Image>>& images, const String& hint = nullptr) {
        ImageToAtlas(id, 1, size, images, hint);
    }
    // Both take the picture out of its atlas; the first gives it its pixels back.
    void AtlasToImage(const Ref<Image>& image);
    void RemoveAtlas(const Ref<Image>& image);

    void Compaction(int id);
    // The slots stay, empty.
    void Dispose(int id = ALL);

    // Serves the pictures that the hint names out of an atlas that was built beforehand.
    void LoadImageAtlas(int id, const Ref<Image>& image, const String& hint, const Vector<String>& excludeFiles = {});
    Ref<Image> LoadImageFromAtlas(const String& file, const Bytes& data);

    // For developers: writes the pictures, the hints and what is wrong with them into the data folder's "atlas/".
    void SavePng(int id = ALL) const;

    std::atomic<bool> LockApply = false;

private:
    ImageAtlasManager() = default;

    Ref<ImageAtlas> FindAtlas(int id) const;
    std::vector<Ref<ImageAtlas>> Select(int id) const;
    void ApplyReserved();

    Vector<Ref<ImageAtlas>> imageAtlas_;
    std::atomic<bool> enable_ = true;
    std::atomic<bool> loadAtlas_ = false;
    bool isAtlasLoading_ = false;
};

}  // namespace brix
