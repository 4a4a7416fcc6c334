// A retained piece of user interface. Components form trees whose roots lie in the forms, and are
// updated and drawn with their container. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/base/object.h"
#include "framework/forms/component_container.h"
#include "framework/forms/touch_value.h"
#include "framework/forms/ui_offscreen.h"

namespace brix {

class FormBase;
class Graphics;
class Keypad;
class SurfaceBase;
struct TouchEvent;

enum class KeyInputModes {
    Disable,
    Modeless,
    Modal,  // has a keypad of its own and competes for the key focus
};

class UIComponent : public Object, public IComponentContainer {
public:
    using PreUpdateDelegate = std::function<void(UIComponent&)>;
    using PreDrawDelegate = std::function<void(UIComponent&, Graphics&, SurfaceBase*)>;

    struct Bounds {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };

    ~UIComponent() override;

    // The component whose draw or update is running, else null.
    static const Ref<UIComponent>& Current();

    void Update(bool forceUpdate = false);
    void Draw(Graphics& g);
    void Draw(Graphics& g, float x, float y, float width, float height);

    const Bounds& GetBounds() const { return bounds_; }
    void SetPosition(float x, float y, float width, float height);
    void SetPosition(float x, float y);
    void SetSize(float width, float height);
    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible);
    // Null unless the component is modal.
    Keypad* GetKeypad() const;

    bool DoTouchEvent(const TouchEvent& event);
    TouchValue DoGetTouchValue(int type, int index);
    // False when the value is not this component's.
    bool DoSetTouchValue(int type, int value);

    // Asks for the offscreen picture to be drawn anew. Ignored under RefreshLock.
    void Refresh(bool dynamicOnly = false);
    // These act on the offscreen target, while there is one.
    bool IsBlur() const;
    void SetBlur(bool blur);
    int GetBlurCount() const;
    void SetBlurCount(int count);

    virtual void Dispose();
    // A kept component survives Dispose, detached, until RemoveKeepComponents.
    bool IsKeep() const { return keep_; }
    void SetKeep(bool keep);
    static void RemoveKeepComponents();

    // For containers only.
    void InvokeAddComponent(IComponentContainer& container, DisplayModes mode, int layer);
    void InvokeRemoveComponent(IComponentContainer& container);

    String Name;
    WeakRef<FormBase> Form;
    WeakRef<UIComponent> Parent;
    // Whether the component updates and takes input.
    bool Enable = false;
    int Layer = 0;
    DisplayModes DisplayMode = DisplayModes::Form;
    int DefaultLayer = 0;
    DisplayModes DefaultDisplayMode = DisplayModes::Form;
    KeyInputModes KeyInputMode = KeyInputModes::Disable;
    int Alpha = 255;
    // False draws from the origin (0, 0) instead of the container's.
    bool Origin = true;
    bool IsDispose = false;
    PreUpdateDelegate PreUpdate;
    PreDrawDelegate PreDraw;

    static inline bool RefreshLock = false;
    UIOffscreen Offscreen{*this};
    bool RenderEnable = true;
    // What the offscreen target is cleared to.
    int BackColor = 0;

    // The application's own.
    int ForeColor = 0;
    Ref<Object> Tag;
    Ref<Object> Option;

protected:
    explicit UIComponent(const String& name);

    virtual void PositionChanged() {}
    virtual void SizeChanged() {}
    virtual void VisibleChanged() {}
    virtual void OnDispose() {}
    virtual void OnPreDraw(Graphics& /*g*/, SurfaceBase* /*surface*/) {}
    virtual void OnDraw(Graphics& /*g*/, float /*x*/, float /*y*/, float /*width*/, float /*height*/) {}
    virtual void OnPreUpdate() {}
    virtual void OnUpdate() {}
    virtual bool OnTouchEvent(const TouchEvent& /*event*/) { return true; }
    virtual TouchValue GetTouchValue(int /*type*/, int /*index*/) { return TouchValue::Empty; }
    virtual bool SetTouchValue(int /*type*/, int /*value*/) { return false; }
    virtual void OnOffscreenLayout(int& /*width*/, int& /*height*/, int& /*format*/, int& /*filterMode*/) {}
    virtual void OnStaticRender(Graphics& /*g*/, brix::Offscreen& /*offscreen*/) {}
    virtual void OnPreDynamicRender(Graphics& /*g*/, brix::Offscreen& /*offscreen*/) {}
    virtual void OnDynamicRender(Graphics& /*g*/, brix::Offscreen& /*offscreen*/) {}
    virtual void OnAddComponent(IComponentContainer& /*parent*/) {}
    virtual void OnRemoveComponent(IComponentContainer& /*parent*/) {}

private:
    friend class UIOffscreen;

    enum class Redraw { None, All, Dynamics };

    void Attach(const Ref<UIComponent>& component, DisplayModes mode, int layer) override;
    Ref<FormBase> FindForm() const;
    bool AnswersTouchValues() const;
    bool IsEnabledForDraw() const;
    void RunOnUpdate();
    bool StaticRender(Graphics& g, brix::Offscreen& offscreen);
    bool DynamicRender(Graphics& g, brix::Offscreen& offscreen);
    bool NeedsDynamicRender(const brix::Offscreen& offscreen) const;

    Bounds bounds_;
    bool visible_ = true;
    bool keep_ = false;
    int drawCall_ = 0;
    Redraw refresh_ = Redraw::None;
    bool forceRender_ = false;
    std::unique_ptr<Keypad> keypad_;
    // Once per addition; only compared, never followed.
    std::vector<const IComponentContainer*> ParentContainers;
};

}  // namespace brix
