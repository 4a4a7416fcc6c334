// Describes a class or an enumeration to the type registry:
//
//   TypeBuilder<Jukebox>("Game", "Game.Jukebox")
//       .Field("Tracks", &Jukebox::Tracks)
//       .PrivateField("volume_", &Jukebox::volume_, {{.OnCreate = true}})
//       .Property("Volume", &Jukebox::GetVolume, &Jukebox::SetVolume)
//       .Method("Play", &Jukebox::Play);
//
// Members may be static or not; a class with members that are not must derive from Object.
#pragma once

#include <algorithm>
#include <utility>

#include "framework/base/exceptions.h"
#include "framework/base/type_name.h"
#include "framework/reflection/boxing.h"
#include "framework/reflection/type_registry.h"

namespace brix {
namespace reflection {

template <class T>
concept PlainScalar = std::is_same_v<T, String> ||
    (std::is_arithmetic_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, char16_t>);

template <class T>
struct Traits {
    static String Name() { return TypeName(typeid(T)); }
    static constexpr const PlainType* PLAIN = nullptr;
};

template <PlainScalar T>
struct Traits<T> {
    static String Name() { return TypeName(typeid(T)); }
    static constexpr PlainType OPERATIONS = {
        false,
        [](const std::any& value) { return value; },
        [](const std::any& a, const std::any& b) { return Unbox<T>(a) == Unbox<T>(b); },
        [](const std::any& value) { return Concat(Unbox<T>(value)); },
    };
    static constexpr const PlainType* PLAIN = &OPERATIONS;
};

template <PlainScalar T>
struct Traits<Array<T>> {
    static String Name() { return Traits<T>::Name() + "[]"; }
    static constexpr PlainType OPERATIONS = {
        true,
        [](const std::any& value) { return Box(Unbox<Array<T>>(value).Clone()); },
        [](const std::any& a, const std::any& b) { return Unbox<Array<T>>(a).SameElements(Unbox<Array<T>>(b)); },
        [](const std::any&) { return Traits<T>::Name() + "[]"; },
    };
    static constexpr const PlainType* PLAIN = &OPERATIONS;
};

template <class T>
T CopyArrays(const T& value) {
    return value;
}

template <class T>
Array<T> CopyArrays(const Array<T>& value) {
    Array<T> copy = value.Clone();
    for (int i = 0; i < copy.Length(); ++i) copy[i] = CopyArrays(copy[i]);
    return copy;
}

template <class T>
struct Traits<Ref<T>> {
    static String Name() { return TypeName(typeid(T)); }
    static constexpr const PlainType* PLAIN = nullptr;
};

// Calls a function with boxed arguments.
template <class... Parameters>
struct Signature {
    static bool Accepts(std::span<const std::any> args) {
        [[maybe_unused]] auto next = args.begin();
        return args.size() == sizeof...(Parameters) && (Holds<std::decay_t<Parameters>>(*next++) && ...);
    }

    template <class Function>
    static std::any Call(const Function& function, std::span<const std::any> args) {
        if (args.size() != sizeof...(Parameters)) throw ArgumentException("Parameter count mismatch.");
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            const auto call = [&] { return function(Unbox<std::decay_t<Parameters>>(args[I])...); };
            if constexpr (std::is_void_v<decltype(call())>) {
                call();
                return std::any();
            } else {
                return Box(call());
            }
        }
        (std::index_sequence_for<Parameters...>());
    }
};

template <class R, class... Parameters>
Signature<Parameters...> SignatureOf(R (*)(Parameters...));
template <class R, class C, class... Parameters>
Signature<Parameters...> SignatureOf(R (C::*)(Parameters...));
template <class R, class C, class... Parameters>
Signature<Parameters...> SignatureOf(R (C::*)(Parameters...) const);

}  // namespace reflection

template <class T>
class TypeBuilder {
public:
    using Mark = std::optional<VeltoFrameworkFieldAttribute>;

    TypeBuilder(const String& assembly, const String& fullName)
        : info_(TypeRegistry::Add(assembly, fullName, typeid(T))) {
        if constexpr (std::is_enum_v<T>) {
            info_.toEnum = [](int value) { return std::any(static_cast<T>(value)); };
        } else if constexpr (std::derived_from<T, Object> && std::default_initializable<T>) {
            info_.create = [] { return Ref<Object>(MakeRef<T>()); };
        }
    }

    template <class Pointer>
    TypeBuilder& Field(const String& name, Pointer pointer, const Mark& mark = {}) {
        using Value = std::remove_reference_t<decltype(Reach(pointer, nullptr))>;
        FieldInfo& field = info_.fields.emplace_back();
        field.name = name;
        field.isStatic = !std::is_member_pointer_v<Pointer>;
        field.get = [=](Object* object) { return Box(Reach(pointer, object)); };
        field.set = [=](Object* object, const std::any& value) { Reach(pointer, object) = Unbox<Value>(value); };
        field.type = &typeid(Value);
        field.typeName = reflection::Traits<Value>::Name();
        field.plain = reflection::Traits<Value>::PLAIN;
        field.copy = [](const std::any& value) { return Box(reflection::CopyArrays(Unbox<Value>(value))); };
        field.mark = mark;
        return *this;
    }

    template <class Pointer>
    TypeBuilder& PrivateField(const String& name, Pointer pointer, const Mark& mark = {}) {
        Field(name, pointer, mark);
        info_.fields.back().isPublic = false;
        return *this;
    }

    template <class Getter, class Setter>
    TypeBuilder& Property(const String& name, Getter getter, Setter setter) {
        const MethodInfo get = Describe(name, getter);
        const MethodInfo set = Describe(name, setter);
        info_.properties.push_back({name, get.isStatic, [=](Object* object) { return get.invoke(object, {}); },
                                    [=](Object* object, const std::any& value) {
                                        set.invoke(object, {&value, 1});
                                    }});
        return *this;
    }

    template <class Function>
    TypeBuilder& Method(const String& name, Function function) {
        info_.methods.push_back(Describe(name, function));
        return *this;
    }

private:
    static T& Self(Object* object) {
        if (object == nullptr) ThrowNullReference();
        return dynamic_cast<T&>(*object);
    }

    template <class Pointer>
    static auto& Reach(Pointer pointer, [[maybe_unused]] Object* object) {
        if constexpr (std::is_member_pointer_v<Pointer>) {
            return Self(object).*pointer;
        } else {
            return *pointer;
        }
    }

    template <class Function>
    static MethodInfo Describe(const String& name, Function function) {
        using Signature = decltype(reflection::SignatureOf(function));
        const auto invoke = [=]([[maybe_unused]] Object* object, std::span<const std::any> args) {
            if constexpr (std::is_member_pointer_v<Function>) {
                return Signature::Call(std::bind_front(function, &Self(object)), args);
            } else {
                return Signature::Call(function, args);
            }
        };
        return {name, !std::is_member_pointer_v<Function>, Signature::Accepts, invoke};
    }

    TypeInfo& info_;
};

}  // namespace brix
