// The forms in which rows write their state into the game save. A block that does not fit the tables is refused with
// the same EOFException as one that is cut short.
#pragma once

#include <span>

#include "framework/base/vector.h"
#include "framework/io/stream_util.h"

namespace brix::game::SaveBlock {

using StreamUtil::ReadBoolean;
using StreamUtil::ReadInt;
using StreamUtil::ReadShort;
using StreamUtil::ReadString;
using StreamUtil::WriteBoolean;
using StreamUtil::WriteInt;
using StreamUtil::WriteString;

// Saturates: every save reloads the game, so a counter that wrapped would turn negative in play.
void WriteShort(OutputStream& os, int value);

// Arrays of a fixed size, without a count.
void WriteInts(OutputStream& os, std::span<const int> values);
void ReadInts(InputStream& stream, std::span<int> values);
void WriteShorts(OutputStream& os, std::span<const int> values);
void ReadShorts(InputStream& stream, std::span<int> values);

// A short count, then the elements. Reading zeroes what a shorter array lacks and refuses a longer one.
void WriteCountedInts(OutputStream& os, std::span<const int> values);
void ReadCountedInts(InputStream& stream, std::span<int> values);
void WriteCountedShorts(OutputStream& os, std::span<const int> values);
void ReadCountedShorts(InputStream& stream, std::span<int> values);
void WriteCountedBooleans(OutputStream& os, std::span<const bool> values);
void ReadCountedBooleans(InputStream& stream, std::span<bool> values);

// The same bytes as a list of any length. A negative count is an empty list.
Vector<int> ReadIntList(InputStream& stream);
Vector<int> ReadShortList(InputStream& stream);

// Refuses a saved value that is no index below `size`.
void RequireIndex(int index, int size, const char* what);

}  // namespace brix::game::SaveBlock
