// The blocking HTTP client for worker threads. Each calling thread has a connection object that keeps the error of
// its last request.
#pragma once

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix {

class Http {
public:
    // Whether new requests offer to retry after a network failure.
    static inline bool IsRetryEnable = false;

    // See HttpObject::Connect.
    static Bytes Connect(const String& url, const Bytes& send, bool check);
    static Array<Bytes> Connect(const String& url, const Bytes& send, bool check, bool split);
    // Ends every running request with an error.
    static void Interrupt();
    // Forgets the threads that made requests and their errors, for a run that follows another in the same process.
    static void ForgetThreads();

    static int GetErrorCode();
    static String GetErrorText();
    // The whole error reply.
    static String GetErrorText2();
    static String GetErrorUrl();
    static int PopErrorCode();
    static String PopErrorText();
    static String PopErrorUrl();

    // The address over HTTPS when Config::HTTPS is on, else the address itself.
    static String GetHttpsUrl(const String& url);
    // The address as it may be logged or shown: queries can carry passwords.
    static String WithoutQuery(const String& url);
};

}  // namespace brix
