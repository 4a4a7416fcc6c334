/*
 * Writes and reads numbers and flags in the save, either as bare runs or behind a short count. The
 * public counted functions pick an element type and a reader or writer for the shared templates.
 * Bare runs carry no length, so both sides must agree on the size.
 */
#include "game/data/save_block.h"

#include <cstdint>

#include "framework/base/exceptions.h"
#include "game/app/clamp.h"

namespace brix::game::SaveBlock {
namespace {

template <class T>
void WriteCounted(OutputStream& os, std::span<const T> values, auto write) {
    WriteShort(os, static_cast<int>(values.size()));
    for (T value : values) write(os, value);
}

template <class T>
void ReadCounted(InputStream& stream, std::span<T> values, auto read) {
    const int count = ReadShort(stream);
    const int size = static_cast<int>(values.size());
    // Checked before an element is read, so a refused block leaves the values as they were.
    if (count > size) throw EOFException(Concat("the save holds ", count, " values where ", size, " fit"));
    // Runs to the size and not to the count, so old contents do not survive: 3 saved values read
    // into 5 places leave the last two at zero.
    for (int i = 0; i < size; ++i) values[i] = i < count ? read(stream) : T();
}

Vector<int> ReadList(InputStream& stream, auto read) {
    Vector<int> list;
    for (int left = ReadShort(stream); left > 0; --left) list.Add(read(stream));
    return list;
}

}  // namespace

void WriteShort(OutputStream& os, int value) {
    // The qualified name is needed, since a plain WriteShort would call this function again. A
    // value of 40000 is written as 32767.
    StreamUtil::WriteShort(os, Clamp(value, INT16_MIN, INT16_MAX));
}

void WriteInts(OutputStream& os, std::span<const int> values) {
    for (int value : values) WriteInt(os, value);
}

void ReadInts(InputStream& stream, std::span<int> values) {
    for (int& value : values) value = ReadInt(stream);
}

void WriteShorts(OutputStream& os, std::span<const int> values) {
    for (int value : values) WriteShort(os, value);
}

void ReadShorts(InputStream& stream, std::span<int> values) {
    for (int& value : values) value = ReadShort(stream);
}

void WriteCountedInts(OutputStream& os, std::span<const int> values) {
    WriteCounted(os, values, WriteInt);
}

void ReadCountedInts(InputStream& stream, std::span<int> values) {
    ReadCounted(stream, values, ReadInt);
}

void WriteCountedShorts(OutputStream& os, std::span<const int> values) {
    // This is the WriteShort of this namespace, so the elements saturate as well.
    WriteCounted(os, values, WriteShort);
}

void ReadCountedShorts(InputStream& stream, std::span<int> values) {
    ReadCounted(stream, values, ReadShort);
}

void WriteCountedBooleans(OutputStream& os, std::span<const bool> values) {
    WriteCounted(os, values, WriteBoolean);
}

void ReadCountedBooleans(InputStream& stream, std::span<bool> values) {
    ReadCounted(stream, values, ReadBoolean);
}

Vector<int> ReadIntList(InputStream& stream) {
    return ReadList(stream, ReadInt);
}

Vector<int> ReadShortList(InputStream& stream) {
    return ReadList(stream, ReadShort);
}

void RequireIndex(int index, int size, const char* what) {
    if (index < 0 || index >= size) throw EOFException(Concat("the save names an unknown ", what, ": ", index));
}

}  // namespace brix::game::SaveBlock
