/*
 * Both directions hand libpng the Colour array itself as RGBA with packed rows, so a Colour has to
 * be four bytes in the order r, g, b, a.
 */
#include "content/art/png.h"

#include <png.h>

namespace brix::content {

std::string EncodePng(const Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.format = PNG_FORMAT_RGBA;
    image.width = static_cast<png_uint_32>(picture.Bounds().width);
    image.height = static_cast<png_uint_32>(picture.Bounds().height);
    image.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound, so one write is enough; the write sets size to the true length, to
    // which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.Pixels().data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + image.message);
    }
    bytes.resize(size);
    return bytes;
}

Picture DecodePng(const std::string& bytes, const Location& where) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::vector<Colour> pixels;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        image.format = PNG_FORMAT_RGBA;
        pixels.resize(std::size_t{image.width} * image.height);
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    }
    // One test covers both calls above, since each records its failure in the image.
    if (PNG_IMAGE_FAILED(image)) {
        Fail(where, std::string("cannot decode the PNG: ") + image.message);
    }
    // Generate visits row by row, the order in which libpng stored the pixels.
    auto next = pixels.begin();
    return Picture::Generate({0, 0, static_cast<int>(image.width), static_cast<int>(image.height)},
                             [&](int, int) { return *next++; });
}

}  // namespace brix::content
