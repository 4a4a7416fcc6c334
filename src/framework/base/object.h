// The base of classes that are held by Ref and need their type's name, a common base, or a Ref to themselves.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    // The class's name without its namespaces.
    virtual String GetTypeName() const;
    virtual String ToString() const { return GetTypeName(); }
};

// Another Ref to an object made by MakeRef. There is none to be had inside its constructor or destructor.
template <class T>
Ref<T> RefOf(T* object) {
    if (object == nullptr) return nullptr;
    return Ref<T>(std::shared_ptr<T>(object->shared_from_this(), object));
}

}  // namespace brix
