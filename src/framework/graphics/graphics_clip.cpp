// The clip rectangle and figure clips. Geometry is clipped by the stencil, which is rewritten only when the clip has
// changed; labels and plain pictures on the screen are clipped by the GUI group.
#include <algorithm>
#include <utility>

#include "engine/screen.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics_internal.h"
#include "framework/platform/log.h"
#include "framework/platform/velto_plugin.h"

namespace brix {

// Stores the clip even while clipping is disabled; CheckClip is called here for its warning alone.
void Graphics::_setClip(float x, float y, float w, float h) {
    CheckClip();
    StoreClip({x, y, w, h});
}

void Graphics::StoreClip(const Box& clip) {
    auto toPixel = [](float edge) { return ToInt(edge + 0.01f); };
    clipRect_ = clip;
    clipRegion_ = {toPixel(clip.x), toPixel(clip.y), toPixel(clip.x + clip.width), toPixel(clip.y + clip.height)};
    ResetRenderCache();
}

RectangleF Graphics::MapClip(float x, float y, float w, float h) {
    // Opened before x and y are read, because it may set them to 0, and kept open while
    // GetTransRect uses the moved transform.
    const RenderMatrixScope scope(*this, x, y);
    return GetTransRect(x, y, w, h);
}

void Graphics::SetClip(float x, float y, float w, float h) {
    const RectangleF mapped = MapClip(x, y, w, h);
    _setClip(mapped.left, mapped.top, mapped.Width(), mapped.Height());
}

void Graphics::ClipRect(float x, float y, float width, float height, bool push) {
    if (push) PushClip();
    const RectangleF mapped = MapClip(x, y, width, height);
    const RectangleF clip = EdgesOf(clipRect_);
    const float left = std::max(mapped.left, clip.left);
    const float top = std::max(mapped.top, clip.top);
    // Rectangles that do not meet give an empty clip, not a negative one: with a clip of 0..100
    // and a mapped 120..150, 100 - 120 = -20 becomes 0.
    _setClip(left, top, std::max(0.f, std::min(mapped.right, clip.right) - left),
             std::max(0.f, std::min(mapped.bottom, clip.bottom) - top));
}

void Graphics::ClearClip() {
    StoreClip(renderRect_);
}

void Graphics::PushClip() {
    clipStack_.push_back(clipRect_);
}

void Graphics::PushClip(float x, float y, float w, float h) {
    PushClip();
    SetClip(x, y, w, h);
}

void Graphics::PopClip() {
    // The saved clip is already mapped, so SetClip would transform it twice. An empty stack leaves
    // the clip as it is.
    if (const auto saved = PopSaved(clipStack_)) StoreClip(*saved);
}

Rect Graphics::GetClip() const {
    Box clip = clipRect_;
    // Takes off the margin beside a centred canvas: a screen of 1920 and a canvas of 1280 move x
    // by 320. The size is not changed.
    if (IApplication::screenLimit_) clip.x -= (engine::screen::Width() - Canvas::GetInstance().GetWidth()) * 0.5f;
    if (Config::Platform() == Platforms::x86 && VeltoPlugin::GetSteamScreenSize().Height < engine::screen::Height()) {
        clip.y -= (engine::screen::Height() - Canvas::GetInstance().GetHeight()) * 0.5f;
    }
    return Rect(ToInt(clip.x), ToInt(clip.y), ToInt(clip.width), ToInt(clip.height));
}

bool Graphics::CheckClip() const {
    static int clipWarning = 0;
    if (!clipEnable_ && clipWarning++ == 0 && Config::PRINT) Log::Info("クリップが無効です");
    return clipEnable_;
}

bool Graphics::SetClipEnable(bool enable) {
    clipEnable_ = enable;
    // Forgets the region last written, so that the next UpdateGLClip acts even if the rectangle is
    // the same.
    clipRegionGL_.reset();
    ResetRenderCache();
    return true;
}

void Graphics::PushClipEnable() {
    clipEnableStack_.push_back(clipEnable_);
}

bool Graphics::PushClipEnable(bool enable) {
    PushClipEnable();
    return SetClipEnable(enable);
}

void Graphics::PopClipEnable() {
    if (const auto saved = PopSaved(clipEnableStack_)) SetClipEnable(*saved);
}

void Graphics::UpdateGLClip() {
    if (UsesFigureClip() || clipRegionGL_ == clipRegion_) return;
    // Recorded even when no stencil is written below, which is why SetClipEnable has to clear it.
    clipRegionGL_ = clipRegion_;
    // Pictures and static layers are rendered long after they are drawn, so no stencil can be kept for them.
    if (clipEnable_ && (isGUI_ || offscreen_)) ResetStencil("* UpdateGLClip");
}

void Graphics::ResetStencil(const char* clipLogName) {
    // What is still waiting was drawn under the old stencil and must be sent before that is
    // cleared.
    FlushBatch();
    GLClear(true, false, true);
    if (!clipLogName) return;

    const Ref<Material> forced = std::exchange(renderForceMaterial_, nullptr);
    setFigureClip_ = true;
    isFigureClipMask_ = false;
    const ScopeExit restore([&] {
        setFigureClip_ = false;
        SetMaterial(forced);
    });
    const Box region = BoxOf(clipRegion_);
    FillClipRect(region.x, region.y, region.width, region.height, clipLogName);
    // Must come before the scope exit, or the rectangle would be sent after the stencil mode has
    // ended.
    FlushBatch();
}

void Graphics::FillClipRect(float x, float y, float width, float height) {
    FillClipRect(x, y, width, height, "* FillClipRect");
}

void Graphics::FillClipRect(float x, float y, float width, float height, const char* logName) {
    const auto vertices = ToVertices(GetTransRectGL(x, y, width, height, false));
    Submit(nullptr, {vertices, QUAD_INDICES, {&WHITE_F, 1}, logName});
}

void Graphics::SetFigureClipBegin(bool clear) {
    if (!CheckClip()) return;
    // With clear the stencil starts empty and figures add to it; without, it starts as the clip
    // rectangle, from which they can be cut.
    ResetStencil(clear ? nullptr : "* SetFigureClipBegin");
    // Set again here because ResetStencil leaves it false.
    setFigureClip_ = true;
    SetFigureClipMode(true);
}

// The mask flag holds the opposite of clip, so finding the two equal means that the mode is about
// to change.
void Graphics::SetFigureClipMode(bool clip) {
    // Batches are sent by material, but whether a figure adds or cuts depends on the order of drawing.
    if (setFigureClip_ && isFigureClipMask_ == clip) FlushBatch();
    isFigureClipMask_ = !clip;
    ResetRenderCache();
}

void Graphics::SetFigureClipEnd() {
    if (!CheckClip()) return;
    // The last figures must reach the stencil before the flags return to normal drawing.
    FlushBatch();
    setFigureClip_ = isFigureClipMask_ = false;
    useFigureClip_ = true;
    ResetRenderCache();
}

void Graphics::ClearFigureClip() {
    if (!CheckClip()) return;
    useFigureClip_ = false;
    // The stencil still holds the figure; this makes the next UpdateGLClip replace it with the
    // rectangle.
    clipRegionGL_.reset();
    ResetRenderCache();
}

void Graphics::UpdateGUIGroup() {
    if (!UsesFigureClip()) guiGroupRect_ = clipRegion_;
}

}  // namespace brix
