// What can be told from a picture's encoded bytes without decoding them, and GIF palettes.
#include <algorithm>
#include <bit>

#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/media/image.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

enum class Encoding { Unknown, Gif, Png, Jpeg };

constexpr int GIF_WIDTH_AT = 6;
constexpr int GIF_HEIGHT_AT = 8;
constexpr int GIF_FLAGS_AT = 10;
// Six bytes of signature and version, then seven that describe the screen; a global colour table
// starts right after them.
constexpr int GIF_HEADER_SIZE = 13;
constexpr int GIF_DESCRIPTOR_SIZE = 10;
constexpr int GIF_HAS_COLOR_TABLE = 0x80;
constexpr std::uint8_t GIF_EXTENSION = '!';
constexpr std::uint8_t GIF_DESCRIPTOR = ',';
constexpr int PNG_WIDTH_AT = 16;
constexpr int PNG_HEIGHT_AT = 20;
constexpr int JPEG_BASELINE_FRAME = 0xFFC0;
constexpr int BYTES_PER_COLOR = 3;

Encoding EncodingOf(const Bytes& data) {
    if (!data) return Encoding::Unknown;
    const std::string_view head = AsChars(data.Span());
    if (head.starts_with("GIF")) return Encoding::Gif;
    if (head.starts_with("\x89PNG\r\n\x1A\n")) return Encoding::Png;
    return head.starts_with("\xFF\xD8") ? Encoding::Jpeg : Encoding::Unknown;
}

int Little16(const Bytes& data, int at) {
    // The low byte comes first: 0x40 0x01 reads as 320.
    return data[at] | data[at + 1] << 8;
}

int Big16(const Bytes& data, int at) {
    return data[at] << 8 | data[at + 1];
}

int Big32(const Bytes& data, int at) {
    return Big16(data, at) << 16 | Big16(data, at + 2);
}

Size JpegSize(const Bytes& data) {
    // The segments begin after the two-byte start marker. A segment's length counts its own two
    // bytes but not the marker, hence the + 2 in the loop: length 16 at offset 2 leads to offset
    // 20.
    int segment = 2;
    while (Big16(data, segment) != JPEG_BASELINE_FRAME) segment += Big16(data, segment + 2) + 2;
    // Marker, length and a byte of precision come first, then the height before the width.
    return Size(Big16(data, segment + 7), Big16(data, segment + 5));
}

// The table follows the byte of flags that announces it, at `offset`.
std::optional<Image::PaletteInfo> ColorTable(int flags, int offset) {
    if (!(flags & GIF_HAS_COLOR_TABLE)) return std::nullopt;
    // The low three bits give the number of colours as a power of two: 0 means 2 colours, 7 means
    // 256.
    return Image::PaletteInfo{offset, 2 << (flags & 7)};
}

}  // namespace

String Image::GetFileFormat(const Bytes& data) {
    switch (EncodingOf(data)) {
        case Encoding::Gif: return "gif";
        case Encoding::Png: return "png";
        case Encoding::Jpeg: return "jpg";
        default: return nullptr;
    }
}

Size Image::GetAreaSize(const Bytes& data) {
    switch (EncodingOf(data)) {
        case Encoding::Gif: return Size(Little16(data, GIF_WIDTH_AT), Little16(data, GIF_HEIGHT_AT));
        case Encoding::Png: return Size(Big32(data, PNG_WIDTH_AT), Big32(data, PNG_HEIGHT_AT));
        case Encoding::Jpeg: return JpegSize(data);
        default: return Size(0, 0);
    }
}

int Image::GetAlphaType(const Bytes& data) {
    switch (EncodingOf(data)) {
        case Encoding::Gif: return ALPHATYPE_ALPHATEST;
        case Encoding::Jpeg: return ALPHATYPE_OPAQUE;
        default: return ALPHATYPE_UNKNOWN;
    }
}

int Image::GetPowerOf2Value(int value) {
    // 0, 1 and negative values come back unchanged; 512 stays 512 and 600 becomes 1024.
    return value <= 1 ? value : static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
}

Image::RenderTextureFormat Image::GetRenderTextureFormat(int format) {
    if (format == Format::ARGB4444) return RenderTextureFormat::ARGB4444;
    return format == Format::RGB565 ? RenderTextureFormat::RGB565 : RenderTextureFormat::ARGB32;
}

String Image::GetOptionFile(const String& file) {
    if (file.IsNull()) return nullptr;
    // Only what stands before the first comma counts: "a.b.png,x" gives "a.b.opt".
    const String name = file.Split(u',')[0];
    const int dot = name.LastIndexOf(u'.');
    if (dot < 0) throw ArgumentException("no extension in " + name);
    return name.Substring(0, dot) + ".opt";
}

std::optional<Image::PaletteInfo> Image::GetPaletteInfo(const Bytes& data) {
    const Encoding encoding = EncodingOf(data);
    if (encoding == Encoding::Png && Config::DEBUG) Log::Info("getPaletteInfo:PNGは対応していません");
    if (encoding != Encoding::Gif) return std::nullopt;
    // The global table wins; the walk below looks for the table of the first image only when there
    // is no global one.
    if (const auto global = ColorTable(data[GIF_FLAGS_AT], GIF_HEADER_SIZE)) return global;

    int at = GIF_HEADER_SIZE;
    while (at + 2 < data.Length() && data[at] == GIF_EXTENSION) {
        // Skips the '!', a label, a length and that many bytes, then the closing zero. An
        // extension at 13 with length 4 moves to 20, and past the zero to 21.
        at += data[at + 2] + 3;
        if (at < data.Length() && data[at] == 0) ++at;
    }
    const int tableAt = at + GIF_DESCRIPTOR_SIZE;
    // The length is tested first, so that data[at] and the flags at tableAt - 1 lie within the
    // data.
    if (tableAt > data.Length() || data[at] != GIF_DESCRIPTOR) return std::nullopt;
    return ColorTable(data[tableAt - 1], tableAt);
}

Bytes Image::OverwritePaletteData(const Bytes& image, const Bytes& palette) {
    return palette ? OverwritePaletteData(image, palette, 0, 0, palette.Length() / BYTES_PER_COLOR) : image;
}

Bytes Image::OverwritePaletteData(Bytes image, const Bytes& palette, int imageOffset, int paletteOffset, int colors) {
    const std::optional<PaletteInfo> table = palette ? GetPaletteInfo(image) : std::nullopt;
    if (!table) return image;
    // The copy stops at the smallest of three: the colours asked for, those left in the palette
    // and those left in the table. With a palette of 16 read from 4, a table of 8 written from 2
    // and 16 asked for, that is min(16, 12, 6) = 6 colours, or 18 bytes.
    const int size = BYTES_PER_COLOR * std::min({colors, palette.Length() / BYTES_PER_COLOR - paletteOffset,
                                                 table->colors - imageOffset});
    std::ranges::copy(palette.Span(paletteOffset * BYTES_PER_COLOR, size),
                      image.Span(table->offset + imageOffset * BYTES_PER_COLOR, size).begin());
    return image;
}

}  // namespace brix
