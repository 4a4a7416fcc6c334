// The picture files of a surface, and the textures cut from them. A texture's rectangle is written for a nominal
// width of its picture, so that the picture may come in any resolution.
#pragma once

#include <vector>

#include "framework/base/rect.h"
#include "game/screens/touch_effect.h"

namespace brix {
class JarInflater;
}

namespace brix::game {

struct SheetTexture {
    int image;
    int x, y;  // The offset at which it is drawn.
    int u, v, w, h;
};

class TextureSheets {
public:
    struct Sheet {
        const char* file;
        int nominalWidth;
        Ref<Image> image = nullptr;
    };

    // A picture that is missing or unreadable stays null, and its textures draw nothing.
    void Load(JarInflater& archive);
    void Draw(Graphics& g, const SheetTexture& texture, const RectF& area) const;
    // The argument of a button effect that shows the texture at `scale`.
    TouchEffect::Button AsButton(const SheetTexture& texture, float scale) const;

    std::vector<Sheet> sheets_;
};

}  // namespace brix::game
