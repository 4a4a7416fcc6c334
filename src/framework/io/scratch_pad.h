// The scratch pad of the old phones. No supported platform has one, so it is always empty.
#pragma once

#include <cstdint>

#include "framework/base/array.h"
#include "framework/base/ref.h"

namespace brix {

class DataInputStream;
class DataOutputStream;
class Object;

namespace ScratchPad {

inline Ref<DataInputStream> OpenDataInputStream(int /*spid*/, int /*pos*/, int /*length*/) {
    return nullptr;
}
inline Ref<DataOutputStream> OpenDataOutputStream(int /*spid*/, int /*pos*/, int /*length*/) {
    return nullptr;
}
inline Ref<Object> Open(int /*spid*/, int /*pos*/, int /*length*/, int /*mode*/) {
    return nullptr;
}
inline int GetSPSize(int /*spid*/) {
    return 0;
}

inline Bytes ReadByteArray(int /*spid*/, int /*pos*/, int /*length*/) {
    return nullptr;
}
inline int ReadInt(int /*spid*/, int /*pos*/) {
    return 0;
}
inline std::int64_t ReadLong(int /*spid*/, int /*pos*/) {
    return 0;
}

inline void WriteByteArray(int /*spid*/, int /*pos*/, const Bytes& /*data*/) {}
inline void WriteInt(int /*spid*/, int /*pos*/, int /*data*/) {}
inline void WriteLong(int /*spid*/, int /*pos*/, std::int64_t /*data*/) {}

}  // namespace ScratchPad
}  // namespace brix
