// The framework's own resource package, and the small drawings that its screens share.
#pragma once

#include "framework/base/array.h"
#include "framework/base/ref.h"
#include "framework/media/seb.h"

namespace brix {

class Graphics;
class SoundBase;

namespace Veltolib {

// These are positions in the package's list of sprites, as GetSeb takes them, so they must change
// together with the embedded package. The numbering skips 16.
constexpr int BUTTON_LANGUAGE = 0;
constexpr int CONNECTING_BG = 1;
constexpr int CONNECTING_ANIM = 2;
constexpr int BALLOON = 3;
constexpr int BUTTON_CANCEL = 4;
constexpr int RANKING = 5;
constexpr int LINKED = 6;
constexpr int UNLINKED = 7;
constexpr int SAFEAREA_BG = 8;
constexpr int IPHONEX = 9;
constexpr int SCREEN_CURSOR = 10;
constexpr int BUTTON_MIGRATION = 11;
constexpr int DATA_TRANSFER = 12;
constexpr int BUTTONS_SWITCH = 13;
constexpr int WINDOW = 14;
constexpr int PRIVACY_POLICY = 15;
constexpr int AUTO_SAVE = 17;
constexpr int RAVUVAVA = 18;
constexpr int BUTTONS_PS4 = 19;
constexpr int EMOJI = 20;
constexpr int NEW = 21;
constexpr int STEAM_BG = 22;
constexpr int BUTTON_GAMEPAD = 23;
constexpr int SPLASH = 24;
constexpr int BUTTON_KEYBOARD = 25;
constexpr int BUTTON_REVIEW = 26;
constexpr int RIGHT_CLICK = 27;
constexpr int BUTTON_STORAGE_DELETE = 28;
constexpr int BUTTONS_XBOX = 29;
constexpr int REVIEW = 30;

// Counts in the package's images, not its sprites, so it does not clash with BUTTON_KEYBOARD,
// which is also 25.
constexpr int IMG_TOUCH_EFFECT = 25;

constexpr int SCREEN_CURSOR_WINDOW = 0;
constexpr int SCREEN_CURSOR_FINGER = 1;
constexpr int SCREEN_CURSOR_RAVUVAVA = 2;
constexpr int SCREEN_CURSOR_RAVUVAVA_PS4 = 3;

// Null until Load has succeeded.
inline Ref<ResourceManager> resource;
// While on, drawing a controller glyph offers it to the current form as its cancel button.
inline bool AutoCancelJoystick = true;

// Loads the package and puts its pictures under expiry.
void Load();

ImageArray img();
Array<Ref<Seb>> seb();
Array<Ref<SoundBase>> sound();
// Throws when the package has not been loaded. The result is a reference, so copy the Ref to keep
// a sprite beyond a later Load, which replaces the package.
const Ref<Seb>& GetSeb(int index);

// This and the accessors below look their sprite up anew on each call, so they follow a reloaded
// package and need Load to have run.
inline const Ref<Seb>& ButtonLanguage() {
    return GetSeb(BUTTON_LANGUAGE);
}
inline const Ref<Seb>& ConnectingBg() {
    return GetSeb(CONNECTING_BG);
}
// Shared by the connecting and the auto-save drawing, so a change to this sprite shows in both.
inline const Ref<Seb>& ConnectingAnim() {
    return GetSeb(CONNECTING_ANIM);
}
inline const Ref<Seb>& Balloon() {
    return GetSeb(BALLOON);
}
inline const Ref<Seb>& ButtonCancel() {
    return GetSeb(BUTTON_CANCEL);
}
inline const Ref<Seb>& Ranking() {
    return GetSeb(RANKING);
}
inline const Ref<Seb>& Linked() {
    return GetSeb(LINKED);
}
inline const Ref<Seb>& Unlinked() {
    return GetSeb(UNLINKED);
}
inline const Ref<Seb>& SafeareaBg() {
    return GetSeb(SAFEAREA_BG);
}
inline const Ref<Seb>& IPhoneX() {
    return GetSeb(IPHONEX);
}
inline const Ref<Seb>& ScreenCursor() {
    return GetSeb(SCREEN_CURSOR);
}
inline const Ref<Seb>& ButtonMigration() {
    return GetSeb(BUTTON_MIGRATION);
}
inline const Ref<Seb>& DataTransfer() {
    return GetSeb(DATA_TRANSFER);
}
// DrawButtons picks this set, ButtonsPs4 or ButtonsXbox by controller type and passes each the
// same frame number, so the three must keep their glyphs in the same order.
inline const Ref<Seb>& ButtonsSwitch() {
    return GetSeb(BUTTONS_SWITCH);
}
inline const Ref<Seb>& Window() {
    return GetSeb(WINDOW);
}
// Frame 0 is the resting look and frame 1 the touched one. Its bounding box also sets the size of
// the touch area.
inline const Ref<Seb>& PrivacyPolicy() {
    return GetSeb(PRIVACY_POLICY);
}
inline const Ref<Seb>& AutoSave() {
    return GetSeb(AUTO_SAVE);
}
inline const Ref<Seb>& Ravuvava() {
    return GetSeb(RAVUVAVA);
}
inline const Ref<Seb>& ButtonsPs4() {
    return GetSeb(BUTTONS_PS4);
}
inline const Ref<Seb>& Emoji() {
    return GetSeb(EMOJI);
}
inline const Ref<Seb>& NewText() {
    return GetSeb(NEW);
}
inline const Ref<Seb>& SteamBg() {
    return GetSeb(STEAM_BG);
}
inline const Ref<Seb>& ButtonGamePad() {
    return GetSeb(BUTTON_GAMEPAD);
}
inline const Ref<Seb>& Splash() {
    return GetSeb(SPLASH);
}
inline const Ref<Seb>& ButtonKeyboard() {
    return GetSeb(BUTTON_KEYBOARD);
}
inline const Ref<Seb>& ButtonReview() {
    return GetSeb(BUTTON_REVIEW);
}
inline const Ref<Seb>& RightClick() {
    return GetSeb(RIGHT_CLICK);
}
inline const Ref<Seb>& ButtonStorageDelete() {
    return GetSeb(BUTTON_STORAGE_DELETE);
}
inline const Ref<Seb>& ButtonsXbox() {
    return GetSeb(BUTTONS_XBOX);
}
inline const Ref<Seb>& Review() {
    return GetSeb(REVIEW);
}

// Without a position: at the centre of the current surface.
void DrawConnectingAnim(Graphics& g, bool bg);
// Each call brings the shared spinner up to date, so several calls in one frame show practically
// the same position. The background is drawn first, beneath the spinner.
void DrawConnectingAnim(Graphics& g, float x, float y, bool bg);
void DrawPrivacyPolicy(Graphics& g, int x, int y, int anchor);
// Needs a current surface, because besides drawing it registers a touch area under `touchId`. The
// overload without that number uses a fixed one.
void DrawPrivacyPolicy(Graphics& g, int x, int y, int touchId, int anchor);
// The position is kept for all later calls of DrawAutoSaveAnim and is 0, 0 until set. x is the
// centre of the plate and y its top edge.
void SetAutoSavePosition(int x, int y);
// Call it once per frame: a second call in the same frame would turn the spinner twice as fast.
void DrawAutoSaveAnim(Graphics& g, bool bg, bool scaling);
// With autoKeyReverse, frames 0 and 1 stand for whichever buttons mean OK and cancel.
void DrawButtons(Graphics& g, int x, int y, int buttonFrame, int layer, bool autoKeyReverse, bool force = false);
// `frame` must not be negative, since the remainder taken from it would be negative too.
void DrawNewText(Graphics& g, float x, float y, int frame, float scale = 1);
// `frame` is the age of the touch and maxFrame the length of the effect. Once the effect has faded
// out nothing is drawn, so a caller may go on counting. It reads its image straight from
// `resource`, without the check in GetSeb.
void DrawTouchEffect(Graphics& g, float x, float y, int frame, int maxFrame);

}  // namespace Veltolib
}  // namespace brix
