// The pieces that the save records of the map and of the machines are made of.
#pragma once

#include "framework/base/exceptions.h"
#include "framework/base/vector.h"
#include "framework/io/stream_util.h"
#include "game/data/save_block.h"

namespace brix::game {

// Refuses a damaged save.
inline void RequireSound(bool isSound, const char* fault) {
    if (!isSound) throw IllegalFileException(fault);
}

inline void WriteAddress(OutputStream& out, Point address) {
    StreamUtil::WriteShort(out, address.X);
    StreamUtil::WriteShort(out, address.Y);
}

inline Point ReadAddress(InputStream& in) {
    const int x = StreamUtil::ReadShort(in);
    return {x, StreamUtil::ReadShort(in)};
}

// A list is a 16-bit count and then its elements.
void WriteEach(OutputStream& out, const auto& list, auto writeElement) {
    StreamUtil::WriteShort(out, static_cast<int>(list.size()));
    for (const auto& element : list) writeElement(out, element);
}

auto ReadEach(InputStream& in, auto readElement) {
    const int count = StreamUtil::ReadShort(in);
    RequireSound(count >= 0, "a list has a negative length");
    Vector<decltype(readElement(in))> list(count);
    for (int i = 0; i < count; ++i) list.AddElement(readElement(in));
    return list;
}

}  // namespace brix::game
