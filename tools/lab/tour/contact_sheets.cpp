/*
 * Shrinks each picture to half its width and height and pastes it into the next cell of a page,
 * left to right and then down. A page that fills up is written as a PNG at once and its names are
 * printed, so the caller needs Flush only for a last page that is filled in part.
 */
#include "lab/tour/contact_sheets.h"

#include <algorithm>
#include <cstdio>

#include "engine/files.h"

namespace brix::lab {
namespace {

constexpr int kPageWidth = 1960;
constexpr int kPageHeight = 1470;
constexpr int kGap = 4;
constexpr int kReduction = 2;

engine::Color Average(const engine::Bitmap& picture, int left, int top) {
    int r = 0, g = 0, b = 0;
    for (int i = 0; i < kReduction * kReduction; ++i) {
        const engine::Color pixel = picture.At(left + i % kReduction, top + i / kReduction);
        r += pixel.r;
        g += pixel.g;
        b += pixel.b;
    }
    // Four bytes sum to 1020 at most, so the mean still fits a byte.
    const auto mean = [](int sum) { return static_cast<std::uint8_t>(sum / (kReduction * kReduction)); };
    return {mean(r), mean(g), mean(b), 255};
}

}  // namespace

void ContactSheets::Add(const std::string& name, const engine::Bitmap& picture) {
    const int width = picture.width / kReduction;
    const int height = picture.height / kReduction;
    const int columns = std::max(kPageWidth / (width + kGap), 1);
    const int rows = std::max(kPageHeight / (height + kGap), 1);
    // The first picture sizes the page, so all that share it must be of one size: 960 by 540 makes
    // cells of 484 by 274, in four columns and five rows.
    if (onPage_ == 0) page_ = engine::Bitmap(columns * (width + kGap), rows * (height + kGap), {0, 0, 0, 255});

    const int left = onPage_ % columns * (width + kGap);
    const int top = onPage_ / columns * (height + kGap);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) page_.At(left + x, top + y) = Average(picture, x * kReduction, y * kReduction);
    }
    names_ += (onPage_ % columns == 0 ? "\n   " : "") + (" " + name);
    if (++onPage_ == columns * rows) Flush();
}

void ContactSheets::Flush() {
    if (onPage_ == 0) return;
    const std::string path = folder_ + "/sheet-" + std::to_string(++pages_) + ".png";
    engine::files::Write(path, engine::EncodePng(page_));
    std::printf("%s:%s\n", path.c_str(), names_.c_str());
    names_.clear();
    onPage_ = 0;
}

}  // namespace brix::lab
