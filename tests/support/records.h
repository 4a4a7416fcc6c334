// An object's record in a save, written out and read back as a load reads it.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/streams.h"

namespace brix::test {

// The bytes of the object's record.
Bytes Save(const auto& object) {
    ByteArrayOutputStream out;
    object.Serialize(out);
    return out.ToByteArray();
}

// A new object read from a record, its links restored as at the end of a load.
template <class T>
Ref<T> Load(const Bytes& record) {
    ByteArrayInputStream in(record);
    auto object = MakeRef<T>();
    object->Deserialize(in);
    object->DeserializeFinal();
    return object;
}

}  // namespace brix::test
