// Making pictures, loading them on demand and ending them.
#include "framework/media/image.h"

#include <mutex>
#include <new>

#include "engine/texture.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/surface_base.h"
#include "framework/forms/touch_component.h"
#include "framework/graphics/graphics.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/io/storage.h"
#include "framework/io/stream_util.h"
#include "framework/media/image_atlas_manager.h"
#include "framework/media/image_expiry.h"
#include "framework/media/image_optimization.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

// What a picture in a file is taken to measure until it has been decoded.
constexpr int UNDECODED_SIZE = 240;
// A decode that runs out of memory is tried again this often before its error is passed on.
constexpr int DECODE_TRIES = 3;

// A worker first waits this long, then asks the main thread every ASYNC_POLL_MS whether the frame
// still has budget.
constexpr int ASYNC_START_DELAY_MS = 50;
constexpr int ASYNC_POLL_MS = 10;
constexpr int ASYNC_BUDGET_PER_FRAME_MS = 10;

// The pictures not yet disposed, in order of creation. The mutex guards the list, so it must be
// held for every access.
struct Registry {
    std::mutex mutex;
    std::vector<const Image*> images;
};

Registry& AllImages() {
    static auto& registry = *new Registry;  // Pictures in static variables may outlive any other static.
    return registry;
}

// Runs from Dispose and again from the destructor; the second time the list no longer holds the
// picture and the erase does nothing.
void Unregister(const Image* image) {
    ImageExpiry::GetInstance().Remove(*image);
    const std::lock_guard lock(AllImages().mutex);
    std::erase(AllImages().images, image);
}

// Default and Point give Point; Bilinear and Trilinear both give Linear.
engine::Filter ToEngineFilter(int filter) {
    return filter > Image::Filter::Point ? engine::Filter::Linear : engine::Filter::Point;
}

// Cuts off to whole pixels: at a ratio of 150, 15 becomes 22. The small addition keeps a product
// that rounding left just under a whole number from losing a pixel.
int ScaleToSurface(int value, const SurfaceBase& surface) {
    return static_cast<int>(value * surface.GetScaleRatio() / 100 + 0.01f);
}

}  // namespace

// The other constructors all delegate to this one in the end, so a picture is registered exactly
// once.
Image::Image() {
    const std::lock_guard lock(AllImages().mutex);
    AllImages().images.push_back(this);
}

Image::Image(Texture texture, int format) : Image() {
    if (format != Format::Default) format_ = format;
    SetTexture(std::move(texture));
}

// A lazy picture always decodes with the default format and filter.
Image::Image(const Bytes& src, int /*format*/, int /*filter*/) : Image() {
    // Takes the size from the encoded bytes without decoding the pixels, so layout can use it
    // before the first drawing.
    src_ = src;
    const Size size = GetAreaSize(src);
    width_ = size.Width;
    height_ = size.Height;
}

Image::Image(const String& file, int format, int filter) : Image(file, nullptr, format, filter) {}

// The -1 for rsId_ makes ReadFile look in the packaged media instead of a record's archive.
Image::Image(const String& file, const String& paletteFile, int format, int filter)
    : Image(-1, -1, file, paletteFile, format, filter) {}

Image::Image(int rsId, int rcId, const String& file, const String& paletteFile, int /*format*/, int /*filter*/)
    : Image() {
    rsId_ = rsId;
    rcId_ = rcId;
    file_ = file;
    paletteFile_ = paletteFile;
    width_ = height_ = UNDECODED_SIZE;
}

Image::~Image() {
    CountArea(0);
    Unregister(this);
}

void Image::All(const std::function<void(const Image&)>& visit) {
    // The lock stays held during the visits and std::mutex is not recursive, which is why a
    // visitor must not make or dispose of a picture.
    const std::lock_guard lock(AllImages().mutex);
    for (const Image* image : AllImages().images) visit(*image);
}

void Image::SetTexture(Texture texture) {
    image_ = std::move(texture);
    // Without a texture the size stays as it was, so a lazy picture keeps its provisional one.
    if (!image_) return;
    width_ = image_->Width();
    height_ = image_->Height();
    CountArea(Area());
}

