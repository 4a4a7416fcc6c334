// The phone-style 2D drawing context through which everything is drawn. Coordinates are logical pixels with y
// downwards, colours are 0xAARRGGBB, and arc angles are degrees counter-clockwise from 3 o'clock. Main thread only.
//
// The screen context draws at once unless batched GL mode is on; image and offscreen contexts always collect their
// geometry in a mesh manager. A pop on an empty stack does nothing.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.h"
#include "framework/base/color_f.h"
#include "framework/base/point.h"
#include "framework/base/rect.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/graphics/graphics_constants.h"
#include "framework/graphics/matrix.h"
#include "framework/graphics/quad.h"
#include "framework/graphics/rectangle.h"
#include "framework/media/font.h"
#include "framework/media/gui_style.h"

namespace brix {

class Image;
class Material;
class MeshBuilder;
class MeshManager;
class MeshRecord;
class Offscreen;
class RenderPasses;
class TextFormat;
struct Geometry;
struct GLText;

class Graphics : public GraphicsConstants {
public:
    struct ARGB {
        int A, R, G, B;
    };
    // A logical corner and the target position that it was welded to.
    struct GravityPoint {
        PointF Point, To;
    };
    // Content laid out `widthMax` wide that is shown squeezed into `width` at `x`.
    struct StretchArea {
        int x, width, widthMax;
        float scale;
    };

    // BeginState and EndState around a block.
    class StateScope {
    public:
        explicit StateScope(Graphics& g) : g_(g) { g_.BeginState(); }
        StateScope(const StateScope&) = delete;
        StateScope& operator=(const StateScope&) = delete;
        // An error while restoring is reported and dropped, as a destructor can't pass it on.
        ~StateScope();

    private:
        Graphics& g_;
    };

    // ---- Life cycle ----

    Graphics();                                    // The screen.
    explicit Graphics(const Ref<Image>& image);    // Draws into a picture.
    Graphics(Offscreen& offscreen, bool dynamic);  // One layer of an offscreen target.
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    ~Graphics();

    // Takes the size of `image`, or of the display when it is null, and resets font and transforms.
    void Init(const Ref<Image>& image);
    void Init() { ResetRender(); }
    void ResetRender();
    void Dispose(bool keep);
    static Graphics* GetCurrent() { return current_; }
    bool IsGUI() const { return isGUI_; }
    // Renders what has been drawn into `image` through its own contexts; due before its pixels are read or drawn.
    static void FlushImage(const Image& image);

    void BeginState();
    void EndState();

    // ---- Colour and anchors ----

    // The labels' style keeps the same colour.
    void SetColor(int color);
    void SetColor(int r, int g, int b, int a = 255) { SetColor(GetColorOfRGB(r, g, b, a)); }
    int GetColor() const { return color_; }
    static int GetColorOfName(int name) { return name; }
    static ARGB GetColorElements(int color);
    static ColorF ArgbToColor(int argb);
    static ColorF RgbToColor(int rgb) { return ArgbToColor(rgb | BLACK); }
    static int ColorToArgb(const ColorF& color);
    static int ColorToRgb(const ColorF& color) { return ColorToArgb(color) | BLACK; }

    // The top left corner of a box placed at (x, y) by `anchor`.
    static Point GetAnchorPosition(int x, int y, int width, int height, int anchor);
    static PointF GetAnchorPositionF(float x, float y, float width, float height, int anchor);

    // ---- Render mode, blend mode, material and queue ----

    void SetRenderMode(int op, int srcRatio, int dstRatio);
    void SetRenderMode(int op, int srcRatio) { SetRenderMode(op, srcRatio, op == OP_ADD ? 255 - srcRatio : 255); }
    void SetRenderMode() { SetRenderMode(OP_REPL, 255, 0); }
    int GetRenderModeOperator() const { return renderMode_.op; }
    int GetRenderModeSrcRatio() const { return renderMode_.srcRatio; }
    int GetRenderModeDstRatio() const { return renderMode_.dstRatio; }
    void PushRenderMode();
    void PushRenderMode(int op, int srcRatio, int dstRatio);
    void PopRenderMode();

