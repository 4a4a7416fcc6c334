// The canvas's life, its screen queries and the paint bracket.
#include "framework/graphics/canvas.h"

#include "engine/screen.h"
#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/arithmetic.h"
#include "framework/base/exceptions.h"
#include "framework/forms/form_manager_base.h"
#include "framework/graphics/finger_input.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/key_mapper.h"
#include "framework/graphics/mouse_input.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/font.h"
#include "framework/platform/velto_plugin.h"

namespace brix {
namespace {

constexpr int FULL_DEPTH_BITS = 24;
constexpr int LOW_DEPTH_BITS = 16;

// The plug-in reads the depth buffer's size from the GL context, so no test picture is needed.
void ChooseDepthBits() {
    const bool full = VeltoPlugin::SupportsDepth24() && !Config::LOWDEPTH_TEST;
    Graphics::DepthBits = Offscreen::DepthBits = full ? FULL_DEPTH_BITS : LOW_DEPTH_BITS;
}

}  // namespace

Canvas& Canvas::GetInstance() {
    return *GetInstance(true);
}

Canvas* Canvas::GetInstance(bool make) {
    // Never destroyed: its textures must not be released after the engine has gone.
    static Canvas* instance = nullptr;
    if (!instance && make) {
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
    MainThread::RunOnUpdate(ChooseDepthBits);
}

Graphics* Canvas::BeginPaint(Graphics* g, int meshId) {
    if (!g) g = OpenOwnContext();
    if (!g) return nullptr;
    g->BeginMeshes(meshId);
    return PrepareContext(*g, meshId);
}

void Canvas::EndPaint(Graphics* g, int meshId) {
    Graphics& context = GetOpenContext(g);
    context.EndMeshes(meshId);
    CloseContext(context);
}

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
    if (graphics_) return nullptr;
    if (!graphicsBuffer_) graphicsBuffer_ = std::make_unique<Graphics>();
    graphics_ = graphicsBuffer_.get();
    graphics_->Init(nullptr);
    return graphics_;
}

Graphics& Canvas::GetOpenContext(Graphics* g) const {
    if (!g && !graphics_) throw InvalidOperationException("No paint is open.");
    return g ? *g : *graphics_;
}

Graphics* Canvas::PrepareContext(Graphics& g, int meshId) {
    g.ResetRender();
    g.SetFont(*defaultFont_);
    if (meshId != ALL_MESHES && !g.IsRenderGUIMode()) g.SetCurrentMeshManager(meshId);
    Graphics::current_ = &g;
    return &g;
}

void Canvas::CloseContext(Graphics& g) {
    g.EndGLRender(true);
    if (&g != graphics_) return;
    g.Dispose(true);
    graphics_ = nullptr;
}

int Canvas::GetWidth() const {
    return VeltoPlugin::GetWidth();
}

int Canvas::GetHeight() const {
    if (!aspectRatio_) return VeltoPlugin::GetHeight();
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
    if (!forms || !forms->IsCapturing()) VeltoPlugin::Fullscreen(enable);
}

void Canvas::Vibrator(bool on) {
    constexpr int DEFAULT_VIBRATION_MS = 100;
    if (on) Vibrator(DEFAULT_VIBRATION_MS);
}

void Canvas::Vibrator(int ms) {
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
