/*
 * Supplies the behaviour that screens share: stack requests, soft-key labels, joystick key lookup
 * and walks over UI components. Push and Pop hand the work to the form manager, and labels are
 * changed inside its EditStack. Joystick lookups combine each button's key with a short automatic
 * cancel counted in application frames. Components are attached here, then updated and drawn by
 * separate walks that choose them by display mode.
 */
#include "framework/forms/form_base.h"

#include "engine/keys.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/joystick.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/ui_component.h"
#include "framework/graphics/canvas.h"

namespace brix {

namespace {

constexpr int AUTO_CANCEL_FRAMES = 5;

}  // namespace

FormBase::FormBase(int id)
    : id_(id), joystick_{{{engine::key::KEYPAD_ENTER}, {engine::key::BACKSPACE}, {'m'}, {engine::key::KEYPAD_ENTER}}} {}

// ProcessBackKey and IsFilledScreen follow this answer by default, so overriding it changes them
// too.
bool FormBase::CheckMainWindow() const {
    return !Config::FRAMEWORK;
}

bool FormBase::IsSubFormEx() const {
    return Config::USE_FORMEDITOR && IsEditorWindow();
}

// True is returned even without a manager, so the result does not tell whether anything was
// pushed. The same goes for Pop.
bool FormBase::Push(const Ref<FormBase>& form) {
    if (formManager_ != nullptr) formManager_->Push(RefOf(this), form);
    return true;
}

bool FormBase::Pop() {
    if (formManager_ != nullptr) formManager_->Pop(RefOf(this));
    return true;
}

void FormBase::SetFrameRate(int frameRate, int updateFrameRate, bool frameSkip) {
    frameRate_ = frameRate;
    updateFrameRate_ = updateFrameRate == -1 ? frameRate : updateFrameRate;
    frameSkip_ = frameSkip;
}

String FormBase::GetSeenSoftLabel(int position) const {
    switch (position) {
        case Canvas::SOFT_KEY_1: return leftSoftLabel_;
        case Canvas::SOFT_KEY_2: return rightSoftLabel_;
        case Canvas::SOFT_KEY_3: return softLabel3_;
        default: return softLabel4_;
    }
}

void FormBase::SetSoftLabel(const String& left, const String& right, const String& soft3, const String& soft4) {
    FormManagerBase::EditStack([&] {
        // While the form has no manager, or once it is finishing, the labels are neither stored
        // nor shown.
        if (!CheckUsable()) return;
        leftSoftLabel_ = left;
        rightSoftLabel_ = right;
        softLabel3_ = soft3;
        softLabel4_ = soft4;
        ShowSoftLabels();
    });
}

void FormBase::ShowSoftLabels() const {
    Canvas::GetInstance().SetSoftLabel(leftSoftLabel_, rightSoftLabel_, softLabel3_, softLabel4_);
}

int FormBase::GetJoystickKeycode(int index) const {
    const JoystickButton& button = joystick_.at(static_cast<std::size_t>(index));
    // A cancel set at frame 100 yields no key in frames 100 to 104, and the button's key again
    // from 105. An assigned button skips this.
    const bool cancelled = Joystick::AutoDisplayAssign && !button.assigned &&
                           IApplication::TotalFrames() - button.cancelFrame < AUTO_CANCEL_FRAMES;
    return cancelled ? engine::key::NONE : button.keycode;
}

void FormBase::SetJoystickKeycode(int index, int keycode) {
    JoystickButton& button = joystick_.at(static_cast<std::size_t>(index));
    button.keycode = keycode;
    button.assigned = true;
}

void FormBase::SetAutoCancelJoystick(int button) {
    // An index out of range is ignored here, whereas the getter and setter throw through at().
    if (!Joystick::AutoDisplayAssign || button < 0 || button >= JOYIDX_END) return;
    JoystickButton& selected = joystick_[static_cast<std::size_t>(button)];
    if (!selected.assigned) selected.cancelFrame = IApplication::TotalFrames();
}

void FormBase::Attach(const Ref<UIComponent>& component, DisplayModes mode, int layer) {
    Components.AddElement(component);
    // The form is set before the callback runs, so the component can already use it there.
    component->Form = RefOf(this);
    component->InvokeAddComponent(*this, mode, layer);
}

Vector<Ref<UIComponent>> FormBase::ReachableComponents() const {
    Vector<Ref<UIComponent>> reachable = Components;
    const FormManagerBase* forms = FormManagerBase::GetInstance();
    for (int i = 0; forms != nullptr && i < forms->GetFormsNum(); ++i) {
        const Ref<FormBase> form = forms->GetForm(i);
        // This form's own floating components are already in the list and would otherwise appear
        // twice.
        if (form == this) continue;
        for (const Ref<UIComponent>& component : form->Components) {
            if (component->DisplayMode == DisplayModes::Float) reachable.AddElement(component);
        }
    }
    return reachable;
}

// Components come and go while they update and draw, so both walks go by index.
void FormBase::UpdateComponents() {
    for (int i = Components.Size() - 1; i >= 0; --i) {
        // An update may remove several components. If five shrink to two while index 4 updates, 3
        // and 2 are skipped and the walk resumes at 1.
        if (i >= Components.Size()) continue;
        const Ref<UIComponent> component = Components.ElementAt(i);
        if (component->DisplayMode != DisplayModes::Float) component->Update();
    }
}

void FormBase::DrawComponents(Graphics& g, int beginLayer, int lastLayer) {
    // Drawing follows list order, not layer order: within one call, a component on layer 5 added
    // before one on layer 1 is drawn first. The size is read again on each pass, so components
    // appended meanwhile are reached too.
    for (int i = 0; i < Components.Size(); ++i) {
        const Ref<UIComponent> component = Components.ElementAt(i);
        const bool inLayers = component->Layer >= beginLayer && component->Layer <= lastLayer;
        if (component->DisplayMode == DisplayModes::Form && inLayers) component->Draw(g);
    }
}

}  // namespace brix