// Adds only the change to the shared total: going from 100 to 250 adds 150, and a later 0 takes
// 250 off again. Repeating a call with the same area therefore changes nothing.
void Image::CountArea(int area) {
    if (!Config::COUNT_ENABLE) area = 0;
    if (area != countedArea_) Config::createImageArea += area - std::exchange(countedArea_, area);
}

Ref<Image> Image::CreateImage(int width, int height, int format, int filter) {
    return MainThread::RunOnUiThread([=] {
        const int pixelFormat = format == Format::Default ? Format::RGB24 : format;
        auto image = MakeRef<Image>(std::make_shared<engine::Texture>(width, height), pixelFormat);
        image->SetFilterMode(filter);
        // Only formats without alpha are cleared to black here.
        if (!IsAlphaFormat(pixelFormat)) image->Clear(Graphics::BLACK);
        image->isCreateImage_ = true;
        // Drawn pixels have no source to be decoded from again, so the picture starts out locked
        // against expiry.
        image->lockExpiration_ = true;
        ImageExpiry::GetInstance().Add(*image, image->Area());
        return image;
    });
}

Ref<Image> Image::CreateImage(std::span<const int> rgb, int width, int height, int format, int filter) {
    Ref<Image> image = CreateImage(width, height, format, filter);
    image->SetRGBPixels(0, 0, width, height, rgb);
    return image;
}

Ref<Image> Image::CreateAsyncImage(CreateAsyncMethod method) {
    // The closure below holds a Ref to this picture, so it lives until it is filled even if the
    // caller lets go of it.
    auto image = MakeRef<Image>();
    // Testing the budget on the main thread also makes the creations take turns.
    const auto createWithinBudget = [image, method = std::move(method)] {
        // Tested before the work, so a frame can overrun: at 9 ms spent another creation still
        // starts, at 10 it has to wait for the frame loop's reset.
        if (asyncImageTime_ >= ASYNC_BUDGET_PER_FRAME_MS) return false;
        const std::int64_t start = JSystem::CurrentTimeMillis();
        // The method must return a picture, as its result is dereferenced unchecked.
        image->TakeOver(*method());
        // The clock may be set back in between; a negative span would enlarge the budget.
        asyncImageTime_ += std::max<std::int64_t>(JSystem::CurrentTimeMillis() - start, 0);
        return true;
    };
    JThread::Run([createWithinBudget] {
        JThread::Sleep(ASYNC_START_DELAY_MS);
        while (!MainThread::RunOnUiThread(createWithinBudget)) JThread::Sleep(ASYNC_POLL_MS);
    });
    return image;
}

// All but the expiry limit, the atlas region and the queues.
void Image::TakeOver(Image& other) {
    // Ties the members of either picture into one tuple of references, so a single assignment
    // copies them in order. A new member is carried over only if it is listed here.
    const auto stateOf = [](Image& i) {
        return std::tie(i.name_, i.Resource, i.width_, i.height_, i.format_, i.src_, i.optSrc_, i.file_, i.paletteFile_,
                        i.rsId_, i.rcId_, i.useBin_, i.lockExpiration_, i.isCreateImage_, i.isForceExpiration_,
                        i.standardWidth_, i.standardHeight_, i.optimize_, i.checkCount_, i.transparentColor_, i.alpha_,
                        i.alphaType_, i.renderQueue_, i.imageAtlasId_, i.damaged_);
    };
    stateOf(*this) = stateOf(other);
    // Left out of the tuple because the area has to be counted as well. Both pictures then share
    // one texture, and each counts its area until it lets go.
    SetTexture(other.image_);
}

void Image::CopeOutOfMemory(int tryCount, const std::bad_alloc& error) {
    Log::Info(Concat("Image.CopeOutOfMemory : try ", tryCount, " ", error.what()));
}

Image::Texture Image::DecodeByteArray(const Bytes& data, int format, int filter) {
    for (int tryCount = 1;; ++tryCount) {
        try {
            return DecodeOnce(data, format, filter);
        } catch (const std::bad_alloc& error) {
            // Failures 1 and 2 are reported and tried again; the third leaves with its original
            // exception. Other errors, such as bytes that are not a picture, leave at the first
            // try.
            if (tryCount == DECODE_TRIES) throw;
            CopeOutOfMemory(tryCount, error);
        }
    }
}

