/*
 * Gives the game's forms a common base: cached singletons, frame counters, settings behind touch
 * controls, dialogs and window frames. Init has to run before Update, which uses the pointers it
 * fills. GetTouchValue and SetTouchValue reduce a type to a kind, then read or write the saved
 * arrays; a change to sound, quality or orientation is also applied at once to the player, the
 * canvas or the application.
 */
#include "game/screens/my_form_base.h"

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/media/sound_player.h"
#include "framework/platform/velto_plugin.h"
#include "game/app/app_data.h"
#include "game/app/app_util.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/form_manager.h"
#include "game/app/soft_label.h"
#include "game/screens/boot_form.h"
#include "game/screens/game_form.h"
#include "game/screens/game_pad.h"
#include "game/screens/game_view.h"
#include "game/screens/touch_effect_manager.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

// Serves both as the saved setting and as the argument to SetOrientation.
constexpr int kFreeRotation = -1;
constexpr int kHighQuality = 1;

// Where a window's centre lies on the 240-wide screen, and what its title bar takes.
constexpr int kWindowCentreX = 120;
constexpr int kWindowCentreY = 136;
constexpr int kTitleBarHeight = 16;
constexpr int kWindowLift = 12;

// Returns a reference into the save data, so assigning to the result changes the setting itself.
int& SystemInt(int index) {
    return AppData::GetInstance().sysSave_->ints[index];
}

// Any channel other than TYPE_BGM gets the sound effect level.
int& SoundLevel(int channel) {
    return SystemInt(channel == SoundPlayer::TYPE_BGM ? SYSSAVEI_BGM_LEVEL : SYSSAVEI_SE_LEVEL);
}

void RedrawEverything() {
    GameForm::GetInstance().SetAllDraw();
    FormManager::GetInstance().DrawAllForms();
}

void SetQuality(int quality) {
    AppData::GetInstance().save_->ints[SAVEI_QUALITY] = quality;
    AppUtil::UpdateResolutionScaleRatio();
    Canvas::SetLinearFilterEnable(quality == kHighQuality);
    FormManager::GetInstance().DrawAllForms();
}

// Any other setting locks the screen the way it is turned now.
void SetScreenOrientation(int setting) {
    // With ADMOB_ENABLE set, the setting is neither stored nor applied.
    if (Config::ADMOB_ENABLE) return;
    SystemInt(SYSSAVEI_SCREEN_ORIENTATION) = setting;
    IApplication::SetOrientation(setting == kFreeRotation ? kFreeRotation : IApplication::GetOrientation());
    RedrawEverything();
    // The surface manager may be null, hence the test.
    if (SurfaceManagerBase* surfaces = Canvas::GetInstance().GetSurfaceManager()) surfaces->CheckScreenRotation();
}

// Throws only when Config::PRINT is set. Otherwise it returns, so an unknown kind reads as 0 and
// writing it has no effect.
void RefuseValueType(const char* operation, int kind) {
    if (Config::PRINT) throw ArgumentException(Concat(operation, "() : not found value type (", kind, ")"));
}

}  // namespace

bool MyFormBase::Init() {
    app_ = &IApplication::GetInstance();
    apdat_ = &AppData::GetInstance();
    canvas_ = &Canvas::GetInstance();
    formMan_ = &FormManager::GetInstance();
    view_ = &GameView::GetInstance();
    pad_ = &GamePad::GetInstance();
    // Stands until Pop(int) stores another result.
    result_ = -1;
    // Keys that are still held from the form before must not fire here.
    canvas_->DecideKeyState();
    TouchEffectManager::GetInstance().RemoveSurface(*view_);
    return true;
}

void MyFormBase::Draw(Graphics& /*g*/) {
    draw_ = NextCount(draw_);
}

bool MyFormBase::Update() {
    update_ = NextCount(update_);
    // BootForm is left out, so music is not resumed while it is the current form.
    if (VeltoPlugin::IsDeviceSoundStopOnResume() && !formMan_->GetCurrentForm().Is<BootForm>()) apdat_->ResumeBgm();
    return true;
}

bool MyFormBase::Finish() {
    TouchEffectManager::GetInstance().RemoveSurface(GameView::GetInstance());
    return true;
}

int MyFormBase::GetTouchValue(int type, int /*index*/) {
    const int kind = TouchValueKind(type);
    switch (kind) {
        case VALUE_QUALITY: return AppData::GetInstance().save_->ints[SAVEI_QUALITY];
        case VALUE_GAMESPEED: return UserData::GetInstance().speedUp_.speedUpAry_[SPEEDUPIDX_STATE];
        case VALUE_BGM_VOLUME: return SoundLevel(SoundPlayer::TYPE_BGM);
        case VALUE_SE_VOLUME: return SoundLevel(SoundPlayer::TYPE_SE);
        case VALUE_CURRENCY: return SystemInt(SYSSAVEI_CURRENCY);
        case VALUE_ORIENTATION: return SystemInt(SYSSAVEI_SCREEN_ORIENTATION);
        // These kinds have no stored value, so they answer 0 without being refused.
        case VALUE_KEY:
        case VALUE_SCROLL:
        case VALUE_VELTOAD: return 0;
        default: RefuseValueType("getTouchValue", kind); return 0;
    }
}

