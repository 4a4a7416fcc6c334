/*
 * Draws the gamepad, keyboard and review buttons of the desktop build and handles their touches.
 * Each draw function first checks whether its button belongs on this platform, then lets
 * ScreenButton paint the picture and pass its area to the caller's AddTouchDelegate. The gamepad
 * and keyboard buttons share a long-press action for debugging, timed through downButtonTime_. A
 * click on the review button is stored in PlayerPrefs, which hides that button until ResetThanks
 * removes the entry.
 */
#include "framework/platform/steam_input_manager.h"

#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/joystick.h"
#include "framework/base/arithmetic.h"
#include "framework/base/j_system.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/library_window.h"
#include "framework/forms/surface_base.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/forms/trophy_management_form.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/io/player_prefs.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "framework/media/veltolib.h"

namespace brix::SteamInputManager {
namespace {

constexpr float ICON_SCALE = 0.5F;
constexpr int ICON_MARGIN = 15;
constexpr int ICON_GLYPH_OFFSET = 14;
constexpr int ICON_GLYPH_ID = 24;
constexpr float REVIEW_SCALE = 0.15F;
constexpr int REVIEW_MARGIN = 5;
constexpr int REVIEW_GLYPH_SCALE = 67;
constexpr int DEBUG_HOLD_MS = 3000;
constexpr int THANKED = 1;

// The time in milliseconds from which the current hold is counted. Both icon buttons use it.
constinit std::int64_t downButtonTime_ = 0;

bool OnDesktopPlatform() {
    return Config::Platform() == Platforms::x86;
}

int Scaled(int length, float scale) {
    return ToInt(static_cast<float>(length) * scale);
}

// The same id and value go to CheckTouch and to the touch registration, so the pressed look
// follows this button's own area.
struct ScreenButton {
    // Answers the touch area.
    Rect Draw(Graphics& g, int x, int y, int id, const AddTouchDelegate& method, const Ref<TouchOption>& option) const {
        // This lasts until the function returns, so the touch area is registered under the same
        // origin as the picture.
        const auto origin = LibraryWindow::UseScreenOrigin(g);
        const SurfaceBase* surface = SurfaceManagerBase::CurrentSurface();
        {
            // The pressed look covers only the picture and ends with this block. Without a current
            // surface the button is drawn as not pressed.
            const LibraryWindow::PressedLook look(g, surface != nullptr && surface->CheckTouch(id, value));
            g.PushMatrix(Matrix::Scale(scale, scale));
            Veltolib::resource->DrawSeb(g, x, y, seb);
            g.PopMatrix();
        }
        const Sprite sprite = Veltolib::GetSeb(seb)->GetSprite(0, 0);
        // The sprite's offset and size are scaled, but the position is not. At x = 100 and scale
        // 0.5, a sprite with X -40 and W 80 gives an area from 80 that is 40 wide.
        const Rect area(x + Scaled(sprite.X(), scale), y + Scaled(sprite.Y(), scale), Scaled(sprite.W(), scale),
                        Scaled(sprite.H(), scale));
        method(g, id, area.X, area.Y, area.Width, area.Height, value, option);
        return area;
    }