    void SetBlendMode(int mode, int color);
    void SetBlendMode(int mode, int r, int g, int b, int a) { SetBlendMode(mode, GetColorOfRGB(r, g, b, a)); }
    int GetBlendMode() const { return blend_.mode; }
    int GetBlendColor() const { return blend_.color; }
    void PushBlendMode();
    void PushBlendMode(int mode, int color);
    void PushBlendMode(int mode, int r, int g, int b, int a) { PushBlendMode(mode, GetColorOfRGB(r, g, b, a)); }
    void PopBlendMode();

    void SetRenderQueue(int queue);
    int GetRenderQueue() const { return renderQueue_; }
    void PushRenderQueue();
    void PushRenderQueue(int queue);
    void PopRenderQueue();

    // Forces `material` on every following draw; null ends that.
    void SetMaterial(const Ref<Material>& material);
    // The passes that a draw of `image` (null for a shape) takes in the current modes.
    RenderPasses GetRenderPass(Image* image = nullptr) const;
    void ResetRenderCache() { renderCache_.Image = nullptr; }
    static void SetRenderCache(bool enable) { renderCacheEnable_ = enable; }
    static bool IsRenderCache() { return renderCacheEnable_; }

    // ---- Depth and culling ----

    void SetDepth(float depth);
    float GetDepth() const { return setDepthValue_; }
    void SetDepthOffset(float offset);
    float GetDepthOffset() const { return depthOffset_; }
    void PushDepthOffset();
    void PushDepthOffset(float offset);
    void PopDepthOffset();
    void SetDepthScale(float scale) { depthScale_ = scale; }
    void SetCameraDepth(int depth) { cameraDepth_ = depth; }
    int GetCameraDepth() const { return cameraDepth_; }
    int GetDepthBits() const;

    void SetCulling(float x, float y, float width, float height);
    void PushCulling();
    void PushCulling(float x, float y, float width, float height);
    void PopCulling();
    RectF GetCulling() const;
    void ClearCulling() { culling_.reset(); }

    // ---- Origin, scale and render rectangle: p lands at renderRect + (p + origin) * scale / 100 ----

    void SetOrigin(float x, float y);
    int GetOriginX() const;
    int GetOriginY() const;
    float GetOriginFX() const { return originX_; }
    float GetOriginFY() const { return originY_; }
    void PushOrigin();
    void PushOrigin(float x, float y, bool concat = true);
    void PopOrigin();
    void Scale(float scaleRatio);
    float GetScale() const { return scale_; }
    void SetRenderRect(int x, int y, int w, int h);
    void ClearRenderRect();
    RectF GetRenderRect() const;
    // Dims the target and centres a render rectangle of w x h on it.
    void Screen(int w, int h);

    // ---- Local matrices: they act on each drawing about its own position ----

    void PushMatrix(const Matrix& matrix = {});
    void PopMatrix();
    void SetMatrix(const Matrix& matrix = {});
    Matrix GetMatrix() const;
    void InsertMatrix(int index, const Matrix& matrix);
    void RemoveMatrix(int index);
    void ClearLocalMatrix();
    Matrix GetLocalMatrix() const;
    Matrix GetScreenMatrix() const { return screenMatrix_; }
    bool CheckLocalMatrix() const { return !localMatrixStack_.empty() || CheckLocalCoordinate(); }
    bool CheckLocalCoordinate() const { return !localCoordinates_.empty(); }
    void UpdateWorldMatrix();
    void UpdateScreenMatrix();

    // Inside a local coordinate frame the matrices act on everything about the frame's origin.
    void BeginLocalCoordination(float x = 0, float y = 0);
    // Opens the frame only while a local transform is active, and then sets the coordinates to 0.
    void BeginLocalCoordinationRef(float& x, float& y);
    void BeginLocalCoordinationRef(float& x);
    void BeginLocalCoordinationRef(int& x, int& y);
    void BeginLocalCoordinationRef(int& x);
    void EndLocalCoordination();
    bool BeginRenderMatrix(float& x, float& y);
    void EndRenderMatrix();

