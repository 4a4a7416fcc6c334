/*
 * Turns the fields of a split text into numbers, strings and arrays. Every read goes through
 * GetString, which takes the field at pos_ and moves on by one, so values must be read in the
 * order in which they were written. Arrays, and arrays of arrays, are built from the single-value
 * reads through two shared templates.
 */
#include "game/app/string_array_stream.h"

#include <functional>

#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "framework/base/vector.h"
#include "game/app/lib.h"

namespace brix::game {
namespace {

// The fields 3, 7, 8, 9 give {7, 8, 9} and move the position by four. A count of 0 gives an empty
// array, not null, and a negative one uses up only its own field.
template <class Read, class T = std::invoke_result_t<Read, StringArrayStream&>>
Array<T> ReadCounted(StringArrayStream& stream, Read read) {
    const int count = stream.GetInt();
    if (count < 0) return nullptr;
    Vector<T> values;
    while (values.Size() < count) values.Add(std::invoke(read, stream));
    return values.ToArray();
}

// The fields 2, 1, 5, 2, 6, 7 give {{5}, {6, 7}}. A negative count for the whole gives null, but
// one for a row throws.
template <class T>
Array<Array<T>> ReadRows(StringArrayStream& stream, Array<T> (StringArrayStream::*readRow)()) {
    return ReadCounted(stream, [readRow](StringArrayStream& fields) {
        Array<T> row = (fields.*readRow)();
        if (!row) ThrowNullReference();
        return row;
    });
}

}  // namespace

void StringArrayStream::Init(const String& str, const String& split) {
    stream_ = StringUtil::Split(str, split, false, false, false);
    pos_ = 0;
}

// Afterwards IsRead is false, and Init must run before the next read.
void StringArrayStream::Close() {
    stream_ = nullptr;
    pos_ = 0;
}

void StringArrayStream::Show() const {
    if (!stream_) return;
    Lib::Log(Concat("size=", stream_.Length(), ":"));
    for (int i = 0; i < stream_.Length(); ++i) Lib::Log(Concat(i, " [ ", stream_[i], " ]"));
    Lib::Log();
}

int StringArrayStream::GetInt() {
    // The field is used up before it is parsed, so a failed parse leaves the position behind it.
    return JInteger::ParseInt(GetString().Trim());
}

std::int16_t StringArrayStream::GetShort() {
    return JShort::ParseShort(GetString().Trim());
}

Array<int> StringArrayStream::GetIntArray() {
    return ReadCounted(*this, &StringArrayStream::GetInt);
}

Array<std::int16_t> StringArrayStream::GetShortArray() {
    return ReadCounted(*this, &StringArrayStream::GetShort);
}

Array<std::int8_t> StringArrayStream::GetByteArray() {
    // Elements are cut to eight bits, not checked: 200 becomes -56.
    return ReadCounted(*this, &StringArrayStream::GetByte);
}

Array<String> StringArrayStream::GetStringArray() {
    return ReadCounted(*this, &StringArrayStream::GetString);
}

Array<Array<int>> StringArrayStream::GetDoubleArray() {
    return ReadRows(*this, &StringArrayStream::GetIntArray);
}

Array<Array<std::int16_t>> StringArrayStream::GetShortDoubleArray() {
    return ReadRows(*this, &StringArrayStream::GetShortArray);
}

Array<Array<std::int8_t>> StringArrayStream::GetByteDoubleArray() {
    return ReadRows(*this, &StringArrayStream::GetByteArray);
}

}  // namespace brix::game
