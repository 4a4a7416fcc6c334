#include "framework/graphics/font_texture.h"

#include <algorithm>
#include <list>

#include "framework/app/application.h"
#include "framework/graphics/graphics_constants.h"
#include "framework/media/font.h"
#include "framework/media/image.h"
#include "framework/platform/velto_plugin.h"

namespace brix::FontTexture {
namespace {

constexpr int IDLE_FRAMES_MAX = 40;
// Beyond this many entries, each new one evicts the oldest if that has been idle for a moment.
constexpr std::size_t CROWDED_SIZE = 100;
constexpr int CROWDED_IDLE_FRAMES_MAX = 5;

struct Key {
    String Text;
    int Size;
    int Color;
    bool Bold;

    bool operator==(const Key&) const = default;
};

struct Entry {
    Key key;
    Ref<Image> image;
    int LastFrame;
};

// The most recently used first.
std::list<Entry>& Entries() {
    static auto* entries = new std::list<Entry>;
    return *entries;
}

bool EvictOldest(int idleFramesMax) {
    if (Entries().empty() || IApplication::TotalFrames() - Entries().back().LastFrame <= idleFramesMax) return false;
    Entries().back().image->Dispose();
    Entries().pop_back();
    return true;
}

// Made opaque: the drawing fades a texture by the text's alpha, so one texture serves every alpha.
Key MakeKey(const String& text, int size, int rgb, bool bold) {
    return {text.IsNull() ? "null" : text, size * Font::GetFontTextureScale() / 100, rgb | GraphicsConstants::BLACK,
            bold};
}

template <typename Make>
Ref<Image> FindOrMake(const Key& key, Make make) {
    std::list<Entry>& entries = Entries();
    if (const auto hit = std::ranges::find(entries, key, &Entry::key); hit != entries.end()) {
        if (!hit->image->IsDisposed()) {
            hit->LastFrame = IApplication::TotalFrames();
            entries.splice(entries.begin(), entries, hit);
            return hit->image;
        }
        // Disposed from outside, as every picture is when an application ends: it is made anew.
        entries.erase(hit);
    }
    if (entries.size() > CROWDED_SIZE) EvictOldest(CROWDED_IDLE_FRAMES_MAX);
    Ref<Image> image = make();
    if (image) entries.push_front({key, image, IApplication::TotalFrames()});
    return image;
}

}  // namespace

Ref<Image> GetFontTexture(const String& text, int size, int rgb) {
    const Key key = MakeKey(text, size, rgb, false);
    return FindOrMake(key, [&] { return VeltoPlugin::MakeFontTexture(key.Text, key.Color, key.Size); });
}

Ref<Image> GetFontTextureBold(const String& text, int size, int rgb, int outlineWidth, int outlineQuality) {
    const Key key = MakeKey(text, size, rgb, true);
    return FindOrMake(key, [&] {
        return VeltoPlugin::MakeFontTextureBold(key.Text, key.Color, key.Size, outlineWidth, outlineQuality);
    });
}

void RemoveExpiredFontTextures() {
    while (EvictOldest(IDLE_FRAMES_MAX)) {
    }
}

}  // namespace brix::FontTexture
