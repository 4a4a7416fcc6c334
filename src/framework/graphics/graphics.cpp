// The life cycle of a drawing context, and its colour, modes, depth and culling.
#include "framework/graphics/graphics.h"

#include <algorithm>

#include "engine/screen.h"
#include "framework/app/application.h"
#include "framework/base/arithmetic.h"
#include "framework/base/color.h"
#include "framework/base/exceptions.h"
#include "framework/graphics/font_texture.h"
#include "framework/graphics/graphics_internal.h"
#include "framework/graphics/material_manager.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/image.h"
#include "framework/media/text_layout.h"

namespace brix {
namespace {

// The contexts that draw into ordinary pictures.
std::vector<Graphics*>& ImageContexts() {
    // The list is never freed, so a context destroyed while the program exits can still take
    // itself out of it.
    static auto* contexts = new std::vector<Graphics*>;
    return *contexts;
}

void SweepCaches() {
    FontTexture::RemoveExpiredFontTextures();
    MaterialManager::GetInstance().RemoveInvalidMaterials();
}

}  // namespace

// The other constructors all delegate to this one, so the mesh manager at index 0 exists before
// Init runs. Dispose relies on it being there.
Graphics::Graphics(Offscreen* offscreen, bool dynamic) : render_(offscreen ? offscreen->image_ : nullptr) {
    IApplication::AddUpdatedEvent(SweepCaches);
    meshManList_.push_back(std::make_unique<MeshManager>(*this, offscreen, dynamic));
    ClearImageClip();
}

// The screen's context has no picture, so Init measures the screen. The GUI flag later makes
// ResetRender switch clipping on.
Graphics::Graphics() : Graphics(nullptr, true) {
    isGUI_ = true;
    Init(nullptr);
}

Graphics::Graphics(const Ref<Image>& image) : Graphics(nullptr, true) {
    Init(image);
    // Being listed lets FlushImage find this context by its picture. The destructor or Dispose
    // takes it out again.
    ImageContexts().push_back(this);
}

Graphics::Graphics(Offscreen& offscreen, bool dynamic) : Graphics(&offscreen, dynamic) {
    if (dynamic) offscreen_ = &offscreen;
    Init(offscreen.image_);
}

Graphics::~Graphics() {
    try {
        IApplication::RunOnUiThread([this] {
            if (current_ == this) current_ = nullptr;
            // Erasing tells whether the context was still listed. If so, its drawing goes into the
            // picture one last time; after Dispose it is no longer listed and is not rendered
            // twice.
            if (std::erase(ImageContexts(), this) > 0) RenderIntoImage();
        });
    } catch (const std::exception& e) {
        // An exception leaving a destructor would end the program, so it is reported instead.
        ReportIgnored(e);
    }
}

void Graphics::FlushImage(const Image& image) {
    for (Graphics* g : ImageContexts()) {
        // Pictures are compared by address, and several contexts may draw into the same one. Each
        // of them is rendered, in the order they were created.
        if (g->render_.Get() == &image) g->RenderIntoImage();
    }
}

// Ties the context to its target and measures it: a null image means the screen. Saved matrices
// are dropped here, whereas the other stacks, colour, clipping and depth are left to ResetRender.
void Graphics::Init(const Ref<Image>& image) {
    SetImageExpand(DefaultImageExpand);
    render_ = image;
    width_ = image ? image->GetWidth() : engine::screen::Width();
    height_ = image ? image->GetHeight() : engine::screen::Height();
    renderRect_ = BoxOf(Rectangle(0, 0, width_, height_));

    font_.Init();
    SetFont(font_);
    font_.useFontTexture_ = DefaultUseFontTexture;
    useFontTextureStack_.clear();

    linearFilter_ = true;
    localMatrixStack_.clear();
    localCoordinates_.clear();
    backupWorldMatrix_.clear();
    Scale(100);
    SetRenderMode();
    ClearGravityPoints();
}

// Returns the context to its starting state without changing its target. The stacks are emptied
// rather than popped, since the saved values are not wanted and the current ones are set again
// below.
void Graphics::ResetRender() {
    auto clearAll = [](auto&... stacks) { (stacks.clear(), ...); };
    clearAll(stackState_, renderModeStack_, blendModeStack_, renderQueueStack_, originStack_, fontStack_, clipStack_,
             clipEnableStack_, imageClipStack_, imageExpandStack_, cullingStack_, depthOffsetStack_, localMatrixStack_,
             localCoordinates_, backupWorldMatrix_);

    // The localize settings and pictograph visibility are static, so resetting one context resets
    // them for the others too.
    Font::UnlockLocalizeSetting();
    Font::ClearLocalizeSettings();
    ClearAutoTextLayout();
    TextLayout::SetPictographVisible(true);
    fontScaleOffsetEnable_ = true;
    font_.Init();

    // The screen's typeface settles how labels sit on their lines before the style is taken.
    if (isGUI_) Font::GetDefaultGUIFont();
    // The default style is set up on the first reset only. Later resets copy it back, which undoes
    // changes made to the label style since then.
    if (!defaultGuiStyle_) {
        defaultGuiStyle_.emplace();
        ResetDefaultGUIStyleAlignment();
    }
    guiStyle_.font = defaultGuiStyle_->font;
    guiStyle_.fontSize = defaultGuiStyle_->fontSize;
    guiStyle_.fontStyle = defaultGuiStyle_->fontStyle;
    guiStyle_.alignment = defaultGuiStyle_->alignment;

    InitGUIGroup();
    SetClipEnable(isGUI_);
    setFigureClip_ = useFigureClip_ = false;
    scale_ = 100;
    ClearRenderRect();

    SetImageExpand(DefaultImageExpand);
    ClearImageClip();
    ClearCulling();
    flipmode_ = FLIP_NONE;
    // Also restores the text colour, which is not among the style fields copied above.
    SetColor(BLACK);
    SetRenderMode();
    SetBlendMode(BLEND_NONE, 0);
    renderQueue_ = 0;
    meshId_ = 0;
    depthOffset_ = 0;
    cameraDepth_ = 0;
}

// With keep set nothing happens. Otherwise a picture context renders before its meshes are
// cleared, as clearing first would lose what is still waiting to be drawn.
void Graphics::Dispose(bool keep) {
    if (keep) return;
    if (std::erase(ImageContexts(), this) > 0) RenderIntoImage();
    // Extra mesh managers are destroyed and the first is emptied for reuse, so meshId_ has to
    // return to 0.
    meshManList_.resize(1);
    meshManList_.front()->Clear();
    meshId_ = 0;
}

// Saves how deep each stack is, not the values in force, so a setting changed without a push is
// not undone by EndState. The sizes are listed in the field order of StackState and must stay in
// that order. Depth offsets are not covered and need their own pops.
void Graphics::BeginState() {
    stackState_.push_back({clipStack_.size(), fontStack_.size(), renderModeStack_.size(), localMatrixStack_.size(),
                           blendModeStack_.size(), clipEnableStack_.size(), originStack_.size(),
                           renderQueueStack_.size(), imageClipStack_.size(), cullingStack_.size(),
                           imageExpandStack_.size()});
}

// Ends the state even when the scope is left by an exception. A second exception thrown from here
// would end the program, so failures are reported.
Graphics::StateScope::~StateScope() {
    try {
        g_.EndState();
    } catch (const std::exception& error) {
        ReportIgnored(error);
    }
}

// Pops each stack back to its depth at the matching BeginState: a clip stack that held 2 entries
// then and holds 5 now is popped three times. Going through the pop methods puts the values back
// as well. Without a matching BeginState nothing happens.
void Graphics::EndState() {
    const std::optional<StackState> state = PopSaved(stackState_);
    if (!state) return;
    while (clipStack_.size() > state->Clip) PopClip();
    while (fontStack_.size() > state->Font) PopFont();
    while (renderModeStack_.size() > state->RenderMode) PopRenderMode();
    while (localMatrixStack_.size() > state->Matrix) PopMatrix();
    while (blendModeStack_.size() > state->BlendMode) PopBlendMode();
    while (clipEnableStack_.size() > state->ClipEnable) PopClipEnable();
    while (originStack_.size() > state->Origin) PopOrigin();
    while (renderQueueStack_.size() > state->RenderQueue) PopRenderQueue();
    while (imageClipStack_.size() > state->ImageClip) PopImageClip();
    while (cullingStack_.size() > state->Culling) PopCulling();
    while (imageExpandStack_.size() > state->ImageExpand) PopImageExpand();
}

void Graphics::SetColor(int color) {
    color_ = color;
    guiStyle_.textColor = engine::Color::FromArgb(static_cast<std::uint32_t>(color));
}

Graphics::ARGB Graphics::GetColorElements(int color) {
    // The mask removes the sign bits that shifting a negative colour brings in: 0x80FF0000 gives
    // 128, 255, 0, 0.
    return {color >> 24 & 0xFF, color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF};
}

ColorF Graphics::ArgbToColor(int argb) {
    return Color(argb).GetColor();
}

int Graphics::ColorToArgb(const ColorF& color) {
    return Color(color).GetArgb();
}

Point Graphics::GetAnchorPosition(int x, int y, int width, int height, int anchor) {
    // Centre wins when both centre and right are set, and neither means left. At x 100 and width
    // 50, right gives 50 and centre 75. Halves are whole numbers, so a width of 5 moves x by 2.
    const int left = anchor & ANCHOR_CENTER ? width / 2 : anchor & ANCHOR_RIGHT ? width : 0;
    const int up = anchor & ANCHOR_MIDDLE ? height / 2 : anchor & ANCHOR_BOTTOM ? height : 0;
    return Point(x - left, y - up);
}

PointF Graphics::GetAnchorPositionF(float x, float y, float width, float height, int anchor) {
    // The half is made a whole number so that centring adds no fraction to the position. A right
    // anchor takes off the width as it is.
    const float left = anchor & ANCHOR_CENTER ? ToInt(width * 0.5f) : anchor & ANCHOR_RIGHT ? width : 0;
    const float up = anchor & ANCHOR_MIDDLE ? ToInt(height * 0.5f) : anchor & ANCHOR_BOTTOM ? height : 0;
    return PointF(x - left, y - up);
}

// With OP_ADD, ratios of 128 and 128 are stored as 128 and 127, bringing the sum to 255. What was
// cached for drawing depends on the mode and is reset.
void Graphics::SetRenderMode(int op, int srcRatio, int dstRatio) {
    // Callers that split 256 between the two mean ordinary blending.
    if (op == OP_ADD && srcRatio + dstRatio == 256) --dstRatio;
    renderMode_ = {op, srcRatio, dstRatio};
    ResetRenderCache();
}

// True when the source hides what lies beneath it: a full source ratio, with either the replacing
// mode or an additive one that keeps nothing of the destination.
bool Graphics::IsReplace() const {
    const auto [op, srcRatio, dstRatio] = renderMode_;
    return srcRatio >= 255 && (op == OP_REPL || (op == OP_ADD && dstRatio == 0));
}

void Graphics::PushRenderMode() {
    renderModeStack_.push_back(renderMode_);
}

void Graphics::PushRenderMode(int op, int srcRatio, int dstRatio) {
    PushRenderMode();
    SetRenderMode(op, srcRatio, dstRatio);
}

void Graphics::PopRenderMode() {
    // Goes through the setter so that the render cache is reset too. A stored pair was already
    // adjusted and no longer adds up to 256, so it comes back unchanged.
    if (const auto saved = PopSaved(renderModeStack_)) SetRenderMode(saved->op, saved->srcRatio, saved->dstRatio);
}

void Graphics::SetBlendMode(int mode, int color) {
    // Checked before anything is stored, so a refused mode leaves the current one in force. The
    // test relies on the modes being numbered in one run from BLEND_NONE to BLEND_GRAYSCALE.
    if (mode < BLEND_NONE || mode > BLEND_GRAYSCALE) throw ArgumentException();
    blend_ = {mode, color};
    ResetRenderCache();
}

void Graphics::PushBlendMode() {
    blendModeStack_.push_back(blend_);
}

void Graphics::PushBlendMode(int mode, int color) {
    PushBlendMode();
    SetBlendMode(mode, color);
}

void Graphics::PopBlendMode() {
    if (const auto saved = PopSaved(blendModeStack_)) SetBlendMode(saved->mode, saved->color);
}

void Graphics::SetRenderQueue(int queue) {
    renderQueue_ = queue;
    ResetRenderCache();
}

void Graphics::PushRenderQueue() {
    renderQueueStack_.push_back(renderQueue_);
}

void Graphics::PushRenderQueue(int queue) {
    PushRenderQueue();
    SetRenderQueue(queue);
}

void Graphics::PopRenderQueue() {
    // The condition asks whether an entry was saved, not what it holds, so a saved queue of 0 is
    // restored as well.
    if (const auto saved = PopSaved(renderQueueStack_)) SetRenderQueue(*saved);
}

void Graphics::SetMaterial(const Ref<Material>& material) {
    renderForceMaterial_ = material;
    ResetRenderCache();
}

void Graphics::SetDepth(float depth) {
    // The offset is added before scaling: an offset of 2 and a depth of 3 give five times the
    // depth scale. The depth is remembered below without the offset.
    GetMeshManager().SetDepth(ToInt(depthScale_ * (depthOffset_ + depth)));
    setDepthValue_ = depth;
}

void Graphics::SetDepthOffset(float offset) {
    depthOffset_ = offset;
    // Applies the new offset at once by going to depth 0, which drops the depth set earlier.
    SetDepth(0);
}

void Graphics::PushDepthOffset() {
    depthOffsetStack_.push_back(depthOffset_);
}

void Graphics::PushDepthOffset(float offset) {
    PushDepthOffset();
    // Offsets add up when nested: 10 and then 5 give 15, whereas SetDepthOffset replaces the
    // value.
    depthOffset_ += offset;
    GetMeshManager().SetDepth(ToInt(depthScale_ * depthOffset_));
}

void Graphics::PopDepthOffset() {
    // With nothing saved, the offset stays as it is.
    depthOffset_ = PopSaved(depthOffsetStack_).value_or(depthOffset_);
}

int Graphics::GetDepthBits() const {
    return render_ ? Offscreen::DepthBits : DepthBits;
}

void Graphics::SetCulling(float x, float y, float width, float height) {
    culling_ = RectF(x, y, width, height);
}

void Graphics::PushCulling() {
    // Having no culling area is saved as well, so that popping can bring that state back.
    cullingStack_.push_back(culling_);
}

void Graphics::PushCulling(float x, float y, float width, float height) {
    PushCulling();
    SetCulling(x, y, width, height);
}

void Graphics::PopCulling() {
    // The condition only tells whether the stack had an entry. The entry itself may be empty, and
    // then culling is switched off again.
    if (const auto saved = PopSaved(cullingStack_)) culling_ = *saved;
}

RectF Graphics::GetCulling() const {
    // Without a culling area the caller gets RectF::Null instead of an empty optional.
    return culling_.value_or(RectF::Null);
}

}  // namespace brix
