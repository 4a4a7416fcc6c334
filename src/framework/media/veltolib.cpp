/*
 * Loads the embedded package and draws the shared interface elements from it. Load must come
 * first, since the drawing functions fetch their sprites and images through `resource`. The
 * spinners keep their progress in file-level variables, so all callers share one animation. Some
 * functions do more than draw: the privacy link registers a touch area on the current surface, and
 * the controller glyphs can inform the current form.
 */
#include "framework/media/veltolib.h"

#include "framework/app/config.h"
#include "framework/base/graph.h"
#include "framework/base/j_system.h"
#include "framework/forms/form_base.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/surface_base.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/forms/touch_event.h"
#include "framework/forms/touch_option.h"
#include "framework/graphics/canvas.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/screen_scale.h"

namespace brix::Veltolib {
namespace {

constexpr int IMAGE_LIFE_FRAMES = 40;

constexpr int SPINNER_POSITIONS = 12;
constexpr int CONNECTING_STEP_MS = 100;
constexpr int CONNECTING_RESTART_MS = 10000;

constexpr int PRIVACY_POLICY_TOUCH_ID = 3;
constexpr int PRIVACY_POLICY_TOUCH_VALUE = 310;
constexpr int PRIVACY_POLICY_TOUCH_MARGIN = 10;

constexpr int AUTO_SAVE_PLATE_SIZE = 61;
constexpr int AUTO_SAVE_PLATE_COLOR = Graphics::GetColorOfRGB(0, 0, 0, 128);
constexpr int AUTO_SAVE_SPINNER_Y = 37;

constexpr int GLYPH_OK = 0;
constexpr int GLYPH_CANCEL = 1;
// The one glyph that the desktop application type shows without a controller.
constexpr int GLYPH_ALWAYS_SHOWN = 7;
// These have a second style, which layer 1 selects.
constexpr int FIRST_RESTYLED_GLYPH = 16;
constexpr int LAST_RESTYLED_GLYPH = 19;
// Moves frames 16 to 19 to 32 to 35.
constexpr int SECOND_STYLE_OFFSET = 16;

constexpr int NEW_TEXT_FRAMES = 16;
constexpr int RIPPLE_SIZE = 80;
constexpr float RIPPLE_GROWTH = 1.5f;

std::int64_t lastConnectingTime = 0;
int connectingFrame = 0;
int autosaveFrame = 0;
int autosaveX = 0;
int autosaveY = 0;

SurfaceBase& CurrentSurface() {
    SurfaceBase* surface = SurfaceManagerBase::CurrentSurface();
    if (!surface) ThrowNullReference();
    return *surface;
}

// Each position is a twelfth of a turn, so position 3 is 90 degrees.
void DrawSpinner(Graphics& g, float x, float y, int position) {
    const MatrixScope turn(g, Matrix::RotateTemporary(position * 360 / SPINNER_POSITIONS));
    ConnectingAnim()->Draw(g, x, y, 0);
}

void OpenPrivacyPolicy(const TouchEvent& event) {
    // Other touch events are ignored, so the page opens on release and not on press.
    if (event.type != TouchEvent::TYPE_UP) return;
    Canvas::OpenBrowser(Endpoints::Address(Config::endpoints.portalBase, Concat("/priv.html?pid=", Config::PID)));
}

// Null for any other controller type, for which DrawButtons draws no glyph.
Ref<Seb> GlyphsFor(int buttonType) {
    switch (buttonType) {
        case Canvas::JOYSTICK_BUTTON_SWITCH: return ButtonsSwitch();
        case Canvas::JOYSTICK_BUTTON_PS4: return ButtonsPs4();
        case Canvas::JOYSTICK_BUTTON_XBOX: return ButtonsXbox();
        default: return nullptr;
    }
}

}  // namespace

void Load() {
    const auto package = MakeRef<ResourceManager>();
    package->LoadEmbedded("veltolib");
    for (const Ref<Image>& image : package->img) {
        if (image) image->SetExpiration(true, IMAGE_LIFE_FRAMES);
    }
    // Published last, so an exception while loading leaves `resource` as it was.
    resource = package;
}

// Unlike GetSeb, the three array getters do not check that the package is loaded, so Load must
// have run.
ImageArray img() {
    return resource->img;
}

Array<Ref<Seb>> seb() {
    return resource->seb;
}

Array<Ref<SoundBase>> sound() {
    return resource->sound;
}

const Ref<Seb>& GetSeb(int index) {
    if (!resource) MediaDiagnostics::ThrowMissing("package \"veltolib\"");
    return resource->GetSeb(index);
}

void DrawConnectingAnim(Graphics& g, bool bg) {
    DrawConnectingAnim(g, CurrentSurface().GetGameWidth() / 2, CurrentSurface().GetGameHeight() / 2, bg);
}

void DrawConnectingAnim(Graphics& g, float x, float y, bool bg) {
    const std::int64_t elapsed = JSystem::CurrentTimeMillis() - lastConnectingTime;
    // A negative time means the clock was set back, and a long one that the spinner has not been
    // drawn for a while; both restart it. Adding `elapsed` sets the stored time to now. The very
    // first call also comes through here, as the stored time starts at 0.
    if (elapsed < 0 || elapsed > CONNECTING_RESTART_MS) {
        lastConnectingTime += elapsed;
        connectingFrame = 0;
    } else {
        const int steps = static_cast<int>(elapsed / CONNECTING_STEP_MS);
        // Advances by whole steps only, so the rest carries over: after 250 ms the spinner moves
        // two positions and 50 ms count towards the next. The speed thus does not depend on how
        // often this is drawn.
        lastConnectingTime += steps * CONNECTING_STEP_MS;
        connectingFrame = (connectingFrame + steps) % SPINNER_POSITIONS;
    }
    if (bg) ConnectingBg()->Draw(g, x, y);
    DrawSpinner(g, x, y, connectingFrame);
}

void DrawPrivacyPolicy(Graphics& g, int x, int y, int anchor) {
    DrawPrivacyPolicy(g, x, y, PRIVACY_POLICY_TOUCH_ID, anchor);
}

void DrawPrivacyPolicy(Graphics& g, int x, int y, int touchId, int anchor) {
    constexpr int MARGIN = PRIVACY_POLICY_TOUCH_MARGIN;
    SurfaceBase& surface = CurrentSurface();
    const Rect box = PrivacyPolicy()->GetBoundingRect();
    // Turns the anchored position into the top left corner, which the drawing and the touch area
    // both use.
    const Point at = Graphics::GetAnchorPosition(x, y, box.Width, box.Height, anchor);
    PrivacyPolicy()->Draw(g, at.X, at.Y, surface.CheckTouch(touchId, PRIVACY_POLICY_TOUCH_VALUE) ? 1 : 0);
    // Touch areas are given in surface coordinates, so the graphics origin is added here although
    // Draw does without it. The margin widens every side: a box of 100 by 20 answers to touches on
    // 120 by 40.
    surface.AddTouchComponent(touchId, at.X + g.GetOriginX() - MARGIN, at.Y + g.GetOriginY() - MARGIN,
                              box.Width + 2 * MARGIN, box.Height + 2 * MARGIN, PRIVACY_POLICY_TOUCH_VALUE,
                              TouchOption::Create(TouchOption::FLAG_SAME_ID)->OnTouchEvent(OpenPrivacyPolicy));
}

void SetAutoSavePosition(int x, int y) {
    autosaveX = x;
    autosaveY = y;
}

void DrawAutoSaveAnim(Graphics& g, bool bg, bool scaling) {
    const float r = scaling ? ScreenScaleRatio() / 100 : 1;
    const MatrixScope scale(g, Matrix::ScaleTemporary(r, r));
    // Moves one position per call, without regard to time, so this spinner's speed follows the
    // drawing rate.
    autosaveFrame = (autosaveFrame + 1) % SPINNER_POSITIONS;
    if (bg) {
        g.FillRect(r * (autosaveX - AUTO_SAVE_PLATE_SIZE / 2), r * autosaveY, AUTO_SAVE_PLATE_SIZE,
                   AUTO_SAVE_PLATE_SIZE, AUTO_SAVE_PLATE_COLOR);
    }
    {
        // The half scale is confined to this block, so the label drawn after it keeps its size.
        const MatrixScope half(g, Matrix::ScaleTemporary(0.5f, 0.5f));
        DrawSpinner(g, r * autosaveX, r * (autosaveY + AUTO_SAVE_SPINNER_Y), autosaveFrame);
    }
    AutoSave()->Draw(g, r * autosaveX, r * autosaveY, 0);
}

void DrawButtons(Graphics& g, int x, int y, int buttonFrame, int layer, bool autoKeyReverse, bool force) {
    // The desktop application type has no controller support.
    if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM && buttonFrame != GLYPH_ALWAYS_SHOWN && !force) return;