    // To target pixels.
    RectangleF GetTransRect(float x, float y, float width, float height) const;
    RectangleF GetTransRect(const RectangleF& rect) const;
    PointF GetTransPoint(float x, float y) const;
    // To target pixels counted from the corner of the clip.
    RectangleF GetTransRectGUI(float x, float y, float width, float height) const;
    RectangleF GetTransRectGUI(const RectangleF& rect) const;
    PointF GetTransPointGUI(float x, float y) const;
    // To vertices, whose y runs upwards.
    Quad GetTransRectGL(float x, float y, float width, float height, bool transform = true) const;
    engine::Vec3 GetTransPointGL(float x, float y, float z = 0) const;

    // ---- Clipping ----

    void SetClip(float x, float y, float w, float h);
    // Intersects the clip with a rectangle, by default after saving it for PopClip.
    void ClipRect(float x, float y, float width, float height, bool push = true);
    void ClearClip();
    void PushClip();
    void PushClip(float x, float y, float w, float h);
    void PopClip();
    Rect GetClip() const;                               // In target pixels.
    void _setClip(float x, float y, float w, float h);  // In target pixels.
    bool CheckClip() const;
    bool SetClipEnable(bool enable);
    void PushClipEnable();
    bool PushClipEnable(bool enable);
    void PopClipEnable();
    bool IsClipEnable() const { return clipEnable_; }
    bool IsStencil() const { return true; }  // The window and every render target have one.

    // What is drawn between Begin and End forms the clip: alone with `clear`, else together with the rectangle.
    void SetFigureClipBegin(bool clear);
    void SetFigureClipMode(bool clip);  // False cuts the following figures out.
    void SetFigureClipEnd();
    void ClearFigureClip();
    bool IsSettingFigureClip() const { return setFigureClip_; }
    bool IsFigureClipMask() const { return isFigureClipMask_; }
    void UpdateGLClip();
    void FillClipRect(float x, float y, float width, float height);

    // The GUI group is the scissor rectangle of labels and plain pictures on the screen.
    static void InitGUIGroup() { guiGroupRect_.reset(); }
    void UpdateGUIGroup();
    static void EndGUIGroup() { guiGroupRect_.reset(); }

    // ---- Batching ----

    bool IsRenderGUIMode() const { return isGUI_ && !glRender_; }
    bool IsGLRender() const { return glRender_; }
    void BeginGLRender(bool clipEnable = true);
    void EndGLRender(bool force = false);
    void FlushGLRender(bool meshOnly = false);
    void SetGLMatrix(const engine::Matrix4& matrix) { glMatrix_ = matrix; }
    // The colour -1 means opaque black.
    void GLClear(bool clearDepth, bool clearColor = false, bool clearStencil = false, int color = -1);

    MeshManager& GetMeshManager();
    MeshManager* GetMeshManager(int id);  // Null for a layer that was never selected.
    int GetMeshManagerCount() const { return static_cast<int>(meshManList_.size()); }
    void SetCurrentMeshManager(int id);
    void BeginMeshRecord();
    Ref<MeshRecord> EndMeshRecord();
    // The paint bracket's work on mesh manager `meshId`, or on all of them for -1; nothing in GUI render mode.
    // The two ends also mark every mesh as unchanged.
    void BeginMeshes(int meshId);
    void EndMeshes(int meshId);
    void EndAlterMeshes(int meshId);

    // ---- Shapes. A trailing colour holds for that one call. ----

