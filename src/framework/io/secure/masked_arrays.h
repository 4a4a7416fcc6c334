// The array operations that the masked numbers and texts have in common.
#pragma once

#include <type_traits>

#include "framework/base/array.h"

namespace brix::masked {

template <class Masked>
Array<Array<Masked>> Rows(int rows, int columns, const Masked& value = {}) {
    Array<Array<Masked>> result(rows);
    for (Array<Masked>& row : result) row = Array<Masked>(columns, value);
    return result;
}

// Goes element by element from the front, so an overlapping copy to a higher index repeats values.
template <class Masked>
void CopyAscending(const Array<Masked>& src, int srcIndex, const Array<Masked>& dst, int dstIndex, int length) {
    for (int i = 0; i < length; ++i) dst[dstIndex + i] = src[srcIndex + i];
}

// Masks a plain value and unmasks a masked one, through arrays of any depth. Null arrays stay null.
template <class Masked, class Value>
auto Convert(const Value& value) {
    if constexpr (std::is_same_v<Value, Masked>) {
        return value.Get();
    } else if constexpr (std::is_same_v<Value, typename Masked::Plain>) {
        return Masked(value);
    } else {
        using Result = Array<decltype(Convert<Masked>(value[0]))>;
        if (value.IsNull()) return Result();
        Result result(value.Length());
        for (int i = 0; i < value.Length(); ++i) result[i] = Convert<Masked>(value[i]);
        return result;
    }
}

}  // namespace brix::masked