Image::Texture Image::DecodeOnce(const Bytes& data, int format, int filter) {
    std::optional<engine::Bitmap> bitmap = engine::DecodeImage(data.Span());
    if (!bitmap) throw IllegalFileException("the bytes are not a picture");
    return MakeTexture(std::move(*bitmap), format, filter);
}

// Makes every pixel opaque for RGB24 and RGB565 and leaves the colours alone. Format::Default
// counts as having alpha.
void Image::FitToFormat(engine::Bitmap& bitmap, int format) {
    if (!IsAlphaFormat(format)) {
        for (engine::Color& pixel : bitmap.pixels) pixel.a = 0xFF;
    }
}

Image::Texture Image::MakeTexture(engine::Bitmap bitmap, int format, int filter) {
    FitToFormat(bitmap, format);
    auto texture = std::make_shared<engine::Texture>(std::move(bitmap));
    texture->SetFilter(ToEngineFilter(filter));
    return texture;
}

// The bytes stay the package's own, so the pixels can be decoded from them again while they are not needed.
Image::Texture Image::MakeRemakableTexture(engine::Bitmap bitmap, const Bytes& data, int format, int filter) {
    FitToFormat(bitmap, format);
    // The closure keeps its own handle on the bytes and repeats FitToFormat, so remade pixels get
    // the same alpha as the first ones.
    auto texture = std::make_shared<engine::Texture>(std::move(bitmap), [data, format] {
        std::optional<engine::Bitmap> again = engine::DecodeImage(data.Span());
        if (!again) throw IllegalFileException("the bytes are not a picture");
        FitToFormat(*again, format);
        return std::move(*again);
    });
    texture->SetFilter(ToEngineFilter(filter));
    return texture;
}

Ref<Image> Image::Load(const Bytes& data, int format, int filter) {
    return Load(data, std::nullopt, format, filter);
}

// Pixels decoded beforehand skip DecodeByteArray and its retries. The resulting picture has a
// texture but neither src_ nor file_, which Use, Unuse and SetExpiration treat as having no
// source.
Ref<Image> Image::Load(const Bytes& data, std::optional<engine::Bitmap> decoded, int format, int filter) {
    Texture texture = decoded ? MakeRemakableTexture(std::move(*decoded), data, format, filter)
                              : DecodeByteArray(data, format, filter);
    auto image = MakeRef<Image>(std::move(texture), format);
    image->alphaType_ = GetAlphaType(data);
    return image;
}

Ref<Image> Image::Load(InputStream& stream, int format, int filter) {
    return Load(StreamUtil::Read(stream), format, filter);
}

Ref<Image> Image::Load(const String& path, int format, int filter) {
    const Bytes data = Storage::Read(Storage::MEDIA_RESOURCE, false, path);
    if (!data) throw FileNotFoundException(path);
    return Load(data, format, filter);
}

// An entry that the archive lacks gives null, which Decode reports as a missing picture.
Bytes Image::ReadFile(const String& file) const {
    if (rsId_ == -1) return Storage::Read(Storage::MEDIA_RESOURCE, false, file);
    const JarInflater& jar = ResourceManager::OpenJarCache(rsId_, rcId_);
    return jar.Exist(file) ? jar.GetData(file) : nullptr;
}

// Bytes in memory win over the file. A separate palette file is written over the picture's own
// colour table before decoding.
Bytes Image::ReadPictureBytes() const {
    if (src_) return src_;
    const Bytes picture = ReadFile(file_);
    return paletteFile_.IsNull() ? picture : OverwritePaletteData(picture, ReadFile(paletteFile_));
}

Bytes Image::ReadOptionBytes() const {
    // Null makes LoadOptimize keep what it has, so data loaded once survives the texture being
    // dropped and decoded again.
    if (optimize_) return nullptr;
    return optSrc_ || file_.IsNull() ? optSrc_ : ReadFile(GetOptionFile(file_));
}

