/*
 * Stores single coordinates through a temporary data stream; overloading on int and float lets
 * GeometricValue make the same call for either coordinate type.
 */
#include "framework/base/geometric_value.h"

#include "framework/base/data_streams.h"

namespace brix::geometry {

void WriteField(OutputStream& out, int value) {
    DataOutputStream(out).WriteInt(value);
}

void WriteField(OutputStream& out, float value) {
    DataOutputStream(out).WriteFloat(value);
}

void ReadField(InputStream& in, int& value) {
    value = DataInputStream(in).ReadInt();
}

void ReadField(InputStream& in, float& value) {
    value = DataInputStream(in).ReadFloat();
}

}  // namespace brix::geometry
