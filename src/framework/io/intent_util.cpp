/*
 * Turns bytes into text for another application and back. Packing compresses, adds the checksum,
 * scrambles and encodes; unpacking undoes these steps in reverse order, and each stage throws when
 * its result is null.
 */
#include "framework/io/intent_util.h"

#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/io/base64.h"
#include "framework/io/compressor.h"
#include "framework/io/crc64.h"
#include "framework/io/encrypter.h"

namespace brix::IntentUtil {
namespace {

// Works in place and serves both directions, so encoding twice with the same key must restore the
// data.
void Scramble(const Bytes& data) {
    Encrypter::Encode(data, Encrypter::MakeKey(Config::endpoints.interAppKey));
}

}  // namespace

SecureString PackSendData(const Bytes& sendData) {
    // The checksum covers the compressed bytes, so damage is found before Expand sees them.
    return EncodeSendData(AddCrcTo(Compressor::Compress(sendData)));
}

Bytes AddCrcTo(const Bytes& sendData) {
    return CRC64::Frame(sendData);
}

SecureString EncodeSendData(const Bytes& sendData) {
    Scramble(sendData);
    return Base64::Encode(sendData);
}

Bytes UnpackReceivedData(const String& receivedData) {
    Bytes data = Compressor::Expand(RemoveCrcFrom(DecodeReceivedData(receivedData)));
    if (data.IsNull()) throw FormatException("the payload cannot be expanded");
    return data;
}

Bytes DecodeReceivedData(const String& receivedData) {
    Bytes data = Base64::Decode(receivedData);
    // Tested before scrambling, which needs real bytes to work on.
    if (data.IsNull()) throw FormatException("the payload is not Base64");
    Scramble(data);
    return data;
}

Bytes RemoveCrcFrom(const Bytes& receivedData) {
    Bytes payload = CRC64::Unframe(receivedData);
    if (payload.IsNull()) throw Exception();
    return payload;
}

}  // namespace brix::IntentUtil
