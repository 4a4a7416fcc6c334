// Shared ownership that throws where a raw pointer would crash, and its weak counterpart for back links.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/base/checks.h"

namespace brix {

template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    explicit Ref(std::shared_ptr<T> pointer) : pointer_(std::move(pointer)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& derived)
        : pointer_(derived.Shared()) {}

    T* operator->() const {
        T* object = pointer_.get();
        if (object == nullptr) [[unlikely]]
            ThrowNullReference();
        return object;
    }
    T& operator*() const { return *operator->(); }

    // The object, or nullptr.
    T* Get() const { return pointer_.get(); }
    const std::shared_ptr<T>& Shared() const { return pointer_; }
    explicit operator bool() const { return Get() != nullptr; }

    template <class U>
    bool Is() const {
        return dynamic_cast<U*>(Get()) != nullptr;
    }
    // Null if the object is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(pointer_));
    }
    // Throws if the object is not a U; null stays null.
    template <class U>
    Ref<U> Cast() const {
        if (*this && !Is<U>()) ThrowInvalidCast();
        return As<U>();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* object) const { return Get() == object; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    std::shared_ptr<T> pointer_;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// A link that does not keep its object alive; it reads as null once the object is gone.
template <class T>
class WeakRef {
public:
    constexpr WeakRef() = default;
    constexpr WeakRef(std::nullptr_t) {}
    template <class U>
    WeakRef(const Ref<U>& object) : pointer_(object.Shared()) {}

    Ref<T> Lock() const { return Ref<T>(pointer_.lock()); }
    operator Ref<T>() const { return Lock(); }
    // The object stays alive until the end of the calling expression.
    Ref<T> operator->() const { return Lock(); }
    explicit operator bool() const { return !pointer_.expired(); }

    bool operator==(const WeakRef& other) const { return Lock() == other.Lock(); }
    bool operator==(const Ref<T>& other) const { return Lock() == other; }
    bool operator==(const T* object) const { return Lock() == object; }
    bool operator==(std::nullptr_t) const { return pointer_.expired(); }

private:
    std::weak_ptr<T> pointer_;
};

}  // namespace brix

template <class T>
struct std::hash<brix::Ref<T>> {
    std::size_t operator()(const brix::Ref<T>& ref) const { return std::hash<T*>()(ref.Get()); }
};
