/*
 * Finds components by class, by name or by both, and takes them out of their container. Every
 * lookup builds a filter and passes it to FindAll, which walks what ReachableComponents returns,
 * so a container widens or reorders its searches by overriding that one method.
 */
#include "framework/forms/component_container.h"

#include "framework/forms/ui_component.h"

namespace brix {

void IComponentContainer::RemoveComponent(const Ref<UIComponent>& component) {
    // Leaving its last container takes the component out of the list that the argument may lie in, so it is copied.
    const Ref<UIComponent> leaving = component;  // NOLINT(performance-unnecessary-copy-initialization)
    leaving->InvokeRemoveComponent(*this);
}

Ref<UIComponent> IComponentContainer::GetComponent(const std::type_info& type) const {
    // typeid on a reference gives the object's real class, so a component of a derived class does
    // not match.
    return FindFirst([&](const UIComponent& c) { return typeid(c) == type; });
}

Ref<UIComponent> IComponentContainer::GetComponent(const std::type_info& type, const String& name) const {
    return FindFirst([&](const UIComponent& c) { return typeid(c) == type && HasName(c, name); });
}

Vector<Ref<UIComponent>> IComponentContainer::GetComponents(const std::type_info& type) const {
    return FindAll([&](const UIComponent& c) { return typeid(c) == type; });
}

Ref<UIComponent> IComponentContainer::GetComponent(const String& name) const {
    return FindFirst([&](const UIComponent& c) { return HasName(c, name); });
}

bool IComponentContainer::HasName(const UIComponent& component, const String& name) {
    return component.Name == name;
}

Vector<Ref<UIComponent>> IComponentContainer::FindAll(const Filter& matches) const {
    Vector<Ref<UIComponent>> found;
    for (const Ref<UIComponent>& component : ReachableComponents()) {
        if (matches(*component)) {
            found.AddElement(component);
        }
    }
    return found;
}

// Collects all matches and takes the first, so among several the order of ReachableComponents
// decides.
Ref<UIComponent> IComponentContainer::FindFirst(const Filter& matches) const {
    return FindAll(matches).FirstElement();
}

}  // namespace brix
