#include "framework/io/stream_util_arrays.h"

#include <limits>

#include "framework/base/exceptions.h"
#include "framework/base/type_name.h"

namespace brix::StreamUtil {

void WriteDoubleIntArray(OutputStream& os, const Array<Array<int>>& data) {
    WriteBoolean(os, data.IsNull());
    if (data.IsNull()) return;
    WriteInt(os, data.Length());
    for (const Array<int>& row : data) {
        WriteInt(os, row.Length());
        for (const int value : row) WriteInt(os, value);
    }
}

namespace detail {

void WriteInteger(OutputStream& os, std::int64_t value, int width) {
    switch (width) {
        case 1: return WriteByte(os, static_cast<int>(value));
        case 2: return WriteShort(os, static_cast<int>(value));
        case 8: return WriteLong(os, value);
        default: return WriteInt(os, static_cast<int>(value));
    }
}

std::int64_t ReadInteger(InputStream& stream, int width) {
    switch (width) {
        case 1: return ReadByte(stream);
        case 2: return ReadShort(stream);
        case 8: return ReadLong(stream);
        default: return ReadInt(stream);
    }
}

void WriteArrayLength(OutputStream& os, int length, int width) {
    int limit = std::numeric_limits<int>::max();
    if (width == 1) limit = std::numeric_limits<std::int8_t>::max();
    if (width == 2) limit = std::numeric_limits<std::int16_t>::max();
    if (width != 8 && length >= limit) {
        throw ArgumentException(Concat("StreamUtil.WriteArray : out of range ", length, " >= ", limit));
    }
    WriteInteger(os, length, width);
}

int ReadArrayLength(InputStream& stream, int width) {
    const std::int64_t length = ReadInteger(stream, width);
    if (length < NULL_LENGTH) ThrowNegativeSize(length);
    // No stream holds more elements than this, so a larger length fails as they run out.
    return static_cast<int>(std::min<std::int64_t>(length, std::numeric_limits<int>::max()));
}

void CheckMissingRows(InputStream& stream, int rowsLeft) {
    constexpr int MAX_MISSING_ROWS = std::numeric_limits<std::int16_t>::max();
    if (stream.Available() <= 0 && rowsLeft > MAX_MISSING_ROWS) {
        throw EOFException(Concat("request[", rowsLeft, "] read[0]"));
    }
}

void ThrowUnwritable(const std::type_info& type) {
    throw ArgumentException("StreamUtil.WriteArray : unsupported by " + TypeName(type));
}

void ThrowUnreadable(const std::type_info& type) {
    throw ArgumentException("StreamUtil.ReadArray : unsupported by " + TypeName(type));
}

}  // namespace detail
}  // namespace brix::StreamUtil
