// A picture. Most know only where their encoded bytes are: they are decoded when first drawn and
// give their texture up again after some frames without use. Always held as a Ref.
// Pixel rows count from the top, except in the "native" forms, which keep the texture's order.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <vector>

#include "engine/bitmap.h"
#include "engine/color.h"
#include "framework/base/array.h"
#include "framework/base/object.h"
#include "framework/base/ref.h"
#include "framework/base/size.h"
#include "framework/base/string.h"
#include "framework/media/atlas_region.h"
#include "framework/media/font.h"
#include "framework/media/media_diagnostics.h"

namespace brix::engine {
class Texture;
}

namespace brix {

class Balloon;
class Graphics;
class ImageOptimization;
class InputStream;
class Offscreen;
class ResourceManager;
class SurfaceBase;
class TouchComponent;

class Image : public Object {
public:
    using Texture = std::shared_ptr<engine::Texture>;
    using Result = AtlasResult;
    using CreateAsyncMethod = std::function<Ref<Image>()>;

    // Every texture holds 8 bits per channel; a format only decides whether it has alpha.
    struct Format {
        static constexpr int Default = -1;
        static constexpr int ARGB4444 = 2;
        static constexpr int RGB24 = 3;
        static constexpr int ARGB32 = 5;
        static constexpr int RGB565 = 7;
    };
    struct Filter {
        static constexpr int Default = -1;
        static constexpr int Point = 0;
        static constexpr int Bilinear = 1;
        static constexpr int Trilinear = 2;
    };
    enum class RenderTextureFormat { ARGB32 = 0, RGB565 = 4, ARGB4444 = 5 };
    static constexpr int DEFAULT_FORMAT = Format::ARGB32;
    static constexpr int DEFAULT_FILTER = Filter::Point;

    static constexpr int ALPHATYPE_UNKNOWN = -1;
    static constexpr int ALPHATYPE_OPAQUE = 0;
    static constexpr int ALPHATYPE_ALPHATEST = 1;    // clear and opaque pixels only
    static constexpr int ALPHATYPE_TRANSPARENT = 2;  // translucent pixels, no opaque ones
    static constexpr int ALPHATYPE_OPATRANS = 3;     // translucent and opaque pixels

    static constexpr int NO_ATLAS = -1;

    // What cannot be rendered into a texture waits on the picture until that is drawn on screen.
    struct TextRenderTask {
        String Text;
        float X, Y;
        int Anchor;
        int Color;
        brix::Font Font;
    };
    struct BalloonRenderTask {
        Ref<brix::Balloon> Balloon;
        float X, Y;
        // Null, or the target that owns this picture and clears its queues when it lets go of it.
        brix::Offscreen* Offscreen;
        // Queued as one of what floats over the scene to be read, as it is drawn when the picture is shown.
        bool Aloft = false;
    };
    struct TouchTask {
        WeakRef<SurfaceBase> Surface;
        Ref<TouchComponent> Component;
    };

    struct PaletteInfo {
        int offset;
        int colors;
    };

    Image();
    explicit Image(Texture texture, int format = Format::Default);
    // Lazy pictures: over encoded bytes, a packaged file, or an entry of a record's archive.
    Image(const Bytes& src, int format, int filter);
    Image(const String& file, int format, int filter);
    Image(const String& file, const String& paletteFile, int format, int filter);
    Image(int rsId, int rcId, const String& file, const String& paletteFile, int format, int filter);
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image() override;

    // A blank picture. Its default format is RGB24.
    static Ref<Image> CreateImage(int width, int height, int format = Format::Default, int filter = Filter::Default);
    static Ref<Image> CreateImage(std::span<const int> rgb, int width, int height, int format, int filter);
    // An empty picture that a worker fills later from what `method` makes on the main thread.
    static Ref<Image> CreateAsyncImage(CreateAsyncMethod method);
    // These decode at once and throw when they cannot.
    static Ref<Image> Load(const Bytes& data, int format = Format::Default, int filter = Filter::Default);
    // With the pixels of `data` when they have been decoded already. Such a picture decodes `data` again if it has
    // let its pixels go before they are needed, so the bytes must not change.
    static Ref<Image> Load(const Bytes& data, std::optional<engine::Bitmap> decoded, int format, int filter);
    static Ref<Image> Load(InputStream& stream, int format = Format::Default, int filter = Filter::Default);
    static Ref<Image> Load(const String& path, int format = Format::Default, int filter = Filter::Default);
    // Tries again when memory runs out, calling CopeOutOfMemory between the tries.
    static Texture DecodeByteArray(const Bytes& data, int format, int filter);
    // Called with the number of failed tries; it only reports them.
    static void CopeOutOfMemory(int tryCount, const std::bad_alloc& error);

