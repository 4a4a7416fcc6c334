// A sprite animation: frames of layered sprites, with key-frame interpolation, mirroring, and the
// stretchable drawings (bars, boxes) that the user interface is made of.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/object.h"
#include "framework/base/point.h"
#include "framework/base/rect.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/media/depth_info.h"
#include "framework/media/sprite.h"

namespace brix {

class Graphics;
class Image;
class InputStream;
class ResourceManager;
class SebTables;

// The pictures that textured sprites draw from, by texture id, and replacements for some of them.
using ImageArray = Array<Ref<Image>>;
using ImageMap = std::map<int, Ref<Image>>;

class Seb : public Object, public SpriteConstants {
public:
    // A frame number plus this offset names the same frame mirrored left to right.
    static constexpr int MIRROR_OFFSET = 10000;
    static constexpr int ALL_LAYERS = -1;
    // As a width or height of a stretchable drawing: the sprite's own.
    static constexpr int OWN_SIZE = -1;

    enum class WrapModes {
        Repeat,   // tiles at 1:1, cropping the last tile
        Magnify,  // stretches over a larger area, crops in a smaller one
        Scale,    // always stretches
        Ratio,    // Magnify, with the size given in percent of the sprite
        Clamp,    // draws once and stretches the last column and row over the rest
    };

    explicit Seb(const Bytes& data);
    // Frame data read already, which the animation shares.
    explicit Seb(std::shared_ptr<const SebTables> tables);
    explicit Seb(InputStream& stream);
    // Shares the other's frame data, but has its own clock, flips and cache.
    explicit Seb(const Seb& seb);
    Seb& operator=(const Seb&) = delete;
    ~Seb() override;

    void Dispose();
    void SetName(const String& name) { name_ = name; }
    const String& GetName() const { return name_; }
    String ToString() const override;

    static bool IsFlipFrame(int frame) { return frame >= MIRROR_OFFSET; }
    static int GetRemoveFlipFrame(int frame) { return frame % MIRROR_OFFSET; }
    static int GetFlipFrame(int frame, int flip) { return GetRemoveFlipFrame(frame) + (flip & 1) * MIRROR_OFFSET; }

    // Sprite lookup
    Sprite GetSprite(int frameNo, int lineNo) const;
    std::vector<Sprite> GetSprites(int frameNo) const;
    Sprite Get(int frameNo, int lineNo) const { return GetSprite(frameNo, lineNo); }
    std::vector<Sprite> Get(int frameNo) const { return GetSprites(frameNo); }
    // As GetSprite, for callers that cannot do without: an empty layer is an error that names it.
    Sprite RequireSprite(int frameNo, int lineNo) const;
    bool CheckEmpty(int frame) const;

    void Reverse(bool u, bool v);
    bool IsFlipHorizontal() const { return flipHorizontal_; }
    bool IsFlipVertical() const { return flipVertical_; }
    void SetCacheSize(int size);

    // Rectangles: of the whole animation, of a frame, of one sprite
    Rect GetBRect() const;
    Rect GetBRect(int frame) const;
    Rect GetBRect(int frame, int layer) const;
    Rect GetBoundingRect() const { return GetBRect(); }
    Rect GetBoundingRect(int frame) const { return GetBRect(frame); }
    // What the pictures really cover, as opposed to the sprite boxes.
    Rect GetPixelRect() const;
    Rect GetPixelRect(int frame) const;
    // The box of the pixels that a frame shows, without the clear margins that its pictures' boxes take in; a shape
    // counts whole. Measured once for each frame.
    Rect GetInkRect(int frame) const;

    PointF GetAnchorPosition(float x, float y, int frame, int anchor) const;
    PointF GetAnchorPositionF(float x, float y, int frame, int anchor) const {
        return GetAnchorPosition(x, y, frame, anchor);
    }
    void SetOffset(float x, float y);
    void ClearOffset() { SetOffset(0, 0); }

    // The layers of a frame in groups of equal depth; null for a frame that does not exist.
    const std::vector<DepthInfo>* GetDepthInfo(int frame, int scale, int defaultDepth = DepthInfo::UNSET,
                                               int ignoreDepth = DepthInfo::UNSET);
    static void SetDefaultDepth(int depth) { defaultDepth_ = depth; }

    // Clock
    int GetCurFrame() const { return currentFrame_; }
    void SetCurFrame(int frame) { currentFrame_ = frame; }
    int GetMaxFrame() const { return maxFrame_; }
    int Length() const { return maxFrame_; }
    int GetLayersNum() const;
    void Frame();
    bool PushThisFrameRender();
    static void ThisFrameRenderAnimation();
    static void ResetThisFrameRender();

    // Owner and pictures
    Ref<ResourceManager> GetManager() const;
    ImageArray img() const;
    Ref<Image> GetImage(int texId) const;
    Ref<Image> GetImage(const ImageArray& imgs, int texId) const;
    int GetPixel(int frame, int layer, int x, int y) const;
    int GetTextureColor(int frame, int layer) const;