void Image::Decode() {
    const Bytes picture = ReadPictureBytes();
    // Missing bytes are reported without an exception and without setting damaged_, so the next
    // Use looks for them again.
    if (!picture) {
        Log::Info("Image.use() 失敗 [" + name_ + "]" + (file_.IsNull() ? "" : " file=" + file_));
        MediaDiagnostics::ReportMissing(Label());
        return;
    }
    // A picture of the installation that cannot be decoded is a damaged file, named with its archive.
    const auto decode = [&] { return DecodeByteArray(picture, Format::Default, Filter::Default); };
    const bool ownFile = !src_ && !file_.IsNull();
    const String source = !ownFile      ? installedFile_
                          : rsId_ == -1 ? file_
                                        : RecordStore::GetFileName(rsId_, rcId_) + "/" + file_;
    Texture texture = source.IsNull() ? decode() : DamagedFileException::Guard(source, decode);
    // Comes before SetTexture: if reading this data throws, the picture still has no texture and
    // does not pass for a loaded one.
    LoadOptimize(ReadOptionBytes(), nullptr);
    SetTexture(std::move(texture));
    format_ = DEFAULT_FORMAT;
    // A type set by the caller or found earlier is kept.
    if (alphaType_ == ALPHATYPE_UNKNOWN) alphaType_ = GetAlphaType(picture);

    // The picture is entered before the limits are enforced, so that its own area counts towards
    // them.
    ImageExpiry::GetInstance().Add(*this, Area());
    ImageExpiry::GetInstance().EnforceLimits();
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    // The id outlasts the texture, so a picture that was dropped goes back to its atlas when it is
    // decoded again.
    if (imageAtlasId_ != NO_ATLAS && atlases.IsEnabled()) atlases.ImageToAtlas(imageAtlasId_, RefOf(this));
}

void Image::Use() {
    MainThread::RunOnUiThread([this] {
        // Tested on the main thread, where the decoding also happens, so two callers cannot both
        // find the texture absent and decode it twice. A disposed picture has lost its source and
        // stops here too.
        if (image_ || IsInAtlas() || !HasSource() || damaged_) return;
        try {
            Decode();
        } catch (const DamagedFileException&) {
            // Decoding it again at every drawing would only fail again.
            damaged_ = true;
            throw;
        }
    });
}

// A damaged file is reported once per picture: after the first failure damaged_ makes Use return
// quietly.
void Image::CheckUse() {
    if (image_ || IsInAtlas()) return;
    try {
        Use();
    } catch (const std::exception& error) {
        Log::Info("imageCheckUse " + Label(), error);
        MediaDiagnostics::ReportMissing(Label());
        ReportIgnored(error);
        IApplication::TellDamagedInstallation(error);
    }
}

// Drops the texture but keeps the source, so the next Use can decode it again. A picture that has
// only its texture is left alone, since nothing could restore it.
void Image::Unuse() {
    if (!isCreateImage_ && !HasSource()) return;
    MainThread::RunOnUiThread([this] {
        Release();
        ImageExpiry::GetInstance().Remove(*this);
        LeaveAtlas();
    });
}

void Image::Release() {
    MainThread::RunOnUiThread([this] {
        image_.reset();
        CountArea(0);
    });
}

void Image::LeaveAtlas() {
    if (atlasRegion_) ImageAtlasManager::GetInstance().RemoveAtlas(RefOf(this));
}

void Image::Dispose() {
    MainThread::RunOnUiThread([this] {
        Release();
        LeaveAtlas();
        optimize_.reset();
        // Without bytes or file names HasSource is false, so a later Use cannot bring the picture
        // back.
        src_ = optSrc_ = nullptr;
        file_ = paletteFile_ = nullptr;
        // The counts have to come down before ClearRenderTasks empties the list, as that method
        // does not touch them.
        for (const TouchTask& task : touchTasks_) {
            --task.Component->hasCount;
            if (task.Component->option) --task.Component->option->hasCount;
        }
        ClearRenderTasks();
        width_ = height_ = 0;
        isDisposed_ = true;
        Unregister(this);
    });
}

