// Guards that change the drawing context for the rest of a block.
#pragma once

#include "framework/graphics/graphics.h"

namespace brix {

class Sprite;

// Undoes a push with `Pop`, if the derived guard made one.
template <void (Graphics::*Pop)()>
class PushScope {
public:
    PushScope(const PushScope&) = delete;
    PushScope& operator=(const PushScope&) = delete;
    ~PushScope() {
        if (pushed_) (g_.*Pop)();
    }

protected:
    PushScope(Graphics& g, bool pushed) : g_(g), pushed_(pushed) {}

private:
    Graphics& g_;
    bool pushed_;
};

class MatrixScope : PushScope<&Graphics::PopMatrix> {
public:
    MatrixScope(Graphics& g, const Matrix& matrix, bool wanted = true) : PushScope(g, wanted) {
        if (wanted) g.PushMatrix(matrix);
    }
};

// Moves a drawing by an offset. Under a local transform the offset is pushed as a matrix instead of being added to
// x and y, so that it turns and scales with the rest.
class OffsetScope : PushScope<&Graphics::PopMatrix> {
public:
    OffsetScope(Graphics& g, float& x, float& y, float dx, float dy);
};

// Under a local transform, makes x, y the origin of what follows and sets both to 0.
class LocalCoordinateScope : PushScope<&Graphics::EndLocalCoordination> {
public:
    LocalCoordinateScope(Graphics& g, float& x, float& y) : PushScope(g, g.CheckLocalMatrix()) {
        g.BeginLocalCoordinationRef(x, y);
    }
};

class FontScope : PushScope<&Graphics::PopFont> {
public:
    template <typename FontOrSize>
    FontScope(Graphics& g, const FontOrSize& font) : PushScope(g, true) {
        g.PushFont(font);
    }
};

class ClipScope : PushScope<&Graphics::PopClip> {
public:
    ClipScope(Graphics& g, float x, float y, float width, float height) : PushScope(g, true) {
        g.ClipRect(x, y, width, height, true);
    }
};

// The render mode of a sprite's blend number; nothing for an opaque one.
class SpriteBlendScope : PushScope<&Graphics::PopRenderMode> {
public:
    SpriteBlendScope(Graphics& g, const Sprite& sp);
};

}  // namespace brix
