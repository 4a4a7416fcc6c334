// Values of any type, as reflection passes them around. Whatever is null is an empty box, and every object is boxed
// as a Ref<Object>.
#pragma once

#include <any>
#include <concepts>

#include "framework/base/checks.h"
#include "framework/base/object.h"

namespace brix {

template <class T>
concept Nullable = std::is_class_v<T> && std::is_convertible_v<std::nullptr_t, T> && requires(const T& value) {
    value == nullptr;
};

template <class T>
concept ObjectRef = std::derived_from<std::remove_pointer_t<decltype(std::declval<T>().Get())>, Object>;

template <class T>
std::any Box(const T& value) {
    if constexpr (Nullable<T>) {
        if (value == nullptr) return {};
    }
    if constexpr (ObjectRef<T>) {
        return Ref<Object>(value);
    } else {
        return value;
    }
}

template <class T>
bool Holds(const std::any& box) {
    if constexpr (ObjectRef<T>) {
        const auto* object = std::any_cast<Ref<Object>>(&box);
        return object != nullptr && dynamic_cast<decltype(T().Get())>(object->Get()) != nullptr;
    } else {
        return std::is_same_v<T, std::any> || box.type() == typeid(T);
    }
}

// Nothing is converted: a box of another type throws, and so does an empty one unless a T can be null.
template <class T>
T Unbox(const std::any& box) {
    if constexpr (std::is_same_v<T, std::any>) {
        return box;
    } else {
        if constexpr (Nullable<T>) {
            if (!box.has_value()) return nullptr;
        }
        if (!box.has_value()) ThrowNullReference();
        if (!Holds<T>(box)) ThrowInvalidCast();
        if constexpr (ObjectRef<T>) {
            return std::any_cast<Ref<Object>>(box).Cast<std::remove_pointer_t<decltype(T().Get())>>();
        } else {
            return std::any_cast<T>(box);
        }
    }
}

}  // namespace brix
