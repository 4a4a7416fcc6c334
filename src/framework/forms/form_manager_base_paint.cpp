// The paint: the bracket around a frame, the forms that show, and the loading screen.
#include <algorithm>
#include <climits>

#include "engine/screen.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/joystick.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_hooks.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/forms/ui_component.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/media/font.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/veltolib.h"
#include "framework/services/service_hooks.h"

namespace brix {

namespace {

constexpr int OPAQUE = 255;

constexpr int LOADING_FONT_SIZE = 8;
constexpr int LOADING_MARGIN = 4;
constexpr int SPINNER_RISE = 20;
constexpr float SPINNER_SCALE = 0.13f;
constexpr int SPINNER_STEP_MILLIS = 100;
constexpr int SPINNER_STEP_DEGREES = 30;

void ResetDrawCounters() {
    if (Config::COUNT_ENABLE) {
        Config::drawImageCount = 0;
        Config::drawStringCount = 0;
        Config::drawShapeCount = 0;
        Config::drawImageArea = 0;
        Config::drawSourceImageArea = 0;
    }
    // Advances even with counting off. The modulo wraps the value before it can overflow: INT_MAX
    // - 1 is followed by 0.
    Config::checkCount = (Config::checkCount + 1) % INT_MAX;
}

void DrawProfiler(Graphics& g, const SurfaceManagerBase& surfaces) {
    if (FormHooks::profiler == nullptr || !FormHooks::profiler->IsVisible() || surfaces.surfaceList_.IsEmpty()) return;
    const SurfaceBase& view = *surfaces.surfaceList_.FirstElement();
    FormHooks::profiler->Draw(g, view.x_, view.y_, view.width_, view.height_);
}

void DrawLoadingScreen(Graphics& g, int screenAlpha, int screenColor, const String& text, std::int64_t elapsed) {
    const SurfaceBase* surface = SurfaceManagerBase::CurrentSurface();
    if (surface == nullptr) return;
    const int width = surface->GetGameWidth();
    const int height = surface->GetGameHeight();

    g.SetColor(screenColor);
    if (screenAlpha >= OPAQUE) {
        g.FillRect(0, 0, width, height);
    } else if (screenAlpha > 0) {
        // The two weights add up to 255, so an alpha of 100 goes with 155. An alpha of 0 or less
        // paints no backdrop at all.
        g.PushRenderMode(Graphics::OP_ADD, screenAlpha, OPAQUE - screenAlpha);
        g.FillRect(0, 0, width, height);
        g.PopRenderMode();
    }

    g.PushFont(LOADING_FONT_SIZE);
    const int textWidth = g.StringWidth(text);
    if (const Ref<ResourceManager> resource = IApplication::GetResource()) {
        g.PushMatrix(Matrix::ScaleTemporary(SPINNER_SCALE, SPINNER_SCALE));
        // The integer division comes first and makes the spinner jump rather than glide: 450 ms
        // gives 4 steps, so 120 degrees, and 1250 ms gives 12 steps, which wraps to 0.
        g.PushMatrix(Matrix::RotateTemporary(elapsed / SPINNER_STEP_MILLIS * SPINNER_STEP_DEGREES % 360));
        // Half a text width to the right of the x the text is drawn at: with a width of 240 and
        // text 40 wide, the text is placed at 196 and the spinner at 216.
        resource->DrawSeb(g, width - textWidth / 2 - LOADING_MARGIN, height - SPINNER_RISE, Veltolib::CONNECTING_ANIM);
        g.PopMatrix();
        g.PopMatrix();
    }
    g.SetColor(Graphics::WHITE);
    g.DrawString(text, width - textWidth - LOADING_MARGIN, height - LOADING_MARGIN, Graphics::ANCHOR_BOTTOM);
    g.PopFont();
}

}  // namespace

void FormManagerBase::OnDraw() {
    if (formStack_.IsEmpty()) return;
    if (asyncRunning_) ClearSoftLabels();
    PreDraw();
    ResetDrawCounters();

    SurfaceManagerBase* surfaces = Surfaces();
    if (surfaces != nullptr) surfaces->ClearTouchComponent();
    // A skipped draw leaves out the painting only. The top form still goes back to MODE_PREUPDATE
    // below, without which UpdateTopForm would find nothing to update.
    if (!drawskip_) {
        if (surfaces != nullptr) surfaces->DoAdjustSurfaceLayout();
        if (Graphics* g = Canvas::GetInstance().BeginPaint()) {
            Paint(*g);
            Image::UnuseExpirationImages();
            // AskTermination holds the question back until this is true, so it is set only once a
            // frame has been painted with the question pending.
            terminationPainted_ = showTerminationDialog_;
        }
    }

    // This is what lets the next frame step update the form again.
    if (const Ref<FormBase> top = GetTopForm(); top && top->IsAlive()) top->SetProcessMode(MODE_PREUPDATE);
    drawskip_ = false;
    Drawn();
    ResourceManager::CloseJarCache();
    EmptyStackIfTerminating();
}

void FormManagerBase::Paint(Graphics& g) {
    Canvas& canvas = Canvas::GetInstance();
    const ScopeExit closeBracket([&] { canvas.EndPaint(); });
    NotePainting();
    canvas.ResetJoystickButtonDraw();
    if (std::exchange(surfaceChanged_, false)) drawall_ = true;
    if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM) {
        Veltolib::SteamBg()->DrawRect(g, 0, 0, engine::screen::Width(), engine::screen::Height(), 0,
                                      Seb::WrapModes::Repeat, Seb::WrapModes::Repeat);
    }
    Joystick::UpdateOnceButtons();

