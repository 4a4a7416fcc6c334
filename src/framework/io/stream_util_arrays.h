// The serializer's arrays, and its writer and reader for a value of any supported type: numbers, strings, FixedFloat,
// the masked values, enums (as 32-bit numbers), Refs of serializable objects, and arrays of all these.
#pragma once

#include <algorithm>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "framework/io/stream_util.h"

namespace brix::StreamUtil {

// `arrayLengthBytes` is the width of every length, nested ones included: 1, 2, 8, or else 4.
template <class T>
void WriteArray(OutputStream& os, const Array<T>& array, int arrayLengthBytes = 4);

// With `dst`, fills as much of it as the stored array covers and returns it. At the end of the stream `dst` is
// returned untouched.
template <class T>
Array<T> ReadArray(InputStream& stream, const Array<T>& dst, int arrayLengthBytes = 4);

template <class ArrayType>
ArrayType ReadArray(InputStream& stream, int arrayLengthBytes = 4) {
    return ReadArray(stream, ArrayType(), arrayLengthBytes);
}

// A layout of its own, which nothing reads: its first byte is 1 for null.
void WriteDoubleIntArray(OutputStream& os, const Array<Array<int>>& data);

namespace detail {

template <class T>
inline constexpr bool IS_ARRAY = false;
template <class T>
inline constexpr bool IS_ARRAY<Array<T>> = true;

template <class T>
concept SerializableRef = requires(T object, OutputStream& os) {
    object->Serialize(os);
};
template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, char16_t>;
template <class T>
concept Masked = Integer<typename T::Plain> || std::is_same_v<typename T::Plain, String>;
template <class T>
concept Supported = IS_ARRAY<T> || Integer<T> || std::is_floating_point_v<T> || std::is_enum_v<T> ||
    std::is_same_v<T, String> || std::is_same_v<T, FixedFloat> || Masked<T> || SerializableRef<T>;

void WriteInteger(OutputStream& os, std::int64_t value, int width);
std::int64_t ReadInteger(InputStream& stream, int width);
void WriteArrayLength(OutputStream& os, int length, int width);
int ReadArrayLength(InputStream& stream, int width);
// Inner arrays past the end of the stream read as null, so only this keeps a damaged length from filling the memory.
void CheckMissingRows(InputStream& stream, int rowsLeft);
[[noreturn]] void ThrowUnwritable(const std::type_info& type);
[[noreturn]] void ThrowUnreadable(const std::type_info& type);

template <Supported T>
void WriteElement(OutputStream& os, const T& value, [[maybe_unused]] int arrayLengthBytes) {
    if constexpr (IS_ARRAY<T>) {
        WriteArray(os, value, arrayLengthBytes);
    } else if constexpr (Integer<T>) {
        WriteInteger(os, static_cast<std::int64_t>(value), sizeof(T));
    } else if constexpr (std::is_same_v<T, float>) {
        WriteFloat(os, value);
    } else if constexpr (std::is_same_v<T, double>) {
        WriteDouble(os, value);
    } else if constexpr (std::is_same_v<T, String>) {
        WriteString(os, value);
    } else if constexpr (std::is_same_v<T, FixedFloat>) {
        WriteFixedFloat(os, value);
    } else if constexpr (Masked<T>) {
        WriteElement(os, value.Get(), arrayLengthBytes);
    } else if constexpr (std::is_enum_v<T>) {
        WriteInt(os, static_cast<int>(value));
    } else {
        WriteObject(os, value);
    }
}

template <Supported T>
T ReadElement(InputStream& stream, [[maybe_unused]] int arrayLengthBytes) {
    if constexpr (IS_ARRAY<T>) {
        return ReadArray<T>(stream, arrayLengthBytes);
    } else if constexpr (std::is_same_v<T, bool>) {
        return ReadBoolean(stream);
    } else if constexpr (Integer<T>) {
        return static_cast<T>(ReadInteger(stream, sizeof(T)));
    } else if constexpr (std::is_same_v<T, float>) {
        return ReadFloat(stream);
    } else if constexpr (std::is_same_v<T, double>) {
        return ReadDouble(stream);
    } else if constexpr (std::is_same_v<T, String>) {
        return ReadString(stream);
    } else if constexpr (std::is_same_v<T, FixedFloat>) {
        return ReadFixedFloat(stream);
    } else if constexpr (Masked<T>) {
        return T(ReadElement<typename T::Plain>(stream, arrayLengthBytes));
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ReadInt(stream));
    } else {
        return ReadObject<std::remove_reference_t<decltype(*T())>>(stream);
    }
}

}  // namespace detail

template <class T>
void WriteArray(OutputStream& os, const Array<T>& array, int arrayLengthBytes) {
    if constexpr (detail::Supported<T>) {
        detail::WriteArrayLength(os, array.IsNull() ? NULL_LENGTH : array.Length(), arrayLengthBytes);
        if (array.IsNull()) return;
        for (const T& element : array) detail::WriteElement(os, element, arrayLengthBytes);
    } else {
        detail::ThrowUnwritable(typeid(T));
    }
}

template <class T>
Array<T> ReadArray(InputStream& stream, const Array<T>& dst, int arrayLengthBytes) {
    if constexpr (detail::Supported<T>) {
        if (stream.Available() <= 0) return dst;
        const int length = detail::ReadArrayLength(stream, arrayLengthBytes);
        if (length == NULL_LENGTH) return nullptr;

        std::vector<T> elements;
        for (int i = 0; i < length; ++i) {
            if constexpr (detail::IS_ARRAY<T>) detail::CheckMissingRows(stream, length - i);
            elements.push_back(detail::ReadElement<T>(stream, arrayLengthBytes));
        }
        if (dst.IsNull()) return Array<T>::From(elements);
        std::copy_n(elements.begin(), std::min(length, dst.Length()), dst.begin());
        return dst;
    } else {
        detail::ThrowUnreadable(typeid(T));
    }
}

// Selects the type-driven forms: WriteObject(os, value, TYPE<int>), ReadObject(stream, TYPE<int>).
template <class T>
inline constexpr std::type_identity<T> TYPE;

// False, with nothing written, for a type that is not supported.
template <class T>
bool WriteObject(OutputStream& os, const std::type_identity_t<T>& obj, std::type_identity<T> /*type*/) {
    if constexpr (detail::IS_ARRAY<T>) {
        WriteBoolean(os, !obj.IsNull());
        if (obj.IsNull()) return true;
    }
    if constexpr (detail::Supported<T>) detail::WriteElement(os, obj, sizeof(int));
    return detail::Supported<T>;
}

template <class T>
T ReadObject(InputStream& stream, std::type_identity<T> /*type*/) {
    if constexpr (detail::IS_ARRAY<T>) {
        if (!ReadBoolean(stream)) return nullptr;
    }
    if constexpr (detail::Supported<T>) {
        return detail::ReadElement<T>(stream, sizeof(int));
    } else {
        detail::ThrowUnreadable(typeid(T));
    }
}

}  // namespace brix::StreamUtil