    using OptionalColor = std::optional<int>;
    // Tells the tools that look at layout that the rectangle is the outline of a window, box or bar.
    void MarkFrame(float x, float y, float width, float height);
    // The outlines marked on the screen since the last ForgetFrames, in its pixels: a screen that forgets them at the
    // end of its own drawing learns at its next what the forms laid over it covered. A few hundred are kept at most.
    const std::vector<RectangleF>& GetMarkedFrames() const { return markedFrames_; }
    void ForgetFrames() {
        markedFrames_.clear();
        formFramesFrom_ = 0;
        forgotInPaint_ = true;
    }
    // At the start of a paint of the screen: a screen that forgot the frames in the course of the last paint keeps
    // what was marked after that, to learn what the forms over it covered; otherwise the paint starts with none. The
    // title's screens forget nothing themselves, and a store filled by their paints would leave the windows' frames
    // unmarked, and their controls reaching past them.
    void BeginPaintFrames() {
        if (!forgotInPaint_) ForgetFrames();
        forgotInPaint_ = false;
    }
    // The frames that the form now drawing marked itself, the first (its window's, as a rule) first.
    void StartFormFrames() { formFramesFrom_ = markedFrames_.size(); }
    std::span<const RectangleF> GetFormFrames() const {
        return std::span<const RectangleF>(markedFrames_).subspan(formFramesFrom_);
    }
    void FillRect(float x, float y, float width, float height, OptionalColor color = {});
    void FillRectPoint(float left, float top, float right, float bottom, OptionalColor color = {});
    void ClearRect(float x, float y, float width, float height);
    // DrawRect covers width + 1 by height + 1 pixels, DrawRect2 width by height.
    void DrawRect(float x, float y, float width, float height, OptionalColor color = {});
    void DrawRect2(float x, float y, float width, float height, OptionalColor color = {});
    void DrawRectPoint(float left, float top, float right, float bottom, OptionalColor color = {});
    void DrawLine(float x1, float y1, float x2, float y2, float lineWidth = 1, OptionalColor color = {});
    void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, OptionalColor color = {});
    void DrawArc(float x, float y, float width, float height, float startAngle, float arcAngle, float lineWidth = 1);
    void DrawArc2(float x, float y, float width, float height, float startAngle, float arcAngle);
    void FillArc(float x, float y, float width, float height, float startAngle, float arcAngle,
                 OptionalColor color = {});
    void FillRoundRect(float x, float y, float width, float height, float r, OptionalColor color = {});

    // Between these, lines that continue one another get their joints filled.
    void BeginLineGraph();
    void EndLineGraph();
    // Between these, pictures that meet share their corners exactly, whatever the transform.
    void BeginFill();
    void EndFill();
    void AddGravityPoint(float x, float y, float toX, float toY);
    const GravityPoint* GetGravityPoint(float x, float y) const;
    void ClearGravityPoints() { gravityPoints_.clear(); }
    // When `width` is below `widthMin`, x becomes 0 and width `widthMin`, and what follows is squeezed to fit.
    void BeginStretchArea(int& x, int& width, int widthMin);
    void EndStretchArea();
    static bool IsStretchArea() { return stretchArea_.has_value(); }
    static const StretchArea* GetStretchArea() { return stretchArea_ ? &*stretchArea_ : nullptr; }
    void MaskBalloon(int x, int y, int width, int height);

    // Three floats per vertex, two texels per texture coordinate, one ARGB colour per vertex, three indices per
    // triangle. The image, the texture coordinates and the colours may be absent. Under a local transform the x and y
    // of `verticies` are moved in place to be relative to the pivot, about which the transform turns them.
    void DrawPolygons(const Ref<Image>& image, std::span<float> verticies, std::span<const float> texCoords,
                      std::span<const int> colors, std::span<const int> indicies, std::optional<PointF> pivot = {});

    // ---- Pictures. A null image draws nothing. ----

