// The canvas's life, its screen queries and the paint bracket.
#include "framework/graphics/canvas.h"

#include "engine/screen.h"
#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/arithmetic.h"
#include "framework/base/exceptions.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_manager_base.h"
#include "framework/graphics/finger_input.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/key_mapper.h"
#include "framework/graphics/mouse_input.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/font.h"
#include "framework/media/image.h"
#include "framework/platform/velto_plugin.h"

namespace brix {
namespace {

constexpr int FULL_DEPTH_BITS = 24;
constexpr int LOW_DEPTH_BITS = 16;
constexpr int PROBE_SIZE = 32;
constexpr int PROBE_COLORS[] = {Graphics::RED, Graphics::LIME};

void SetDepthBits(int bits) {
    Graphics::DepthBits = Offscreen::DepthBits = bits;
}

}  // namespace

void Canvas::ProbeDepthBits() {
    if (!VeltoPlugin::SupportsDepth24() || Config::LOWDEPTH_TEST) return SetDepthBits(LOW_DEPTH_BITS);
    // The full depth has to be set before the probe is rendered, since it is the setting under
    // test.
    SetDepthBits(FULL_DEPTH_BITS);

    const Ref<Image> probe = Image::CreateImage(PROBE_SIZE, PROBE_SIZE, Image::Format::RGB24);
    std::vector<Ref<Image>> rows;
    // Captures by reference, so it disposes of whatever `rows` holds by the end, even if a later
    // creation throws.
    const ScopeExit dispose([&] {
        for (const Ref<Image>& image : rows) image->Dispose();
        probe->Dispose();
    });
    for (const int color : PROBE_COLORS) {
        const std::vector<int> pixels(PROBE_SIZE * PROBE_SIZE, color);
        rows.push_back(Image::CreateImage(pixels, PROBE_SIZE, PROBE_SIZE, Image::Format::RGB24, Image::Filter::Point));
    }
    // Each picture covers the rows below the top of the one before it.
    Offscreen::Render(probe, [&](Graphics& g, Offscreen&) {
        g.GLClear(false, true);
        // Red and lime alternate, and picture 5 starts at row 5, so row 5 ends up lime only if
        // that picture comes out in front of picture 4. Where a later one fails to win, two
        // neighbouring rows share a colour.
        for (int row = 0; row < PROBE_SIZE; ++row) g.DrawImage(rows[row % rows.size()], 0, static_cast<float>(row));
        return true;
    });
    if (!ProbeRowsStayApart(*probe)) SetDepthBits(LOW_DEPTH_BITS);
}

// Looks down the middle column only. The mask drops the alpha bits, and a single pair of equal
// neighbours is enough to fail.
bool Canvas::ProbeRowsStayApart(const Image& probe) {
    constexpr int RGB = 0xFFFFFF;
    const int x = probe.GetWidth() / 2;
    for (int row = 1; row < probe.GetHeight(); ++row) {
        if ((probe.GetRGBPixel(x, row) & RGB) == (probe.GetRGBPixel(x, row - 1) & RGB)) return false;
    }
    return true;
}

Canvas& Canvas::GetInstance() {
    return *GetInstance(true);
}

// Passing false asks for the canvas without creating it and may give null.
Canvas* Canvas::GetInstance(bool make) {
    // Never destroyed: its textures must not be released after the engine has gone.
    static Canvas* instance = nullptr;
    if (!instance && make) {
        // The pointer is set before Init runs, so a GetInstance call made from within Init gets
        // this object instead of building a second one.
        instance = new Canvas();
        instance->Init();
    }
    return instance;
}

Canvas::Canvas()
    : keyMapper_(std::make_unique<KeyMapper>(*this)),
      fingerInput_(std::make_unique<FingerInput>(*this)),
      mouseInput_(std::make_unique<MouseInput>(*this)) {}

Canvas::~Canvas() = default;

void Canvas::Init() {
    defaultFont_ = std::make_unique<Font>();
    for (const char* label : {"戻る", "Back", "中止", "Cancel", "ｷｬﾝｾﾙ"}) RegistBackSoftLabel(label);
    for (const char* label : {"メニュー", "ﾒﾆｭｰ", "Menu"}) RegistMenuSoftLabel(label);
    InitJoystick();
    InitScreenCursor();
    SetScreenPointer(static_cast<float>(engine::screen::Width() / 2), static_cast<float>(engine::screen::Height() / 2));
    keyStateSelectToAButton_ = Config::USE_FORMEDITOR || Config::FRAMEWORK;
    UpdateAdMobView();
    // Handed to the main thread rather than called here, so do not count on the depth bits being
    // settled when Init returns.
    MainThread::RunOnUpdate(ProbeDepthBits);
}

// A context passed in is used as it is; null opens the canvas's own, and the answer is null if
// that is already open. EndPaint must get the same argument, because a passed context is not
// remembered.
Graphics* Canvas::BeginPaint(Graphics* g, int meshId) {
    if (!g) {
        g = OpenOwnContext();
        if (!g) return nullptr;
        g->BeginPaintFrames();
    }
    g->BeginMeshes(meshId);
    return PrepareContext(*g, meshId);
}

void Canvas::EndPaint(Graphics* g, int meshId) {
    Graphics& context = GetOpenContext(g);
    context.EndMeshes(meshId);
    if (&context == graphicsBuffer_.get()) {
        // Taken before CloseContext disposes of the context. Paints into a caller's context are
        // not counted.
        framesAtPaintEnd_ = context.GetMarkedFrames();
        ++paintsEnded_;
    }
    CloseContext(context);
}

// Like BeginPaint but without starting meshes or paint frames, so it has to be closed by
// EndAlterStaticRender and not by EndPaint.
Graphics* Canvas::BeginAlterStaticRender(Graphics* g, int meshId) {
    if (!g) g = OpenOwnContext();
    return g ? PrepareContext(*g, meshId) : nullptr;
}

void Canvas::EndAlterStaticRender(Graphics* g, int meshId) {
    Graphics& context = GetOpenContext(g);
    context.EndAlterMeshes(meshId);
    CloseContext(context);
}

Graphics* Canvas::OpenOwnContext() {
    // graphics_ is set only while the canvas's own context is open, which keeps it to one paint at
    // a time. The object behind it stays in graphicsBuffer_ and is initialised again for the next
    // paint.
    if (graphics_) return nullptr;
    if (!graphicsBuffer_) graphicsBuffer_ = std::make_unique<Graphics>();
    graphics_ = graphicsBuffer_.get();
    graphics_->Init(nullptr);
    return graphics_;
}

std::vector<RectangleF> Canvas::GetLastMarkedFrames() const {
    return graphicsBuffer_ ? graphicsBuffer_->GetMarkedFrames() : std::vector<RectangleF>();
}

Graphics& Canvas::GetOpenContext(Graphics* g) const {
    // Ending a paint with null needs an open context of the canvas's own; a passed context is
    // taken without that check.
    if (!g && !graphics_) throw InvalidOperationException("No paint is open.");
    return g ? *g : *graphics_;
}

Graphics* Canvas::PrepareContext(Graphics& g, int meshId) {
    g.ResetRender();
    g.SetFont(*defaultFont_);
    // The mesh manager is switched only for one particular mesh, and not in GUI render mode.
    if (meshId != ALL_MESHES && !g.IsRenderGUIMode()) g.SetCurrentMeshManager(meshId);
    Graphics::current_ = &g;
    return &g;
}

void Canvas::CloseContext(Graphics& g) {
    g.EndGLRender(true);
    // A caller's context only has its rendering ended. The canvas's own is also disposed, and
    // clearing graphics_ lets the next paint open.
    if (&g != graphics_) return;
    g.Dispose(true);
    graphics_ = nullptr;
}

int Canvas::GetWidth() const {
    return VeltoPlugin::GetWidth();
}

int Canvas::GetHeight() const {
    if (!aspectRatio_) return VeltoPlugin::GetHeight();
    // The ratio is height as a percentage of width: SetAspectRatio(16, 9) stores 56.25, and a
    // width of 1280 gives 720. The added 0.01 lifts a product that float rounding left just under
    // a whole number.
    return ToInt(static_cast<float>(GetWidth()) * *aspectRatio_ / 100 + 0.01F);
}

void Canvas::SetAspectRatio(int width, int height) {
    aspectRatio_ = static_cast<float>(height) * 100 / static_cast<float>(width);
}

int Canvas::GetStatusBarHeight() {
    return VeltoPlugin::GetStatusBarHeight();
}

int Canvas::GetStatusBarPosition() {
    return VeltoPlugin::GetStatusBarPosition();
}

bool Canvas::IsFullscreen() {
    return VeltoPlugin::IsFullscreen();
}

void Canvas::Fullscreen(bool enable) {
    const FormManagerBase* forms = FormManagerBase::GetInstance();
    // During a capture the request is dropped, not put off. Without a form manager it goes
    // through.
    if (!forms || !forms->IsCapturing()) VeltoPlugin::Fullscreen(enable);
}

void Canvas::Vibrator(bool on) {
    constexpr int DEFAULT_VIBRATION_MS = 100;
    // False does nothing here; it does not stop a vibration already running.
    if (on) Vibrator(DEFAULT_VIBRATION_MS);
}

void Canvas::Vibrator(int ms) {
    // The pattern starts with a pause, so a leading 0 makes the vibration begin at once.
    const std::array<std::int64_t, 2> pauseThenVibration = {0, ms};
    Vibrator(pauseThenVibration);
}

void Canvas::Vibrator(std::span<const std::int64_t> pattern) {
    VeltoPlugin::Vibrator(std::vector(pattern.begin(), pattern.end()));
}

String Canvas::ImeOnBlock(const String& text, int displayMode, int inputMode) {
    return VeltoPlugin::ImeOnBlock(text, displayMode, inputMode);
}

}  // namespace brix
