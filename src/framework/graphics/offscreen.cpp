// The life, size and settings of an offscreen target.
#include "framework/graphics/offscreen.h"

#include <algorithm>
#include <utility>

#include "engine/camera.h"
#include "engine/gpu.h"
#include "engine/texture.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/blur.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

// The caller's order is added to this: order 3 gives the camera -97.
constexpr int CAMERA_ORDER_BASE = -100;
constexpr int SIZE_MIN = 32;
// Every device renders the first size; none is asked for more than the second.
constexpr int RESOLUTION_SAFE = 1024;
constexpr int RESOLUTION_MAX = 8192;

// Holds a reference to each target from CreateOffscreen until its Dispose. The vector is never
// deleted, so no target is destroyed by static destruction at exit.
std::vector<Ref<Offscreen>>& LiveOffscreens() {
    static auto* offscreens = new std::vector<Ref<Offscreen>>;
    return *offscreens;
}

// Lowers the density until the longer side fits the limit. With 1500 x 900, density 4 and a limit
// of 4096, 6000 and 4500 are too long and 3000 fits, so the result is 2. It stops at 1 even if the
// bare size is over the limit.
int AdjustDensity(int width, int height, int requested) {
    const int limit = std::clamp(engine::Gpu::Get().MaxTextureSize(), RESOLUTION_SAFE, RESOLUTION_MAX);
    int density = requested;
    while (density > 1 && std::max(width, height) * density > limit) --density;

    static bool warned = false;
    // The exchange comes last, so the flag is used up only when a message is really due; later
    // reductions, of whatever target, stay silent.
    if (density != requested && Config::DEBUG && !std::exchange(warned, true)) {
        Log::Info(String("オフスクリーンの解像度が最大サイズを超えたため、density が ") + requested + " から " +
                  density + " へ低下しました。");
    }
    return density;
}

// Targets hold 8 bits per channel, so the narrow formats are never what they were asked to be.
void WarnOfNarrowFormat(int format) {
    if (!Config::PRINT) return;
    const Image::RenderTextureFormat asked = Image::GetRenderTextureFormat(format);
    if (asked == Image::RenderTextureFormat::RGB565) Log::Info("RGB565 は使用しないでください。");
    if (asked == Image::RenderTextureFormat::ARGB4444) Log::Info("ARGB4444 は使用しないでください。");
}

}  // namespace

Offscreen::Offscreen() = default;
// Defined here because the unique_ptr members need the full types of Camera, Graphics and Blur,
// which the header only declares.
Offscreen::~Offscreen() = default;

Ref<Offscreen> Offscreen::CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender, GetLayoutMethod layout,
                                          int order, int density) {
    return IApplication::RunOnUiThread([&] {
        auto offscreen = MakeRef<Offscreen>();
        Offscreen* self = offscreen.Get();
        self->DynamicRender = std::move(dynamicRender);
        self->StaticRedner = std::move(staticRender);
        self->GetLayout = std::move(layout);
        self->density_ = std::max(density, 1);
        // Needs a non-empty layout delegate, which is called right here. It creates image_ and the
        // dynamic Graphics, so the image exists before the static Graphics is made.
        self->ApplyLayout();
        self->graStatics_ = std::make_unique<Graphics>(*self, false);
        // The callbacks hold a bare pointer, so the camera does not keep its owner alive; Dispose
        // therefore drops the camera before the list's reference.
        self->camera_ = std::make_unique<engine::Camera>(
            CAMERA_ORDER_BASE + order, [self] { self->OnLateUpdate(); }, [self] { self->OnPostRender(); });
        LiveOffscreens().push_back(offscreen);
        return offscreen;
    });
}

void Offscreen::Dispose() {
    IApplication::RunOnUiThread([this] {
        // The list may hold the last other reference; this one keeps the object alive until the
        // lambda ends.
        const Ref<Offscreen> self = RefOf(this);
        // The analyzer takes RefOf's test for a null pointer to mean that `this` may be one.
        dispose_ = true;  // NOLINT(clang-analyzer-core.NullDereference)
        camera_.reset();
        std::erase(LiveOffscreens(), self);
        // While a paint is open its Graphics and image must stay, so nothing is destroyed here;
        // IsAlive already answers false.
        if (openPaints_ == 0) Destroy();
    });
}