    void DrawImage(const Ref<Image>& image, float x, float y);
    void DrawImage(const Ref<Image>& image, float dx, float dy, int sx, int sy, int width, int height);
    void DrawScaledImage(const Ref<Image>& image, float dx, float dy, float width, float height, int sx, int sy,
                         int swidth, int sheight);
    void DrawImageRepeat(const Ref<Image>& image, float x, float y, int sx, int sy, int width, int height);
    void DrawImageArc(const Ref<Image>& image, float x, float y, float startAngle, float arcAngle);
    void DrawImageArc(const Ref<Image>& image, float x, float y, int sx, int sy, int width, int height,
                      float startAngle, float arcAngle);
    static void ImageCheckUse(const Ref<Image>& image);
    void SetFlipMode(int flipmode) { flipmode_ = flipmode; }

    // The image clip cuts pictures geometrically, in the caller's coordinates. NaN leaves an axis unclipped.
    void SetImageClip(float x, float y, float width, float height);
    void PushImageClip();
    void PushImageClip(float x, float y, float width, float height);
    void PopImageClip();
    std::optional<RectF> GetImageClip() const;
    void ClearImageClip();

    // How far a picture's quad grows per axis, so that neighbours overlap instead of leaving seams.
    static void SetImageExpand(float expand);
    static float GetImageExpand() { return imageExpand_; }
    void PushImageExpand();
    void PushImageExpand(float expand);
    void PopImageExpand();
    void LinearFilter(bool enable) { linearFilter_ = enable; }
    bool IsLinearFilter() const { return linearFilter_; }

    // ---- Text. A null string is drawn as "null"; a format counts only outside Japanese. ----

    void DrawString(const TextFormat* format, const String& str, float x, float y, int anchor = ANCHOR_DEFAULT,
                    OptionalColor color = {});
    void DrawString(const String& str, float x, float y, int anchor = ANCHOR_DEFAULT, OptionalColor color = {});
    void DrawString(const TextFormat* format, std::int64_t v, float x, float y, int anchor = ANCHOR_DEFAULT);
    void DrawString(std::int64_t v, float x, float y, int anchor = ANCHOR_DEFAULT);
    void DrawChars(std::span<const char16_t> chars, float x, float y, int off, int len);
    // The forms that end in 2 lay out inline tags and line breaks.
    void DrawString2(const TextFormat* format, const String& str, float x, float y, int anchor = ANCHOR_DEFAULT,
                     OptionalColor color = {});
    void DrawString2(const String& str, float x, float y, int anchor = ANCHOR_DEFAULT, OptionalColor color = {});
    // Text in the current colour with an outline or a shadow in `color`.
    void DrawStringBold(const TextFormat* format, const String& str, float x, float y, int color,
                        int anchor = ANCHOR_DEFAULT);
    void DrawStringBold(const String& str, float x, float y, int color, int anchor = ANCHOR_DEFAULT);
    void DrawStringBold2(const TextFormat* format, const String& str, float x, float y, int color,
                         int anchor = ANCHOR_DEFAULT);
    void DrawStringBold2(const String& str, float x, float y, int color, int anchor = ANCHOR_DEFAULT);
    void DrawStringShadow(const TextFormat* format, const String& str, float x, float y, int color,
                          int anchor = ANCHOR_DEFAULT);
    void DrawStringShadow(const String& str, float x, float y, int color, int anchor = ANCHOR_DEFAULT);
    void DrawStringShadow2(const TextFormat* format, const String& str, float x, float y, int color,
                           int anchor = ANCHOR_DEFAULT);
    void DrawStringShadow2(const String& str, float x, float y, int color, int anchor = ANCHOR_DEFAULT);
    // One line shrunk to fit a box (a negative width extends left of x). Returns the width drawn.
    float DrawText(const TextFormat* format, const String& str, float x, float y, float width,
                   int anchor = ANCHOR_DEFAULT);
    float DrawText(const String& str, float x, float y, float width, int anchor = ANCHOR_DEFAULT);
    float DrawTextBold(const TextFormat* format, const String& str, float x, float y, float width, int color,
                       int anchor = ANCHOR_DEFAULT);
    float DrawTextBold(const String& str, float x, float y, float width, int color, int anchor = ANCHOR_DEFAULT);
    float DrawTextShadow(const TextFormat* format, const String& str, float x, float y, float width, int color,
                         int anchor = ANCHOR_DEFAULT);
    float DrawTextShadow(const String& str, float x, float y, float width, int color, int anchor = ANCHOR_DEFAULT);

