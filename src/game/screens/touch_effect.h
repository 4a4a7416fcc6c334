// A short visual answer to a touch: the touched picture swells and fades on the surface where it was touched.
#pragma once

#include <cstdint>
#include <variant>

#include "framework/base/rect.h"
#include "framework/base/ref.h"

namespace brix {
class Graphics;
class Image;
class SurfaceBase;
class TouchComponent;
}  // namespace brix

namespace brix::game {

class Human;

class TouchEffect {
public:
    // Each kind takes the argument that is named beside it.
    enum Kind {
        ID_BUTTON,     // Button
        ID_BUILDTAB,   // none; draws nothing
        ID_HUMAN,      // Ref<Human>
        ID_MAPCHIP,    // Chip
        ID_BTMBAR,     // none; draws nothing
        ID_TM_BUTTON,  // FightButton
        ID_ARROW,      // Arrow
        ID_COM_IMG,    // CommonSprite
    };

    struct Button {
        Ref<Image> image;
        float width, height;
        RectF source;

        // Nothing without an image.
        void Draw(Graphics& g, const RectF& area) const;
    };
    struct Chip {
        int x, y, mapchipDataId, frame;
    };
    // Button 0 to 2 of the tournament scene, and where it stands.
    struct FightButton {
        int button, x, y;
    };
    struct Arrow {
        int style, x, y;
    };
    struct CommonSprite {
        int x, y, image, seb, frame;
    };
    using Argument = std::variant<std::monostate, Button, Ref<Human>, Chip, FightButton, Arrow, CommonSprite>;

    void Init(SurfaceBase& surface, int kind, float x, float y, const Ref<TouchComponent>& component,
              Argument arg = {});
    void Draw(Graphics& g) const;
    // Moves the effect on; false once it has ended.
    bool Frame();

    SurfaceBase* surface_ = nullptr;
    int id_ = ID_BUTTON;
    // Of the touch area that started it; 0 without one.
    std::int64_t key_ = 0;
    Argument arg_;
    // In surface units and seconds.
    float x_ = 0, y_ = 0;
    float vx_ = 0, vy_ = 0;
    float ax_ = 0, ay_ = 0;

private:
    std::int64_t time_ = 0;
    std::int64_t lastFrameTime_ = 0;
};

}  // namespace brix::game