bool Offscreen::IsLaidOutBy(const Object& owner) {
    return std::ranges::any_of(LiveOffscreens(),
                               [&](const Ref<Offscreen>& target) { return target->LayoutOwner == &owner; });
}

void Offscreen::DisposeAll() {
    // Dispose takes its target off the list, which ends the loop. Reading the back anew each time
    // avoids iterators that the erasure would invalidate.
    IApplication::RunOnUiThread([] {
        while (!LiveOffscreens().empty()) LiveOffscreens().back()->Dispose();
    });
}

// Clearing the delegates also frees whatever they captured, including references that could lead
// back to this target.
void Offscreen::Destroy() {
    ReleaseImage();
    graDynamics_.reset();
    graStatics_.reset();
    blurObject_.reset();
    lastRenderMaterials_.clear();
    DynamicRender = StaticRedner = nullptr;
    GetLayout = nullptr;
    isEmpty_ = true;
}

void Offscreen::ReleaseImage() {
    if (!image_) return;
    image_->Dispose();
    image_->ClearRenderTasks();
    image_ = nullptr;
}

// Runs once the camera reaches its late update: the layout is followed first, then the lock is
// lifted so that this frame may draw a picture.
void Offscreen::OnLateUpdate() {
    if (!IsAlive() || !GetLayout) return;
    ApplyLayout();
    postRenderLocK_ = false;
}

// A layout of 600 x 400 at density 2 asks for 1200 x 800, which Rebuild rounds up to 2048 x 1024;
// the standard resolution is then 1024 x 512.
void Offscreen::ApplyLayout() {
    Layout layout = GetLayout();
    useDensity_ = AdjustDensity(layout.width, layout.height, density_);
    layout.width *= useDensity_;
    layout.height *= useDensity_;
    Rebuild(layout, false);
    // Drawn elsewhere, the picture shows at its logical size.
    const bool dense = useDensity_ > 1;
    image_->SetStandardResolution(dense ? GetWidth() / useDensity_ : 0, dense ? GetHeight() / useDensity_ : 0);
}

// Refused with false while a paint is open, since a rebuild replaces the dynamic Graphics. The
// size is taken as it is, without the density, and a target with a layout delegate returns to its
// layout at the next late update.
bool Offscreen::Resize(int width, int height, int format, int filterMode, bool force) {
    return IApplication::RunOnUiThread([&] {
        return IsAlive() && openPaints_ == 0 && Rebuild({width, height, format, filterMode}, force);
    });
}

bool Offscreen::Rebuild(const Layout& layout, bool force) {
    const int width = std::max(Image::GetPowerOf2Value(layout.width), SIZE_MIN);
    const int height = std::max(Image::GetPowerOf2Value(layout.height), SIZE_MIN);
    const int format = layout.format == Image::Format::Default ? Image::Format::ARGB32 : layout.format;
    const bool hasAlpha = Image::IsAlphaFormat(format);
    const auto kind = hasAlpha ? engine::Texture::Kind::Target : engine::Texture::Kind::OpaqueTarget;

    // Without an image the width reads 0 while the wanted one is at least SIZE_MIN, so the test is
    // settled before image_ is dereferenced.
    const bool rebuild = force || width != GetWidth() || height != GetHeight() || image_->image_->GetKind() != kind;
    if (rebuild) {
        auto texture = std::make_shared<engine::Texture>(width, height, kind);
        ReleaseImage();
        image_ = MakeRef<Image>(std::move(texture), format);
        image_->SetName("Offscreen");
        WarnOfNarrowFormat(format);
        graDynamics_ = std::make_unique<Graphics>(*this, true);
        // The static Graphics is kept and pointed at the new image, whereas the dynamic one is
        // replaced. It is null during the first layout and in one-time targets.
        if (graStatics_) graStatics_->Init(image_);
        isEmpty_ = clear_ = true;
    }
    // Filter and alpha type are set on each call, so a change of filter takes effect without a new
    // texture.
    image_->SetFilterMode(layout.filterMode == Image::Filter::Default ? Image::DEFAULT_FILTER : layout.filterMode);
    image_->SetAlphaType(hasAlpha ? Image::ALPHATYPE_ALPHATEST : Image::ALPHATYPE_OPAQUE);
    return rebuild;
}

int Offscreen::GetWidth() const {
    return image_ ? image_->GetWidth() : 0;
}

int Offscreen::GetHeight() const {
    return image_ ? image_->GetHeight() : 0;
}

