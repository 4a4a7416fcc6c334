// The utility library's functions on arrays and lists, and its own stream format for arrays.
#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

#include "framework/base/vector.h"
#include "framework/io/secure/secure_number.h"
#include "framework/io/stream_util_arrays.h"
#include "game/app/lib.h"

namespace brix::game::Lib {

// Throws for an empty list.
template <std::ranges::sized_range List>
auto Random(const List& list) {
    return list[Random(static_cast<int>(list.size()))];
}

template <class List>
void ArrayChange(List& list, int index1, int index2) {
    std::swap(list[index1], list[index2]);
}

inline void Shuffle(const Array<int>& list) {
    for (int i = 0; i < list.Length(); ++i) ArrayChange(list, i, Random(list.Length()));
}

inline Array<int> GetCopyIntArray(const Array<int>& ary) {
    return ary.Clone();
}

// Whether the index is valid; in a null array none is.
template <class T>
bool CheckLength(const Array<T>& ary, int index) {
    return ary && index >= 0 && index < ary.Length();
}

template <class T>
bool CheckLength(const Array<Array<T>>& ary, int ix, int iy) {
    return CheckLength(ary, iy) && ix >= 0 && ix < ary[iy].Length();
}

template <class T>
bool CheckLength(const Vector<T>& list, int index) {
    return index >= 0 && index < list.Size();
}

// By the key that `judge` gives; `upsort` puts the largest first. The order of equal keys follows from its exchanges.
template <class T, class SortJudge>
Vector<T>& Sort(bool upsort, Vector<T>& list, SortJudge judge) {
    for (int i = 0; i < list.Size() - 1; ++i) {
        for (int j = list.Size() - 1; j > i; --j) {
            const double first = judge(list[i]);
            const double second = judge(list[j]);
            if (upsort ? first < second : first > second) ArrayChange(list, i, j);
        }
    }
    return list;
}

// An array record is a byte that is 1 for null, a count and the elements. Each row of a nested array is such a record.

template <class T>
void WriteArrayRecord(OutputStream& out, const Array<T>& ary) {
    StreamUtil::WriteBoolean(out, ary.IsNull());
    if (ary.IsNull()) return;
    StreamUtil::WriteInt(out, ary.Length());
    for (const T& element : ary) {
        if constexpr (StreamUtil::detail::IS_ARRAY<T>) {
            WriteArrayRecord(out, element);
        } else {
            StreamUtil::detail::WriteElement(out, element, 0);
        }
    }
}

template <class T>
Array<T> ReadArrayRecord(InputStream& in) {
    if (StreamUtil::ReadByte(in) != 0) return nullptr;
    Vector<T> elements;
    for (auto left = CheckSize(StreamUtil::ReadInt(in)); left > 0; --left) {
        if constexpr (StreamUtil::detail::IS_ARRAY<T>) {
            elements.Add(ReadArrayRecord<typename T::value_type>(in));
        } else if constexpr (std::is_integral_v<T>) {
            elements.Add(static_cast<T>(StreamUtil::detail::ReadInteger(in, sizeof(T))));
        } else {
            elements.Add(
                static_cast<typename T::Plain>(StreamUtil::detail::ReadInteger(in, sizeof(typename T::Plain))));
        }
    }
    return elements.ToArray();
}

inline constexpr auto WriteIntArray = WriteArrayRecord<int>;
inline constexpr auto ReadIntArray = ReadArrayRecord<int>;
inline constexpr auto WriteExIntArray = WriteArrayRecord<SecureInt>;
inline constexpr auto ReadExIntArray = ReadArrayRecord<SecureInt>;
inline constexpr auto WriteIntDoubleArray = WriteArrayRecord<Array<int>>;
inline constexpr auto ReadIntDoubleArray = ReadArrayRecord<Array<int>>;
inline constexpr auto WriteLongArray = WriteArrayRecord<std::int64_t>;
inline constexpr auto ReadLongArray = ReadArrayRecord<std::int64_t>;
inline constexpr auto WriteExLongArray = WriteArrayRecord<SecureLong>;
inline constexpr auto ReadExLongArray = ReadArrayRecord<SecureLong>;
inline constexpr auto WriteLongDoubleArray = WriteArrayRecord<Array<std::int64_t>>;
inline constexpr auto ReadLongDoubleArray = ReadArrayRecord<Array<std::int64_t>>;
inline constexpr auto WriteByteArray = WriteArrayRecord<std::int8_t>;
inline constexpr auto ReadByteArray = ReadArrayRecord<std::int8_t>;
inline constexpr auto WriteByteDoubleArray = WriteArrayRecord<Array<std::int8_t>>;
inline constexpr auto ReadByteDoubleArray = ReadArrayRecord<Array<std::int8_t>>;
inline constexpr auto WriteShortArray = WriteArrayRecord<std::int16_t>;
inline constexpr auto ReadShortArray = ReadArrayRecord<std::int16_t>;
inline constexpr auto WriteIntArrayLength = WriteIntArray;

// As long as `def`, whose values fill what the record lacks. The whole record is consumed.
inline Array<int> ReadIntArrayLength(InputStream& in, const Array<int>& def) {
    const Array<int> stored = ReadIntArray(in);
    if (!stored) return nullptr;
    Array<int> values = def.Clone();
    std::copy_n(stored.begin(), std::min(stored.Length(), values.Length()), values.begin());
    return values;
}

inline void WriteIntList(OutputStream& out, const Ref<Vector<int>>& list) {
    WriteIntArray(out, list ? list->ToArray() : nullptr);
}

inline Ref<Vector<int>> ReadIntList(InputStream& in) {
    if (StreamUtil::ReadByte(in) != 0) return nullptr;
    auto list = MakeRef<Vector<int>>();
    for (int left = StreamUtil::ReadInt(in); left > 0; --left) list->Add(StreamUtil::ReadInt(in));
    return list;
}

}  // namespace brix::game::Lib
