// Message digests.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brix::engine {

enum class DigestKind { Md5, Sha1, Sha256 };

std::vector<std::uint8_t> Digest(DigestKind kind, std::span<const std::uint8_t> bytes);
// Two lower-case digits for each byte of the digest.
std::string HexDigest(DigestKind kind, std::span<const std::uint8_t> bytes);

}  // namespace brix::engine