    SurfaceManagerBase* surfaces = Surfaces();
    if (surfaces != nullptr) {
        surfaces->BeginTouchRegist(g);
        surfaces->Draw(g);
    }
    DrawPrintForm(g);
    if (surfaces != nullptr) {
        surfaces->EndTouchRegist(g);
        surfaces->DrawComponents(g);
    }

    // The notice of an ad loading stands over every form, as a window of its own does, and hides what it hides.
    MediaDiagnostics::BeginForm();
    ServiceHooks::GetInstance().DrawInterstitialLoading(g);
    canvas.DrawJoystickButtons(g);
    canvas.DrawTouchEffect(g);
    if (surfaces != nullptr) DrawProfiler(g, *surfaces);
}

void FormManagerBase::DrawPrintForm(Graphics& g) {
    const Ref<FormBase> form = printForm_;
    if (!form) return;
    g.SetOrigin(0, 0);
    g.ClearClip();
    // A failure here is reported and swallowed, so that Paint still ends the touch registration
    // and draws the overlays.
    try {
        DoMethod(form, CallMethodType::Draw, &g);
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
}

void FormManagerBase::Draw(Graphics& g) {
    // While the asynchronous work runs no form is drawn, and drawall_ keeps its value for the
    // first draw after it.
    if (asyncRunning_) {
        DrawLoading(g, OPAQUE, Graphics::BLACK, "Loading");
        return;
    }
    try {
        if (Config::FRAMEWORK) drawall_ = false;
        DrawForms(g);
        DrawFloatingComponents(g);
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }
    drawall_ = false;
}

void FormManagerBase::DrawLoading(Graphics& g, int screenAlpha, int screenColor, const String& text) {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    // Zero means that no start is noted yet, and this draw then becomes time 0: drawn first at
    // 5000 and again at 5250, the elapsed values are 0 and 250.
    if (asyncBeginTime_ == 0) asyncBeginTime_ = now;
    if (asyncMethod_) {
        asyncMethod_(g, now - asyncBeginTime_);
        return;
    }
    g.PushOrigin(0, 0, false);
    const ScopeExit restore([&] { g.PopOrigin(); });
    DrawLoadingScreen(g, screenAlpha, screenColor, text, now - asyncBeginTime_);
}

// The indexes of the lowest and the highest form that may show.
std::pair<int, int> FormManagerBase::GetDrawRange() const {
    const int top = formStack_.Size() - 1;
    // Outside framework mode the whole stack is in range and IsFormVisible does the hiding. An
    // empty stack gives {0, -1}, for which DrawForms loops zero times.
    if (!Config::FRAMEWORK) return {0, top};

    const auto hidesLower = [](const FormBase& f) { return f.IsAlive() && f.IsFilledScreen() && !f.IsShowLowerForm(); };
    // Walks down from the top to the first form that hides what lies under it, or to 0. With forms
    // 0 to 3, of which only form 1 hides the lower ones, the result is 1.
    int lowest = std::max(top, 0);
    while (lowest > 0 && !hidesLower(*GetForm(lowest))) --lowest;
    const int waiting = GetFormIndex(GetWaitForm());
    // During a wait, forms above the waiting one stay undrawn: waiting at 2 in a range of 1 to 3
    // gives {1, 2}. A waiting form below the lowest is passed over, which gives {1, 3}.
    return {lowest, waiting >= lowest ? waiting : top};
}

bool FormManagerBase::IsFormVisible(int index, int highest) const {
    const FormBase& form = *formStack_.ElementAt(index);
    if (drawall_ || (Config::FRAMEWORK ? form.IsFilledScreen() : form.CheckMainWindow())) return true;
    // The highest form has nothing above it to test and so is visible. For a lower one, a single
    // form above it that does not show lower forms is enough to hide it.
    for (int above = index + 1; above <= highest; ++above) {
        if (!formStack_.ElementAt(above)->IsShowLowerForm()) return false;
    }
    return true;
}

void FormManagerBase::DrawForms(Graphics& g) {
    const auto [lowest, highest] = GetDrawRange();
    const Font font = g.GetFont();
    SurfaceBase* surface = SurfaceManagerBase::CurrentSurface();
    for (int i = lowest; i <= highest; ++i) {
        if (!IsFormVisible(i, highest)) continue;
        const Ref<FormBase> form = GetForm(i);
        // During a wait no form takes touches. Otherwise the highest does, and a lower one only if
        // the surface allows it.
        const bool takesTouches =
            !IsWait() && (i == highest || (surface != nullptr && surface->CanForceRegistTouch(form)));
        const TouchRegistPause pause(takesTouches ? nullptr : surface);
        DrawForm(g, form, font);
    }
}

void FormManagerBase::DrawForm(Graphics& g, const Ref<FormBase>& form, const Font& font) {
    if (!form->IsAlive()) return;
    // Read once, so that Begin and End stay paired even if the setting changes while the form
    // draws.
    const bool batched = SurfaceManagerBase::IsAutoGLRender();
    currentForm_ = form;
    MediaDiagnostics::BeginForm();
    g.StartFormFrames();
    if (batched) g.BeginGLRender(true);
    // Runs on an exception as well, so no batch stays open and currentForm_ does not go on naming
    // a form that has stopped drawing.
    const ScopeExit leave([&] {
        if (batched) g.EndGLRender(false);
        currentForm_ = nullptr;
    });
    g.SetFont(font);
    DoMethod(form, CallMethodType::Draw, &g);
}

void FormManagerBase::DrawFloatingComponents(Graphics& g) {
    const TouchRegistPause pause(IsWait() ? SurfaceManagerBase::CurrentSurface() : nullptr);
    // Goes through the whole stack and not the draw range, so floating components of hidden forms
    // are drawn too, after all the forms.
    for (int f = 0; f < formStack_.Size(); ++f) {
        const Ref<FormBase> form = GetForm(f);
        for (int i = 0; i < form->Components.Size(); ++i) {
            const Ref<UIComponent> component = form->Components.ElementAt(i);
            if (component->DisplayMode == DisplayModes::Float) component->Draw(g);
        }
    }
}

}  // namespace brix
