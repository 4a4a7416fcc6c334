// A render target that is drawn as an image. Its dynamic layer is drawn anew every frame; its static layer is drawn
// once and from then on only placed by a transform. The two interleave by depth.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "framework/base/object.h"
#include "framework/base/ref.h"

namespace brix::engine {
class Camera;
}

namespace brix {

class Blur;
class Graphics;
class Image;
class Material;
class MeshManager;

class Offscreen : public Object {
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
    ~Offscreen() override;
    void Dispose();
    static void DisposeAll();
    // Whether some target follows the layout of this owner.
    static bool IsLaidOutBy(const Object& owner);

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
    // The form whose world this target shows; the mouse wheel zooms while it is alone on the screen.
    WeakRef<Object> LayoutOwner;
    Ref<Image> image_;
    bool isEmpty_ = true;  // No complete picture since the last clear, resize or static render.
    bool useLowDepthScaling_ = true;
    int useDensity_ = 1;  // The density asked for, or less where the device cannot render that large.
    engine::Matrix4 dynamicTransform_;

private:
    // One mesh manager's part in the merge of the layers.
    struct MergeSource {
        const MeshManager* meshes;
        engine::Matrix4 matrix;
        std::size_t next = 0;
    };
    struct Queues;

    bool IsAlive() const { return image_ && !dispose_; }
    bool Rebuild(const Layout& layout, bool force);
    void OnLateUpdate();
    void ApplyLayout();
    void ReleaseImage();
    void Destroy();
    engine::Matrix4 MakePlacement(float x, float y, float depth, float scaleX, float scaleY) const;

    template <typename Work>
    void WhileAlive(Work work);
    template <typename Paint>
    void PaintLayer(Graphics& g, int meshId, bool alter, Paint paint);
    void OnPostRender();
    void DrawPicture();
    void RenewStatics();
    bool RunDynamicRender();
    void KeepPicture();
    void ShowNewPicture();
    void CollectMergeSources();
    void MergeLayers();
    void MoveRenderTasks();

    static inline bool rendering_ = false;

    std::unique_ptr<engine::Camera> camera_;
    std::unique_ptr<Graphics> graDynamics_;
    std::unique_ptr<Graphics> graStatics_;
    int density_ = 1;
    bool clear_ = true;  // The target is cleared before the next picture.
    bool dispose_ = false;
    int openPaints_ = 0;
    bool postRenderLocK_ = false;  // This frame's picture has been drawn.
    bool staticRenderd_ = false;
    std::vector<engine::Matrix4> staticTransform_;
    engine::Matrix4 staticTransformGen_;  // Places the mesh managers beyond that list.
    std::vector<MergeSource> mergeSources_;
    std::vector<Ref<Material>> lastRenderMaterials_;
    std::shared_ptr<Queues> previousQueues_;

    std::unique_ptr<Blur> blurObject_;
    bool blur_ = false;
    int blurFrame_ = 0;  // Frames without a new picture since the blur was last enabled.
    int blurCount_ = 2;
    bool guiSkip_ = false;
};

}  // namespace brix