void Image::SetExpiration(bool yes, int validateFrames) {
    // Such a picture, for instance one from Load, is not entered for expiry by Decode or
    // CreateImage, so it has to be entered or removed here. For the others only the lock and the
    // frame limit change.
    if (!HasSource() && !isCreateImage_) {
        isForceExpiration_ = true;
        if (!yes) {
            ImageExpiry::GetInstance().Remove(*this);
        } else if (image_) {
            ImageExpiry::GetInstance().Add(*this, 0);
        }
    }
    lockExpiration_ = !yes;
    localSourceImageValidateFrames_ = validateFrames;
}

void Image::UnuseExpirationImages() {
    ImageExpiry::GetInstance().ExpireUnused();
}

void Image::SetSourceImageMaxCount(int count) {
    ImageExpiry::GetInstance().sourceImageMaxCount_ = count;
}

void Image::SetSourceImageMaxPixels(int pixels) {
    ImageExpiry::GetInstance().sourceImageMaxPixels_ = pixels;
}

void Image::SetSourceImageValidateFrames(int frames) {
    ImageExpiry::GetInstance().sourceImageValidateFrames_ = frames;
}

int Image::GetSourceImagePixels() {
    return ImageExpiry::GetInstance().Pixels();
}

Image::Result Image::SetImageAtlasId(int id) {
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    if (!atlases.IsEnabled()) return Result::Failure;
    // Must precede the new id: a picture decoded here would otherwise be put into the new atlas by
    // Decode already, and then again below.
    CheckUse();
    atlases.AtlasToImage(RefOf(this));
    imageAtlasId_ = id;
    if (id == NO_ATLAS) return Result::Success;
    // On failure for want of a texture the id stays set, and a later Decode still places the
    // picture.
    return image_ ? atlases.ImageToAtlas(id, RefOf(this)) : Result::Failure;
}

void Image::LoadOptimize(const Bytes& data, const Array<Ref<Image>>& images) {
    if (!data) return;
    ByteArrayInputStream stream(data);
    optimize_ = std::make_shared<ImageOptimization>(stream, images);
}

engine::Texture* Image::GetTexture2D() const {
    if (image_ && image_->IsTarget()) throw InvalidOperationException("2Dテクスチャ以外で呼び出されました");
    return image_.get();
}

// Acts on the present texture only. Nothing is remembered, so a picture that is decoded again
// starts with the default filter.
void Image::SetFilterMode(int filter) {
    MainThread::RunOnUiThread([&] {
        if (image_) image_->SetFilter(ToEngineFilter(filter));
    });
}

void Image::SetWrapMode(bool repeat) {
    MainThread::RunOnUiThread([&] {
        if (image_) image_->SetWrap(repeat ? engine::Wrap::Repeat : engine::Wrap::Clamp);
    });
}

void Image::SetStandardResolution(int width, int height) {
    standardWidth_ = width;
    standardHeight_ = height;
}

String Image::GetFullName() const {
    const Ref<ResourceManager> package = Resource.Lock();
    // The reference to the package is weak; once the package is gone the bare name is used.
    if (!package || package->GetFolderName().IsNullOrEmpty()) return name_;
    return package->GetFolderName() + "/" + name_;
}

String Image::Label() const {
    return "picture " + (file_.IsNull() ? GetFullName() : file_);
}

String Image::ToString() const {
    return "[" + name_ + "] " + GetTypeName();
}

Ref<Graphics> Image::GetGraphics() {
    return MainThread::RunOnUiThread([this] { return image_ ? MakeRef<Graphics>(RefOf(this)) : nullptr; });
}

// Scales the caller's component in place, so adding the same one twice would scale it twice.
void Image::AddTouchTask(const Ref<SurfaceBase>& surface, const Ref<TouchComponent>& component) {
    for (int* value : {&component->x, &component->y, &component->width, &component->height}) {
        *value = ScaleToSurface(*value, *surface);
    }
    touchTasks_.push_back({surface, component});
}

void Image::ClearRenderTasks() {
    textRenderTasks_.clear();
    balloonRenderTasks_.clear();
    markRenderTasks_.clear();
    touchTasks_.clear();
}

}  // namespace brix