void MyFormBase::SetTouchValue(int type, int value) {
    // Tells whether the level really changed; an equal value is neither stored nor applied again.
    const auto changeLevel = [value](int channel) {
        if (SoundLevel(channel) == value) return false;
        SoundLevel(channel) = value;
        ApplySoundLevel(channel);
        return true;
    };
    const int kind = TouchValueKind(type);
    switch (kind) {
        // The mask keeps the shift within 0 to 31, as a wider one would be undefined: value 33
        // becomes 1 and gives key bit 2. The shift is unsigned so that bit 31 can be reached.
        case VALUE_KEY: Canvas::GetInstance().KeyClick(static_cast<int>(1u << (value & 31))); break;
        case VALUE_QUALITY: SetQuality(value); break;
        case VALUE_GAMESPEED: UserData::GetInstance().speedUp_.speedUpAry_[SPEEDUPIDX_STATE] = value; break;
        case VALUE_BGM_VOLUME: changeLevel(SoundPlayer::TYPE_BGM); break;
        case VALUE_SE_VOLUME:
            // The new level is applied before the sound plays, so the player hears the volume just
            // chosen, and hears nothing if it did not change.
            if (changeLevel(SoundPlayer::TYPE_SE)) AppData::GetInstance().PlaySe(RESSOUND_SND_06DECIDE);
            break;
        case VALUE_CURRENCY:
            SystemInt(SYSSAVEI_CURRENCY) = value;
            RedrawEverything();
            break;
        case VALUE_ORIENTATION: SetScreenOrientation(value); break;
        case VALUE_VELTOAD:
        // Accepted without effect, so they do not reach the refusal below.
        case VALUE_PRESS_FAQ: break;
        default: RefuseValueType("setTouchValue", kind);
    }
}

// Volume and mute both come from the saved level, with 0 muting the channel. They are set first
// and then put into effect together by the last call.
void MyFormBase::ApplySoundLevel(int channel) {
    SoundPlayer& player = SoundPlayer::GetInstance();
    player.SetVolume(channel, SoundLevel(channel) * VOLUME_PER_LEVEL);
    player.SetMute(channel, SoundLevel(channel) == 0);
    player.ReflectVolumeAndMute();
}

bool MyFormBase::Push(const String& text) {
    return Push(SubForm::MakeDialog(text));
}

bool MyFormBase::Push(const String& text, const String& cmds, int defaultSelect) {
    // Kept in dialog_ as well as pushed, so the form can still reach the dialog afterwards; the
    // overload with text alone keeps no reference.
    dialog_ = SubForm::MakeDialog(text, cmds, defaultSelect);
    return Push(dialog_);
}

bool MyFormBase::Pop(int result) {
    // Stored before the form is popped, so the result is already in place when Pop runs.
    result_ = result;
    return Pop();
}

bool MyFormBase::Active() const {
    // Being on top is not enough: the application must have focus too.
    return FormManagerBase::FindTopForm() == this && IApplication::GetInstance().Focus();
}

void MyFormBase::SetSoftLabels(int left, int right) {
    SetSoftLabel(softLabels_[left], softLabels_[right]);
}

MyFormBase::WindowRect MyFormBase::DrawWindow(Graphics& g, int width, int height, const String& title, int sideSpace,
                                              int topSpace, int bottomSpace, int flag) {
    return DrawWindow2(g, width, height, title, sideSpace, topSpace, bottomSpace, flag, 0);
}

MyFormBase::WindowRect MyFormBase::DrawWindow2(Graphics& g, int width, int height, const String& title, int sideSpace,
                                               int topSpace, int bottomSpace, int flag, int ay) {
    // Shifts only what is drawn. The returned rect leaves it out, which is why the box below adds
    // dy to its top and bottom.
    const int dy = ay - kWindowLift;
    game::DrawWindow(g, width, height, 0, title, dy);
    // Advances only while this form is on top, so the count stands still under another form.
    if (FormManagerBase::FindTopForm() == this) arwFrame_ = NextCount(arwFrame_);

    WindowRect rect{};
    // A 200 by 100 window gives top 136 - 50 = 86, left 120 - 100 = 20, right 220 and bottom 86 +
    // 100 - 16 = 170.
    rect[WNDRET_TOP] = kWindowCentreY - height / 2;
    rect[WNDRET_LEFT] = kWindowCentreX - width / 2;
    rect[WNDRET_RIGHT] = rect[WNDRET_LEFT] + width;
    rect[WNDRET_BOTTOM] = rect[WNDRET_TOP] + height - kTitleBarHeight;
    // The box edges are the window's moved inward: a sideSpace of 10 turns 20 and 220 into 30 and
    // 210. They are filled in even when WNDFLAG_BOX is not set and no box is drawn.
    rect[WNDRET_BOX_LEFT] = rect[WNDRET_LEFT] + sideSpace;
    rect[WNDRET_BOX_RIGHT] = rect[WNDRET_RIGHT] - sideSpace;
    rect[WNDRET_BOX_TOP] = rect[WNDRET_TOP] + topSpace;
    rect[WNDRET_BOX_BOTTOM] = rect[WNDRET_BOTTOM] - bottomSpace;
    if (Check(flag, WNDFLAG_BOX)) {
        DrawBox(g, rect[WNDRET_BOX_LEFT], dy + rect[WNDRET_BOX_TOP], rect[WNDRET_BOX_RIGHT],
                dy + rect[WNDRET_BOX_BOTTOM]);
    }
    return rect;
}

}  // namespace brix::game
