// A Huffman coder that stores its tree in front of the codes: a 32-bit bit count, then the bits, lowest first.
#pragma once

#include "framework/base/array.h"

namespace brix::Compressor {

// Null or empty data is returned as it is.
Bytes Compress(const Bytes& data);
// Null for damaged codes; throws when the header or the tree is damaged.
Bytes Expand(const Bytes& data);

}  // namespace brix::Compressor
