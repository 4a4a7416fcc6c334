// The pictures that may lose their texture: when they have not been drawn for a while, or when a limit on the
// number or the pixels of loaded pictures is passed.
#pragma once

#include <mutex>
#include <vector>

#include "framework/base/ref.h"

namespace brix {

class Image;

class ImageExpiry {
public:
    static ImageExpiry& GetInstance();

    // Stamps the picture as used now. Nothing if it is listed already.
    void Add(Image& image, int pixels);
    void Remove(const Image& image);
    void AdjustPixels(const Image& image, int pixels);
    int Pixels() const;

    void ExpireUnused();
    // Never evicts the picture added last.
    void EnforceLimits();

    // 0 or less is no limit.
    int sourceImageMaxCount_ = 0;
    int sourceImageMaxPixels_ = 0;
    int sourceImageValidateFrames_ = 0;

private:
    struct Entry {
        const Image* key;
        WeakRef<Image> image;
        int pixels;
    };

    bool IsOverLimit() const;
    template <typename Predicate>
    std::vector<Ref<Image>> Select(Predicate predicate) const;
    void Expire(Image& image);

    // A picture takes itself out when its last reference goes, which may be on any thread.
    mutable std::recursive_mutex mutex_;
    std::vector<Entry> sourceImageList_;
};

}  // namespace brix
