#include "engine/bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/engine.h"
#include "engine/error.h"
#include "engine/sdl_surface.h"

namespace brix::engine {
namespace {

// SDL_image sets a codec up on first use, which two threads must not do at once.
void StartCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// What the chunks before the pixels of a PNG say.
struct Preamble {
    // The simplified reader corrects such a picture towards sRGB, which the codec library never did.
    bool declaresGamma = false;
    // A chunk claims more bytes than there are. The codec library takes a short read for a whole one and reads the
    // same stale bytes again, on some such pictures for good; the simplified reader first makes room for the chunk.
    bool runsPastTheEnd = false;
};

Preamble ReadPreamble(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t SIGNATURE = 8;
    constexpr std::size_t LENGTH_AND_TYPE = 8;
    constexpr std::size_t CHECK = 4;
    Preamble preamble;
    std::size_t at = SIGNATURE;
    while (at + LENGTH_AND_TYPE <= bytes.size()) {
        const std::size_t length = std::size_t{bytes[at]} << 24 | std::size_t{bytes[at + 1]} << 16 |
                                   std::size_t{bytes[at + 2]} << 8 | bytes[at + 3];
        const std::string_view type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        if (type == "IDAT") return preamble;
        preamble.declaresGamma |= type == "gAMA";
        at += LENGTH_AND_TYPE + length + CHECK;
    }
    preamble.runsPastTheEnd = at > bytes.size();
    return preamble;
}

// SDL keeps each thread's last error in storage that it gives back only for the threads that it made itself. Pictures
// are also decoded on threads of the standard library, which hand that storage back as they end.
void ReleaseCodecStateAtThreadEnd() {
    struct Release {
        ~Release() { SDL_TLSCleanup(); }
    };
    if (Engine::Exists() && Engine::Get().IsMainThread()) return;
    thread_local const Release release;
}

Surface Load(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return nullptr;
    StartCodecs();
    ReleaseCodecStateAtThreadEnd();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool png = IMG_isPNG(source);
    if (png && ReadPreamble(bytes).runsPastTheEnd) {
        SDL_RWclose(source);
        return nullptr;
    }
    Surface surface(png ? IMG_LoadPNG_RW(source) : IMG_isJPG(source) ? IMG_LoadJPG_RW(source) : nullptr);
    SDL_RWclose(source);
    return surface;
}

// Deflate packs no more than this many bytes into one.
constexpr std::size_t MOST_INFLATION = 1032;

bool IsPng(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t SIGNATURE = 8;
    return bytes.size() >= SIGNATURE && png_sig_cmp(bytes.data(), 0, SIGNATURE) == 0;
}

// What the simplified reader made of a picture: its bitmap, or none for a damaged one, which the codec library would
// refuse as well, and would tell of with a line on standard error. Not read at all when the picture is of another
// kind, for the codec library to read as it always has.
struct Plain {
    bool read = false;
    std::optional<Bitmap> bitmap;
};

// The pictures that the game's own tools write, 8-bit RGBA in sRGB, read straight into the bitmap: this spares the
// codec library's two surfaces and gives the same pixels.
Plain DecodeRgbaPng(std::span<const std::uint8_t> bytes) {
    if (const Preamble preamble = ReadPreamble(bytes); preamble.declaresGamma || preamble.runsPastTheEnd) return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {.read = IsPng(bytes)};
    // However this ends, even by running out of memory; once the reader has freed itself, this does nothing.
    const std::unique_ptr<png_image, void (*)(png_imagep)> release(&image, png_image_free);
    const std::size_t pixelBytes = std::size_t{image.width} * image.height * sizeof(Color);
    const bool plain = image.format == PNG_FORMAT_RGBA && (image.flags & PNG_IMAGE_FLAG_COLORSPACE_NOT_sRGB) == 0 &&
                       image.width <= INT_MAX && image.height <= INT_MAX && pixelBytes <= bytes.size() * MOST_INFLATION;
    if (!plain) return {};
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return {.read = true};
    return {.read = true, .bitmap = std::move(bitmap)};
}

template <typename Save>
std::vector<std::uint8_t> Encode(const Bitmap& bitmap, Save save) {
    StartCodecs();
    std::vector<std::uint8_t> bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), first, first + size * count);
        return count;
    };
    sink.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    if (save(ViewAsSurface(bitmap).get(), &sink) != 0) {
        throw Error(std::string("cannot encode a picture: ") + SDL_GetError());
    }
    return bytes;
}

std::size_t IndexOf(const Bitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) throw Error("pixel outside the picture");
    return static_cast<std::size_t>(y) * bitmap.width + x;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) : width(width), height(height) {
    if (width < 0 || height < 0) throw Error("picture of negative size");
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Color& Bitmap::At(int x, int y) {
    return pixels[IndexOf(*this, x, y)];
}

Color Bitmap::At(int x, int y) const {
    return pixels[IndexOf(*this, x, y)];
}

void Bitmap::FlipRows() {
    const auto row = [&](int y) { return pixels.data() + static_cast<std::size_t>(y) * width; };
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

Surface ViewAsSurface(const Bitmap& bitmap) {
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(bitmap.pixels.data()), bitmap.width,
                                                       bitmap.height, 32, bitmap.width * int{sizeof(Color)},
                                                       SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw Error(std::string("cannot use a picture: ") + SDL_GetError());
    return surface;
}

std::optional<Bitmap> DecodeImage(std::span<const std::uint8_t> bytes) {
    if (Plain plain = DecodeRgbaPng(bytes); plain.read) return std::move(plain.bitmap);
    const Surface loaded = Load(bytes);
    if (!loaded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Color));
    }
    return bitmap;
}

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) {
    return Encode(bitmap, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality) {
    return Encode(bitmap,
                  [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

}  // namespace brix::engine
