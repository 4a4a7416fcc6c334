// The serializer's geometric and fixed-point values.

#include <algorithm>

#include "framework/io/stream_util.h"

namespace brix::StreamUtil {
namespace {

constexpr int NullMarker(int /*number*/) {
    return INT_NULL;
}
constexpr float NullMarker(float /*number*/) {
    return FLOAT_NULL;
}

template <class Record>
void WriteRecord(OutputStream& os, const Record& value) {
    for (const auto* field : Record::Fields(value))
        geometry::WriteField(os, value.IsEmpty() ? NullMarker(*field) : *field);
}

void ReadNumber(InputStream& stream, int& number) {
    number = ReadInt(stream);
}
void ReadNumber(InputStream& stream, float& number) {
    number = ReadFloat(stream);
}

template <class Record>
Record ReadRecord(InputStream& stream) {
    Record value;
    const auto fields = Record::Fields(value);
    for (auto* field : fields) ReadNumber(stream, *field);
    const bool empty =
        std::all_of(fields.begin(), fields.end(), [](auto* field) { return *field == NullMarker(*field); });
    return empty ? Record::Null : value;
}

Vector3D ReadCoordinates(InputStream& stream, float (*read)(InputStream&)) {
    Vector3D value;
    value.x_ = read(stream);
    value.y_ = read(stream);
    value.z_ = read(stream);
    return value;
}

}  // namespace

void WritePoint(OutputStream& os, const Point& value) {
    WriteRecord(os, value);
}
Point ReadPoint(InputStream& stream) {
    return ReadRecord<Point>(stream);
}

void WritePointF(OutputStream& os, const PointF& value) {
    WriteRecord(os, value);
}
PointF ReadPointF(InputStream& stream) {
    return ReadRecord<PointF>(stream);
}

void WriteLocation(OutputStream& os, const Location& value) {
    WriteRecord(os, value);
}
Location ReadLocation(InputStream& stream) {
    return ReadRecord<Location>(stream);
}

void WriteRect(OutputStream& os, const Rect& value) {
    WriteRecord(os, value);
}
Rect ReadRect(InputStream& stream) {
    return ReadRecord<Rect>(stream);
}

void WriteRectF(OutputStream& os, const RectF& value) {
    WriteRecord(os, value);
}
RectF ReadRectF(InputStream& stream) {
    return ReadRecord<RectF>(stream);
}

void WriteSize(OutputStream& os, const Size& value) {
    WriteRecord(os, value);
}
Size ReadSize(InputStream& stream) {
    return ReadRecord<Size>(stream);
}

void WriteSizeF(OutputStream& os, const SizeF& value) {
    WriteRecord(os, value);
}
SizeF ReadSizeF(InputStream& stream) {
    return ReadRecord<SizeF>(stream);
}

void WriteCircle(OutputStream& os, const Circle& value) {
    WriteRecord(os, value);
}
Circle ReadCircle(InputStream& stream) {
    return ReadRecord<Circle>(stream);
}

void WriteCircleF(OutputStream& os, const CircleF& value) {
    WriteRecord(os, value);
}
CircleF ReadCircleF(InputStream& stream) {
    return ReadRecord<CircleF>(stream);
}

void WriteCylinder(OutputStream& os, const Cylinder& value) {
    WriteRecord(os, value);
}
Cylinder ReadCylinder(InputStream& stream) {
    return ReadRecord<Cylinder>(stream);
}

void WriteCylinderF(OutputStream& os, const CylinderF& value) {
    WriteRecord(os, value);
}
CylinderF ReadCylinderF(InputStream& stream) {
    return ReadRecord<CylinderF>(stream);
}

void WriteVector3D(OutputStream& os, const Vector3D& value) {
    for (const float coordinate : {value.x_, value.y_, value.z_}) WriteFloat(os, coordinate);
}
Vector3D ReadVector3D(InputStream& stream) {
    return ReadCoordinates(stream, ReadFloat);
}
Vector3D ReadVector3D_iOS_OLD(InputStream& stream) {
    return ReadCoordinates(stream, ReadFloat_iOS_OLD);
}

void WriteFixedFloat(OutputStream& os, const FixedFloat& value) {
    WriteLong(os, value.Value());
}
FixedFloat ReadFixedFloat(InputStream& stream) {
    return FixedFloat::FromValue(ReadLong(stream));
}

}  // namespace brix::StreamUtil
