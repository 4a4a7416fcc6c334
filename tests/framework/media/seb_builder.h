// Writes small animation files for tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"

namespace brix::test {

struct KeyFrame {
    int frame = 0;
    int texId = 0;
    int x = 0, y = 0, w = 1, h = 1;
    int u = 0, v = 0;
    int blend = 0;
    std::uint32_t color = 0xFFFFFFFF;
    int flips = 0;
};
using Layer = std::vector<KeyFrame>;

inline void PutShorts(std::vector<std::uint8_t>& bytes, std::initializer_list<int> values) {
    for (const int value : values) bytes.insert(bytes.end(), {std::uint8_t(value >> 8), std::uint8_t(value)});
}

inline std::vector<std::uint8_t> SebFile(int frames, const std::vector<Layer>& layers) {
    std::vector<std::uint8_t> bytes{0xFF};
    PutShorts(bytes, {int(layers.size()), frames});
    for (const Layer& layer : layers) {
        PutShorts(bytes, {int(layer.size())});
        for (const KeyFrame& key : layer) {
            const bool textured = key.texId >= 0;
            PutShorts(bytes, {key.frame, key.texId, key.x, key.y});
            bytes.push_back(key.blend);
            if (textured ? key.blend != 0 : key.texId <= -2 && key.texId >= -6) {
                PutShorts(bytes, {int(key.color >> 16), int(key.color)});
            }
            if (textured || key.texId == Seb::TEXID_HIDELINE) PutShorts(bytes, {key.u, key.v});
            PutShorts(bytes, {key.w, key.h});
            if (textured) bytes.push_back(key.flips);
        }
    }
    return bytes;
}

// A file with every kind of key frame: textured, blended and flipped, a hidden line, a filled rectangle, nothing.
inline std::vector<std::uint8_t> VariedSebFile() {
    return SebFile(6, {{{.frame = 1, .x = -3, .w = 10, .blend = 1, .flips = 3}, {.frame = 4, .x = 10, .w = 30}},
                       {{.texId = Seb::TEXID_HIDELINE, .w = -2, .u = 6}, {.frame = 2, .texId = Seb::TEXID_FRECT}},
                       {{.texId = Seb::TEXID_NONE}}});
}

// Reads a file, then asks of it what drawing it asks, for each of its first frames and their mirror images.
inline void ReadAndPlay(const Bytes& file) {
    Seb seb(file);
    seb.GetBRect();
    seb.GetPixelRect();
    for (int frame = 0; frame < std::min(seb.GetMaxFrame(), 64); ++frame) {
        seb.GetSprites(frame);
        seb.GetSprites(Seb::GetFlipFrame(frame, 1));
        seb.GetBRect(frame);
        seb.GetDepthInfo(frame, 1);
    }
}

inline Ref<Seb> MakeSeb(int frames, const std::vector<Layer>& layers) {
    return MakeRef<Seb>(Bytes::From(SebFile(frames, layers)));
}

// A package of one picture and one animation.
inline Ref<ResourceManager> MakePackage(const Ref<Image>& image, const Ref<Seb>& seb) {
    auto package = MakeRef<ResourceManager>();
    package->img = {image};
    package->seb = {seb};
    seb->Resource = package;
    return package;
}

}  // namespace brix::test
