// A render target that is drawn as an image. Its dynamic layer is drawn anew every frame; its static layer is drawn
// once and from then on only placed by a transform. The two interleave by depth.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "framework/base/ref.h"

namespace brix {

class Blur;
class Graphics;
class Image;
class Material;

class Offscreen {
public:
    struct Layout {
        int width = 0, height = 0;
        int format = -1;      // An image format; -1 is ARGB32.
        int filterMode = -1;  // An image filter; -1 is the default one.
    };
    // The dynamic delegate returns false to keep the last picture; the other results are ignored.
    using RenderMethod = std::function<bool(Graphics& g, Offscreen& offscreen)>;
    using MultiRenderMethod = std::function<bool(Graphics& g, Offscreen& offscreen, int id)>;
    using GetLayoutMethod = std::function<Layout()>;

    // Targets render in ascending `order`. One lives until it is disposed.
    static Ref<Offscreen> CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender, GetLayoutMethod layout,
                                          int order = 0, int density = 1);
    Offscreen();
    ~Offscreen();
    void Dispose();
    static void DisposeAll();

    // Draws the picture now; otherwise that happens once a frame, between the update and the paint of the screen.
    void Render();
    // Renders once into an ordinary image. Refused while the application is rendering.
    static void Render(const Ref<Image>& image, RenderMethod render);

    // Sizes go up to a power of two. Returns whether the target was rebuilt.
    bool Resize(int width, int height, int format = -1, int filterMode = -1, bool force = false);
    // Draws what the dynamic layer has collected so far.
    void Flush();
    void Clear(int color);
    void Clear(int r, int g, int b, int a);

    void RenderStatics();
    // Adds to the static layer, and applies the removals of its mesh records, without drawing it anew.
    void RenderAlterStatics(const RenderMethod& method);
    void RenderMultiStatics(int id, const MultiRenderMethod& method);

    void SetStaticsTransform(float x, float y, float depth, float scaleX, float scaleY);
    void SetStaticsTransform(const engine::Matrix4& matrix);
    void SetMultiStaticsTransform(int id, int x, int y, int depth, float scaleX, float scaleY);
    void SetMultiStaticsTransform(int id, const engine::Matrix4& matrix);
    void SetDynamicsTransform(float x, float y, float depth, float scaleX, float scaleY);
    void SetDynamicsTransform(const engine::Matrix4& matrix) { dynamicTransform_ = matrix; }

    static void SetLowDepthScaling(float scale) { lowDepthScaling_ = scale; }
    static float GetLowDepthScaling() { return lowDepthScaling_; }
    static bool IsRendering() { return rendering_; }
    static int GetDepthBits() { return DepthBits; }

    const Ref<Image>& GetImage() const { return image_; }
    bool IsEmpty() const { return isEmpty_; }
    int GetDensity() const { return density_; }
    int GetWidth() const;
    int GetHeight() const;
    bool IsBlur() const { return blur_; }
    void SetBlur(bool blur);
    // A kept picture is blurred again in each of this many frames.
    int GetBlurCount() const { return blurCount_; }
    void SetBlurCount(int count) { blurCount_ = count; }

    static inline int DepthBits = 24;
    static inline float lowDepthScaling_ = 1;

    RenderMethod DynamicRender;
    RenderMethod StaticRedner;
    GetLayoutMethod GetLayout;
    Ref<Image> image_;
    bool isEmpty_ = true;  // No complete picture since the last clear, resize or static render.
    bool useLowDepthScaling_ = true;
    int useDensity_ = 1;  // The density asked for, or less where the device cannot render that large.
    engine::Matrix4 dynamicTransform_;

private:
    static inline bool rendering_ = false;
    int density_ = 1;
    bool blur_ = false;
    int blurCount_ = 2;
};

}  // namespace brix
