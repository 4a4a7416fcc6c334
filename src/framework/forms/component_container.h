// What forms and UI components have in common: a list of components and the ways to find one.
#pragma once

#include <functional>
#include <typeinfo>

#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/vector.h"

namespace brix {

class UIComponent;

enum class DisplayModes {
    Form,    // updated and drawn by its container
    Float,   // held by a form, drawn above all forms, and found from every form
    Manual,  // updated by its container, drawn by its owner
};

class IComponentContainer {
public:
    template <class T>
    Ref<T> AddComponent(const Ref<T>& component, DisplayModes mode, int layer) {
        Attach(component, mode, layer);
        return component;
    }
    template <class T>
    Ref<T> AddComponent(const Ref<T>& component) {
        return AddComponent(component, component->DefaultDisplayMode, component->DefaultLayer);
    }
    void RemoveComponent(const Ref<UIComponent>& component);

    // These match a T or a class derived from it.
    template <class T>
    Ref<T> GetComponent() const {
        return FindFirst(IsA<T>).template As<T>();
    }
    template <class T>
    Ref<T> GetComponent(const String& name) const {
        return FindFirst([&](const UIComponent& c) { return IsA<T>(c) && HasName(c, name); }).template As<T>();
    }
    template <class T>
    Vector<Ref<T>> GetComponents() const {
        Vector<Ref<T>> found;
        for (const Ref<UIComponent>& component : FindAll(IsA<T>)) {
            found.AddElement(component.template As<T>());
        }
        return found;
    }

    // These match the exact class only.
    Ref<UIComponent> GetComponent(const std::type_info& type) const;
    Ref<UIComponent> GetComponent(const std::type_info& type, const String& name) const;
    Vector<Ref<UIComponent>> GetComponents(const std::type_info& type) const;

    Ref<UIComponent> GetComponent(const String& name) const;

    Vector<Ref<UIComponent>> Components;

protected:
    ~IComponentContainer() = default;

    virtual void Attach(const Ref<UIComponent>& component, DisplayModes mode, int layer) = 0;
    // What a lookup searches, in order.
    virtual Vector<Ref<UIComponent>> ReachableComponents() const { return Components; }

private:
    using Filter = std::function<bool(const UIComponent&)>;

    template <class T>
    static bool IsA(const UIComponent& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    static bool HasName(const UIComponent& component, const String& name);

    Vector<Ref<UIComponent>> FindAll(const Filter& matches) const;
    Ref<UIComponent> FindFirst(const Filter& matches) const;
};

}  // namespace brix
