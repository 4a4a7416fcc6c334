/*
 * Gives forms their shared frame counts, selection, touch handling and key tests. AddTouch
 * registers areas on the surface being drawn; the hook that Init places on the game view brings
 * their events to OnTouchEvent, which sorts them by id. The handlers store values through the top
 * form's accessor and turn taps into key clicks, so a form's Update can treat touches and keys
 * alike. Finish takes the hook off again.
 */
#include "framework/forms/library_form_base.h"

#include <optional>

#include "framework/app/application.h"
#include "framework/base/arithmetic.h"
#include "framework/base/string_util.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/i18n/language.h"

namespace brix {

namespace {

// Returns the first surface whose type name contains "GameView". With no surface manager or no
// match the result is null; Init then sets no hook and Finish has none to remove.
Ref<SurfaceBase> FindGameView() {
    if (const SurfaceManagerBase* surfaces = Canvas::GetInstance().GetSurfaceManager()) {
        for (const Ref<SurfaceBase>& surface : surfaces->GetSurfaceList()) {
            if (surface->GetTypeName().Contains("GameView")) return surface;
        }
    }
    return nullptr;
}

}  // namespace

bool LibraryFormBase::Init() {
    update_ = 0;
    draw_ = 0;
    IApplication::RunOnUiThread([this] {
        formManager_ = FormManagerBase::GetInstance();
        // A key that is held as the form opens must not count as a new press.
        Canvas::GetInstance().DecideKeyState();
        view_ = FindGameView();
        if (view_) view_->RegistTouchEventHook(RefOf(this), [this](const TouchEvent& e) { return OnTouchEvent(e); });
    });
    return true;
}

bool LibraryFormBase::Update() {
    update_ = NextCount(update_);
    return true;
}

void LibraryFormBase::Draw(Graphics& /*g*/) {
    draw_ = NextCount(draw_);
}

bool LibraryFormBase::Finish() {
    if (view_) IApplication::RunOnUiThread([this] { view_->UnregistTouchEventHook(RefOf(this)); });
    return true;
}

int LibraryFormBase::GetTouchValue(int type, int /*index*/) {
    // Kinds other than VALUE_SELECT read as 0, so a form with a second selection overrides this
    // and SetTouchValue together and passes the rest down.
    return TouchValueKind(type) == VALUE_SELECT ? select_ : 0;
}

void LibraryFormBase::SetTouchValue(int type, int value) {
    if (TouchValueKind(type) == VALUE_SELECT) select_ = value;
    // The value is a bit number, not a mask: 5 clicks the key 1 << 5 = 32. The & 31 keeps the
    // shift within an int's 32 bits, so 33 acts as 1.
    if (TouchValueKind(type) == VALUE_KEY) Canvas::GetInstance().KeyClick(1 << (value & 31));
}

bool LibraryFormBase::OnTouchEvent(const TouchEvent& e) {
    switch (e.component->id) {
        case ID_ARROW: OnTouchArrow(e.type, e.component->value, e); return false;
        case ID_DLGCMD: OnTouchDlgCmd(e.type, e.component->value, e); return false;
        default: return true;
    }
}

void LibraryFormBase::OnTouchArrow(int type, int v, const TouchEvent& e) {
    if (type == TouchEvent::TYPE_CLICK) Set(v, *e.component);
}

// A command acts at every release on it by the rule, so a slide from one row or button let go on another chose that
// one: a slide is no tap. Such a release still moves the selection onto the command it ends on.
void LibraryFormBase::OnTouchDlgCmd(int type, int v, const TouchEvent& e) {
    const bool itsPress = press_.IsReleaseOfItsPress(e);
    // Has to run before the Set below, while Get still returns the choice that this event is about
    // to replace.
    KeepChoiceOfSlide(v, e);
    if (type == TouchEvent::TYPE_UP || type == TouchEvent::TYPE_ENTER) Set(v, *e.component);
    if (type == TouchEvent::TYPE_UP && itsPress) {
        Canvas::GetInstance().KeyClick(e.component->GetKeyCode(Canvas::KEY_SELECT));
    }
}

// A slide let go off the commands leaves the one chosen before the press (`ChoiceBeforeSlide`): a question that a slide
// crossed keeps the answer it showed, the one that Enter gives.
void LibraryFormBase::KeepChoiceOfSlide(int v, const TouchEvent& e) {
    // A value without a kind names no selection, so there is nothing to remember or put back.
    if (TouchValueKind(v) == 0) return;
    if (const std::optional<int> before = choiceBeforeSlide_.Follow(e, Get(v))) {
        Set(TouchValueKind(v), *before, *e.component);
    }
}

int LibraryFormBase::Join(int type, int v) {
    // A type equal to its own low part is a bare number and is moved into the upper half: 3
    // becomes 3 << 16 = 196608. Any other type already carries its kind there and is only stripped
    // of its low part.
    return Tv(type == TouchValueLow(type) ? type << 16 : TouchValueKind(type), v);
}

TouchValueAccessor& LibraryFormBase::GetTouchValueAccessor() const {
    // Values go to the form on top, which need not be this one. Needs the formManager_ that Init
    // sets.
    return *formManager_->GetTopForm();
}

void LibraryFormBase::Set(TouchValueAccessor& va, int value, const TouchComponent& c) {
    Set(va, TouchValueKind(value), TouchValueLow(value), c);
}

void LibraryFormBase::Set(TouchValueAccessor& va, int type, int value, const TouchComponent& c) {
    c.ApplyValue(va, type, value);
}

int LibraryFormBase::Get(TouchValueAccessor& va, int type) {
    return va.GetTouchValue(TouchValueKind(type), 0);
}

bool LibraryFormBase::IsPushSoftLabel(const String& softlabel, int key) {
    Canvas& canvas = Canvas::GetInstance();
    const auto pushed = [&](int softKey, int keyBit) {
        return !softlabel.IsNull() && canvas.GetSoftLabel(softKey) == softlabel && canvas.CheckKeyPulse(keyBit);
    };
    // A nonzero key counts by itself, whatever the labels say. A soft key counts only while it
    // shows exactly this label, and a null label matches none of them.
    return (key != 0 && canvas.CheckKeyPulse(key)) || pushed(Canvas::SOFT_KEY_1, Canvas::KEY_SOFT1) ||
           pushed(Canvas::SOFT_KEY_2, Canvas::KEY_SOFT2) || pushed(Canvas::SOFT_KEY_3, Canvas::KEY_SOFT3);
}

bool LibraryFormBase::StepSelection(int& selection, int count, int key, int step) {
    // A list of one has nowhere to go, and a count of 0 would divide by zero below.
    if (count < 2 || !Canvas::GetInstance().CheckKeyRepeat(key)) return false;
    // C++ keeps the sign in a remainder, hence the added count: from 0 of 5, a step of -1 gives
    // -1, then 4.
    selection = ((selection + step) % count + count) % count;
    return true;
}

void LibraryFormBase::AddTouch(int id, int x, int y, int w, int h, int value, const Ref<TouchOption>& option) {
    const FormManagerBase* forms = FormManagerBase::GetInstance();
    SurfaceBase* surface = SurfaceManagerBase::CurrentSurface();
    // Only the top form may register areas, so a form drawn beneath a dialog takes no touches.
    // With no form manager or no current surface the call does nothing.
    if (forms != nullptr && surface != nullptr && forms->GetCurrentForm() == forms->GetTopForm()) {
        surface->AddTouchComponent(id, x, y, w, h, value, option);
    }
}

void LibraryFormBase::AddTouch(Graphics& g, int id, int x, int y, int w, int h, int value,
                               const Ref<TouchOption>& option) {
    // The other overload does not look at the origin of g, so it is added here for callers that
    // draw relative to it.
    AddTouch(id, x + g.GetOriginX(), y + g.GetOriginY(), w, h, value, option);
}

void LibraryFormBase::AddTouch(int id, const Ref<TouchOption>& option) {
    const Size screen = GetLogicalSize();
    AddTouch(id, 0, 0, screen.Width, screen.Height, 0, option);
}

Size LibraryFormBase::GetLogicalSize() {
    // The ratio is a percentage: at 200, a width of 960 pixels is 480 logical units.
    const float scale = IApplication::GetInstance().GetScaleRatio();
    const auto logical = [&](int pixels) { return ToInt(static_cast<float>(pixels) / scale * 100); };
    return Size(logical(IApplication::GetWidth()), logical(IApplication::GetHeight()));
}

String LibraryFormBase::LT(const String& text) {
    return Language::TranslateText(text);
}

String LibraryFormBase::LT(const String& text, const String& arg) {
    return Language::LT(text, arg);
}

String LibraryFormBase::LT(const String& text, std::int64_t arg) {
    return Language::LT(text, arg);
}

String LibraryFormBase::Replace(const String& text, const String& arg) {
    return StringUtil::Replace(text, arg);
}

String LibraryFormBase::Replace(const String& text, const String& oldStr, const String& newStr) {
    return StringUtil::Replace(text, oldStr, newStr);
}

}  // namespace brix
