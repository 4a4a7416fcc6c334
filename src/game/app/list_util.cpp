/*
 * Sorts int arrays in place and converts lists to and from text and bytes. Pack writes an array
 * and Unpack reads it back, count first, while ParsePieces splits text and parses each piece, for
 * one level or, through GetIntArray, for two.
 */
#include "game/app/list_util.h"

#include <algorithm>

#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "framework/io/stream_util_arrays.h"

namespace brix::game {
namespace {

template <class T>
Bytes Pack(const Array<T>& values) {
    ByteArrayOutputStream out;
    StreamUtil::WriteArray(out, values);
    return out.ToByteArray();
}

template <class T, class Read>
Array<T> Unpack(const Bytes& bytes, int size, Read read) {
    ByteArrayInputStream in(bytes);
    const int stored = StreamUtil::ReadInt(in);
    // A stored count that will size the array is checked against the bytes left before anything is
    // allocated for it.
    if (size == STORED_SIZE) CheckRange(0, stored, in.Available());
    Array<T> values(size == STORED_SIZE ? stored : size);
    // With size 4 and 2 stored values, two are read and the last two places keep their initial
    // value; with size 1, one is read and the other stays in the stream.
    for (int i = 0; i < std::min(stored, values.Length()); ++i) values[i] = read(in);
    return values;
}

template <class Parse>
auto ParsePieces(const String& text, const char* separator, Parse parse) {
    const Array<String> pieces = StringUtil::Split(text, separator);
    // The call inside decltype never runs; it just names the element type, which is Array<int>
    // when parse is GetIntArray.
    Array<decltype(parse(text))> values(pieces.Length());
    std::ranges::transform(pieces, values.begin(), parse);
    return values;
}

}  // namespace

void Sort(const Array<int>& list) {
    // The const covers the handle alone, so the caller sees its elements reordered.
    std::ranges::sort(list);
}

void BubbleSort(const Array<int>& list) {
    std::ranges::sort(list, std::ranges::greater());
}

Array<int> IntegerVectorToIntAry(const Vector<int>& vector) {
    return vector.ToArray();
}

Array<int> GetIntArray(const String& text) {
    return ParsePieces(text, ",", [](const String& piece) { return JInteger::ParseInt(piece); });
}

Array<Array<int>> GetInt2Array(const String& text) {
    return ParsePieces(text, "&", GetIntArray);
}

Bytes BooleanToByteArray(const Array<bool>& bools) {
    return Pack(bools);
}

Array<bool> SbyteArrayToBoolean(const Bytes& bytes, int size) {
    return Unpack<bool>(bytes, size, [](InputStream& in) { return StreamUtil::ReadByte(in) == 1; });
}

Bytes IntToByteArray(const Array<int>& ints) {
    return Pack(ints);
}

Array<int> SbyteArrayToInt(const Bytes& bytes, int size) {
    return Unpack<int>(bytes, size, StreamUtil::ReadInt);
}

}  // namespace brix::game
