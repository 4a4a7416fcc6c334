#include "framework/services/request_util.h"

#include "engine/files.h"
#include "framework/base/j_integer.h"
#include "framework/base/vector.h"
#include "framework/io/http_object.h"
#include "framework/io/stream_util.h"
#include "framework/services/velto_base.h"

namespace brix {

String WithQuery(const String& script, std::initializer_list<QueryPair> pairs) {
    String cgi = script;
    for (const QueryPair& pair : pairs) cgi += VeltoBase::MakeQuery(pair.key, pair.value);
    return cgi;
}

String OnServer(const String& base, const String& path) {
    if (base.IsNullOrEmpty()) throw ConnectionException("No server is set.");
    return base + path;
}

String EscapeDataString(const String& text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    StringBuilder escaped;
    for (const char byte : text.ToUtf8()) {
        if (UNRESERVED.find(byte) != UNRESERVED.npos) {
            escaped.Append(byte);
        } else {
            escaped.Append('%').Append(JInteger::ToHexString(byte & 0xFF).ToUpper().PadLeft(2, u'0'));
        }
    }
    return escaped.ToString();
}

bool IsPlainFileName(const String& name) {
    return engine::files::IsPlainName(name.ToUtf8()) && !name.Contains(u':') && !name.Contains(u'\\');
}

Array<Bytes> ReadBlocks(InputStream& in) {
    Vector<Bytes> blocks;
    while (in.Available() > 0) blocks.Add(StreamUtil::Read(in, true));
    return blocks.ToArray();
}

}  // namespace brix