    int seb;
    float scale;
    int value;
};

Ref<TouchOption> IconOption(void (*handler)(const TouchEvent&)) {
    return TouchOption::Create()->Margin(ICON_MARGIN, ICON_MARGIN, ICON_MARGIN, ICON_MARGIN)->OnTouchEvent(handler);
}

void OnDebugHold(const TouchEvent& e) {
    if (!Config::DEBUG) return;
    const std::int64_t now = JSystem::CurrentTimeMillis();
    // The limit itself is not enough: a touch that enters at 10000 opens the form at the first
    // event from 13001 on.
    const bool heldLong = e.type == TouchEvent::TYPE_ON && now - downButtonTime_ > DEBUG_HOLD_MS;
    if (heldLong) FormManagerBase::GetInstance()->Push(MakeRef<TrophyManagementForm>());
    // Restarting the time after opening keeps the events that follow from pushing another form at
    // once. It takes a further three seconds of holding.
    if (heldLong || e.type == TouchEvent::TYPE_ENTER) downButtonTime_ = now;
}

void OnKeyboardTouch(const TouchEvent& e) {
    // This comes before the click test because a hold is made of enter and on events, which that
    // test turns away.
    OnDebugHold(e);
    if (e.type != TouchEvent::TYPE_CLICK) return;
    Canvas::OpenBrowser(
        Endpoints::Address(Config::endpoints.portalBase, "/xbox/?_lh=" + Language::GetLanguageCode() + "#controlmap"));
}

void OnReviewTouch(const TouchEvent& e) {
    if (e.type != TouchEvent::TYPE_CLICK) return;
    // The click alone counts as thanks, whether or not a review is written. It is saved before the
    // browser opens.
    PlayerPrefs::SetInt(PREF_STEAM_REVIEW, THANKED);
    PlayerPrefs::Save();
    Canvas::OpenBrowser(Endpoints::Address(Config::endpoints.desktopStorePage, Config::MAINPRODUCT_ID));
}

// From an edge that the anchor names to the centre.
int CentreOffset(int anchor, int nearEdge, int farEdge, int half) {
    // With a half size of 30, a near edge gives 30, a far edge -30 and neither 0. If both flags
    // are set, the near edge wins.
    if (anchor & nearEdge) return half;
    return anchor & farEdge ? -half : 0;
}

}  // namespace

void Button::Update() {
    pulse_ = State = false;
    X = Y = 0;
}

// Turns a near-white picture dark, such as 240 into 15. One visible pixel with a part below 230
// ends the method with the image untouched, since the changes are made in a copy. A picture that
// was already turned has such pixels, so a second call does not turn it back.
void Button::CreateVisibility(Image& img) {
    constexpr int NEAR_WHITE = 230;
    std::vector<engine::Color> pixels = img.GetNativePixels(0, 0, img.GetWidth(), img.GetHeight());
    for (engine::Color& pixel : pixels) {
        // Fully transparent pixels are skipped, so their hidden colour cannot stop the change.
        if (pixel.a == 0) continue;
        for (std::uint8_t* part : {&pixel.r, &pixel.g, &pixel.b}) {
            if (*part < NEAR_WHITE) return;
            *part = 255 - *part;
        }
    }
    img.SetNativePixels(0, 0, img.GetWidth(), img.GetHeight(), pixels);
}

Buttons& Buttons::Get() {
    static Buttons buttons;
    return buttons;
}

Ref<Image> GetMouseButtonImage(int /*button*/) {
    return Veltolib::img()[Veltolib::RightClick()->GetSprite(0, 0).TexId()];
}

void DrawButton(Graphics& g, int x, int y, int id, const AddTouchDelegate& method) {
    if (!OnDesktopPlatform()) return;
    ScreenButton{Veltolib::BUTTON_GAMEPAD, ICON_SCALE, VALUE_CONTROLLER}.Draw(g, x, y, id, method,
                                                                              IconOption(OnDebugHold));
    const float ratio = IApplication::GetInstance().GetScaleRatio();
    // The ratio is a percentage. At 200, a position of 114 becomes (114 - 14) * 200 / 100 = 200.
    const auto pixel = [&](int at) { return ToInt(ratio * static_cast<float>(at - ICON_GLYPH_OFFSET) / 100); };
    Canvas::GetInstance().SetJoystickButtonDraw(static_cast<int>(Joystick::Buttons::ZL), pixel(x), pixel(y),
                                                ICON_GLYPH_ID);
}

void DrawKeyboardButton(Graphics& g, int x, int y, int id, const AddTouchDelegate& method) {
    if (!OnDesktopPlatform() || Config::IsXboxConsole()) return;
    ScreenButton{Veltolib::BUTTON_KEYBOARD, ICON_SCALE, VALUE_KEYBOARD}.Draw(g, x, y, id, method,
                                                                             IconOption(OnKeyboardTouch));
}

void DrawReviewButton(Graphics& g, int x, int y, float scale, int anchor, int id, const AddTouchDelegate& method,
                      int button) {
    // The default of 0 differs from THANKED, so the button shows until it has been clicked once.
    if (!OnDesktopPlatform() || Config::IsXbox() || PlayerPrefs::GetInt(PREF_STEAM_REVIEW, 0) == THANKED) return;
    // The caller's scale is relative to the button's normal size: 2 becomes 0.3.
    scale *= REVIEW_SCALE;
    const Sprite sprite = Veltolib::ButtonReview()->GetSprite(0, 0);
    // From here on x and y mean the centre. A sprite 400 wide at a scale of 0.15 has a half width
    // of 30, so a left edge at 10 moves x to 40.
    x += CentreOffset(anchor, Graphics::ANCHOR_LEFT, Graphics::ANCHOR_RIGHT, Scaled(sprite.W() / 2, scale));
    y += CentreOffset(anchor, Graphics::ANCHOR_TOP, Graphics::ANCHOR_BOTTOM, Scaled(sprite.H() / 2, scale));
    const auto option = TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)
                            ->Margin(REVIEW_MARGIN, REVIEW_MARGIN, REVIEW_MARGIN, REVIEW_MARGIN)
                            ->Button(button, 0, 0, 0, REVIEW_GLYPH_SCALE)
                            ->OnTouchEvent(OnReviewTouch);
    const Rect area = ScreenButton{Veltolib::BUTTON_REVIEW, scale, VALUE_REVIEW}.Draw(g, x, y, id, method, option);
    // The rest only adds the joystick button's symbol, so it is left out when no button is
    // assigned.
    if (button == NO_BUTTON || Config::FRAMEWORK) return;
    const auto origin = LibraryWindow::UseScreenOrigin(g);
    // The symbol goes to the picture's top right corner. With a sprite X of -200, W of 400, scale
    // 0.15 and x at 40, the right edge is 70.
    const float right = scale * static_cast<float>(sprite.W() + sprite.X()) + static_cast<float>(x);
    Joystick::ShowButton(g, static_cast<Joystick::Buttons>(button), right, area.Y, REVIEW_GLYPH_SCALE);
}

void ResetThanks() {
    // With the entry gone the lookup falls back to 0, and DrawReviewButton shows the button again.
    PlayerPrefs::DeleteKey(PREF_STEAM_REVIEW);
    PlayerPrefs::Save();
}

}  // namespace brix::SteamInputManager