    float TextWidth(const TextFormat* format, const String& str, float width);
    float TextWidth(const String& str, float width) { return TextWidth(nullptr, str, width); }
    int StringWidth(const TextFormat* format, const String& text);
    int StringWidth(const String& text) { return StringWidth(nullptr, text); }
    float StringWidthF(const TextFormat* format, const String& text);
    float StringWidthF(const String& text) { return StringWidthF(nullptr, text); }
    // The share of the width that it measures at which a line in the current font is drawn under the current transform.
    // Its glyphs take a whole pixel size, which can come out above the transform's share of the size it is measured at.
    float ShownWidthScale();

    Font GetFont() const { return font_; }
    void SetFont(const Font& font);
    void PushFont();
    void PushFont(const Font& font);
    void PushFont(int size);
    void PopFont();
    // The largest size below the current one at which all `strings` fit; -1 when they fit already.
    int GetFontSize(int widthMax, std::span<const String> strings);
    // Pushes that size until EndReduceFont and returns by how much the font shrank.
    int BeginReduceFont(int widthMax, std::span<const String> strings);
    void EndReduceFont();
    // A font texture is a whole string rendered once and drawn as a picture.
    void PushFontTexture(bool use);
    void PopFontTexture();

    static void SetOutlineWidth(float width) { outlineWidth_ = width; }
    static float GetOutlineWidth() { return outlineWidth_; }
    static void SetOutlineQuality(int quality) { outlineQuality_ = quality; }
    static int GetOutlineQuality() { return outlineQuality_; }
    static void SetLineSpace(int lineSpace) { lineSpacing_ = lineSpace; }
    static int GetLineSpace() { return lineSpacing_; }
    // While on, strings that hold a tag go to the text layout. Each thread has a stack of its own over one default.
    static void SetAutoTextLayout(bool enable) { autoTextLayout_ = enable; }
    static bool IsAutoTextLayout() { return autoTextLayout_; }
    static void PushAutoTextLayout(bool enable);
    static bool PopAutoTextLayout();
    static bool PeekAutoTextLayout();
    // While on, a label is centred on its line instead of hanging from its top.
    static void SetEnableFontOffsetEngine6(bool enable);
    // The style that every context's labels start from at each reset.
    static const GUIStyle* GetDefaultGUIStyle() { return defaultGuiStyle_ ? &*defaultGuiStyle_ : nullptr; }
    static void ResetDefaultGUIStyleAlignment();
    const GUIStyle& GetGUIStyle() const { return guiStyle_; }

    // ---- Kept for the phone-style interface; they change nothing. ----

    Graphics* GetGraphics() { return nullptr; }
    void Lock() {}
    void Unlock(bool /*forced*/) {}
    void CopyArea(int /*x*/, int /*y*/, int /*width*/, int /*height*/, int /*dx*/, int /*dy*/) {}
    void SetSharpnessEnable(bool /*enable*/, int /*quality*/ = 0, int /*limitedWidth*/ = 0, int /*limitedHeight*/ = 0) {
    }
    std::array<int, 4> GetSharpnessInfo() const { return {}; }
    static void disposeSharpnessBuffer() {}
    void SetPictoColorEnabled(bool /*enable*/) {}
    bool IsRenderModeEnable() const { return true; }
    static bool CheckAlphaRectEnable() { return true; }
    static bool CheckTransparentImageEnable() { return true; }

    static inline Graphics* current_ = nullptr;  // The context of the open paint; the canvas sets it.
    static inline int DepthBits = 24;
    static inline bool DefaultUseFontTexture = false;
    static inline bool autoTextLayout_ = false;
    static inline float outlineWidth_ = 1;
    static inline int outlineQuality_ = 0;
    static inline int lineSpacing_ = 0;

