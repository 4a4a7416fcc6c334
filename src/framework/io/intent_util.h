// Packs data for another application as text: compressed, framed with a checksum, scrambled and Base64-encoded.
#pragma once

#include "framework/io/secure/secure_string.h"

namespace brix::IntentUtil {

SecureString PackSendData(const Bytes& sendData);
Bytes AddCrcTo(const Bytes& sendData);
// Scrambles `sendData` in place.
SecureString EncodeSendData(const Bytes& sendData);

// These three throw for data that was damaged on its way.
Bytes UnpackReceivedData(const String& receivedData);
Bytes DecodeReceivedData(const String& receivedData);
Bytes RemoveCrcFrom(const Bytes& receivedData);

}  // namespace brix::IntentUtil
