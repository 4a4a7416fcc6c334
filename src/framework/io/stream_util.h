// The binary serializer. Values are big-endian and carry no tags, so reader and writer agree by the order of their
// calls. Every reader throws EOFException when the stream ends early. Arrays are in stream_util_arrays.h.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "framework/base/array.h"
#include "framework/base/circle.h"
#include "framework/base/fixed_float.h"
#include "framework/base/object.h"
#include "framework/base/point.h"
#include "framework/base/rect.h"
#include "framework/base/ref.h"
#include "framework/base/size.h"
#include "framework/base/streams.h"
#include "framework/base/string.h"
#include "framework/base/vector3d.h"
#include "framework/io/serializable.h"

namespace brix {

namespace StreamUtil {

// Stands in every number of an empty geometric record.
inline constexpr int INT_NULL = 123456789;
inline constexpr float FLOAT_NULL = 123456792.0f;
// The length of a null block, string or array.
inline constexpr int NULL_LENGTH = -1;

// Numbers. The writers keep the low bits of a value that is too wide.

void WriteByte(OutputStream& os, int value);
void WriteBoolean(OutputStream& os, bool value);
void WriteShort(OutputStream& os, int value);
void WriteInt(OutputStream& os, int value);
void WriteLong(OutputStream& os, std::int64_t value);
void WriteFloat(OutputStream& os, float value);
void WriteDouble(OutputStream& os, double value);
void WriteFixedFloat(OutputStream& os, const FixedFloat& value);

std::int8_t ReadByte(InputStream& stream);
std::uint8_t ReadUnsignedByte(InputStream& stream);
bool ReadBoolean(InputStream& stream);
std::int16_t ReadShort(InputStream& stream);
std::uint16_t ReadUnsignedShort(InputStream& stream);
std::int16_t ReadShortLE(InputStream& stream);
int ReadInt(InputStream& stream);
std::uint32_t ReadUnsignedInt(InputStream& stream);
int ReadIntLE(InputStream& stream);
std::int64_t ReadLong(InputStream& stream);
std::uint64_t ReadUnsignedLong(InputStream& stream);
std::int64_t ReadLongLE(InputStream& stream);
float ReadFloat(InputStream& stream);
double ReadDouble(InputStream& stream);
FixedFloat ReadFixedFloat(InputStream& stream);
// An older build stored floats as ten-thousandths.
float ReadFloat_iOS_OLD(InputStream& stream);

// Blocks and strings

// Exactly `size` bytes, or null for NULL_LENGTH. Memory grows only with the bytes that really arrive.
Bytes Read(InputStream& stream, int size);
Bytes Read(InputStream& stream, const Bytes& buf, int size);
// A length-prefixed block, or else everything up to the end of the stream.
Bytes Read(InputStream& stream, bool withLength = false);
void Write(OutputStream& os, const Bytes& data, bool withLength = false);

void WriteString(OutputStream& os, const String& text);
String ReadString(InputStream& stream);

// Geometric records

void WritePoint(OutputStream& os, const Point& value);
Point ReadPoint(InputStream& stream);
void WritePointF(OutputStream& os, const PointF& value);
PointF ReadPointF(InputStream& stream);
void WriteLocation(OutputStream& os, const Location& value);
Location ReadLocation(InputStream& stream);
void WriteRect(OutputStream& os, const Rect& value);
Rect ReadRect(InputStream& stream);
void WriteRectF(OutputStream& os, const RectF& value);
RectF ReadRectF(InputStream& stream);
void WriteSize(OutputStream& os, const Size& value);
Size ReadSize(InputStream& stream);
void WriteSizeF(OutputStream& os, const SizeF& value);
SizeF ReadSizeF(InputStream& stream);
void WriteCircle(OutputStream& os, const Circle& value);
Circle ReadCircle(InputStream& stream);
void WriteCircleF(OutputStream& os, const CircleF& value);
CircleF ReadCircleF(InputStream& stream);
void WriteCylinder(OutputStream& os, const Cylinder& value);
Cylinder ReadCylinder(InputStream& stream);
void WriteCylinderF(OutputStream& os, const CylinderF& value);
CylinderF ReadCylinderF(InputStream& stream);
void WriteVector3D(OutputStream& os, const Vector3D& value);
Vector3D ReadVector3D(InputStream& stream);
Vector3D ReadVector3D_iOS_OLD(InputStream& stream);

// Objects: a presence byte, then what Serialize writes

template <class T>
void WriteObject(OutputStream& os, const Ref<T>& obj) {
    WriteBoolean(os, obj != nullptr);
    if (obj) obj->Serialize(os);
}

// Reads into `obj`, or gives null when none was written. At the end of the stream `obj` is returned untouched, so
// that an older, shorter record leaves it as it is.
template <class T>
Ref<T> ReadObject(InputStream& stream, const Ref<T>& obj) {
    if (stream.Available() <= 0) return obj;
    if (!ReadBoolean(stream)) return nullptr;
    obj->Deserialize(stream);
    return obj;
}

template <class T>
Ref<T> ReadObject(InputStream& stream) {
    if (!ReadBoolean(stream)) return nullptr;
    Ref<T> obj = MakeRef<T>();
    obj->Deserialize(stream);
    return obj;
}

// A lone enum is stored by name. Its namespace supplies EnumNames(E), the members' names by value.

String GetEnumName(std::span<const std::string_view> names, int value);
int ParseEnumName(std::span<const std::string_view> names, const String& name);

template <class Enum>
void WriteEnum(OutputStream& os, Enum value) {
    WriteString(os, GetEnumName(EnumNames(value), static_cast<int>(value)));
}

template <class Enum>
Enum ReadEnum(InputStream& stream) {
    return static_cast<Enum>(ParseEnumName(EnumNames(Enum{}), ReadString(stream)));
}

// Identities, as the application's common control assigns them

void WriteId(OutputStream& os, const Ref<Object>& data);
Ref<Object> ReadId(InputStream& stream);

template <class T>
Ref<T> ReadId(InputStream& stream) {
    return ReadId(stream).template Cast<T>();
}

// Version blocks

// Keeps a version on a stream's version stack for as long as it lives.
class VersionObject {
public:
    explicit VersionObject(InputStream* stream = nullptr) : stream_(stream) {}
    VersionObject(const VersionObject&) = delete;
    VersionObject& operator=(const VersionObject&) = delete;
    ~VersionObject() { Dispose(); }

    void Dispose() {
        if (stream_ != nullptr) std::exchange(stream_, nullptr)->PopVersion();
    }

private:
    InputStream* stream_;
};

VersionObject WriteVersion(OutputStream& stream, int code);
// Consumes a version block if one follows; without one the version is 0.
[[nodiscard]] VersionObject ReadVersion(InputStream& stream);

// Callbacks that finish a load once the whole tree has been read. One thread loads at a time.

using FinalDeserialize = std::function<void()>;

void AddFinalDeserialize(FinalDeserialize method);
void ExecuteFinalDeserialize();
void ClearFinalDeserialize();
// Gives a nested load a list of its own, which the pop executes.
void PushFinalDeserialize();
void PopFinalDeserialize();

// The translation of saved strings, applied while Config::SAVEDATA_LOCALIZE is on

inline bool TranslateEnable = true;

String ReadTranslate(const String& s);
// In the editor, adds the string to the translation table's file.
void WriteTranslate(const String& s);

}  // namespace StreamUtil
}  // namespace brix
