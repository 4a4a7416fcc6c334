/*
 * Carries a component through attachment, updating, drawing, touch queries and disposal. Drawing
 * starts updating: unless forced, Update does nothing past its pre-update steps until a visible
 * draw has happened, and the first such draw calls Update itself. Both walks go down through
 * Components, with floating children left out because Attach hands them to the form when there is
 * one. While a component draws or runs OnUpdate it is `current`, and during a draw its Enable
 * holds a derived value that its children read.
 */
#include "framework/forms/ui_component.h"

#include <algorithm>
#include <utility>

#include "framework/app/keypad.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/font.h"

namespace brix {

namespace {

constexpr int OPAQUE = 255;

Ref<UIComponent> current;
// These references keep a component alive after Dispose has taken it out of its form and parent.
std::vector<Ref<UIComponent>> keepComponents;

}  // namespace

UIComponent::UIComponent(const String& name) : Name(name), keypad_(std::make_unique<Keypad>(this)) {}

UIComponent::~UIComponent() = default;

const Ref<UIComponent>& UIComponent::Current() {
    return current;
}

// The hooks run even if nothing changed, and Draw comes through here on each visible draw, so
// overrides should expect repeated calls with the same bounds.
void UIComponent::SetPosition(float x, float y, float width, float height) {
    bounds_ = {x, y, width, height};
    PositionChanged();
    SizeChanged();
}

void UIComponent::SetPosition(float x, float y) {
    bounds_.x = x;
    bounds_.y = y;
    PositionChanged();
}

void UIComponent::SetSize(float width, float height) {
    bounds_.width = width;
    bounds_.height = height;
    SizeChanged();
}

void UIComponent::SetVisible(bool visible) {
    visible_ = visible;
    VisibleChanged();
}

Keypad* UIComponent::GetKeypad() const {
    // The keypad exists from construction whatever the mode, so KeyInputMode can be switched later
    // without creating one.
    return KeyInputMode == KeyInputModes::Modal ? keypad_.get() : nullptr;
}

// The component's own form comes first, then the parents are climbed. A child attached before its
// parent had a form is thus still able to find it.
Ref<FormBase> UIComponent::FindForm() const {
    if (Ref<FormBase> form = Form.Lock()) return form;
    const Ref<UIComponent> parent = Parent.Lock();
    return parent ? parent->FindForm() : nullptr;
}

void UIComponent::Attach(const Ref<UIComponent>& component, DisplayModes mode, int layer) {
    const Ref<FormBase> form = FindForm();
    // Without a form to take it, a floating child stays in Components like the others.
    if (form && mode == DisplayModes::Float) {
        form->AddComponent(component, mode, layer);
        return;
    }
    Components.AddElement(component);
    component->Parent = RefOf(this);
    if (form) component->Form = form;
    component->InvokeAddComponent(*this, mode, layer);
}

void UIComponent::InvokeAddComponent(IComponentContainer& container, DisplayModes mode, int layer) {
    DisplayMode = mode;
    Layer = layer;
    // The container must be recorded before Offscreen.Reset, which makes no target for a component
    // that has none. OnAddComponent also runs before it, so settings made there count for the new
    // target.
    ParentContainers.push_back(&container);
    OnAddComponent(container);
    Offscreen.Reset();
}

void UIComponent::InvokeRemoveComponent(IComponentContainer& container) {
    const auto entry = std::find(ParentContainers.begin(), ParentContainers.end(), &container);
    // Only one entry goes, as a container is listed once per addition. The component is disposed
    // when the last entry has gone.
    if (entry != ParentContainers.end()) ParentContainers.erase(entry);
    OnRemoveComponent(container);
    if (ParentContainers.empty()) Dispose();
    Offscreen.Reset();
}

void UIComponent::Dispose() {
    // Holds the component while the lists below let go of it, as theirs may be the last
    // references.
    const Ref<UIComponent> self = RefOf(this);
    // The links are emptied before the removal, so a repeated Dispose finds no form or parent to
    // leave.
    if (const Ref<FormBase> form = std::exchange(Form, {}).Lock()) form->Components.RemoveElement(self);
    if (const Ref<UIComponent> parent = std::exchange(Parent, {}).Lock()) parent->Components.RemoveElement(self);
    // A kept component is only detached: its children stay, OnDispose does not run and IsDispose
    // stays false.
    if (keep_) return;

    // A child takes itself out of its parent's Components when disposed, so the loop walks its own
    // list, from the last child to the first.
    const Vector<Ref<UIComponent>> children = Components;
    for (int i = children.Size() - 1; i >= 0; --i) children.ElementAt(i)->Dispose();
    OnDispose();
    IsDispose = true;
}

void UIComponent::SetKeep(bool keep) {
    keep_ = keep;
    const Ref<UIComponent> self = RefOf(this);
    if (keep && std::find(keepComponents.begin(), keepComponents.end(), self) == keepComponents.end()) {
        keepComponents.push_back(self);
    }
}

void UIComponent::RemoveKeepComponents() {
    while (!keepComponents.empty()) {
        const Ref<UIComponent> component = keepComponents.back();
        // The entry is taken off before Dispose runs, so a component registered meanwhile is
        // picked up by the loop.
        keepComponents.pop_back();
        if (component->IsDispose) continue;
        // With keep_ still set, Dispose would stop after detaching.
        component->keep_ = false;
        component->Dispose();
    }
}

void UIComponent::Update(bool forceUpdate) {
    if (Keypad* keypad = GetKeypad()) keypad->DecideKeyState();
    OnPreUpdate();
    if (PreUpdate) PreUpdate(*this);
    // Tested after the pre-update hooks, so they run on a disabled or hidden component too and can
    // switch it on in time. The force flag is not passed on to the children.
    if (!forceUpdate && !(Enable && visible_ && drawCall_ > 0)) return;

    RunOnUpdate();
    for (int i = 0; i < Components.Size(); ++i) {
        const Ref<UIComponent> child = Components.ElementAt(i);
        if (child->DisplayMode != DisplayModes::Float) child->Update();
    }
}

void UIComponent::RunOnUpdate() {
    Canvas& canvas = Canvas::GetInstance();
    const ScopedValue asCurrent(current, RefOf(this));
    // Current component and keypad are both put back before the children update, so a child that
    // is not modal gets the outer keypad, not its parent's.
    const ScopeExit restoreKeypad([&canvas, outer = &canvas.CurrentKeypad()] { canvas.SetCurrentKeypad(outer); });
    if (Keypad* keypad = GetKeypad()) canvas.SetCurrentKeypad(keypad);
    OnUpdate();
}

void UIComponent::Draw(Graphics& g) {
    const ScopedValue asCurrent(current, RefOf(this));
    const bool ownOrigin = !Origin;
    if (ownOrigin) g.PushOrigin(0, 0, false);
    // Enable is saved before the hooks and the override below, so a change made to it during the
    // draw lasts only until the draw ends.
    const ScopeExit restore([&, font = g.GetFont(), enable = Enable] {
        if (ownOrigin) g.PopOrigin();
        g.SetFont(font);
        Enable = enable;
    });
    g.SetFont(Font());

    SurfaceBase* surface = SurfaceManagerBase::CurrentSurface();
    OnPreDraw(g, surface);
    if (PreDraw) PreDraw(*this, g, surface);
    // Children take their parent's Enable, so this must be set before they are drawn for the state
    // to pass down the tree.
    Enable = IsEnabledForDraw();

    const bool blended = Alpha != OPAQUE;
    // The two weights add up to 255: Alpha 200 gives 200 and 55.
    if (blended) g.PushRenderMode(Graphics::OP_ADD, Alpha, OPAQUE - Alpha);
    const ScopeExit endBlend([&] {
        if (blended) g.PopRenderMode();
    });
    Draw(g, bounds_.x, bounds_.y, bounds_.width, bounds_.height);
}

bool UIComponent::IsEnabledForDraw() const {
    if (DisplayMode == DisplayModes::Float) return Enable;
    if (const Ref<UIComponent> parent = Parent.Lock()) return parent->Enable;
    const FormManagerBase* forms = FormManagerBase::GetInstance();
    // A root that does not float counts as enabled only in the top form.
    return Enable && forms != nullptr && Form.Lock() == forms->GetTopForm();
}

void UIComponent::Draw(Graphics& g, float x, float y, float width, float height) {
    if (!visible_) return;
    SetPosition(x, y, width, height);
    // A hidden component returns before this count, so its first update waits for its first
    // visible draw. The bounds are set by then.
    if (drawCall_++ == 0) {
        Update();
        if (Offscreen.GetObject()) Offscreen.GetObject()->Render();
    }
    // A fully transparent component still gets its first update, but neither it nor its children
    // are drawn.
    if (Alpha < 1) return;

    {
        // The block ends before the children are drawn, so the pause covers this component's own
        // OnDraw only.
        const TouchRegistPause pause(Enable ? nullptr : SurfaceManagerBase::CurrentSurface());
        OnDraw(g, x, y, width, height);
    }
    for (int i = 0; i < Components.Size(); ++i) {
        const Ref<UIComponent> child = Components.ElementAt(i);
        if (child->DisplayMode == DisplayModes::Form) child->Draw(g);
    }
}

bool UIComponent::DoTouchEvent(const TouchEvent& event) {
    // A disabled component answers true without seeing the event, the same answer the default
    // OnTouchEvent gives.
    return !Enable || OnTouchEvent(event);
}

bool UIComponent::AnswersTouchValues() const {
    // A disabled component still answers while it is the current one, so it can read its own
    // values as it draws.
    return Enable || current == this;
}

TouchValue UIComponent::DoGetTouchValue(int type, int index) {
    return AnswersTouchValues() ? GetTouchValue(type, index) : TouchValue::Empty;
}

bool UIComponent::DoSetTouchValue(int type, int value) {
    return AnswersTouchValues() && SetTouchValue(type, value);
}

}  // namespace brix
