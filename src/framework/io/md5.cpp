/*
 * Leaves the digest to the engine, over the bytes unchanged.
 */
#include "framework/io/md5.h"

#include "engine/digest.h"

namespace brix::MD5 {

String GetValue(const Bytes& buf) {
    return engine::HexDigest(engine::DigestKind::Md5, buf.Span());
}

}  // namespace brix::MD5
