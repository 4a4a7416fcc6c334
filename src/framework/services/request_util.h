// Small helpers for the addresses that go to the servers and for the data that comes back.
#pragma once

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix {

class InputStream;

struct QueryPair {
    const char* key;
    String value;
};

// The script with its query, for VeltoBase::Connect. A pair without a value is left out.
String WithQuery(const String& script, std::initializer_list<QueryPair> pairs);
// The path below a server's base address. Throws ConnectionException while that server is not set.
String OnServer(const String& base, const String& path);
// Percent-codes everything but letters, digits and "-._~".
String EscapeDataString(const String& text);
// Whether a name from outside may become a file of a cache folder.
bool IsPlainFileName(const String& name);
// The length-prefixed blocks up to the end of the stream. Throws for one that is cut short.
Array<Bytes> ReadBlocks(InputStream& in);

}  // namespace brix
