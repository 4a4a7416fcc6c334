// The colours, anchors and modes of the drawing context; they are written Graphics::WHITE, Graphics::OP_ADD and so on.
#pragma once

namespace brix {

struct GraphicsConstants {
    static constexpr int AQUA = 0xFF00FFFF;
    static constexpr int BLACK = 0xFF000000;
    static constexpr int BLUE = 0xFF0000FF;
    static constexpr int FUCHSIA = 0xFFFF00FF;
    static constexpr int GRAY = 0xFF808080;
    static constexpr int GREEN = 0xFF008000;
    static constexpr int LIME = 0xFF00FF00;
    static constexpr int MAROON = 0xFF800000;
    static constexpr int NAVY = 0xFF000080;
    static constexpr int OLIVE = 0xFF808000;
    static constexpr int PURPLE = 0xFF800080;
    static constexpr int RED = 0xFFFF0000;
    static constexpr int SILVER = 0xFFC0C0C0;
    static constexpr int TEAL = 0xFF008080;
    static constexpr int WHITE = 0xFFFFFFFF;
    static constexpr int YELLOW = 0xFFFFFF00;

    static constexpr int FLIP_NONE = 0;
    static constexpr int FLIP_HORIZONTAL = 1;
    static constexpr int FLIP_VERTICAL = 2;
    static constexpr int FLIP_ROTATE = 3;  // A half turn.
    static constexpr int FLIP_ROTATE_LEFT = 4;
    static constexpr int FLIP_ROTATE_RIGHT = 5;

    static constexpr int ANCHOR_LEFT = 0x01;
    static constexpr int ANCHOR_CENTER = 0x02;
    static constexpr int ANCHOR_RIGHT = 0x04;
    static constexpr int ANCHOR_TOP = 0x10;
    static constexpr int ANCHOR_MIDDLE = 0x20;
    static constexpr int ANCHOR_BOTTOM = 0x40;
    static constexpr int ANCHOR_DEFAULT = ANCHOR_LEFT | ANCHOR_TOP;

    // Render operators; each goes with a source and a destination ratio of 0..255.
    static constexpr int OP_REPL = 0;  // Draws normally, darkened by the source ratio.
    static constexpr int OP_ADD = 1;   // source * srcRatio + destination * dstRatio.
    static constexpr int OP_SUB = 2;   // destination * dstRatio - source * srcRatio.

    static constexpr int BLEND_NONE = 0;
    static constexpr int BLEND_COLOR = 1;  // Mixes towards the blend colour by its alpha.
    static constexpr int BLEND_LIGHT = 2;  // Multiplies by the blend colour scaled by its alpha.
    static constexpr int BLEND_GRAYSCALE = 3;

    static constexpr float DefaultImageExpand = 0.24f;

    enum class Depth { Front, Back };

    // Packs a colour, clamping each channel to 0..255.
    static constexpr int GetColorOfRGB(int r, int g, int b, int a = 255) {
        auto channel = [](int value) { return value < 0 ? 0 : value > 255 ? 255 : value; };
        return channel(a) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
    }
};

}  // namespace brix