    // Encoded bytes: "gif", "png", "jpg" or null; the size in the header; the colour table of a GIF.
    static String GetFileFormat(const Bytes& data);
    static Size GetAreaSize(const Bytes& data);
    static int GetAlphaType(const Bytes& data);
    static std::optional<PaletteInfo> GetPaletteInfo(const Bytes& data);
    static Bytes OverwritePaletteData(const Bytes& image, const Bytes& palette);
    static Bytes OverwritePaletteData(Bytes image, const Bytes& palette, int imageOffset, int paletteOffset,
                                      int colors);
    static String GetOptionFile(const String& file);

    static int GetPowerOf2Value(int value);
    static RenderTextureFormat GetRenderTextureFormat(int format);
    static bool IsAlphaFormat(int format) { return format != Format::RGB24 && format != Format::RGB565; }

    // Life cycle
    void Use();
    void Unuse();
    // Use that never throws; a picture that cannot be loaded is logged by name and draws nothing.
    void CheckUse();
    // Drops the texture without any bookkeeping.
    void Release();
    void Dispose();
    bool IsDisposed() const { return isDisposed_; }
    // Visits every picture that is not disposed, oldest first. The visitor must not make or end any.
    static void All(const std::function<void(const Image&)>& visit);

    // Expiry, counted in painted frames. -1 frames stands for the global limit; a limit of 0 is none.
    void SetExpiration(bool yes, int validateFrames = -1);
    bool IsExpiration() const { return !lockExpiration_; }
    static void UnuseExpirationImages();
    static void SetSourceImageMaxCount(int count);
    static void SetSourceImageMaxPixels(int pixels);
    static void SetSourceImageValidateFrames(int frames);
    static int GetSourceImagePixels();

    const Texture& GetImage() const { return image_; }
    // Throws for a render target.
    engine::Texture* GetTexture2D() const;
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    int GetFormat() const { return format_; }
    void SetName(const String& name) { name_ = name; }
    const String& GetName() const { return name_; }
    String GetFullName() const;
    String ToString() const override;
    void SetStandardResolution(int width, int height);

    int GetAlphaType();
    void SetAlphaType(int type) { alphaType_ = type; }
    int GetAlpha() const { return alpha_; }
    void SetAlpha(int alpha);
    int GetTransparentColor() const { return transparentColor_; }
    void SetTransparentColor(int rgb) { transparentColor_ = rgb; }
    void SetTransparentEnabled(bool enabled);

    bool HasOptimize() const { return optimize_ != nullptr; }
    const ImageOptimization* GetOptimization() const { return optimize_.get(); }
    void LoadOptimize(const Bytes& data, const Array<Ref<Image>>& images);

    bool IsInAtlas() const { return atlasRegion_ && atlasRegion_->Valid; }
    Result SetImageAtlasId(int id);

    // Single pixels; main thread only. Without a texture they read white.
    engine::Color GetPixel(int x, int y) const;
    engine::Color GetPixelBilinear(float x, float y) const;
    int GetARGBPixel(int x, int y) const;
    int GetRGBPixel(int x, int y) const;
    int GetARGBPixelBilinear(float x, float y) const;
    int GetRGBPixelBilinear(float x, float y) const;
    void SetPixel(int x, int y, engine::Color color);
    void SetARGBPixel(int x, int y, int argb);
    void SetRGBPixel(int x, int y, int rgb);
    void Clear(int argb);
    void Clear(int x, int y, int width, int height, int argb);

    // Rectangles of pixels. Without a texture the readers answer nothing and the writers do nothing.
    std::vector<engine::Color> GetPixels(int x, int y, int w, int h) const;
    std::vector<engine::Color> GetNativePixels(int x, int y, int w, int h) const;
    std::vector<int> GetARGBPixels(int x, int y, int w, int h) const;
    std::vector<int> GetRGBPixels(int x, int y, int w, int h) const;
    void SetPixels(int x, int y, int w, int h, std::span<const engine::Color> pixels);
    void SetNativePixels(int x, int y, int w, int h, std::span<const engine::Color> pixels);
    void SetARGBPixels(int x, int y, int w, int h, std::span<const int> pixels);
    void SetRGBPixels(int x, int y, int w, int h, std::span<const int> pixels);
    void EraseColor(int argb);
    void EraseColor(int r, int g, int b, int a);