    const Canvas& canvas = Canvas::GetInstance();
    // The OK and cancel mapping comes before the restyling, so that a mapped glyph can also get
    // its second style.
    if (autoKeyReverse && buttonFrame == GLYPH_OK) {
        buttonFrame = canvas.GetJoystickKeyOK();
    } else if (autoKeyReverse && buttonFrame == GLYPH_CANCEL) {
        buttonFrame = canvas.GetJoystickKeyCancel();
    }
    if (layer == 1 && buttonFrame >= FIRST_RESTYLED_GLYPH && buttonFrame <= LAST_RESTYLED_GLYPH) {
        buttonFrame += SECOND_STYLE_OFFSET;
    }
    if (const Ref<Seb> glyphs = GlyphsFor(canvas.GetJoystickButtonType())) glyphs->Draw(g, x, y, buttonFrame, 0);

    const FormManagerBase* forms = FormManagerBase::GetInstance();
    if (const Ref<FormBase> form = AutoCancelJoystick && forms ? forms->GetCurrentForm() : nullptr) {
        // Receives the final frame, after mapping and restyling, and even when no glyph set was
        // found. The early return above skips this too.
        form->SetAutoCancelJoystick(buttonFrame);
    }
}

void DrawNewText(Graphics& g, float x, float y, int frame, float scale) {
    const MatrixScope scaled(g, Matrix::ScaleTemporary(scale, scale), scale != 1);
    // The frame may be a running counter: 20 shows frame 4.
    NewText()->Draw(g, x, y, frame % NEW_TEXT_FRAMES);
}

void DrawTouchEffect(Graphics& g, float x, float y, int frame, int maxFrame) {
    // Keeps the easing from dividing by a zero or negative length.
    maxFrame = std::max(maxFrame, 1);
    const int opacity = Graph::Easing(255, 0, maxFrame, frame, 0);
    if (opacity <= 0) return;
    const float growth =
        Graph::Easing(1.0f, RIPPLE_GROWTH, static_cast<float>(maxFrame), static_cast<float>(frame), 0.0f);
    // Grows from 80 towards 120 at a screen ratio of 100. Half the size is taken off the position
    // below, so the ripple spreads evenly from the touched point.
    const float size = ScreenScaleRatio() / 100 * growth * RIPPLE_SIZE;
    g.SetRenderMode(Graphics::OP_ADD, opacity, 255 - opacity);
    g.DrawScaledImage(resource->GetImage(IMG_TOUCH_EFFECT), x - size / 2, y - size / 2, size, size, 0, 0, RIPPLE_SIZE,
                      RIPPLE_SIZE);
    // Restores the default mode, as later drawing would otherwise be blended additively too.
    g.SetRenderMode();
}

}  // namespace brix::Veltolib
