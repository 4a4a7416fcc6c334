/*
 * Maps controller buttons to the canvas's key codes, draws their glyphs while a controller is in
 * use, and keeps guides that disappear for good once they have served. The guides live in one
 * list, read from the preferences on first use. ShowOnceButton adds and draws them and notes the
 * frame; UpdateOnceButtons later compares that frame with the current one, hides those that have
 * served and saves the list.
 */
#include "framework/app/joystick.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/preferences.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/i18n/language.h"
#include "framework/media/veltolib.h"

namespace brix {
namespace {

using Buttons = Joystick::Buttons;

constexpr int GLYPH_SCALE_PERCENT = 34;
constexpr float TRIGGER_GLYPH_GAP = 12;

// A guide is identified by its button and key together. Those two and `visible_` are stored; the
// form and the frame belong to this run alone.
struct OnceButton {
    int button_;
    String key_;
    bool visible_;
    std::optional<WeakRef<FormBase>> form_{};  // Absent until it is drawn in this run.
    int lastDrawFrame_ = 0;
};

int GetKeyCode(Buttons button) {
    switch (button) {
        case Buttons::A: return Canvas::KEY_A;
        case Buttons::B: return Canvas::KEY_B;
        case Buttons::X: return Canvas::KEY_X;
        case Buttons::Y: return Canvas::KEY_Y;
        case Buttons::L: return Canvas::KEY_L;
        case Buttons::R: return Canvas::KEY_R;
        case Buttons::ZL: return Canvas::KEY_ZL;
        case Buttons::ZR: return Canvas::KEY_ZR;
        // None ends up here as well, which is why the key checks below test for it before they ask
        // for a code.
        default: throw KeyNotFoundException(Concat("No key for button ", static_cast<int>(button)));
    }
}

// One "button,key,visible" on each line; a line that is anything else is skipped.
std::vector<OnceButton> LoadOnceButtons() {
    std::vector<OnceButton> records;
    for (const String& line :
         String(engine::Preferences::Get().GetString(Joystick::ONCEBUTTON_PREF_KEY)).Trim().Split(u'\n')) {
        const Array<String> fields = line.Split(u',');
        // "3,TitleForm_start,1" gives button 3, its key and a visible guide; any number but 1
        // means hidden. An empty preference yields no record. A key must hold no comma or line
        // break, since the text is cut at both.
        if (fields.Length() < 3) continue;
        const std::optional<int> button = JInteger::TryParse(fields[0]);
        const std::optional<int> visible = JInteger::TryParse(fields[2]);
        if (button && visible) records.push_back({*button, fields[1], *visible == 1});
    }
    return records;
}

// An absent list has not been read yet, while an empty one has been read and holds nothing.
std::optional<std::vector<OnceButton>>& OnceButtons() {
    static std::optional<std::vector<OnceButton>> onceButtons;
    return onceButtons;
}

std::vector<OnceButton>& GetOnceButtons() {
    std::optional<std::vector<OnceButton>>& onceButtons = OnceButtons();
    if (!onceButtons) onceButtons = LoadOnceButtons();
    return *onceButtons;
}

// A guide has done its work once its form has closed, or once a main window in play has stopped drawing it.
bool HasServed(const OnceButton& record) {
    // The caller must have made sure that `form_` is set. The reference is weak, so a guide does
    // not keep its form alive.
    const Ref<FormBase> form = record.form_->Lock();
    if (!form || !form->IsAlive()) return true;
    // A guide drawn in the previous frame still counts as drawn, since this frame's drawing may be
    // yet to come: at frame 100, a last draw in 99 keeps it and one in 98 ends it. A form that is
    // covered or waiting is not judged, as it may have stopped drawing for that reason.
    return form->CheckMainWindow() && form == FormManagerBase::FindTopForm() &&
           !FormManagerBase::GetInstance()->IsWait() && record.lastDrawFrame_ < IApplication::TotalFrames() - 1;
}

}  // namespace

bool Joystick::CheckKeyPulse(Buttons button) {
    return button != Buttons::None && Canvas::GetInstance().CheckKeyPulse(GetKeyCode(button));
}

bool Joystick::CheckKeyState(Buttons button) {
    return button != Buttons::None && Canvas::GetInstance().CheckKeyState(GetKeyCode(button));
}

bool Joystick::CheckKeyRepeat(Buttons button) {
    return button != Buttons::None && Canvas::GetInstance().CheckKeyRepeat(GetKeyCode(button));
}

bool Joystick::IsShown() {
    if (Config::ENGINE_EDITOR) return Config::IsConsole() || Language::IsJoystickEmulation();
    if (Config::JOYSTICK_ENABLE) return Config::IsConsole();
    const InputDevices device = Canvas::GetInstance().GetCurrentInputDevice();
    // A console counts as having a controller until some device is known.
    return device == InputDevices::Joystick || (Config::IsConsole() && device == InputDevices::Unknown);
}

void Joystick::ShowButton(Graphics& g, Buttons button, float x, float y, int scaleRatio) {
    if (button == Buttons::None || !IsShown()) return;
    // A ratio of 100 gives 34 percent, a scale of 0.34. The division drops fractions, so a ratio
    // of 10 gives 3 percent.
    const int percent = scaleRatio * GLYPH_SCALE_PERCENT / 100;
    const float scale = static_cast<float>(percent) / 100;
    if (percent != 100) g.PushMatrix(Matrix::ScaleTemporary(scale, scale));
    // Pops under the same condition as the push, also when drawing throws, so the matrix stack
    // stays balanced.
    const ScopeExit pop([&] {
        if (percent != 100) g.PopMatrix();
    });
    Veltolib::DrawButtons(g, ToInt(x), ToInt(y), static_cast<int>(button), 0, true);
}

void Joystick::ShowFadeButton(Graphics& g, Buttons button, float x, float y, int registerID, int scaleRatio) {
    if (button == Buttons::None || !IsShown()) return;
    // The scale is in percent: with scale 200, origin 10 and x 5 the result is 30.
    const int screenX = ToInt(g.GetScale() * (g.GetOriginFX() + x) / 100);
    const int screenY = ToInt(g.GetScale() * (g.GetOriginFY() + y) / 100);
    Canvas& canvas = Canvas::GetInstance();
    canvas.SetSteamOffsetEnable(false);
    canvas.SetJoystickButtonDraw(static_cast<int>(button), screenX, screenY, registerID, scaleRatio);
    // The offset ends up enabled, whatever it was before the call.
    canvas.SetSteamOffsetEnable(true);
}

void Joystick::ShowOnceButton(Graphics& g, Buttons button, float x, float y, const String& key, int scaleRatio) {
    if (button == Buttons::None || !IsShown()) return;
    const FormManagerBase* forms = FormManagerBase::GetInstance();
    const Ref<FormBase> form = forms ? forms->GetCurrentForm() : nullptr;
    // The form's name keeps equal keys of different forms apart: "start" on TitleForm becomes
    // "TitleForm_start", and without a form "_start".
    const String recordKey = Concat(form ? form->GetTypeName() : "", "_", key);

    std::vector<OnceButton>& records = GetOnceButtons();
    auto record = std::ranges::find_if(records, [&](const OnceButton& other) {
        return other.button_ == static_cast<int>(button) && other.key_ == recordKey;
    });
    if (record == records.end()) {
        // Inserting may move the list's storage, so the iterator is taken anew from the result.
        record = records.insert(records.end(), {static_cast<int>(button), recordKey, true});
        SaveOnceButtons();
    }
    // The first form to draw the guide in this run stays bound to it. Without one,
    // UpdateOnceButtons passes the guide over.
    if (!record->form_ && form) record->form_ = form;
    if (!record->visible_) return;
    ShowButton(g, button, x, y, scaleRatio);
    record->lastDrawFrame_ = IApplication::TotalFrames();
}

// Both guides share the key and differ by button, so each has its own record. With x 50 and width
// 100 they are drawn at 38 and 162.
void Joystick::ShowOnceButtonZLZR(Graphics& g, float x, float y, float width, const String& key, int scaleRatio) {
    ShowOnceButton(g, Buttons::ZL, x - TRIGGER_GLYPH_GAP, y, key, scaleRatio);
    ShowOnceButton(g, Buttons::ZR, x + width + TRIGGER_GLYPH_GAP, y, key, scaleRatio);
}

void Joystick::UpdateOnceButtons() {
    for (OnceButton& record : GetOnceButtons()) {
        // The test of `form_` must precede HasServed, which dereferences it.
        if (!record.visible_ || !record.form_ || !HasServed(record)) continue;
        record.visible_ = false;
        SaveOnceButtons();
    }
}

void Joystick::SaveOnceButtons() {
    if (!OnceButtons()) return;  // What is stored is still what would be written.
    StringBuilder text;
    for (const OnceButton& record : GetOnceButtons()) {
        // The separator goes before every record but the first, so the text does not end in an
        // empty line.
        if (text.Length() > 0) text.Append("\n");
        text.Append(Concat(record.button_, ",", record.key_, ",", record.visible_ ? 1 : 0));
    }
    engine::Preferences::Get().SetString(ONCEBUTTON_PREF_KEY, text.ToString().ToUtf8());
    engine::SavePreferences();
}

// Drops only the copy in memory. The next use reads the preferences again, and the guides start
// without a form.
void Joystick::ForgetOnceButtons() {
    OnceButtons().reset();
}

void Joystick::ResetOnceButtons() {
    // This leaves a list that is loaded and empty, so every guide is added again as visible when
    // it is next drawn.
    GetOnceButtons().clear();
    engine::Preferences::Get().DeleteKey(ONCEBUTTON_PREF_KEY);
    engine::SavePreferences();
}

}  // namespace brix
