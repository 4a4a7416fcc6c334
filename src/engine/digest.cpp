/*
 * Hashes bytes with libcrypto, whose functions are reached through a table filled at run time.
 * HexDigest spells out what Digest returns, and a failure in Digest passes through it as the same
 * exception.
 */
#include "engine/digest.h"

#include <openssl/evp.h>

#include "engine/error.h"
#include "engine/library_on_demand.h"

namespace brix::engine {
namespace {

// The library is loaded at the first digest: only requests to servers need one.
// clang-format off
#define BRIX_CRYPTO_FUNCTIONS(X)                                                                                 \
    X(md5, EVP_md5) X(sha1, EVP_sha1) X(sha256, EVP_sha256)                                                      \
    X(size, EVP_MD_get_size) X(name, EVP_MD_get0_name) X(digest, EVP_Digest)
// clang-format on

struct Crypto {
    // The same list is expanded here and in FindIn, so an entry added to it reaches both.
    BRIX_CRYPTO_FUNCTIONS(BRIX_DECLARE_ON_DEMAND)
    void FindIn(LibraryOnDemand& library) { BRIX_CRYPTO_FUNCTIONS(BRIX_FIND_ON_DEMAND) }
};

const Crypto& TheCrypto() {
    return FunctionsOnDemand<Crypto>("libcrypto.so.3", "cannot load the digest library");
}

}  // namespace

std::vector<std::uint8_t> Digest(DigestKind kind, std::span<const std::uint8_t> bytes) {
    const Crypto& crypto = TheCrypto();
    const EVP_MD* algorithm = kind == DigestKind::Md5    ? crypto.md5()
                              : kind == DigestKind::Sha1 ? crypto.sha1()
                                                         : crypto.sha256();
    // Sized beforehand because EVP_Digest writes the whole result without being told the room: 16
    // bytes for MD5, 20 for SHA-1, 32 for SHA-256.
    std::vector<std::uint8_t> digest(crypto.size(algorithm));
    if (crypto.digest(bytes.data(), bytes.size(), digest.data(), nullptr, algorithm, nullptr) != 1) {
        throw Error(std::string("the digest ") + crypto.name(algorithm) + " is not available");
    }
    return digest;
}

std::string HexDigest(DigestKind kind, std::span<const std::uint8_t> bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string hex;
    // High half first: 167 gives 10 and 7, hence "a7"; a byte below 16 keeps its leading zero.
    for (const std::uint8_t byte : Digest(kind, bytes)) hex += {DIGITS[byte / 16], DIGITS[byte % 16]};
    return hex;
}

}  // namespace brix::engine