    Ref<Image> render_;               // The target picture; null for the screen.
    Offscreen* offscreen_ = nullptr;  // Set only for the dynamic layer of an offscreen target.
    bool fontScaleOffsetEnable_ = true;

private:
    using Box = engine::Box;

    struct RenderMode {
        int op = OP_REPL, srcRatio = 255, dstRatio = 0;
    };
    struct BlendMode {
        int mode = BLEND_NONE, color = 0;
    };
    struct MatrixLevel {
        Matrix own;
        Matrix below;  // All the levels beneath this one, composed.
    };
    struct LocalCoordinate {
        int begin_;  // The first matrix level that belongs to the frame's content.
        int index_;  // The level that holds the frame's offset.
    };
    struct StackState {
        std::size_t Clip, Font, RenderMode, Matrix, BlendMode, ClipEnable, Origin, RenderQueue, ImageClip, Culling,
            ImageExpand;
    };
    // A line's end point and its two long edges, in the caller's coordinates.
    struct LinePoints {
        PointF end, startA, endA, startB, endB;
    };
    // Lets a run of batched draws of one texture skip the choice of passes and materials.
    struct RenderCache {
        const brix::Image* Image = nullptr;  // Null while nothing is cached.
        int AlphaType = 0;
        int Count = 0;
        std::array<MeshBuilder*, 4> Meshes{};
        std::array<ColorF, 4> Colors{};
    };
    struct GrayscaleImage {
        WeakRef<brix::Image> Source;
        Ref<brix::Image> Image;
        Rectangle area;
    };
    enum class Decoration { Outline, Shadow };
    class RenderMatrixScope;
    class RenderQueueScope;

    Graphics(Offscreen* offscreen, bool dynamic);
    bool IsReplace() const;
    bool UsesFigureClip() const { return setFigureClip_ || useFigureClip_; }
    static void ClearAutoTextLayout();
    void RecomposeLevels(int from);
    float GetTopGL() const;
    RectangleF MapClip(float x, float y, float w, float h);
    void StoreClip(const Box& clip);
    // Clears depth and stencil, then writes the clip region into the stencil unless `clipLogName` is null; the
    // write counts under that name in the draw-call log.
    void ResetStencil(const char* clipLogName);
    void FillClipRect(float x, float y, float width, float height, const char* logName);

    // Sends geometry through every render pass, down the batched or the immediate path.
    void Submit(const Ref<Image>& texture, const Geometry& geometry, RenderCache* cache = nullptr);
    void FlushBatch();
    void RenderIntoImage();
    template <typename Draw>
    void OnTarget(Draw draw);
    void ForMeshManagers(int meshId, void (MeshManager::*step)());

    template <typename Build>
    void DrawShape(const char* logName, float x, float y, OptionalColor color, Build build);
    std::optional<std::array<PointF, 3>> FindJoint(const PointF& start, const LinePoints& line) const;
    // `keys` are the logical places of the corners, in the order of the quad's.
    void WeldCorners(Quad& quad, const Quad& keys);

    void _drawImage(const Ref<Image>& image, Box dst, Box src);
    bool ApplyImageClip(const Image& image, Box& dst, Box& src) const;
    void DrawOptimized(const Ref<Image>& image, const Box& dst, Box src, const Matrix& flip);
    // `weld` holds where the corners lie among their neighbours in a fill bracket: by default those of the
    // destination itself.
    void _drawBitmap(const Ref<Image>& image, Box dst, Box src, const std::optional<Quad>& weld = {});
    // For the tools that look at layout; only what reaches the screen, and what an offscreen target's moving layer
    // draws into its picture, which reaches it where the picture is drawn. `ink` is in the same units as the box.
    void AddMark(int kind, float x, float y, float width, float height, const String& what,
                 const std::optional<RectangleF>& ink = std::nullopt);
    void DrawTextureQuad(const Ref<Image>& texture, const Box& dst, const Box& uv, const Quad& weld);
    Ref<Image> GetGrayscale(const Ref<Image>& image, const Image& texture, const Box& src);
    void ReplayQueues(const Image& image, const Box& dst, const Box& src);
    void ReplayMarks(const Image& image, const Box& dst, const Box& src);

