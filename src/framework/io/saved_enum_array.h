// Enumeration-indexed arrays that can be saved, and read back after their enumeration has grown or shrunk.
#pragma once

#include "framework/base/enum_array.h"
#include "framework/io/stream_util_arrays.h"

namespace brix {

template <IntEnum E, class T>
class SavedEnumArray : public EnumArray<E, T> {
public:
    using EnumArray<E, T>::EnumArray;

    void Serialize(OutputStream& stream) const { StreamUtil::WriteArray(stream, this->ary_); }

    // Values beyond the last slot are dropped; slots beyond the last value keep what they hold.
    void Deserialize(InputStream& stream) {
        const int count = StreamUtil::ReadInt(stream);
        for (int i = 0; i < count; ++i) {
            T value = StreamUtil::ReadObject(stream, StreamUtil::TYPE<T>);
            if (i < this->Length()) this->ary_[i] = std::move(value);
        }
    }

    // The slots themselves, not a copy.
    Array<T> ToArray() const { return this->ary_; }
};

template <IntEnum E>
using EnumInts = SavedEnumArray<E, int>;
template <IntEnum E>
using EnumStrs = SavedEnumArray<E, String>;

}  // namespace brix