    void SetFilterMode(int filter);
    void SetWrapMode(bool repeat);
    void Resize(float scaleRatio);
    void Resize(int width, int height);
    void Resize(int width, int height, int srcX, int srcY, int srcWidth, int srcHeight);
    static void Resize(engine::Texture& texture, int newWidth, int newHeight, int filter);

    // A context that draws into this picture; null while it has no texture.
    Ref<Graphics> GetGraphics();

    void AddTextRenderTask(TextRenderTask task) { textRenderTasks_.push_back(std::move(task)); }
    void AddBalloonRenderTask(BalloonRenderTask task) { balloonRenderTasks_.push_back(std::move(task)); }
    // What the marks that the tools keep saw drawn into the picture, in its pixels, to be seen where it is shown.
    void AddMarkRenderTask(MediaDiagnostics::Mark mark) { markRenderTasks_.push_back(std::move(mark)); }
    // Scales the component to the surface's pixels.
    void AddTouchTask(const Ref<SurfaceBase>& surface, const Ref<TouchComponent>& component);
    void ClearRenderTasks();

    // Kept for the phone-style interface; they change nothing. Changed pixels are uploaded at the next draw.
    void Apply() {}
    static void DisposeBrightnessImages() {}
    static void SetCopeOutOfMemoryEnable(bool /*enable*/) {}

    // Main-thread milliseconds spent on asynchronous creation; the frame loop zeroes it.
    static inline std::atomic<std::int64_t> asyncImageTime_ = 0;

    Texture image_;
    WeakRef<ResourceManager> Resource;
    String name_ = "";
    int width_ = 0;
    int height_ = 0;
    // The size that the optimisation data's callers take the picture to have; 0 for its real one.
    int standardWidth_ = 0;
    int standardHeight_ = 0;
    // Config::checkCount when last loaded or drawn.
    int checkCount_ = 0;
    int renderQueue_ = 0;
    int imageAtlasId_ = NO_ATLAS;
    Ref<AtlasRegion> atlasRegion_;

    Bytes src_;
    Bytes optSrc_;
    String file_;
    String paletteFile_;
    bool useBin_ = false;
    // The file of the installation that the kept bytes came from, named when they cannot be decoded; null for bytes
    // that came from elsewhere.
    String installedFile_;

    std::vector<TextRenderTask> textRenderTasks_;
    std::vector<BalloonRenderTask> balloonRenderTasks_;
    std::vector<MediaDiagnostics::Mark> markRenderTasks_;
    std::vector<TouchTask> touchTasks_;
    bool IsRenderBalloon = true;

private:
    friend class ImageAtlas;
    friend class ImageExpiry;
    friend class ResourceManager;

    bool HasSource() const { return !src_.IsNull() || !file_.IsNull(); }
    int Area() const { return width_ * height_; }
    Bytes ReadFile(const String& file) const;
    Bytes ReadPictureBytes() const;
    Bytes ReadOptionBytes() const;
    void Decode();
    static Texture DecodeOnce(const Bytes& data, int format, int filter);
    static Texture MakeTexture(engine::Bitmap bitmap, int format, int filter);
    static Texture MakeRemakableTexture(engine::Bitmap bitmap, const Bytes& data, int format, int filter);
    static void FitToFormat(engine::Bitmap& bitmap, int format);
    void SetTexture(Texture texture);
    void CountArea(int area);
    String Label() const;
    // The texture that holds the pixels. When that is an atlas's, x and y move into the region.
    const engine::Texture* PixelSource(int& x, int& y) const;
    void LeaveAtlas();
    int ScanAlphaType() const;
    void TakeOver(Image& other);

    int format_ = DEFAULT_FORMAT;
    int rsId_ = -1;
    int rcId_ = -1;
    bool lockExpiration_ = false;
    int localSourceImageValidateFrames_ = -1;
    std::shared_ptr<const ImageOptimization> optimize_;
    int transparentColor_ = 0;
    bool isDisposed_ = false;
    bool isCreateImage_ = false;
    bool isForceExpiration_ = false;
    // Its file came with the game and cannot be decoded, which stays so while the game runs.
    bool damaged_ = false;
    int countedArea_ = 0;
    int alpha_ = 255;
    int alphaType_ = ALPHATYPE_UNKNOWN;
};

}  // namespace brix
