#include "game/screens/surface_manager.h"

#include <algorithm>
#include <utility>

#include "framework/app/application.h"
#include "framework/base/graph.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_thread.h"
#include "framework/forms/form_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/storage.h"
#include "framework/platform/velto_plugin.h"
#include "framework/services/service_hooks.h"
#include "game/app/app_data.h"
#include "game/app/my_config.h"
#include "game/screens/game_form.h"
#include "game/screens/game_pad.h"
#include "game/screens/game_view.h"
#include "game/screens/touch_effect_manager.h"
#include "game/services/game_banner.h"

namespace brix::game {
namespace {

Ref<SurfaceManager> instance_;

// The surfaces work without their pictures.
void LoadPictures() {
    try {
        JarInflater archive(Storage::Read(Storage::MEDIA_RESOURCE, false, "system.dat"));
        GameView::Load(archive);
        GamePad::Load(archive);
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
}

int ToPixels(int units, float scaleRatio) {
    return ToInt(scaleRatio * units / 100 + 0.01f);
}

Size SizeOf(const SurfaceBase& surface) {
    return {surface.GetWidth(), surface.GetHeight()};
}

// What an advert takes off the height of a screen.
int AdStripHeight(Size screen) {
    constexpr int kAlwaysInStrip = 4;
    const bool inStrip = screen.Width < screen.Height || Config::AD_SIZE == kAlwaysInStrip;
    return Config::ADMOB_ENABLE && inStrip ? ServiceHooks::GetInstance().GetAdHeight() : 0;
}

// For the room that a square view leaves free.
int ChoosePadMode(int room, float padScale) {
    if (room < ToPixels(GamePad::SIZE_PLAIN_MIN, padScale)) return GamePad::MODE_OVERLAP;
    const Ref<Property>& settings = AppData::GetInstance().sysSave_;
    const bool wantsFull = settings && settings->ints && settings->ints[SYSSAVEI_PADMODE] == GamePad::MODE_FULL;
    return wantsFull && room >= ToPixels(GamePad::SIZE_FULL(), padScale) ? GamePad::MODE_FULL : GamePad::MODE_PLAIN;
}

// The strip of soft keys below the view that a canvas of this shape shows: taller on slim screens.
int PlainStripHeight(float padScale, Size canvas) {
    constexpr int kSizeOnSquatScreens = 65;
    constexpr int kSlimPercent = 55;
    return Graph::Easing(ToPixels(GamePad::SIZE_PLAIN, padScale), ToPixels(kSizeOnSquatScreens, padScale), 10,
                         Div(100 * canvas.Width, canvas.Height) - kSlimPercent, 0);
}

int PadHeight(const GamePad& pad, int room, Size canvas) {
    const float scale = pad.GetScaleRatio();
    if (pad.GetMode() == GamePad::MODE_OVERLAP) return 0;
    if (pad.GetMode() == GamePad::MODE_FULL) return ToPixels(GamePad::SIZE_FULL(), scale);
    return std::min(room - Canvas::GetStatusBarHeight(), PlainStripHeight(scale, canvas));
}

// The soft keys may lie over the view's bottom corners only where the canvas is wide enough for them to stand beside
// the windows, which are as wide as the view's square. On a canvas too short for a strip of keys below the square and
// too narrow for the keys beside it (a square screen, or one near it), the keys covered the foot of every window, the
// hint and the strip; there the view's square shrinks until the strip that a canvas of its shape shows fits below it,
// as on a slightly slimmer screen. The scale that comes back is the view's.
float ScaleLeavingTheKeysRoom(float scale, float padScale, Size screen, Size canvas) {
    const int square = ToPixels(IApplication::DESIGN_SIZE, scale);
    const bool stripFitsBelow = screen.Height - square >= ToPixels(GamePad::SIZE_PLAIN_MIN, padScale);
    const bool keysFitBeside = canvas.Width >= square + 2 * ToPixels(GamePad::SIDE_KEY_WIDTH, padScale);
    if (stripFitsBelow || keysFitBeside) return scale;
    const int side = screen.Height - PlainStripHeight(padScale, canvas);
    return std::min(scale, static_cast<float>(side) * 100 / IApplication::DESIGN_SIZE);
}

// "8.1" is 810.
int ReleaseNumber() {
    int number = 0;
    int weight = 100;
    for (const String& part : VeltoPlugin::GetReleaseNumber().Split(u'.')) {
        number += weight * JInteger::TryParse(part).value_or(0);
        weight /= 10;
    }
    return number;
}

// Older systems hide their bars only when asked to, and take a moment over it.
void UpdateFullscreen(bool viewFillsScreen, bool firstLayout) {
    constexpr int kHidesBarsItself = 1000;
    const bool wanted = viewFillsScreen && ReleaseNumber() < kHidesBarsItself;
    if (wanted == Canvas::IsFullscreen()) return;
    Canvas::Fullscreen(wanted);
    if (firstLayout) JThread::Sleep(100);
}

void OnLaidOut(const SurfaceBase& surface, Size before) {
    if (SizeOf(surface) == before) return;
    TouchEffectManager::GetInstance().RemoveSurface(surface);
    GameForm::GetInstance().SetAllDraw();
}

}  // namespace

SurfaceManager::SurfaceManager() {
    const int width = IApplication::GetWidth();
    const int height = IApplication::GetHeight();
    wide_ = IApplication::IsSide() ? width < height : height < width;
}

// A run that follows another application in the same process takes the canvas back from it, and reads the pictures
// again, since the end of that application released them.
void SurfaceManager::Setup() {
    const bool first = !instance_;
    if (first) instance_ = MakeRef<SurfaceManager>();
    Canvas::GetInstance().SetSurfaceManager(&*instance_);
    LoadPictures();
    if (first) {
        instance_->surfaceList_ = {RefOf(&GameView::GetInstance()), RefOf(&GamePad::GetInstance()),
                                   GameBanner::GetInstance()};
    }
}

SurfaceManager& SurfaceManager::GetInstance() {
    return *instance_;
}

void SurfaceManager::UpdateAdMobView() {
    if (GameForm::GetInstance().IsTakingPicture()) {
        adsSuspended_ |= std::exchange(Config::ADMOB_ENABLE, false);
    } else if (std::exchange(adsSuspended_, false)) {
        Config::ADMOB_ENABLE = true;
    }
    const bool needsGap = Config::ADMOB_ENABLE && Config::Platform() == Platforms::Android;
    MyConfig::PAD_AD_OFF_H = needsGap ? ToInt(GamePad::GetInstance().GetScaleRatio() * 6 / 100) : 0;
    Canvas::GetInstance().UpdateAdMobView();
}

void SurfaceManager::AdjustSurfaceLayout() {
    if (!FormManagerBase::FindTopForm()) return;
    GameView& view = GameView::GetInstance();
    GamePad& pad = GamePad::GetInstance();
    const Canvas& canvas = Canvas::GetInstance();
    const Size oldView = SizeOf(view);
    const Size oldPad = SizeOf(pad);
    UpdateAdMobView();

    Size screen(IApplication::GetWidth(), IApplication::GetHeight());
    Size usable(canvas.GetWidth(), canvas.GetHeight());
    if (IsReportedTurned(screen)) {
        std::swap(screen.Width, screen.Height);
        std::swap(usable.Width, usable.Height);
    }
    const int adHeight = AdStripHeight(screen);
    screen.Height -= adHeight;
    usable.Height -= adHeight;

    pad.SetScaleRatio(GamePad::AutomaticScaleRatio());
    // The application's scale is that of the view: the framework's forms lay themselves out by it. A scale of our
    // own is taken back before the next choice.
    IApplication& app = IApplication::GetInstance();
    if (std::exchange(shrunk_, false)) app.SetScaleRatio(IApplication::UNSET);
    const float scale = app.GetScaleRatio();
    const float shrunk = ScaleLeavingTheKeysRoom(scale, pad.GetScaleRatio(), screen, usable);
    if (shrunk < scale) {
        app.SetScaleRatio(shrunk * 100 / app.GetResolutionScaleRatio());
        shrunk_ = true;
    }
    view.SetScaleRatio(app.GetScaleRatio());
    view.SetWidth(ToPixels(IApplication::DESIGN_SIZE, view.GetScaleRatio()));
    const int room = screen.Height - view.GetWidth();
    if (const int mode = ChoosePadMode(room, pad.GetScaleRatio()); mode != pad.GetMode()) pad.SetMode(mode);
    UpdateFullscreen(pad.GetMode() == GamePad::MODE_OVERLAP || screen.Height < screen.Width, oldPad.Height == 0);

    PlaceSurfaces(canvas.GetWidth(), canvas.GetHeight() - adHeight, PadHeight(pad, room, usable));
    OnLaidOut(pad, oldPad);
    OnLaidOut(view, oldView);
    const Ref<GameBanner> banner = GameBanner::GetInstance();
    banner->SetLocation(0, pad.GetHeight());
    banner->SetSize(screen.Width, ServiceHooks::GetInstance().GetAdHeight());
}

bool SurfaceManager::IsReportedTurned(Size screen) const {
    const bool heightIsLonger = wide_ == IApplication::IsSide();
    return heightIsLonger ? screen.Height < screen.Width : screen.Width < screen.Height;
}

// The pad covers the canvas and draws around the view, which stands on it.
void SurfaceManager::PlaceSurfaces(int width, int height, int padHeight) const {
    GameView& view = GameView::GetInstance();
    GamePad& pad = GamePad::GetInstance();
    pad.SetLocation(0, 0);
    pad.SetSize(width, height);
    view.SetHeight(height - padHeight);
    // A view shrunk for the keys' strip spans the canvas as the overlapped one does: the framework's forms centre
    // themselves on the application's width, and the floor shows the more of itself.
    if (pad.GetMode() == GamePad::MODE_OVERLAP || shrunk_) {
        view.SetWidth(width);
    } else if (layoutMode_) {
        const int viewport = ToPixels(IApplication::GetInstance().GetViewport()[1], view.GetScaleRatio());
        if (viewport > 0) view.SetHeight(std::min(viewport, view.GetHeight()));
    }
    view.SetLocation((width - view.GetWidth()) / 2, std::max(height - padHeight - view.GetHeight(), 0));
}

void SurfaceManager::Draw(Graphics& g) {
    SurfaceManagerBase::Draw(g);
    TouchEffectManager& effects = TouchEffectManager::GetInstance();
    effects.Draw(g);
    effects.Frame();
}

void SurfaceManager::DrawComponents(Graphics& g) {
    const GamePad& pad = GamePad::GetInstance();
    if (pad.visibleTouchRange_ && (pad.IsTouch() || GameView::GetInstance().IsTouch())) {
        SurfaceManagerBase::DrawComponents(g);
    }
}

}  // namespace brix::game
