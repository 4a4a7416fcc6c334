#include "engine/digest.h"

#include <openssl/evp.h>

#include "engine/error.h"

namespace brix::engine {

std::vector<std::uint8_t> Digest(DigestKind kind, std::span<const std::uint8_t> bytes) {
    const EVP_MD* algorithm = kind == DigestKind::Md5    ? EVP_md5()
                              : kind == DigestKind::Sha1 ? EVP_sha1()
                                                         : EVP_sha256();
    std::vector<std::uint8_t> digest(EVP_MD_get_size(algorithm));
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, algorithm, nullptr) != 1) {
        throw Error(std::string("the digest ") + EVP_MD_get0_name(algorithm) + " is not available");
    }
    return digest;
}

std::string HexDigest(DigestKind kind, std::span<const std::uint8_t> bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : Digest(kind, bytes)) hex += {DIGITS[byte / 16], DIGITS[byte % 16]};
    return hex;
}

}  // namespace brix::engine
