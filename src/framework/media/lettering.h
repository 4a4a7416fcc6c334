// Turns a screenshot of a text in key colours into finished lettering. The keys are blue for the background, red for
// the body, black for the outer outline and white for an inner one.
#pragma once

#include <span>
#include <vector>

#include "framework/base/rect.h"
#include "framework/media/graphics_font.h"

namespace brix {

class Lettering {
public:
    // What is not background within `area`, and a margin around it.
    Lettering(const Image& screenshot, const Rect& area, int margin);

    // Softens the stairs along rows and columns.
    void Smooth();
    // In the description's colours, and trimmed.
    Ref<Image> Convert(const GraphicsFont::Data& entry) const;

    // Marks the pixels of a line that repeat a short pattern of steps.
    static std::vector<bool> AntiAliasing(std::span<const ColorF> line);
    // Whether red, green and blue each differ by less than tolerance / 255.
    static bool CheckPixel(const ColorF& a, const ColorF& b, int tolerance);

private:
    void SmoothLine(const std::vector<ColorF>& original, int first, int stride, int length);

    int width_ = 0;
    int height_ = 0;
    std::vector<ColorF> pixels_;  // Row by row from the top.
};

}  // namespace brix