void Offscreen::Clear(int color) {
    IApplication::RunOnUiThread([&] {
        if (!IsAlive()) return;
        isEmpty_ = true;
        const engine::TargetScope scope(image_->image_.get());
        // A format without alpha gets the bits of BLACK added, so that the clear is opaque
        // whatever alpha was passed.
        const int opaque = Image::IsAlphaFormat(image_->GetFormat()) ? 0 : Graphics::BLACK;
        engine::Gpu::Get().Clear({.color = engine::Color::FromArgb(color | opaque)});
    });
}

void Offscreen::Clear(int r, int g, int b, int a) {
    Clear(Graphics::GetColorOfRGB(r, g, b, a));
}

void Offscreen::Render() {
    IApplication::RunOnUiThread([this] {
        // Lifting the lock first lets a picture be drawn even if this frame already has one.
        postRenderLocK_ = false;
        OnPostRender();
    });
}

void Offscreen::Render(const Ref<Image>& image, RenderMethod render) {
    IApplication::RunOnUiThread([&] {
        const IApplication* app = IApplication::GetCurrentApp();
        if (rendering_ || (app && app->IsRendering())) {
            Log::Info("Offscreen#Render:アプリケーションがレンダリング中の為、この関数は実行出来ません。");
            return;
        }
        image->CheckUse();
        // This target has no camera, layout or static Graphics and is not on the live list, so it
        // is disposed by the scope exit, on an exception too.
        const auto once = MakeRef<Offscreen>();
        const ScopeExit dispose([&] { once->Dispose(); });
        once->DynamicRender = std::move(render);
        const int width = image->GetWidth(), height = image->GetHeight();
        once->Rebuild({width, height, image->GetFormat()}, true);
        once->DrawPicture();

        // The target may be larger than the image, and its rows count from the bottom. A 300 x 200
        // image in a 512 x 256 target is read from y = 56.
        const engine::PixelRect topLeft{0, once->GetHeight() - height, width, height};
        image->SetNativePixels(0, 0, width, height, once->image_->image_->GetPixels(topLeft));
        image->SetAlphaType(Image::ALPHATYPE_UNKNOWN);
    });
}

// Positions are in logical pixels with y down and grow with the density; depth and scale do not.
// At density 2, (10, 5) at depth 3 moves by (20, -10, -3).
engine::Matrix4 Offscreen::MakePlacement(float x, float y, float depth, float scaleX, float scaleY) const {
    return engine::Matrix4::Translation(useDensity_ * x, -y * useDensity_, -depth) *
           engine::Matrix4::Scale(scaleX, scaleY, 1);
}

void Offscreen::SetStaticsTransform(float x, float y, float depth, float scaleX, float scaleY) {
    SetStaticsTransform(MakePlacement(x, y, depth, scaleX, scaleY));
}

void Offscreen::SetStaticsTransform(const engine::Matrix4& matrix) {
    staticTransformGen_ = matrix;
    // Drops the placements set by id, so that all static mesh managers follow the new general one.
    staticTransform_.clear();
}

void Offscreen::SetMultiStaticsTransform(int id, int x, int y, int depth, float scaleX, float scaleY) {
    SetMultiStaticsTransform(id, MakePlacement(x, y, depth, scaleX, scaleY));
}

void Offscreen::SetMultiStaticsTransform(int id, const engine::Matrix4& matrix) {
    // Ids skipped on the way get a copy of the general placement: setting id 3 on an empty list
    // fills 0 to 2 with it. A negative id makes at() throw.
    if (id >= std::ssize(staticTransform_)) staticTransform_.resize(id + 1, staticTransformGen_);
    staticTransform_.at(id) = matrix;
}

void Offscreen::SetDynamicsTransform(float x, float y, float depth, float scaleX, float scaleY) {
    SetDynamicsTransform(MakePlacement(x, y, depth, scaleX, scaleY));
}

void Offscreen::SetBlur(bool blur) {
    if (blur == blur_ || !IsAlive()) return;
    blur_ = blur;
    // The first call to get this far enables the blur, as blur_ starts false; the object is then
    // kept through later switches until Destroy.
    if (!blurObject_) blurObject_ = std::make_unique<Blur>();
    blurObject_->enabled = blur;
    blurFrame_ = 0;
    if (!blur) return;
    // Texts and balloons would stay sharp on top of the blur.
    guiSkip_ = true;
    image_->ClearRenderTasks();
}

}  // namespace brix