    void DrawScreenString(const String& text, float x, float y, int anchor);
    void DrawFontTexture(const String& text, float x, float y, float scale, int size, const ColorF& color);
    void QueueStringOnImage(const String& text, float x, float y, int anchor);
    void DrawLabel(const GLText& label);
    void DrawQueuedLabels();
    void DrawDecoratedString(Decoration decoration, bool tagged, const TextFormat* format, const String& str, float x,
                             float y, int color, int anchor);
    float DrawDecoratedText(Decoration decoration, const TextFormat* format, const String& str, float x, float y,
                            float width, int color, int anchor);

    static inline bool renderCacheEnable_ = true;
    static inline float imageExpand_ = DefaultImageExpand;
    static inline std::atomic<bool> enableFontOffsetEngine6_ = false;  // Fonts set it from any thread.
    static inline std::optional<Rectangle> guiGroupRect_;
    static inline std::optional<GUIStyle> defaultGuiStyle_;
    static inline std::optional<StretchArea> stretchArea_;

    bool isGUI_ = false;
    int width_ = 0, height_ = 0;
    int color_ = BLACK;
    std::vector<StackState> stackState_;
    std::vector<RectangleF> markedFrames_;
    std::size_t formFramesFrom_ = 0;
    bool forgotInPaint_ = false;

    RenderMode renderMode_;
    BlendMode blend_;
    int renderQueue_ = 0;
    std::vector<RenderMode> renderModeStack_;
    std::vector<BlendMode> blendModeStack_;
    std::vector<int> renderQueueStack_;
    Ref<Material> renderForceMaterial_;
    RenderCache renderCache_;

    int cameraDepth_ = 0;
    float setDepthValue_ = 0, depthOffset_ = 0, depthScale_ = 100;
    std::vector<float> depthOffsetStack_;
    std::optional<RectF> culling_;
    std::vector<std::optional<RectF>> cullingStack_;

    Box renderRect_;
    float scale_ = 100;
    float originX_ = 0, originY_ = 0;
    std::vector<engine::Vec2> originStack_;
    Matrix worldMatrix_, screenMatrix_;
    std::vector<MatrixLevel> localMatrixStack_;
    std::vector<LocalCoordinate> localCoordinates_;
    std::vector<std::optional<Matrix>> backupWorldMatrix_;  // One per open render-matrix scope.

    Box clipRect_;
    Rectangle clipRegion_;                   // The same in whole pixels.
    std::optional<Rectangle> clipRegionGL_;  // What the stencil holds.
    bool clipEnable_ = false;
    bool setFigureClip_ = false, useFigureClip_ = false, isFigureClipMask_ = false;
    std::vector<Box> clipStack_;
    std::vector<bool> clipEnableStack_;

    std::vector<std::unique_ptr<MeshManager>> meshManList_;
    int meshId_ = 0;
    bool glRender_ = false;
    int glRenderCount_ = 0;
    engine::Matrix4 glMatrix_;
    std::vector<GLText> glTextList_;

    bool beginLineGraph_ = false;
    std::optional<LinePoints> lastLinePoints_;
    int beginFillCount_ = 0;
    std::vector<GravityPoint> gravityPoints_;

    int flipmode_ = FLIP_NONE;
    bool linearFilter_ = true;
    Box imageClip_;
    std::vector<Box> imageClipStack_;
    std::vector<float> imageExpandStack_;
    std::vector<GrayscaleImage> grayscaleImages_;

    Font font_;
    GUIStyle guiStyle_;
    std::vector<Font> fontStack_;
    std::vector<bool> useFontTextureStack_;
    bool FontTextureBold_ = false;
    bool drawingText_ = false;  // Its pieces of art are marked as the text.
    bool beginReduceFont_ = false;
};

}  // namespace brix
