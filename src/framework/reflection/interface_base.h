// The base of singleton components that live on a scene object of their own. A component's private fields are read
// from the text resource "SerializedObjects/<class>", and the marked ones are then put through their properties.
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/scene.h"
#include "framework/base/object.h"
#include "framework/reflection/type_registry.h"

namespace brix {

class IApplication;

// Stands in for the property of a marked field.
struct VeltoFrameworkFieldAccessor {
    using GetDelegate = std::function<std::any()>;
    using SetDelegate = std::function<void(const std::any& value)>;

    String Name;
    GetDelegate GetMethod;
    SetDelegate SetMethod;
};

class InterfaceComponent : public Object, public engine::Component {
public:
    // Tells the framework's components that the application is being created.
    static void CreateAll();

    void OnCreate();
    // A line that cannot be applied is logged and passed over.
    void LoadSerializedObjects();
    std::vector<VeltoFrameworkFieldAccessor> GetFieldAccessor();
    void Add(const String& fieldName, VeltoFrameworkFieldAccessor::GetDelegate getMethod,
             VeltoFrameworkFieldAccessor::SetDelegate setMethod);

protected:
    static IApplication& App();
    static engine::SceneObject* FindSceneObject(const TypeInfo& type);
    static engine::SceneObject& Instantiate(const TypeInfo& type);

    virtual void Init() { InitField(true); }
    // The place to Add accessors.
    virtual void OnInitFieldAccessor() {}
    void Start() override;

private:
    void InitField(bool onCreate);

    bool initialized_ = false;
    std::vector<VeltoFrameworkFieldAccessor> fieldAccessors_;
};

// `Interface` is the deriving class, which must be registered.
template <class Interface>
class InterfaceBase : public InterfaceComponent {
public:
    // Makes the scene object and the component, as far as they are missing.
    static engine::SceneObject& Instantiate() { return InterfaceComponent::Instantiate(Type()); }
    static bool Exist() { return FindSceneObject(Type()) != nullptr; }
    static Ref<Interface> GetInstance() {
        if (!Exist()) return nullptr;
        for (const auto& component : FindSceneObject(Type())->components) {
            if (auto instance = std::dynamic_pointer_cast<Interface>(component)) return Ref<Interface>(instance);
        }
        return nullptr;
    }

private:
    static const TypeInfo& Type() { return TypeRegistry::Of(typeid(Interface)); }
};

}  // namespace brix