    // Animations are never clipped on their own: a clip is the drawing context's.
    static void SetClip(int /*x*/, int /*y*/, int /*w*/, int /*h*/) {}
    static void ClearClip() {}
    static std::optional<Rect> GetClip() { return std::nullopt; }

    // Drawing with the owner's pictures. A frame beyond the end wraps, keeping its mirror offset.
    void Draw(Graphics& g, float x, float y);
    void Draw(Graphics& g, float x, float y, int frame, int layer = ALL_LAYERS) const;
    void DrawAnchor(Graphics& g, float x, float y, int anchor);
    void DrawAnchor(Graphics& g, float x, float y, int frame, int anchor);
    void DrawAnchor(Graphics& g, float x, float y, int frame, int layer, int anchor);

    // Drawing with the caller's pictures: one sprite, the current frame, a frame as given.
    void Draw(Graphics& g, float x, float y, const ImageArray& img, const Sprite& sp,
              const ImageMap* customImages = nullptr) const;
    void Draw(Graphics& g, float x, float y, const ImageArray& img, int lineNo, const ImageMap* customImages = nullptr);
    void DrawFrame(Graphics& g, float x, float y, const ImageArray& img, int frame, int lineNo = ALL_LAYERS,
                   const ImageMap* customImages = nullptr) const;

    // One sprite tiled or stretched. These ignore the offset, the sprite's blend and its flips.
    void DrawRatio(Graphics& g, float x, float y, float widthRatio, float heightRatio, int frame) const;
    void DrawRatioLayer(Graphics& g, float x, float y, float widthRatio, float heightRatio, int frame, int layer) const;
    void DrawRepeat(Graphics& g, float x, float y, int width, int height, int frame) const;
    void DrawRepeatLayer(Graphics& g, float x, float y, int width, int height, int frame, int layer) const;
    void DrawRect(Graphics& g, float x, float y, float width, float height, int frame, WrapModes horizontalWrap,
                  WrapModes verticalWrap) const;
    void DrawRectLayer(Graphics& g, float x, float y, float width, float height, int frame, int layer,
                       WrapModes horizontalWrap, WrapModes verticalWrap) const;

    // Three-part bars, from three consecutive frames or from three consecutive layers of a frame.
    void DrawHorizontal(Graphics& g, float x, float y, int width, int head) const;
    void DrawHorizontalRect(Graphics& g, float x, float y, int width, int height, int head) const;
    void DrawHorizontalLayer(Graphics& g, float x, float y, int width, int frame, int headLayer) const;
    void DrawHorizontalRectLayer(Graphics& g, float x, float y, int width, int height, int frame, int headLayer) const;
    void DrawVertical(Graphics& g, float x, float y, int height, int head) const;
    void DrawVerticalRect(Graphics& g, float x, float y, int width, int height, int head) const;
    void DrawVerticalLayer(Graphics& g, float x, float y, int height, int frame, int headLayer) const;
    void DrawVerticalRectLayer(Graphics& g, float x, float y, int width, int height, int frame, int headLayer) const;

    // Nine-part boxes, likewise.
    void DrawRect(Graphics& g, float x, float y, int width, int height, int head) const;
    void DrawRectLayer(Graphics& g, float x, float y, int width, int height, int frame, int headLayer) const;

    // While on, every animation drawn by its current frame advances by itself.
    static inline bool AutoAnimation = false;

    WeakRef<ResourceManager> Resource;
    // Turns every picture round horizontally without moving it.
    bool Flip = false;
    int maxFrame_ = 0;

private:
    struct CachedSprite {
        int frameNo;
        Sprite sprite;
    };

    const SebTables& Tables() const;
    Sprite LookUp(int frameNo, int lineNo) const;
    Sprite LookUpCached(int frameNo, int lineNo) const;
    Rect Flipped(Rect rect, bool mirror) const;
    int WrapFrame(int frame) const;
    void DrawOwnFrame(Graphics& g, float x, float y, int frame, int layer) const;

    static inline int defaultDepth_ = 0;

    String name_ = "";
    std::shared_ptr<const SebTables> tables_;
    std::shared_ptr<const SebTables> bounds_;  // Outlives the sprites.
    int currentFrame_ = 0;
    bool flipHorizontal_ = false;
    bool flipVertical_ = false;
    int cacheSize_ = 0;
    // Per layer, the most recently used sprite first.
    mutable std::vector<std::vector<CachedSprite>> cache_;
    // By frame, and apart for the pictures turned round by `Flip`.
    mutable std::map<int, Rect> inkRects_;
    std::map<int, std::vector<DepthInfo>> depthInfoList_;
    float offsetX_ = 0;
    float offsetY_ = 0;
    bool isThisFrameRender_ = false;
    int lastRenderFrame_ = 0;
};

}  // namespace brix
